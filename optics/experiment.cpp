#include "optics/experiment.h"

#include "optics/spectrum.h"

namespace optics {

int Experiment::wavelengthNm() const { return wavelengthOfRow(positions_.wavelength); }

double Experiment::spacingMm() const {
  return static_cast<double>(static_cast<long double>(positions_.spacing) / 1000);
}

double Experiment::distanceM() const {
  return static_cast<double>(static_cast<long double>(positions_.distance - 20) / 100);
}

std::int32_t Experiment::slitWidthSettingNm() const { return positions_.slitWidth * 100; }

std::int32_t Experiment::slitWidthNm() const {
  return positions_.narrowSlits ? kNarrowSlitWidthNm : slitWidthSettingNm();
}

Params Experiment::params() const {
  return {static_cast<double>(wavelengthNm()), spacingMm(), distanceM(), slitWidthNm()};
}

}  // namespace optics
