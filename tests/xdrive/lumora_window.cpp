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
  follow();
}

void LumoraWindow::follow() {
  const double wasLevel = level_;
  const QPoint wasOrigin = origin_;
  std::string why;
  const QRect first = x_.geometryOf(window_.id);
  if (!waitsForPaint) {
    // Painted a moment after it is mapped, full screen is found at once
    // once it is.
    if (!waitFor(
            10000, [&] { return locate(first, why); }, 20))
      throw DriverError(why + "; see " + screenshot());
  } else {
    // Under wine the X window takes a new size before the program has laid
    // itself out and painted at it, and a click meanwhile lands on its old
    // layout: two looks a round trip apart must agree, the figure showing
    // where the level puts it.
    const bool settled = waitFor(
        20000,
        [&] {
          const QRect before = x_.geometryOf(window_.id);
          return locate(before, why) && x_.waitPinged(window_.id, 5000) && x_.geometryOf(window_.id) == before;
        },
        20);
    if (!settled)
      throw DriverError((why.empty() ? std::string("the main window does not settle") : why) + "; see " + screenshot());
  }
  if (level_ != wasLevel || origin_ != wasOrigin) captions_.clear();
}

std::string LumoraWindow::screenshot() { return savePng(x_.grabRoot(x_.screen()), "xdrive-follow.png"); }

bool LumoraWindow::locate(QRect now, std::string& why) {
  if (now.isNull()) {
    why = "the main window is not mapped";
    return false;
  }
  // A whole level or a fitted one, in eighths.
  const double level = std::round(now.width() * 8.0 / kClientWidth) / 8;
  const int menu = now.height() - look::zoomedCoordinate(kClientHeight, level);
  const bool windowed = level >= 1 && now.width() == look::zoomedCoordinate(kClientWidth, level) &&
                        menu >= 10 * level && menu <= 60 * level;
  fullScreen_ = !windowed && now == x_.screen();
  if (windowed) {
    level_ = level;
    menuHeight_ = menu;
    origin_ = QPoint(0, menuHeight_);
    why = "the window is " + std::to_string(now.width()) + " x " + std::to_string(now.height()) +
          ", yet its figure is not where that level puts it";
    return !waitsForPaint || figureAt(origin_, level_);
  }
  if (!fullScreen_) {
    why = "the main window is " + std::to_string(now.width()) + " x " + std::to_string(now.height()) +
          ", not a 632 x 434 client area under a menu bar at any zoom level, nor full screen";
    return false;
  }
  why = "full screen, yet no content centred under the menu bar at any level";
  return findFullScreenContent(now.size());
}

bool LumoraWindow::figureAt(QPoint origin, double level) {
  // The apparatus figure is a black field nothing is drawn over (the
  // measuring tools draw over the chart and the strip): its left edge on two
  // rows through it, where the level puts it.
  const auto dark = [](QRgb p) { return qGray(p) < 40; };
  const QRect& figure = render::kFigureArea;
  const int edge = origin.x() + look::zoomedCoordinate(figure.left(), level);
  for (const int clientY : {figure.top() + 20, figure.bottom() - 20}) {
    const QImage across =
        x_.grab(window_.id, QRect(edge - 2, origin.y() + look::zoomedCoordinate(clientY, level), 3, 1));
    if (across.isNull() || !dark(across.pixel(2, 0)) || dark(across.pixel(0, 0))) return false;
  }
  return true;
}

bool LumoraWindow::findFullScreenContent(QSize screen) {
  // The figure's bottom edge on a column near its left side, found from the
  // screen's bottom, and then its left edge, each where the level puts it
  // with the content centred across the screen.
  const auto dark = [](QRgb p) { return qGray(p) < 40; };
  const QRect& figure = render::kFigureArea;
  for (double level = look::kLargestZoom; level >= 1; level -= look::kFitStep) {
    const QSize content = look::zoomed(render::kClientSize, level);
    if (content.width() > screen.width() || content.height() > screen.height()) continue;
    const int left = (screen.width() - content.width()) / 2;
    const QImage line =
        x_.grab(window_.id, QRect(left + look::zoomedCoordinate(figure.left() + 4, level), 0, 1, screen.height()));
    if (line.isNull()) return false;
    int bottom = line.height() - 1;
    while (bottom >= 0 && !dark(line.pixel(0, bottom))) --bottom;
    const int top = bottom + 1 - look::zoomedCoordinate(figure.bottom() + 1, level);
    if (top <= 0 || top + content.height() > screen.height() || !figureAt(QPoint(left, top), level)) continue;
    level_ = level;
    origin_ = QPoint(left, top);
    menuHeight_ = 0;  // unknown: the captions are looked for above the content
    return true;
  }
  return false;
}

QPoint LumoraWindow::inWindow(QPoint client) const {
  return origin_ + QPoint(look::zoomedCoordinate(client.x(), level_), look::zoomedCoordinate(client.y(), level_));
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
    // reaches past it. Full screen, the bar is somewhere above the content.
    const int shown = std::min(look::zoomedCoordinate(kClientWidth, level_), x_.screen().right() + 1 - topLeft().x());
    const int band = menuHeight_ > 0 ? menuHeight_ : origin_.y();
    const QImage bar = x_.grab(window_.id, QRect(0, 0, shown, band));
    if (bar.isNull()) throw DriverError("cannot read the menu bar");
    int start = -1;
    int lastDark = -100;
    int top = band, bottom = 0;
    const int gap = static_cast<int>(6 * level_);
    for (int col = 0; col < bar.width(); ++col) {
      bool dark = false;
      for (int row = 3; row < bar.height() - 3; ++row) {
        if (darkness(bar.pixel(col, row)) > 300) {
          dark = true;
          top = std::min(top, row);
          bottom = std::max(bottom, row);
        }
      }
      if (!dark) continue;
      if (col - lastDark > gap) {
        if (start >= 0) captions_.push_back({start, lastDark, 0});
        start = col;
      }
      lastDark = col;
    }
    if (start >= 0) captions_.push_back({start, lastDark, 0});
    if (captions_.size() != static_cast<std::size_t>(Menu::kHelp) + 1) {
      const std::string path = savePng(bar, "xdrive-menu-bar.png");
      captions_.clear();
      throw DriverError("expected four captions on the menu bar, see " + path);
    }
    for (Caption& c : captions_) c.middleY = menuHeight_ > 0 ? menuHeight_ / 2 : (top + bottom) / 2;
  }
  const Caption& c = captions_.at(static_cast<size_t>(menu));
  return atWindow({(c.left + c.right) / 2, c.middleY});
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
  // A window without _NET_WM_PID (a menu, say) is the program's when the
  // program's connection made it: its id has the main window's base. wine's
  // desktop process shows windows of its own, a pixel's and a full screen's.
  constexpr unsigned long kResourceBase = ~0x1fffffUL;
  for (const TopLevel& t : x_.topLevels()) {
    if (t.pid == process_->pid() ||
        (t.pid == 0 && (t.id & kResourceBase) == (window_.id & kResourceBase) && t.geometry.width() > 2)) {
      own.push_back(t);
    }
  }
  return own;
}

}  // namespace xdrive
