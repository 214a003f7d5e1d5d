#pragma once

#include <QLocale>
#include <QString>

#include "optics/experiment.h"

// What a screen reader says of a control, in the language spoken now
// (Polish as written here). Numbers keep the digits 0-9 and take the
// locale's decimal separator, as the read-outs do. The picture's words are
// render/description.h's.
namespace a11y {

// The value a position stands for with its unit, as many decimals as the
// read-outs show: "500 nm", "0,030 mm", "1,75 m", "3700 nm". The quantity's
// name is optics::quantityOf(control).name.
QString valueText(optics::Control control, int position, const QLocale& locale);

}  // namespace a11y
