#include "optics/model.h"

#include <cfenv>
#include <cmath>

namespace optics {

using ext = long double;

double beta(double x, const Params& p) {
  ext num = kPi * p.spacingMm;
  num = num * x;
  num = num * 1000;
  const ext den = ext{p.distanceM} * p.wavelengthNm;
  return static_cast<double>(num / den);
}

double alpha(double x, const Params& p) {
  ext num = static_cast<ext>(p.slitWidthNm) * kPi;  // exact: 32-bit integer
  num = num * x;
  ext den = 1000 * ext{p.distanceM};
  den = den * p.wavelengthNm;
  return static_cast<double>(num / den);
}

namespace {

// cos²β, with the cosine of the stored double β returned in extended.
ext interference(double x, const Params& p) {
  const ext c = std::cos(ext{beta(x, p)});
  return c * c;
}

// sin α / α; numerator and denominator use the same stored double α.
ext diffraction(double x, const Params& p) {
  const double a = alpha(x, p);
  return std::sin(ext{a}) / a;
}

}  // namespace

double intensity(double x, const Params& p) {
  if (x == 0) return static_cast<double>(interference(0, p));
  ext i = interference(x, p);
  const ext s = diffraction(x, p);
  i = i * s;
  i = i * s;  // the same quotient again, not its square
  return static_cast<double>(i);
}

namespace {

// 74 − rounded(72·cos²β·s·s), the product kept extended up to the rounding.
int rowOf(ext cos2, ext s, bool diffracted) {
  ext q = cos2 * kChartSpan;
  if (diffracted) {
    q = q * s;
    q = q * s;
  }
  // A NaN or an infinity has no row; converting it to int would be undefined.
  if (!std::isfinite(q)) detail::throwFaults(FE_INVALID);
  return kChartZeroRow - static_cast<int>(std::nearbyint(q));
}

}  // namespace

int chartRow(double x, const Params& p) {
  return rowOf(interference(x, p), x != 0 ? diffraction(x, p) : 1, x != 0);
}

Evaluation evaluate(double x, const Params& p) {
  const ext cos2 = interference(x, p);
  if (x == 0) return {static_cast<double>(cos2), rowOf(cos2, 1, false)};
  const ext s = diffraction(x, p);
  ext i = cos2 * s;
  i = i * s;
  return {static_cast<double>(i), rowOf(cos2, s, true)};
}

namespace detail {

constexpr int kFaults = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

void clearFaults() { std::feclearexcept(FE_ALL_EXCEPT); }

void throwOnFaults() {
  const int raised = std::fetestexcept(kFaults);
  if (raised != 0) throwFaults(raised);
}

void throwFaults(int raised) {
  std::feclearexcept(kFaults);
  std::string what;
  const auto add = [&](const char* fault) { what += (what.empty() ? "" : ", ") + std::string(fault); };
  if (raised & FE_INVALID) add("niedozwolona operacja");
  if (raised & FE_DIVBYZERO) add("dzielenie przez zero");
  if (raised & FE_OVERFLOW) add("przepełnienie");
  throw ArithmeticError("Błąd arytmetyczny w obliczeniu natężenia: " + what + ".");
}

}  // namespace detail

}  // namespace optics
