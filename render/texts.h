#pragma once

#include <QString>
#include <string>

#include "optics/quantity.h"
#include "render/layout.h"

// The words of the drawings and of the quantities in the language spoken
// now (i18n/translation.h); Polish as the code writes them.
namespace render {

// "długość fali λ", "wavelength λ".
QString nameOf(const optics::Quantity& quantity);
// "nm", or "нм" in Ukrainian; as UTF-8 for optics' texts.
QString unitOf(const optics::Quantity& quantity);
std::string unitTextOf(const optics::Quantity& quantity);
// The caption under the control's bar.
QString captionOf(const ControlPlace& place);
// The slit-width option group's title and its two items; the second is
// completed by the λ beside it (look::kOptionSymbolFont) and reads the same
// in every language.
QString optionTitle();
QString adjustableSlitsItem();
inline const QString kNarrowSlitsItem = QStringLiteral("a <<");
// The symbols beside the wavelength's caption and the second item, as the
// "Symbol" face spells them (look::symbolText shows them Greek).
inline const QString kWavelengthSymbol = QStringLiteral("l = ");
inline const QString kNarrowSlitSymbol = QStringLiteral("l");
// Where a hidden quantity's value would be: the read-out shows "?" in every
// language, and what is said of it is "ukryta" (hidden) in the language
// spoken.
inline const QString kHiddenReadout = QStringLiteral("?");
QString hiddenValueWord();

}  // namespace render
