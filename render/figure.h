#pragma once

#include "optics/experiment.h"
#include "optics/spectrum.h"
#include "render/canvas.h"
#include "render/layout.h"

namespace render {

// The apparatus figure: a bitmap the size of kFigureArea, y downward, the
// observation screen along the top row, the light coming from the bottom,
// symmetric about the column x = 180.
inline constexpr int kFigureWidth = kFigureArea.width();
inline constexpr int kFigureHeight = kFigureArea.height();

// Where the parts of the figure stand. It follows two of the controls: the
// slit spacing's position (20..40) sets the slits, the distance's (170..220)
// the barrier.
struct FigureLayout {
  int slitInset;  // how far each slit sits in from x = 150 and x = 210
  int leftSlitX;
  int rightSlitX;
  int barrierY;
  int midwayY;  // halfway between the screen and the barrier
  friend constexpr bool operator==(const FigureLayout&, const FigureLayout&) = default;
};
FigureLayout figureLayout(const optics::ControlPositions& positions);

// Pixels between successive wave fronts for a wavelength in nm.
int waveSpacing(int wavelengthNm);

// An arrow from the tail to the tip with a filled head whose length is the
// fraction headFraction of the arrow's. Draws with the canvas's pen and brush
// colours, sets the pen width to 1 and leaves the current position at the
// tip. An arrow of zero length has no direction for a head: it draws nothing.
void drawArrow(Canvas& canvas, int tailX, int tailY, int tipX, int tipY, double headFraction);

// The light: plane-wave lines under the barrier line and circular fronts
// around both slits, spaced and coloured by the spectrum row. Expects a
// one-pixel pen; leaves the pen colour at the row's colour and changes nothing
// else but the current position.
void drawWaveFronts(Canvas& canvas, int leftSlitX, int rightSlitX, int barrierY, const optics::SpectrumRow& light);

// The whole figure on the canvas of a fresh kFigureWidth x kFigureHeight
// bitmap (it paints the ground with the bitmap's initial black pen).
void drawFigure(Canvas& canvas, const optics::ControlPositions& positions, const optics::SpectrumRow& light);

// The figure as the window shows it: composed in a bitmap of its own and
// copied in one piece to kFigureArea, so that the area never shows half a
// figure, also when the drawing fails.
void drawApparatus(Canvas& target, const optics::ControlPositions& positions, const optics::SpectrumRow& light);

}  // namespace render
