#include "optics/fringes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "optics/model.h"

namespace {

using optics::ControlPositions;
using optics::Experiment;

// The corners and the middle of the ranges, and narrow slits.
const ControlPositions kExperiments[] = {
    {1, 20, 170, 10},           // 380 nm, 0.020 mm, 1.50 m, 1000 nm: the start
    {381, 40, 220, 100},        // 760 nm, 0.040 mm, 2.00 m, 10000 nm: the far corner
    {1, 40, 170, 100},          // the closest fringes, the nearest envelope
    {381, 20, 220, 10},         // the widest fringes
    {121, 30, 195, 40},         // 500 nm, 0.030 mm, 1.75 m, 4000 nm
    {221, 33, 181, 37, true},   // 600 nm, narrow slits
    {381, 20, 220, 100, true},  // 760 nm, narrow slits at the far corner
};

// The experiment in metres, as the closed forms take it.
struct Si {
  long double wavelength, spacing, distance, slitWidth;
};
Si si(const Experiment& e) {
  return {e.wavelengthNm() * 1e-9L, e.spacingMm() * 1e-3L, static_cast<long double>(e.distanceM()),
          e.slitWidthNm() * 1e-9L};
}

::testing::AssertionResult near(double got, long double want, long double relative = 1e-13L) {
  const long double error = std::fabs(got - want);
  if (error <= relative * std::fabs(want) || (want == 0 && got == 0)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << got << " is not " << static_cast<double>(want) << " (off by "
                                       << static_cast<double>(error) << ")";
}

std::string describe(const ControlPositions& p) {
  return std::to_string(p.wavelength) + " " + std::to_string(p.spacing) + " " + std::to_string(p.distance) + " " +
         std::to_string(p.slitWidth) + (p.narrowSlits ? " narrow" : "");
}

TEST(Fringes, SpacingIsLambdaLOverD) {
  for (const ControlPositions& p : kExperiments) {
    SCOPED_TRACE(describe(p));
    const Si s = si(Experiment(p));
    EXPECT_TRUE(near(optics::fringeSpacingMm(Experiment(p)), s.wavelength * s.distance / s.spacing * 1e3L));
  }
  EXPECT_EQ(optics::fringeSpacingMm(Experiment({121, 20, 170, 10})), 37.5);  // 500 nm · 1.5 m / 0.02 mm
}

TEST(Fringes, EnvelopeZerosAreKLambdaLOverA) {
  for (const ControlPositions& p : kExperiments) {
    SCOPED_TRACE(describe(p));
    const Experiment e(p);
    const Si s = si(e);
    for (const int k : {-3, -1, 1, 2, 7}) {
      EXPECT_TRUE(near(optics::envelopeZeroMm(e, k), k * s.wavelength * s.distance / s.slitWidth * 1e3L)) << k;
    }
    // The model's intensity vanishes there (to the model's four-decimal π),
    // whatever the fringes do.
    if (!p.narrowSlits) {
      for (const int k : {-2, 1}) EXPECT_LT(optics::intensityAt(e, optics::envelopeZeroMm(e, k)), 1e-8) << k;
    }
  }
  // Narrow slits, 1 nm wide: the first dark band 966 m out.
  EXPECT_EQ(optics::envelopeZeroMm(Experiment({221, 33, 181, 37, true}), 1), 966000.0);
}

TEST(Fringes, MaximaSatisfyDSinThetaEqualsMLambdaWithTheTrueAngle) {
  for (const ControlPositions& p : kExperiments) {
    SCOPED_TRACE(describe(p));
    const Experiment e(p);
    const Si s = si(e);
    EXPECT_EQ(optics::maximumMm(e, 0), 0.0);
    // The highest order there is: m·λ < d.
    const int highest = static_cast<int>((1000L * optics::kSpacing.units(p.spacing) - 1) / e.wavelengthNm());
    for (const int m : {1, 2, 5, highest}) {
      SCOPED_TRACE(m);
      const std::optional<double> x = optics::maximumMm(e, m);
      ASSERT_TRUE(x.has_value());
      const long double theta = std::asin(m * s.wavelength / s.spacing);
      EXPECT_TRUE(near(*x, s.distance * std::tan(theta) * 1e3L, 1e-12L));
      // Back through tan θ = x / L: the path difference is m wavelengths.
      EXPECT_TRUE(near(s.spacing * std::sin(std::atan(*x * 1e-3L / s.distance)), m * s.wavelength, 1e-12L));
      // Symmetric, and farther out than the small-angle λL/d would put it.
      EXPECT_EQ(optics::maximumMm(e, -m), -*x);
      EXPECT_GT(*x, m * optics::fringeSpacingMm(e));
    }
    EXPECT_FALSE(optics::maximumMm(e, highest + 1).has_value());
    EXPECT_FALSE(optics::maximumMm(e, -highest - 1).has_value());
  }
  // d = 0.020 mm, λ = 400 nm: sin θ = 50·λ/d is exactly 1, no angle.
  EXPECT_FALSE(optics::maximumMm(Experiment({21, 20, 170, 10}), 50).has_value());
  EXPECT_TRUE(optics::maximumMm(Experiment({21, 20, 170, 10}), 49).has_value());
}

TEST(Fringes, IntensityAtAnyPositionIsTheModels) {
  for (const ControlPositions& p : kExperiments) {
    SCOPED_TRACE(describe(p));
    const Experiment e(p);
    const optics::Params params = e.params();
    for (int x = -180; x <= 180; x += 36) EXPECT_EQ(optics::intensityAt(e, x), optics::intensity(x, params)) << x;
    // Between the whole millimetres: cos²β · (sin α / α)², with the model's
    // π and units (d in mm, L in m, λ and a in nm, x in mm).
    for (const double x : {0.25, -3.7, 12.5, 101.01, -179.999}) {
      const long double pi = optics::kPi;
      const long double beta = pi * params.spacingMm * x * 1000 / (params.distanceM * params.wavelengthNm);
      const long double alpha = pi * params.slitWidthNm * x / (1000 * params.distanceM * params.wavelengthNm);
      const long double envelope = std::sin(alpha) / alpha;
      const long double want = std::cos(beta) * std::cos(beta) * envelope * envelope;
      EXPECT_NEAR(optics::intensityAt(e, x), static_cast<double>(want), 1e-12) << x;
    }
  }
}

// n / d to the nearest whole number, halves to the even one.
long nearestHalvesToEven(long n, long d) {
  const long q = n / d;
  const long twice = 2 * (n % d);
  return twice > d || (twice == d && q % 2 != 0) ? q + 1 : q;
}

// What a screen reader says rounds to whole millimetres: for every setting
// the rounded double is the rounded exact ratio, halves included (λ in nm,
// L in cm, d in µm, a in nm: λL/d = λ·L / (100·d) mm, λL/a = 10·λ·L / a mm).
TEST(Fringes, EverySettingRoundsToTheMillimetreOfTheExactRatio) {
  int halves = 0;
  for (int row = 1; row <= optics::kSpectrumRows; ++row) {
    const long lambda = optics::wavelengthOfRow(row);
    for (int distance = optics::kDistance.control.min; distance <= optics::kDistance.control.max; ++distance) {
      const long cm = optics::kDistance.units(distance);
      for (int spacing = optics::kSpacing.control.min; spacing <= optics::kSpacing.control.max; ++spacing) {
        const long um = optics::kSpacing.units(spacing);
        const double mm = optics::fringeSpacingMm(Experiment({row, spacing, distance, 10}));
        ASSERT_EQ(std::nearbyint(mm), nearestHalvesToEven(lambda * cm, 100 * um)) << row << " " << spacing << " " << distance;
        halves += (2 * lambda * cm) % (100 * um) == 0 && (lambda * cm) % (100 * um) != 0;
      }
      for (int width = optics::kSlitWidth.control.min; width <= optics::kSlitWidth.control.max; ++width) {
        const long nm = optics::kSlitWidth.units(width);
        const double mm = optics::envelopeZeroMm(Experiment({row, 20, distance, width}), 1);
        ASSERT_EQ(std::nearbyint(mm), nearestHalvesToEven(10 * lambda * cm, nm)) << row << " " << width << " " << distance;
        halves += (20 * lambda * cm) % nm == 0 && (10 * lambda * cm) % nm != 0;
      }
    }
  }
  EXPECT_GT(halves, 1000) << "the grid holds exact halves, where rounding up would differ";
}

}  // namespace
