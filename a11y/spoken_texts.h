#pragma once

#include <QLocale>
#include <QString>

#include "optics/experiment.h"

// What a screen reader says about the experiment, in the language spoken
// now (Polish as written here): functions of the experiment and the locale.
// Numbers keep the digits 0-9 and take the locale's decimal separator, as
// the read-outs do.
namespace a11y {

// The value a position stands for with its unit, as many decimals as the
// read-outs show: "500 nm", "0,030 mm", "1,75 m", "3700 nm". The quantity's
// name is optics::quantityOf(control).name.
QString valueText(optics::Control control, int position, const QLocale& locale);

// The colour a person names for light of a visible wavelength, in Polish as
// the adjective of "światło": "fioletowe" … "czerwone".
QString colourName(int wavelengthNm);

// The accessible name of the picture, and what a sighted student sees in
// it: the colour of the light, how far apart the bright fringes are on the
// screen (λ·L/d) and, for slits of finite width, where the diffraction
// envelope darkens them (λ·L/a).
QString pictureName();
QString pictureDescription(const optics::Experiment& experiment, const QLocale& locale);

}  // namespace a11y
