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

FigureLayout figureLayout(const optics::ControlPositions& positions) {
  const int inset = rnd(20 - positions.spacing / 2.0);
  const int barrierY = positions.distance;
  return {inset, 150 + inset, 210 - inset, barrierY, barrierY / 2};
}

int waveSpacing(int wavelengthNm) { return rnd(wavelengthNm / 20.0); }

void drawArrow(Canvas& canvas, int tailX, int tailY, int tipX, int tipY, double headFraction) {
  canvas.pen.width = 1;
  const double dx = tipX - tailX;
  const double dy = tipY - tailY;
  const double length = std::sqrt(dx * dx + dy * dy);
  if (length == 0) {
    canvas.moveTo(tipX, tipY);
    return;
  }
  // The middle of the head's base, and the base's corners either side.
  const double baseX = tipX - headFraction * dx;
  const double baseY = tipY - headFraction * dy;
  constexpr double kHalfBase = 3.0;
  const Point corner1{rnd(baseX - kHalfBase * dy / length), rnd(baseY + kHalfBase * dx / length)};
  const Point corner2{rnd(baseX + kHalfBase * dy / length), rnd(baseY - kHalfBase * dx / length)};
  canvas.moveTo(tailX, tailY);
  canvas.lineTo(tipX, tipY);
  canvas.polygon({Point{tipX, tipY}, corner1, corner2});
}

void drawWaveFronts(Canvas& canvas, int leftSlitX, int rightSlitX, int barrierY, const optics::SpectrumRow& light) {
  const int spacing = waveSpacing(light.wavelength);
  const Color colour = look::rgb(light.r, light.g, light.b);

  // The height left over below the barrier is shared between the bottom
  // margin and the gap under the barrier.
  const int depth = kPlaneWaveFloor - (barrierY + 2);
  const int lines = depth / spacing;
  const int leftOver = depth - lines * spacing;
  const int bottomMargin = rnd(leftOver / 2.0);
  for (int k = 1; k <= lines + 1; ++k) {
    const int y = kPlaneWaveFloor - bottomMargin - (k - 1) * spacing;
    canvas.pen.color = colour;
    canvas.moveTo(kPlaneWaveLeft, y);
    canvas.lineTo(kPlaneWaveRight, y);
  }

  // Upper arcs from about 60 to about 120 degrees; the outermost one always
  // reaches past the screen line.
  const double sqrt3 = std::sqrt(3.0);
  int radius = spacing;
  do {
    const int halfRadius = rnd(radius / 2.0);
    const int rise = rnd(sqrt3 * radius / 2.0);
    for (const int x : {leftSlitX, rightSlitX}) {
      canvas.pen.color = colour;
      canvas.arc(x - radius, barrierY - radius, x + radius, barrierY + radius, x + halfRadius, barrierY - rise,
                 x - halfRadius - 2, barrierY - rise);
    }
    radius += spacing;
  } while (radius <= barrierY + spacing);
}

void drawFigure(Canvas& canvas, const optics::ControlPositions& positions, const optics::SpectrumRow& light) {
  const FigureLayout layout = figureLayout(positions);

  canvas.font.name = look::kCaptionFont.faceName();
  canvas.font.height = look::kCaptionFont.height;
  canvas.brush.color = kBlack;
  canvas.rectangle(0, 0, kFigureWidth, kFigureHeight);
  canvas.pen.color = kBtnFace;
  canvas.brush.color = kBtnFace;  // fills the arrowheads

  drawArrow(canvas, kDistanceArrowX, layout.midwayY, kDistanceArrowX, layout.barrierY - 1, 0.1);
  drawArrow(canvas, kDistanceArrowX, layout.midwayY, kDistanceArrowX, 1, 0.1);

  canvas.pen.width = 3;
  canvas.moveTo(0, layout.barrierY);
  canvas.lineTo(layout.leftSlitX - 3, layout.barrierY);
  canvas.moveTo(layout.leftSlitX + 3, layout.barrierY);
  canvas.lineTo(layout.rightSlitX - 3, layout.barrierY);
  canvas.moveTo(layout.rightSlitX + 3, layout.barrierY);
  canvas.lineTo(kFigureWidth - 1, layout.barrierY);
  canvas.pen.width = 1;

  drawWaveFronts(canvas, layout.leftSlitX, layout.rightSlitX, layout.barrierY, light);

  canvas.pen.color = kBtnFace;
  for (const int x : {layout.leftSlitX, layout.rightSlitX}) {
    canvas.moveTo(x, layout.barrierY + 5);
    canvas.lineTo(x, layout.barrierY + 15);
  }
  drawArrow(canvas, layout.leftSlitX - 20, layout.barrierY + 10, layout.leftSlitX, layout.barrierY + 10, 0.2);
  drawArrow(canvas, layout.rightSlitX + 20, layout.barrierY + 10, layout.rightSlitX, layout.barrierY + 10, 0.2);

  canvas.moveTo(0, 0);
  canvas.lineTo(kFigureWidth, 0);

  // Opaque black cells, so the labels stay legible across the waves.
  canvas.brush.color = kBlack;
  canvas.font.color = kBtnFace;
  canvas.textOut(layout.rightSlitX + 25, layout.barrierY + 2, QStringLiteral("d"));
  canvas.textOut(kDistanceLabelX, layout.midwayY, QStringLiteral("L"));
}

void drawApparatus(Canvas& target, const optics::ControlPositions& positions, const optics::SpectrumRow& light) {
  Bitmap figure(kFigureWidth, kFigureHeight, target);
  drawFigure(figure.canvas(), positions, light);
  target.draw(kFigureArea.x(), kFigureArea.y(), figure);
}

}  // namespace render
