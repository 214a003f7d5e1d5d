#include "optics/fringes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace optics {

namespace {

// The settings are decimal: λ in whole nm, d in whole µm, L in whole cm, a
// in whole nm. A length on the screen is then a ratio of whole numbers,
// divided once.
static_assert(kSpacing.decimals == 3 && kDistance.decimals == 2, "d in µm, L in cm");

long wavelengthNm(const Experiment& e) { return e.wavelengthNm(); }
long spacingUm(const Experiment& e) { return kSpacing.units(e.positions().spacing); }
long distanceCm(const Experiment& e) { return kDistance.units(e.positions().distance); }

// The orders 0, ±1, ±2 … of a family whose x grows with the order, while
// they exist and stay on the screen; order 0 itself only where it is one of
// the family.
template <class Position>
std::vector<Fringe> onScreen(const Experiment& e, int firstOrder, Position position) {
  std::vector<Fringe> found;
  for (int m = firstOrder;; ++m) {
    const double x = position(e, m);
    if (!(x <= kScreenHalfWidthMm)) break;
    found.push_back({m, x});
  }
  // The pattern is symmetric: order −m stands at −x.
  std::vector<Fringe> all;
  for (auto it = found.rbegin(); it != found.rend(); ++it) {
    if (it->order != 0) all.push_back({-it->order, -it->xMm});
  }
  all.insert(all.end(), found.begin(), found.end());
  return all;
}

}  // namespace

// λ·L/d = (λ nm · 10⁻⁶ mm)(L cm · 10 mm) / (d µm · 10⁻³ mm) = λ·L / (100·d) mm.
double fringeSpacingMm(const Experiment& e) {
  return static_cast<double>(wavelengthNm(e) * distanceCm(e)) / static_cast<double>(100 * spacingUm(e));
}

// k·λ·L/a = k·(λ nm · 10⁻⁶ mm)(L cm · 10 mm) / (a nm · 10⁻⁶ mm) = 10·k·λ·L / a mm.
double envelopeZeroMm(const Experiment& e, int order) {
  return static_cast<double>(10L * order * wavelengthNm(e) * distanceCm(e)) / static_cast<double>(e.slitWidthNm());
}

// β and α grow in proportion to x: the place of m·π is m·π over the phase
// at 1 mm.
double orderPlaceMm(const Experiment& e, int order) {
  if (order == 0) return 0;
  return order * std::numbers::pi / beta(1.0, e.params());
}

double darkBandMm(const Experiment& e, int order) { return order * std::numbers::pi / alpha(1.0, e.params()); }

std::vector<Fringe> orderPlacesOnScreen(const Experiment& e) { return onScreen(e, 0, orderPlaceMm); }

std::vector<Fringe> darkBandsOnScreen(const Experiment& e) { return onScreen(e, 1, darkBandMm); }

double intensityAt(const Experiment& e, double xMm) {
  const Params params = e.params();
  return checked([&] { return intensity(xMm, params); });
}

}  // namespace optics
