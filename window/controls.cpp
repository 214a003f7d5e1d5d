#include "window/controls.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

#include "look/color.h"
#include "look/zoom.h"

namespace window {

ScrollBar::ScrollBar(QWidget* parent, optics::Control control) : QScrollBar(Qt::Horizontal, parent), control_(control) {
  const optics::ControlRange& range = optics::rangeOf(control);
  setRange(range.min, range.max);
  setValue(range.start);
  setSingleStep(range.smallChange);
  setPageStep(range.largeChange);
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

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent) : QGroupBox(caption, parent) {
  buttons_.setExclusive(true);
  for (int i = 0; i < items.size(); ++i) {
    auto* b = new QRadioButton(items[i], this);
    buttons_.addButton(b, i);
  }
  connect(&buttons_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
    if (checked) emit selectionChanged();
  });
}

int RadioGroup::selectedItem() const { return buttons_.checkedId(); }

void RadioGroup::selectItem(int index) {
  if (QAbstractButton* b = buttons_.button(index)) b->setChecked(true);
}

QRadioButton* RadioGroup::item(int index) const { return static_cast<QRadioButton*>(buttons_.button(index)); }

void RadioGroup::paintEvent(QPaintEvent*) {
  // The classic desktop group: an etched frame whose top line runs through
  // the middle of the caption, the caption on the face grey over it. Zoomed,
  // its lines and gaps grow with the level.
  const int level = look::zoomLevel(this);
  const int captionLeft = 8 * level;
  const int gap = 2 * level;
  QPainter p(this);
  const QFontMetrics metrics(font());
  const QRect frame = rect().adjusted(0, metrics.height() / 2, 0, 0);
  // Two outlines as wide as the level, the white one a band right of and
  // below the shadow and over it.
  const auto outline = [&](const QRect& r, look::Color c) {
    p.fillRect(r.left(), r.top(), r.width(), level, c.toQColor());
    p.fillRect(r.left(), r.bottom() - level + 1, r.width(), level, c.toQColor());
    p.fillRect(r.left(), r.top(), level, r.height(), c.toQColor());
    p.fillRect(r.right() - level + 1, r.top(), level, r.height(), c.toQColor());
  };
  outline(frame.adjusted(0, 0, -level, -level), look::kBtnShadow);
  outline(frame.adjusted(level, level, 0, 0), look::kWhite);
  const QRect caption(captionLeft - gap, 0, metrics.horizontalAdvance(title()) + 2 * gap, metrics.height());
  p.fillRect(caption, palette().window());
  p.setPen(palette().windowText().color());
  p.drawText(caption, Qt::AlignHCenter | Qt::AlignTop, title());
}

}  // namespace window
