#include "render/description.h"

#include "i18n/translation.h"
#include "optics/fringes.h"
#include "render/numbers.h"

namespace render {

namespace {

// The bands of the visible spectrum as colours are commonly named, each up
// to and including its last wavelength: violet to 449 nm, blue 450–484,
// cyan 485–499, green 500–564, yellow 565–589, orange 590–624, red from
// 625 nm.
struct Band {
  int lastNm;
  const char* colour;
};
constexpr Band kBands[] = {
    {449, QT_TRANSLATE_NOOP("render", "fioletowe")}, {484, QT_TRANSLATE_NOOP("render", "niebieskie")},
    {499, QT_TRANSLATE_NOOP("render", "błękitne")},  {564, QT_TRANSLATE_NOOP("render", "zielone")},
    {589, QT_TRANSLATE_NOOP("render", "żółte")},     {624, QT_TRANSLATE_NOOP("render", "pomarańczowe")},
};
constexpr const char* kLastBand = QT_TRANSLATE_NOOP("render", "czerwone");

}  // namespace

QString colourName(int wavelengthNm) {
  for (const Band& band : kBands) {
    if (wavelengthNm <= band.lastNm) return i18n::translate("render", band.colour);
  }
  return i18n::translate("render", kLastBand);
}

QString pictureName() { return i18n::translate("render", "Obraz doświadczenia"); }

QString pictureDescription(const optics::Experiment& e, const QLocale& locale) {
  const double fringesMm = optics::fringeSpacingMm(e);
  QString text = i18n::translate("render",
                                 "Światło jest %1. Jasne prążki, przedzielone ciemnymi, powtarzają się na ekranie "
                                 "co %2 cm; jeden z nich leży na środku ekranu.")
                     .arg(colourName(e.wavelengthNm()), centimetresText(fringesMm, locale));
  if (e.positions().narrowSlits) {
    text += i18n::translate("render", " Szczeliny są bardzo wąskie, więc wszystkie jasne prążki są jednakowo jasne.");
    return text;
  }
  const double envelopeMm = optics::envelopeZeroMm(e, 1);
  if (envelopeMm <= optics::kScreenHalfWidthMm) {
    text += i18n::translate("render",
                            " Obwiednia dyfrakcyjna przygasza prążki ku brzegom: jej pierwsze ciemne pasmo leży "
                            "%1 cm od środka po obu stronach, a prążki dalej są znacznie słabsze.")
                .arg(centimetresText(envelopeMm, locale));
    // Why the measured peaks and the marks of the orders differ.
    text += i18n::translate("render",
                            " Obwiednia przesuwa szczyty jasnych prążków nieco ku środkowi względem miejsc "
                            "ich rzędów m (różnica dróg mλ), a rzędu, którego miejsce wypada w jej ciemnym paśmie, "
                            "brak na obrazie.");
  } else {
    text += i18n::translate("render",
                            " Obwiednia dyfrakcyjna przygasza prążki ku brzegom ekranu; jej pierwsze ciemne pasmo "
                            "wypadłoby %1 cm od środka, poza brzegiem ekranu, który sięga %2 cm w każdą stronę.")
                .arg(centimetresText(envelopeMm, locale), QString::number(optics::kScreenHalfWidthMm / 10));
  }
  return text;
}

}  // namespace render
