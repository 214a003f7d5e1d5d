#pragma once

#include <cfenv>
#include <cfloat>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "optics/translatable.h"

// The two-slit intensity model. Every step is one IEEE-754 binary64
// operation, rounded to nearest, in a fixed order and never contracted into a
// fused multiply-add (the build passes -ffp-contract=off), so the numbers on
// screen are the same to the last bit on every processor with the same sin and
// cos.
static_assert(std::numeric_limits<double>::is_iec559, "the model needs IEEE-754 doubles");
static_assert(std::numeric_limits<double>::digits == 53, "the model needs a 53-bit double significand");
// Each operation is rounded to double as it happens, not carried in a wider
// format (as x87 code for 32-bit x86 would).
static_assert(FLT_EVAL_METHOD == 0, "the model needs double operations evaluated in double");

namespace optics {

// The experiment's parameters as the model reads them.
struct Params {
  double wavelengthNm = 0;       // λ
  double spacingMm = 0;          // d, between the slits
  double distanceM = 0;          // L, slits to screen
  std::int32_t slitWidthNm = 0;  // a; 1 for negligibly narrow slits
};

// The model's π: 3.1415, π to four places, as its nearest double. It is not
// π, and the pictures are drawn with it.
inline constexpr double kPiToFourPlaces = 3.1415;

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

// Both forms at one screen position, from one cosine and one sine: the
// intensity, what intensity(x) gives to the last bit, and the chart row of
// it, 74 − rounded(72·I), rows 2..74. The 72 enters before the diffraction
// factor and the product is rounded to a row (ties to even) as it stands, so
// the row is not derived from the intensity.
struct Evaluation {
  double intensity;
  int chartRow;
};
Evaluation evaluate(double x, const Params& p);

// An invalid operation, division by zero or overflow during an evaluation.
// what() says it in Polish; faults() gives the FE_ flags, for a message in
// another language (faultMessage).
class ArithmeticError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  ArithmeticError(const std::string& what, int faults) : std::runtime_error(what), faults_(faults) {}
  int faults() const { return faults_; }  // 0 when not known

 private:
  int faults_ = 0;
};

// The message of a fault, %1 the faults named and joined with ", ".
inline constexpr const char* kFaultMessage = LUMORA_TEXT("optics", "Błąd arytmetyczny w obliczeniu natężenia: %1.");
struct FaultName {
  int flag;
  const char* name;
};
inline constexpr FaultName kFaultNames[] = {
    {FE_INVALID, LUMORA_TEXT("optics", "niedozwolona operacja")},
    {FE_DIVBYZERO, LUMORA_TEXT("optics", "dzielenie przez zero")},
    {FE_OVERFLOW, LUMORA_TEXT("optics", "przepełnienie")},
};

// The message of the faults (FE_ flags), each text through translate (as
// UTF-8): kFaultMessage with the faults named and joined with ", ". What()
// of ArithmeticError is it in Polish, as the texts stand.
std::string faultMessage(int faults, std::string (*translate)(const char* text));

namespace detail {
void clearFaults();
void throwOnFaults();                       // ArithmeticError if a fault flag is set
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
