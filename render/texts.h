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

}  // namespace render
