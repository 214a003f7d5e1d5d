/*
 * Checks how whole-number control positions become wavelengths, lengths and texts, and how values
 * and texts lead back to positions. Experiment converts a full set of positions at once, while
 * valueAt, positionNearest and the Quantity objects work on one quantity at a time; the tests hold
 * the two routes to the same results. Doubles are compared exactly, because each must be the one
 * nearest to its decimal. The exhaustive loops take their limits from the control ranges and so
 * follow them when they change.
 */
#include "optics/experiment.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "optics/spectrum.h"

namespace {

using optics::ControlPositions;
using optics::Experiment;

struct Case {
  ControlPositions positions;
  int row, wavelengthNm;
  double spacingMm, distanceM;
  // The setting is what the slit-width bar says; the width is what the model calculates with. They
  // part only when narrow slits are chosen.
  int slitWidthNm, settingNm;
};

TEST(Experiment, PositionsBecomeTheParameters) {
  // Worked from the positions: row 121 is 121 + 379 = 500 nm, spacing 35 is 0.035 mm, distance 171
  // is (171 - 20) / 100 = 1.51 m and width 37 is 3700 nm.
  const Case cases[] = {
      {{}, 1, 380, 0.02, 1.5, 1000, 1000},  // the start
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
    // The parameters carry the effective width, so with narrow slits the model gets 1 nm and not
    // the setting of 3700.
    const optics::Params p = e.params();
    EXPECT_EQ(p.wavelengthNm, c.wavelengthNm);
    EXPECT_EQ(p.spacingMm, c.spacingMm);
    EXPECT_EQ(p.distanceM, c.distanceM);
    EXPECT_EQ(p.slitWidthNm, c.slitWidthNm);
  }
}

// Every value a control can stand for is the double nearest to its decimal
// (which from_chars, rounding correctly, reads), and the same double the former
// long-double quotient rounded once gave, where long double is the 80-bit
// format; a wider one, as on arm64, rounds twice innocuously by itself.
TEST(Experiment, QuotientsAreTheNearestDoublesToTheDecimals) {
  const optics::Control controls[] = {optics::Control::kWavelength, optics::Control::kSpacing,
                                      optics::Control::kDistance, optics::Control::kSlitWidth};
  for (const optics::Control control : controls) {
    const optics::Quantity& quantity = optics::quantityOf(control);
    for (int position = quantity.control.min; position <= quantity.control.max; ++position) {
      // The default separator is the point, the only one from_chars accepts, whatever the locale.
      const std::string decimal = quantity.text(position);
      const double value = optics::valueAt(control, position);
      // Stays 0 if the text can't be read. No control stands for 0, so the comparison below would
      // then fail.
      double nearest = 0;
      std::from_chars(decimal.data(), decimal.data() + decimal.size(), nearest);
      EXPECT_EQ(value, nearest) << decimal;
      long powerOfTen = 1;
      for (int d = 0; d < quantity.decimals; ++d) powerOfTen *= 10;
      // The same decimal as a quotient of whole numbers: spacing 20 with three decimals is 20 /
      // 1000.
      const long double extended = static_cast<long double>(quantity.units(position)) / powerOfTen;
      if (std::numeric_limits<long double>::digits >= 64) {
        EXPECT_EQ(value, static_cast<double>(extended)) << decimal;
      }
    }
  }
  // The loop above tests valueAt alone; these two tie Experiment's own accessors to it, with the
  // other positions held at their start values.
  for (int p = optics::kSpacing.control.min; p <= optics::kSpacing.control.max; ++p) {
    EXPECT_EQ(Experiment({1, p, 170, 10}).spacingMm(), optics::valueAt(optics::Control::kSpacing, p));
  }
  for (int p = optics::kDistance.control.min; p <= optics::kDistance.control.max; ++p) {
    EXPECT_EQ(Experiment({1, 20, p, 10}).distanceM(), optics::valueAt(optics::Control::kDistance, p));
  }
}

TEST(Experiment, WavelengthIsTheSpectrumTablesOwn) {
  const optics::Spectrum& spectrum = optics::kSpectrum;
  for (int row = optics::kWavelength.control.min; row <= optics::kWavelength.control.max; ++row) {
    EXPECT_EQ(Experiment({row, 20, 170, 10}).wavelengthNm(), spectrum.row(row).wavelength) << row;
  }
}

constexpr optics::Control kControls[] = {optics::Control::kWavelength, optics::Control::kSpacing,
                                         optics::Control::kDistance, optics::Control::kSlitWidth};

// A control's value is what the experiment makes of its position, and the
// nearest position to that value is the position again, for every position.
TEST(Controls, ValuesAreTheExperimentsAndRoundTrip) {
  for (const optics::Control c : kControls) {
    const optics::ControlRange& r = optics::rangeOf(c);
    for (int p = r.min; p <= r.max; ++p) {
      ControlPositions positions;
      // Moves only the control under test; the other three keep their default positions.
      positions.wavelength = c == optics::Control::kWavelength ? p : positions.wavelength;
      positions.spacing = c == optics::Control::kSpacing ? p : positions.spacing;
      positions.distance = c == optics::Control::kDistance ? p : positions.distance;
      positions.slitWidth = c == optics::Control::kSlitWidth ? p : positions.slitWidth;
      const Experiment e(positions);
      // Indexed below by the enumerator's value, so the order here must follow that of
      // optics::Control.
      const double expected[] = {static_cast<double>(e.wavelengthNm()), e.spacingMm(), e.distanceM(),
                                 static_cast<double>(e.slitWidthSettingNm())};
      // Stops the test at once, since with the wrong control moved the two comparisons below would
      // mean nothing.
      ASSERT_EQ(optics::positionOf(positions, c), p);
      EXPECT_EQ(optics::valueAt(c, p), expected[static_cast<int>(c)]) << p;
      // The result is an optional, so equality also demands that a position was found.
      EXPECT_EQ(optics::positionNearest(c, optics::valueAt(c, p)), p) << static_cast<int>(c) << " at " << p;
    }
  }
}

TEST(Controls, StepsAreTheDecimalSteps) {
  EXPECT_EQ(optics::stepOf(optics::Control::kWavelength), 1.0);
  // Exactly the double of the decimal; a difference of neighbouring values such as 0.021 - 0.020
  // need not give it.
  EXPECT_EQ(optics::stepOf(optics::Control::kSpacing), 0.001);
  EXPECT_EQ(optics::stepOf(optics::Control::kDistance), 0.01);
  EXPECT_EQ(optics::stepOf(optics::Control::kSlitWidth), 100.0);
}

TEST(Controls, NearestPositionRoundsHalvesToEvenAndClamps) {
  using optics::Control;
  struct Case {
    Control control;
    double value;
    std::optional<int> position;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // Even refers to the value counted in steps, not to the position: 500.5 goes to 500 nm, which is
  // the odd position 121. Values beyond the range, infinities included, go to the nearer end. That
  // has to happen before any conversion to int, which is undefined for 1e300. NaN has no nearest
  // position and gives an empty result.
  const Case cases[] = {
      {Control::kWavelength, 500.4, 121},
      {Control::kWavelength, 500.6, 122},
      {Control::kWavelength, 500.5, 121},
      {Control::kWavelength, 501.5, 123},  // halves: 500 and 502 nm
      {Control::kSpacing, 0.0304, 30},
      {Control::kSpacing, 0.0306, 31},
      {Control::kDistance, 1.756, 196},
      {Control::kDistance, 1.7549, 195},
      {Control::kSlitWidth, 1050, 10},
      {Control::kSlitWidth, 1150, 12},  // halves: 1000 and 1200 nm
      {Control::kSlitWidth, 1149.9, 11},
      {Control::kWavelength, 379, 1},
      {Control::kWavelength, -inf, 1},
      {Control::kWavelength, 1e300, 381},
      {Control::kDistance, inf, 220},
      {Control::kSpacing, 0, 20},
      {Control::kSpacing, std::nan(""), std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(optics::positionNearest(c.control, c.value), c.position) << static_cast<int>(c.control) << " " << c.value;
  }
}

// Every text that shows a quantity comes from one routine: the value with
// exactly its decimals, digits 0-9, the separator the caller gives.
TEST(Quantities, TextsForEveryUse) {
  struct Case {
    const optics::Quantity* quantity;
    int position;
    const char* plain;     // '.' as the separator
    const char* spoken;    // with ','
    const char* shown;     // read-out, with the Arabic separator
    const char* fileName;  // '.'
  };
  // The Arabic separator takes two bytes in UTF-8, so it shows that a separator is handled as a
  // string. The screen position is no control, but goes through the same routine and adds a
  // negative value.
  const Case cases[] = {
      {&optics::kWavelength, 121, "500", "500 nm", "500 [nm]", "500nm"},
      {&optics::kSpacing, 20, "0.020", "0,020 mm", "0\u066B020 [mm]", "0.020mm"},
      {&optics::kSpacing, 35, "0.035", "0,035 mm", "0\u066B035 [mm]", "0.035mm"},
      {&optics::kDistance, 170, "1.50", "1,50 m", "1\u066B50 [m]", "1.50m"},
      {&optics::kDistance, 220, "2.00", "2,00 m", "2\u066B00 [m]", "2.00m"},
      {&optics::kSlitWidth, 100, "10000", "10000 nm", "10000 [nm]", "10000nm"},
      {&optics::kScreenPosition, -180, "-180", "-180 mm", "-180 [mm]", "-180mm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plain);
    EXPECT_EQ(c.quantity->text(c.position), c.plain);
    EXPECT_EQ(c.quantity->spokenText(c.position, ","), c.spoken);
    EXPECT_EQ(c.quantity->bracketedText(c.position, "\u066B"), c.shown);
    EXPECT_EQ(c.quantity->fileNameText(c.position), c.fileName);
    // Only the plain form is read back, without a unit and with the point as separator.
    EXPECT_EQ(c.quantity->positionOf(c.plain), c.position) << "reads back";
  }
  EXPECT_EQ(optics::kScreenPosition.heading(), "x [mm]");
  EXPECT_EQ(optics::kWavelength.heading(), "λ [nm]");
  // Keeps the quantity's decimals, as the values do: one step of spacing is 0.001, not 1.
  EXPECT_EQ(optics::kSpacing.stepText(), "0.001");
  EXPECT_EQ(optics::kSlitWidth.stepText(), "100");
  const std::pair<optics::Control, const char*> names[] = {
      {optics::Control::kWavelength, "długość fali λ"},
      {optics::Control::kSpacing, "odległość szczelin d"},
      {optics::Control::kDistance, "odległość od ekranu L"},
      {optics::Control::kSlitWidth, "szerokość szczelin a"},
  };
  // The std::string makes this a comparison of letters; two char pointers would be compared by
  // address.
  for (const auto& [control, name] : names) EXPECT_EQ(std::string(optics::quantityOf(control).name), name);
}

TEST(Quantities, FixedPointPadsAndSignsWholeUnits) {
  EXPECT_EQ(optics::fixedPoint(0, 3), "0.000");
  EXPECT_EQ(optics::fixedPoint(7, 0), "7");
  EXPECT_EQ(optics::fixedPoint(5, 2, ","), "0,05");
  // The whole part of -5 / 100 is 0 and carries no sign, so the minus has to be written
  // separately.
  EXPECT_EQ(optics::fixedPoint(-5, 2), "-0.05");
  EXPECT_EQ(optics::fixedPoint(-1234, 1), "-123.4");
  EXPECT_EQ(optics::fixedPoint(1234567, 3, "\u066B"), "1234\u066B567") << "never grouped";
}

}  // namespace
