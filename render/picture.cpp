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

// A label in the largest font up to the level's size that keeps its text
// whole in its place, as the window's labels take.
void label(QPainter& p, const QRect& place, const QString& text, const look::FontSpec& font, double level) {
  look::drawLabel(p, place, text, look::fittedFont(font.faceName(), font.height, level, text, place.size()));
}

// The controls over the drawings in the order the window stacks its
// widgets: each bar with its caption, the wavelength's symbol, the option
// group with its items, the λ that completes the second item.
void drawControls(QPainter& p, const Frame& frame, double level) {
  const optics::ControlPositions& positions = frame.experiment.positions();
  const auto place = [level](const QRect& r) { return look::zoomed(r, level); };
  for (const ControlPlace& control : kControlPlaces) {
    const optics::ControlRange& range = optics::rangeOf(control.control);
    // A hidden quantity's bar is greyed and drawn as at its range's start,
    // its thumb left out: nothing of it tells the value.
    const bool hidden = frame.experiment.hidden().contains(control.control);
    // Greyed as the window greys them: a hidden quantity, the slit width
    // for narrow slits, the wavelength in white light.
    const bool enabled = !hidden && (control.control != optics::Control::kSlitWidth || !positions.narrowSlits) &&
                         (control.control != optics::Control::kWavelength || !frame.experiment.whiteLight());
    look::drawScrollBar(p, place(control.bar),
                        {range.min, range.max, hidden ? range.min : optics::positionOf(positions, control.control),
                         range.smallChange, range.largeChange, enabled, !hidden},
                        level);
    label(p, place(control.captionArea), captionOf(control), look::kCaptionFont, level);
  }
  label(p, place(kWavelengthSymbolArea), look::symbolText(kWavelengthSymbol), look::kSymbolFont, level);
  const QRect group = place(kSlitWidthOptionArea);
  const QString items[] = {adjustableSlitsItem(), kNarrowSlitsItem};
  const QRect itemPlaces[] = {place(kOptionItemAreas[0]), place(kOptionItemAreas[1])};
  const QFont groupFont = look::optionGroupFont(look::kCaptionFont, level, group, optionTitle(), itemPlaces, items);
  look::drawGroupFrame(p, group, optionTitle(), groupFont, level);
  for (std::size_t i = 0; i < std::size(items); ++i) {
    look::drawRadioItem(p, place(kOptionItemAreas[i]).translated(group.topLeft()), items[i],
                        positions.narrowSlits == (i == 1), groupFont, level,
                        !frame.experiment.hidden().contains(optics::Control::kSlitWidth));
  }
  label(p, place(kNarrowSlitSymbolArea), look::symbolText(kNarrowSlitSymbol), look::kOptionSymbolFont, level);
}

}  // namespace

QImage clientPicture(const Frame& frame, double level) {
  QImage picture = drawings(frame, level);
  QPainter painter(&picture);
  drawControls(painter, frame, level);
  return picture;
}

}  // namespace render
