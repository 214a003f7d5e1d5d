/*
 * Reads numbers off a pattern and writes them as text. readPoint and readRuler fill small structs,
 * and the label and spoken functions turn those into strings without looking at the pattern again.
 * Both kinds of text go through the same three helpers, so what is shown and what is spoken round
 * alike.
 */
#include "measuring/readings.h"

#include <cmath>
#include <cstdlib>

#include "i18n/translation.h"
#include "optics/fringes.h"
#include "render/layout.h"
#include "render/numbers.h"

namespace measuring {

namespace {

QString position(const PointReading& r, const QLocale& locale) {
  return i18n::translate("measuring", "x = %1 cm").arg(render::centimetresText(static_cast<double>(r.mm), locale));
}

QString intensity(const PointReading& r, const QLocale& locale) { return render::decimalText(r.intensity, 2, locale); }

QString length(const RulerReading& r, const QLocale& locale) {
  return i18n::translate("measuring", "Δx = %1 cm").arg(render::centimetresText(r.lengthMm, locale));
}

}  // namespace

PointReading readPoint(const render::Pattern& pattern, double xMm, bool kept) {
  PointReading r;
  r.luminance = pattern.white();
  r.kept = kept;
  // The white-light and kept flags are set before this test, so a reading off the screen still
  // carries them beside its zeros. The test also guards the index into the intensities.
  const int column = render::ScreenAxis::columnOf(xMm);
  if (column < 0 || column >= render::kScreenColumns) return r;
  // The x reported is the column's own, not the xMm asked for, so position and intensity belong to
  // the same column.
  r.mm = render::ScreenAxis::xMmOf(column);
  r.intensity = pattern.profile.intensity[static_cast<std::size_t>(column)];
  for (const render::Peak& p : pattern.peaks) {
    if (p.column == column) {
      r.peak = true;
      r.order = p.order;
    }
  }
  return r;
}

QStringList pointLabel(const PointReading& r, const QLocale& locale) {
  QStringList lines{
      i18n::translate("measuring", "%1 (%2 mm)").arg(position(r, locale)).arg(r.mm),
      (r.luminance ? QStringLiteral("Y/Y₀ = %1") : QStringLiteral("I/I₀ = %1")).arg(intensity(r, locale))};
  // The order is tested first because readPoint sets it only together with peak; a peak without
  // one falls through to the plain word.
  if (r.order) {
    lines << QStringLiteral("m = %1").arg(*r.order);
  } else if (r.peak) {
    lines << i18n::translate("measuring", "maksimum");
  }
  if (r.kept) lines << i18n::translate("measuring", "odniesienie");
  return lines;
}

QString spokenPoint(const PointReading& r, const QLocale& locale) {
  QString text = (r.luminance ? i18n::translate("measuring", "%1, luminancja %2")
                              : i18n::translate("measuring", "%1, natężenie %2"))
                     .arg(position(r, locale), intensity(r, locale));
  if (r.order) {
    text += i18n::translate("measuring", ", jasny prążek rzędu %1").arg(*r.order);
  } else if (r.peak) {
    text = i18n::translate("measuring", "%1, maksimum jasnego prążka").arg(text);
  }
  // Wrapped last, so the prefix stands before the whole sentence, the maximum included.
  if (r.kept) text = i18n::translate("measuring", "odniesienie: %1").arg(text);
  return text;
}

RulerReading readRuler(const render::Pattern& pattern, double fromMm, double toMm) {
  // The ends may come in either order: from 20 to −30 mm is 50 mm, which at a spacing of 25 mm
  // counts as 2.0.
  const double lengthMm = std::abs(toMm - fromMm);
  return {lengthMm, lengthMm / optics::fringeSpacingMm(pattern.counted)};
}

QString rulerLabel(const RulerReading& r, const QLocale& locale) {
  return QStringLiteral("%1 ≈ %2·λL/d").arg(length(r, locale), render::decimalText(r.spacings, 1, locale));
}

QString spokenRuler(const RulerReading& r, const QLocale& locale) {
  // A count with a decimal part takes the genitive singular.
  return i18n::translate("measuring", "linijka: %1, %2 odstępu prążków")
      .arg(length(r, locale), render::decimalText(r.spacings, 1, locale));
}

QString orderPlaceText(int order) {
  // The sign is added apart from the digits to get a true minus instead of the hyphen
  // QString::number writes: −1 gives "−1", 0 gives "0".
  const QString sign = order < 0 ? QStringLiteral("−") : QString();
  return sign + QString::number(std::abs(order));
}

}  // namespace measuring
