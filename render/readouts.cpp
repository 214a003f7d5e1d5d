#include "render/readouts.h"

#include "optics/model.h"

namespace render {

namespace {

// Fixed-point with exactly `decimals` digits after the separator, at least
// one before it, never grouped, never in exponent form.
QString fixed(double value, int decimals, const QLocale& locale) {
  QLocale l = locale;
  l.setNumberOptions(QLocale::OmitGroupSeparator);
  return l.toString(value, 'f', decimals);
}

}  // namespace

std::array<Readout, 4> readouts(const ScrollPositions& p, const QLocale& locale) {
  const double d = optics::slitSpacingMm(p.suwak2);
  const double L = optics::distanceM(p.suwak3);
  return {{
      {QString::number(p.suwak1 + 379) + QStringLiteral(" [nm]"), {536, 202}},
      {fixed(d, 3, locale) + QStringLiteral(" [mm]"), {548, 246}},
      {fixed(L, 2, locale) + QStringLiteral(" [m]"), {560, 291}},
      // The trailing blanks wipe the last digit when five digits become four.
      {QString::number(p.suwak_a * 100) + QStringLiteral(" [nm]  "), {554, 336}},
  }};
}

void drawReadouts(Canvas& canvas, const ScrollPositions& positions, const QLocale& locale) {
  canvas.font.name = QStringLiteral("Arial");
  canvas.font.height = -12;
  canvas.brush.color = kBtnFace;
  for (const Readout& r : readouts(positions, locale)) {
    canvas.textOut(r.topLeft.x, r.topLeft.y, r.text);
  }
}

}  // namespace render
