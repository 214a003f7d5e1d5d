/*
 * Turns the program's options, and its objections to a call, into text in the language in use at
 * the moment of the call. options() builds one list from the controls' table and the fixed
 * options, and helpText() lays that list out in two columns. complaintText() picks a sentence by
 * the complaint's kind and fills in its details; for a value not allowed it adds the permitted
 * range, which for the controls and the tolerance comes from the same helpers as the help's. No
 * translated text is kept between calls, so the language has to be chosen with i18n::use before
 * these functions are called.
 */
#include "program/command_line_words.h"

#include <QLocale>
#include <algorithm>
#include <string>

#include "i18n/translation.h"
#include "lesson/task.h"
#include "optics/experiment.h"
#include "render/numbers.h"
#include "render/texts.h"

namespace program {

namespace {

// "od 380 do 760 nm, co 1 nm": what a control's option allows, its numbers
// written as the window writes them in the language chosen (either
// separator is taken on the command line).
QString rangeOf(const optics::Quantity& q) {
  const std::string separator = render::decimalSeparator(QLocale());
  // text() takes the separator as an argument, but stepText() does not, so its point is replaced
  // here to match the two limits.
  const QString step =
      QString::fromStdString(q.stepText()).replace(QLatin1Char('.'), QString::fromStdString(separator));
  // The unit is the fourth argument and stands twice in the sentence, after the upper limit and
  // after the step, so a translation may move or repeat it freely.
  return i18n::translate("program", "od %1 do %2 %4, co %3 %4")
      .arg(QString::fromStdString(q.text(q.control.min, separator)),
           QString::fromStdString(q.text(q.control.max, separator)), step, render::unitOf(q));
}

// What the option with this long name allows, for a value it does not.
QString allowed(const QString& option) {
  // The controls are looked up in their own table first, so a control added there gets its range
  // here without a new branch.
  for (const optics::ControlEntry& c : optics::kControlTable) {
    if (option == QLatin1String(c.option)) return rangeOf(c.quantity);
  }
  if (option == QLatin1String(option::kZoom)) return i18n::translate("program", "1, 2, 3 albo 4");
  if (option == QLatin1String(option::kExportLevel)) return i18n::translate("program", "1, 2, 3, 4, 5 albo 6");
  if (option == QLatin1String(option::kExportSeries)) return i18n::translate("program", "distance albo spacing");
  if (option == QLatin1String(option::kTask))
    return i18n::translate("program", "kod zadania: osiem liter i cyfr, np. N8E2-GS04");
  if (option == QLatin1String(option::kHide)) {
    return i18n::translate("program", "wavelength, spacing, distance, slit-width albo kilka z nich po przecinku");
  }
  if (option == QLatin1String(option::kTolerance)) {
    // arg() replaces both places of %1, so the lower limit and the step are the same 0.5: "od 0,5
    // do 10, co 0,5" where the locale writes a comma.
    return i18n::translate("program", "od %1 do 10, co %1").arg(QLocale().toString(0.5, 'f', 1));
  }
  // The limit comes from the constant here, while the help's description of --pupils has its
  // number written out; a change of one has to be carried to the other and to its translations.
  if (option == QLatin1String(option::kPupils))
    return i18n::translate("program", "od 1 do %1").arg(lesson::kLargestClassSet);
  // The same range as a seed drawn at random: classSetOf in export.cpp asks for bounded(1U,
  // 1000000U), whose upper end is excluded, so 999999 is the largest it can draw.
  if (option == QLatin1String(option::kSeed)) return i18n::translate("program", "od 1 do %1").arg(999999);
  // Reached by --language, and by whatever name matched nothing above: a new option with a
  // restricted value needs its own branch, or its complaint would list the languages.
  return i18n::translate("program", "pl, en albo uk");
}

// Gives "-h, --help" for an option with two names and "--zoom N" for one that takes a value.
QString spelled(const Option& o) {
  QStringList names;
  for (const QString& n : o.names) names << dashed(n);
  QString s = names.join(QStringLiteral(", "));
  if (!o.valueName.isEmpty()) s += QLatin1Char(' ') + o.valueName;
  return s;
}

// text in lines of at most kHelpWidth characters where its words allow,
// the lines after the first indented by indent. A number keeps its unit
// ("0.001 mm") on its line.
QString wrapped(const QString& text, int indent) {
  constexpr int kHelpWidth = 79;
  QStringList pieces;
  for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    // Pieces are never empty, as the split skips empty parts, so asking for the last character is
    // valid. The test goes by length, not by a list of units: in "od 380 do 760 nm" it makes "380
    // do" and "760 nm", each of which then stays on one line.
    const bool unitOfANumber = !pieces.isEmpty() && pieces.back().back().isDigit() && word.size() <= 3;
    if (unitOfANumber) {
      pieces.back() += QLatin1Char(' ') + word;
    } else {
      pieces << word;
    }
  }
  QString out;
  // The caller has already filled the first line up to indent, so counting starts there and no
  // spaces are written for it.
  int column = indent;
  for (const QString& piece : pieces) {
    // The 1 is the space before the piece: at column 70 a piece of 8 characters ends at 79 and
    // fits, one of 9 goes to the next line. A column equal to indent means an empty line, where a
    // piece is put however long it is, as another line would give it no more room.
    if (column > indent && column + 1 + piece.size() > kHelpWidth) {
      out += QLatin1Char('\n') + QString(indent, QLatin1Char(' '));
      column = indent;
    } else if (column > indent) {
      out += QLatin1Char(' ');
      ++column;
    }
    out += piece;
    column += int(piece.size());
  }
  return out + QLatin1Char('\n');
}

// The options of what goes on paper, after the exports of the window's
// picture and data.
std::vector<Option> paperOptions(const QString& file) {
  // --export-series is the one option that sets twoValues, so its value name spells out both
  // arguments: the quantity, then the file.
  return {
      {{QLatin1String(option::kExportLevel)},
       QStringLiteral("N"),
       i18n::translate("program",
                       "obraz PNG N razy większy, 1–6, jak okno na tym poziomie, z napisami w tej "
                       "rozdzielczości (bez opcji: 1)")},
      {{QLatin1String(option::kWithTools)},
       {},
       i18n::translate("program",
                       "przyrządy pomiarowe na obrazie PNG i na arkuszu: rzędy prążków i kursor, jeśli "
                       "plik doświadczenia go ma")},
      {{QLatin1String(option::kExportSeries)},
       QStringLiteral("distance|spacing ") + file,
       i18n::translate("program",
                       "zapisuje serię pomiarów w CSV: odstęp prążków na wykresie, λL/d i pierwsze zero "
                       "obwiedni przy każdej odległości od ekranu (distance) albo szczelin (spacing)"),
       true},
      {{QLatin1String(option::kExportWorksheet)},
       file,
       i18n::translate("program",
                       "zapisuje arkusz ćwiczeń w PDF (A4, ze stroną odpowiedzi dla nauczyciela), nie "
                       "otwierając okna")},
  };
}

// The exercise's options, for the pupils' tasks and the class sets.
std::vector<Option> exerciseOptions(const QString& file) {
  // The tolerance's description takes its range from allowed(), so the help and the complaint
  // about a wrong tolerance state the same limits.
  return {
      {{QLatin1String(option::kTask)},
       i18n::translate("program", "KOD"),
       i18n::translate("program", "otwiera zadanie ucznia o tym kodzie, z ukrytymi wartościami")},
      {{QLatin1String(option::kHide)},
       i18n::translate("program", "WIELKOŚCI"),
       i18n::translate("program", "ukrywa przed uczniami wielkości, np. wavelength albo spacing,slit-width")},
      {{QLatin1String(option::kTolerance)},
       i18n::translate("program", "PROCENT"),
       i18n::translate("program", "tolerancja sprawdzania odpowiedzi w procentach: %1 (bez opcji: 3)")
           .arg(allowed(QLatin1String(option::kTolerance)))},
      {{QLatin1String(option::kExportClassSet)},
       file,
       i18n::translate("program",
                       "zapisuje w CSV zestaw zadań dla klasy, ukryte wartości wylosowane, nie otwierając okna; "
                       "obok „--export-worksheet” arkusz ma stronę dla każdego kodu")},
      {{QLatin1String(option::kPupils)},
       QStringLiteral("N"),
       i18n::translate("program", "liczba zadań w zestawie: od 1 do 200 (bez opcji: 30)")},
      {{QLatin1String(option::kSeed)},
       QStringLiteral("N"),
       i18n::translate("program", "ziarno losowania: to samo ziarno daje ten sam zestaw (bez opcji: losowe)")},
  };
}

}  // namespace

// The length of the name alone decides between one dash and two, so a long name must have at least
// two characters.
QString dashed(const QString& name) { return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name; }

std::vector<Option> options() {
  std::vector<Option> list;
  // The controls come first, in their table's order, each with a single long name and its range as
  // part of the description.
  for (const optics::ControlEntry& c : optics::kControlTable) {
    list.push_back({{QLatin1String(c.option)},
                    i18n::translate("optics", c.valueName),
                    render::nameOf(c.quantity) + QStringLiteral(": ") + rangeOf(c.quantity)});
  }
  const QString file = i18n::translate("program", "PLIK");
  list.insert(
      list.end(),
      {
          {{QLatin1String(option::kNarrowSlits)},
           {},
           i18n::translate("program", "szczeliny wąskie wobec długości fali (a << λ)")},
          {{QLatin1String(option::kWhiteLight)},
           {},
           i18n::translate("program", "światło białe: widmo ciągłe światła dziennego (D65) od 380 do 760 nm")},
          {{QLatin1String(option::kBulbLight)},
           {},
           i18n::translate("program", "światło białe żarówki (iluminant A) zamiast światła dziennego")},
          {{QLatin1String(option::kZoom)},
           QStringLiteral("N"),
           i18n::translate("program", "okno N razy większe: 1, 2, 3 albo 4 (bez opcji: jak ostatnio)")},
          {{QLatin1String(option::kFullScreen)},
           {},
           i18n::translate("program", "pełny ekran, np. dla rzutnika; F11 albo Esc wraca do okna")},
          {{QLatin1String(option::kLanguage)},
           i18n::translate("program", "JĘZYK"),
           i18n::translate("program", "język programu: pl, en albo uk (bez opcji: jak ostatnio albo jak w systemie)")},
          {{QLatin1String(option::kExportPng)},
           file,
           i18n::translate("program", "zapisuje obraz okna w PNG, nie otwierając go")},
          {{QLatin1String(option::kExportCsv)},
           file,
           i18n::translate("program", "zapisuje natężenie na ekranie w CSV, nie otwierając okna")},
      });
  // After the exports of the window's picture and data, what goes on paper,
  // then the exercise's.
  const std::vector<Option> paper = paperOptions(file);
  list.insert(list.end(), paper.begin(), paper.end());
  const std::vector<Option> exercise = exerciseOptions(file);
  list.insert(list.end(), exercise.begin(), exercise.end());
  // Only these two options have a short name; it stands before the long one, the order in which
  // spelled() prints them.
  list.insert(list.end(), {
                              {{QStringLiteral("h"), QLatin1String(option::kHelp)},
                               {},
                               i18n::translate("program", "wypisuje ten opis i kończy działanie")},
                              {{QStringLiteral("v"), QLatin1String(option::kVersion)},
                               {},
                               i18n::translate("program", "wypisuje wersję programu i kończy działanie")},
                          });
  return list;
}

// main parses the command line before it chooses the language, so a complaint carries a kind and
// raw details, and becomes a sentence only here.
QString complaintText(const Complaint& c) {
  using Kind = Complaint::Kind;
  // value() gives an empty string for a detail that is not there, where at() would require the
  // index to exist.
  const auto detail = [&c](int i) { return c.details.value(i); };
  // There is no default branch, so that a compiler can warn when a new kind is left without its
  // sentence.
  switch (c.kind) {
    case Kind::kExtraArgument:
      return i18n::translate("program", "zbędny argument „%1”").arg(detail(0));
    case Kind::kUnknownOption:
      return i18n::translate("program", "nieznana opcja „%1”").arg(detail(0));
    case Kind::kSwitchWithValue:
      // Both details go in with one arg() call: chained calls would also replace a "%2" that the
      // user typed as part of the first.
      return i18n::translate("program", "opcja „%1” nie przyjmuje wartości, a podano „%2”").arg(detail(0), detail(1));
    case Kind::kValueMissing:
      return i18n::translate("program", "opcja „%1” wymaga wartości").arg(detail(0));
    case Kind::kValueEmpty:
      return i18n::translate("program", "opcja „%1” wymaga niepustej wartości").arg(detail(0));
    case Kind::kGivenTwice:
      return i18n::translate("program", "opcja „%1” podana więcej niż raz").arg(detail(0));
    case Kind::kValueNotAllowed:
      // mid(2) takes off the two dashes, as allowed() compares bare names: "--zoom" with "7" looks
      // up "zoom" and lists "1, 2, 3 albo 4". The first detail therefore has to be the long name
      // with its dashes.
      return i18n::translate("program", "opcja „%1”: niedozwolona wartość „%2”; dozwolone %3")
          .arg(detail(0), detail(1), allowed(detail(0).mid(2)));
    // The sentence names the option itself, so the first detail here is the value, not the option.
    case Kind::kSlitWidthWithNarrowSlits:
      return i18n::translate("program",
                             "opcja „--slit-width”: wartość „%1” nie ma znaczenia przy „--narrow-slits”, "
                             "gdzie szczeliny są wąskie wobec długości fali")
          .arg(detail(0));
    // The level enlarges the PNG picture only, while the measuring tools are drawn on the
    // worksheet too, hence two sentences.
    case Kind::kOnlyWithAnExport:
      return detail(0) == dashed(QLatin1String(option::kExportLevel))
                 ? i18n::translate("program", "opcja „%1” ma znaczenie tylko obok „--export-png”").arg(detail(0))
                 : i18n::translate("program",
                                   "opcja „%1” ma znaczenie tylko obok „--export-png” albo „--export-worksheet”")
                       .arg(detail(0));
    case Kind::kTwoLights:
      return i18n::translate("program", "opcje „--white-light” i „--bulb-light” wykluczają się: światło jest jedno");
    // The sentence uses its details in reverse: %2, the wavelength, comes first, and %1, the
    // option that asked for white light, after it.
    case Kind::kWavelengthInWhiteLight:
      return i18n::translate("program",
                             "opcja „--wavelength”: wartość „%2” nie ma znaczenia przy „%1”, "
                             "gdzie świecą wszystkie długości fali naraz")
          .arg(detail(0), detail(1));
    case Kind::kTaskWithExperiment:
      return i18n::translate("program", "opcja „--task” podaje całe zadanie; nie można podać obok niej „%1”")
          .arg(detail(0));
    case Kind::kHiddenSlitWidthNarrow:
      return i18n::translate("program",
                             "opcja „--hide”: szerokości szczelin nie można ukryć przy „--narrow-slits”, "
                             "gdzie szczeliny są wąskie wobec długości fali");
    case Kind::kOnlyWithClassSet:
      return i18n::translate("program", "opcja „%1” ma znaczenie tylko obok „--export-class-set”").arg(detail(0));
    case Kind::kClassSetWithoutHidden:
      return i18n::translate("program",
                             "opcja „--export-class-set” wymaga „--hide”: którą wielkość mają znaleźć uczniowie");
    case Kind::kFewerUnknowns:
      return i18n::translate("program", "ukryte wielkości dają tylko %1 różnych zadań, a „--pupils” prosi o %2")
          .arg(detail(0), detail(1));
  }
  // Every kind returns above; this only gives the function a value at its end.
  return {};
}

QString helpText() {
  QString text = i18n::translate("program",
                                 "Użycie: lumora [opcje] [DOŚWIADCZENIE.lumora]\n"
                                 "Dyfrakcja i interferencja światła monochromatycznego na dwóch szczelinach.\n"
                                 "Plik doświadczenia otwiera zapisane doświadczenie; opcje podane obok\n"
                                 "zmieniają jego wartości.\n"
                                 "\n"
                                 "Opcje:\n");
  const std::vector<Option> all = options();
  // An option too long for the column of names has its description on the
  // next line, so that the others keep their room.
  constexpr int kWidestName = 24;
  // The column is as wide as the longest name of at most kWidestName characters, measured after
  // translation, since the value names change with the language.
  int width = 0;
  for (const Option& o : all) {
    if (spelled(o).size() <= kWidestName) width = std::max(width, int(spelled(o).size()));
  }
  for (const Option& o : all) {
    // Longer than width means longer than kWidestName too, as width is the largest of the names
    // within that limit. In Polish "--export-series distance|spacing PLIK" has 37 characters, so
    // its description starts on the next line.
    if (spelled(o).size() > width)
      text += QStringLiteral("  %1\n").arg(spelled(o)) + QString(width + 4, QLatin1Char(' '));
    else
      text += QStringLiteral("  %1  ").arg(spelled(o), -width);
    // width + 4 is the two spaces before the name, the name's column and the two spaces after it;
    // the padding above has to add up to the same number or the wrapped lines would not align.
    text += wrapped(o.description, width + 4);
  }
  // The exit codes are written out here, so a change in exit_codes.h has to be repeated in this
  // text and its translations.
  text += i18n::translate("program",
                          "\n"
                          "Liczby można pisać z kropką albo z przecinkiem: --spacing 0,030.\n"
                          "PLIK „-” to standardowe wyjście: lumora --export-csv - | …\n"
                          "Kod wyjścia: 0 po zamknięciu okna albo zapisaniu plików, 1 po poleceniu\n"
                          "„Koniec”, 2 przy błędnym wywołaniu, braku ekranu albo błędzie zapisu.\n");
  return text;
}

// LUMORA_VERSION has to be a string literal, as it is joined to its neighbours when compiled. The
// line break is part of the text because main writes it out as it is.
QString versionText() { return QStringLiteral("lumora " LUMORA_VERSION "\n"); }

// Unlike the help and the version, this has no line break at its end: main puts it after the
// complaint and a line break, and hands both over as one report.
QString usageHint() { return i18n::translate("program", "Opcje programu wypisuje „lumora --help”."); }

}  // namespace program
