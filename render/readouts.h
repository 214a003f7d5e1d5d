#pragma once

#include <QLocale>
#include <QString>
#include <array>

#include "render/canvas.h"

namespace render {

// Positions of the four parameter scroll bars.
struct ScrollPositions {
  int suwak1 = 1;    // wavelength row
  int suwak2 = 20;   // slit spacing, micrometres
  int suwak3 = 170;  // distance + 20, centimetres
  int suwak_a = 10;  // slit width, hundreds of nanometres
};

struct Readout {
  QString text;
  Point topLeft;
};

// The four read-outs beside the controls: wavelength, slit spacing, distance,
// slit width, in drawing order. Computed from the scroll positions (not from
// the model's parameters) with the locale's decimal separator.
std::array<Readout, 4> readouts(const ScrollPositions& positions, const QLocale& locale);

// Draws them as opaque text cells in 12-pixel Arial. Sets the font name and
// height and the brush; leaves the font's colour and charset as they were.
void drawReadouts(Canvas& canvas, const ScrollPositions& positions, const QLocale& locale);

}  // namespace render
