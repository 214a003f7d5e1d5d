#pragma once

#include <QFont>
#include <QLocale>
#include <QRegion>
#include <QString>
#include <array>
#include <string>

#include "optics/experiment.h"
#include "render/canvas.h"

namespace render {

// What the locale decides of a number the program writes: its decimal
// separator, and nothing else. Digits stay 0-9 where a locale writes its own.
std::string decimalSeparator(const QLocale& locale);

// The read-outs' face: 12-pixel Arial. Their colour is whatever the surface
// has.
inline constexpr char kReadoutFace[] = "Arial";
inline constexpr int kReadoutHeight = -12;
void useReadoutFont(Canvas& canvas);
QFont readoutFont();

struct Readout {
  QString text;
  Point topLeft;
};

// The four read-outs beside the controls: wavelength, slit spacing, distance,
// slit width, in drawing order. The slit width is the control's setting, also
// while the slits are narrow.
std::array<Readout, 4> readouts(const optics::Experiment& experiment, const QLocale& locale);

// Draws them as opaque text cells in the read-outs' font on the face colour
// and returns the cells. Sets the font name and height and the brush; leaves
// the font's colour as it was.
QRegion drawReadouts(Canvas& canvas, const std::array<Readout, 4>& readouts);

}  // namespace render
