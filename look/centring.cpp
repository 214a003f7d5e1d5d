#include "look/centring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace look {

namespace {

// The frame as the window manager has it around the window; a widget keeps
// the frame it last learned of and may never hear of one added late, so the
// native window is asked anew.
QMargins frameMarginsOf(const QWidget* window) {
  if (const QWindow* handle = window->windowHandle()) return handle->frameMargins();
  const QRect frame = window->frameGeometry();
  const QRect client = window->geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

// Where the frame belongs: centred on the available area of the screen.
// On a screen smaller than the frame its top-left corner stays in the area,
// where the title bar and the menu can still be reached. Null without a
// screen.
QRect centredFrame(const QWidget* window) {
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return {};
  const QSize frame = window->size().grownBy(frameMarginsOf(window));
  const QRect area = screen->availableGeometry();
  return QRect(area.x() + std::max(0, (area.width() - frame.width()) / 2),
               area.y() + std::max(0, (area.height() - frame.height()) / 2), frame.width(), frame.height());
}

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

  // Centres the shown window now and keeps it centred while its frame
  // settles, as at the first show.
  void start() {
    shown_ = true;
    centre();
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

  static constexpr int kMostMoves = 5;

  // The frame has been put around the window, or the window manager placed
  // it elsewhere: centre what the user sees.
  void recentreIfFramed() {
    if (!shown_ || finished_) return;
    if (actualFrame() == target()) {
      // Centred with its frame: done, and a move the user makes through the
      // window manager, which the window is not told of as input, stays.
      if (!frameMargins().isNull()) finish();
      return;
    }
    if (moves_ < kMostMoves) centre();
  }

  // The frame where the display server has it: a window manager may have
  // placed the window elsewhere than asked without the window being told.
  QRect actualFrame() const {
    const QWindow* handle = window_->windowHandle();
    const QPoint client = handle != nullptr ? handle->mapToGlobal(QPoint(0, 0)) : window_->geometry().topLeft();
    return QRect(client, window_->size()).marginsAdded(frameMargins());
  }

  QMargins frameMargins() const { return frameMarginsOf(window_); }

  QRect target() const {
    const QRect frame = centredFrame(window_);
    return frame.isNull() ? actualFrame() : frame;
  }

  void centre() {
    const QRect frame = target();
    const QMargins margins = frameMargins();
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

}  // namespace look
