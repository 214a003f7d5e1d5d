#pragma once

#include <QLocale>
#include <QString>

#include "optics/experiment.h"
#include "render/frame.h"

// The picture in words, in the language spoken now (Polish as written
// here): what a screen reader says of it, from the experiment and the
// locale, with the numbers written as the read-outs write them.
namespace render {

// The colour a person names for light of a visible wavelength, in Polish as
// the adjective of "światło": "fioletowe" … "czerwone".
QString colourName(int wavelengthNm);

// The accessible name of the picture, and what a sighted student sees in
// it: the colour of the light, how far apart the bright fringes are on the
// screen (λ·L/d) and, for slits of finite width, where the diffraction
// envelope darkens them (λ·L/a). In white light: that the centre is white
// and which colours the first fringes show, named from the colours the
// strip draws, and the spacing and envelope of 550 nm. With a reference,
// what was kept and where it shows.
QString pictureName();
QString pictureDescription(const Frame& frame, const QLocale& locale);
// The same for an experiment's own frame.
QString pictureDescription(const optics::Experiment& experiment, const QLocale& locale);

// The light in a word or two: "światło białe", "światło żarówki"; for
// monochromatic light its wavelength, "650 nm".
QString lightText(const optics::Experiment& experiment, const QLocale& locale);
// The kept values, "λ = 650 nm, d = 0,020 mm, L = 1,50 m, a = 1000 nm", and
// the chart's label of them, "odniesienie: λ = 650 nm, …".
// A quantity hidden from the pupils is "?" there, as its read-out is.
QString keptValuesText(const optics::Reference& reference, const QLocale& locale,
                       const optics::ControlSet& hidden = {});
QString keptLabelText(const optics::Reference& reference, const QLocale& locale, const optics::ControlSet& hidden = {});

}  // namespace render
