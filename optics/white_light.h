#pragma once

#include <array>
#include <cstdint>

#include "optics/model.h"
#include "optics/quantity.h"
#include "optics/spectrum.h"

// White light on the two slits: every whole wavelength of the spectrum
// table at once, each with the model's intensity, seen as one colour per
// screen position.
//
// The data are the CIE's: the 1931 2° colour matching functions x̄, ȳ, z̄
// and the relative spectral power of illuminants D65 (daylight) and A (an
// incandescent bulb), as Debian's colord-data package ships them
// (/usr/share/colord/cmf/CIE1931-2deg-XYZ.cmf, illuminant/CIE-D65.sp and
// illuminant/CIE-A.sp), read when the program is built and compiled in. The
// colour matching functions and D65 come in steps of 5 nm and are
// interpolated linearly to every whole nanometre, v(λ₀ + r) = v(λ₀) +
// ((v(λ₀ + 5) − v(λ₀))·r) / 5; illuminant A comes in steps of 1 nm as it is.
//
// At a screen position x the light has the tristimulus values
//   X = Σ S(λ)·x̄(λ)·I(x; λ),  Y and Z alike, λ = 380 … 760 nm,
// S·x̄ rounded once per wavelength, I the model's intensity at λ and the
// setting's d, L and a (optics::intensity). The centre, where every
// wavelength has I = 1, gives X₀, Y₀, Z₀. From them:
//   - the relative luminance Y/Y₀, 1 at the centre, never above 1;
//   - the chart row 74 − rounded(72·Y/Y₀), ties to even: rows 2..74, as the
//     monochrome chart forms them;
//   - linear sRGB, the standard matrix (IEC 61966-2-1) applied to X, Y, Z,
//     each channel divided by the centre's, so that the centre is exactly
//     white. For D65, sRGB's own white, that changes next to nothing; for A
//     it is an adaptation to the bulb's light, as the eye makes one: the
//     bulb's screen looks white in the middle, not orange;
//   - a colour outside the sRGB gamut (a channel below 0 or above 1) is
//     desaturated toward the grey of its own luminance on the display
//     (0.2126·R + 0.7152·G + 0.0722·B, held to 0..1), just as far as brings
//     every channel into 0..1: hue and brightness stay, only the
//     saturation a screen cannot show goes;
//   - each channel sRGB-encoded (the standard's piecewise curve) and
//     rounded to the nearest of 0..255, ties to even (srgbByte).
//
// Every step is a fixed sequence of double operations, and the curve's
// powers are worked out when the program is compiled: the same bytes on
// every processor and system.
namespace optics {

// The source of the white light.
enum class Illuminant { kD65, kA };

// The tables at a whole wavelength of the spectrum table, 380..760 nm;
// anything else throws std::out_of_range.
struct ColourMatching {
  double x, y, z;  // x̄, ȳ, z̄
};
ColourMatching colourMatchingAt(int wavelengthNm);
double relativePowerAt(Illuminant illuminant, int wavelengthNm);  // S(λ), 1 at 560 nm

struct Rgb8 {
  std::uint8_t r = 0, g = 0, b = 0;
  friend constexpr bool operator==(const Rgb8&, const Rgb8&) = default;
};

// A linear sRGB channel, 0..1, encoded and rounded to a byte: the byte
// nearest to 255·encode(v), ties to even, where encode is the standard's
// curve evaluated exactly (its 255 boundaries between bytes are worked out
// when the program is compiled). Below 0 gives 0, above 1 gives 255.
std::uint8_t srgbByte(double linear);

// The screen positions, −180 … 180 mm.
inline constexpr int kWhitePositions = 2 * kScreenHalfWidthMm + 1;

// What white light gives across the screen.
struct WhiteProfile {
  std::array<double, kWhitePositions> luminance{};  // Y/Y₀
  std::array<int, kWhitePositions> chartRow{};
  std::array<Rgb8, kWhitePositions> colour{};

  // At x = −180 … 180 mm.
  static constexpr std::size_t indexOf(int xMm) {
    return static_cast<std::size_t>(xMm) + static_cast<std::size_t>(kScreenHalfWidthMm);
  }
  double luminanceAt(int xMm) const { return luminance[indexOf(xMm)]; }
  int chartRowAt(int xMm) const { return chartRow[indexOf(xMm)]; }
  Rgb8 colourAt(int xMm) const { return colour[indexOf(xMm)]; }
};

// The profile of white light at the setting's d, L and a (its wavelength
// is not read), at every whole millimetre; the pattern is symmetric, so
// each x and −x are one evaluation. Throws ArithmeticError on a fault of
// the model, as the monochrome profile does.
//
// It does not call the model 381 × 181 times: for each wavelength β and α
// grow in equal steps with x, so their cosines and sines at x + 1 mm
// follow from those at x by a rotation through the model's β and α at
// 1 mm. The result lies within 1e-12 of the sums over the model's own
// intensities (the tests hold it there), far below what a byte or a chart
// row can show.
WhiteProfile whiteProfile(const Params& params, Illuminant illuminant);

}  // namespace optics
