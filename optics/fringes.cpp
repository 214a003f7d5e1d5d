#include "optics/fringes.h"

#include <algorithm>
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

// Where the ray at sin θ meets the screen: x = L·tan θ = L·sin θ / √(1 − sin²θ).
std::optional<double> onScreenAt(const Experiment& e, double sine) {
  if (std::abs(sine) >= 1) return std::nullopt;
  const double distanceMm = 10.0 * static_cast<double>(distanceCm(e));
  return distanceMm * sine / std::sqrt(1 - sine * sine);
}

// The orders 0, ±1, ±2 … of a family whose x grows with the order, while
// they exist and stay on the screen; order 0 itself only where it is one of
// the family.
template <class Position>
std::vector<Fringe> onScreen(const Experiment& e, int firstOrder, Position position) {
  std::vector<Fringe> found;
  for (int m = firstOrder;; ++m) {
    const std::optional<double> x = position(e, m);
    if (!x || *x > kScreenHalfWidthMm) break;
    found.push_back({m, *x});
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

// sin θ = m·λ/d = m·(λ nm · 10⁻⁶ mm) / (d µm · 10⁻³ mm) = m·λ / (1000·d);
// x = L·tan θ = L·sin θ / √(1 − sin²θ).
std::optional<double> maximumMm(const Experiment& e, int order) {
  return onScreenAt(
      e, static_cast<double>(static_cast<long>(order) * wavelengthNm(e)) / static_cast<double>(1000 * spacingUm(e)));
}

// sin θ = k·λ/a, both in nm.
std::optional<double> darkBandMm(const Experiment& e, int order) {
  return onScreenAt(
      e, static_cast<double>(static_cast<long>(order) * wavelengthNm(e)) / static_cast<double>(e.slitWidthNm()));
}

std::vector<Fringe> maximaOnScreen(const Experiment& e) { return onScreen(e, 0, maximumMm); }

std::vector<Fringe> darkBandsOnScreen(const Experiment& e) { return onScreen(e, 1, darkBandMm); }

Fringe nearestMaximum(const Experiment& e, double xMm) {
  Fringe nearest{0, 0.0};
  for (const Fringe& f : maximaOnScreen(e)) {
    const double d = std::abs(f.xMm - xMm);
    const double best = std::abs(nearest.xMm - xMm);
    if (d < best || (d == best && std::abs(f.order) < std::abs(nearest.order))) nearest = f;
  }
  return nearest;
}

std::optional<Fringe> nextMaximum(const Experiment& e, double xMm) {
  for (const Fringe& f : maximaOnScreen(e)) {
    if (f.xMm > xMm) return f;
  }
  return std::nullopt;
}

std::optional<Fringe> previousMaximum(const Experiment& e, double xMm) {
  const std::vector<Fringe> maxima = maximaOnScreen(e);
  const auto before = std::find_if(maxima.rbegin(), maxima.rend(), [&](const Fringe& f) { return f.xMm < xMm; });
  if (before == maxima.rend()) return std::nullopt;
  return *before;
}

double intensityAt(const Experiment& e, double xMm) {
  const Params params = e.params();
  return checked([&] { return intensity(xMm, params); });
}

}  // namespace optics
