#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

// The two-slit intensity model. Every step runs in extended precision in a
// fixed order, and results are stored as doubles only where noted, so the
// numbers on screen are reproducible to the last bit.
static_assert(std::numeric_limits<long double>::digits == 64,
              "the model needs an extended long double with a 64-bit significand");

namespace optics {

// The experiment's parameters as the model reads them.
struct Params {
  double wavelengthNm = 0;      // λ
  double spacingMm = 0;         // d, between the slits
  double distanceM = 0;         // L, slits to screen
  std::int32_t slitWidthNm = 0;  // a; 1 for negligibly narrow slits
};

// π as the model takes it: four decimals, the nearest extended value.
inline constexpr long double kPi = 3.1415L;

// Full intensity spans this many chart rows above the row of darkness.
inline constexpr int kChartSpan = 72;
inline constexpr int kChartZeroRow = 74;

// Interference phase β = π·d·x / (L·λ) in radians, for x in mm on the screen
// (sin θ ≈ x / L). The 1000 reconciles mm·mm / (m·nm).
double beta(double x, const Params& p);

// Diffraction phase α = π·a·x / (L·λ), with the 1000 in the denominator.
double alpha(double x, const Params& p);

// Relative intensity I = cos²β · (sin α / α)², 0..1. At x = 0 the diffraction
// factor is 1 and is not evaluated, so no 0/0 is ever formed there.
double intensity(double x, const Params& p);

// The chart row of the intensity at x: 74 − rounded(72·I), rows 2..74. The
// 72 enters before the diffraction factor and the product stays extended up
// to the rounding (ties to even), so this is not derived from intensity().
int chartRow(double x, const Params& p);

// Both forms at one screen position, from one cosine and one sine: what
// intensity(x) and chartRow(x) give, to the last bit, at half the cost.
struct Evaluation {
  double intensity;
  int chartRow;
};
Evaluation evaluate(double x, const Params& p);

// An invalid operation, division by zero or overflow during an evaluation.
class ArithmeticError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace detail {
void clearFaults();
void throwOnFaults();  // ArithmeticError if a fault flag is set
[[noreturn]] void throwFaults(int raised);  // ArithmeticError naming the FE_ flags given
}  // namespace detail

// Runs an evaluation with the floating-point fault flags cleared first and
// checked after, turning a fault into ArithmeticError instead of letting NaN
// or infinity through.
template <class F>
auto checked(F&& evaluation) {
  detail::clearFaults();
  auto result = evaluation();
  detail::throwOnFaults();
  return result;
}

}  // namespace optics
