#include "render/readouts.h"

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
  // Quotients formed in extended precision and stored as doubles, as the
  // parameters themselves are.
  const double d = static_cast<double>(static_cast<long double>(p.suwak2) / 1000);
  const double L = static_cast<double>(static_cast<long double>(p.suwak3 - 20) / 100);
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
