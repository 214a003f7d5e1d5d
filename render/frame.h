#pragma once

#include <QLocale>
#include <QString>
#include <vector>

#include "optics/experiment.h"
#include "optics/fringes.h"
#include "optics/spectrum.h"
#include "render/displays.h"
#include "render/peaks.h"
#include "render/readouts.h"

// What the window shows of one experiment, made once per change and only
// read after it: the paint programme draws it, assistive technology tells
// what differs between the frame before and the frame after, the measuring
// tools look their readings up in it, the exports draw it. Nothing that
// reads a frame evaluates the model again.
namespace render {

struct Frame {
  optics::Experiment experiment;
  optics::SpectrumRow light;  // the light's wavelength and colour
  ScreenProfile profile;      // the model at every column of the strip and the chart
  std::vector<Peak> peaks;    // the drawn curve's maxima, left to right, with their orders
  // Where the orders' places (β = mπ) and the envelope's dark bands
  // (α = kπ) fall on the screen.
  std::vector<optics::Fringe> orderPlaces;
  std::vector<optics::Fringe> darkBands;
  Readouts readouts;    // the four read-outs beside the controls
  QString description;  // the picture in words, as a screen reader says it
};

// The frame of an experiment, its texts in the language spoken now with the
// locale's decimal separator. Throws optics::ArithmeticError on a fault of
// the model.
Frame frameOf(const optics::Experiment& experiment, const QLocale& locale);

}  // namespace render
