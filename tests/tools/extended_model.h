// The model as the program computed it in x87 extended precision (64-bit
// significand) before it moved to double: kept as the reference the
// double model is proved against, and as a benchmark. Only where the
// compiler's long double is that format.
#pragma once

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "optics/model.h"
#include "optics/spectrum.h"

static_assert(LDBL_MANT_DIG == 64, "the reference is the x87 extended evaluation");

namespace extended {

using ext = long double;

inline constexpr ext kPiToFourPlaces = 3.1415L;  // the nearest extended value, never a double first

inline double beta(double x, const optics::Params& p) {
  ext numerator = kPiToFourPlaces * p.spacingMm;
  numerator = numerator * x;
  numerator = numerator * 1000;
  const ext denominator = ext{p.distanceM} * p.wavelengthNm;
  return static_cast<double>(numerator / denominator);
}

inline double alpha(double x, const optics::Params& p) {
  ext numerator = static_cast<ext>(p.slitWidthNm) * kPiToFourPlaces;
  numerator = numerator * x;
  ext denominator = 1000 * ext{p.distanceM};
  denominator = denominator * p.wavelengthNm;
  return static_cast<double>(numerator / denominator);
}

// One screen position: the intensity stored as a double and 72·I as the
// extended value the chart row is rounded from.
struct Evaluation {
  double intensity;
  ext chartScaled;
  int chartRow;
};

// Rounded half to even as the model did with nearbyint; lrint rounds the
// same way and only also raises "inexact", which nothing here reads, where
// glibc's x87 nearbyint saves and restores the whole floating-point
// environment and a cast to int switches the x87 rounding mode twice.
inline int rounded(ext v) { return static_cast<int>(std::lrint(v)); }

// cos²β, with the cosine of the stored double β in extended.
inline ext interference(double x, const optics::Params& p) {
  const ext c = std::cos(ext{extended::beta(x, p)});
  return c * c;
}

// sin α / α, numerator and denominator the same stored double α.
inline ext diffraction(double x, const optics::Params& p) {
  const double a = extended::alpha(x, p);
  return std::sin(ext{a}) / a;
}

// The evaluation from its two factors; at x = 0 the diffraction factor is
// not used. The factors depend on different parameters, so a sweep can form
// each once and combine them.
inline Evaluation combine(ext cos2, ext s, bool diffracted) {
  ext scaled = cos2 * optics::kChartSpan;
  if (!diffracted) return {static_cast<double>(cos2), scaled, optics::kChartZeroRow - rounded(scaled)};
  ext i = cos2 * s;
  i = i * s;
  scaled = scaled * s;
  scaled = scaled * s;
  return {static_cast<double>(i), scaled, optics::kChartZeroRow - rounded(scaled)};
}

inline Evaluation evaluate(double x, const optics::Params& p) {
  const ext cos2 = interference(x, p);
  return x == 0 ? combine(cos2, 1, false) : combine(cos2, diffraction(x, p), true);
}

// A strip colour component: the exact extended product, rounded half to even.
inline int scaled(int component, double intensity) { return rounded(static_cast<ext>(component) * intensity); }

// The parameters as the experiment formed them: a long-double quotient of
// whole units, rounded once.
inline double quotient(long units, long powerOfTen) {
  return static_cast<double>(static_cast<ext>(units) / powerOfTen);
}

}  // namespace extended
