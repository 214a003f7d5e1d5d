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

const std::vector<ScrollBar::Key>& ScrollBar::keys() {
  static const std::vector<Key> keys{
      {Qt::Key_Left, SliderSingleStepSub, QT_TRANSLATE_NOOP("window", "o jeden krok w dół")},
      {Qt::Key_Up, SliderSingleStepSub, QT_TRANSLATE_NOOP("window", "o jeden krok w dół")},
      {Qt::Key_Right, SliderSingleStepAdd, QT_TRANSLATE_NOOP("window", "o jeden krok w górę")},
      {Qt::Key_Down, SliderSingleStepAdd, QT_TRANSLATE_NOOP("window", "o jeden krok w górę")},
      {Qt::Key_PageUp, SliderPageStepSub, QT_TRANSLATE_NOOP("window", "o duży krok w dół")},
      {Qt::Key_PageDown, SliderPageStepAdd, QT_TRANSLATE_NOOP("window", "o duży krok w górę")},
      {Qt::Key_Home, SliderToMinimum, QT_TRANSLATE_NOOP("window", "najmniejsza wartość")},
      {Qt::Key_End, SliderToMaximum, QT_TRANSLATE_NOOP("window", "największa wartość")},
  };
  return keys;
}

void ScrollBar::keyPressEvent(QKeyEvent* event) {
  for (const Key& k : keys()) {
    if (k.key == event->key()) {
      triggerAction(k.action);
      event->accept();
      return;
    }
  }
  QScrollBar::keyPressEvent(event);
}

void ScrollBar::paintEvent(QPaintEvent* event) {
  QScrollBar::paintEvent(event);
  // As the radio buttons show it: once the keyboard has moved the focus.
  if (!hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange)) return;
  // A dotted frame just inside the bar's edge, over its arrows and trough,
  // never over the drawings: the bar's own place is the limit. One line of
  // the level wide.
  QPainter p(this);
  const int line = look::zoomedMeasure(1, look::zoomLevel(this));
  QPen pen(look::kBlack.toQColor(), line, Qt::DotLine);
  pen.setCapStyle(Qt::FlatCap);
  p.setPen(pen);
  const qreal inset = line / 2.0;
  p.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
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
  const int level = look::zoomedMeasure(1, look::zoomLevel(this));
  const int captionLeft = look::zoomedMeasure(8, look::zoomLevel(this));
  const int gap = look::zoomedMeasure(2, look::zoomLevel(this));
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
