#pragma once
// White light worked out plainly from the CIE data and the model's own
// intensities, straight loops and the C library's pow, for the tests to
// hold the fast profile, the pictures and the data files against; and the
// table of settings they are held at.

#include <algorithm>
#include <array>
#include <cmath>

#include "optics/experiment.h"
#include "optics/model.h"
#include "optics/white_light.h"

namespace plain_white {

using optics::Illuminant;

inline constexpr Illuminant kIlluminants[] = {Illuminant::kD65, Illuminant::kA};

inline double encodedPlainly(double v) { return v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055; }

struct Plain {
  std::array<double, 181> luminance{};
  std::array<double, 181> chartValue{};          // 72·Y/Y₀ before rounding
  std::array<std::array<double, 3>, 181> rgb{};  // 255·encoded, before rounding
};

inline std::array<double, 3> plainTristimulus(int x, optics::Params p, Illuminant illuminant) {
  std::array<double, 3> t{};
  for (int nm = optics::kFirstWavelength; nm <= optics::kLastWavelength; ++nm) {
    p.wavelengthNm = nm;
    const double i = optics::intensity(x, p);
    const double s = optics::relativePowerAt(illuminant, nm);
    const optics::ColourMatching m = optics::colourMatchingAt(nm);
    t[0] += s * m.x * i;
    t[1] += s * m.y * i;
    t[2] += s * m.z * i;
  }
  return t;
}

inline std::array<double, 3> plainRgb(const std::array<double, 3>& t) {
  const double m[3][3] = {{3.2406, -1.5372, -0.4986}, {-0.9689, 1.8758, 0.0415}, {0.0557, -0.2040, 1.0570}};
  std::array<double, 3> rgb{};
  for (int c = 0; c < 3; ++c) rgb[c] = m[c][0] * t[0] + m[c][1] * t[1] + m[c][2] * t[2];
  return rgb;
}

// Desaturated toward the display's grey of the same luminance, as little
// as brings every channel into 0..1.
inline std::array<double, 3> plainIntoGamut(std::array<double, 3> rgb) {
  const double grey = std::clamp(0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2], 0.0, 1.0);
  double keep = 1;
  for (double v : rgb) {
    if (v < 0) keep = std::min(keep, grey / (grey - v));
    if (v > 1) keep = std::min(keep, (1 - grey) / (v - grey));
  }
  for (double& v : rgb) v = std::clamp(grey + keep * (v - grey), 0.0, 1.0);
  return rgb;
}

inline Plain plainProfile(const optics::Params& params, Illuminant illuminant) {
  Plain plain;
  const std::array<double, 3> centre = plainTristimulus(0, params, illuminant);
  const std::array<double, 3> centreRgb = plainRgb(centre);
  for (int x = 0; x <= 180; ++x) {
    const std::array<double, 3> t = plainTristimulus(x, params, illuminant);
    plain.luminance[x] = t[1] / centre[1];
    plain.chartValue[x] = 72 * plain.luminance[x];
    std::array<double, 3> rgb = plainRgb(t);
    for (int c = 0; c < 3; ++c) rgb[c] /= centreRgb[c];
    rgb = plainIntoGamut(rgb);
    for (int c = 0; c < 3; ++c) plain.rgb[x][c] = 255 * encodedPlainly(rgb[c]);
  }
  return plain;
}

// How far a value before rounding lies from the nearest half.
inline double fromHalf(double v) { return std::abs(v - std::floor(v) - 0.5); }

// A byte or a row may differ from the plain one only where the plain value
// lies within this of a half; such places are counted.
inline constexpr double kNearHalf = 1e-9;
// The luminance, fast against plain.
inline constexpr double kLuminanceAgreement = 1e-12;

struct Setting {
  const char* name;
  int spacing, distance, slitWidth;
  bool narrow;
};
inline constexpr Setting kSettings[] = {
    {"start: 0.020 mm, 1.50 m, 1000 nm", 20, 170, 10, false},
    {"narrow slits, 0.020 mm, 2.00 m", 20, 220, 10, true},
    {"narrow slits, 0.040 mm, 1.50 m", 40, 170, 10, true},
    {"most fringes: 0.040 mm, 1.50 m, 10000 nm", 40, 170, 100, false},
    {"fewest: 0.020 mm, 2.00 m, 1000 nm", 20, 220, 10, false},
    {"d/a = 2: 0.020 mm, 10000 nm", 20, 170, 100, false},
    {"d/a = 4: 0.020 mm, 5000 nm", 20, 185, 50, false},
    {"d/a = 4: 0.040 mm, 10000 nm", 40, 220, 100, false},
    {"between: 0.033 mm, 1.61 m, 3700 nm", 33, 181, 37, false},
};

inline optics::ControlPositions positionsOf(const Setting& s) {
  return {optics::kWavelength.control.start, s.spacing, s.distance, s.slitWidth, s.narrow};
}

}  // namespace plain_white
