#pragma once

#include <optional>
#include <vector>

#include "optics/experiment.h"
#include "render/displays.h"

// The bright fringes as the chart draws them: what the measuring tools call
// a maximum, so that they never disagree with the curve under them.
namespace render {

// A local maximum of the drawn curve: a run of columns of one row (the curve
// runs flat at the chart's resolution) with a lower curve on both sides,
// above the row of darkness. Its column is the run's brightest by the model,
// of two alike the one nearer the centre.
struct Peak {
  int column;  // of the strip and the chart, as ScreenAxis numbers them
  // The fringe's order m, when clear: the peak stands within a quarter of a
  // fringe spacing of the order's place (optics::orderPlaceMm) and no other
  // peak does. Beside a missing order the envelope splits the fringe in
  // two, and neither half has one.
  std::optional<int> order;

  friend bool operator==(const Peak&, const Peak&) = default;
};

// From left to right, as the profile draws them (render::Frame holds them).
std::vector<Peak> chartPeaks(const optics::Experiment& experiment, const ScreenProfile& profile);

// The peak nearest to a column (of two alike the one nearer the centre),
// and the first beyond it to the right and to the left; nothing where there
// is none.
std::optional<Peak> nearestPeak(const std::vector<Peak>& peaks, int column);
std::optional<Peak> peakRightOf(const std::vector<Peak>& peaks, int column);
std::optional<Peak> peakLeftOf(const std::vector<Peak>& peaks, int column);

}  // namespace render
