#include "a11y/spoken_texts.h"

#include <cmath>

#include "i18n/translation.h"
#include "optics/fringes.h"
#include "render/numbers.h"
#include "render/texts.h"

namespace a11y {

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
    {449, QT_TRANSLATE_NOOP("a11y", "fioletowe")}, {484, QT_TRANSLATE_NOOP("a11y", "niebieskie")},
    {499, QT_TRANSLATE_NOOP("a11y", "błękitne")},  {564, QT_TRANSLATE_NOOP("a11y", "zielone")},
    {589, QT_TRANSLATE_NOOP("a11y", "żółte")},     {624, QT_TRANSLATE_NOOP("a11y", "pomarańczowe")},
};
constexpr const char* kLastBand = QT_TRANSLATE_NOOP("a11y", "czerwone");

}  // namespace

QString valueText(optics::Control control, int position, const QLocale& locale) {
  const optics::Quantity& q = optics::quantityOf(control);
  return QString::fromStdString(q.spokenText(position, render::decimalSeparator(locale), render::unitTextOf(q)));
}

QString colourName(int wavelengthNm) {
  for (const Band& band : kBands) {
    if (wavelengthNm <= band.lastNm) return i18n::translate("a11y", band.colour);
  }
  return i18n::translate("a11y", kLastBand);
}

QString pictureName() { return i18n::translate("a11y", "Obraz doświadczenia"); }

QString pictureDescription(const optics::Experiment& e, const QLocale& locale) {
  const double fringesMm = optics::fringeSpacingMm(e);
  QString text = i18n::translate("a11y",
                                 "Światło jest %1. Jasne prążki, przedzielone ciemnymi, powtarzają się na ekranie "
                                 "co %2 cm; jeden z nich leży na środku ekranu.")
                     .arg(colourName(e.wavelengthNm()), render::centimetresText(fringesMm, locale));
  if (e.positions().narrowSlits) {
    text += i18n::translate("a11y", " Szczeliny są bardzo wąskie, więc wszystkie jasne prążki są jednakowo jasne.");
    return text;
  }
  const double envelopeMm = optics::envelopeZeroMm(e, 1);
  if (envelopeMm <= optics::kScreenHalfWidthMm) {
    text += i18n::translate("a11y",
                            " Obwiednia dyfrakcyjna przygasza prążki ku brzegom: jej pierwsze ciemne pasmo leży "
                            "%1 cm od środka po obu stronach, a prążki dalej są znacznie słabsze.")
                .arg(render::centimetresText(envelopeMm, locale));
    // Why the measured peaks and the marks of the orders differ.
    text += i18n::translate("a11y",
                            " Obwiednia przesuwa szczyty jasnych prążków nieco ku środkowi względem miejsc "
                            "ich rzędów (β = mπ), a rzędu, którego miejsce wypada w jej ciemnym paśmie, "
                            "brak na obrazie.");
  } else {
    text += i18n::translate("a11y",
                            " Obwiednia dyfrakcyjna przygasza prążki ku brzegom ekranu; jej pierwsze ciemne pasmo "
                            "wypadłoby %1 cm od środka, poza brzegiem ekranu, który sięga %2 cm w każdą stronę.")
                .arg(render::centimetresText(envelopeMm, locale), QString::number(optics::kScreenHalfWidthMm / 10));
  }
  return text;
}

}  // namespace a11y
