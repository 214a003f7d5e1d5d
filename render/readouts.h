#pragma once

#include <QFont>
#include <QLocale>
#include <QRegion>
#include <QString>
#include <array>
#include <string>

#include "optics/experiment.h"
#include "render/canvas.h"
#include "render/numbers.h"

namespace render {

// The read-outs' face is the captions' (look::kCaptionFont); their colour is
// whatever the surface has.
void useReadoutFont(Canvas& canvas);
QFont readoutFont();

struct Readout {
  QString text;
  Point topLeft;
};

using Readouts = std::array<Readout, optics::kControlCount>;

// The four read-outs beside the controls: wavelength, slit spacing, distance,
// slit width, in drawing order. The slit width is the control's setting, also
// while the slits are narrow. A hidden quantity's read-out is "?".
Readouts readouts(const optics::Experiment& experiment, const QLocale& locale);

// Draws them as opaque text cells in the read-outs' font on the face colour,
// each in its room (render/layout.h) cleared first, and returns what it
// painted. Sets the font name and height and the brush; leaves the font's
// colour as it was.
QRegion drawReadouts(Canvas& canvas, const Readouts& readouts);

}  // namespace render
