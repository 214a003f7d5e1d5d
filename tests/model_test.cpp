#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

#include "optics/model.h"

namespace {

using optics::Params;

constexpr Params kExample{500, 0.020, 1.5, 1000};       // 500 nm, 0.020 mm, 1.50 m, 1000 nm
constexpr Params kLargestPhases{380, 0.040, 1.5, 10000};

TEST(Model, WorkedExamples) {
  struct Case {
    Params p;
    double x;
    double beta, alpha, intensity;
    int ordinate;
  };
  const Case cases[] = {
      {kExample, 10, 0.837733, 0.041887, 0.447499, 42},
      {kExample, -10, -0.837733, -0.041887, 0.447499, 42},
      {kExample, 37, 3.0995, 0.15498, 0.990272, 3},
      {kLargestPhases, 180, 39.682, 9.9205, 0.000369, 74},
      {kLargestPhases, -180, -39.682, -9.9205, 0.000369, 74},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_NEAR(optics::beta(c.x, c.p), c.beta, 5e-4 * std::abs(c.beta));
    EXPECT_NEAR(optics::alpha(c.x, c.p), c.alpha, 5e-4 * std::abs(c.alpha));
    EXPECT_NEAR(optics::intensity(c.x, c.p), c.intensity, 1e-6);
    EXPECT_EQ(optics::chartRow(c.x, c.p), c.ordinate);
  }
  EXPECT_NEAR(72 * optics::intensity(10, kExample), 32.22, 0.005);
}

// The operations run in a fixed order in extended precision; these are the
// doubles that order gives, bit for bit.
TEST(Model, PhasesFollowTheOrderOfOperations) {
  using ext = long double;
  ext p = 3.1415L * 0.020;
  p = p * 10;
  p = p * 1000;
  EXPECT_EQ(optics::beta(10, kExample), static_cast<double>(p / (ext{1.5} * 500)));
  ext q = ext{1000} * 3.1415L;
  q = q * 10;
  ext r = 1000 * ext{1.5};
  r = r * 500;
  EXPECT_EQ(optics::alpha(10, kExample), static_cast<double>(q / r));
  // π is 3.1415, not the full value.
  EXPECT_NE(optics::beta(10, kExample), 1000 * M_PI * 0.020 * 10 / (1.5 * 500));
}

TEST(Model, CentreIsFullIntensityWithoutTouchingTheDiffractionFactor) {
  // A zero slit width would make sin α / α a 0/0 anywhere but at the centre.
  const Params zeroWidth{500, 0.020, 1.5, 0};
  EXPECT_NO_THROW({
    const double i = optics::checked([&] { return optics::intensity(0, zeroWidth); });
    EXPECT_EQ(i, 1.0);
  });
  EXPECT_EQ(optics::checked([&] { return optics::chartRow(0, zeroWidth); }), 2);
  EXPECT_EQ(optics::intensity(-0.0, kLargestPhases), 1.0);
}

TEST(Model, FaultsBecomeErrorsNotNaN) {
  const Params zeroWidth{500, 0.020, 1.5, 0};
  EXPECT_THROW(optics::checked([&] { return optics::intensity(10, zeroWidth); }),
               optics::ArithmeticError);
  EXPECT_THROW(optics::checked([&] { return optics::chartRow(-10, zeroWidth); }),
               optics::ArithmeticError);
  const Params noDistance{500, 0.020, 0, 1000};
  try {
    optics::checked([&] { return optics::intensity(10, noDistance); });
    FAIL() << "division by zero went unnoticed";
  } catch (const optics::ArithmeticError& e) {
    EXPECT_NE(std::string(e.what()).find("dzielenie przez zero"), std::string::npos) << e.what();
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
  for (const Params& p : cases) {
    EXPECT_THROW(optics::chartRow(10, p), optics::ArithmeticError);
    EXPECT_THROW(optics::checked([&] { return optics::chartRow(-10, p); }), optics::ArithmeticError);
  }
}

TEST(Model, NarrowSlitsGiveFringesOfEqualHeight) {
  for (double lam : {380.0, 570.0, 760.0}) {
    for (double L : {1.5, 2.0}) {
      const Params p{lam, 0.020, L, 1};
      for (int x = 1; x <= 180; ++x) {
        const double a = optics::alpha(x, p);
        EXPECT_LT(std::abs(a), 1.0e-3);
        const double s = std::sin(a) / a;
        EXPECT_GT(s * s, 0.9999996);
      }
    }
  }
  // Bright fringes every L·λ·(π/3.1415)/(1000·d) mm: 28.5 mm here; each peaks
  // at row 2 or 3.
  const Params p{380, 0.020, 1.5, 1};
  for (int k = 1; k <= 6; ++k) {
    const int nearest = static_cast<int>(std::lround(28.5 * k * M_PI / 3.1415));
    int best = 74;
    for (int x = nearest - 1; x <= nearest + 1; ++x) best = std::min(best, optics::chartRow(x, p));
    EXPECT_LE(best, 3) << "fringe " << k;
  }
}

// Every wavelength and spacing, the extreme and middle distances, the three
// kinds of slit width, every screen position: no fault, the ranges hold and
// the pattern is symmetric.
TEST(Model, ParameterGridSweep) {
  for (int lam = 380; lam <= 760; ++lam) {
    for (int pd = 20; pd <= 40; ++pd) {
      for (int pl : {170, 195, 220}) {
        for (int a : {1, 1000, 10000}) {
          const Params p{double(lam), double(static_cast<long double>(pd) / 1000),
                         double(static_cast<long double>(pl - 20) / 100), a};
          optics::checked([&] {
            for (int x = 0; x <= 180; ++x) {
              const double i = optics::intensity(x, p);
              const int o = optics::chartRow(x, p);
              const optics::Evaluation both = optics::evaluate(x, p);
              if (both.intensity != i || both.chartRow != o) {
                ADD_FAILURE() << "evaluate() differs at " << lam << " nm, d " << pd << ", L " << pl << ", a " << a
                              << ", x " << x;
              }
              if (!(i >= 0 && i <= 1) || o < 2 || o > 74 || i != optics::intensity(-x, p) ||
                  o != optics::chartRow(-x, p)) {
                ADD_FAILURE() << lam << " nm, d " << pd << ", L " << pl << ", a " << a << ", x "
                              << x << ": I " << i << ", row " << o;
              }
            }
            return 0;
          });
        }
      }
    }
  }
}

}  // namespace
