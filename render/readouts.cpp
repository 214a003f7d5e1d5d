#include "render/readouts.h"

#include "look/fonts.h"
#include "render/layout.h"

namespace render {

std::string decimalSeparator(const QLocale& locale) { return locale.decimalPoint().toStdString(); }

void useReadoutFont(Canvas& canvas) {
  canvas.font.name = QLatin1String(kReadoutFace);
  canvas.font.height = kReadoutHeight;
}

QFont readoutFont() { return look::resolveFont(QLatin1String(kReadoutFace), kReadoutHeight); }

std::array<Readout, 4> readouts(const optics::Experiment& e, const QLocale& locale) {
  const std::string separator = decimalSeparator(locale);
  const optics::ControlPositions& p = e.positions();
  const auto readout = [&](const optics::Quantity& q, int position, std::size_t i) {
    const QPoint origin = kReadoutOrigins[i];
    return Readout{QString::fromStdString(q.bracketedText(position, separator)), {origin.x(), origin.y()}};
  };
  std::array<Readout, 4> shown{readout(optics::kWavelength, p.wavelength, 0),
                               readout(optics::kSpacing, p.spacing, 1),
                               readout(optics::kDistance, p.distance, 2),
                               readout(optics::kSlitWidth, p.slitWidth, 3)};
  // The blanks wipe the last digit when five digits become four.
  shown[3].text += QStringLiteral("  ");
  return shown;
}

QRegion drawReadouts(Canvas& canvas, const std::array<Readout, 4>& readouts) {
  useReadoutFont(canvas);
  canvas.brush.color = look::kBtnFace;
  QRegion cells;
  for (const Readout& r : readouts) cells += canvas.textOut(r.topLeft.x, r.topLeft.y, r.text);
  return cells;
}

}  // namespace render
