#include "look/zoom.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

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

bool fitsIn(const QFont& font, const QString& text, QSizeF room, double ratio) {
  const QFontMetricsF metrics(font);
  if (metrics.horizontalAdvance(text) > room.width() + 0.5 / ratio) return false;
  // The ink as it lands on the device's pixels, drawn once with room to
  // spare around the place.
  const int margin = static_cast<int>(std::ceil(metrics.height() * ratio));
  const QSize place = (room * ratio).toSize();
  QImage image(place + QSize(2 * margin, 2 * margin), QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.scale(ratio, ratio);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // On the baseline the texts are drawn on: a whole pixel's ascent below.
    painter.drawText(QPointF(margin / ratio, margin / ratio + QFontMetrics(font).ascent()), text);
  }
  // A glyph's antialiased edge may reach a pixel before the origin, at
  // every size, as it does at 1: only the right and bottom edges are the
  // size's to keep.
  const QRect inside(QPoint(margin - 1, margin - 1), place + QSize(1, 1));
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (row[x] != 0xffffffff && !inside.contains(x, y)) return false;
    }
  }
  return true;
}

QFont fittedFont(const QString& name, int height, double level, const QString& text, QSizeF room, double ratio) {
  QFont font = zoomedFont(name, height, level);
  if (level * ratio == 1 || text.isEmpty()) return font;
  // The texts of a window are few, and are fitted again at every repaint
  // of a change: each answer is kept.
  static std::map<std::tuple<QString, int, QString, double, double, double>, int> known;
  const auto key = std::tuple(name, font.pixelSize(), text, room.width(), room.height(), ratio);
  if (const auto found = known.find(key); found != known.end()) {
    font.setPixelSize(found->second);
    return font;
  }
  while (font.pixelSize() > 1 && !fitsIn(font, text, room, ratio)) font.setPixelSize(font.pixelSize() - 1);
  if (known.size() > 4096) known.clear();
  known.emplace(key, font.pixelSize());
  return font;
}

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

QString ZoomChoice::text() const { return isFitted() ? QStringLiteral("fit") : QString::number(whole_); }

std::optional<ZoomChoice> ZoomChoice::fromText(QStringView text) {
  if (text == QLatin1String("fit")) return fitted();
  if (text.size() == 1 && text[0] >= QLatin1Char('0' + kSmallestZoom) && text[0] <= QLatin1Char('0' + kLargestZoom)) {
    return whole(text[0].unicode() - '0');
  }
  return std::nullopt;
}

namespace {

bool holds(const Fits& fits, double level) { return level <= 1 || (level <= kLargestFit && fits(level)); }

int largestWholeFitting(int wanted, const Fits& fits) {
  int level = std::clamp(wanted, kSmallestZoom, kLargestZoom);
  while (level > kSmallestZoom && !holds(fits, level)) --level;
  return level;
}

}  // namespace

double fittedLevel(const Fits& fits) {
  // The size grows with the level: halving the steps between one that fits
  // and one that does not finds the largest in a few measures.
  const auto level = [](int steps) { return 1 + steps * kFitStep; };
  int low = 0;                                                                // steps above 1 known to fit
  int high = static_cast<int>(std::lrint((kLargestFit - 1) / kFitStep)) + 1;  // known not to
  if (holds(fits, level(high - 1))) return level(high - 1);
  while (high - low > 1) {
    const int middle = (low + high) / 2;
    (holds(fits, level(middle)) ? low : high) = middle;
  }
  return level(low);
}

double levelOf(ZoomChoice choice, const Fits& fits) {
  const std::optional<int> whole = choice.wholeLevel();
  return whole ? largestWholeFitting(*whole, fits) : fittedLevel(fits);
}

std::optional<ZoomChoice> zoomedIn(double from, const Fits& fits) {
  const int next = static_cast<int>(std::floor(from)) + 1;
  if (next > kLargestZoom || !holds(fits, next)) return std::nullopt;
  return ZoomChoice::whole(next);
}

std::optional<ZoomChoice> zoomedOut(double from, const Fits& fits) {
  const int next = static_cast<int>(std::ceil(from)) - 1;
  if (next < kSmallestZoom) return std::nullopt;
  return ZoomChoice::whole(largestWholeFitting(next, fits));
}

}  // namespace look
