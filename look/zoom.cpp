#include "look/zoom.h"

#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "look/fonts.h"

namespace look {

namespace {

constexpr char kLevelProperty[] = "lumoraZoomLevel";

}  // namespace

bool opensFromParent(const QWidget* w) {
  const Qt::WindowType type = w->windowType();
  return type == Qt::Popup || type == Qt::ToolTip;
}

void setZoomLevel(QWidget* window, double level) {
  window->setProperty(kLevelProperty, std::clamp(level, double(kSmallestZoom), kLargestFit));
}

double zoomLevel(const QWidget* widget) {
  for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    const QVariant level = w->property(kLevelProperty);
    if (level.isValid()) return level.toDouble();
    if (w->isWindow() && !opensFromParent(w)) break;
  }
  return 1;
}

QFont zoomedFont(const QString& name, int height, double level) {
  return resolveFont(name, zoomedMeasure(height, level));
}

QFont zoomedDefaultFont(double level) { return zoomedFont(kDefaultFont.faceName(), kDefaultFont.height, level); }

int zoomedMeasure(int measure, double level) {
  const long scaled = std::lrint(measure * level);
  return static_cast<int>(measure != 0 && scaled == 0 ? (measure > 0 ? 1 : -1) : scaled);
}

int zoomedCoordinate(int v, double level) { return static_cast<int>(std::ceil(v * level)); }

QRect zoomed(const QRect& r, double level) {
  const int left = zoomedCoordinate(r.left(), level);
  const int top = zoomedCoordinate(r.top(), level);
  return {left, top, zoomedCoordinate(r.left() + r.width(), level) - left,
          zoomedCoordinate(r.top() + r.height(), level) - top};
}

QSize zoomed(const QSize& s, double level) {
  return {zoomedCoordinate(s.width(), level), zoomedCoordinate(s.height(), level)};
}

bool isWholeLevel(double level) { return level == std::floor(level); }

}  // namespace look
