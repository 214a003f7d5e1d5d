#include "optics/spectrum.h"

#include <stdexcept>
#include <string>

namespace optics {

std::size_t Spectrum::index(int row) {
  if (row < 1 || row > kSpectrumRows) {
    throw std::out_of_range("spectrum row " + std::to_string(row) + " outside 1.." +
                            std::to_string(kSpectrumRows));
  }
  return static_cast<std::size_t>(row - 1);
}

SpectrumRow Spectrum::row(int row) const {
  const std::size_t i = index(row);
  return {columns_[kWavelength][i], columns_[kRed][i], columns_[kGreen][i], columns_[kBlue][i]};
}

std::int32_t Spectrum::at(Column column, int row) const { return columns_[column][index(row)]; }

void Spectrum::set(int row, const SpectrumRow& value) {
  const std::size_t i = index(row);
  columns_[kWavelength][i] = value.wavelength;
  columns_[kRed][i] = value.r;
  columns_[kGreen][i] = value.g;
  columns_[kBlue][i] = value.b;
}

SpectrumRow spectrumColour(int l) {
  if (l < kFirstWavelength || l > kLastWavelength) {
    throw std::out_of_range("wavelength " + std::to_string(l) + " nm outside the visible range");
  }
  // Both bounds of every piece belong to it. The red piece from 561 nm
  // deliberately starts lower (143) than the 521..560 nm line would continue,
  // so that red reaches exactly 255 at 589 nm.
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
}

void makeSpectrum(Spectrum& spectrum) {
  for (int row = 1; row <= kSpectrumRows; ++row) {
    spectrum.set(row, spectrumColour(wavelengthOfRow(row)));
  }
}

}  // namespace optics
