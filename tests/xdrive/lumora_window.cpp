#include "tests/xdrive/lumora_window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "look/zoom.h"

namespace xdrive {

namespace {

// The arrow buttons at the ends of a bar, with their borders.
constexpr int kArrowWidth = 13;

int darkness(QRgb p) { return 255 * 3 - qRed(p) - qGreen(p) - qBlue(p); }

}  // namespace

QPoint leftArrow(Bar bar) {
  const QRect& r = kBarPlaces[bar];
  return {r.left() + kArrowWidth / 2, r.top() + r.height() / 2};
}

QPoint rightArrow(Bar bar) {
  const QRect& r = kBarPlaces[bar];
  return {r.right() - kArrowWidth / 2, r.top() + r.height() / 2};
}

int troughLeft(Bar bar) { return kBarPlaces[bar].left() + kArrowWidth + 1; }
int troughRight(Bar bar) { return kBarPlaces[bar].right() - kArrowWidth - 1; }
int barMiddle(Bar bar) { return kBarPlaces[bar].top() + kBarPlaces[bar].height() / 2; }

LumoraWindow::LumoraWindow(XConnection& x, const std::string& display, const std::string& executable,
                           double startTimeoutMs, const std::vector<std::string>& arguments,
                           const std::vector<std::string>& environment)
    : x_(x), process_(std::make_unique<Process>(executable, display, arguments, environment)) {
  auto found = x_.waitForWindow(process_->pid(), kMainTitle, startTimeoutMs);
  if (!found) {
    if (!process_->alive()) {
      throw DriverError("the program ended before showing its window: " + process_->describeEnd());
    }
    throw DriverError("no main window titled \"" + kMainTitle.toStdString() + "\" appeared");
  }
  window_ = *found;
  // A whole level or a fitted one, in eighths.
  level_ = std::round(window_.geometry.width() * 8.0 / kClientWidth) / 8;
  menuHeight_ = window_.geometry.height() - look::zoomedCoordinate(kClientHeight, level_);
  if (level_ < 1 || window_.geometry.width() != look::zoomedCoordinate(kClientWidth, level_) ||
      menuHeight_ < 10 * level_ || menuHeight_ > 60 * level_) {
    throw DriverError("the main window is " + std::to_string(window_.geometry.width()) + " x " +
                      std::to_string(window_.geometry.height()) +
                      ", not a 632 x 434 client area under a menu bar at any zoom level");
  }
}

QPoint LumoraWindow::inWindow(QPoint client) const {
  return QPoint(look::zoomedCoordinate(client.x(), level_), menuHeight_ + look::zoomedCoordinate(client.y(), level_));
}

QPoint LumoraWindow::topLeft() const {
  // Where it stands now: a window manager or the user may have moved it.
  const QRect now = x_.geometryOf(window_.id);
  return now.isNull() ? window_.geometry.topLeft() : now.topLeft();
}

QPoint LumoraWindow::atClient(QPoint p) const { return topLeft() + inWindow(p); }

QPoint LumoraWindow::atWindow(QPoint p) const { return topLeft() + p; }

QImage LumoraWindow::grabClient(const QRect& area) {
  return x_.grab(window_.id, QRect(inWindow(area.topLeft()), look::zoomed(area.size(), level_)));
}

QPoint LumoraWindow::menuCaption(Menu menu) {
  if (captions_.empty()) {
    // Columns with dark pixels in the middle band of the bar are caption
    // text; a gap wider than any inside a word separates two captions.
    // The part of the bar on the screen: a window larger than its screen
    // reaches past it.
    const int shown = std::min(kClientWidth, x_.screen().right() + 1 - topLeft().x());
    const QImage bar = x_.grab(window_.id, QRect(0, 0, shown, menuHeight_));
    if (bar.isNull()) throw DriverError("cannot read the menu bar");
    int start = -1;
    int lastDark = -100;
    for (int col = 0; col < bar.width(); ++col) {
      bool dark = false;
      for (int row = 3; row < bar.height() - 3; ++row) {
        if (darkness(bar.pixel(col, row)) > 300) dark = true;
      }
      if (!dark) continue;
      if (col - lastDark > 6) {
        if (start >= 0) captions_.push_back({start, lastDark});
        start = col;
      }
      lastDark = col;
    }
    if (start >= 0) captions_.push_back({start, lastDark});
    if (captions_.size() != static_cast<std::size_t>(Menu::kHelp) + 1) {
      const std::string path = savePng(bar, "xdrive-menu-bar.png");
      captions_.clear();
      throw DriverError("expected four captions on the menu bar, see " + path);
    }
  }
  const auto [left, right] = captions_.at(static_cast<size_t>(menu));
  return atWindow({(left + right) / 2, menuHeight_ / 2});
}

std::optional<int> LumoraWindow::thumbCentre(Bar bar) {
  // On the bar's middle row the thumb is the one long run of near-white
  // between the arrows; the groove around it is greyer.
  const int left = troughLeft(bar) - 1;
  const QImage row = grabClient(QRect(left, barMiddle(bar), troughRight(bar) - left + 2, 1));
  if (row.isNull()) return std::nullopt;
  int bestStart = 0, bestLength = 0, start = 0;
  for (int x = 0; x <= row.width(); ++x) {
    const bool light = x < row.width() && qGray(row.pixel(x, 0)) >= 240;
    if (!light) {
      if (x - start > bestLength) {
        bestLength = x - start;
        bestStart = start;
      }
      start = x + 1;
    }
  }
  if (bestLength < 6) return std::nullopt;
  return left + bestStart + bestLength / 2;
}

std::vector<TopLevel> LumoraWindow::ownWindows() {
  std::vector<TopLevel> own;
  for (const TopLevel& t : x_.topLevels()) {
    if (t.pid == 0 || t.pid == process_->pid()) own.push_back(t);
  }
  return own;
}

}  // namespace xdrive
