#include "a11y/spoken_texts.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <string>

#include "render/description.h"

namespace {

using optics::Control;
using optics::ControlPositions;
using optics::Experiment;

const QLocale kPolish(QLocale::Polish, QLocale::Poland);
const QLocale kC(QLocale::C);

std::string utf8(const QString& s) { return s.toStdString(); }

TEST(SpokenTexts, QuantityNamesAndValuesWithUnits) {
  struct Case {
    Control control;
    int position;
    const char* name;
    const char* polish;
    const char* c;
  };
  const Case cases[] = {
      {Control::kWavelength, 1, "długość fali λ", "380 nm", "380 nm"},
      {Control::kWavelength, 381, "długość fali λ", "760 nm", "760 nm"},
      {Control::kSpacing, 20, "odległość szczelin d", "0,020 mm", "0.020 mm"},
      {Control::kSpacing, 35, "odległość szczelin d", "0,035 mm", "0.035 mm"},
      {Control::kDistance, 170, "odległość od ekranu L", "1,50 m", "1.50 m"},
      {Control::kDistance, 201, "odległość od ekranu L", "1,81 m", "1.81 m"},
      {Control::kSlitWidth, 10, "szerokość szczelin a", "1000 nm", "1000 nm"},
      {Control::kSlitWidth, 100, "szerokość szczelin a", "10000 nm", "10000 nm"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(std::string(optics::quantityOf(c.control).name), c.name);
    EXPECT_EQ(utf8(a11y::valueText(c.control, c.position, kPolish)), c.polish);
    EXPECT_EQ(utf8(a11y::valueText(c.control, c.position, kC)), c.c);
  }
  // Digits stay 0-9 where the locale writes its own; only the separator is taken.
  EXPECT_EQ(utf8(a11y::valueText(Control::kDistance, 201, QLocale(QLocale::Arabic, QLocale::Egypt))),
            "1" + QLocale(QLocale::Arabic, QLocale::Egypt).decimalPoint().toStdString() + "81 m");
}

TEST(SpokenTexts, ColourBandsAndTheirEdges) {
  const std::pair<int, const char*> cases[] = {
      {380, "fioletowe"},    {449, "fioletowe"},    {450, "niebieskie"}, {484, "niebieskie"}, {485, "błękitne"},
      {499, "błękitne"},     {500, "zielone"},      {564, "zielone"},    {565, "żółte"},      {589, "żółte"},
      {590, "pomarańczowe"}, {624, "pomarańczowe"}, {625, "czerwone"},   {760, "czerwone"},
  };
  for (const auto& [nm, colour] : cases) EXPECT_EQ(utf8(render::colourName(nm)), colour) << nm;
}

const char* const kBeyond =
    " Obwiednia dyfrakcyjna przygasza prążki ku brzegom ekranu; jej pierwsze ciemne pasmo wypadłoby %1 cm od "
    "środka, poza brzegiem ekranu, który sięga 18 cm w każdą stronę.";
const char* const kWithin =
    " Obwiednia dyfrakcyjna przygasza prążki ku brzegom: jej pierwsze ciemne pasmo leży %1 cm od środka po obu "
    "stronach, a prążki dalej są znacznie słabsze. Obwiednia przesuwa szczyty jasnych prążków nieco ku środkowi "
    "względem miejsc ich rzędów m (różnica dróg mλ), a rzędu, którego miejsce wypada w jej ciemnym paśmie, brak na "
    "obrazie.";
const char* const kNarrow = " Szczeliny są bardzo wąskie, więc wszystkie jasne prążki są jednakowo jasne.";

TEST(SpokenTexts, PictureDescriptionFollowsTheSettings) {
  struct Case {
    ControlPositions positions;  // row, spacing µm, distance cm + 20, width in 100 nm, narrow
    const QLocale* locale;
    const char* colour;
    const char* fringesCm;
    const char* envelope;
    const char* envelopeCm;
  };
  const Case cases[] = {
      // 28.5 mm apart: the half goes to the even 28 mm.
      {{1, 20, 170, 10}, &kPolish, "fioletowe", "2,8", kBeyond, "57,0"},
      // 34.5 mm: down to 34 again, where rounding halves up would say 3,5.
      {{81, 20, 170, 10}, &kPolish, "niebieskie", "3,4", kBeyond, "69,0"},
      // 37.5 mm goes up to 38; the C locale writes a point.
      {{121, 20, 170, 10}, &kC, "zielone", "3.8", kBeyond, "75.0"},
      // The closest fringes (14.25 mm) and the nearest envelope (57 mm).
      {{1, 40, 170, 100}, &kPolish, "fioletowe", "1,4", kWithin, "5,7"},
      // The first dark band exactly on the edge of the screen is on it...
      {{221, 20, 170, 50}, &kPolish, "pomarańczowe", "4,5", kWithin, "18,0"},
      // ...and 3.7 mm further out it is not.
      {{221, 20, 170, 49}, &kPolish, "pomarańczowe", "4,5", kBeyond, "18,4"},
      // Narrow slits: no envelope on the screen, whatever the width setting.
      {{381, 20, 220, 100, true}, &kPolish, "czerwone", "7,6", kNarrow, ""},
  };
  for (const Case& c : cases) {
    const QString expected =
        QStringLiteral(
            "Światło jest %1. Jasne prążki, przedzielone ciemnymi, powtarzają się na ekranie co %2 cm; "
            "jeden z nich leży na środku ekranu.")
            .arg(QString::fromUtf8(c.colour), QString::fromUtf8(c.fringesCm)) +
        QString::fromUtf8(c.envelope).replace(QStringLiteral("%1"), QString::fromUtf8(c.envelopeCm));
    EXPECT_EQ(utf8(render::pictureDescription(Experiment(c.positions), *c.locale)), utf8(expected))
        << "row " << c.positions.wavelength << ", width " << c.positions.slitWidth;
  }
}

}  // namespace
