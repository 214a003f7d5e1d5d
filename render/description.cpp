/*
 * Turns a computed frame into sentences that describe its picture, and writes the short labels for
 * kept settings. pictureDescription picks the white or the monochromatic wording by the frame's
 * light; both end with the envelope sentences, and a reference, when there is one, is added last.
 * Lengths come from the optics functions, while the colours of white light are read back from the
 * strip. Sentences that follow another begin with their own space, so the pieces join by plain
 * concatenation.
 */
#include "render/description.h"

#include "i18n/translation.h"
#include "optics/colour_words.h"
#include "optics/fringes.h"
#include "render/numbers.h"
#include "render/texts.h"

namespace render {

namespace {

// The bands of the visible spectrum as colours are commonly named, each up
// to and including its last wavelength: violet to 449 nm, blue 450–484,
// cyan 485–499, green 500–564, yellow 565–589, orange 590–624, red from
// 625 nm.
struct Band {
  // Inclusive upper end; the band starts one past the previous entry's.
  int lastNm;
  // The untranslated source text. colourName passes it to translate at each call, so the table
  // stays constant whatever the language.
  const char* colour;
};
// Must stay in ascending order of lastNm, because the search takes the first band that reaches the
// wavelength.
constexpr Band kBands[] = {
    {449, QT_TRANSLATE_NOOP("render", "fioletowe")}, {484, QT_TRANSLATE_NOOP("render", "niebieskie")},
    {499, QT_TRANSLATE_NOOP("render", "błękitne")},  {564, QT_TRANSLATE_NOOP("render", "zielone")},
    {589, QT_TRANSLATE_NOOP("render", "żółte")},     {624, QT_TRANSLATE_NOOP("render", "pomarańczowe")},
};
// Stands outside the table because it has no upper end: a wavelength above 624 nm falls through to
// it.
constexpr const char* kLastBand = QT_TRANSLATE_NOOP("render", "czerwone");

}  // namespace

// Makes no range check, so whatever lies at or below 449 is violet. For 500 the entries 449, 484
// and 499 are passed over and 564 ends the search, which gives green.
QString colourName(int wavelengthNm) {
  for (const Band& band : kBands) {
    if (wavelengthNm <= band.lastNm) return i18n::translate("render", band.colour);
  }
  return i18n::translate("render", kLastBand);
}

QString pictureName() { return i18n::translate("render", "Obraz doświadczenia"); }

namespace {

// The sentences on the envelope: narrow slits, or where its first dark band
// falls.
QString envelopeSentences(const optics::Experiment& e, const QLocale& locale) {
  if (e.positions().narrowSlits) {
    return i18n::translate("render", " Szczeliny są bardzo wąskie, więc wszystkie jasne prążki są jednakowo jasne.");
  }
  const double envelopeMm = optics::envelopeZeroMm(e, 1);
  // A dark band exactly at the screen's edge still counts as on the screen.
  if (envelopeMm <= optics::kScreenHalfWidthMm) {
    QString text = i18n::translate("render",
                                   " Obwiednia dyfrakcyjna przygasza prążki ku brzegom: jej pierwsze ciemne pasmo leży "
                                   "%1 cm od środka po obu stronach, a prążki dalej są znacznie słabsze.")
                       .arg(centimetresText(envelopeMm, locale));
    // Why the measured peaks and the marks of the orders differ.
    text += i18n::translate("render",
                            " Obwiednia przesuwa szczyty jasnych prążków nieco ku środkowi względem miejsc "
                            "ich rzędów m (różnica dróg mλ), a rzędu, którego miejsce wypada w jej ciemnym paśmie, "
                            "brak na obrazie.");
    return text;
  }
  // The half width is divided as an integer, so 180 mm is written as 18.
  return i18n::translate("render",
                         " Obwiednia dyfrakcyjna przygasza prążki ku brzegom ekranu; jej pierwsze ciemne pasmo "
                         "wypadłoby %1 cm od środka, poza brzegiem ekranu, który sięga %2 cm w każdą stronę.")
      .arg(centimetresText(envelopeMm, locale), QString::number(optics::kScreenHalfWidthMm / 10));
}

// The spacing is λ·L/d: 500 nm, 1.5 m and 0.03 mm put the bright fringes 25 mm apart.
QString monochromaticDescription(const optics::Experiment& e, const QLocale& locale) {
  return i18n::translate("render",
                         "Światło jest %1. Jasne prążki, przedzielone ciemnymi, powtarzają się na ekranie "
                         "co %2 cm; jeden z nich leży na środku ekranu.")
             .arg(colourName(e.wavelengthNm()), centimetresText(optics::fringeSpacingMm(e), locale)) +
         envelopeSentences(e, locale);
}

// Names the colour the strip holds at xMm rather than working one out anew, so the words agree
// with the picture. xMm must lie on the screen, since it ends up as an index into the strip.
QString colourWordAt(const Pattern& p, int xMm) {
  const Color c = p.strip[static_cast<std::size_t>(ScreenAxis::columnOfModelXMm(xMm))];
  return i18n::translate(optics::kColourWordContext, optics::colourWordOf({c.r, c.g, c.b}));
}

// Outward from the white centre: the colour where the central fringe fades
// into the first dark band, and where the light comes back after it.
QString whiteDescription(const Pattern& p, const QLocale& locale) {
  // Looks at whole millimetres on the positive side only; the sentence then speaks for both sides,
  // as the pattern is symmetric.
  const auto luminance = [&p](int x) { return p.profile.intensity[ScreenAxis::columnOfModelXMm(x)]; };
  // Walks outward while the next millimetre is strictly darker, so it stops at the first local
  // minimum or at the screen's edge.
  int darkest = 1;
  while (darkest < optics::kScreenHalfWidthMm && luminance(darkest + 1) < luminance(darkest)) ++darkest;
  // Goes back from the minimum to the nearest point with a luminance of at least 0.15, at worst
  // the centre. With 0.30, 0.12, 0.05 and 0.11 at 10, 11, 12 and 13 mm, darkest is 12, fading 10
  // and rising 13.
  int fading = darkest;
  while (fading > 0 && luminance(fading) < 0.15) --fading;
  // The bound keeps the index on the screen: where the light never comes back to 0.1, the colour
  // at the edge is named.
  int rising = darkest;
  while (rising < optics::kScreenHalfWidthMm && luminance(rising) < 0.1) ++rising;
  const char* source = p.experiment.light() == optics::Light::kWhiteA
                           ? QT_TRANSLATE_NOOP("render", "Światło jest białe, żarówki: widmo ciągłe od 380 do 760 nm.")
                           : QT_TRANSLATE_NOOP("render", "Światło jest białe, dzienne: widmo ciągłe od 380 do 760 nm.");
  // White light has no single wavelength to give a spacing, so p.counted supplies it and the
  // envelope. Each arg call fills only the sentence it is attached to, which is why the markers
  // start from %1 again.
  return i18n::translate("render", source) +
         i18n::translate("render",
                         " Na środku ekranu światło jest %1. Po obu stronach środka przechodzi najpierw w %2, "
                         "a za ciemnym pasmem wraca jako %3; dalej barwy się mieszają i blakną.")
             .arg(colourWordAt(p, 0), colourWordAt(p, fading), colourWordAt(p, rising)) +
         i18n::translate("render", " Każda barwa ma własny odstęp prążków; dla zieleni 550 nm wynosi on %1 cm.")
             .arg(centimetresText(optics::fringeSpacingMm(p.counted), locale)) +
         envelopeSentences(p.counted, locale);
}

}  // namespace

QString lightText(const optics::Experiment& e, const QLocale& locale) {
  switch (e.light()) {
    case optics::Light::kWhiteD65:
      return i18n::translate("render", "światło białe");
    case optics::Light::kWhiteA:
      return i18n::translate("render", "żarówka");
    // The one case with a number to write, put together below the switch.
    case optics::Light::kMonochromatic:
      break;
  }
  return QStringLiteral("λ = ") +
         QString::fromStdString(optics::kWavelength.spokenText(e.positions().wavelength, decimalSeparator(locale),
                                                               unitTextOf(optics::kWavelength)));
}

// Gives one part per control, in the order of kControlTable. The commas that join them are the
// reason csvOf quotes the headings built from this text.
QString keptValuesText(const optics::Reference& reference, const QLocale& locale, const optics::ControlSet& hidden) {
  // The kept light may differ from the live one, so it is asked of an experiment made from the
  // reference.
  const optics::Experiment kept = optics::Experiment::keptAs(reference);
  const std::string separator = decimalSeparator(locale);
  const auto value = [&](const optics::ControlEntry& c) {
    if (hidden.contains(c.control)) return kHiddenReadout;
    return QString::fromStdString(
        c.quantity.spokenText(optics::positionOf(reference.positions, c.control), separator, unitTextOf(c.quantity)));
  };
  QStringList parts;
  for (const optics::ControlEntry& c : optics::kControlTable) {
    const QString symbol = QString::fromUtf8(c.quantity.symbol);
    if (c.control == optics::Control::kWavelength) {
      // In white light the light's name takes the place of the wavelength, whether or not that
      // control is hidden.
      parts << (kept.whiteLight() ? lightText(kept, locale) : QStringLiteral("%1 = %2").arg(symbol, value(c)));
    } else if (c.control == optics::Control::kSlitWidth && reference.positions.narrowSlits &&
               !hidden.contains(c.control)) {
      // Reached only while the width is not hidden; a hidden one takes the branch below and shows
      // the hidden mark, so the narrow setting is not given away.
      parts << QStringLiteral("a << λ");
    } else {
      parts << QStringLiteral("%1 = %2").arg(symbol, value(c));
    }
  }
  return parts.join(QStringLiteral(", "));
}

QString keptLabelText(const optics::Reference& reference, const QLocale& locale, const optics::ControlSet& hidden) {
  return i18n::translate("render", "odniesienie: %1").arg(keptValuesText(reference, locale, hidden));
}

// The live experiment's hidden set masks the kept values too.
QString pictureDescription(const Frame& frame, const QLocale& locale) {
  QString text = frame.white() ? whiteDescription(frame, locale) : monochromaticDescription(frame.experiment, locale);
  if (const std::optional<optics::Reference>& kept = frame.experiment.reference()) {
    text += i18n::translate("render",
                            " Zachowano odniesienie (%1): jego obraz leży w dolnej połowie paska, a na wykresie "
                            "jego krzywa jest kropkowana.")
                .arg(keptValuesText(*kept, locale, frame.experiment.hidden()));
  }
  return text;
}

// Computes a whole frame for its text alone; a caller that already holds a frame can use the
// overload above.
QString pictureDescription(const optics::Experiment& experiment, const QLocale& locale) {
  return frameOf(experiment, locale).description;
}

}  // namespace render
