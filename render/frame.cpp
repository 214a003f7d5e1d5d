/*
 * Turns an experiment into all that the painting and the read-outs need, so that nothing later has
 * to evaluate the model. A pattern starts with its light, profile, strip and curve colours, filled
 * one way for monochromatic light and another for white; the peaks and fringe places are then
 * worked out from that. A frame is such a pattern plus the kept one, the texts and the experiment
 * with its reference still set. Consecutive frames share the kept pattern while its experiment
 * stays equal.
 */
#include "render/frame.h"

#include "optics/vector_state.h"
#include "optics/white_light.h"
#include "render/description.h"

namespace render {

namespace {

// White light's figure draws the fronts of its middle, 550 nm, in white.
constexpr optics::SpectrumRow kWhiteFronts{optics::kWhiteLightOrdersNm, 255, 255, 255};

// Leaves thinCurves and thinColours empty, so the chart gets no thin curves in this light. The row
// is looked up first because the strip and the curve take their colours from it.
void fillMonochromatic(Pattern& p) {
  p.light = optics::kSpectrum.row(p.experiment.wavelengthRow());
  p.profile = screenProfile(p.experiment.params());
  for (int i = 0; i < kScreenColumns; ++i) p.strip[i] = stripColour(p.light, p.profile.intensity[i]);
  p.curve = look::rgb(p.light.r, p.light.g, p.light.b);
}

// The luminance and its rows at each column from white light's profile,
// which is indexed by the model's x as the column evaluates it.
void fillWhite(Pattern& p, optics::Illuminant illuminant) {
  p.light = kWhiteFronts;
  const optics::WhiteProfile white = optics::whiteProfile(p.experiment.params(), illuminant);
  for (int i = 0; i < kScreenColumns; ++i) {
    // Mirrored x: column 0 asks for 180 and column 360 for -180.
    const int x = ScreenAxis::modelXMmOf(i);
    p.profile.intensity[i] = white.luminanceAt(x);
    p.profile.chartRow[i] = white.chartRowAt(x);
    const optics::Rgb8 c = white.colourAt(x);
    p.strip[i] = look::rgb(c.r, c.g, c.b);
  }
  // White would not show on the chart's face-grey ground.
  p.curve = look::kWhiteLightCurve;
  // Each pass adds one curve and one colour, since the chart pairs the two vectors by index.
  for (const int nm : kWhiteLightCurvesNm) {
    // A copy with only the wavelength replaced, so the slits and the distance remain the
    // experiment's.
    optics::Params params = p.experiment.params();
    params.wavelengthNm = nm;
    p.thinCurves.push_back(screenProfile(params).chartRow);
    const optics::SpectrumRow row = optics::kSpectrum.row(optics::rowOfWavelength(nm));
    p.thinColours.push_back(look::rgb(row.r, row.g, row.b));
  }
}

}  // namespace

Pattern patternOf(const optics::Experiment& experiment) {
  Pattern p;
  p.experiment = experiment;
  p.experiment.setReference(std::nullopt);
  p.counted = experiment.whiteLight() ? experiment.inMonochromaticLight(optics::kWhiteLightOrdersNm) : p.experiment;
  if (const std::optional<optics::Illuminant> illuminant = optics::illuminantOf(experiment.light())) {
    fillWhite(p, *illuminant);
  } else {
    fillMonochromatic(p);
  }
  // Needs the profile filled above: peaks are found in its rows and placed by its intensities.
  p.peaks = chartPeaks(p.counted, p.profile);
  p.orderPlaces = optics::orderPlacesOnScreen(p.counted);
  p.darkBands = optics::darkBandsOnScreen(p.counted);
  return p;
}

Frame frameOf(const optics::Experiment& experiment, const QLocale& locale, const Frame* before) {
  optics::clearUpperVectorHalves();
  Frame frame;
  // Assigns only the Pattern part of the frame. That brings in an experiment stripped of its
  // reference, so the next line has to put the full one back.
  static_cast<Pattern&>(frame) = patternOf(experiment);
  frame.experiment = experiment;
  if (const std::optional<optics::Reference>& reference = experiment.reference()) {
    const optics::Experiment keptExperiment = optics::Experiment::keptAs(*reference);
    // Compares the experiments, not the frames, so a change to the live controls alone does not
    // compute the kept pattern again.
    const bool same = before != nullptr && before->kept && before->kept->experiment == keptExperiment;
    frame.kept = same ? before->kept : std::make_shared<const Pattern>(patternOf(keptExperiment));
    frame.keptLabel = keptLabelText(*reference, locale, experiment.hidden());
  }
  frame.readouts = readouts(experiment, locale);
  // Comes last because it reads the frame itself, which must already hold its pattern, kept
  // pattern and read-outs.
  frame.description = pictureDescription(frame, locale);
  return frame;
}

}  // namespace render
