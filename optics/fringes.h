#pragma once

#include <optional>
#include <vector>

#include "optics/experiment.h"

// Where the two-slit pattern puts its features on the observation screen,
// in millimetres from the screen's centre, for an experiment set by the
// controls. The screen stands at the distance L behind the slits; x runs
// across it.
namespace optics {

// The distance between neighbouring bright fringes, Δx = λ·L/d, in the
// small-angle form the model computes with. A correctly rounded double: a
// true half millimetre is exactly one.
double fringeSpacingMm(const Experiment& experiment);

// Where the single-slit envelope of order k (k = ±1, ±2, …) darkens the
// pattern: x = k·λ·L/a, with the slit width the model computes with (1 nm
// for narrow slits, whose envelope lies far beyond any screen). Correctly
// rounded, as above.
double envelopeZeroMm(const Experiment& experiment, int order);

// The bright fringe of order m, where the paths from the two slits differ
// by m wavelengths: d·sin θ = m·λ, with the angle to the point x on the
// screen tan θ = x / L (not the small-angle form). Nothing where
// |m·λ/d| ≥ 1: no such angle exists.
std::optional<double> maximumMm(const Experiment& experiment, int order);

// The envelope's dark band of order k (k = ±1, ±2, …), where the two edges
// of one slit differ by k wavelengths: a·sin θ = k·λ, with tan θ = x / L as
// for the maxima. Nothing where |k·λ/a| ≥ 1, so nothing ever for narrow
// slits (1 nm, less than any wavelength).
std::optional<double> darkBandMm(const Experiment& experiment, int order);

// A bright fringe's maximum or an envelope's dark band: its order and where
// it stands.
struct Fringe {
  int order;
  double xMm;

  friend bool operator==(const Fringe&, const Fringe&) = default;
};

// Those that fall on the screen, |x| ≤ 180 mm, from -x to +x; the order has
// the sign of x.
std::vector<Fringe> maximaOnScreen(const Experiment& experiment);
std::vector<Fringe> darkBandsOnScreen(const Experiment& experiment);

// The maximum on the screen nearest to x; of two equally near, the one
// nearer the centre. The central one (m = 0, x = 0) is always on the screen.
Fringe nearestMaximum(const Experiment& experiment, double xMm);
// The first maximum on the screen beyond x towards +x, and towards -x;
// nothing past the last.
std::optional<Fringe> nextMaximum(const Experiment& experiment, double xMm);
std::optional<Fringe> previousMaximum(const Experiment& experiment, double xMm);

// The relative intensity at any x on the screen (0 to 1), as the model
// gives it, also between the whole millimetres the strip and the chart
// show. Throws ArithmeticError on a fault of the model.
double intensityAt(const Experiment& experiment, double xMm);

}  // namespace optics
