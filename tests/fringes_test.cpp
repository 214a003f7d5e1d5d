#include "optics/fringes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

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

// The orders' places and the dark bands in the model's own phases: β of the
// place of order m is m·π, α of the dark band of order k is k·π, to the
// last bits, each on the side of its sign; and the lists hold exactly those
// on the screen.
TEST(Fringes, OrderPlacesAndDarkBandsAreWhereTheModelsPhasesAreMultiplesOfPi) {
  constexpr long double pi = 3.141592653589793238462643383279L;
  for (const ControlPositions& p : kExperiments) {
    SCOPED_TRACE(describe(p));
    const Experiment e(p);
    const optics::Params params = e.params();
    EXPECT_EQ(optics::orderPlaceMm(e, 0), 0.0);
    for (const int m : {-40, -7, -1, 1, 2, 12, 40}) {
      EXPECT_TRUE(near(optics::beta(optics::orderPlaceMm(e, m), params), m * pi)) << m;
      EXPECT_EQ(optics::orderPlaceMm(e, -m), -optics::orderPlaceMm(e, m)) << m;
      // The small-angle m·λL/d, to the model's four-decimal π.
      EXPECT_TRUE(near(optics::orderPlaceMm(e, m), m * optics::fringeSpacingMm(e) * pi / optics::kPiToFourPlaces)) << m;
      EXPECT_TRUE(near(optics::alpha(optics::darkBandMm(e, m), params), m * pi)) << m;
    }
    const auto expectOnScreen = [](const std::vector<optics::Fringe>& got, int first, auto place) {
      std::vector<optics::Fringe> want;
      for (int n = -400; n <= 400; ++n) {
        if (std::abs(n) >= first && std::abs(place(n)) <= 180) want.push_back({n, place(n)});
      }
      EXPECT_EQ(got, want);
    };
    expectOnScreen(optics::orderPlacesOnScreen(e), 0, [&](int m) { return optics::orderPlaceMm(e, m); });
    expectOnScreen(optics::darkBandsOnScreen(e), 1, [&](int k) { return optics::darkBandMm(e, k); });
    EXPECT_NEAR(static_cast<double>(optics::orderPlacesOnScreen(e).size()), 2 * 180 / optics::fringeSpacingMm(e), 2.0);
    if (p.narrowSlits) {
      EXPECT_TRUE(optics::darkBandsOnScreen(e).empty());
    }
  }
  // 380 nm, 1.50 m, 10000 nm: the nearest envelope, bands out to k = ±3
  // (3·λL/a = 171.0 mm).
  const std::vector<optics::Fringe> bands = optics::darkBandsOnScreen(Experiment({1, 40, 170, 100}));
  ASSERT_EQ(bands.size(), 6u);
  EXPECT_EQ(bands.front().order, -3);
  EXPECT_NEAR(bands.back().xMm, 171.0, 0.01);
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
      const long double pi = optics::kPiToFourPlaces;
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
        ASSERT_EQ(std::nearbyint(mm), nearestHalvesToEven(lambda * cm, 100 * um))
            << row << " " << spacing << " " << distance;
        halves += (2 * lambda * cm) % (100 * um) == 0 && (lambda * cm) % (100 * um) != 0;
      }
      for (int width = optics::kSlitWidth.control.min; width <= optics::kSlitWidth.control.max; ++width) {
        const long nm = optics::kSlitWidth.units(width);
        const double mm = optics::envelopeZeroMm(Experiment({row, 20, distance, width}), 1);
        ASSERT_EQ(std::nearbyint(mm), nearestHalvesToEven(10 * lambda * cm, nm))
            << row << " " << width << " " << distance;
        halves += (20 * lambda * cm) % nm == 0 && (10 * lambda * cm) % nm != 0;
      }
    }
  }
  EXPECT_GT(halves, 1000) << "the grid holds exact halves, where rounding up would differ";
}

}  // namespace
