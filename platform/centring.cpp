#include "platform/centring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <optional>

#include "platform/frame_extents.h"

namespace platform {

namespace {

// Where the window's client area stands as the display server has it: a
// window manager may have placed the window elsewhere than asked without the
// window being told.
QPoint clientCorner(QWidget* window) {
  const QWindow* handle = window->windowHandle();
  return handle != nullptr ? handle->mapToGlobal(QPoint(0, 0)) : window->geometry().topLeft();
}

// The widget keeps the frame it last learned of and may never hear of a
// frame the window manager adds late; the native window asks anew.
QMargins measuredFrame(QWidget* window) {
  if (const QWindow* handle = window->windowHandle()) return handle->frameMargins();
  const QRect frame = window->frameGeometry();
  const QRect client = window->geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

}  // namespace

// On X11 Qt measures the frame in the window tree until the window manager
// announces its extents, and while the frame is being built that measure is
// nonsense (a frame of 1 x 1 at the screen's corner, for one), so there a
// frame counts once announced; under a window manager that never announces
// one, the window counts as unframed.
std::optional<QMargins> knownFrame(QWidget* window) {
  if (const auto announced = announcedFrame(window)) return announced;
  const QMargins measured = measuredFrame(window);
  if (framesCountOnceAnnounced() && !measured.isNull()) return std::nullopt;
  return measured;
}

QPoint frameCorner(QWidget* window) {
  const QMargins margins = knownFrame(window).value_or(QMargins());
  return clientCorner(window) - QPoint(margins.left(), margins.top());
}

namespace {

// Lives as a child of its window; see centreOnScreen.
class Centring : public QObject {
 public:
  explicit Centring(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
    // A window manager announces its frame with no event of the window's
    // own, so the frame is also looked at for a while after showing.
    poll_.setInterval(kPollMs);
    connect(&poll_, &QTimer::timeout, this, [this] {
      if (++polls_ * kPollMs > kWaitForFrameMs) {
        finish();
      } else {
        recentreIfFramed();
      }
    });
  }

  // Centres the shown window now, or puts its frame's corner at corner, and
  // keeps it there while its frame settles, as at the first show.
  void start(std::optional<QPoint> corner = {}) {
    corner_ = corner;
    shown_ = true;
    centre(frameMargins().value_or(QMargins()));
    poll_.start();
  }

  void finish() {
    finished_ = true;
    poll_.stop();
    window_->removeEventFilter(this);
    deleteLater();
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) return false;
    switch (event->type()) {
      case QEvent::Show:
        if (!shown_) start();
        break;
      case QEvent::WindowStateChange:
        // Full screen or maximised, the window is where it belongs.
        if (shown_ && (window_->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized))) finish();
        break;
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Paint:
      case QEvent::WindowActivate:
        recentreIfFramed();
        break;
      case QEvent::MouseButtonPress:
      case QEvent::KeyPress:
      case QEvent::NonClientAreaMouseButtonPress:
        // From here on the window stays where the user has it.
        if (shown_) finish();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  static constexpr int kPollMs = 50;
  static constexpr int kWaitForFrameMs = 10000;

  // Moves within one frame, so that a window manager that keeps putting the
  // window elsewhere is not fought for ever. A new frame starts the count
  // again: on the way out of full screen a window manager passes through
  // frames of its own (none, one with a resize handle) and moves the window
  // with each.
  static constexpr int kMostMovesInAFrame = 5;

  // The frame has been put around the window, or the window manager placed
  // it elsewhere: centre what the user sees.
  void recentreIfFramed() {
    if (!shown_ || finished_) return;
    if (window_->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized)) {
      // Where it belongs already, even before the window manager says so.
      finish();
      return;
    }
    const std::optional<QMargins> margins = frameMargins();
    if (!margins) return;  // a frame in the making
    const QRect actual = actualFrame(*margins);
    // Once centred in this frame the window is left where it stands: moved
    // by the user through the window manager, which the window is not told
    // of as input, or only seen elsewhere for a moment while the window
    // manager reframes it.
    if (centredIn_ == margins) return;
    const QRect wanted = target(*margins);
    if (actual.topLeft() != wanted.topLeft()) {
      if (frameMoved_ != *margins) {
        frameMoved_ = *margins;
        movesInFrame_ = 0;
      }
      if (movesInFrame_++ < kMostMovesInAFrame) centre(*margins);
      return;
    }
    // Centred with its frame, the window at its own size again. The frame
    // is still watched until the time is up: a window manager may change it
    // once more as it learns the window's fixed size (a resize handle that
    // comes and goes, seen leaving full screen).
    if (actual.size() == wanted.size() && !margins->isNull()) centredIn_ = *margins;
  }

  // The size the window keeps. While a window manager frames a window it
  // may show it at another size for a moment (640 x 480, seen under load)
  // and then give it back its own, keeping the frame's corner where it was.
  QSize ownSize() const {
    return window_->minimumSize() == window_->maximumSize() ? window_->minimumSize() : window_->size();
  }

  QRect actualFrame(const QMargins& margins) const {
    return QRect(clientCorner(window_), window_->size()).marginsAdded(margins);
  }

  std::optional<QMargins> frameMargins() const { return knownFrame(window_); }

  // Where the frame belongs: centred on the available area of the screen,
  // or at the corner asked for, moved into the area as far as it must. On a
  // screen smaller than the frame its top-left corner stays in the area,
  // where the title bar and the menu can still be reached.
  QRect target(const QMargins& margins) const {
    const QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
    const QSize frame = ownSize().grownBy(margins);
    if (screen == nullptr) return actualFrame(margins);
    const QRect area = screen->availableGeometry();
    if (corner_) {
      const auto within = [](int v, int from, int room, int length) {
        return std::max(from, std::min(v, from + room - length));
      };
      return QRect(within(corner_->x(), area.x(), area.width(), frame.width()),
                   within(corner_->y(), area.y(), area.height(), frame.height()), frame.width(), frame.height());
    }
    return QRect(area.x() + std::max(0, (area.width() - frame.width()) / 2),
                 area.y() + std::max(0, (area.height() - frame.height()) / 2), frame.width(), frame.height());
  }

  void centre(const QMargins& margins) {
    const QRect frame = target(margins);
    const QPoint margin(margins.left(), margins.top());
    QWindow* handle = window_->windowHandle();
    if (moves_++ == 0 || handle == nullptr || margin.isNull()) {
      // move() places the frame's top-left corner of a top-level window.
      window_->move(frame.topLeft());
      return;
    }
    // The window manager put the window elsewhere than asked, perhaps while
    // the window still knew nothing of its frame: place the client where the
    // centred frame holds it, asked anew even where the window believes it
    // stands already.
    const QPoint client = frame.topLeft() + margin;
    if (handle->position() == client) handle->setPosition(client + QPoint(1, 0));
    handle->setPosition(client);
  }

  QWidget* window_;
  QTimer poll_;
  int polls_ = 0;
  bool shown_ = false;
  bool finished_ = false;
  int moves_ = 0;
  // The frame of the latest moves and how many were made in it.
  std::optional<QMargins> frameMoved_;
  int movesInFrame_ = 0;
  // The frame it last stood centred in.
  std::optional<QMargins> centredIn_;
  // Where the frame's corner belongs; none: centred.
  std::optional<QPoint> corner_;
};

// One centring at a time per window: a new one ends the last.
Centring* newCentring(QWidget* window) {
  for (QObject* child : window->children()) {
    if (auto* last = dynamic_cast<Centring*>(child)) last->finish();
  }
  return new Centring(window);
}

}  // namespace

void centreOnScreen(QWidget* window) { newCentring(window); }

void centreNow(QWidget* window) {
  // A window not shown yet is centred when it is.
  if (window->isVisible()) newCentring(window)->start();
}

void placeNow(QWidget* window, QPoint corner) {
  if (window->isVisible()) newCentring(window)->start(corner);
}

}  // namespace platform
