/*
 * Computes the relative intensity of the two-slit pattern, and its chart row, from a place on the
 * screen and the parameters. The two phases become an interference and a diffraction factor, which
 * intensity and evaluate multiply in the same order. Faults travel in the thread's floating-point
 * flags, so clearing, evaluating and testing must happen in that order on one thread.
 */
#include "optics/model.h"

#include <cfenv>
#include <cmath>

#include "optics/trig.h"

namespace optics {

// One operation a statement fixes the order of rounding; regrouping could change the last bit. For
// d = 0.2 mm, x = 1 mm, L = 1 m and λ = 500 nm: 628.3 / 500 = 1.2566.
double beta(double x, const Params& p) {
  double numerator = kPiToFourPlaces * p.spacingMm;
  numerator = numerator * x;
  numerator = numerator * 1000;
  const double denominator = p.distanceM * p.wavelengthNm;
  return numerator / denominator;
}

double alpha(double x, const Params& p) {
  double numerator = static_cast<double>(p.slitWidthNm) * kPiToFourPlaces;  // exact: 32-bit integer
  numerator = numerator * x;
  double denominator = 1000 * p.distanceM;
  denominator = denominator * p.wavelengthNm;
  return numerator / denominator;
}

namespace {

// cos²β.
double interference(double x, const Params& p) {
  const double c = cosine(beta(x, p));
  return c * c;
}

// sin α / α; numerator and denominator use the same α.
double diffraction(double x, const Params& p) {
  // Needs x other than 0; both callers turn x = 0 away first.
  const double a = alpha(x, p);
  return sine(a) / a;
}

}  // namespace

double intensity(double x, const Params& p) {
  if (x == 0) return interference(0, p);
  double i = interference(x, p);
  const double s = diffraction(x, p);
  i = i * s;
  i = i * s;  // the same quotient again, not its square
  return i;
}

namespace {

// 74 − rounded(72·cos²β·s·s), in that order.
int rowOf(double cos2, double s, bool diffracted) {
  // For cos2 = 1 and s = 0.5, 72 becomes 36, then 18, which gives row 56.
  double q = cos2 * kChartSpan;
  if (diffracted) {
    q = q * s;
    q = q * s;
  }
  // A NaN or an infinity has no row; converting it to int would be undefined.
  if (!std::isfinite(q)) detail::throwFaults(FE_INVALID);
  return kChartZeroRow - static_cast<int>(std::nearbyint(q));
}

}  // namespace

Evaluation evaluate(double x, const Params& p) {
  const double cos2 = interference(x, p);
  // The 1 is a filler that rowOf does not read when diffracted is false.
  if (x == 0) return {cos2, rowOf(cos2, 1, false)};
  const double s = diffraction(x, p);
  double i = cos2 * s;
  i = i * s;
  return {i, rowOf(cos2, s, true)};
}

std::string faultMessage(int faults, std::string (*translate)(const char* text)) {
  std::string names;
  for (const FaultName& fault : kFaultNames) {
    if (faults & fault.flag) names += (names.empty() ? "" : ", ") + translate(fault.name);
  }
  std::string message = translate(kFaultMessage);
  // A translation without %1 is kept as it stands, without the names.
  if (const std::size_t at = message.find("%1"); at != std::string::npos) message.replace(at, 2, names);
  return message;
}

namespace detail {

// Inexact and underflow are left out, since ordinary rounding and very small products raise them.
constexpr int kFaults = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

void clearFaults() { std::feclearexcept(FE_ALL_EXCEPT); }

void throwOnFaults() {
  const int raised = std::fetestexcept(kFaults);
  if (raised != 0) throwFaults(raised);
}

void throwFaults(int raised) {
  // Cleared before the throw, so that a later check does not report the same fault again.
  std::feclearexcept(kFaults);
  throw ArithmeticError(faultMessage(raised, [](const char* text) { return std::string(text); }), raised & kFaults);
}

}  // namespace detail

}  // namespace optics
