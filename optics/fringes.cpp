#include "optics/fringes.h"

#include <cmath>

namespace optics {

namespace {

// The settings are decimal: λ in whole nm, d in whole µm, L in whole cm, a
// in whole nm. A length on the screen is then a ratio of whole numbers,
// divided once.
static_assert(kSpacing.decimals == 3 && kDistance.decimals == 2, "d in µm, L in cm");

long wavelengthNm(const Experiment& e) { return e.wavelengthNm(); }
long spacingUm(const Experiment& e) { return kSpacing.units(e.positions().spacing); }
long distanceCm(const Experiment& e) { return kDistance.units(e.positions().distance); }

}  // namespace

// λ·L/d = (λ nm · 10⁻⁶ mm)(L cm · 10 mm) / (d µm · 10⁻³ mm) = λ·L / (100·d) mm.
double fringeSpacingMm(const Experiment& e) {
  return static_cast<double>(wavelengthNm(e) * distanceCm(e)) / static_cast<double>(100 * spacingUm(e));
}

// k·λ·L/a = k·(λ nm · 10⁻⁶ mm)(L cm · 10 mm) / (a nm · 10⁻⁶ mm) = 10·k·λ·L / a mm.
double envelopeZeroMm(const Experiment& e, int order) {
  return static_cast<double>(10L * order * wavelengthNm(e) * distanceCm(e)) / static_cast<double>(e.slitWidthNm());
}

// sin θ = m·λ/d = m·(λ nm · 10⁻⁶ mm) / (d µm · 10⁻³ mm) = m·λ / (1000·d);
// x = L·tan θ = L·sin θ / √(1 − sin²θ).
std::optional<double> maximumMm(const Experiment& e, int order) {
  const double sine =
      static_cast<double>(static_cast<long>(order) * wavelengthNm(e)) / static_cast<double>(1000 * spacingUm(e));
  if (std::abs(sine) >= 1) return std::nullopt;
  const double distanceMm = 10.0 * static_cast<double>(distanceCm(e));
  return distanceMm * sine / std::sqrt(1 - sine * sine);
}

double intensityAt(const Experiment& e, double xMm) {
  const Params params = e.params();
  return checked([&] { return intensity(xMm, params); });
}

}  // namespace optics
