#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace optics {

// Visible wavelengths in whole nanometres, one row each, the first row 1.
inline constexpr int kSpectrumRows = 381;
inline constexpr int kFirstWavelength = 380;
inline constexpr int kLastWavelength = 760;

// Row i of the table holds the wavelength 379 + i nm.
constexpr int wavelengthOfRow(int row) { return kFirstWavelength - 1 + row; }
constexpr int rowOfWavelength(int wavelengthNm) { return wavelengthNm - (kFirstWavelength - 1); }

struct SpectrumRow {
  std::int32_t wavelength = 0;  // nm
  std::int32_t r = 0;
  std::int32_t g = 0;
  std::int32_t b = 0;

  friend constexpr bool operator==(const SpectrumRow&, const SpectrumRow&) = default;
};

namespace detail {
[[noreturn]] void throwRowOutOfRange(int row);
[[noreturn]] void throwWavelengthOutOfRange(int wavelengthNm);
}  // namespace detail

// The colour of a whole wavelength in nm (380..760): eleven linear pieces
// with integer slopes, so integer arithmetic is exact. Anything outside
// throws std::out_of_range.
constexpr SpectrumRow spectrumColour(int l) {
  if (l < kFirstWavelength || l > kLastWavelength) detail::throwWavelengthOutOfRange(l);
  // Both bounds of every piece belong to it. The red piece from 561 nm
  // deliberately starts lower (143) than the 521..560 nm line would continue,
  // so that red reaches exactly 255 at 589 nm.
  // clang-format off
  if (l <= 420) return {l, 122 - 3 * (l - 380), 0, 255};             // violet
  if (l <= 450) return {l, 0, 5 * (l - 420), 255};                   // blue
  if (l <= 475) return {l, 0, 150 + 4 * (l - 450), 255 - 4 * (l - 450)};
  if (l <= 500) return {l, 0, 255, 155 - 5 * (l - 475)};             // cyan
  if (l <= 520) return {l, 2 * (l - 500), 255, 25 - (l - 500)};      // green
  if (l <= 560) return {l, 40 + 3 * (l - 520), 255, 0};
  if (l <= 589) return {l, 139 + 4 * (l - 560), 255, 0};             // yellow
  if (l <= 620) return {l, 255, 255 - 2 * (l - 590), 0};             // orange
  if (l <= 640) return {l, 255, 195 - 4 * (l - 620), 0};
  if (l <= 697) return {l, 255, 115 - 2 * (l - 640), 0};             // red
  return {l, 255 - 2 * (l - 697), 0, 0};                             // darkening red
  // clang-format on
}

// The colour table of the visible spectrum, every row filled in increasing
// order when it is made. Held column by column (all wavelengths, then all
// reds, greens, blues).
class Spectrum {
 public:
  enum Column { kWavelength = 0, kRed = 1, kGreen = 2, kBlue = 3 };

  constexpr Spectrum() {
    for (int row = 1; row <= kSpectrumRows; ++row) {
      const SpectrumRow colour = spectrumColour(wavelengthOfRow(row));
      const std::size_t i = index(row);
      columns_[kWavelength][i] = colour.wavelength;
      columns_[kRed][i] = colour.r;
      columns_[kGreen][i] = colour.g;
      columns_[kBlue][i] = colour.b;
    }
  }

  // row: 1 to kSpectrumRows; anything else throws std::out_of_range.
  constexpr SpectrumRow row(int row) const {
    const std::size_t i = index(row);
    return {columns_[kWavelength][i], columns_[kRed][i], columns_[kGreen][i], columns_[kBlue][i]};
  }
  constexpr std::int32_t at(Column column, int row) const { return columns_[column][index(row)]; }

 private:
  static constexpr std::size_t index(int row) {
    if (row < 1 || row > kSpectrumRows) detail::throwRowOutOfRange(row);
    return static_cast<std::size_t>(row - 1);
  }
  std::array<std::array<std::int32_t, kSpectrumRows>, 4> columns_{};
};

// The table, made once, when the program is compiled.
inline constexpr Spectrum kSpectrum;

}  // namespace optics
