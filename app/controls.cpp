/*
 * Provides the main window's own widgets: a scroll bar with fixed keys, a radio group addressed by
 * index and a viewer for a surface image. The viewer paints in two ways. A paint request from
 * outside first runs the owner's handler, which may redraw the surface, and then copies it to the
 * screen; present() makes the copy alone.
 */
#include "app/controls.h"

#include <QKeyEvent>
#include <QPainter>

namespace app {

ScrollBar::ScrollBar(QWidget* parent, int min, int max, int position, int smallChange,
                     int largeChange)
    : QScrollBar(Qt::Horizontal, parent) {
  // The range must come before the value, which is clamped to it: under the default range of 0 to
  // 99 a position of 170 would become 99.
  setRange(min, max);
  setValue(position);
  setSingleStep(smallChange);
  setPageStep(largeChange);
  // A horizontal QScrollBar comes with inverted controls and no focus.
  setInvertedControls(false);
  setFocusPolicy(Qt::StrongFocus);
}

void ScrollBar::keyPressEvent(QKeyEvent* event) {
  SliderAction action = SliderNoAction;
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      action = SliderSingleStepSub;
      break;
    case Qt::Key_Right:
    case Qt::Key_Down:
      action = SliderSingleStepAdd;
      break;
    case Qt::Key_PageUp:
      action = SliderPageStepSub;
      break;
    case Qt::Key_PageDown:
      action = SliderPageStepAdd;
      break;
    case Qt::Key_Home:
      action = SliderToMinimum;
      break;
    case Qt::Key_End:
      action = SliderToMaximum;
      break;
    default:
      QScrollBar::keyPressEvent(event);
      return;
  }
  triggerAction(action);
  event->accept();
}

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent) {
  buttons_.setExclusive(true);
  for (int i = 0; i < items.size(); ++i) {
    auto* b = new QRadioButton(items[i], this);
    // The id is the item's position, so checkedId() serves directly as the index, with -1 when
    // nothing is checked.
    buttons_.addButton(b, i);
  }
  // A switch toggles two buttons, one off and one on; passing on the checked one alone gives one
  // signal per change.
  connect(&buttons_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
    if (checked) emit selectionChanged();
  });
}

int RadioGroup::itemIndex() const { return buttons_.checkedId(); }

void RadioGroup::setItemIndex(int index) {
  if (QAbstractButton* b = buttons_.button(index)) b->setChecked(true);
}

QRadioButton* RadioGroup::item(int index) const {
  return static_cast<QRadioButton*>(buttons_.button(index));
}

ClientArea::ClientArea(const QImage* surface, PaintHandler onPaint, QWidget* parent)
    : QWidget(parent), surface_(surface), onPaint_(std::move(onPaint)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientArea::present() {
  // repaint() calls paintEvent before it returns, so the flag covers exactly that one painting.
  // With update() the painting would come after the flag is cleared and would run the handler.
  presenting_ = true;
  repaint();
  presenting_ = false;
}

void ClientArea::paintEvent(QPaintEvent*) {
  if (!presenting_ && onPaint_) onPaint_();
  QPainter painter(this);
  painter.drawImage(0, 0, *surface_);
}

}  // namespace app
