#include "render/readouts.h"

#include "look/fonts.h"
#include "render/description.h"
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
    // The greyed wavelength bar keeps its position; in white light its
    // read-out says what light there is instead.
    const bool white = control.control == optics::Control::kWavelength && e.whiteLight();
    const QString text =
        e.hidden().contains(control.control) ? kHiddenReadout
        : white                              ? lightText(e, locale)
                : QString::fromStdString(control.quantity.bracketedText(positionOf(e.positions(), control.control),
                                                                        separator, unitTextOf(control.quantity)));
    shown[i] = {text, {origin.x(), origin.y()}};
  }
  return shown;
}

QRegion drawReadouts(Canvas& canvas, const Readouts& readouts) {
  useReadoutFont(canvas);
  canvas.brush.color = look::kBtnFace;
  QRegion painted;
  for (std::size_t i = 0; i < readouts.size(); ++i) {
    const Readout& r = readouts[i];
    // The room first: a shorter text (four digits after five) leaves
    // nothing of the longer one.
    const QRect room = readoutRoom(kControlPlaces[i]);
    canvas.fillRect(room);
    painted += room;
    painted += canvas.textOut(r.topLeft.x, r.topLeft.y, r.text);
  }
  return painted;
}

}  // namespace render
