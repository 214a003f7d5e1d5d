#pragma once

#include <array>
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

// The colour table of the visible spectrum. Held column by column (all
// wavelengths, then all reds, greens, blues); every entry is zero until
// makeSpectrum() fills it.
class Spectrum {
 public:
  enum Column { kWavelength = 0, kRed = 1, kGreen = 2, kBlue = 3 };

  // row: 1 to kSpectrumRows; anything else throws std::out_of_range.
  SpectrumRow row(int row) const;
  std::int32_t at(Column column, int row) const;
  void set(int row, const SpectrumRow& value);

 private:
  static std::size_t index(int row);
  std::array<std::array<std::int32_t, kSpectrumRows>, 4> columns_{};
};

// The colour of a whole wavelength in nm (380..760): eleven linear pieces
// with integer slopes, so integer arithmetic is exact.
SpectrumRow spectrumColour(int wavelengthNm);

// Fills every row of the table, in increasing order.
void makeSpectrum(Spectrum& spectrum);

}  // namespace optics
