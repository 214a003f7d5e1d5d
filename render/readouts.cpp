#include "render/readouts.h"

#include "look/fonts.h"
#include "render/layout.h"
#include "render/texts.h"

namespace render {

void useReadoutFont(Canvas& canvas) {
  canvas.font.name = look::kCaptionFont.faceName();
  canvas.font.height = look::kCaptionFont.height;
}

QFont readoutFont() { return look::kCaptionFont.resolved(); }

Readouts readouts(const optics::Experiment& e, const QLocale& locale) {
  const std::string separator = decimalSeparator(locale);
  Readouts shown;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const optics::ControlEntry& control = optics::kControlTable[i];
    const QPoint origin = kControlPlaces[i].readout;
    shown[i] = {QString::fromStdString(control.quantity.bracketedText(positionOf(e.positions(), control.control),
                                                                      separator, unitTextOf(control.quantity))),
                {origin.x(), origin.y()}};
  }
  // The blanks wipe the last digit when five digits become four.
  shown[3].text += QStringLiteral("  ");
  return shown;
}

QRegion drawReadouts(Canvas& canvas, const Readouts& readouts) {
  useReadoutFont(canvas);
  canvas.brush.color = look::kBtnFace;
  QRegion cells;
  for (const Readout& r : readouts) cells += canvas.textOut(r.topLeft.x, r.topLeft.y, r.text);
  return cells;
}

}  // namespace render
