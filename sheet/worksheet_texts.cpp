/*
 * Supplies the wording of the worksheet: labels, formulas, the pupils' questions with their
 * answers, and the cells of the teacher's table. The functions keep no state; they work from the
 * experiment passed in, and what it hides decides which values are withheld, which formula heads
 * the measurement table and which questions are asked. Sentences go through i18n::translate, while
 * formulas and symbols are put in as arguments. The page painter relies on a few agreements, such
 * as an empty value text for a hidden quantity and headings that match the rows cell for cell.
 */
#include "sheet/worksheet_texts.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "i18n/translation.h"
#include "optics/fringes.h"
#include "render/description.h"
#include "render/numbers.h"
#include "render/texts.h"

namespace sheet::words {

namespace {

using optics::Control;

// The order is a priority: measurementHeadings takes the first of these that is hidden. The slit
// width is absent because it follows from the envelope's zero, not from Δx.
constexpr Control kFoundFromSpacing[] = {Control::kWavelength, Control::kSpacing, Control::kDistance};

QString unitOf(Control c) { return render::unitOf(optics::quantityOf(c)); }

// The experiment the numbers are worked out in: itself, or in white light
// the 550 nm its fringes are counted in, as the pictures count them.
optics::Experiment counted(const optics::Experiment& e) {
  return e.whiteLight() ? e.inMonochromaticLight(optics::kWhiteLightOrdersNm) : e;
}
QString mm() { return render::unitOf(optics::kScreenPosition); }

// "500 nm": the value with its unit, as the read-outs write the number.
QString withUnit(const optics::Experiment& e, Control c, const QLocale& locale) {
  const optics::Quantity& q = optics::quantityOf(c);
  return QString::fromStdString(
      q.spokenText(optics::positionOf(e.positions(), c), render::decimalSeparator(locale), render::unitTextOf(q)));
}

QString millimetres(double value, const QLocale& locale) {
  return render::decimalText(value, 1, locale) + QLatin1Char(' ') + mm();
}

// The formula a hidden quantity is found by from the spacing, in the
// measurement table's last column and in its question.
QString formulaFor(Control c) {
  // There is no default label, so a compiler can warn when a new control has no formula here. The
  // return after the switch serves only values outside the enumeration.
  switch (c) {
    case Control::kWavelength:
      return QStringLiteral("λ = Δx·d / L");
    case Control::kSpacing:
      return QStringLiteral("d = λ·L / Δx");
    case Control::kDistance:
      return QStringLiteral("L = Δx·d / λ");
    case Control::kSlitWidth:
      return QStringLiteral("a = λ·L / x₁");
  }
  return {};
}

Question toFind(const optics::Experiment& e, Control c, const QLocale& locale) {
  // The first three cases give this as the whole answer; for the slit width it closes a longer
  // one, after the position of the zero.
  const QString answer =
      QStringLiteral("%1 = %2.").arg(QString::fromUtf8(optics::quantityOf(c).symbol), withUnit(e, c, locale));
  switch (c) {
    case Control::kWavelength:
      return {i18n::translate("sheet", "Oblicz długość fali %1 z odstępu Δx, który zmierzyłeś.").arg(formulaFor(c)),
              answer};
    case Control::kSpacing:
      return {
          i18n::translate("sheet", "Oblicz odległość szczelin %1 z odstępu Δx, który zmierzyłeś.").arg(formulaFor(c)),
          answer};
    case Control::kDistance:
      return {i18n::translate("sheet", "Oblicz odległość od szczelin do ekranu %1 z odstępu Δx, który zmierzyłeś.")
                  .arg(formulaFor(c)),
              answer};
    case Control::kSlitWidth:
      break;
  }
  const QString text =
      i18n::translate("sheet",
                      "Odczytaj, gdzie obwiednia ma pierwsze zero x₁ (najbliżej środka miejsce, gdzie gasną "
                      "prążki), i oblicz szerokość szczelin %1.")
          .arg(formulaFor(c));
  // Without a zero on the screen there is nothing to calculate a from, so the answer says that and
  // leaves the value out.
  if (e.positions().narrowSlits) return {text, i18n::translate("sheet", "a ≪ λ: obwiednia nie ma zera na ekranie.")};
  const double zero = optics::envelopeZeroMm(e, 1);
  QString where = QStringLiteral("x₁ = λ·L / a ≈ %1").arg(millimetres(zero, locale));
  // A zero beyond the screen's half-width is still given as a number, with a note that the pupil
  // cannot see it there.
  if (zero > optics::kScreenHalfWidthMm) where += QLatin1Char(' ') + i18n::translate("sheet", "(poza ekranem)");
  return {text, where + QStringLiteral(", ") + answer};
}

}  // namespace

QString title() { return i18n::translate("sheet", "Dyfrakcja światła na dwóch szczelinach – arkusz ćwiczeń"); }
QString teachersTitle() { return i18n::translate("sheet", "Odpowiedzi dla nauczyciela"); }
QString codeLine(const QString& code) { return i18n::translate("sheet", "Kod zadania: %1").arg(code); }
QString nameLabel() { return i18n::translate("sheet", "Imię i nazwisko:"); }
QString dateLabel() { return i18n::translate("sheet", "Data:"); }
QString quantitiesHeading() { return i18n::translate("sheet", "Wielkości"); }
QString formulasHeading() { return i18n::translate("sheet", "Wzory"); }
QString measurementsHeading() { return i18n::translate("sheet", "Pomiary"); }
QString questionsHeading() { return i18n::translate("sheet", "Pytania"); }
QString answersHeading() { return i18n::translate("sheet", "Odpowiedzi"); }

QString quantityName(Control c) { return render::nameOf(optics::quantityOf(c)); }

QString valueText(const optics::Experiment& e, Control c, const QLocale& locale) {
  // This test has to come first, or the branches below would print a hidden wavelength or slit
  // width. The painter takes the empty string as the sign to draw a line to write on.
  if (e.hidden().contains(c)) return {};
  if (c == Control::kWavelength && e.whiteLight()) {
    return i18n::translate("sheet", "%1; prążki liczone dla zieleni λ = %2")
        .arg(render::lightText(e, locale), withUnit(counted(e), c, locale));
  }
  if (c == Control::kSlitWidth && e.positions().narrowSlits) return i18n::translate("sheet", "≪ λ (szczeliny wąskie)");
  return withUnit(e, c, locale);
}

QStringList formulas() {
  // The formulas stay outside the translated sentences, so they read the same in every language
  // and a translation only has to place %1 and %2.
  return {
      i18n::translate("sheet", "odstęp jasnych prążków: %1").arg(QStringLiteral("Δx = λ·L / d")),
      i18n::translate("sheet", "natężenie: %1").arg(QStringLiteral("I = I₀ · cos²β · (sin α / α)²")),
      i18n::translate("sheet", "%1, gdzie %2: interferencja światła z dwóch szczelin")
          .arg(QStringLiteral("cos²β"), QStringLiteral("β = π·d·x / (λ·L)")),
      i18n::translate("sheet", "%1, gdzie %2: dyfrakcja na jednej szczelinie, obwiednia prążków")
          .arg(QStringLiteral("(sin α / α)²"), QStringLiteral("α = π·a·x / (λ·L)")),
      i18n::translate("sheet", "pierwsze zero obwiedni: %1").arg(QStringLiteral("x₁ = λ·L / a")),
  };
}

std::array<QString, 4> measurementHeadings(const optics::Experiment& e) {
  // The wavelength stands when none of the three is hidden, and so also when only the slit width
  // is. The last column therefore has a formula in every case.
  Control found = Control::kWavelength;
  for (const Control c : kFoundFromSpacing) {
    if (e.hidden().contains(c)) {
      found = c;
      break;
    }
  }
  return {i18n::translate("sheet", "liczba prążków n"), i18n::translate("sheet", "ich szerokość w [%1]").arg(mm()),
          QStringLiteral("Δx = w / n [%1]").arg(mm()), QStringLiteral("%1 [%2]").arg(formulaFor(found), unitOf(found))};
}

std::vector<Question> questionsFor(const optics::Experiment& e, const QLocale& locale) {
  // The spacing is that of the counted light, so in white light the answers below hold for the
  // wavelength its orders are counted in.
  const double spacing = optics::fringeSpacingMm(counted(e));
  std::vector<Question> questions{
      {i18n::translate(
           "sheet",
           "Zmierz na wykresie albo na pasku szerokość w kilku (n) sąsiednich prążków, od jasnego prążka do "
           "jasnego prążka odległego o n, i oblicz Δx = w / n."),
       QStringLiteral("Δx = λ·L / d ≈ %1.").arg(millimetres(spacing, locale))}};
  // The order of the pushes matters, since only the first three questions are kept: measuring
  // comes first because the questions for λ, d and L start from the Δx it yields.
  for (const Control c : {Control::kWavelength, Control::kSpacing, Control::kDistance, Control::kSlitWidth}) {
    if (e.hidden().contains(c)) questions.push_back(toFind(e, c, locale));
  }
  // A hidden slit width does not count here, as λ·L / d can be worked out without it.
  const bool allGiven = std::none_of(std::begin(kFoundFromSpacing), std::end(kFoundFromSpacing),
                                     [&e](Control c) { return e.hidden().contains(c); });
  if (allGiven) {
    questions.push_back(
        {i18n::translate("sheet",
                         "Oblicz Δx = λ·L / d z podanych wielkości i porównaj z odstępem, który zmierzyłeś. "
                         "O ile procent się różnią?"),
         i18n::translate("sheet", "λ·L / d ≈ %1; staranny pomiar różni się o kilka procent.")
             .arg(millimetres(spacing, locale))});
  }
  // A reading error of 1 mm spread over 5 fringes, 0.2 mm; for a spacing of 10 mm the answer gives
  // 100 · 0.2 / 10 = 2 %. The 5 is also written out in the translated answer, so the two must
  // change together.
  const double error = 1.0 / 5;
  questions.push_back(
      {i18n::translate(
           "sheet", "Szerokość w odczytujesz z dokładnością do około 1 mm. Jaki to daje błąd Δx? Jak go zmniejszyć?"),
       i18n::translate("sheet", "Około 1 mm / n: przy n = 5 to %1 (%2 % z Δx); im więcej prążków n, tym mniejszy błąd.")
           .arg(render::decimalText(error, 1, locale) + QLatin1Char(' ') + mm(),
                render::decimalText(100 * error / spacing, 1, locale))});
  questions.push_back(
      {i18n::translate("sheet", "Jak zmieni się Δx, gdy szczeliny zbliżymy do siebie dwa razy? A gdy odsuniemy ekran?"),
       i18n::translate("sheet", "Δx wzrośnie dwa razy, do %1; dalszy ekran daje większe Δx, w proporcji do L.")
           .arg(millimetres(2 * spacing, locale))});
  // At least four questions have been pushed by now, because either a quantity from
  // kFoundFromSpacing is hidden or the comparison was added. The resize thus only cuts and never
  // appends an empty question.
  questions.resize(3);
  return questions;
}

// The columns must keep the order and number of answerRow's cells, since the painter divides the
// width evenly by the cell count. With codes, the caller puts the code in front of each row
// itself.
QStringList answerHeadings(bool withCodes) {
  QStringList headings;
  if (withCodes) headings << i18n::translate("sheet", "kod");
  for (const optics::ControlEntry& c : optics::kControlTable)
    headings << QStringLiteral("%1 [%2]").arg(QString::fromUtf8(c.quantity.symbol), unitOf(c.control));
  headings << QStringLiteral("Δx = λL/d [%1]").arg(mm()) << QStringLiteral("x₁ = λL/a [%1]").arg(mm());
  return headings;
}

QString hiddenMark() { return QStringLiteral("*"); }
// The legend spells out the mark, so it and its translations must follow any change to hiddenMark.
QString hiddenLegend() { return i18n::translate("sheet", "* wielkość ukryta przed uczniami"); }

QStringList answerRow(const optics::Experiment& shown, const QLocale& locale) {
  QStringList row;
  const std::string separator = render::decimalSeparator(locale);
  // Numbers come from the counted light, but the marks below are read from the experiment as the
  // pupils have it.
  const optics::Experiment e = counted(shown);
  for (const optics::ControlEntry& c : optics::kControlTable) {
    QString value = QString::fromStdString(c.quantity.text(optics::positionOf(e.positions(), c.control), separator));
    // The replacement comes before the mark is added, so hidden narrow slits read "≪ λ*".
    if (c.control == Control::kSlitWidth && e.positions().narrowSlits) value = QStringLiteral("≪ λ");
    if (shown.hidden().contains(c.control)) value += hiddenMark();
    row << value;
  }
  row << render::decimalText(optics::fringeSpacingMm(e), 1, locale);
  // The dash keeps the cell in place when there is no zero, so the row stays as long as its
  // headings.
  row << (e.positions().narrowSlits ? QStringLiteral("–")
                                    : render::decimalText(optics::envelopeZeroMm(e, 1), 1, locale));
  return row;
}

}  // namespace sheet::words
