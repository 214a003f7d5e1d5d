/*
 * Throws std::out_of_range for the header's constexpr range checks; not being constexpr
 * themselves, these functions make a bad constant evaluation fail to compile.
 */
#include "optics/spectrum.h"

#include <stdexcept>
#include <string>

namespace optics::detail {

void throwRowOutOfRange(int row) {
  throw std::out_of_range("spectrum row " + std::to_string(row) + " outside 1.." + std::to_string(kSpectrumRows));
}

void throwWavelengthOutOfRange(int wavelengthNm) {
  throw std::out_of_range("wavelength " + std::to_string(wavelengthNm) + " nm outside the visible range");
}

}  // namespace optics::detail
