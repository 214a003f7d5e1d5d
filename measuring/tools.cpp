#include "measuring/tools.h"

#include <QAction>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "i18n/translation.h"
#include "measuring/readings.h"
#include "optics/fringes.h"
#include "render/layout.h"

namespace measuring {

using render::kChartArea;
using render::ScreenAxis;

Tools::Tools(QWidget* area, PictureView& view) : QObject(area), area_(area), view_(view) {
  setObjectName(QStringLiteral("measuring"));
  measure_ = new QAction(this);
  measure_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
  measure_->setShortcutContext(Qt::WindowShortcut);
  area_->addAction(measure_);
  connect(measure_, &QAction::triggered, this, &Tools::startCursor);

  orders_ = new QAction(this);
  orders_->setCheckable(true);
  connect(orders_, &QAction::toggled, this, [this](bool on) {
    state_.orders = on;
    refresh();
  });

  retranslate();
  area_->setMouseTracking(true);
  area_->installEventFilter(this);
  for (QWidget* control : area_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) control->installEventFilter(this);
}

void Tools::retranslate() {
  measure_->setText(i18n::translate("measuring", "Pomiar"));
  orders_->setText(i18n::translate("measuring", "Pokaż rzędy prążków"));
  refresh();
}

void Tools::paint(QPainter& painter) const { paintOverlay(painter, overlay_); }

void Tools::addMenuItems(QMenu& menu) const {
  menu.addAction(measure_);
  menu.addAction(orders_);
}

QString Tools::spokenReading() const {
  const optics::Experiment& e = view_.experiment();
  QStringList parts;
  if (state_.cursorMm) parts << spokenPoint(readPoint(e, *state_.cursorMm), QLocale());
  if (state_.ruler) parts << spokenRuler(readRuler(e, state_.ruler->fromMm, state_.ruler->toMm), QLocale());
  return parts.join(QStringLiteral("; "));
}

bool Tools::takeAwayOne() {
  if (state_.ruler) {
    state_.ruler.reset();
    state_.dragging = state_.anchored = false;
    refresh();
    return true;
  }
  if (state_.cursorMm) {
    leaveCursor();
    return true;
  }
  return false;
}

bool Tools::eventFilter(QObject* watched, QEvent* event) {
  if (watched != area_) {
    // The pointer went from the pictures straight onto a control: the area
    // itself is told nothing.
    if (event->type() == QEvent::Enter && state_.pointer) {
      state_.pointer.reset();
      refresh();
    }
    return false;
  }
  switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::Leave:
      return mouseEvent(event);
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      const bool asking = event->type() == QEvent::ShortcutOverride;
      if (!asking && key->key() == Qt::Key_Shift && state_.dragging) dragTo(lastDrag_, true);
      if (!keyPress(key->key(), key->modifiers(), asking)) return false;
      event->accept();
      return true;
    }
    case QEvent::KeyRelease:
      if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Shift && state_.dragging) dragTo(lastDrag_, false);
      return false;
    case QEvent::FocusOut:
      // The keyboard went to a control: the cursor goes with it. A menu or
      // another window taking it for a while leaves the cursor where it is.
      switch (static_cast<QFocusEvent*>(event)->reason()) {
        case Qt::PopupFocusReason:
        case Qt::ActiveWindowFocusReason:
          break;
        default:
          if (state_.cursorMm) leaveCursor();
      }
      return false;
    default:
      return false;
  }
}

bool Tools::mouseEvent(QEvent* event) {
  if (event->type() == QEvent::Leave) {
    state_.pointer.reset();
    refresh();
    return false;
  }
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const QPointF at = view_.toClient(mouse->position());
  const QPoint p(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
  const bool snap = mouse->modifiers().testFlag(Qt::ShiftModifier);
  switch (event->type()) {
    case QEvent::MouseMove:
      if (state_.dragging) {
        dragTo(p, snap);
      } else {
        state_.pointer = readable(p) ? std::optional(p) : std::nullopt;
        refresh();
      }
      break;
    case QEvent::MouseButtonPress:
      if (mouse->button() != Qt::LeftButton) break;
      state_.anchored = false;
      if (readable(p)) {
        const double x = xUnder(p, snap);
        state_.ruler = State::Ruler{x, x, rulerRow(p)};
        state_.dragging = true;
        lastDrag_ = p;
      } else {
        state_.ruler.reset();  // a click beside the pictures
      }
      refresh();
      break;
    case QEvent::MouseButtonRelease:
      if (mouse->button() != Qt::LeftButton || !state_.dragging) break;
      state_.dragging = false;
      // A click without a drag measures nothing.
      if (ScreenAxis::columnOf(state_.ruler->fromMm) == ScreenAxis::columnOf(state_.ruler->toMm)) state_.ruler.reset();
      state_.pointer = readable(p) ? std::optional(p) : std::nullopt;
      refresh();
      break;
    default:
      break;
  }
  return false;
}

bool Tools::keyPress(int key, Qt::KeyboardModifiers modifiers, bool onlyAsking) {
  const bool act = !onlyAsking;
  if (!state_.cursorMm) return false;

  const double x = *state_.cursorMm;
  const double column = ScreenAxis::xMmOf(ScreenAxis::columnOf(x));  // keys step from the column the cursor stands at
  const Qt::KeyboardModifiers mods = modifiers & ~Qt::KeypadModifier;
  std::optional<double> to;
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
      const int direction = key == Qt::Key_Right ? 1 : -1;
      if (mods == Qt::ControlModifier) {
        const optics::Experiment& e = view_.experiment();
        const auto maximum = direction > 0 ? optics::nextMaximum(e, x) : optics::previousMaximum(e, x);
        to = maximum ? maximum->xMm : x;
      } else if (mods == Qt::NoModifier || mods == Qt::ShiftModifier) {
        const int step = mods == Qt::ShiftModifier ? optics::kScreenPosition.control.largeChange
                                                   : optics::kScreenPosition.control.smallChange;
        to = std::clamp(column + direction * step, -1.0 * optics::kScreenHalfWidthMm, 1.0 * optics::kScreenHalfWidthMm);
      } else {
        return false;
      }
      break;
    }
    case Qt::Key_Home:
    case Qt::Key_End:
      if (mods != Qt::NoModifier) return false;
      to = (key == Qt::Key_End ? 1.0 : -1.0) * optics::kScreenHalfWidthMm;
      break;
    case Qt::Key_Space:
      if (mods != Qt::NoModifier) return false;
      if (act) {
        if (state_.ruler && state_.anchored) {
          state_.anchored = false;  // the second end stays where the cursor is
        } else {
          state_.ruler = State::Ruler{x, x, kKeyboardRulerRow};
          state_.anchored = true;
          state_.dragging = false;
        }
        refresh();
      }
      return true;
    default:
      return false;
  }
  if (act) moveCursor(*to);
  return true;
}

double Tools::xUnder(QPoint client, bool snap) const {
  const double x = ScreenAxis::xMmOf(client.x() - kChartArea.left());
  return snap ? optics::nearestMaximum(view_.experiment(), x).xMm : x;
}

void Tools::dragTo(QPoint client, bool snap) {
  lastDrag_ = client;
  client.setX(std::clamp(client.x(), kChartArea.left(), kChartArea.right()));
  state_.ruler->toMm = xUnder(client, snap);
  refresh();
}

void Tools::startCursor() {
  state_.cursorMm = 0.0;
  state_.anchored = false;
  area_->setFocus(Qt::ShortcutFocusReason);
  refresh();
}

void Tools::moveCursor(double xMm) {
  state_.cursorMm = xMm;
  if (state_.anchored) state_.ruler->toMm = xMm;
  refresh();
}

void Tools::leaveCursor() {
  state_.cursorMm.reset();
  state_.anchored = false;
  refresh();
}

void Tools::refresh() {
  Overlay next = layOut(state_, view_.experiment(), QLocale());
  if (next != overlay_) {
    view_.updateClient(changedRegion(overlay_, next));
    overlay_ = std::move(next);
  }
  const QString spoken = spokenReading();
  if (spoken != spoken_) {
    spoken_ = spoken;
    emit readingChanged();
  }
}

}  // namespace measuring
