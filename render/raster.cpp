#include "render/raster.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace render {

namespace {

constexpr long long kCoordLimit = 1LL << 29;

long long floorDiv(long long n, long long d) {
  const long long q = n / d;
  return (n % d != 0 && (n < 0) != (d < 0)) ? q - 1 : q;
}

long long ceilDiv(long long n, long long d) { return -floorDiv(-n, d); }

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

int clampCoord(long long v) { return static_cast<int>(std::clamp(v, -kCoordLimit, kCoordLimit)); }

long long roundHalfUp(long long n, long long d) {
  if (d < 0) {
    n = -n;
    d = -d;
  }
  const long long q = floorDiv(n, d);
  const long long r = n - q * d;
  return 2 * r >= d ? q + 1 : q;
}

Raster::Raster(QImage& image)
    : width_(image.width()),
      height_(image.height()),
      bits_(reinterpret_cast<QRgb*>(image.bits())),
      stride_(image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb))) {}

void Raster::plot(int x, int y, look::Color c) {
  if (x >= 0 && y >= 0 && x < width_ && y < height_) {
    row(y)[x] = c.toQRgb();
  }
}

void Raster::fillSpan(int y, int x0, int x1, look::Color c) {
  if (y < 0 || y >= height_) {
    return;
  }
  x0 = std::max(x0, 0);
  x1 = std::min(x1, width_);
  if (x0 < x1) {
    QRgb* line = row(y);
    std::fill(line + x0, line + x1, c.toQRgb());
  }
}

void Raster::fillRect(int x0, int y0, int x1, int y1, look::Color c) {
  for (int y = std::max(y0, 0); y < std::min(y1, height_); ++y) {
    fillSpan(y, x0, x1, c);
  }
}

void Raster::stampPen(int x, int y, bool acrossRows, look::Color c, int width) {
  const int w = std::max(width, 1);
  if (w == 1) {
    plot(x, y, c);
    return;
  }
  const int before = w / 2;
  if (acrossRows) {
    fillRect(x, y - before, x + 1, y - before + w, c);
  } else {
    fillSpan(y, x - before, x - before + w, c);
  }
}

// A line as walked: from its end with the smaller major coordinate (a) to
// the other (b), over the steps that can reach the image (first to last).
struct Raster::Walk {
  bool xMajor;
  Point a;
  Point b;
  long long major;
  long long minor;
  int majorStart;
  int minorStart;
  int first;
  int last;
};

// Bresenham's line, end point excluded unless paintEnd. The path is always
// walked from the end with the smaller major coordinate, so a line and its
// reverse share every pixel; the pixel on the major axis k steps along is
// offset across it by k * minor / major rounded half up. Only the steps that
// can reach the image are walked.
void Raster::strokeLine(Point from, Point to, bool paintEnd, look::Color c, int width) {
  if (from == to) {
    if (paintEnd) stampPen(to.x, to.y, true, c, width);
    return;
  }
  Walk w{};
  w.xMajor = std::abs(to.x - from.x) >= std::abs(to.y - from.y);
  w.a = from;
  w.b = to;
  if (w.xMajor ? w.a.x > w.b.x : w.a.y > w.b.y) {
    std::swap(w.a, w.b);
  }
  w.major = w.xMajor ? w.b.x - w.a.x : w.b.y - w.a.y;
  w.minor = w.xMajor ? w.b.y - w.a.y : w.b.x - w.a.x;
  w.majorStart = w.xMajor ? w.a.x : w.a.y;
  w.minorStart = w.xMajor ? w.a.y : w.a.x;
  const int extent = w.xMajor ? width_ : height_;
  w.first = std::max(w.majorStart, 0);
  w.last = static_cast<int>(std::min<long long>(w.majorStart + w.major, extent - 1LL));
  if (w.first > w.last) {
    return;
  }
  if (w.minor == 0 && width <= 1) {
    const int stop = (to == w.b && !paintEnd) ? std::min(w.last, w.majorStart + static_cast<int>(w.major) - 1) : w.last;
    const int start = (to == w.a && !paintEnd) ? std::max(w.first, w.majorStart + 1) : w.first;
    strokeStraight(w.xMajor, w.minorStart, start, stop, c);
    return;
  }
  strokeSloped(w, to, paintEnd, c, width);
}

void Raster::strokeStraight(bool xMajor, int across, int start, int stop, look::Color c) {
  if (across < 0 || across >= (xMajor ? height_ : width_) || start > stop) {
    return;
  }
  const QRgb colour = c.toQRgb();
  if (xMajor) {
    QRgb* const line = row(across);
    std::fill(line + start, line + stop + 1, colour);
    return;
  }
  // Locals, so the stores cannot be taken to alias the members.
  const qsizetype stride = stride_;
  QRgb* pixel = row(start) + across;
  for (int m = start; m <= stop; ++m, pixel += stride) {
    *pixel = colour;
  }
}

// The offset's numerator 2·k·minor + major is split into quotient and
// remainder once, then stepped: no division per pixel.
void Raster::strokeSloped(const Walk& w, Point to, bool paintEnd, look::Color c, int width) {
  const long long twoMajor = 2 * w.major;
  const long long numerator = 2 * static_cast<long long>(w.first - w.majorStart) * w.minor + w.major;
  long long quotient = floorDiv(numerator, twoMajor);
  long long remainder = numerator - quotient * twoMajor;
  for (int m = w.first; m <= w.last; ++m) {
    const int n = w.minorStart + static_cast<int>(quotient);
    const Point p = w.xMajor ? Point{m, n} : Point{n, m};
    if (p != to || paintEnd) {
      stampPen(p.x, p.y, w.xMajor, c, width);
    }
    remainder += 2 * w.minor;
    if (remainder >= twoMajor) {
      remainder -= twoMajor;
      ++quotient;
    } else if (remainder < 0) {
      remainder += twoMajor;
      --quotient;
    }
  }
}

// A pixel is inside when its centre is, and one on a left or top edge counts
// as inside, one on a right or bottom edge as outside.
void Raster::fillPolygon(std::span<const Point> vertices, look::Color c) {
  if (vertices.size() < 3) {
    return;
  }
  const auto [lo, hi] =
      std::minmax_element(vertices.begin(), vertices.end(), [](Point p, Point q) { return p.y < q.y; });
  std::vector<long long> crossings;
  for (int y = std::max(lo->y, 0); y < std::min(hi->y, height_); ++y) {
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
      fillSpan(y, clampCoord(crossings[i]), clampCoord(crossings[i + 1]), c);
    }
  }
}

void Raster::arc(Point p, Point q, Point start, Point end, look::Color c) {
  // Twice the centre; vectors from it are in doubled units with y upwards.
  const long long sx = static_cast<long long>(p.x) + q.x;
  const long long sy = static_cast<long long>(p.y) + q.y;
  const double from = pseudoAngle(2LL * start.x - sx, sy - 2LL * start.y);
  const double sweep = wrapTurn(pseudoAngle(2LL * end.x - sx, sy - 2LL * end.y) - from);

  const auto paint = [&](long long u, long long v) {
    if (sweep == 0.0 || wrapTurn(pseudoAngle(u, -v) - from) <= sweep) {
      plot(static_cast<int>((u + sx) / 2), static_cast<int>((v + sy) / 2), c);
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

void Raster::copy(const QImage& source, Point at) {
  const int x0 = std::max(at.x, 0);
  const int x1 = static_cast<int>(std::min<long long>(static_cast<long long>(at.x) + source.width(), width_));
  if (x0 >= x1) {
    return;
  }
  for (int sy = 0; sy < source.height(); ++sy) {
    const long long ty = static_cast<long long>(at.y) + sy;
    if (ty < 0 || ty >= height_) {
      continue;
    }
    const QRgb* from = reinterpret_cast<const QRgb*>(source.constScanLine(sy)) + (x0 - at.x);
    std::memcpy(row(static_cast<int>(ty)) + x0, from, sizeof(QRgb) * static_cast<std::size_t>(x1 - x0));
  }
}

}  // namespace render
