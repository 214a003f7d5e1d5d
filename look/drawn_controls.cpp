/*
 * Paints a scroll bar, a label, a radio item and a group frame straight onto a painter, and finds
 * the font that fits an option group. The style's controls go one way: a style option is filled
 * from the arguments, the painter is moved to the place, and the application's style draws with a
 * null widget. Since no widget can tell the style its zoom level, a WidgetlessLevel stands in
 * scope around those style calls.
 */
#include "look/drawn_controls.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "look/color.h"
#include "look/look.h"
#include "look/zoom.h"

namespace look {

namespace {

// What a widget's option starts with (QStyleOption::initFrom): enabled or
// not, in a window that is not active, left to right, the application's
// palette in the colour group that goes with that.
void initialise(QStyleOption& option, const QRect& place, bool enabled, const QFont& font) {
  // Assigns the state outright, so callers add their own flags with |= only after this call. The
  // rectangle starts at (0, 0) because inPlace moves the painter to the place.
  option.state = enabled ? QStyle::State_Enabled : QStyle::State_None;
  option.direction = Qt::LeftToRight;
  option.rect = QRect(QPoint(0, 0), place.size());
  option.palette = QApplication::palette();
  option.palette.setCurrentColorGroup(enabled ? QPalette::Inactive : QPalette::Disabled);
  option.fontMetrics = QFontMetrics(font);
}

// Paints in the place's own coordinates, as a widget paints itself.
template <class Draw>
void inPlace(QPainter& painter, const QRect& place, const QFont& font, const Draw& draw) {
  // The saved state undoes the shift, the clip and the font together. The clip is set after the
  // shift, so it is given in local coordinates.
  painter.save();
  painter.translate(place.topLeft());
  painter.setClipRect(QRect(QPoint(0, 0), place.size()));
  painter.setFont(font);
  draw();
  painter.restore();
}

}  // namespace

void drawScrollBar(QPainter& painter, const QRect& place, const ScrollBarState& bar, double level) {
  // A named object, so that it lives until the drawing at the end; an unnamed temporary would be
  // gone after this statement.
  const WidgetlessLevel drawnAt(level);
  QStyleOptionSlider option;
  initialise(option, place, bar.enabled, QApplication::font());
  option.subControls = QStyle::SC_All;
  if (!bar.thumbShown) option.subControls &= ~QStyle::SC_ScrollBarSlider;
  option.activeSubControls = QStyle::SC_None;
  option.orientation = Qt::Horizontal;
  option.state |= QStyle::State_Horizontal;
  option.minimum = bar.minimum;
  option.maximum = bar.maximum;
  option.sliderPosition = bar.value;
  option.sliderValue = bar.value;
  option.singleStep = bar.singleStep;
  option.pageStep = bar.pageStep;
  option.upsideDown = false;
  inPlace(painter, place, QApplication::font(),
          [&] { QApplication::style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, nullptr); });
}

void drawLabel(QPainter& painter, const QRect& place, const QString& text, const QFont& font) {
  const QPalette palette = QApplication::palette();
  inPlace(painter, place, font, [&] {
    const QRect inside(QPoint(0, 0), place.size());
    painter.fillRect(inside, palette.brush(QPalette::Inactive, QPalette::Window));
    QApplication::style()->drawItemText(&painter, inside, Qt::AlignLeft | Qt::AlignTop | Qt::TextForceLeftToRight,
                                        palette, true, text, QPalette::WindowText);
  });
}

void drawRadioItem(QPainter& painter, const QRect& place, const QString& text, bool checked, const QFont& font,
                   double level, bool enabled) {
  const WidgetlessLevel drawnAt(level);
  QStyleOptionButton option;
  initialise(option, place, enabled, font);
  option.text = text;
  option.iconSize = QSize(QApplication::style()->pixelMetric(QStyle::PM_ButtonIconSize),
                          QApplication::style()->pixelMetric(QStyle::PM_ButtonIconSize));
  option.state |= checked ? QStyle::State_On : QStyle::State_Off;
  inPlace(painter, place, font,
          [&] { QApplication::style()->drawControl(QStyle::CE_RadioButton, &option, &painter, nullptr); });
}

void drawGroupFrame(QPainter& painter, const QRect& place, const QString& title, const QFont& font, double level) {
  const int line = zoomedMeasure(1, level);
  const int captionLeft = zoomedMeasure(8, level);
  const int gap = zoomedMeasure(2, level);
  const QPalette palette = QApplication::palette();
  inPlace(painter, place, font, [&] {
    const QFontMetrics metrics(font);
    // The top edge drops by half the text's height to meet the title's middle: with a height of 14
    // the line starts at 7.
    const QRect frame = QRect(QPoint(0, 0), place.size()).adjusted(0, metrics.height() / 2, 0, 0);
    // Two outlines as wide as the line, the white one a band right of and
    // below the shadow and over it.
    const auto outline = [&](const QRect& r, Color c) {
      painter.fillRect(r.left(), r.top(), r.width(), line, c.toQColor());
      // QRect's bottom() is the last row inside, hence the + 1: for rows 0 to 19 and a line of 2
      // the fill starts at 18 and covers 18 and 19.
      painter.fillRect(r.left(), r.bottom() - line + 1, r.width(), line, c.toQColor());
      painter.fillRect(r.left(), r.top(), line, r.height(), c.toQColor());
      painter.fillRect(r.right() - line + 1, r.top(), line, r.height(), c.toQColor());
    };
    outline(frame.adjusted(0, 0, -line, -line), kBtnShadow);
    outline(frame.adjusted(line, line, 0, 0), kWhite);
    // Filled after the outlines, so that it breaks the top line behind the title. With a left of
    // 8, a gap of 2 and a title 40 wide it starts at 6 and is 44 wide, which puts the centred text
    // at 8.
    const QRect caption(captionLeft - gap, 0, metrics.horizontalAdvance(title) + 2 * gap, metrics.height());
    painter.fillRect(caption, palette.window());
    painter.setPen(palette.windowText().color());
    painter.drawText(caption, Qt::AlignHCenter | Qt::AlignTop, title);
  });
}

}  // namespace look

namespace look {

// Starts from the level's full size and lets each text only lower it, so the result is the
// smallest font any of them needs. When level times ratio is exactly 1 the full size is returned
// unmeasured.
QFont optionGroupFont(const FontSpec& spec, double level, const QRect& group, const QString& title,
                      std::span<const QRect> items, std::span<const QString> texts, double ratio) {
  QFont font = zoomedFont(spec.faceName(), spec.height, level);
  if (level * ratio == 1) return font;
  const auto fitting = [&](const QString& text, double width) {
    const QFont f = fittedFont(spec.faceName(), spec.height, level, text, QSizeF(width, group.height()), ratio);
    if (f.pixelSize() < font.pixelSize()) font = f;
  };
  // The title stands from 8 on the frame, with a gap of 2 either side.
  fitting(title, group.width() - 2 * zoomedMeasure(8 + 2, level));
  // The width an item loses to its indicator and the spacing after it. The inner block ends the
  // level's scope as soon as both measures are taken.
  int beside = 0;
  {
    const WidgetlessLevel drawnAt(level);
    const QStyle* style = QApplication::style();
    beside =
        style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
  }
  // Stops at the shorter of the two spans, so an item without a text, or a text without an item,
  // has no say in the size.
  for (std::size_t i = 0; i < items.size() && i < texts.size(); ++i) fitting(texts[i], items[i].width() - beside);
  return font;
}

}  // namespace look
