/*
 * Carries control positions to the physical quantities the model reads, and quantities back to
 * positions. A position first becomes whole decimal units through its Quantity, and a fractional
 * quantity is divided out only at the end. The way back, positionNearest, measures with the same
 * valueAt and stepOf.
 */
#include "optics/experiment.h"

#include <cmath>

#include "optics/spectrum.h"

namespace optics {

namespace {

// Gives 1 for n of zero, so a quantity without decimals passes through quotient unchanged.
long powerOfTen(int n) {
  long p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

// A decimal quotient of whole units, rounded once to the nearest double:
// both operands are exact doubles, so one IEEE division does it.
double quotient(long units, int decimals) {
  return static_cast<double>(units) / static_cast<double>(powerOfTen(decimals));
}

}  // namespace

int Experiment::wavelengthNm() const { return static_cast<int>(kWavelength.units(positions_.wavelength)); }

double Experiment::spacingMm() const { return quotient(kSpacing.units(positions_.spacing), kSpacing.decimals); }

double Experiment::distanceM() const { return quotient(kDistance.units(positions_.distance), kDistance.decimals); }

std::int32_t Experiment::slitWidthSettingNm() const {
  return static_cast<std::int32_t>(kSlitWidth.units(positions_.slitWidth));
}

std::int32_t Experiment::slitWidthNm() const {
  return positions_.narrowSlits ? kNarrowSlitWidthNm : slitWidthSettingNm();
}

std::optional<Illuminant> illuminantOf(Light light) {
  switch (light) {
    case Light::kWhiteD65:
      return Illuminant::kD65;
    case Light::kWhiteA:
      return Illuminant::kA;
    case Light::kMonochromatic:
      // With no default label, a compiler's switch warning can point out a Light added later.
      break;
  }
  return std::nullopt;
}

Experiment Experiment::inMonochromaticLight(int wavelengthNm) const {
  ControlPositions positions = positions_;
  positions.wavelength = rowOfWavelength(wavelengthNm);
  // Only the positions go in, narrowSlits among them: the hidden quantities are dropped along with
  // the reference.
  return Experiment(positions);
}

Params Experiment::params() const {
  return {static_cast<double>(wavelengthNm()), spacingMm(), distanceM(), slitWidthNm()};
}

double valueAt(Control control, int position) {
  const Quantity& q = quantityOf(control);
  return quotient(q.units(position), q.decimals);
}

double stepOf(Control control) {
  const Quantity& q = quantityOf(control);
  return quotient(q.unitsPerStep * q.control.smallChange, q.decimals);
}

std::optional<int> positionNearest(Control control, double value) {
  // NaN fails both range comparisons below and would reach the cast to int, which is undefined for
  // it.
  if (std::isnan(value)) return std::nullopt;
  const ControlRange& r = rangeOf(control);
  const double first = valueAt(control, r.min);
  const double last = valueAt(control, r.max);
  if (value <= first) return r.min;
  if (value >= last) return r.max;
  // Infinities have already returned an end, so the count is finite. A value 2.5 steps above first
  // gives 2, one 3.5 steps above gives 4.
  const double steps = std::nearbyint((value - first) / stepOf(control));
  return r.min + static_cast<int>(steps) * r.smallChange;
}

}  // namespace optics
