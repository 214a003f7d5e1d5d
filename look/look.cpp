#include "look/look.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>

#include "look/color.h"
#include "look/fonts.h"

namespace look {

namespace {

class Style : public QProxyStyle {
 public:
  Style() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    // A click in the trough pages towards the pointer; it never jumps there.
    if (hint == SH_ScrollBar_LeftClickAbsolutePosition) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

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

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) return false;
    switch (event->type()) {
      case QEvent::Show:
        if (!shown_) {
          shown_ = true;
          centre();
          poll_.start();
        }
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
  static constexpr int kWaitForFrameMs = 3000;

  // The frame has been put around the window: centre what the user sees,
  // once.
  void recentreIfFramed() {
    if (shown_ && !finished_ && window_->frameGeometry().size() != centredFrame_) {
      centre();
      finish();
    }
  }

  void finish() {
    finished_ = true;
    poll_.stop();
    window_->removeEventFilter(this);
    deleteLater();
  }

  void centre() {
    const QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    centredFrame_ = window_->frameGeometry().size();
    // move() places the frame's top-left corner for a top-level window.
    window_->move(area.x() + (area.width() - centredFrame_.width()) / 2,
                  area.y() + (area.height() - centredFrame_.height()) / 2);
  }

  QWidget* window_;
  QTimer poll_;
  int polls_ = 0;
  bool shown_ = false;
  bool finished_ = false;
  QSize centredFrame_;
};

}  // namespace

QPalette facePalette(QPalette p) {
  const QColor face = kBtnFace.toQColor();
  const QColor text = kWindowText.toQColor();
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(group, QPalette::Window, face);
    p.setColor(group, QPalette::Button, face);
  }
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(group, QPalette::WindowText, text);
    p.setColor(group, QPalette::ButtonText, text);
    p.setColor(group, QPalette::Base, Qt::white);
    p.setColor(group, QPalette::Text, text);
  }
  return p;
}

void applyLook(QApplication& application) {
  application.setStyle(new Style);
  application.setPalette(facePalette(application.style()->standardPalette()));
  application.setFont(resolveFont(QStringLiteral("MS Sans Serif"), -12));
}

void centreOnScreen(QWidget* window) { new Centring(window); }

}  // namespace look
