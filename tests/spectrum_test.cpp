/*
 * Checks a colour table with one row per nanometre, rows 1 to 381 standing for 380 to 760 nm.
 * Chosen rows are compared with literal colours, while loops over the rows check component ranges,
 * plateaus and the steps between neighbours. The table is a compile-time constant, so part of the
 * checking is done by static_assert and a wrong value there stops the build. The last tests tie
 * the table to the function that computes a colour from a wavelength and probe the bounds of both.
 */
#include "optics/spectrum.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

namespace {

using optics::Spectrum;
using optics::SpectrumRow;

const Spectrum& filled() { return optics::kSpectrum; }

struct TellingRow {
  int row;
  // Initialised in the order wavelength, red, green, blue.
  SpectrumRow expected;
};

TEST(Spectrum, TellingRows) {
  const Spectrum s = filled();
  const TellingRow rows[] = {
      {1, {380, 122, 0, 255}},   {21, {400, 62, 0, 255}},   {41, {420, 2, 0, 255}},    {61, {440, 0, 100, 255}},
      {71, {450, 0, 150, 255}},  {96, {475, 0, 250, 155}},  {121, {500, 0, 255, 30}},  {141, {520, 40, 255, 5}},
      {176, {555, 145, 255, 0}}, {181, {560, 160, 255, 0}}, {182, {561, 143, 255, 0}}, {210, {589, 255, 255, 0}},
      {221, {600, 255, 235, 0}}, {241, {620, 255, 195, 0}}, {261, {640, 255, 115, 0}}, {321, {700, 249, 0, 0}},
      {381, {760, 129, 0, 0}},
  };
  for (const auto& [row, expected] : rows) {
    EXPECT_EQ(s.row(row), expected) << "row " << row;
  }
}

TEST(Spectrum, EveryRowInRangeAndWavelengthIsRowPlus379) {
  const Spectrum s = filled();
  for (int row = 1; row <= optics::kSpectrumRows; ++row) {
    const SpectrumRow r = s.row(row);
    EXPECT_EQ(r.wavelength, 379 + row);
    for (int c : {r.r, r.g, r.b}) {
      EXPECT_GE(c, 0) << "row " << row;
      EXPECT_LE(c, 255) << "row " << row;
    }
  }
}

TEST(Spectrum, PlateausOfFullAndZeroComponents) {
  const Spectrum s = filled();
  for (int l = 380; l <= 760; ++l) {
    const SpectrumRow r = s.row(l - 379);
    // Comparing two truth values tests both directions: a 255 outside 476 to 590 nm fails just as
    // a lower value inside does.
    EXPECT_EQ(r.g == 255, l >= 476 && l <= 590) << l << " nm";
    EXPECT_EQ(r.b == 255, l <= 450) << l << " nm";
    EXPECT_EQ(r.b == 0, l >= 521) << l << " nm";
    EXPECT_EQ(r.r == 255, l >= 589 && l <= 697) << l << " nm";
    // The full red and full green ranges overlap only at 589 and 590 nm, where blue is already 0,
    // giving pure yellow.
    EXPECT_EQ(r.r == 255 && r.g == 255 && r.b == 0, l == 589 || l == 590) << l << " nm";
  }
}

// The table is a chain of straight pieces: neighbours differ by at most 6 in
// every component, except for the deliberate red step at 560/561 nm.
TEST(Spectrum, NeighboursStepSmoothlyExceptRedAt561) {
  const Spectrum s = filled();
  EXPECT_EQ(s.row(181).r, 160);
  EXPECT_EQ(s.row(182).r, 143);
  for (int row = 2; row <= optics::kSpectrumRows; ++row) {
    const SpectrumRow a = s.row(row - 1);
    const SpectrumRow b = s.row(row);
    // Red drops by 17 here, from 160 to 143; green and blue must still keep to the limit at this
    // row.
    if (row != 182) {
      EXPECT_LE(std::abs(a.r - b.r), 6) << "rows " << row - 1 << "/" << row;
    }
    EXPECT_LE(std::abs(a.g - b.g), 6) << "rows " << row - 1 << "/" << row;
    EXPECT_LE(std::abs(a.b - b.b), 6) << "rows " << row - 1 << "/" << row;
  }
  // Blue falls by 30 - 24 = 6 here, exactly the largest step allowed.
  EXPECT_EQ(s.row(121).b, 30);
  EXPECT_EQ(s.row(122).b, 24);
  EXPECT_EQ(s.row(318).g, 1);
  EXPECT_EQ(s.row(319).g, 0);
}

// The table is made when the program is compiled, every row the colour of
// its wavelength, and stored column by column.
static_assert(optics::kSpectrum.row(121) == SpectrumRow{500, 0, 255, 30});
static_assert(optics::kSpectrum.at(Spectrum::kRed, 1) == 122);

TEST(Spectrum, FilledRowByRowAndStoredColumnByColumn) {
  const Spectrum& s = filled();
  EXPECT_EQ(s.at(Spectrum::kWavelength, 121), 500);
  EXPECT_EQ(s.at(Spectrum::kRed, 1), 122);
  EXPECT_EQ(s.at(Spectrum::kGreen, 121), 255);
  EXPECT_EQ(s.at(Spectrum::kBlue, 121), 30);
  for (int row = 1; row <= optics::kSpectrumRows; ++row) {
    // Compares whole rows, so a value stored in the wrong column fails even if it is within range.
    EXPECT_EQ(s.row(row), optics::spectrumColour(optics::wavelengthOfRow(row))) << row;
  }
}

TEST(Spectrum, RowsOutsideTheTableAreRejected) {
  const Spectrum s = filled();
  // Rows count from 1, so 0 and 382 are the nearest invalid ones, matching 379 and 761 nm below.
  EXPECT_THROW(s.row(0), std::out_of_range);
  EXPECT_THROW(s.row(382), std::out_of_range);
  EXPECT_THROW(optics::spectrumColour(379), std::out_of_range);
  EXPECT_THROW(optics::spectrumColour(761), std::out_of_range);
}

}  // namespace
