#include "optics/experiment.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "optics/spectrum.h"

namespace optics {

int Experiment::wavelengthNm() const { return wavelengthOfRow(positions_.wavelength); }

double Experiment::spacingMm() const {
  return static_cast<double>(static_cast<long double>(positions_.spacing) / 1000);
}

double Experiment::distanceM() const {
  return static_cast<double>(static_cast<long double>(positions_.distance - 20) / 100);
}

std::int32_t Experiment::slitWidthSettingNm() const { return positions_.slitWidth * 100; }

std::int32_t Experiment::slitWidthNm() const {
  return positions_.narrowSlits ? kNarrowSlitWidthNm : slitWidthSettingNm();
}

Params Experiment::params() const {
  return {static_cast<double>(wavelengthNm()), spacingMm(), distanceM(), slitWidthNm()};
}

const ControlRange& rangeOf(Control control) {
  switch (control) {
    case Control::kWavelength:
      return kWavelengthControl;
    case Control::kSpacing:
      return kSpacingControl;
    case Control::kDistance:
      return kDistanceControl;
    case Control::kSlitWidth:
      return kSlitWidthControl;
  }
  std::abort();  // every enumerator is handled above
}

int positionOf(const ControlPositions& positions, Control control) {
  switch (control) {
    case Control::kWavelength:
      return positions.wavelength;
    case Control::kSpacing:
      return positions.spacing;
    case Control::kDistance:
      return positions.distance;
    case Control::kSlitWidth:
      return positions.slitWidth;
  }
  std::abort();
}

double valueAt(Control control, int position) {
  ControlPositions p;
  switch (control) {
    case Control::kWavelength:
      p.wavelength = position;
      return Experiment(p).wavelengthNm();
    case Control::kSpacing:
      p.spacing = position;
      return Experiment(p).spacingMm();
    case Control::kDistance:
      p.distance = position;
      return Experiment(p).distanceM();
    case Control::kSlitWidth:
      p.slitWidth = position;
      return Experiment(p).slitWidthSettingNm();
  }
  std::abort();
}

double stepOf(Control control) {
  const ControlRange& r = rangeOf(control);
  // The difference of two stored quotients carries their rounding (0.021 −
  // 0.020 is not 0.001); the step is a decimal, so twelve significant digits
  // recover it exactly. Unlike printf, to_chars ignores the C locale.
  const double difference = valueAt(control, r.min + r.smallChange) - valueAt(control, r.min);
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, difference, std::chars_format::general, 12);
  double step = difference;
  std::from_chars(text, written.ptr, step);
  return step;
}

std::optional<int> positionNearest(Control control, double value) {
  if (std::isnan(value)) return std::nullopt;
  const ControlRange& r = rangeOf(control);
  const double first = valueAt(control, r.min);
  const double last = valueAt(control, r.max);
  if (value <= first) return r.min;
  if (value >= last) return r.max;
  const double steps = std::nearbyint((value - first) / stepOf(control));
  return r.min + static_cast<int>(steps) * r.smallChange;
}

}  // namespace optics
