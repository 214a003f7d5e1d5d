// The model at every wavelength, spacing and distance the controls allow,
// with narrow slits and slit widths across the range, at every screen
// position against the textbook formula. Run by `make soak` (a minute or
// two); `make test` sweeps a sample of the same grid.
#include <gtest/gtest.h>

#include "tests/model_grid.h"

namespace {

TEST(ModelSoak, EveryWavelengthSpacingAndDistanceAgreesWithTheTextbookFormula) {
  model_grid::Grid grid;
  grid.wavelengths = model_grid::everyPosition(optics::kWavelength);
  grid.spacings = model_grid::everyPosition(optics::kSpacing);
  grid.distances = model_grid::everyPosition(optics::kDistance);
  grid.slitWidths = {10, 31, 55, 100};
  EXPECT_EQ(model_grid::sweep(grid), 381L * 21 * 51 * 5);
}

}  // namespace
