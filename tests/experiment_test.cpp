#include "optics/experiment.h"

#include <gtest/gtest.h>

#include "optics/spectrum.h"

namespace {

using optics::ControlPositions;
using optics::Experiment;

struct Case {
  ControlPositions positions;
  int row, wavelengthNm;
  double spacingMm, distanceM;
  int slitWidthNm, settingNm;
};

TEST(Experiment, PositionsBecomeTheParameters) {
  const Case cases[] = {
      {{}, 1, 380, 0.02, 1.5, 1000, 1000},                    // the start
      {{121, 20, 170, 10}, 121, 500, 0.02, 1.5, 1000, 1000},
      {{381, 40, 220, 100}, 381, 760, 0.04, 2.0, 10000, 10000},
      {{1, 35, 171, 37}, 1, 380, 0.035, 1.51, 3700, 3700},
      {{1, 20, 170, 37, true}, 1, 380, 0.02, 1.5, 1, 3700},  // narrow slits keep the setting
  };
  for (const Case& c : cases) {
    const Experiment e(c.positions);
    EXPECT_EQ(e.wavelengthRow(), c.row);
    EXPECT_EQ(e.wavelengthNm(), c.wavelengthNm);
    EXPECT_EQ(e.spacingMm(), c.spacingMm);
    EXPECT_EQ(e.distanceM(), c.distanceM);
    EXPECT_EQ(e.slitWidthNm(), c.slitWidthNm);
    EXPECT_EQ(e.slitWidthSettingNm(), c.settingNm);
    const optics::Params p = e.params();
    EXPECT_EQ(p.wavelengthNm, c.wavelengthNm);
    EXPECT_EQ(p.spacingMm, c.spacingMm);
    EXPECT_EQ(p.distanceM, c.distanceM);
    EXPECT_EQ(p.slitWidthNm, c.slitWidthNm);
  }
}

// The quotients are formed in extended precision and then stored: for some
// positions that differs in the last bit from a division of doubles.
TEST(Experiment, QuotientsAreRoundedOnceFromExtended) {
  for (int p = optics::kSpacing.control.min; p <= optics::kSpacing.control.max; ++p) {
    EXPECT_EQ(Experiment({1, p, 170, 10}).spacingMm(), static_cast<double>(static_cast<long double>(p) / 1000));
  }
  for (int p = optics::kDistance.control.min; p <= optics::kDistance.control.max; ++p) {
    EXPECT_EQ(Experiment({1, 20, p, 10}).distanceM(), static_cast<double>(static_cast<long double>(p - 20) / 100));
  }
}

TEST(Experiment, WavelengthIsTheSpectrumTablesOwn) {
  optics::Spectrum spectrum;
  optics::makeSpectrum(spectrum);
  for (int row = optics::kWavelength.control.min; row <= optics::kWavelength.control.max; ++row) {
    EXPECT_EQ(Experiment({row, 20, 170, 10}).wavelengthNm(), spectrum.row(row).wavelength) << row;
  }
}

}  // namespace
