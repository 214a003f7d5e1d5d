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

// Where the model's interference term cos²β is brightest, β = m·π (the
// fringe of order m, small-angle: x ≈ m·λL/d), and where its diffraction
// term (sin α / α)² is zero, α = k·π (k = ±1, ±2, …: x ≈ k·λL/a), with the
// model's own β and α, so that these stand where the pictures show them.
// A bright fringe's peak is not exactly at its order's place: the envelope
// falling off across it pulls it towards the centre, and an order whose
// place is a dark band of the envelope is missing.
double orderPlaceMm(const Experiment& experiment, int order);
double darkBandMm(const Experiment& experiment, int order);

// An order's place or an envelope's dark band: its order and where it
// stands.
struct Fringe {
  int order;
  double xMm;

  friend bool operator==(const Fringe&, const Fringe&) = default;
};

// Those that fall on the screen, |x| ≤ 180 mm, from -x to +x; the order has
// the sign of x. Narrow slits (1 nm) have no dark band on any screen.
std::vector<Fringe> orderPlacesOnScreen(const Experiment& experiment);
std::vector<Fringe> darkBandsOnScreen(const Experiment& experiment);

// The relative intensity at any x on the screen (0 to 1), as the model
// gives it, also between the whole millimetres the strip and the chart
// show. Throws ArithmeticError on a fault of the model.
double intensityAt(const Experiment& experiment, double xMm);

}  // namespace optics
