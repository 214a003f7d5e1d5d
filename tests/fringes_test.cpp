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

// The closed form x = L·tan(asin(n·λ/w)) of every order n that exists and
// lies on the screen, |x| ≤ 180 mm, from -x to +x: the maxima with w = d,
// the envelope's dark bands with w = a (order 0 is no dark band).
std::vector<std::pair<int, long double>> closedForms(const Experiment& e, long double width, bool withZero) {
  const Si s = si(e);
  std::vector<std::pair<int, long double>> all;
  for (int n = -400; n <= 400; ++n) {
    const long double sine = n * s.wavelength / width;
    if ((n == 0 && !withZero) || std::fabs(sine) >= 1) continue;
    const long double x = s.distance * std::tan(std::asin(sine)) * 1e3L;
    if (std::fabs(x) <= 180) all.emplace_back(n, x);
  }
  return all;
}

void expectSame(const std::vector<optics::Fringe>& got, const std::vector<std::pair<int, long double>>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].order, want[i].first) << i;
    EXPECT_TRUE(near(got[i].xMm, want[i].second, 1e-12L)) << "order " << want[i].first;
  }
}

TEST(Fringes, MaximaAndDarkBandsOnTheScreen) {
  for (const ControlPositions& p : kExperiments) {
    SCOPED_TRACE(describe(p));
    const Experiment e(p);
    const Si s = si(e);
    const auto maxima = closedForms(e, s.spacing, true);
    expectSame(optics::maximaOnScreen(e), maxima);
    // About 2·180 mm / (λL/d) of them, and the central one always.
    EXPECT_NEAR(static_cast<double>(maxima.size()), 2 * 180 / optics::fringeSpacingMm(e), 2.0);
    const auto bands = closedForms(e, s.slitWidth, false);
    expectSame(optics::darkBandsOnScreen(e), bands);
    if (p.narrowSlits) {
      EXPECT_TRUE(bands.empty());
    }
    for (const int k : {-3, -1, 1, 2}) {
      const std::optional<double> x = optics::darkBandMm(e, k);
      const long double sine = k * s.wavelength / s.slitWidth;
      ASSERT_EQ(x.has_value(), std::fabs(sine) < 1) << k;
      if (x) {
        EXPECT_TRUE(near(*x, s.distance * std::tan(std::asin(sine)) * 1e3L, 1e-12L)) << k;
      }
    }
  }
  // 380 nm, 1.50 m, 10000 nm: the nearest envelope, with bands out to k = ±3
  // (a·sin θ = 3λ at 172.1 mm).
  const std::vector<optics::Fringe> bands = optics::darkBandsOnScreen(Experiment({1, 40, 170, 100}));
  ASSERT_EQ(bands.size(), 6u);
  EXPECT_EQ(bands.front().order, -3);
  EXPECT_NEAR(bands.back().xMm, 172.1, 0.05);
}

TEST(Fringes, NearestNextAndPreviousMaximum) {
  for (const ControlPositions& p : kExperiments) {
    SCOPED_TRACE(describe(p));
    const Experiment e(p);
    const auto maxima = closedForms(e, si(e).spacing, true);
    std::vector<double> xs{-180, -179.4, -100.2, -3, -0.4, 0, 0.4, 7.3, 55.55, 120, 179.9, 180};
    for (const auto& fringe : maxima) {
      const double x = *optics::maximumMm(e, fringe.first);
      xs.insert(xs.end(), {x, x + 0.3, x - 0.3});  // on a maximum and just beside it
    }
    for (const double x : xs) {
      SCOPED_TRACE(x);
      long double best = 1e9L;
      int nearest = 0;
      std::optional<int> next, previous;
      for (const auto& [m, at] : maxima) {
        if (std::fabs(at - x) < best) best = std::fabs(at - x), nearest = m;
        if (!next && at > x && !near(static_cast<double>(at), x, 1e-15L)) next = m;
        if (at < x && !near(static_cast<double>(at), x, 1e-15L)) previous = m;
      }
      EXPECT_EQ(optics::nearestMaximum(e, x).order, nearest);
      const std::optional<optics::Fringe> n = optics::nextMaximum(e, x);
      const std::optional<optics::Fringe> b = optics::previousMaximum(e, x);
      EXPECT_EQ(n ? std::optional<int>(n->order) : std::nullopt, next);
      EXPECT_EQ(b ? std::optional<int>(b->order) : std::nullopt, previous);
      if (n) {
        EXPECT_EQ(n->xMm, optics::maximumMm(e, n->order));
      }
    }
  }
  // Beyond the last maximum on the screen there is no next one, and the
  // nearest stays on the screen even where the next order lies just off it.
  const Experiment start({1, 20, 170, 10});  // 380 nm, 0.020 mm, 1.50 m: λL/d = 28.5 mm
  const optics::Fringe last = optics::maximaOnScreen(start).back();
  EXPECT_EQ(last.order, 6);
  EXPECT_FALSE(optics::nextMaximum(start, last.xMm).has_value());
  EXPECT_FALSE(optics::previousMaximum(start, -last.xMm).has_value());
  EXPECT_EQ(optics::nearestMaximum(start, 180).order, 6);
  EXPECT_EQ(optics::nearestMaximum(start, -180).order, -6);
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
