#include "render/readouts.h"

namespace render {

QString fixedPoint(double value, int decimals, const QLocale& locale) {
  QString text = QString::number(value, 'f', decimals);
  return text.replace(QLatin1Char('.'), locale.decimalPoint());
}

std::array<Readout, 4> readouts(const optics::Experiment& e, const QLocale& locale) {
  return {{
      {QString::number(e.wavelengthNm()) + QStringLiteral(" [nm]"), {536, 202}},
      {fixedPoint(e.spacingMm(), optics::kSpacing.decimals, locale) + QStringLiteral(" [mm]"), {548, 246}},
      {fixedPoint(e.distanceM(), optics::kDistance.decimals, locale) + QStringLiteral(" [m]"), {560, 291}},
      // The trailing blanks wipe the last digit when five digits become four.
      {QString::number(e.slitWidthSettingNm()) + QStringLiteral(" [nm]  "), {554, 336}},
  }};
}

QRegion drawReadouts(Canvas& canvas, const optics::Experiment& experiment, const QLocale& locale) {
  canvas.font.name = QStringLiteral("Arial");
  canvas.font.height = -12;
  canvas.brush.color = look::kBtnFace;
  QRegion cells;
  for (const Readout& r : readouts(experiment, locale)) {
    cells += canvas.textOut(r.topLeft.x, r.topLeft.y, r.text);
  }
  return cells;
}

}  // namespace render
