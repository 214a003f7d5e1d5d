#pragma once

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QStringList>
#include <optional>
#include <vector>

#include "render/frame.h"
#include "render/layout.h"

class QLocale;
class QPainter;

// Where the measuring tools stand over the pictures and how they are
// painted: pure functions of what the tools are doing and the experiment.
namespace measuring {

// What the measuring tools are doing: where the pointer reads, the ruler,
// the keyboard's cursor, the marks of the fringes' orders. Positions on the
// screen are x in mm as the axis labels them (readings.h).
struct State {
  // The pointer over the chart or the strip, in client pixels.
  std::optional<QPoint> pointer;

  struct Ruler {
    double fromMm;
    double toMm;
    int row;  // the client row its line runs along
    friend bool operator==(const Ruler&, const Ruler&) = default;
  };
  std::optional<Ruler> ruler;
  bool dragging = false;  // its far end follows the mouse
  bool anchored = false;  // its far end follows the keyboard's cursor

  std::optional<double> cursorMm;  // the keyboard's cursor on the chart
  bool orders = false;             // the orders' places and the envelope's dark bands marked
  bool readings = true;            // the pointer's label and hairline shown
  // The tools read the kept pattern rather than the live one, while there
  // is one.
  bool onKept = false;

  friend bool operator==(const State&, const State&) = default;
};

// The keyboard's ruler runs across the strip, clear of the cursor's label.
inline constexpr int kKeyboardRulerRow = render::kStripArea.top() + 26;

// The tools as they stand on the client area (client pixels, 1×).
struct Overlay {
  struct Label {
    QRect box;
    QStringList lines;
    friend bool operator==(const Label&, const Label&) = default;
  };
  struct Mark {
    int x;
    int order;
    friend bool operator==(const Mark&, const Mark&) = default;
  };
  struct RulerLine {
    int left;
    int right;
    int row;
    Label label;
    friend bool operator==(const RulerLine&, const RulerLine&) = default;
  };

  std::vector<Mark> maxima;  // the orders' places, β = m·π
  std::vector<int> darkBands;
  std::optional<int> hairline;
  std::optional<int> cursor;
  std::optional<RulerLine> ruler;
  std::vector<Label> labels;  // the pointer's and the cursor's

  friend bool operator==(const Overlay&, const Overlay&) = default;
};

// Whether a client pixel lies on a picture the tools read: the chart, or
// the rows of the strip that show.
bool readable(QPoint client);
// The row a ruler started at a readable point runs along: the point's, kept
// far enough inside its picture for the ends' ticks.
int rulerRow(QPoint client);

// The pattern the tools read: the kept one when they are on it and there
// is one, otherwise the live one.
const render::Pattern& readPattern(const State& state, const render::Frame& frame);
// Where the tools stand for this state over the frame shown.
Overlay layOut(const State& state, const render::Frame& frame, const QLocale& locale);
// Draws them with a painter in the widget's coordinates where the client
// area stands at origin at a zoom level (client coordinates at 1), every
// line and text at the level's size; nothing where the overlay is empty.
void paintOverlay(QPainter& painter, const Overlay& overlay, double level = 1, QPoint origin = {});
// The client pixels paintOverlay may touch.
QRegion regionOf(const Overlay& overlay);

// What changed between two layouts, each part whole: what the old one
// covered and the new one covers, of the parts that differ.
QRegion changedRegion(const Overlay& before, const Overlay& after);

}  // namespace measuring
