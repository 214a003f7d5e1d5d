#pragma once
// Seeded random input to the real program, as a person would give it: keys,
// clicks, drags and wheel turns on the controls and the pictures, menus
// opened and dismissed, Help windows opened and closed in every way.

#include <cstdint>
#include <random>

#include "tests/xdrive/session.h"

namespace xdrive {

class RandomEvents {
 public:
  RandomEvents(Session& session, std::uint64_t seed, bool withHelpWindows)
      : s_(session), rng_(seed), withHelpWindows_(withHelpWindows) {}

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

  Session& s_;
  std::mt19937_64 rng_;
  bool withHelpWindows_;
  long helpWindowsOpened_ = 0;
};

}  // namespace xdrive
