#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QWidget;

// Zoom: a window shown at level N (1 to 4) has every size and every font N
// times the design's. The program places its widgets and picks their fonts
// at the level itself; the look's style scales its own measures (frames,
// margins, arrow buttons, indicators) for every widget of a zoomed window,
// and menus and tool tips opened from one follow it.
namespace look {

inline constexpr int kSmallestZoom = 1;
inline constexpr int kLargestZoom = 4;

// Shows window, and what opens from it, at level from now on.
void setZoomLevel(QWidget* window, int level);
// The level widget is shown at: that of its window, or, for a menu or a tool
// tip, of the window it opened from; 1 where none was set.
int zoomLevel(const QWidget* widget);

// Menus and tool tips are windows of their own, shown for the one they
// opened from, at its level.
bool opensFromParent(const QWidget* w);

// The font of the given face and design height (as resolveFont takes it) at
// level.
QFont zoomedFont(const QString& name, int height, int level);
// The program's default font (kDefaultFont) at level.
QFont zoomedDefaultFont(int level);

inline constexpr QRect zoomed(const QRect& r, int level) {
  return {r.x() * level, r.y() * level, r.width() * level, r.height() * level};
}

}  // namespace look
