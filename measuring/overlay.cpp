#include "measuring/overlay.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "look/color.h"
#include "look/fonts.h"
#include "look/zoom.h"
#include "measuring/readings.h"
#include "render/layout.h"

namespace measuring {

namespace {

using render::kChartArea;
using render::ScreenAxis;

// The strip's rows that show: its last one lies under the figure.
constexpr QRect kStripShown = render::kStripShownArea;
// The labels stand within the pictures, where they are read: never over
// the controls, never cut by the window's edge.
constexpr QRect kLabelRoom = render::kPicturesBounds;
// The chart's inside, within its frame.
constexpr QRect kChartInside = kChartArea.adjusted(1, 1, -1, -1);

constexpr int kLabelGap = 14;  // from the point read to its label
constexpr int kLabelPadding = 3;
constexpr int kRulerTick = 4;  // the ends' ticks reach this far above and below the line
constexpr int kOrderTextHeight = 11;

const QColor kLabelGround = look::kLabelGround.toQColor();
const QColor kLabelFrame = look::kLabelFrame.toQColor();
const QColor kMarkColour = look::kMarkColour.toQColor();
const QColor kBlack = look::kBlack.toQColor();
const QColor kWhite = look::kWhite.toQColor();
const QColor kDarkBandShade = [] {
  QColor shade = look::kBlack.toQColor();
  shade.setAlpha(look::kDarkBandOpacity);
  return shade;
}();

QFont labelFont() { return look::kLabelFont.resolved(); }
QFont orderFont() { return look::kOrderFont.resolved(); }

int clientColumnOf(double xMm) { return kChartArea.left() + ScreenAxis::columnOf(xMm); }

QSize labelSize(const QStringList& lines) {
  const QFontMetrics metrics(labelFont());
  int width = 0;
  for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
  return {width + 2 * kLabelPadding + 1, static_cast<int>(lines.size()) * metrics.height() + 2 * kLabelPadding};
}

// Two labels stand at least this far apart.
constexpr int kLabelsApart = 2;

bool clearOf(const QRect& box, const std::vector<QRect>& taken) {
  return std::none_of(taken.begin(), taken.end(), [&](const QRect& t) {
    return box.intersects(t.adjusted(-kLabelsApart, -kLabelsApart, kLabelsApart, kLabelsApart));
  });
}

// A box moved into the room, as little as it takes; one larger than the
// room keeps its top-left corner in it.
QRect intoRoom(QRect box) {
  const auto within = [](int v, int from, int room, int length) {
    return std::max(from, std::min(v, from + room - length));
  };
  box.moveTo(within(box.left(), kLabelRoom.left(), kLabelRoom.width(), box.width()),
             within(box.top(), kLabelRoom.top(), kLabelRoom.height(), box.height()));
  return box;
}

// The first of the places wanted, in the room, that leaves the taken boxes
// readable; where none does, the nearest place to one of them that does,
// moved up or down if any is, else aside.
QRect placeClear(std::initializer_list<QRect> wanted, const std::vector<QRect>& taken) {
  std::vector<QRect> inRoom;
  for (const QRect& w : wanted) inRoom.push_back(intoRoom(w));
  for (const QRect& w : inRoom) {
    if (clearOf(w, taken)) return w;
  }
  for (const auto along : {+[](int d) { return QPoint(0, d); }, +[](int d) { return QPoint(d, 0); }}) {
    for (int d = 1; d < std::max(kLabelRoom.width(), kLabelRoom.height()); ++d) {
      for (const QRect& w : inRoom) {
        for (const int sign : {1, -1}) {
          const QRect moved = w.translated(along(sign * d));
          if (kLabelRoom.contains(moved) && clearOf(moved, taken)) return moved;
        }
      }
    }
  }
  return inRoom.front();
}

// Beside the point, never over it: to its right, or to its left where the
// right has no room; level with it as far as the room allows; clear of the
// labels already standing.
Overlay::Label besidePoint(QPoint at, QStringList lines, const std::vector<QRect>& taken) {
  const QSize size = labelSize(lines);
  const int top = at.y() - size.height() / 2;
  const QRect right(QPoint(at.x() + kLabelGap, top), size);
  const QRect left(QPoint(at.x() - kLabelGap - size.width(), top), size);
  const bool rightFits = right.right() <= kLabelRoom.right();
  std::vector<QRect> avoided = taken;
  avoided.emplace_back(at, QSize(1, 1));
  return {placeClear({rightFits ? right : left, rightFits ? left : right}, avoided), std::move(lines)};
}

// Centred above the line, below it where the room ends above, moved along
// it to stay in the room.
Overlay::Label aboveRuler(int left, int right, int row, QString text) {
  const QSize size = labelSize({text});
  const int x = (left + right + 1 - size.width()) / 2;
  const QRect above(QPoint(x, row - kRulerTick - 2 - size.height()), size);
  const QRect below(QPoint(x, row + kRulerTick + 2), size);
  const bool aboveFits = above.top() >= kLabelRoom.top();
  return {placeClear({aboveFits ? above : below, aboveFits ? below : above}, {}), {std::move(text)}};
}

QRect verticalLine(int x) { return {x, kChartInside.top(), 1, kChartInside.height()}; }
QRect markRect(int x) { return {x - 16, kChartInside.top(), 33, kChartInside.height()}; }
QRect darkBandRect(int x) { return {x - 1, kChartInside.top(), 3, kChartInside.height()}; }
QRect rulerRect(const Overlay::RulerLine& r) {
  return {r.left - 1, r.row - kRulerTick - 1, r.right - r.left + 3, 2 * kRulerTick + 3};
}
QRect cursorRect(int x) { return {x - 3, kChartInside.top(), 7, kChartInside.height()}; }

// Client rectangles (1×) as they land on the widget at a level, and the
// fonts at that level: each text drawn at its size there, crisp.
struct Mapping {
  double level = 1;
  QPoint origin;
  double ratio = 1;  // device pixels per widget pixel
  QRect at(const QRect& r) const { return look::zoomed(r, level).translated(origin); }
  // The largest font up to the level's size in which text stays within r.
  QFont font(const look::FontSpec& spec, const QString& text, const QRect& r) const {
    return look::fittedFont(spec.faceName(), spec.height, level, text, look::zoomed(r, level).size(), ratio);
  }
};

// The ruler's line with ticks at its ends: white on a black border, seen on
// the grey chart and on the strip's light and dark fringes alike.
void paintRuler(QPainter& p, const Mapping& m, const Overlay::RulerLine& r) {
  const int length = r.right - r.left + 1;
  for (const auto& [colour, grow] : {std::pair{kBlack, 1}, std::pair{kWhite, 0}}) {
    p.fillRect(m.at(QRect(r.left - grow, r.row - grow, length + 2 * grow, 1 + 2 * grow)), colour);
    for (const int end : {r.left, r.right}) {
      p.fillRect(m.at(QRect(end - grow, r.row - kRulerTick - grow, 1 + 2 * grow, 2 * kRulerTick + 1 + 2 * grow)),
                 colour);
    }
  }
}

// A line across the chart with a small triangle pointing at it from the top
// and from the bottom.
void paintCursor(QPainter& p, const Mapping& m, int x) {
  p.fillRect(m.at(verticalLine(x)), kBlack);
  for (int i = 0; i < 4; ++i) {
    p.fillRect(m.at(QRect(x - 3 + i, kChartInside.top() + i, 7 - 2 * i, 1)), kBlack);
    p.fillRect(m.at(QRect(x - 3 + i, kChartInside.bottom() - i, 7 - 2 * i, 1)), kBlack);
  }
}

// Everything inside the box, at any level: the frame is filled, not
// stroked, and the text is clipped to the box.
void paintLabel(QPainter& p, const Mapping& m, const Overlay::Label& label) {
  const QRect& b = label.box;
  p.fillRect(m.at(b), kLabelFrame);
  p.fillRect(m.at(b.adjusted(1, 1, -1, -1)), kLabelGround);
  p.setPen(kBlack);
  const QFontMetrics metrics(labelFont());
  const auto lineRect = [&](int i) {
    return QRect(b.left() + kLabelPadding, b.top() + kLabelPadding + i * metrics.height(),
                 b.width() - 2 * kLabelPadding + 1, metrics.height());
  };
  // One size for all its lines: the largest that keeps each whole.
  QFont font = m.font(look::kLabelFont, QString(), b);
  for (int i = 0; i < label.lines.size(); ++i) {
    const QFont fitted = m.font(look::kLabelFont, label.lines[i], lineRect(i));
    if (fitted.pixelSize() < font.pixelSize()) font = fitted;
  }
  p.setFont(font);
  p.save();
  p.setClipRect(m.at(b.adjusted(1, 1, -1, -1)), Qt::IntersectClip);
  for (int i = 0; i < label.lines.size(); ++i)
    p.drawText(m.at(lineRect(i)), Qt::AlignLeft | Qt::AlignTop, label.lines[i]);
  p.restore();
}

// The marks of the orders: dotted, two pixels on and two off, down to the
// order written above the baseline on the chart's ground, legible where the
// curve runs low; by the order m, as the pointer's reading names the peak.
void paintMarks(QPainter& p, const Mapping& m, const std::vector<Overlay::Mark>& marks) {
  p.setPen(kMarkColour);
  const QFontMetrics metrics(orderFont());
  const int textTop = kChartInside.bottom() - kOrderTextHeight;
  for (const Overlay::Mark& mark : marks) {
    for (int y = kChartInside.top(); y < textTop - 1; y += 4) p.fillRect(m.at(QRect(mark.x, y, 1, 2)), kMarkColour);
    const QString order = orderPlaceText(mark.order);
    const int width = metrics.horizontalAdvance(order) + 1;
    const QRect cell(mark.x - width / 2, textTop, width, kOrderTextHeight);
    p.fillRect(m.at(cell), look::kBtnFace.toQColor());
    p.setFont(m.font(look::kOrderFont, order, cell));
    p.drawText(m.at(cell), Qt::AlignHCenter | Qt::AlignBottom, order);
  }
}

}  // namespace

bool readable(QPoint p) { return kChartArea.contains(p) || kStripShown.contains(p); }

int rulerRow(QPoint p) {
  const QRect& picture = kChartArea.contains(p) ? kChartArea : kStripShown;
  return std::clamp(p.y(), picture.top() + kRulerTick + 1, picture.bottom() - kRulerTick - 1);
}

const render::Pattern& readPattern(const State& state, const render::Frame& frame) {
  return state.onKept && frame.kept ? *frame.kept : frame;
}

Overlay layOut(const State& state, const render::Frame& shown, const QLocale& locale) {
  const render::Pattern& pattern = readPattern(state, shown);
  const bool kept = &pattern != &shown;
  Overlay o;
  if (state.orders) {
    for (const optics::Fringe& f : pattern.orderPlaces) o.maxima.push_back({clientColumnOf(f.xMm), f.order});
    for (const optics::Fringe& f : pattern.darkBands) o.darkBands.push_back(clientColumnOf(f.xMm));
  }
  if (state.ruler) {
    const State::Ruler& r = *state.ruler;
    const int left = clientColumnOf(std::min(r.fromMm, r.toMm));
    const int right = clientColumnOf(std::max(r.fromMm, r.toMm));
    o.ruler = Overlay::RulerLine{
        left, right, r.row, aboveRuler(left, right, r.row, rulerLabel(readRuler(pattern, r.fromMm, r.toMm), locale))};
  }
  // The ruler's label where its line is; the cursor's and the pointer's
  // clear of it and of each other, the cursor's clear of the ruler's line
  // too.
  std::vector<QRect> taken;
  if (o.ruler) taken.push_back(o.ruler->label.box);
  if (state.cursorMm) {
    const int x = clientColumnOf(*state.cursorMm);
    o.cursor = x;
    QStringList lines = pointLabel(readPoint(pattern, *state.cursorMm, kept), locale);
    const int height = labelSize(lines).height();
    std::vector<QRect> avoided = taken;
    if (o.ruler) avoided.push_back(rulerRect(*o.ruler));
    o.labels.push_back(besidePoint({x, kChartInside.top() + 1 + height / 2}, std::move(lines), avoided));
    taken.push_back(o.labels.back().box);
  }
  if (state.pointer && !state.dragging && state.readings) {
    const QPoint p = *state.pointer;
    if (kChartArea.contains(p)) o.hairline = p.x();
    o.labels.push_back(besidePoint(
        p, pointLabel(readPoint(pattern, ScreenAxis::xMmOf(p.x() - kChartArea.left()), kept), locale), taken));
  }
  return o;
}

void paintOverlay(QPainter& p, const Overlay& o, double level, QPoint origin) {
  if (o == Overlay{}) return;
  const Mapping m{level, origin, p.device() != nullptr ? p.device()->devicePixelRatioF() : 1.0};
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  for (const int x : o.darkBands) p.fillRect(m.at(darkBandRect(x)), kDarkBandShade);
  if (!o.maxima.empty()) paintMarks(p, m, o.maxima);
  if (o.hairline) p.fillRect(m.at(verticalLine(*o.hairline)), kBlack);
  if (o.cursor) paintCursor(p, m, *o.cursor);
  if (o.ruler) paintRuler(p, m, *o.ruler);
  if (o.ruler) paintLabel(p, m, o.ruler->label);
  for (const Overlay::Label& label : o.labels) paintLabel(p, m, label);
  p.restore();
}

QRegion regionOf(const Overlay& o) {
  QRegion r;
  for (const Overlay::Mark& m : o.maxima) r += markRect(m.x);
  for (const int x : o.darkBands) r += darkBandRect(x);
  if (o.hairline) r += verticalLine(*o.hairline);
  if (o.cursor) r += cursorRect(*o.cursor);
  if (o.ruler) r += QRegion(rulerRect(*o.ruler)) + o.ruler->label.box;
  for (const Overlay::Label& label : o.labels) r += label.box;
  return r;
}

QRegion changedRegion(const Overlay& before, const Overlay& after) {
  QRegion r;
  const auto part = [&](auto member) {
    Overlay a, b;
    a.*member = before.*member;
    b.*member = after.*member;
    if (a != b) r += regionOf(a) + regionOf(b);
  };
  part(&Overlay::maxima);
  part(&Overlay::darkBands);
  part(&Overlay::hairline);
  part(&Overlay::cursor);
  part(&Overlay::ruler);
  part(&Overlay::labels);
  return r;
}

}  // namespace measuring
