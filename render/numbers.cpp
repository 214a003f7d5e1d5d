/*
 * Formats numbers by passing optics just the locale's decimal separator, as UTF-8, and converting
 * the finished text back, so no other locale setting enters.
 */
#include "render/numbers.h"

#include "optics/quantity.h"

namespace render {

std::string decimalSeparator(const QLocale& locale) { return locale.decimalPoint().toStdString(); }

QString decimalText(double value, int decimals, const QLocale& locale) {
  return QString::fromStdString(optics::decimal(value, decimals, decimalSeparator(locale)));
}

QString centimetresText(double mm, const QLocale& locale) {
  return QString::fromStdString(optics::centimetres(mm, decimalSeparator(locale)));
}

}  // namespace render
