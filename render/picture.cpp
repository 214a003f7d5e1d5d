#include "render/picture.h"

#include <QPainter>

#include "look/drawn_controls.h"
#include "look/fonts.h"
#include "look/zoom.h"
#include "render/enlarged.h"
#include "render/layout.h"
#include "render/paint_programme.h"
#include "render/texts.h"

namespace render {

namespace {

// The drawings as the window's client surface holds them, shown at level.
QImage drawings(const Frame& frame, double level) {
  ClientSurface surface;
  TextRecorder texts;
  surface.canvas().setTextRecorder(&texts);
  PaintProgramme(surface.canvas()).paintAll(frame);
  if (level == 1) return surface.image().copy();
  EnlargedSurface enlarged;
  enlarged.rebuild(surface.image(), texts, level);
  return enlarged.image().copy();
}

QFont at(const look::FontSpec& font, double level) { return look::zoomedFont(font.faceName(), font.height, level); }

// The controls over the drawings in the order the window stacks its
// widgets: each bar with its caption, the wavelength's symbol, the option
// group with its items, the λ that completes the second item.
void drawControls(QPainter& p, const Frame& frame, double level) {
  const optics::ControlPositions& positions = frame.experiment.positions();
  const auto place = [level](const QRect& r) { return look::zoomed(r, level); };
  for (const ControlPlace& control : kControlPlaces) {
    const optics::ControlRange& range = optics::rangeOf(control.control);
    // Greyed as the window greys them: the slit width for narrow slits, the
    // wavelength in white light.
    const bool enabled = control.control == optics::Control::kSlitWidth    ? !positions.narrowSlits
                         : control.control == optics::Control::kWavelength ? !frame.experiment.whiteLight()
                                                                           : true;
    look::drawScrollBar(p, place(control.bar),
                        {range.min, range.max, optics::positionOf(positions, control.control), range.smallChange,
                         range.largeChange, enabled},
                        level);
    look::drawLabel(p, place(control.captionArea), captionOf(control), at(look::kCaptionFont, level));
  }
  look::drawLabel(p, place(kWavelengthSymbolArea), look::symbolText(kWavelengthSymbol), at(look::kSymbolFont, level));
  const QRect group = place(kSlitWidthOptionArea);
  const QFont groupFont = at(look::kCaptionFont, level);
  look::drawGroupFrame(p, group, optionTitle(), groupFont, level);
  const QString items[] = {adjustableSlitsItem(), kNarrowSlitsItem};
  for (std::size_t i = 0; i < std::size(items); ++i) {
    look::drawRadioItem(p, place(kOptionItemAreas[i]).translated(group.topLeft()), items[i],
                        positions.narrowSlits == (i == 1), groupFont, level);
  }
  look::drawLabel(p, place(kNarrowSlitSymbolArea), look::symbolText(kNarrowSlitSymbol),
                  at(look::kOptionSymbolFont, level));
}

}  // namespace

QImage clientPicture(const Frame& frame, double level) {
  QImage picture = drawings(frame, level);
  QPainter painter(&picture);
  drawControls(painter, frame, level);
  return picture;
}

}  // namespace render
