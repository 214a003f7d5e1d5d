#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "optics/spectrum.h"
#include "optics/translatable.h"

// The experiment's quantities as the program names, ranges and writes them.
// Every text that shows a quantity (read-out, spoken value, help, table
// heading, file name) is made here, through fixedPoint(). Names and units are
// Polish, marked for translation; the texts that show them take the unit as
// the language in use writes it.
namespace optics {

// Writes units × 10^-decimals with exactly `decimals` digits after the
// separator and at least one before it: fixedPoint(30, 3, ",") is "0,030".
// Digits are always 0-9, never grouped, never in exponent form; the caller
// gives the separator (a locale's, or "." for files and the command line).
std::string fixedPoint(long units, int decimals, std::string_view separator = ".");

// value rounded to `decimals` places, halves to the even neighbour, written
// as fixedPoint writes: decimal(0.445, 2, ",") is "0,44".
std::string decimal(double value, int decimals, std::string_view separator = ".");

// A distance on the screen in centimetres with one decimal, from the
// millimetres rounded to whole ones (halves to the even neighbour):
// centimetres(12.4, ",") is "1,2".
std::string centimetres(double mm, std::string_view separator = ".");

// A control's integer range and steps.
struct ControlRange {
  int min;
  int max;
  int start;
  int smallChange;
  int largeChange;
};

// A quantity set by a control: position p stands for the decimal value
// (p - offset) * unitsPerStep * 10^-decimals in `unit`. Whole units of
// 10^-decimals keep every value exact: 0.030 mm is 30 units, no binary
// fraction of a millimetre.
struct Quantity {
  const char* name;    // in Polish, with its symbol: "długość fali λ"
  const char* symbol;  // "λ", the same in every language
  const char* unit;    // "nm", as Polish writes it
  ControlRange control;
  int offset;
  int unitsPerStep;
  int decimals;

  // The value of a position in units of 10^-decimals.
  constexpr long units(int position) const { return static_cast<long>(position - offset) * unitsPerStep; }

  // The value as written: "0,030".
  std::string text(int position, std::string_view separator = ".") const;
  // The step between neighbouring positions, written the same way.
  std::string stepText() const;
  // The value with its unit, as spoken: "0,030 mm"; the unit as Polish
  // writes it, or as given (as the language in use writes it).
  std::string spokenText(int position, std::string_view separator) const {
    return spokenText(position, separator, unit);
  }
  std::string spokenText(int position, std::string_view separator, std::string_view writtenUnit) const;
  // The value with its unit in brackets, as the read-outs show it: "0,030 [mm]".
  std::string bracketedText(int position, std::string_view separator) const {
    return bracketedText(position, separator, unit);
  }
  std::string bracketedText(int position, std::string_view separator, std::string_view writtenUnit) const;
  // The heading of a column of these values: "x [mm]".
  std::string heading() const { return heading(unit); }
  std::string heading(std::string_view writtenUnit) const;
  // The value joined to its Latin unit, as a file name states it: "0.030mm".
  std::string fileNameText(int position) const;

  // The position a written value stands for: digits with '.' or ',' as the
  // decimal separator, on the control's range and step; nothing otherwise.
  std::optional<int> positionOf(std::string_view written) const;

  // What any written number comes to, worked out on its decimal digits
  // exactly: the nearest position (halves to the even step counted from
  // Min), whether it stands on a step, whether it lies within the range;
  // nothing for text that is no number (or of more than 18 digits).
  struct Nearest {
    int position;
    bool onStep;
    bool inRange;
  };
  std::optional<Nearest> nearestTo(std::string_view written) const;
};

// Wavelength: the position is the row of the spectrum table (380..760 nm).
inline constexpr Quantity kWavelength{LUMORA_TEXT("optics", "długość fali λ"),
                                      "λ",
                                      LUMORA_TEXT("optics", "nm"),
                                      {1, kSpectrumRows, 1, 1, 1},
                                      rowOfWavelength(0),
                                      1,
                                      0};
// Slit spacing: micrometres (0.020..0.040 mm).
inline constexpr Quantity kSpacing{
    LUMORA_TEXT("optics", "odległość szczelin d"), "d", LUMORA_TEXT("optics", "mm"), {20, 40, 20, 1, 1}, 0, 1, 3};
// Slits-to-screen distance: centimetres plus 20 (1.50..2.00 m).
inline constexpr Quantity kDistance{
    LUMORA_TEXT("optics", "odległość od ekranu L"), "L", LUMORA_TEXT("optics", "m"), {170, 220, 170, 1, 1}, 20, 1, 2};
// Slit width: hundreds of nanometres (1000..10000 nm).
inline constexpr Quantity kSlitWidth{
    LUMORA_TEXT("optics", "szerokość szczelin a"), "a", LUMORA_TEXT("optics", "nm"), {10, 100, 10, 1, 10}, 0, 100, 0};

// The observation screen shows x from -180 mm to 180 mm, a whole number of
// millimetres at each column of the strip and the chart; a cursor on it
// starts at the centre and steps 1 mm, or 1 cm at a time.
inline constexpr int kScreenHalfWidthMm = 180;
inline constexpr Quantity kScreenPosition{LUMORA_TEXT("optics", "położenie na ekranie x"),
                                          "x",
                                          LUMORA_TEXT("optics", "mm"),
                                          {-kScreenHalfWidthMm, kScreenHalfWidthMm, 0, 1, 10},
                                          0,
                                          1,
                                          0};

}  // namespace optics
