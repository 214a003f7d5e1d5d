#pragma once

#include <QImage>
#include <QRgb>
#include <span>

#include "look/color.h"

// The integer raster algorithms under the canvas: pixels of a 32-bit image
// in device coordinates, every write clipped to the image. No state but the
// image: colours and pen widths come with each call.
namespace render {

struct Point {
  int x = 0;
  int y = 0;
  friend constexpr bool operator==(Point, Point) = default;
};

// Device coordinates are held within this range so that the products the
// rasterisers form stay far from overflow; anything that far out is off the
// image anyway.
int clampCoord(long long v);
// n / d rounded to the nearest integer, halves upwards.
long long roundHalfUp(long long n, long long d);

class Raster {
 public:
  // Detaches the image once, for all the writes of one drawing call.
  explicit Raster(QImage& image);

  void plot(int x, int y, look::Color c);
  void fillSpan(int y, int x0, int x1, look::Color c);  // columns x0 .. x1 - 1
  void fillRect(int x0, int y0, int x1, int y1, look::Color c);
  // The pen's cross-section at one pixel of a path: a run of `width` pixels
  // across the line, the odd one out going up or left.
  void stampPen(int x, int y, bool acrossRows, look::Color c, int width);
  // Bresenham's line, its end point painted only when asked; see raster.cpp.
  void strokeLine(Point from, Point to, bool paintEnd, look::Color c, int width);
  // Even-odd scanline fill sampled at pixel centres.
  void fillPolygon(std::span<const Point> vertices, look::Color c);
  // The arc of the ellipse inscribed in the box p–q from the ray through
  // start counter-clockwise (on screen) to the ray through end, one pixel
  // thick; equal rays give the whole ellipse.
  void arc(Point p, Point q, Point start, Point end, look::Color c);
  // Copies source with its top-left corner at `at`.
  void copy(const QImage& source, Point at);

 private:
  QRgb* row(int y) const { return bits_ + y * stride_; }
  struct Walk;
  // A one-pixel line along a row (xMajor) or a column, from start to stop
  // inclusive: the common case, written directly.
  void strokeStraight(bool xMajor, int across, int start, int stop, look::Color c);
  void strokeSloped(const Walk& walk, Point to, bool paintEnd, look::Color c, int width);

  int width_;
  int height_;
  QRgb* bits_;
  qsizetype stride_;  // pixels per row
};

}  // namespace render
