#include "window/controls.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionSlider>
#include <algorithm>

#include "look/color.h"
#include "look/drawn_controls.h"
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
      {Qt::Key_Left, SliderSingleStepSub, 1, QT_TRANSLATE_NOOP("window", "o jeden krok w dół")},
      {Qt::Key_Up, SliderSingleStepSub, 1, QT_TRANSLATE_NOOP("window", "o jeden krok w dół")},
      {Qt::Key_Right, SliderSingleStepAdd, 1, QT_TRANSLATE_NOOP("window", "o jeden krok w górę")},
      {Qt::Key_Down, SliderSingleStepAdd, 1, QT_TRANSLATE_NOOP("window", "o jeden krok w górę")},
      {Qt::CTRL | Qt::Key_Left, SliderSingleStepSub, kManySteps,
       QT_TRANSLATE_NOOP("window", "o dziesięć kroków w dół")},
      {Qt::CTRL | Qt::Key_Right, SliderSingleStepAdd, kManySteps,
       QT_TRANSLATE_NOOP("window", "o dziesięć kroków w górę")},
      {Qt::Key_PageUp, SliderPageStepSub, 1, QT_TRANSLATE_NOOP("window", "o duży krok w dół")},
      {Qt::Key_PageDown, SliderPageStepAdd, 1, QT_TRANSLATE_NOOP("window", "o duży krok w górę")},
      {Qt::Key_Home, SliderToMinimum, 1, QT_TRANSLATE_NOOP("window", "najmniejsza wartość")},
      {Qt::Key_End, SliderToMaximum, 1, QT_TRANSLATE_NOOP("window", "największa wartość")},
  };
  return keys;
}

void ScrollBar::keyPressEvent(QKeyEvent* event) {
  // A key of the keypad counts as the same key; with other modifiers than
  // those of the list, a key does what it does alone (Qt's own would page
  // the other way).
  const QKeyCombination pressed(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key()));
  const auto& list = keys();
  auto found = std::find_if(list.begin(), list.end(), [&](const Key& k) { return k.keys == pressed; });
  if (found == list.end()) {
    found =
        std::find_if(list.begin(), list.end(), [&](const Key& k) { return k.keys == QKeyCombination(pressed.key()); });
  }
  if (found != list.end()) {
    const Key& k = *found;
    if (k.times == 1) {
      triggerAction(k.action);
    } else {
      // One change of the quantity, not ten: drawn once, undone at once.
      const int step = k.action == SliderSingleStepSub ? -singleStep() : singleStep();
      setValue(std::clamp(value() + k.times * step, minimum(), maximum()));
    }
    event->accept();
    return;
  }
  QScrollBar::keyPressEvent(event);
}

void ScrollBar::setValueHidden(bool hidden) {
  if (hidden == valueHidden_) return;
  valueHidden_ = hidden;
  update();
}

void ScrollBar::paintEvent(QPaintEvent* event) {
  if (valueHidden_) {
    // As at the range's start with the thumb left out: nothing drawn tells
    // the value.
    QPainter p(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SubControls(QStyle::SC_All);
    option.subControls &= ~QStyle::SC_ScrollBarSlider;
    option.sliderPosition = option.sliderValue = minimum();
    style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &p, this);
    return;
  }
  QScrollBar::paintEvent(event);
  // Whenever the bar has the focus, from the start on too: the arrow keys
  // change its quantity, and a class at a projector must see which.
  if (!hasFocus()) return;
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
  QPainter p(this);
  look::drawGroupFrame(p, rect(), title(), font(), look::zoomLevel(this));
}

}  // namespace window
