#include "optics/colour_words.h"

#include <algorithm>

#include "optics/translatable.h"

namespace optics {

namespace {

// The hues' bands in degrees, each up to its last degree: red from 345°
// round to 14°, orange to 44°, yellow to 69°, green to 159°, cyan to 199°,
// blue to 249°, violet to 284°, purple to 344°.
struct HueBand {
  double lastDegree;
  const char* word;
};
constexpr HueBand kHueBands[] = {
    {14, LUMORA_TEXT("render", "czerwone")},   {44, LUMORA_TEXT("render", "pomarańczowe")},
    {69, LUMORA_TEXT("render", "żółte")},      {159, LUMORA_TEXT("render", "zielone")},
    {199, LUMORA_TEXT("render", "błękitne")},  {249, LUMORA_TEXT("render", "niebieskie")},
    {284, LUMORA_TEXT("render", "fioletowe")}, {344, LUMORA_TEXT("render", "purpurowe")},
    {360, LUMORA_TEXT("render", "czerwone")},
};
constexpr const char* kWhite = LUMORA_TEXT("render", "białe");
constexpr const char* kGrey = LUMORA_TEXT("render", "szare");
constexpr const char* kBlack = LUMORA_TEXT("render", "czarne");
constexpr const char* kBrown = LUMORA_TEXT("render", "brązowe");
constexpr const char* kPink = LUMORA_TEXT("render", "różowe");

// The hue in degrees, 0 ≤ h < 360, of a colour with some chroma.
double hueOf(int r, int g, int b, int highest, int chroma) {
  double h = 0;
  if (highest == r) {
    h = 60.0 * (g - b) / chroma;
  } else if (highest == g) {
    h = 120 + 60.0 * (b - r) / chroma;
  } else {
    h = 240 + 60.0 * (r - g) / chroma;
  }
  return h < 0 ? h + 360 : h;
}

}  // namespace

const char* colourWordOf(Rgb8 colour) {
  const int r = colour.r, g = colour.g, b = colour.b;
  const int highest = std::max({r, g, b});
  const int chroma = highest - std::min({r, g, b});
  if (highest < 40) return kBlack;
  // Chroma against the brightest channel: the saturation of the colour.
  if (chroma * 100 < highest * 15) return highest >= 200 ? kWhite : kGrey;
  const double hue = hueOf(r, g, b, highest, chroma);
  const bool pale = chroma * 100 < highest * 50;
  if (hue > 14 && hue <= 69 && highest < 170) return kBrown;
  if ((hue <= 14 || hue > 284) && pale && highest >= 200) return kPink;
  for (const HueBand& band : kHueBands) {
    if (hue <= band.lastDegree) return band.word;
  }
  return kHueBands[0].word;
}

}  // namespace optics
