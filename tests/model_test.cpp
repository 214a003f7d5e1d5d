#include "optics/model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "optics/trig.h"
#include "tests/model_grid.h"

namespace {

using optics::Params;

constexpr Params kExample{500, 0.020, 1.5, 1000};  // 500 nm, 0.020 mm, 1.50 m, 1000 nm
constexpr Params kLargestPhases{380, 0.040, 1.5, 10000};

TEST(Model, WorkedExamples) {
  struct Case {
    Params params;
    double screenMm;
    double beta, alpha, intensity;
    int chartRow;
  };
  const Case cases[] = {
      {kExample, 10, 0.837733, 0.041887, 0.447499, 42},       {kExample, -10, -0.837733, -0.041887, 0.447499, 42},
      {kExample, 37, 3.0995, 0.15498, 0.990272, 3},           {kLargestPhases, 180, 39.682, 9.9205, 0.000369, 74},
      {kLargestPhases, -180, -39.682, -9.9205, 0.000369, 74},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screenMm);
    EXPECT_NEAR(optics::beta(c.screenMm, c.params), c.beta, 5e-4 * std::abs(c.beta));
    EXPECT_NEAR(optics::alpha(c.screenMm, c.params), c.alpha, 5e-4 * std::abs(c.alpha));
    EXPECT_NEAR(optics::intensity(c.screenMm, c.params), c.intensity, 1e-6);
    EXPECT_EQ(optics::evaluate(c.screenMm, c.params).chartRow, c.chartRow);
  }
  EXPECT_NEAR(72 * optics::intensity(10, kExample), 32.22, 0.005);
}

// Every operation is one double operation in a fixed order: these are the
// doubles that order gives, bit for bit, on every processor.
TEST(Model, EvaluationFollowsTheOrderOfOperations) {
  double betaNumerator = 3.1415 * 0.020;
  betaNumerator = betaNumerator * 10;
  betaNumerator = betaNumerator * 1000;
  const double beta = betaNumerator / (1.5 * 500);
  EXPECT_EQ(optics::beta(10, kExample), beta);
  double alphaNumerator = 1000 * 3.1415;
  alphaNumerator = alphaNumerator * 10;
  double alphaDenominator = 1000 * 1.5;
  alphaDenominator = alphaDenominator * 500;
  const double alpha = alphaNumerator / alphaDenominator;
  EXPECT_EQ(optics::alpha(10, kExample), alpha);
  // π is 3.1415, not the full value.
  EXPECT_NE(optics::beta(10, kExample), 1000 * std::numbers::pi * 0.020 * 10 / (1.5 * 500));

  // The diffraction quotient multiplies twice; squaring it first rounds
  // differently at some positions, and the model must not.
  int positionsWhereTheSquareDiffers = 0;
  for (int screenMm = 1; screenMm <= 180; ++screenMm) {
    const double cosine = optics::cosine(optics::beta(screenMm, kExample));
    const double envelope = optics::sine(optics::alpha(screenMm, kExample)) / optics::alpha(screenMm, kExample);
    const double twice = ((cosine * cosine) * envelope) * envelope;
    const double squared = (cosine * cosine) * (envelope * envelope);
    positionsWhereTheSquareDiffers += twice != squared;
    ASSERT_EQ(optics::intensity(screenMm, kExample), twice) << "x " << screenMm;
    const double scaled = (((cosine * cosine) * 72) * envelope) * envelope;
    ASSERT_EQ(optics::evaluate(screenMm, kExample).chartRow, 74 - static_cast<int>(std::nearbyint(scaled)))
        << "x " << screenMm;
  }
  EXPECT_GT(positionsWhereTheSquareDiffers, 0);
}

// Where 72·I is exactly a half, the row goes to the even neighbour. Far
// beyond the controls, at λ = 2^30 nm and L = 1 m, the division by L·λ is
// exact and α so small that sin α / α is exactly 1, so 72·I is 72·cos²β;
// the spacing is walked ulp by ulp to where cos²β is exactly 1/16 or 9/16.
TEST(Model, ChartRowRoundsHalvesToEven) {
  constexpr double kWavelengthNm = 1073741824;  // 2^30
  struct Case {
    double cosine;  // 1/4: 72·I = 4.5; 3/4: 72·I = 40.5
    int evenRow;    // 74 − 4, 74 − 40
  };
  for (const Case c : {Case{0.25, 70}, Case{0.75, 34}}) {
    const double cos2 = c.cosine * c.cosine;
    // β = π·d·x·1000 / (L·λ) at x = 1 mm.
    const double start = std::acos(c.cosine) * kWavelengthNm / (optics::kPiToFourPlaces * 1000);
    std::optional<Params> exact;
    double above = start, below = start;
    for (int step = 0; step < 2000 && !exact; ++step) {
      for (const double spacingMm : {above, below}) {
        const Params tried{kWavelengthNm, spacingMm, 1, 1};
        if (!exact && optics::intensity(1, tried) == cos2) exact = tried;
      }
      above = std::nextafter(above, 2 * start);
      below = std::nextafter(below, 0.0);
    }
    ASSERT_TRUE(exact) << "no spacing gives cos²β = " << cos2;
    const double alpha = optics::alpha(1, *exact);
    ASSERT_EQ(optics::sine(alpha) / alpha, 1.0);
    EXPECT_EQ(optics::evaluate(1, *exact).chartRow, c.evenRow) << "72·I = " << 72 * cos2;
  }
}

TEST(Model, CentreIsFullIntensityWithoutTouchingTheDiffractionFactor) {
  // A zero slit width would make sin α / α a 0/0 anywhere but at the centre.
  const Params zeroWidth{500, 0.020, 1.5, 0};
  EXPECT_NO_THROW({
    const double centre = optics::checked([&] { return optics::intensity(0, zeroWidth); });
    EXPECT_EQ(centre, 1.0);
  });
  EXPECT_EQ(optics::checked([&] { return optics::evaluate(0, zeroWidth).chartRow; }), 2);
  EXPECT_EQ(optics::intensity(-0.0, kLargestPhases), 1.0);
}

TEST(Model, FaultsBecomeErrorsNotNaN) {
  const Params zeroWidth{500, 0.020, 1.5, 0};
  EXPECT_THROW(optics::checked([&] { return optics::intensity(10, zeroWidth); }), optics::ArithmeticError);
  EXPECT_THROW(optics::checked([&] { return optics::evaluate(-10, zeroWidth).chartRow; }), optics::ArithmeticError);
  const Params noDistance{500, 0.020, 0, 1000};
  try {
    optics::checked([&] { return optics::intensity(10, noDistance); });
    FAIL() << "division by zero went unnoticed";
  } catch (const optics::ArithmeticError& e) {
    EXPECT_NE(std::string(e.what()).find("dzielenie przez zero"), std::string::npos) << e.what();
  }
  // β overflows a double where an 80-bit one did not: an error too.
  const Params hugeSpacing{500, 1e306, 1.5, 1000};
  try {
    optics::checked([&] { return optics::intensity(10, hugeSpacing); });
    FAIL() << "overflow went unnoticed";
  } catch (const optics::ArithmeticError& e) {
    EXPECT_NE(std::string(e.what()).find("przepełnienie"), std::string::npos) << e.what();
  }
  // Flags raised before an evaluation do not count against it, and a failed
  // check leaves none behind.
  std::feraiseexcept(FE_INVALID);
  EXPECT_NO_THROW(optics::checked([&] { return optics::intensity(10, kExample); }));
  EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0);
}

// A NaN that comes in raises no flag on its way through, and has no chart
// row: it is an error, never a number converted from NaN.
TEST(Model, NaNParametersHaveNoChartRow) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Params cases[] = {{nan, 0.020, 1.5, 1000}, {500, nan, 1.5, 1000}, {500, 0.020, nan, 1000}};
  for (const Params& params : cases) {
    EXPECT_THROW(optics::evaluate(10, params).chartRow, optics::ArithmeticError);
    EXPECT_THROW(optics::checked([&] { return optics::evaluate(-10, params).chartRow; }), optics::ArithmeticError);
  }
}

TEST(Model, NarrowSlitsGiveFringesOfEqualHeight) {
  for (double wavelengthNm : {380.0, 570.0, 760.0}) {
    for (double distanceM : {1.5, 2.0}) {
      const Params params{wavelengthNm, 0.020, distanceM, 1};
      for (int screenMm = 1; screenMm <= 180; ++screenMm) {
        const double alpha = optics::alpha(screenMm, params);
        EXPECT_LT(std::abs(alpha), 1.0e-3);
        const double envelope = optics::sine(alpha) / alpha;
        EXPECT_GT(envelope * envelope, 0.9999996);
      }
    }
  }
  // Bright fringes every L·λ·(π/3.1415)/(1000·d) mm: 28.5 mm here; each peaks
  // at row 2 or 3.
  const Params params{380, 0.020, 1.5, 1};
  for (int fringe = 1; fringe <= 6; ++fringe) {
    const int nearest = static_cast<int>(std::lround(28.5 * fringe * std::numbers::pi / 3.1415));
    int highest = 74;
    for (int screenMm = nearest - 1; screenMm <= nearest + 1; ++screenMm) {
      highest = std::min(highest, optics::evaluate(screenMm, params).chartRow);
    }
    EXPECT_LE(highest, 3) << "fringe " << fringe;
  }
}

// Every fifth wavelength and spacing, distances at their ends and between,
// narrow slits and three slit widths: every screen position against the
// textbook formula. `make soak` sweeps every wavelength, spacing and distance.
TEST(Model, SampledGridAgreesWithTheTextbookFormula) {
  model_grid::Grid grid;
  for (int row = optics::kWavelength.control.min; row <= optics::kWavelength.control.max; row += 5) {
    grid.wavelengths.push_back(row);  // 380, 385, ... 760 nm
  }
  grid.spacings = {20, 25, 30, 35, 40};
  grid.distances = {170, 187, 203, 220};
  grid.slitWidths = {10, 31, 100};
  EXPECT_EQ(model_grid::sweep(grid), 77 * 5 * 4 * 4);
}

}  // namespace
