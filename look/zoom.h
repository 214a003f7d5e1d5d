#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

// Zoom: a window shown at level N has every size and every font N times the
// design's. The whole levels 1 to 4 are exact; a fitted level, the largest
// that the screen holds, comes in steps of kFitStep (1.125, 1.25, …). The
// program places its widgets and picks their fonts at the level itself; the
// look's style scales its own measures (frames, margins, arrow buttons,
// indicators) for every widget of a zoomed window, and menus and tool tips
// opened from one follow it.
namespace look {

inline constexpr int kSmallestZoom = 1;
inline constexpr int kLargestZoom = 4;
// "Fit to the screen" as a choice of level, where a level is asked for or
// kept: the level itself follows the screen.
inline constexpr int kFittedZoom = 0;
inline constexpr double kFitStep = 0.125;
// A fitted level stops here, on the largest screens too.
inline constexpr double kLargestFit = 6.0;

// Shows window, and what opens from it, at level from now on.
void setZoomLevel(QWidget* window, double level);
// The level widget is shown at: that of its window, or, for a menu or a tool
// tip, of the window it opened from; 1 where none was set.
double zoomLevel(const QWidget* widget);

// Menus and tool tips are windows of their own, shown for the one they
// opened from, at its level.
bool opensFromParent(const QWidget* w);

// The font of the given face and design height (as resolveFont takes it) at
// level, its height rounded to a whole pixel.
QFont zoomedFont(const QString& name, int height, double level);
// The program's default font (kDefaultFont) at level.
QFont zoomedDefaultFont(double level);

// A measure of the design at level, rounded to a whole pixel (not less than
// 1 where the design's is not 0): line widths, gaps, metrics.
int zoomedMeasure(int measure, double level);

// Where the design's coordinate v lands at level: ⌈v·level⌉. Neighbouring
// places stay neighbours, and the pixel under a widget point p is
// ⌊p / level⌋, the inverse of scaling by level.
int zoomedCoordinate(int v, double level);
// A place of the design at level, its edges mapped by zoomedCoordinate.
QRect zoomed(const QRect& r, double level);
QSize zoomed(const QSize& s, double level);
inline constexpr QRect zoomed(const QRect& r, int level) {
  return {r.x() * level, r.y() * level, r.width() * level, r.height() * level};
}

// Whether level is one of the whole levels, shown in exact N × N blocks.
bool isWholeLevel(double level);

}  // namespace look
