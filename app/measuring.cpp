#include "app/measuring.h"

#include <QAction>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "app/accessibility.h"
#include "app/client_area.h"
#include "app/readings.h"
#include "look/color.h"
#include "look/fonts.h"
#include "optics/fringes.h"
#include "render/layout.h"

namespace app {

namespace {

using render::kChartArea;

// The strip's rows that show: its last one lies under the figure.
constexpr QRect kStripShown{render::kStripArea.left(), render::kStripArea.top(), render::kStripArea.width(),
                            render::kFigureArea.top() - render::kStripArea.top()};
// Left of the controls and their captions: the labels stand here, where no
// widget is painted over them.
constexpr QRect kLabelRoom{0, 0, render::kSpacingCaptionArea.left(), render::kClientSize.height()};
// The chart's inside, within its frame.
constexpr QRect kChartInside = kChartArea.adjusted(1, 1, -1, -1);

constexpr int kLabelGap = 14;  // from the point read to its label
constexpr int kLabelPadding = 3;
constexpr int kRulerTick = 4;  // the ends' ticks reach this far above and below the line
constexpr int kOrderTextHeight = 11;

const QColor kLabelGround(255, 255, 225);
const QColor kLabelFrame(80, 80, 80);
const QColor kMarkColour(40, 40, 40);
const QColor kDarkBandShade(0, 0, 0, 64);

QFont labelFont() { return look::resolveFont(QStringLiteral("Arial"), -11); }
QFont orderFont() { return look::resolveFont(QStringLiteral("Arial"), -9); }

bool readable(QPoint p) { return kChartArea.contains(p) || kStripShown.contains(p); }

int clientColumnOf(double xMm) { return kChartArea.left() + columnOf(xMm); }

QSize labelSize(const QStringList& lines) {
  const QFontMetrics metrics(labelFont());
  int width = 0;
  for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
  return {width + 2 * kLabelPadding + 1, static_cast<int>(lines.size()) * metrics.height() + 2 * kLabelPadding};
}

// Beside the point, never over it: to its right, or to its left where the
// right has no room; level with it as far as the client area allows.
Overlay::Label besidePoint(QPoint at, QStringList lines) {
  const QSize size = labelSize(lines);
  int left = at.x() + kLabelGap;
  if (left + size.width() > kLabelRoom.right() + 1) left = at.x() - kLabelGap - size.width();
  const int top = std::clamp(at.y() - size.height() / 2, kLabelRoom.top(), kLabelRoom.bottom() + 1 - size.height());
  return {QRect(QPoint(left, top), size), std::move(lines)};
}

// Centred above the line (below it where the client area ends), within the
// room for labels.
Overlay::Label aboveRuler(int left, int right, int row, QString text) {
  const QSize size = labelSize({text});
  const int x = std::clamp((left + right + 1 - size.width()) / 2, kLabelRoom.left(),
                           kLabelRoom.right() + 1 - size.width());
  int top = row - kRulerTick - 2 - size.height();
  if (top < kLabelRoom.top()) top = row + kRulerTick + 2;
  return {QRect(QPoint(x, top), size), {std::move(text)}};
}

QRect verticalLine(int x) { return {x, kChartInside.top(), 1, kChartInside.height()}; }
QRect markRect(int x) { return {x - 12, kChartInside.top(), 25, kChartInside.height()}; }
QRect darkBandRect(int x) { return {x - 1, kChartInside.top(), 3, kChartInside.height()}; }
QRect rulerRect(const Overlay::RulerLine& r) {
  return {r.left - 1, r.row - kRulerTick - 1, r.right - r.left + 3, 2 * kRulerTick + 3};
}
QRect cursorRect(int x) { return {x - 3, kChartInside.top(), 7, kChartInside.height()}; }

// The ruler's line with ticks at its ends: white on a black border, seen on
// the grey chart and on the strip's light and dark fringes alike.
void paintRuler(QPainter& p, const Overlay::RulerLine& r) {
  const int length = r.right - r.left + 1;
  for (const auto& [colour, grow] : {std::pair{QColor(Qt::black), 1}, std::pair{QColor(Qt::white), 0}}) {
    p.fillRect(QRect(r.left - grow, r.row - grow, length + 2 * grow, 1 + 2 * grow), colour);
    for (const int end : {r.left, r.right}) {
      p.fillRect(QRect(end - grow, r.row - kRulerTick - grow, 1 + 2 * grow, 2 * kRulerTick + 1 + 2 * grow), colour);
    }
  }
}

// A line across the chart with a small triangle pointing at it from the top
// and from the bottom.
void paintCursor(QPainter& p, int x) {
  p.fillRect(verticalLine(x), Qt::black);
  for (int i = 0; i < 4; ++i) {
    p.fillRect(QRect(x - 3 + i, kChartInside.top() + i, 7 - 2 * i, 1), Qt::black);
    p.fillRect(QRect(x - 3 + i, kChartInside.bottom() - i, 7 - 2 * i, 1), Qt::black);
  }
}

// Everything inside the box, at any scale: the frame is filled, not
// stroked (a scaled pen would reach half its width outside), and the text
// is clipped to the box.
void paintLabel(QPainter& p, const Overlay::Label& label) {
  const QRect& b = label.box;
  p.fillRect(b, kLabelFrame);
  p.fillRect(b.adjusted(1, 1, -1, -1), kLabelGround);
  p.setPen(Qt::black);
  p.setFont(labelFont());
  const QFontMetrics metrics(labelFont());
  int top = b.top() + kLabelPadding;
  for (const QString& line : label.lines) {
    p.drawText(QRect(b.left() + kLabelPadding, top, b.width() - 2 * kLabelPadding + 1, metrics.height()),
               Qt::AlignLeft | Qt::AlignTop, line);
    top += metrics.height();
  }
}

}  // namespace

Overlay layOut(const MeasuringState& state, const optics::Experiment& e, const QLocale& locale) {
  Overlay o;
  if (state.orders) {
    for (const optics::Fringe& f : optics::maximaOnScreen(e)) o.maxima.push_back({clientColumnOf(f.xMm), f.order});
    for (const optics::Fringe& f : optics::darkBandsOnScreen(e)) o.darkBands.push_back(clientColumnOf(f.xMm));
  }
  if (state.ruler) {
    const MeasuringState::Ruler& r = *state.ruler;
    const int left = clientColumnOf(std::min(r.fromMm, r.toMm));
    const int right = clientColumnOf(std::max(r.fromMm, r.toMm));
    o.ruler = Overlay::RulerLine{left, right, r.row,
                                 aboveRuler(left, right, r.row, rulerLabel(readRuler(e, r.fromMm, r.toMm), locale))};
  }
  if (state.cursorMm) {
    const int x = clientColumnOf(*state.cursorMm);
    o.cursor = x;
    QStringList lines = pointLabel(readPoint(e, *state.cursorMm), locale);
    const int height = labelSize(lines).height();
    o.labels.push_back(besidePoint({x, kChartInside.top() + 1 + height / 2}, std::move(lines)));
  }
  if (state.pointer && !state.dragging) {
    const QPoint p = *state.pointer;
    if (kChartArea.contains(p)) o.hairline = p.x();
    o.labels.push_back(besidePoint(p, pointLabel(readPoint(e, xOfColumn(p.x() - kChartArea.left())), locale)));
  }
  return o;
}

void paintOverlay(QPainter& p, const Overlay& o) {
  if (o == Overlay{}) return;
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  for (const int x : o.darkBands) p.fillRect(darkBandRect(x), kDarkBandShade);
  if (!o.maxima.empty()) {
    p.setFont(orderFont());
    p.setPen(kMarkColour);
    const QFontMetrics metrics(orderFont());
    const int textTop = kChartInside.bottom() - kOrderTextHeight;
    for (const Overlay::Mark& m : o.maxima) {
      // Dotted, two pixels on and two off, down to the order written above
      // the baseline on the chart's ground, legible where the curve runs low.
      for (int y = kChartInside.top(); y < textTop - 1; y += 4) p.fillRect(QRect(m.x, y, 1, 2), kMarkColour);
      const QString order = QString::number(m.order);
      const int width = metrics.horizontalAdvance(order) + 1;
      const QRect cell(m.x - width / 2, textTop, width, kOrderTextHeight);
      p.fillRect(cell, look::kBtnFace.toQColor());
      p.drawText(cell, Qt::AlignHCenter | Qt::AlignBottom, order);
    }
  }
  if (o.hairline) p.fillRect(verticalLine(*o.hairline), Qt::black);
  if (o.cursor) paintCursor(p, *o.cursor);
  if (o.ruler) paintRuler(p, *o.ruler);
  if (o.ruler) paintLabel(p, o.ruler->label);
  for (const Overlay::Label& label : o.labels) paintLabel(p, label);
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

namespace {

// What changed between two layouts, each part whole: what the old one
// covered and the new one covers, of the parts that differ.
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

}  // namespace

Measuring::Measuring(ClientArea* area) : QObject(area), area_(area) {
  setObjectName(QStringLiteral("measuring"));
  measure_ = new QAction(QStringLiteral("Pomiar"), this);
  measure_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
  measure_->setShortcutContext(Qt::WindowShortcut);
  area_->addAction(measure_);
  connect(measure_, &QAction::triggered, this, &Measuring::startCursor);

  orders_ = new QAction(QStringLiteral("Pokaż rzędy prążków"), this);
  orders_->setCheckable(true);
  connect(orders_, &QAction::toggled, this, [this](bool on) {
    state_.orders = on;
    refresh();
  });

  area_->setMouseTracking(true);
  area_->installEventFilter(this);
  for (QWidget* control : area_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) control->installEventFilter(this);
  area_->setOverlayPainter([this](QPainter& painter) { paintOverlay(painter, overlay_); });
  connect(area_, &ClientArea::experimentChanged, this, &Measuring::refresh);
}

void Measuring::addMenuItems(QMenu& menu) const {
  menu.addAction(measure_);
  menu.addAction(orders_);
}

QString Measuring::spokenReading() const {
  const optics::Experiment& e = area_->experiment();
  QStringList parts;
  if (state_.cursorMm) parts << spokenPoint(readPoint(e, *state_.cursorMm), QLocale());
  if (state_.ruler) parts << spokenRuler(readRuler(e, state_.ruler->fromMm, state_.ruler->toMm), QLocale());
  return parts.join(QStringLiteral("; "));
}

bool Measuring::takeAwayOne() {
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

bool Measuring::eventFilter(QObject* watched, QEvent* event) {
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

bool Measuring::mouseEvent(QEvent* event) {
  if (event->type() == QEvent::Leave) {
    state_.pointer.reset();
    refresh();
    return false;
  }
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const QPointF at = area_->toClient(mouse->position());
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
        const QRect& picture = kChartArea.contains(p) ? kChartArea : kStripShown;
        const int row = std::clamp(p.y(), picture.top() + kRulerTick + 1, picture.bottom() - kRulerTick - 1);
        const double x = xUnder(p, snap);
        state_.ruler = MeasuringState::Ruler{x, x, row};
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
      if (columnOf(state_.ruler->fromMm) == columnOf(state_.ruler->toMm)) state_.ruler.reset();
      state_.pointer = readable(p) ? std::optional(p) : std::nullopt;
      refresh();
      break;
    default:
      break;
  }
  return false;
}

bool Measuring::keyPress(int key, Qt::KeyboardModifiers modifiers, bool onlyAsking) {
  const bool act = !onlyAsking;
  if (!state_.cursorMm) return false;

  const double x = *state_.cursorMm;
  const double column = xOfColumn(columnOf(x));  // keys step from the column the cursor stands at
  const Qt::KeyboardModifiers mods = modifiers & ~Qt::KeypadModifier;
  std::optional<double> to;
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
      const int direction = key == Qt::Key_Right ? 1 : -1;
      if (mods == Qt::ControlModifier) {
        const optics::Experiment& e = area_->experiment();
        const auto maximum = direction > 0 ? optics::nextMaximum(e, x) : optics::previousMaximum(e, x);
        to = maximum ? maximum->xMm : x;
      } else if (mods == Qt::NoModifier || mods == Qt::ShiftModifier) {
        const int step = mods == Qt::ShiftModifier ? optics::kScreenPosition.control.largeChange
                                                   : optics::kScreenPosition.control.smallChange;
        to = std::clamp(column + direction * step, -1.0 * optics::kScreenHalfWidthMm,
                        1.0 * optics::kScreenHalfWidthMm);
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
          state_.ruler = MeasuringState::Ruler{x, x, kKeyboardRulerRow};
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

double Measuring::xUnder(QPoint client, bool snap) const {
  const double x = xOfColumn(client.x() - kChartArea.left());
  return snap ? optics::nearestMaximum(area_->experiment(), x).xMm : x;
}

void Measuring::dragTo(QPoint client, bool snap) {
  lastDrag_ = client;
  client.setX(std::clamp(client.x(), kChartArea.left(), kChartArea.right()));
  state_.ruler->toMm = xUnder(client, snap);
  refresh();
}

void Measuring::startCursor() {
  state_.cursorMm = 0.0;
  state_.anchored = false;
  area_->setFocus(Qt::ShortcutFocusReason);
  refresh();
}

void Measuring::moveCursor(double xMm) {
  state_.cursorMm = xMm;
  if (state_.anchored) state_.ruler->toMm = xMm;
  refresh();
}

void Measuring::leaveCursor() {
  state_.cursorMm.reset();
  state_.anchored = false;
  refresh();
}

void Measuring::refresh() {
  Overlay next = layOut(state_, area_->experiment(), QLocale());
  if (next != overlay_) {
    area_->updateClient(changedRegion(overlay_, next));
    overlay_ = std::move(next);
  }
  const QString spoken = spokenReading();
  if (spoken != spoken_) {
    spoken_ = spoken;
    announceMeasurement(area_);
  }
}

}  // namespace app
