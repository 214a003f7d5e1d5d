#pragma once

#include "optics/white_light.h"

// The word a person would use for a colour on the screen, for what the
// screen reader says of white light's fringes ("the centre is white, the
// first fringes brown, then violet …"). The words are those the screen
// reader already says of monochromatic light, in Polish as the adjective of
// "światło" (and of "prążki"), and are translated in the context of the
// picture's description: the room that speaks one puts it through
// i18n::translate(kColourWordContext, word).
namespace optics {

inline constexpr const char* kColourWordContext = "render";

// White, grey and black for the colours with little hue; brown for a dark
// orange or yellow, pink for a pale red or purple; otherwise the hue's band:
// red, orange, yellow, green, cyan, blue, violet, purple.
const char* colourWordOf(Rgb8 colour);

}  // namespace optics
