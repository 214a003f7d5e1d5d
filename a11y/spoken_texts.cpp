#include "a11y/spoken_texts.h"

#include <QCoreApplication>
#include <cmath>

#include "optics/fringes.h"
#include "render/numbers.h"

namespace a11y {

namespace {

// The bands of the visible spectrum as colours are commonly named, each up
// to and including its last wavelength: violet to 449 nm, blue 450–484,
// cyan 485–499, green 500–564, yellow 565–589, orange 590–624, red from
// 625 nm.
struct Band {
  int lastNm;
  const char16_t* colour;
};
constexpr Band kBands[] = {
    {449, u"fioletowe"}, {484, u"niebieskie"}, {499, u"błękitne"},
    {564, u"zielone"},   {589, u"żółte"},      {624, u"pomarańczowe"},
};
constexpr const char16_t* kLastBand = u"czerwone";

}  // namespace

QString valueText(optics::Control control, int position, const QLocale& locale) {
  return QString::fromStdString(optics::quantityOf(control).spokenText(position, render::decimalSeparator(locale)));
}

QString colourName(int wavelengthNm) {
  for (const Band& band : kBands) {
    if (wavelengthNm <= band.lastNm) return QString::fromUtf16(band.colour);
  }
  return QString::fromUtf16(kLastBand);
}

QString pictureDescription(const optics::Experiment& e, const QLocale& locale) {
  const double fringesMm = optics::fringeSpacingMm(e);
  QString text = QStringLiteral(
                     "Światło jest %1. Jasne prążki, przedzielone ciemnymi, powtarzają się na ekranie "
                     "co %2 cm; jeden z nich leży na środku ekranu.")
                     .arg(colourName(e.wavelengthNm()), render::centimetresText(fringesMm, locale));
  if (e.positions().narrowSlits) {
    text += QStringLiteral(" Szczeliny są bardzo wąskie, więc wszystkie jasne prążki są jednakowo jasne.");
    return text;
  }
  const double envelopeMm = optics::envelopeZeroMm(e, 1);
  if (envelopeMm <= optics::kScreenHalfWidthMm) {
    text += QStringLiteral(
                " Obwiednia dyfrakcyjna przygasza prążki ku brzegom: jej pierwsze ciemne pasmo leży "
                "%1 cm od środka po obu stronach, a prążki dalej są znacznie słabsze.")
                .arg(render::centimetresText(envelopeMm, locale));
    // Why the measured peaks and the marks of the orders differ.
    text += QCoreApplication::translate("a11y",
                                        " Obwiednia przesuwa szczyty jasnych prążków nieco ku środkowi względem miejsc "
                                        "ich rzędów (β = mπ), a rzędu, którego miejsce wypada w jej ciemnym paśmie, "
                                        "brak na obrazie.");
  } else {
    text += QStringLiteral(
                " Obwiednia dyfrakcyjna przygasza prążki ku brzegom ekranu; jej pierwsze ciemne pasmo "
                "wypadłoby %1 cm od środka, poza brzegiem ekranu, który sięga %2 cm w każdą stronę.")
                .arg(render::centimetresText(envelopeMm, locale), QString::number(optics::kScreenHalfWidthMm / 10));
  }
  return text;
}

}  // namespace a11y
