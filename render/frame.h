#pragma once

#include <QLocale>
#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "look/color.h"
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

// The wavelengths whose own curves white light's chart draws thinly under
// its luminance, blue, green and red: the orders of the colours separate.
inline constexpr std::array<int, 3> kWhiteLightCurvesNm{450, 550, 650};

// What one experiment's light puts on the strip and the chart, and where
// its fringes fall: the live pattern of a frame, and the kept one.
struct Pattern {
  optics::Experiment experiment;  // with no reference of its own for a kept one
  // The light's wavelength and colour as the figure draws its fronts: in
  // white light 550 nm in white.
  optics::SpectrumRow light;
  // The model at every column: the relative intensity I/I₀, or in white
  // light the relative luminance Y/Y₀; and the chart's rows of it.
  ScreenProfile profile;
  std::array<Color, kScreenColumns> strip{};  // the strip's colour at every column
  Color curve;                                // the chart's curve colour
  // White light only: the chart rows of kWhiteLightCurvesNm, each in its
  // spectrum colour.
  std::vector<std::array<int, kScreenColumns>> thinCurves;
  std::vector<Color> thinColours;
  std::vector<Peak> peaks;  // the drawn curve's maxima, left to right, with their orders
  // Where the orders' places (β = mπ) and the envelope's dark bands
  // (α = kπ) fall on the screen; in white light those of 550 nm.
  std::vector<optics::Fringe> orderPlaces;
  std::vector<optics::Fringe> darkBands;
  // The experiment in the one wavelength its orders and fringe spacing are
  // counted in: itself, or at 550 nm in white light.
  optics::Experiment counted;

  bool white() const { return experiment.whiteLight(); }
};

// Pattern's members are the live pattern; the kept one, when there is
// one, beside them.
struct Frame : Pattern {
  Readouts readouts;    // the four read-outs beside the controls
  QString description;  // the picture in words, as a screen reader says it
  // The pattern of experiment.reference(); shared between the frames of
  // one reference, which is computed once.
  std::shared_ptr<const Pattern> kept;
  // The kept values in one line, as the chart's label names them
  // ("odniesienie: λ = 650 nm, d = 0,020 mm …"); empty with no reference.
  QString keptLabel;
};

// The pattern of an experiment, its reference left aside. Throws
// optics::ArithmeticError on a fault of the model.
Pattern patternOf(const optics::Experiment& experiment);

// The frame of an experiment, its texts in the language spoken now with the
// locale's decimal separator. The kept pattern is taken from the frame
// before when it was made for the same reference. Throws
// optics::ArithmeticError on a fault of the model.
Frame frameOf(const optics::Experiment& experiment, const QLocale& locale, const Frame* before = nullptr);

}  // namespace render
