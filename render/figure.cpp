#include "render/figure.h"

#include <cmath>

#include "look/color.h"

namespace render {

using look::kBlack;
using look::kBtnFace;

namespace {

// Nearest integer, exact halves to the even neighbour (the default rounding
// mode); std::round would send them away from zero.
int rnd(double x) { return static_cast<int>(std::lrint(x)); }

// The plane wave spans 80 pixels either side of the axis.
constexpr int kPlaneWaveLeft = 100;
constexpr int kPlaneWaveRight = 260;
// The plane wave fills the rows from two below the barrier line down to this.
constexpr int kPlaneWaveFloor = 262;

// The distance arrows stand right of the apparatus; "L" sits left of them.
constexpr int kDistanceArrowX = 345;
constexpr int kDistanceLabelX = 330;

}  // namespace

FigureLayout figureLayout(int pd, int pl) {
  const int s = rnd(20 - pd / 2.0);
  return {s, 150 + s, 210 - s, pl, pl / 2};
}

int waveSpacing(int wavelengthNm) { return rnd(wavelengthNm / 20.0); }

void drawArrow(Canvas& canvas, int tailX, int tailY, int tipX, int tipY, double f) {
  canvas.pen.width = 1;
  const double dx = tipX - tailX;
  const double dy = tipY - tailY;
  const double len = std::sqrt(dx * dx + dy * dy);
  if (len == 0) {
    canvas.moveTo(tipX, tipY);
    return;
  }
  const double bx = tipX - f * dx;
  const double by = tipY - f * dy;
  constexpr double w = 3.0;  // half the head's base
  const Point a{rnd(bx - w * dy / len), rnd(by + w * dx / len)};
  const Point b{rnd(bx + w * dy / len), rnd(by - w * dx / len)};
  canvas.moveTo(tailX, tailY);
  canvas.lineTo(tipX, tipY);
  canvas.polygon({Point{tipX, tipY}, a, b});
}

void drawWaveFronts(Canvas& canvas, int xl, int xr, int yb, const optics::SpectrumRow& light) {
  const int h = waveSpacing(light.wavelength);
  const Color c = look::rgb(light.r, light.g, light.b);

  // The height left over below the barrier is shared between the bottom
  // margin and the gap under the barrier.
  const int depth = kPlaneWaveFloor - (yb + 2);
  const int n = depth / h;
  const int rem = depth - n * h;
  const int off = rnd(rem / 2.0);
  for (int k = 1; k <= n + 1; ++k) {
    const int y = kPlaneWaveFloor - off - (k - 1) * h;
    canvas.pen.color = c;
    canvas.moveTo(kPlaneWaveLeft, y);
    canvas.lineTo(kPlaneWaveRight, y);
  }

  // Upper arcs from about 60 to about 120 degrees; the outermost one always
  // reaches past the screen line.
  const double sqrt3 = std::sqrt(3.0);
  int r = h;
  do {
    const int half = rnd(r / 2.0);
    const int rise = rnd(sqrt3 * r / 2.0);
    for (const int x : {xl, xr}) {
      canvas.pen.color = c;
      canvas.arc(x - r, yb - r, x + r, yb + r, x + half, yb - rise, x - half - 2, yb - rise);
    }
    r += h;
  } while (r <= yb + h);
}

void drawFigure(Canvas& canvas, int pd, int pl, const optics::SpectrumRow& light) {
  const FigureLayout g = figureLayout(pd, pl);

  canvas.font.name = QStringLiteral("Arial");
  canvas.font.height = -12;
  canvas.brush.color = kBlack;
  canvas.rectangle(0, 0, kFigureWidth, kFigureHeight);
  canvas.pen.color = kBtnFace;
  canvas.brush.color = kBtnFace;  // fills the arrowheads

  drawArrow(canvas, kDistanceArrowX, g.ym, kDistanceArrowX, g.yb - 1, 0.1);
  drawArrow(canvas, kDistanceArrowX, g.ym, kDistanceArrowX, 1, 0.1);

  canvas.pen.width = 3;
  canvas.moveTo(0, g.yb);
  canvas.lineTo(g.xl - 3, g.yb);
  canvas.moveTo(g.xl + 3, g.yb);
  canvas.lineTo(g.xr - 3, g.yb);
  canvas.moveTo(g.xr + 3, g.yb);
  canvas.lineTo(kFigureWidth - 1, g.yb);
  canvas.pen.width = 1;

  drawWaveFronts(canvas, g.xl, g.xr, g.yb, light);

  canvas.pen.color = kBtnFace;
  for (const int x : {g.xl, g.xr}) {
    canvas.moveTo(x, g.yb + 5);
    canvas.lineTo(x, g.yb + 15);
  }
  drawArrow(canvas, g.xl - 20, g.yb + 10, g.xl, g.yb + 10, 0.2);
  drawArrow(canvas, g.xr + 20, g.yb + 10, g.xr, g.yb + 10, 0.2);

  canvas.moveTo(0, 0);
  canvas.lineTo(kFigureWidth, 0);

  // Opaque black cells, so the labels stay legible across the waves.
  canvas.brush.color = kBlack;
  canvas.font.color = kBtnFace;
  canvas.textOut(g.xr + 25, g.yb + 2, QStringLiteral("d"));
  canvas.textOut(kDistanceLabelX, g.ym, QStringLiteral("L"));
}

void drawApparatus(Canvas& target, int pd, int pl, const optics::SpectrumRow& light) {
  Bitmap figure(kFigureWidth, kFigureHeight);
  drawFigure(figure.canvas(), pd, pl, light);
  target.draw(kFigureArea.x(), kFigureArea.y(), figure);
}

}  // namespace render
