#include "app/spoken_texts.h"

#include <cmath>

#include "render/displays.h"
#include "render/readouts.h"

namespace app {

namespace {

const char16_t* nameOf(optics::Control control) {
  switch (control) {
    case optics::Control::kWavelength:
      return u"długość fali λ";
    case optics::Control::kSpacing:
      return u"odległość szczelin d";
    case optics::Control::kDistance:
      return u"odległość od ekranu L";
    case optics::Control::kSlitWidth:
      return u"szerokość szczelin a";
  }
  return u"";
}

// The bands of the visible spectrum as colours are commonly named, each up
// to and including its last wavelength: violet to 449 nm, blue 450–484,
// cyan 485–499, green 500–564, yellow 565–589, orange 590–624, red from
// 625 nm.
struct Band {
  int lastNm;
  const char16_t* colour;
};
constexpr Band kBands[] = {
    {449, u"fioletowe"}, {484, u"niebieskie"},   {499, u"błękitne"}, {564, u"zielone"},
    {589, u"żółte"},     {624, u"pomarańczowe"},
};
constexpr const char16_t* kLastBand = u"czerwone";

// The screen shows x from −180 mm to 180 mm, one column per millimetre.
constexpr int kScreenHalfWidthMm = render::kCentreColumn;

constexpr long double kMetresPerNm = 1e-9L;
constexpr long double kMetresPerMm = 1e-3L;
constexpr long double kMmPerMetre = 1e3L;

// How far from the centre of the screen λ·L/w lies, in mm, for an opening w
// in metres (the spacing for the fringes, the width for the envelope).
// The distances are ratios of the controls' decimal settings, so a true half
// millimetre is exact and any other value lies at least 1/4000 mm from one;
// rounding to a millionth first takes away the binary representation error
// before the halves go to the even neighbour.
long double onScreenMm(const optics::Experiment& e, long double openingM) {
  const long double mm = e.wavelengthNm() * kMetresPerNm * e.distanceM() / openingM * kMmPerMetre;
  return std::nearbyint(mm * 1e6L) / 1e6L;
}

// Centimetres with one decimal, from a distance in mm rounded to whole mm.
QString centimetres(long double mm, const QLocale& locale) {
  return render::fixedPoint(static_cast<double>(std::nearbyint(mm)) / 10, 1, locale);
}

}  // namespace

QString quantityName(optics::Control control) { return QString::fromUtf16(nameOf(control)); }

QString valueText(optics::Control control, int position, const QLocale& locale) {
  const optics::Quantity& q = optics::quantityOf(control);
  return render::fixedPoint(optics::valueAt(control, position), q.decimals, locale) + QLatin1Char(' ') +
         QLatin1String(q.unit);
}

QString colourName(int wavelengthNm) {
  for (const Band& band : kBands) {
    if (wavelengthNm <= band.lastNm) return QString::fromUtf16(band.colour);
  }
  return QString::fromUtf16(kLastBand);
}

QString pictureDescription(const optics::Experiment& e, const QLocale& locale) {
  const long double fringesMm = onScreenMm(e, e.spacingMm() * kMetresPerMm);
  QString text = QStringLiteral("Światło jest %1. Jasne prążki, przedzielone ciemnymi, powtarzają się na ekranie "
                                "co %2 cm; jeden z nich leży na środku ekranu.")
                     .arg(colourName(e.wavelengthNm()), centimetres(fringesMm, locale));
  if (e.positions().narrowSlits) {
    text += QStringLiteral(" Szczeliny są bardzo wąskie, więc wszystkie jasne prążki są jednakowo jasne.");
    return text;
  }
  const long double envelopeMm = onScreenMm(e, e.slitWidthNm() * kMetresPerNm);
  if (envelopeMm <= kScreenHalfWidthMm) {
    text += QStringLiteral(" Obwiednia dyfrakcyjna przygasza prążki ku brzegom: jej pierwsze ciemne pasmo leży "
                           "%1 cm od środka po obu stronach, a prążki dalej są znacznie słabsze.")
                .arg(centimetres(envelopeMm, locale));
  } else {
    text += QStringLiteral(" Obwiednia dyfrakcyjna przygasza prążki ku brzegom ekranu; jej pierwsze ciemne pasmo "
                           "wypadłoby %1 cm od środka, poza brzegiem ekranu, który sięga %2 cm w każdą stronę.")
                .arg(centimetres(envelopeMm, locale), QString::number(kScreenHalfWidthMm / 10));
  }
  return text;
}

}  // namespace app
