/*
 * Turns mouse and key events of the watched widget into changes of one State, and shows the
 * result. Events come in through eventFilter, which hands them to the mouse and key handlers;
 * these edit state_ and then call refresh. refresh lays the state out over the view's current
 * frame, asks for the changed region to be repainted and signals a changed spoken reading.
 * Painting uses the overlay kept by the last refresh, so refresh must also be called whenever the
 * frame changes.
 */
#include "measuring/tools.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "i18n/translation.h"
#include "measuring/readings.h"
#include "render/layout.h"
#include "render/peaks.h"

namespace measuring {

using render::kChartArea;
using render::ScreenAxis;

namespace {

constexpr double kHalfWidth = optics::kScreenHalfWidthMm;

}  // namespace

const std::vector<KeyBinding>& Tools::cursorKeys() {
  // Built once and kept in the source language: QT_TRANSLATE_NOOP only marks the texts, so whoever
  // shows them translates them at that moment. keyEvent looks keys up here, so a new row also
  // needs its case in cursorTarget.
  static const std::vector<KeyBinding> keys{
      {Qt::Key_Left, CursorMove::kLeft, QT_TRANSLATE_NOOP("measuring", "kursor o 1 mm w lewo")},
      {Qt::Key_Right, CursorMove::kRight, QT_TRANSLATE_NOOP("measuring", "kursor o 1 mm w prawo")},
      {Qt::SHIFT | Qt::Key_Left, CursorMove::kLeftMore, QT_TRANSLATE_NOOP("measuring", "kursor o 1 cm w lewo")},
      {Qt::SHIFT | Qt::Key_Right, CursorMove::kRightMore, QT_TRANSLATE_NOOP("measuring", "kursor o 1 cm w prawo")},
      {Qt::Key_Home, CursorMove::kLeftEdge, QT_TRANSLATE_NOOP("measuring", "kursor na lewy brzeg ekranu")},
      {Qt::Key_End, CursorMove::kRightEdge, QT_TRANSLATE_NOOP("measuring", "kursor na prawy brzeg ekranu")},
      {Qt::CTRL | Qt::Key_Left, CursorMove::kPreviousPeak,
       QT_TRANSLATE_NOOP("measuring", "kursor na poprzednie maksimum krzywej")},
      {Qt::CTRL | Qt::Key_Right, CursorMove::kNextPeak,
       QT_TRANSLATE_NOOP("measuring", "kursor na następne maksimum krzywej")},
      {Qt::Key_Space, CursorMove::kRulerEnd,
       QT_TRANSLATE_NOOP("measuring", "początek linijki przy kursorze, drugi raz jej koniec")},
  };
  return keys;
}

const std::vector<Gesture>& Tools::gestures() {
  static const std::vector<Gesture> gestures{
      {QT_TRANSLATE_NOOP("measuring", "wskaźnik nad wykresem lub ekranem"),
       QT_TRANSLATE_NOOP("measuring", "odczyt położenia x i natężenia I/I₀, przy maksimum jego rząd m")},
      {QT_TRANSLATE_NOOP("measuring", "przeciągnięcie lewym przyciskiem"),
       QT_TRANSLATE_NOOP("measuring", "linijka: długość Δx i liczba odstępów prążków λL/d")},
      {QT_TRANSLATE_NOOP("measuring", "przeciągnięcie z wciśniętym Shift"),
       QT_TRANSLATE_NOOP("measuring", "końce linijki na maksimach krzywej")},
      {QT_TRANSLATE_NOOP("measuring", "kliknięcie wykresu z wciśniętym Ctrl"),
       QT_TRANSLATE_NOOP("measuring", "kursor w tym miejscu; zostaje, gdy zmieniasz parametry")},
      {QT_TRANSLATE_NOOP("measuring", "kliknięcie wykresu z wciśniętymi Ctrl i Shift"),
       QT_TRANSLATE_NOOP("measuring", "kursor na najbliższym maksimum krzywej")},
      {QT_TRANSLATE_NOOP("measuring", "kliknięcie obok obrazów"), QT_TRANSLATE_NOOP("measuring", "usuwa linijkę")},
  };
  return gestures;
}

Tools::Tools(QWidget* area, PictureView& view) : QObject(area), area_(area), view_(view) {
  setObjectName(QStringLiteral("measuring"));
  // Asks the view for its frame at once, so the view must be able to give one before the tools are
  // built.
  refresh();
  // Without tracking, Qt sends moves only while a button is held, and the pointer's reading would
  // not follow a hovering mouse.
  area_->setMouseTracking(true);
  area_->installEventFilter(this);
  // Only the direct children that exist now are watched; a control added later would not clear the
  // pointer's reading when entered.
  for (QWidget* control : area_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) control->installEventFilter(this);
}

void Tools::retranslate() { refresh(); }

void Tools::showOrders(bool shown) {
  state_.orders = shown;
  refresh();
}

void Tools::showReadings(bool shown) {
  state_.readings = shown;
  refresh();
}

void Tools::readKept(bool onKept) {
  state_.onKept = onKept;
  refresh();
}

void Tools::paint(QPainter& painter, double level, QPoint origin) const {
  paintOverlay(painter, overlay_, level, origin);
}

QString Tools::spokenReading() const {
  const render::Pattern& pattern = readPattern(state_, view_.frame());
  // Compares addresses, since readPattern falls back to the live pattern when none is kept: the
  // reading is then not announced as kept, even with onKept set.
  const bool kept = &pattern != &view_.frame();
  QStringList parts;
  if (state_.cursorMm) parts << spokenPoint(readPoint(pattern, *state_.cursorMm, kept), QLocale());
  if (state_.ruler) parts << spokenRuler(readRuler(pattern, state_.ruler->fromMm, state_.ruler->toMm), QLocale());
  return parts.join(QStringLiteral("; "));
}

bool Tools::takeAwayOne() {
  if (state_.ruler) {
    state_.ruler.reset();
    // Both flags go with the ruler, because dragTo and moveCursor reach into it on the strength of
    // these flags alone.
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

// Returning false lets the event travel on to the widget. Only a cursor key is held back, through
// keyEvent; mouse events are always passed on.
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
    case QEvent::KeyPress:
      // Qt sends ShortcutOverride before it tries shortcuts. Accepting it makes the key arrive as
      // an ordinary KeyPress, so the first pass only answers whether the key is ours and the
      // second acts on it.
      return keyEvent(static_cast<QKeyEvent*>(event), event->type() == QEvent::ShortcutOverride);
    case QEvent::KeyRelease:
      // Letting go of Shift in mid-drag frees the far end at once, from the last mouse point,
      // without waiting for a move.
      if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Shift && state_.dragging) dragTo(lastDrag_, false);
      return false;
    default:
      // The cursor stays where it is when the keyboard goes to a control:
      // its reading follows the parameters the controls change.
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
  // Rounds down, not towards zero: −0.4 becomes −1 and stays outside, where a plain cast would
  // make it pixel 0.
  const QPoint p(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
  const bool snap = mouse->modifiers().testFlag(Qt::ShiftModifier);
  if (event->type() == QEvent::MouseMove) mouseMoved(p, snap);
  if (event->type() == QEvent::MouseButtonPress) mousePressed(*mouse, p, snap);
  if (event->type() == QEvent::MouseButtonRelease) mouseReleased(*mouse, p);
  return false;
}

void Tools::mouseMoved(QPoint p, bool snap) {
  // A drag leaves the pointer's place alone; mouseReleased sets it again.
  if (state_.dragging) {
    dragTo(p, snap);
    return;
  }
  state_.pointer = readable(p) ? std::optional(p) : std::nullopt;
  refresh();
}

void Tools::mousePressed(const QMouseEvent& mouse, QPoint p, bool snap) {
  if (mouse.button() != Qt::LeftButton) return;
  // Ctrl places the cursor on the chart only. Over the strip the press goes on below and starts a
  // ruler like any other.
  if (mouse.modifiers().testFlag(Qt::ControlModifier) && kChartArea.contains(p)) {
    startCursor(xUnder(p, snap));
    return;
  }
  // The ruler passes to the mouse, so later cursor moves must no longer pull its end.
  state_.anchored = false;
  if (readable(p)) {
    const double x = xUnder(p, snap);
    // Starts with no length, both ends at the pressed x, replacing any earlier ruler. Shift held
    // now snaps this first end, which dragTo never changes.
    state_.ruler = State::Ruler{x, x, rulerRow(p)};
    state_.dragging = true;
    lastDrag_ = p;
  } else {
    state_.ruler.reset();  // a click beside the pictures
  }
  refresh();
}

void Tools::mouseReleased(const QMouseEvent& mouse, QPoint p) {
  if (mouse.button() != Qt::LeftButton || !state_.dragging) return;
  state_.dragging = false;
  // A click without a drag measures nothing.
  if (ScreenAxis::columnOf(state_.ruler->fromMm) == ScreenAxis::columnOf(state_.ruler->toMm)) state_.ruler.reset();
  state_.pointer = readable(p) ? std::optional(p) : std::nullopt;
  refresh();
}

bool Tools::keyEvent(QKeyEvent* key, bool onlyAsking) {
  // Comes before the cursor test because a drag needs no cursor, and waits for the real key press
  // so that the asking pass changes nothing.
  if (!onlyAsking && key->key() == Qt::Key_Shift && state_.dragging) dragTo(lastDrag_, true);
  if (!state_.cursorMm) return false;
  // The keypad flag is dropped so that arrows carrying it, as on macOS, still match. Other
  // modifiers must match exactly: Ctrl+Shift+Left finds no binding and is passed on.
  const QKeyCombination pressed(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key()));
  const std::vector<KeyBinding>& keys = cursorKeys();
  const auto found = std::find_if(keys.begin(), keys.end(), [&](const KeyBinding& b) { return b.keys == pressed; });
  if (found == keys.end()) return false;
  key->accept();
  if (onlyAsking) return true;
  if (found->move == CursorMove::kRulerEnd) {
    rulerEndAtCursor();
  } else if (const std::optional<double> to = cursorTarget(found->move)) {
    moveCursor(*to);
  }
  return true;
}

// Needs a cursor to be set. Steps start from the x of its column, not from the stored x: from the
// column at 3 mm, a small step of 1 to the right gives 4.
std::optional<double> Tools::cursorTarget(CursorMove move) const {
  const double x = *state_.cursorMm;
  const int column = ScreenAxis::columnOf(x);  // keys step from the column the cursor stands at
  const double small = optics::kScreenPosition.control.smallChange;
  const double large = optics::kScreenPosition.control.largeChange;
  // Steps stop at the screen's edge: near the right one, a large step lands on kHalfWidth itself.
  const auto within = [](double mm) { return std::clamp(mm, -kHalfWidth, kHalfWidth); };
  const auto peakX = [&](std::optional<render::Peak> peak) {
    return peak ? std::optional<double>(ScreenAxis::xMmOf(peak->column)) : std::nullopt;
  };
  switch (move) {
    case CursorMove::kLeft:
      return within(ScreenAxis::xMmOf(column) - small);
    case CursorMove::kRight:
      return within(ScreenAxis::xMmOf(column) + small);
    case CursorMove::kLeftMore:
      return within(ScreenAxis::xMmOf(column) - large);
    case CursorMove::kRightMore:
      return within(ScreenAxis::xMmOf(column) + large);
    case CursorMove::kLeftEdge:
      return -kHalfWidth;
    case CursorMove::kRightEdge:
      return kHalfWidth;
    case CursorMove::kPreviousPeak:
      return peakX(render::peakLeftOf(readPattern(state_, view_.frame()).peaks, column));
    case CursorMove::kNextPeak:
      return peakX(render::peakRightOf(readPattern(state_, view_.frame()).peaks, column));
    case CursorMove::kRulerEnd:
      break;
  }
  return std::nullopt;
}

void Tools::rulerEndAtCursor() {
  const double x = *state_.cursorMm;
  // Space alternates: the first press starts a ruler that follows the cursor, the second fixes its
  // end, a third starts a new one. A ruler drawn with the mouse is not anchored, so Space replaces
  // it.
  if (state_.ruler && state_.anchored) {
    // The second end stays where the cursor is; both at one column measure
    // nothing.
    state_.anchored = false;
    if (ScreenAxis::columnOf(state_.ruler->fromMm) == ScreenAxis::columnOf(x)) state_.ruler.reset();
  } else {
    state_.ruler = State::Ruler{x, x, kKeyboardRulerRow};
    state_.anchored = true;
    state_.dragging = false;
  }
  refresh();
}

double Tools::xUnder(QPoint client, bool snap) const {
  // One client pixel is one column, counted from the chart's left edge, for points over the strip
  // too.
  const int column = client.x() - kChartArea.left();
  if (snap) {
    // A pattern without peaks has nothing to snap to, and the plain column is used.
    if (const auto peak = render::nearestPeak(readPattern(state_, view_.frame()).peaks, column)) {
      return ScreenAxis::xMmOf(peak->column);
    }
  }
  return ScreenAxis::xMmOf(column);
}

void Tools::dragTo(QPoint client, bool snap) {
  // Kept before the clamp, so a later Shift press or release repeats the drag from the mouse's
  // real point.
  lastDrag_ = client;
  // A drag may run past the pictures; its end then stops at the chart's first or last pixel
  // column.
  client.setX(std::clamp(client.x(), kChartArea.left(), kChartArea.right()));
  state_.ruler->toMm = xUnder(client, snap);
  refresh();
}

void Tools::startCursor(double xMm) {
  state_.cursorMm = xMm;
  state_.anchored = false;
  // The cursor's keys reach the filter only while the area has the focus; placeCursor differs in
  // leaving the focus alone.
  area_->setFocus(Qt::ShortcutFocusReason);
  refresh();
}

void Tools::placeCursor(std::optional<double> xMm) {
  state_.cursorMm = xMm;
  state_.anchored = false;
  refresh();
}

void Tools::moveCursor(double xMm) {
  state_.cursorMm = xMm;
  // While anchored, the ruler's far end moves with the cursor; its start stays where Space was
  // pressed.
  if (state_.anchored) state_.ruler->toMm = xMm;
  refresh();
}

void Tools::leaveCursor() {
  state_.cursorMm.reset();
  // The ruler itself stays, fixed at its last length.
  state_.anchored = false;
  refresh();
}

void Tools::refresh() {
  Overlay next = layOut(state_, view_.frame(), QLocale());
  if (next != overlay_) {
    // The region needs both the old and the new overlay, so it is worked out before overlay_ is
    // replaced; otherwise the old drawing would not be cleared.
    view_.updateClient(changedRegion(overlay_, next));
    overlay_ = std::move(next);
  }
  const QString spoken = spokenReading();
  // Tested apart from the overlay, since a moving pointer changes the picture but not the spoken
  // text. The new text is stored before the signal, so a slot that calls refresh does not set it
  // off again.
  if (spoken != spoken_) {
    spoken_ = spoken;
    emit readingChanged();
  }
}

}  // namespace measuring
