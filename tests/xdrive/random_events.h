#pragma once
// Seeded random input to the real program, as a person would give it: keys,
// clicks, drags and wheel turns on the controls and the pictures, menus
// opened and dismissed, Help windows opened and closed in every way, and
// the features beyond the controls (random_features.cpp). What the events
// change in the window's place and level is found again before the next
// event aims at anything (LumoraWindow::follow).

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/xdrive/session.h"

namespace xdrive {

class RandomEvents {
 public:
  // Files the save dialog writes go into saveFolder.
  RandomEvents(Session& session, std::uint64_t seed, bool withHelpWindows, std::string saveFolder)
      : s_(session), rng_(seed), withHelpWindows_(withHelpWindows), saveFolder_(std::move(saveFolder)) {}

  // Sends one event, of a kind picked by weight, and waits until the
  // program has taken it.
  void next();
  long helpWindowsOpened() const { return helpWindowsOpened_; }

 private:
  int pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(rng_); }
  bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
  Bar anyBar() { return static_cast<Bar>(pick(0, 3)); }

  void keys();
  void arrowClick();
  void troughClick();
  void thumbDrag();
  void wheelTurn();
  void optionClick();
  void pictureClick();
  void wander();
  void menuDismissed();
  void helpEpisode();
  // The rest of the window's features (random_features.cpp).
  void zoomKeys();
  void fullScreenKey();
  void keysWindow();
  void measuringKeys();
  void measuringGesture();
  void pictureMenuCommand();

 public:
  // Back to how the program started: windowed at level 1, in Polish, no
  // measuring tool, no orders marked, no menu or window open.
  void backToStart();
  // Every feature once in every language, every level a key gives, full
  // screen: what any later event can meet is loaded and made once (the
  // translations, the faces of the scripts, the style's pieces at each
  // size), so that what the resident set does afterwards is the events'.
  void tour();
  // One of the actions whose memory is measured apart: the save dialog
  // opened and cancelled, the language switched, the pictures' menu opened
  // and closed.
  enum class Action { kSaveDialog, kLanguage, kPictureMenu };
  void once(Action action);
  long savesWritten() const { return savesWritten_; }
  // How many events met the program full screen, zoomed in windowed, and
  // speaking another language than Polish.
  struct Spread {
    long fullScreen = 0, zoomed = 0, otherLanguage = 0;
  };
  const Spread& spread() const { return spread_; }

 private:
  // Opens the pictures' menu with a right click on a picture; returns it.
  TopLevel openPictureMenu();
  // With a menu open: the keys, then Enter; waits until every menu is gone.
  void chooseInMenu(const TopLevel& menu, const std::vector<unsigned long>& keys, const std::string& what);
  // Answers the save dialog the menu opened: Escape, or a new file's name.
  void saveThroughDialog(bool picture, bool write);
  void chooseLanguage(int index);
  void toggleOrders();
  void waitTitle(const QString& title, const std::string& after);
  long savesWritten_ = 0;
  Spread spread_;

  Session& s_;
  std::mt19937_64 rng_;
  bool withHelpWindows_;
  std::string saveFolder_;
  long helpWindowsOpened_ = 0;
};

}  // namespace xdrive
