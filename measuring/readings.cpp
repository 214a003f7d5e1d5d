#include "measuring/readings.h"

#include <cmath>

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

PointReading readPoint(const optics::Experiment& e, double xMm) {
  PointReading r;
  r.mm = render::ScreenAxis::xMmOf(render::ScreenAxis::columnOf(xMm));
  // The pattern is symmetric: the model's intensity at x is the one at -x.
  r.intensity = optics::intensityAt(e, xMm);
  const optics::Fringe nearest = optics::nearestMaximum(e, xMm);
  if (render::ScreenAxis::columnOf(nearest.xMm) == render::ScreenAxis::columnOf(xMm)) r.order = nearest.order;
  return r;
}

QStringList pointLabel(const PointReading& r, const QLocale& locale) {
  QStringList lines{i18n::translate("measuring", "%1 (%2 mm)").arg(position(r, locale)).arg(r.mm),
                    QStringLiteral("I/I₀ = %1").arg(intensity(r, locale))};
  if (r.order) lines << QStringLiteral("m = %1").arg(*r.order);
  return lines;
}

QString spokenPoint(const PointReading& r, const QLocale& locale) {
  QString text = i18n::translate("measuring", "%1, natężenie %2").arg(position(r, locale), intensity(r, locale));
  if (r.order) text += i18n::translate("measuring", ", jasny prążek rzędu %1").arg(*r.order);
  return text;
}

RulerReading readRuler(const optics::Experiment& e, double fromMm, double toMm) {
  const double lengthMm = std::abs(toMm - fromMm);
  return {lengthMm, lengthMm / optics::fringeSpacingMm(e)};
}

QString rulerLabel(const RulerReading& r, const QLocale& locale) {
  return QStringLiteral("%1 ≈ %2·λL/d").arg(length(r, locale), render::decimalText(r.spacings, 1, locale));
}

QString spokenRuler(const RulerReading& r, const QLocale& locale) {
  // A count with a decimal part takes the genitive singular.
  return i18n::translate("measuring", "linijka: %1, %2 odstępu prążków")
      .arg(length(r, locale), render::decimalText(r.spacings, 1, locale));
}

}  // namespace measuring
