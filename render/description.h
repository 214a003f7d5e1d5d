#pragma once

#include <QLocale>
#include <QString>

#include "optics/experiment.h"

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
// envelope darkens them (λ·L/a).
QString pictureName();
QString pictureDescription(const optics::Experiment& experiment, const QLocale& locale);

}  // namespace render
