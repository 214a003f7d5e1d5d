#include "optics/experiment.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace optics {

namespace {

long powerOfTen(int n) {
  long p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

std::string decimal(long units, int decimals) {
  const bool negative = units < 0;
  std::string digits = std::to_string(negative ? -units : units);
  if (decimals > 0) {
    if (static_cast<int>(digits.size()) <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
    digits.insert(digits.size() - decimals, 1, '.');
  }
  return negative ? "-" + digits : digits;
}

// A decimal quotient of whole units, rounded once to the nearest double:
// both operands are exact doubles, so one IEEE division does it.
double quotient(long units, int decimals) {
  return static_cast<double>(units) / static_cast<double>(powerOfTen(decimals));
}

}  // namespace

std::string Quantity::text(int position) const { return decimal(units(position), decimals); }

std::string Quantity::stepText() const { return decimal(unitsPerStep, decimals); }

std::optional<int> Quantity::positionOf(std::string_view written) const {
  std::size_t i = 0;
  const auto at = [&](std::size_t k) { return k < written.size() ? written[k] : '\0'; };
  while (std::isspace(static_cast<unsigned char>(at(i)))) ++i;
  bool negative = false;
  if (at(i) == '+' || at(i) == '-') negative = at(i++) == '-';
  std::string whole, fraction;
  while (std::isdigit(static_cast<unsigned char>(at(i)))) whole += at(i++);
  if (at(i) == '.' || at(i) == ',') {
    ++i;
    while (std::isdigit(static_cast<unsigned char>(at(i)))) fraction += at(i++);
  }
  while (std::isspace(static_cast<unsigned char>(at(i)))) ++i;
  if (whole.empty() || i != written.size()) return std::nullopt;
  // Digits beyond the step's are allowed only as zeros.
  while (static_cast<int>(fraction.size()) > decimals) {
    if (fraction.back() != '0') return std::nullopt;
    fraction.pop_back();
  }
  fraction.append(decimals - fraction.size(), '0');
  std::string digits = whole + fraction;
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
  if (digits.size() > 9) return std::nullopt;  // far beyond every range, and beyond an int
  const long value = (negative ? -1 : 1) * std::stol(digits);
  if (value % unitsPerStep != 0) return std::nullopt;
  const long position = value / unitsPerStep + offset;
  if (position < control.min || position > control.max) return std::nullopt;
  return static_cast<int>(position);
}

int Experiment::wavelengthNm() const { return static_cast<int>(kWavelength.units(positions_.wavelength)); }

double Experiment::spacingMm() const { return quotient(kSpacing.units(positions_.spacing), kSpacing.decimals); }

double Experiment::distanceM() const { return quotient(kDistance.units(positions_.distance), kDistance.decimals); }

std::int32_t Experiment::slitWidthSettingNm() const {
  return static_cast<std::int32_t>(kSlitWidth.units(positions_.slitWidth));
}

std::int32_t Experiment::slitWidthNm() const {
  return positions_.narrowSlits ? kNarrowSlitWidthNm : slitWidthSettingNm();
}

Params Experiment::params() const {
  return {static_cast<double>(wavelengthNm()), spacingMm(), distanceM(), slitWidthNm()};
}

const Quantity& quantityOf(Control control) {
  switch (control) {
    case Control::kWavelength:
      return kWavelength;
    case Control::kSpacing:
      return kSpacing;
    case Control::kDistance:
      return kDistance;
    case Control::kSlitWidth:
      return kSlitWidth;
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
  const Quantity& q = quantityOf(control);
  return quotient(q.units(position), q.decimals);
}

double stepOf(Control control) {
  const Quantity& q = quantityOf(control);
  return quotient(q.unitsPerStep * q.control.smallChange, q.decimals);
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
