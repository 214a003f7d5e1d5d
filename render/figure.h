#pragma once

#include <QRect>

#include "optics/spectrum.h"
#include "render/canvas.h"

namespace render {

// The apparatus figure: a 361 x 264 bitmap, y downward, the observation
// screen along the top row, the light coming from the bottom, symmetric about
// the column x = 180.
inline constexpr int kFigureWidth = 361;
inline constexpr int kFigureHeight = 264;

// Where the parts of the figure stand for the slit-spacing position pd
// (20..40) and the distance position pl (170..220).
struct FigureLayout {
  int s;   // how far each slit sits in from 150 / 210
  int xl;  // left slit
  int xr;  // right slit
  int yb;  // barrier line
  int ym;  // mid-height between screen and barrier
  friend constexpr bool operator==(const FigureLayout&, const FigureLayout&) = default;
};
FigureLayout figureLayout(int pd, int pl);

// Pixels between successive wave fronts for a wavelength in nm.
int waveSpacing(int wavelengthNm);

// An arrow from the tail to the tip with a filled head whose length is the
// fraction f of the arrow's. Draws with the canvas's pen and brush colours,
// sets the pen width to 1 and leaves the current position at the tip. An arrow
// of zero length has no direction for a head: it draws nothing.
void drawArrow(Canvas& canvas, int tailX, int tailY, int tipX, int tipY, double f);

// The light: plane-wave lines under the barrier at yb and circular fronts
// around both slits, spaced and coloured by the spectrum row. Expects a
// one-pixel pen; leaves the pen colour at the row's colour and changes nothing
// else but the current position.
void drawWaveFronts(Canvas& canvas, int xl, int xr, int yb, const optics::SpectrumRow& light);

// The whole figure on the canvas of a fresh kFigureWidth x kFigureHeight
// bitmap (it paints the ground with the bitmap's initial black pen).
void drawFigure(Canvas& canvas, int pd, int pl, const optics::SpectrumRow& light);

// The figure as the window shows it: composed in a bitmap of its own and
// copied in one piece to the figure's area at (8, 144), so that the area never
// shows half a figure, also when the drawing fails.
inline constexpr QRect kFigureArea{8, 144, kFigureWidth, kFigureHeight};
void drawApparatus(Canvas& target, int pd, int pl, const optics::SpectrumRow& light);

}  // namespace render
