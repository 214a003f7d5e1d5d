#include "optics/trig.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <vector>

namespace {

// Arguments where sine and cosine are hard: a sweep past the model's
// largest phases, and the doubles nearest to multiples of π/2 (where the
// reduction cancels) up to the end of the range, with their neighbours.
std::vector<double> hardArguments() {
  std::vector<double> xs;
  for (int k = 0; k <= 140000; ++k) xs.push_back(-50.0 + k * 7.1428617e-4);
  const long double halfPi = std::numbers::pi_v<long double> / 2;
  for (long k = 1; k < 660000; k = k < 2000 ? k + 1 : k * 101 / 100) {
    const double nearest = static_cast<double>(k * halfPi);
    for (double x : {std::nextafter(nearest, 0.0), nearest, std::nextafter(nearest, 1e9)}) {
      xs.push_back(x);
      xs.push_back(-x);
    }
  }
  for (double x : {0.7853981633974483, 0.7853981633974484, 2.356194490192345, 1e-9, 3e-8, 1.5e-8}) xs.push_back(x);
  return xs;
}

// How far a double is from a more precise value, in units of the last place
// of the double nearest that value.
double ulpsFrom(double got, long double precise) {
  const double nearest = static_cast<double>(precise);
  const double ulp = std::nextafter(std::fabs(nearest), std::numeric_limits<double>::infinity()) - std::fabs(nearest);
  return static_cast<double>(std::fabs(static_cast<long double>(got) - precise) / ulp);
}

// Within one unit in the last place of the exact value everywhere, against
// the C library's long double functions where those are known to be more
// precise than double (glibc's, x87's 64-bit and IEEE quad significands).
TEST(Trig, WithinOneUlpOfAMorePreciseLibrary) {
#if defined(__GLIBC__) && LDBL_MANT_DIG >= 64
  double worstSine = 0, worstCosine = 0;
  long exactlyRounded = 0, count = 0;
  for (const double x : hardArguments()) {
    const long double s = std::sin(static_cast<long double>(x));
    const long double c = std::cos(static_cast<long double>(x));
    worstSine = std::max(worstSine, ulpsFrom(optics::sine(x), s));
    worstCosine = std::max(worstCosine, ulpsFrom(optics::cosine(x), c));
    exactlyRounded += (optics::sine(x) == static_cast<double>(s)) + (optics::cosine(x) == static_cast<double>(c));
    count += 2;
  }
  EXPECT_LT(worstSine, 1.0);
  EXPECT_LT(worstCosine, 1.0);
  // How often the result is the double nearest the library's: a figure for
  // the record, not a promise.
  std::printf("sine and cosine: worst %.3f and %.3f ulp; %ld of %ld results the nearest double\n", worstSine,
              worstCosine, exactlyRounded, count);
#else
  GTEST_SKIP() << "no long double library known to be more precise here";
#endif
}

// The program draws one half of the screen and mirrors it: −x must give
// the same magnitude to the last bit. And nothing the model's fault check
// reads is raised on the way.
TEST(Trig, OddAndEvenToTheLastBitWithoutFaults) {
  std::feclearexcept(FE_ALL_EXCEPT);
  for (const double x : hardArguments()) {
    ASSERT_EQ(optics::sine(-x), -optics::sine(x)) << x;
    ASSERT_EQ(optics::cosine(-x), optics::cosine(x)) << x;
  }
  EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0);
}

TEST(Trig, SpecialValues) {
  EXPECT_FALSE(std::signbit(optics::sine(0.0)));
  EXPECT_TRUE(std::signbit(optics::sine(-0.0)));
  EXPECT_EQ(optics::cosine(-0.0), 1.0);
  EXPECT_EQ(optics::sine(1e-300), 1e-300);
  EXPECT_EQ(optics::sine(std::numeric_limits<double>::denorm_min()), std::numeric_limits<double>::denorm_min());
  EXPECT_EQ(optics::cosine(1e-9), 1.0);
  // π/2 and π as doubles are not the exact angles: the results are the
  // residues, not 0.
  EXPECT_EQ(optics::sine(std::numbers::pi / 2), 1.0);
  EXPECT_EQ(optics::cosine(std::numbers::pi / 2), 6.123233995736766e-17);
  EXPECT_EQ(optics::sine(std::numbers::pi), 1.2246467991473532e-16);
  EXPECT_EQ(optics::cosine(std::numbers::pi), -1.0);
}

TEST(Trig, OutsideTheRangeIsAnInvalidOperation) {
  const double inf = std::numeric_limits<double>::infinity();
  const double beyond = std::ldexp(std::numbers::pi / 2, 20) * 1.0001;
  for (const double x : {inf, -inf, std::numeric_limits<double>::quiet_NaN(), beyond, -beyond, 1e300}) {
    for (double (*f)(double) : {optics::sine, optics::cosine}) {
      std::feclearexcept(FE_ALL_EXCEPT);
      EXPECT_TRUE(std::isnan(f(x))) << x;
      EXPECT_TRUE(std::fetestexcept(FE_INVALID)) << x;
    }
  }
  // The last argument in range still has a value.
  std::feclearexcept(FE_ALL_EXCEPT);
  const double last = std::ldexp(std::numbers::pi / 2, 20) * 0.9999;
  EXPECT_FALSE(std::isnan(optics::sine(last)));
  EXPECT_FALSE(std::fetestexcept(FE_INVALID));
}

}  // namespace
