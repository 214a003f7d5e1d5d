#pragma once

#include <QLocale>
#include <QRegion>
#include <QString>
#include <array>

#include "optics/experiment.h"
#include "render/canvas.h"

namespace render {

// Fixed-point with exactly `decimals` digits after the separator and at
// least one before it, never grouped, never in exponent form. Some locales
// write their own digits; the program keeps 0-9 and takes only the locale's
// decimal separator.
QString fixedPoint(double value, int decimals, const QLocale& locale);

struct Readout {
  QString text;
  Point topLeft;
};

// The four read-outs beside the controls: wavelength, slit spacing, distance,
// slit width, in drawing order. The slit width is the control's setting, also
// while the slits are narrow. Digits are always 0-9; only the decimal
// separator follows the locale.
std::array<Readout, 4> readouts(const optics::Experiment& experiment, const QLocale& locale);

// Draws them as opaque text cells in 12-pixel Arial and returns the cells.
// Sets the font name and height and the brush; leaves the font's colour as it
// was.
QRegion drawReadouts(Canvas& canvas, const optics::Experiment& experiment, const QLocale& locale);

}  // namespace render
