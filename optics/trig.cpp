// The method and its constants are those of fdlibm's k_sin.c, k_cos.c and
// e_rem_pio2.c, in the form musl keeps them:
//
//   Copyright (C) 1993 by Sun Microsystems, Inc. All rights reserved.
//   Developed at SunSoft, a Sun Microsystems, Inc. business.
//   Permission to use, copy, modify, and distribute this software is freely
//   granted, provided that this notice is preserved.
#include "optics/trig.h"

#include <bit>
#include <cfenv>
#include <cstdint>
#include <limits>

namespace optics {

namespace {

// The upper 32 bits of x without its sign, where the ranges below are read.
std::uint32_t magnitudeWord(double x) {
  return static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(x) >> 32) & 0x7fffffffu;
}

int biasedExponent(double x) { return static_cast<int>(std::bit_cast<std::uint64_t>(x) >> 52) & 0x7ff; }

// sin(x + y) for |x + y| <= π/4, y the tail of a reduced argument; tail
// false when there is none.
double kernelSine(double x, double y, bool tail) {
  constexpr double kS1 = -1.66666666666666324348e-01;
  constexpr double kS2 = 8.33333333332248946124e-03;
  constexpr double kS3 = -1.98412698298579493134e-04;
  constexpr double kS4 = 2.75573137070700676789e-06;
  constexpr double kS5 = -2.50507602534068634195e-08;
  constexpr double kS6 = 1.58969099521155010221e-10;
  const double z = x * x;
  const double w = z * z;
  const double r = kS2 + z * (kS3 + z * kS4) + z * w * (kS5 + z * kS6);
  const double v = z * x;
  if (!tail) return x + v * (kS1 + z * r);
  return x - ((z * (0.5 * y - v * r) - y) - v * kS1);
}

// cos(x + y) for |x + y| <= π/4.
double kernelCosine(double x, double y) {
  constexpr double kC1 = 4.16666666666666019037e-02;
  constexpr double kC2 = -1.38888888888741095749e-03;
  constexpr double kC3 = 2.48015872894767294178e-05;
  constexpr double kC4 = -2.75573143513906633035e-07;
  constexpr double kC5 = 2.08757232129817482790e-09;
  constexpr double kC6 = -1.13596475577881948265e-11;
  const double z = x * x;
  double w = z * z;
  const double r = z * (kC1 + z * (kC2 + z * kC3)) + w * w * (kC4 + z * (kC5 + z * kC6));
  const double hz = 0.5 * z;
  w = 1.0 - hz;
  return w + (((1.0 - w) - hz) + (z * r - x * y));
}

// x − n·π/2 as head + tail, |head + tail| <= π/4, with π/2 in three
// 33-bit parts and their tails, used as far as cancellation needs them.
struct Reduced {
  int quadrant;  // n mod 4
  double head, tail;
};

Reduced reduce(double x) {
  constexpr double kToInteger = 1.5 / std::numeric_limits<double>::epsilon();
  constexpr double kQuarterPi = 7.85398163397448278999e-01;
  constexpr double kTwoOverPi = 6.36619772367581382433e-01;
  constexpr double kHalfPi1 = 1.57079632673412561417e+00;
  constexpr double kHalfPi1Tail = 6.07710050650619224932e-11;
  constexpr double kHalfPi2 = 6.07710050630396597660e-11;
  constexpr double kHalfPi2Tail = 2.02226624879595063154e-21;
  constexpr double kHalfPi3 = 2.02226624871116645580e-21;
  constexpr double kHalfPi3Tail = 8.47842766036889956997e-32;

  // The nearest integer to x·2/π, rounded to nearest by the addition.
  double fn = x * kTwoOverPi + kToInteger - kToInteger;
  int n = static_cast<int>(fn);
  double r = x - fn * kHalfPi1;
  double w = fn * kHalfPi1Tail;
  if (r - w < -kQuarterPi) {
    --n, fn = fn - 1;
    r = x - fn * kHalfPi1;
    w = fn * kHalfPi1Tail;
  } else if (r - w > kQuarterPi) {
    ++n, fn = fn + 1;
    r = x - fn * kHalfPi1;
    w = fn * kHalfPi1Tail;
  }
  double head = r - w;
  const int exponent = biasedExponent(x);
  if (exponent - biasedExponent(head) > 16) {
    // Cancellation: a second part of π/2, good to 118 bits.
    double t = r;
    w = fn * kHalfPi2;
    r = t - w;
    w = fn * kHalfPi2Tail - ((t - r) - w);
    head = r - w;
    if (exponent - biasedExponent(head) > 49) {
      // And a third, good to 151 bits: enough for every double in range.
      t = r;
      w = fn * kHalfPi3;
      r = t - w;
      w = fn * kHalfPi3Tail - ((t - r) - w);
      head = r - w;
    }
  }
  return {n & 3, head, (r - head) - w};
}

// Within the range the three-part reduction covers: |x| < 2^20·π/2.
bool reducible(std::uint32_t word) { return word < 0x413921fbu; }

double invalid() {
  std::feraiseexcept(FE_INVALID);
  return std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

double sine(double x) {
  const std::uint32_t word = magnitudeWord(x);
  if (word <= 0x3fe921fbu) {           // |x| <= about π/4
    if (word < 0x3e500000u) return x;  // |x| < 2^-26: sin x rounds to x
    return kernelSine(x, 0.0, false);
  }
  if (!reducible(word)) return invalid();  // also infinities and NaNs
  const Reduced r = reduce(x);
  switch (r.quadrant) {
    case 0:
      return kernelSine(r.head, r.tail, true);
    case 1:
      return kernelCosine(r.head, r.tail);
    case 2:
      return -kernelSine(r.head, r.tail, true);
    default:
      return -kernelCosine(r.head, r.tail);
  }
}

double cosine(double x) {
  const std::uint32_t word = magnitudeWord(x);
  if (word <= 0x3fe921fbu) {
    if (word < 0x3e46a09eu) return 1.0;  // |x| < 2^-27·√2: cos x rounds to 1
    return kernelCosine(x, 0.0);
  }
  if (!reducible(word)) return invalid();
  const Reduced r = reduce(x);
  switch (r.quadrant) {
    case 0:
      return kernelCosine(r.head, r.tail);
    case 1:
      return -kernelSine(r.head, r.tail, true);
    case 2:
      return -kernelCosine(r.head, r.tail);
    default:
      return kernelSine(r.head, r.tail, true);
  }
}

}  // namespace optics
