/*
 * Turns drawing calls into pixels of a borrowed QImage. Apart from fillRect, which takes device
 * pixels, a call maps its logical points with toDevice, passes the area it may touch to paint, and
 * draws through the Raster it gets back. Text alone goes through a QPainter, laid over a cell
 * filled by the raster. An attached recorder follows along: it first hears what is painted over,
 * then receives the new texts. Bitmap pairs an image with a canvas, so that a drawing can be
 * prepared aside and copied in with draw.
 */
#include "render/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "look/fonts.h"

namespace render {

// Text as laid out for painting. textExtent and textOut both take it from layoutText, so the
// measured size and the painted cell agree.
struct Canvas::TextCell {
  QFont font;
  QString shown;
  int ascent = 0;
  QSize size;
};

Canvas::Canvas(QImage* target) : image_(target) {
  if (target == nullptr) {
    throw std::invalid_argument("Canvas needs an image");
  }
  // A null image has no valid format, so it is let through here: a Bitmap of zero width or height
  // has one.
  if (!target->isNull() && target->format() != QImage::Format_RGB32) {
    throw std::invalid_argument("Canvas draws on 32-bit RGB images only");
  }
}

// --- Mapping ----------------------------------------------------------------

Point Canvas::toDevice(int x, int y) const {
  if (mapMode_ == MapMode::Text) {
    return {clampCoord(x), clampCoord(y)};
  }
  // The product is widened to long long because it can exceed int before the division. With window
  // 1000 and viewport 300, x = 5 gives 1500 / 1000 = 1.5, which becomes 2. The divisors are
  // nonzero because setWindowExt refuses zeros.
  return {clampCoord(roundHalfUp(static_cast<long long>(x) * viewportExt_.width(), windowExt_.width())),
          clampCoord(roundHalfUp(static_cast<long long>(y) * viewportExt_.height(), windowExt_.height()))};
}

void Canvas::setMapMode(MapMode mode) { mapMode_ = mode; }

void Canvas::setWindowExt(int cx, int cy) {
  if (cx != 0 && cy != 0) {
    windowExt_ = QSize(cx, cy);
  }
}

// Zero is accepted here, unlike in setWindowExt: this extent only multiplies, and a zero maps the
// whole axis to 0.
void Canvas::setViewportExt(int cx, int cy) { viewportExt_ = QSize(cx, cy); }

// --- Painting ----------------------------------------------------------------

Raster Canvas::paint(const QRect& deviceArea) {
  if (recorder_ != nullptr) recorder_->paintedOver(deviceArea);
  return Raster(*image_);
}

QRect Canvas::strokeBounds(std::span<const Point> devicePoints) const {
  if (devicePoints.empty()) return {};
  int left = devicePoints.front().x, right = left;
  int top = devicePoints.front().y, bottom = top;
  for (const Point p : devicePoints) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  const int w = std::max(pen.width, 1);
  // The corners are inclusive. A line from (10, 5) to (20, 5) with a pen of 1 gives columns 9 to
  // 21 and rows 4 to 6.
  return QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-w, -w, w, w);
}

void Canvas::strokeLine(Raster& raster, Point from, Point to, bool paintEnd) {
  raster.strokeLine(from, to, paintEnd, pen.color, pen.width);
}

// --- Drawing calls -----------------------------------------------------------

void Canvas::moveTo(int x, int y) { pos_ = {x, y}; }

void Canvas::lineTo(int x, int y) {
  // pos_ is kept in logical units and mapped only now, so a change of mapping after moveTo also
  // moves the start of the line.
  const Point from = toDevice(pos_.x, pos_.y);
  const Point to = toDevice(x, y);
  Raster raster = paint(strokeBounds(std::array{from, to}));
  strokeLine(raster, from, to);
  pos_ = {x, y};
}

void Canvas::lineToAndEnd(int x, int y) {
  const Point from = toDevice(pos_.x, pos_.y);
  const Point to = toDevice(x, y);
  Raster raster = paint(strokeBounds(std::array{from, to}));
  strokeLine(raster, from, to, true);
  pos_ = {x, y};
}

void Canvas::rectangle(int x1, int y1, int x2, int y2) {
  const Point p = toDevice(x1, y1);
  const Point q = toDevice(x2, y2);
  const int left = std::min(p.x, q.x);
  const int top = std::min(p.y, q.y);
  const int right = std::max(p.x, q.x);
  const int bottom = std::max(p.y, q.y);
  Raster raster = paint(QRect(left, top, right - left, bottom - top));
  // The outline is the outer band of the area, as wide as the pen.
  const int w = std::max(pen.width, 1);
  raster.fillRect(left, top, right, bottom, pen.color);
  // The brush goes over the pen's fill and leaves the band. Corners (0, 0) and (10, 6) with a pen
  // of 2 colour columns 0 to 9 and rows 0 to 5, then the brush takes columns 2 to 7 and rows 2 to
  // 3.
  raster.fillRect(left + w, top + w, right - w, bottom - w, brush.color);
}

void Canvas::fillRect(const QRect& area) {
  Raster raster = paint(area);
  // QRect's right() and bottom() are the last pixels inside, while the raster takes exclusive
  // edges, hence the + 1.
  raster.fillRect(area.left(), area.top(), area.right() + 1, area.bottom() + 1, brush.color);
}

void Canvas::polygon(std::initializer_list<Point> points) {
  polygon(std::span<const Point>(points.begin(), points.size()));
}

void Canvas::polygon(std::span<const Point> points) {
  if (points.empty()) {
    return;
  }
  std::vector<Point> device;
  device.reserve(points.size());
  for (Point p : points) {
    device.push_back(toDevice(p.x, p.y));
  }
  Raster raster = paint(strokeBounds(device));
  // Filled before the outline is stroked, so that the pen stays on top along the edges.
  raster.fillPolygon(device, brush.color);
  // Each vertex starts a segment, so the chain paints all of them unless the
  // polygon has collapsed to a single point.
  for (std::size_t i = 0; i < device.size(); ++i) {
    strokeLine(raster, device[i], device[(i + 1) % device.size()]);
  }
  // Tested on the mapped points: corners that differ logically may still scale down onto one
  // pixel, where the segments above have no length.
  if (std::all_of(device.begin(), device.end(), [&](Point p) { return p == device.front(); })) {
    raster.stampPen(device.front().x, device.front().y, true, pen.color, pen.width);
  }
}

void Canvas::arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  const Point p = toDevice(x1, y1);
  const Point q = toDevice(x2, y2);
  Raster raster = paint(strokeBounds(std::array{p, q}));
  raster.arc(p, q, toDevice(x3, y3), toDevice(x4, y4), pen.color);
}

Canvas::TextCell Canvas::layoutText(const QString& text) const {
  TextCell cell;
  cell.font = look::resolveFont(font.name, font.height);
  // Measured and painted in this form, while textOut hands the recorder the caller's own text.
  cell.shown = look::isSymbolFace(font.name) ? look::symbolText(text) : text;
  const QFontMetrics metrics(cell.font, image_);
  cell.ascent = metrics.ascent();
  cell.size = QSize(metrics.horizontalAdvance(cell.shown), metrics.ascent() + metrics.descent());
  return cell;
}

QSize Canvas::textExtent(const QString& text) const { return layoutText(text).size; }

QRect Canvas::textOut(int x, int y, const QString& text) {
  const TextCell cell = layoutText(text);
  const Point at = toDevice(x, y);
  const QRect box(QPoint(at.x, at.y), cell.size);
  Raster raster = paint(box);
  // Must follow paint, which reports this same box as painted over; the other way round, the new
  // text would be reported as covered.
  if (recorder_ != nullptr) recorder_->add({box, text, font, brush.color, QRegion(box)}, image_->rect());
  raster.fillRect(box.left(), box.top(), box.left() + box.width(), box.top() + box.height(), brush.color);
  if (image_->isNull() || cell.shown.isEmpty()) {
    return box;
  }
  QPainter painter(image_);
  painter.setClipRect(box);  // antialiased edges stay inside the cell
  painter.setFont(cell.font);
  painter.setPen(font.color.toQColor());
  // drawText takes the baseline, not the top: with y = 90 and an ascent of 11 the text sits on row
  // 101.
  painter.drawText(at.x, at.y + cell.ascent, cell.shown);
  return box;
}

void Canvas::draw(int x, int y, const Bitmap& bitmap) {
  // A shared copy: should the bitmap be this canvas's own image, the first
  // write detaches the target and the source keeps the original pixels.
  const QImage source = bitmap.image();  // NOLINT(performance-unnecessary-copy-initialization)
  const Point at = toDevice(x, y);
  // Only the corner is mapped; the bitmap is copied pixel for pixel, whatever the extents.
  Raster raster = paint(QRect(QPoint(at.x, at.y), source.size()));
  if (recorder_ != nullptr && bitmap.texts() != nullptr) {
    recorder_->takeOver(*bitmap.texts(), QPoint(at.x, at.y), image_->rect());
  }
  raster.copy(source, at);
}

Color Canvas::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width() || y >= height()) {
    throw std::out_of_range("pixel outside the image");
  }
  return Color::fromQRgb(image_->pixel(x, y));
}

// --- Bitmap ------------------------------------------------------------------

Bitmap::Bitmap(int width, int height)
    : image_(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32), canvas_(&image_) {
  // A new QImage holds uninitialised pixels, so it is filled before anything is drawn.
  image_.fill(look::kWhite.toQRgb());
}

Bitmap::Bitmap(int width, int height, const Canvas& destination) : Bitmap(width, height) {
  if (destination.textRecorder() != nullptr) {
    texts_ = std::make_unique<TextRecorder>();
    canvas_.setTextRecorder(texts_.get());
  }
}

}  // namespace render
