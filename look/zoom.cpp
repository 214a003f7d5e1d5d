/*
 * Stores the zoom level as a dynamic property on a window, finds it again by climbing the parents,
 * and multiplies font heights by it.
 */
#include "look/zoom.h"

#include <QVariant>
#include <QWidget>
#include <algorithm>

#include "look/fonts.h"

namespace look {

namespace {

constexpr char kLevelProperty[] = "lumoraZoomLevel";

}  // namespace

bool opensFromParent(const QWidget* w) {
  const Qt::WindowType type = w->windowType();
  return type == Qt::Popup || type == Qt::ToolTip;
}

void setZoomLevel(QWidget* window, int level) {
  window->setProperty(kLevelProperty, std::clamp(level, kSmallestZoom, kLargestZoom));
}

int zoomLevel(const QWidget* widget) {
  for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    const QVariant level = w->property(kLevelProperty);
    if (level.isValid()) return level.toInt();
    // An ordinary window ends the climb, so a dialog with no level of its own gets 1, not its
    // owner's.
    if (w->isWindow() && !opensFromParent(w)) break;
  }
  return 1;
}

// The sign survives: -12 at level 2 gives -24, still an em height.
QFont zoomedFont(const QString& name, int height, int level) { return resolveFont(name, height * level); }

QFont zoomedDefaultFont(int level) { return zoomedFont(kDefaultFont.faceName(), kDefaultFont.height, level); }

}  // namespace look
