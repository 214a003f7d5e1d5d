#pragma once
// The program's main window as a user sees it: where its controls stand and
// how to reach them with the mouse and the keyboard.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "render/layout.h"
#include "tests/xdrive/xdrive.h"

namespace xdrive {

inline const QString kMainTitle = QStringLiteral("Lumora (dwie szczeliny)");
inline const QString kDescriptionTitle = QStringLiteral("Opis programu");
inline const QString kAboutTitle = QStringLiteral("O programie");
inline const QString kShortcutsTitle = QStringLiteral("Skróty i pomiary");
inline constexpr int kClientWidth = render::kClientSize.width();
inline constexpr int kClientHeight = render::kClientSize.height();

// The four scroll bars, in tab order, and their places on the client area.
enum Bar { kWavelengthBar, kSpacingBar, kDistanceBar, kWidthBar };
inline constexpr std::array<QRect, 4> kBarPlaces = [] {
  std::array<QRect, 4> places;
  for (std::size_t i = 0; i < places.size(); ++i) places[i] = render::kControlPlaces[i].bar;
  return places;
}();
// Inside the arrow buttons at either end of a bar.
QPoint leftArrow(Bar bar);
QPoint rightArrow(Bar bar);
// The trough between the arrows, as a span of client x at the bar's middle row.
int troughLeft(Bar bar);
int troughRight(Bar bar);
int barMiddle(Bar bar);

// On the two option captions: "a  regulowane" and "a <<", a little way into
// each item past its round button.
inline constexpr std::array<QPoint, 2> kOptionPlaces{
    render::kSlitWidthOptionArea.topLeft() + render::kOptionItemAreas[0].topLeft() + QPoint(34, 11),
    render::kSlitWidthOptionArea.topLeft() + render::kOptionItemAreas[1].topLeft() + QPoint(18, 11)};

using render::kPictureAreas;

// A running program with its main window found.
class LumoraWindow {
 public:
  // Starts the program on the connection's server, with these arguments,
  // and waits for its window: a 632 × 434 client area under a menu bar,
  // every size times its zoom level.
  LumoraWindow(XConnection& x, const std::string& display, const std::string& executable, double startTimeoutMs,
               const std::vector<std::string>& arguments = {}, const std::vector<std::string>& environment = {});

  Process& process() { return *process_; }
  pid_t pid() const { return process_->pid(); }
  unsigned long id() const { return window_.id; }
  int menuHeight() const { return menuHeight_; }
  double zoomLevel() const { return level_; }
  bool fullScreen() const { return fullScreen_; }

  // Finds the window's level and the client area's place in it again, as
  // they are now: a change of level or full screen moves everything. Until
  // then the points below are where things stood when it was last found.
  // Windowed, the window's size tells the level; full screen (the window
  // the screen's size) the content stands centred under the menu bar at
  // the level that fits, found where the chart's frame is.
  void follow();
  // Whether follow waits until the figure shows where the level puts it
  // (the Windows edition under wine); see follow.
  bool waitsForPaint = false;

  // The menu bar's captions are found again: other words, another language.
  void forgetMenuBar() { captions_.clear(); }

  // Client points (the drawings' pixels, the top-left pixel of each
  // enlarged block) in window and in root coordinates, and menu-bar points
  // in root coordinates.
  QPoint inWindow(QPoint client) const;
  QPoint atClient(QPoint p) const;
  QPoint atWindow(QPoint p) const;
  // The enlarged pixels of a client area.
  QImage grabClient(const QRect& area);

  // The centre of a caption of the menu bar ("Koniec", the experiment's,
  // the view's, "Pomoc", left to right), found in the bar's pixels at the
  // level last followed; in root coordinates.
  enum class Menu { kQuit, kExperiment, kView, kHelp };
  QPoint menuCaption(Menu menu);
  // The x (client) of the middle of a bar's thumb, found in its pixels.
  std::optional<int> thumbCentre(Bar bar);

  // The mapped top-levels of this process.
  std::vector<TopLevel> ownWindows();

 private:
  QPoint topLeft() const;
  // The level and place for the window's geometry now; false, and why, when
  // they cannot be found (yet).
  bool locate(QRect now, std::string& why);
  std::string screenshot();
  bool findFullScreenContent(QSize screen);
  bool figureAt(QPoint origin, double level);
  XConnection& x_;
  std::unique_ptr<Process> process_;
  TopLevel window_;
  double level_ = 1;
  int menuHeight_ = 0;
  bool fullScreen_ = false;
  QPoint origin_;  // the client area's top-left pixel in the window
  struct Caption {
    int left, right, middleY;  // window coordinates
  };
  std::vector<Caption> captions_;
};

}  // namespace xdrive
