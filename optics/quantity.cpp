/*
 * Writes quantities as decimal text and reads typed text back as control positions. Values are
 * held as whole units of the last decimal place, so reading involves no binary fractions. Both
 * readers allow blanks around the number, a sign, and a point or a comma; positionOf then accepts
 * only a value that is exactly a position in range, while nearestTo rounds and clamps, and reports
 * whether it had to.
 */
#include "optics/quantity.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace optics {

// Takes the sign off first, so that the padding zeros go between it and the digits.
std::string fixedPoint(long units, int decimals, std::string_view separator) {
  const bool negative = units < 0;
  std::string digits = std::to_string(negative ? -units : units);
  if (decimals > 0) {
    // Leaves at least one digit before the separator: 5 with three decimals becomes 0005, then
    // 0.005.
    if (static_cast<int>(digits.size()) <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
    digits.insert(digits.size() - decimals, separator);
  }
  return negative ? "-" + digits : digits;
}

// Ties go to even in the default rounding mode: 0.25 to one decimal is 2.5 units, so 0.2. A small
// negative value that rounds to zero loses its minus, as a long has no negative zero.
std::string decimal(double value, int decimals, std::string_view separator) {
  return fixedPoint(static_cast<long>(std::nearbyint(value * std::pow(10.0, decimals))), decimals, separator);
}

std::string centimetres(double mm, std::string_view separator) {
  // A whole millimetre is one tenth of a centimetre, so 123 mm reads 12.3.
  return fixedPoint(static_cast<long>(std::nearbyint(mm)), 1, separator);
}

std::string Quantity::text(int position, std::string_view separator) const {
  return fixedPoint(units(position), decimals, separator);
}

std::string Quantity::stepText() const { return fixedPoint(unitsPerStep, decimals); }

std::string Quantity::spokenText(int position, std::string_view separator, std::string_view writtenUnit) const {
  return text(position, separator) + ' ' + std::string(writtenUnit);
}

std::string Quantity::bracketedText(int position, std::string_view separator, std::string_view writtenUnit) const {
  return text(position, separator) + " [" + std::string(writtenUnit) + ']';
}

std::string Quantity::heading(std::string_view writtenUnit) const {
  return std::string(symbol) + " [" + std::string(writtenUnit) + ']';
}

// Uses the quantity's own unit, with no space before it, not a written unit handed in by the
// caller.
std::string Quantity::fileNameText(int position) const { return text(position) + unit; }

std::optional<int> Quantity::positionOf(std::string_view written) const {
  std::size_t i = 0;
  // Past the end this yields a null character, neither blank nor digit, so the scanning loops stop
  // there without bounds checks of their own.
  const auto at = [&](std::size_t k) { return k < written.size() ? written[k] : '\0'; };
  while (std::isspace(static_cast<unsigned char>(at(i)))) ++i;
  bool negative = false;
  if (at(i) == '+' || at(i) == '-') negative = at(i++) == '-';
  std::string whole, fraction;
  while (std::isdigit(static_cast<unsigned char>(at(i)))) whole += at(i++);
  if (at(i) == '.' || at(i) == ',') {
    ++i;
    while (std::isdigit(static_cast<unsigned char>(at(i)))) fraction += at(i++);
  }
  while (std::isspace(static_cast<unsigned char>(at(i)))) ++i;
  // At least one digit must stand before the separator: "5." is read, ".5" is refused.
  if (whole.empty() || i != written.size()) return std::nullopt;
  // Digits beyond the step's are allowed only as zeros.
  while (static_cast<int>(fraction.size()) > decimals) {
    if (fraction.back() != '0') return std::nullopt;
    fraction.pop_back();
  }
  // Padding makes the joined digits a count of units: with three decimals, "1.5" becomes 1 and
  // 500, hence 1500. The loop above has made sure that the subtraction is not negative.
  fraction.append(decimals - fraction.size(), '0');
  std::string digits = whole + fraction;
  // Leading zeros must not count towards the length limit below. When all are zeros, the last one
  // stays, so that stol has a digit to read.
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
  if (digits.size() > 9) return std::nullopt;  // far beyond every range, and beyond an int
  const long value = (negative ? -1 : 1) * std::stol(digits);
  if (value % unitsPerStep != 0) return std::nullopt;
  const long position = value / unitsPerStep + offset;
  if (position < control.min || position > control.max) return std::nullopt;
  return static_cast<int>(position);
}

namespace {

// Wide enough for 18 digits times 10^decimals times a step's units.
__extension__ using Wide = __int128;

}  // namespace

// With two decimals and 5 units a step, "0.13" gives num 1300 and den 500, or 2.6 steps; if offset
// equals the minimum, that rounds to 3 steps above it.
std::optional<Quantity::Nearest> Quantity::nearestTo(std::string_view written) const {
  std::size_t i = 0;
  const auto at = [&](std::size_t k) { return k < written.size() ? written[k] : '\0'; };
  while (std::isspace(static_cast<unsigned char>(at(i)))) ++i;
  bool negative = false;
  if (at(i) == '+' || at(i) == '-') negative = at(i++) == '-';
  Wide digits = 0;
  // A fraction of -1 means no separator yet; a second separator ends the loop and the text is
  // refused.
  int count = 0, fraction = -1;
  for (;; ++i) {
    const char c = at(i);
    if ((c == '.' || c == ',') && fraction < 0) {
      fraction = 0;
      continue;
    }
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    // Leading zeros count here too, unlike in positionOf.
    if (++count > 18) return std::nullopt;
    digits = digits * 10 + (c - '0');
    if (fraction >= 0) ++fraction;
  }
  while (std::isspace(static_cast<unsigned char>(at(i)))) ++i;
  if (count == 0 || i != written.size()) return std::nullopt;
  // The position is offset + num / den exactly: the value times 10^decimals
  // over the units of one step.
  Wide num = negative ? -digits : digits;
  for (int k = 0; k < decimals; ++k) num *= 10;
  Wide den = unitsPerStep;
  for (int k = 0; k < std::max(fraction, 0); ++k) den *= 10;
  const Wide fromMin = num + static_cast<Wide>(offset - control.min) * den;  // over den
  Wide whole = fromMin / den, rest = fromMin % den;
  // Division truncates towards zero, but the rounding below needs the floor: -7 over 5 gives -1
  // and -2, corrected to -2 and 3.
  if (rest < 0) {
    --whole;
    rest += den;
  }
  // A tie goes to the even count of steps from the minimum.
  if (2 * rest > den || (2 * rest == den && whole % 2 != 0)) ++whole;
  const Wide low = static_cast<Wide>(control.min - offset) * den;
  const Wide high = static_cast<Wide>(control.max - offset) * den;
  // Tests the value before rounding, so one just below the minimum is out of range even if it
  // rounds to it.
  const bool inRange = num >= low && num <= high;
  const Wide nearest = std::clamp<Wide>(control.min + whole, control.min, control.max);
  // Clamping comes before the narrowing to int, which could otherwise lose digits. A zero rest
  // says only that the value falls on a step, which can also hold outside the range, where the
  // position returned is an end.
  return Nearest{static_cast<int>(nearest), rest == 0, inRange};
}

}  // namespace optics
