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

namespace {

// Device coordinates are held within this range so that the products the
// rasterisers form stay far from overflow; anything that far out is off the
// image anyway.
constexpr long long kCoordLimit = 1LL << 29;

int clampCoord(long long v) { return static_cast<int>(std::clamp(v, -kCoordLimit, kCoordLimit)); }

long long floorDiv(long long n, long long d) {
  const long long q = n / d;
  return (n % d != 0 && (n < 0) != (d < 0)) ? q - 1 : q;
}

long long ceilDiv(long long n, long long d) { return -floorDiv(-n, d); }

// n / d rounded to the nearest integer, halves upwards.
long long roundHalfUp(long long n, long long d) {
  if (d < 0) {
    n = -n;
    d = -d;
  }
  const long long q = floorDiv(n, d);
  const long long r = n - q * d;
  return 2 * r >= d ? q + 1 : q;
}

// A stand-in for the angle of (x, y), y upwards: increases monotonically with
// the angle over [0, 4) and needs no trigonometry. Collinear integer vectors
// get exactly the same value, so pixels on a ray compare equal to the ray.
double pseudoAngle(long long x, long long y) {
  if (x == 0 && y == 0) {
    return 0.0;
  }
  const double p = static_cast<double>(y) / static_cast<double>(std::llabs(x) + std::llabs(y));
  if (x < 0) {
    return 2.0 - p;
  }
  return y < 0 ? 4.0 + p : p;
}

double wrapTurn(double a) { return a < 0.0 ? a + 4.0 : a; }

// Visits the pixels of one quadrant (u, v >= 0) of the ellipse inscribed in a
// box a by b pixels. Coordinates are doubled and relative to the centre, so
// pixel centres are two units apart and the centre may fall between pixels:
// u has the parity of a, v that of b. The walk goes from the top to the side
// by the midpoint rule, one 8-connected step at a time, and never paints two
// pixels where one touches the curve. A midpoint on the curve counts as
// inside. long double keeps the decision terms exact for any box that fits
// on a screen.
template <class Visit>
void ellipseQuadrant(long long a, long long b, Visit visit) {
  const long double a2 = static_cast<long double>(a) * a;
  const long double b2 = static_cast<long double>(b) * b;
  const auto f = [&](long double u, long double v) { return b2 * u * u + a2 * v * v - a2 * b2; };

  long long u = a % 2;
  long long v = b;
  while (v > 0 && f(u, v - 1) > 0) {
    v -= 2;
  }
  for (;;) {
    visit(u, v);
    if (v < 2) {
      // The row next to the axis: the curve meets the axis at u = a.
      if (u >= a) {
        return;
      }
      u += 2;
    } else if (b2 * u < a2 * v) {
      // Flatter than 45 degrees: right, or right and down; a small or narrow
      // ellipse may already turn so fast that straight down is nearer.
      if (f(u + 1, v - 2) > 0) {
        v -= 2;
      } else {
        if (f(u + 2, v - 1) > 0) {
          v -= 2;
        }
        u += 2;
      }
    } else {
      // Steeper: down, or down and right.
      v -= 2;
      if (f(u + 1, v) <= 0) {
        u += 2;
      }
    }
  }
}

}  // namespace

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
  if (!target->isNull() && target->format() != QImage::Format_RGB32) {
    throw std::invalid_argument("Canvas draws on 32-bit RGB images only");
  }
}

// --- Mapping ----------------------------------------------------------------

Point Canvas::toDevice(int x, int y) const {
  if (mapMode_ == MapMode::Text) {
    return {clampCoord(x), clampCoord(y)};
  }
  return {clampCoord(roundHalfUp(static_cast<long long>(x) * viewportExt_.width(), windowExt_.width())),
          clampCoord(roundHalfUp(static_cast<long long>(y) * viewportExt_.height(), windowExt_.height()))};
}

void Canvas::setMapMode(MapMode mode) { mapMode_ = mode; }

void Canvas::setWindowExt(int cx, int cy) {
  if (cx != 0 && cy != 0) {
    windowExt_ = QSize(cx, cy);
  }
}

void Canvas::setViewportExt(int cx, int cy) { viewportExt_ = QSize(cx, cy); }

// --- Raster primitives -------------------------------------------------------

void Canvas::prepareWrite() {
  bits_ = reinterpret_cast<QRgb*>(image_->bits());
  stride_ = image_->bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
}

void Canvas::plot(int x, int y, Color c) {
  if (x >= 0 && y >= 0 && x < width() && y < height()) {
    row(y)[x] = c.toQRgb();
  }
}

void Canvas::fillSpan(int y, int x0, int x1, Color c) {
  if (y < 0 || y >= height()) {
    return;
  }
  x0 = std::max(x0, 0);
  x1 = std::min(x1, width());
  if (x0 < x1) {
    QRgb* line = row(y);
    std::fill(line + x0, line + x1, c.toQRgb());
  }
}

void Canvas::fillRect(int x0, int y0, int x1, int y1, Color c) {
  for (int y = std::max(y0, 0); y < std::min(y1, height()); ++y) {
    fillSpan(y, x0, x1, c);
  }
}

// The pen's cross-section at one pixel of a path: a run of pen.width pixels
// across the line, the odd one out going up or left.
void Canvas::stampPen(int x, int y, bool acrossRows) {
  const int w = std::max(pen.width, 1);
  if (w == 1) {
    plot(x, y, pen.color);
    return;
  }
  const int before = w / 2;
  if (acrossRows) {
    fillRect(x, y - before, x + 1, y - before + w, pen.color);
  } else {
    fillSpan(y, x - before, x - before + w, pen.color);
  }
}

// Bresenham's line, end point excluded. The path is always walked from the
// end with the smaller major coordinate, so a line and its reverse share
// every pixel; the pixel on the major axis k steps along is offset across it
// by k * minor / major rounded half up. Only the steps that can reach the
// image are walked.
void Canvas::strokeLine(Point from, Point to, bool paintEnd) {
  if (from == to) {
    if (paintEnd) stampPen(to.x, to.y, true);
    return;
  }
  const bool xMajor = std::abs(to.x - from.x) >= std::abs(to.y - from.y);
  Point a = from;
  Point b = to;
  if (xMajor ? a.x > b.x : a.y > b.y) {
    std::swap(a, b);
  }
  const long long major = xMajor ? b.x - a.x : b.y - a.y;
  const long long minor = xMajor ? b.y - a.y : b.x - a.x;
  const int majorStart = xMajor ? a.x : a.y;
  const int minorStart = xMajor ? a.y : a.x;
  const int extent = xMajor ? width() : height();
  const int first = std::max(majorStart, 0);
  const int last = static_cast<int>(std::min<long long>(majorStart + major, extent - 1LL));
  if (first > last) {
    return;
  }
  if (minor == 0 && pen.width <= 1) {
    // Straight along a row or a column: the common case, written directly.
    const int across = minorStart;
    const int stop = (to == b && !paintEnd) ? std::min(last, majorStart + static_cast<int>(major) - 1) : last;
    const int start = (to == a && !paintEnd) ? std::max(first, majorStart + 1) : first;
    if (across < 0 || across >= (xMajor ? height() : width())) {
      return;
    }
    const QRgb colour = pen.color.toQRgb();
    if (start > stop) {
      return;
    }
    if (xMajor) {
      QRgb* const line = row(across);
      std::fill(line + start, line + stop + 1, colour);
    } else {
      // Locals, so the stores cannot be taken to alias the canvas's members.
      const qsizetype stride = stride_;
      QRgb* pixel = row(start) + across;
      for (int m = start; m <= stop; ++m, pixel += stride) {
        *pixel = colour;
      }
    }
    return;
  }
  // The offset's numerator 2·k·minor + major is split into quotient and
  // remainder once, then stepped: no division per pixel.
  const long long twoMajor = 2 * major;
  long long numerator = 2 * static_cast<long long>(first - majorStart) * minor + major;
  long long quotient = floorDiv(numerator, twoMajor);
  long long remainder = numerator - quotient * twoMajor;
  for (int m = first; m <= last; ++m) {
    const int n = minorStart + static_cast<int>(quotient);
    const Point p = xMajor ? Point{m, n} : Point{n, m};
    if (p != to || paintEnd) {
      stampPen(p.x, p.y, xMajor);
    }
    remainder += 2 * minor;
    if (remainder >= twoMajor) {
      remainder -= twoMajor;
      ++quotient;
    } else if (remainder < 0) {
      remainder += twoMajor;
      --quotient;
    }
  }
}

// Even-odd scanline fill sampled at pixel centres: a pixel is inside when its
// centre is, and one on a left or top edge counts as inside, one on a right
// or bottom edge as outside.
void Canvas::fillPolygon(std::span<const Point> vertices) {
  if (vertices.size() < 3) {
    return;
  }
  const auto [lo, hi] =
      std::minmax_element(vertices.begin(), vertices.end(), [](Point p, Point q) { return p.y < q.y; });
  std::vector<long long> crossings;
  for (int y = std::max(lo->y, 0); y < std::min(hi->y, height()); ++y) {
    crossings.clear();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      Point p = vertices[i];
      Point q = vertices[(i + 1) % vertices.size()];
      if (p.y > q.y) {
        std::swap(p, q);
      }
      if (y < p.y || y >= q.y) {
        continue;
      }
      const long long dy = q.y - p.y;
      crossings.push_back(
          ceilDiv(static_cast<long long>(p.x) * dy + (y - p.y) * static_cast<long long>(q.x - p.x), dy));
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      fillSpan(y, clampCoord(crossings[i]), clampCoord(crossings[i + 1]), brush.color);
    }
  }
}

// --- Recording texts ---------------------------------------------------------

void TextRecorder::paintedOver(const QRect& area) {
  if (area.isEmpty()) return;
  for (TextRun& run : runs_) run.shown -= area;
  std::erase_if(runs_, [](const TextRun& run) { return run.shown.isEmpty(); });
}

void TextRecorder::add(TextRun run, const QRect& bounds) {
  run.shown &= bounds;
  if (!run.shown.isEmpty()) runs_.push_back(std::move(run));
}

// The bounding box of a path through the points, widened by the pen on
// every side.
void Canvas::paintingOverStroke(std::span<const Point> devicePoints) {
  if (recorder_ == nullptr || devicePoints.empty()) return;
  int left = devicePoints.front().x, right = left;
  int top = devicePoints.front().y, bottom = top;
  for (const Point p : devicePoints) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  const int w = std::max(pen.width, 1);
  recorder_->paintedOver(QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-w, -w, w, w));
}

// --- Drawing calls -----------------------------------------------------------

void Canvas::moveTo(int x, int y) { pos_ = {x, y}; }

void Canvas::lineTo(int x, int y) {
  prepareWrite();
  const Point from = toDevice(pos_.x, pos_.y);
  const Point to = toDevice(x, y);
  paintingOverStroke(std::array{from, to});
  strokeLine(from, to);
  pos_ = {x, y};
}

void Canvas::lineToAndEnd(int x, int y) {
  prepareWrite();
  const Point from = toDevice(pos_.x, pos_.y);
  const Point to = toDevice(x, y);
  paintingOverStroke(std::array{from, to});
  strokeLine(from, to, true);
  pos_ = {x, y};
}

void Canvas::rectangle(int x1, int y1, int x2, int y2) {
  prepareWrite();
  const Point p = toDevice(x1, y1);
  const Point q = toDevice(x2, y2);
  const int left = std::min(p.x, q.x);
  const int top = std::min(p.y, q.y);
  const int right = std::max(p.x, q.x);
  const int bottom = std::max(p.y, q.y);
  paintingOver(QRect(left, top, right - left, bottom - top));
  // The outline is the outer band of the area, as wide as the pen.
  const int w = std::max(pen.width, 1);
  fillRect(left, top, right, bottom, pen.color);
  fillRect(left + w, top + w, right - w, bottom - w, brush.color);
}

void Canvas::polygon(std::initializer_list<Point> points) {
  polygon(std::span<const Point>(points.begin(), points.size()));
}

void Canvas::polygon(std::span<const Point> points) {
  if (points.empty()) {
    return;
  }
  prepareWrite();
  std::vector<Point> device;
  device.reserve(points.size());
  for (Point p : points) {
    device.push_back(toDevice(p.x, p.y));
  }
  paintingOverStroke(device);
  fillPolygon(device);
  // Each vertex starts a segment, so the chain paints all of them unless the
  // polygon has collapsed to a single point.
  for (std::size_t i = 0; i < device.size(); ++i) {
    strokeLine(device[i], device[(i + 1) % device.size()]);
  }
  if (std::all_of(device.begin(), device.end(), [&](Point p) { return p == device.front(); })) {
    stampPen(device.front().x, device.front().y, true);
  }
}

void Canvas::arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  prepareWrite();
  const Point p = toDevice(x1, y1);
  const Point q = toDevice(x2, y2);
  const Point start = toDevice(x3, y3);
  const Point end = toDevice(x4, y4);
  paintingOverStroke(std::array{p, q});
  // Twice the centre; vectors from it are in doubled units with y upwards.
  const long long sx = static_cast<long long>(p.x) + q.x;
  const long long sy = static_cast<long long>(p.y) + q.y;
  const double from = pseudoAngle(2LL * start.x - sx, sy - 2LL * start.y);
  const double sweep = wrapTurn(pseudoAngle(2LL * end.x - sx, sy - 2LL * end.y) - from);

  const auto paint = [&](long long u, long long v) {
    if (sweep == 0.0 || wrapTurn(pseudoAngle(u, -v) - from) <= sweep) {
      plot(static_cast<int>((u + sx) / 2), static_cast<int>((v + sy) / 2), pen.color);
    }
  };
  ellipseQuadrant(std::llabs(static_cast<long long>(q.x) - p.x), std::llabs(static_cast<long long>(q.y) - p.y),
                  [&](long long u, long long v) {
                    paint(u, v);
                    paint(-u, v);
                    paint(u, -v);
                    paint(-u, -v);
                  });
}

Canvas::TextCell Canvas::layoutText(const QString& text) const {
  TextCell cell;
  cell.font = look::resolveFont(font.name, font.height);
  cell.shown = look::isSymbolFace(font.name) ? look::symbolText(text) : text;
  const QFontMetrics metrics(cell.font, image_);
  cell.ascent = metrics.ascent();
  cell.size = QSize(metrics.horizontalAdvance(cell.shown), metrics.ascent() + metrics.descent());
  return cell;
}

QSize Canvas::textExtent(const QString& text) const { return layoutText(text).size; }

QRect Canvas::textOut(int x, int y, const QString& text) {
  prepareWrite();
  const TextCell cell = layoutText(text);
  const Point at = toDevice(x, y);
  const QRect box(QPoint(at.x, at.y), cell.size);
  if (recorder_ != nullptr) {
    recorder_->paintedOver(box);
    recorder_->add({box, text, font, brush.color, QRegion(box)}, image_->rect());
  }
  fillRect(box.left(), box.top(), box.left() + box.width(), box.top() + box.height(), brush.color);
  if (image_->isNull() || cell.shown.isEmpty()) {
    return box;
  }
  QPainter painter(image_);
  painter.setClipRect(box);  // antialiased edges stay inside the cell
  painter.setFont(cell.font);
  painter.setPen(font.color.toQColor());
  painter.drawText(at.x, at.y + cell.ascent, cell.shown);
  return box;
}

void Canvas::draw(int x, int y, const Bitmap& bitmap) {
  // A shared copy: should the bitmap be this canvas's own image, the first
  // write detaches the target and the source keeps the original pixels.
  const QImage source = bitmap.image();
  prepareWrite();
  const Point at = toDevice(x, y);
  if (recorder_ != nullptr) {
    recorder_->paintedOver(QRect(QPoint(at.x, at.y), source.size()));
    if (const TextRecorder* texts = bitmap.texts()) {
      for (TextRun run : texts->runs()) {
        run.cell.translate(at.x, at.y);
        run.shown.translate(at.x, at.y);
        recorder_->add(std::move(run), image_->rect());
      }
    }
  }
  const int x0 = std::max(at.x, 0);
  const int x1 = static_cast<int>(std::min<long long>(static_cast<long long>(at.x) + source.width(), width()));
  if (x0 >= x1) {
    return;
  }
  for (int sy = 0; sy < source.height(); ++sy) {
    const long long ty = static_cast<long long>(at.y) + sy;
    if (ty < 0 || ty >= height()) {
      continue;
    }
    const QRgb* from = reinterpret_cast<const QRgb*>(source.constScanLine(sy)) + (x0 - at.x);
    std::memcpy(row(static_cast<int>(ty)) + x0, from, sizeof(QRgb) * static_cast<std::size_t>(x1 - x0));
  }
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
  image_.fill(look::kWhite.toQRgb());
}

Bitmap::Bitmap(int width, int height, const Canvas& destination) : Bitmap(width, height) {
  if (destination.textRecorder() != nullptr) {
    texts_ = std::make_unique<TextRecorder>();
    canvas_.setTextRecorder(texts_.get());
  }
}

}  // namespace render
