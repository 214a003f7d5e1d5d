/*
 * Turns the raw argument bytes into a CommandLine, and builds the help text from the same option
 * table, so an option added there is both recognised and listed. Parsing has two stages: the first
 * walks the arguments and collects values by long name, the second interprets what was collected.
 * Problems come back as an Error result with one line of text; nothing is printed here. The
 * options that set a control come from a smaller table, which also says where each position is
 * written.
 */
#include "program/command_line.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/printable.h"

namespace program {

namespace {

struct Option {
  // The long name must stand last: the parser takes names.last() as the key for the collected
  // values and as the name shown in errors.
  QStringList names;
  QString valueName;  // empty for a switch
  QString description;
};

// The options that set a control, with the position each one writes.
struct SetOption {
  const char* name;
  const char* valueName;
  optics::Control control;
  // A pointer to member, so that one loop in parseCommandLine can fill a different field for each
  // row.
  int optics::ControlPositions::*position;
};
const SetOption kSetOptions[] = {
    {"wavelength", "NM", optics::Control::kWavelength, &optics::ControlPositions::wavelength},
    {"spacing", "MM", optics::Control::kSpacing, &optics::ControlPositions::spacing},
    {"distance", "M", optics::Control::kDistance, &optics::ControlPositions::distance},
    {"slit-width", "NM", optics::Control::kSlitWidth, &optics::ControlPositions::slitWidth},
};

QString rangeOf(const optics::Quantity& q) {
  const QString unit = QLatin1String(q.unit);
  // The unit is %4 and appears twice, while the step is %3, so the order of the arguments matters
  // more than the order in the text.
  return QStringLiteral("od %1 do %2 %4, co %3 %4")
      .arg(QString::fromStdString(q.text(q.control.min)), QString::fromStdString(q.text(q.control.max)),
           QString::fromStdString(q.stepText()), unit);
}

// Every option the program takes, in the order the help lists them.
const std::vector<Option>& options() {
  // Built on the first call and unchanged afterwards, so references and iterators into it stay
  // valid while parsing.
  static const std::vector<Option> all = [] {
    std::vector<Option> list;
    for (const SetOption& o : kSetOptions) {
      list.push_back({{QLatin1String(o.name)},
                      QLatin1String(o.valueName),
                      QString::fromUtf8(optics::quantityOf(o.control).name) + QStringLiteral(": ") +
                          rangeOf(optics::quantityOf(o.control))});
    }
    list.insert(
        list.end(),
        {
            {{QStringLiteral("narrow-slits")}, {}, QStringLiteral("szczeliny wąskie wobec długości fali (a << λ)")},
            {{QStringLiteral("zoom")},
             QStringLiteral("N"),
             QStringLiteral("okno N razy większe: 1, 2, 3 albo 4 (bez opcji: jak ostatnio)")},
            {{QStringLiteral("full-screen")},
             {},
             QStringLiteral("pełny ekran, np. dla rzutnika; F11 albo Esc wraca do okna")},
            {{QStringLiteral("export-png")},
             QStringLiteral("PLIK"),
             QStringLiteral("zapisuje obraz okna w PNG, nie otwierając go")},
            {{QStringLiteral("export-csv")},
             QStringLiteral("PLIK"),
             QStringLiteral("zapisuje natężenie na ekranie w CSV, nie otwierając okna")},
            {{QStringLiteral("h"), QStringLiteral("help")}, {}, QStringLiteral("wypisuje ten opis i kończy działanie")},
            {{QStringLiteral("v"), QStringLiteral("version")},
             {},
             QStringLiteral("wypisuje wersję programu i kończy działanie")},
        });
    return list;
  }();
  return all;
}

QString dashed(const QString& name) { return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name; }

QString spelled(const Option& o) {
  QStringList names;
  for (const QString& n : o.names) names << dashed(n);
  QString s = names.join(QStringLiteral(", "));
  if (!o.valueName.isEmpty()) s += QLatin1Char(' ') + o.valueName;
  return s;
}

}  // namespace

CommandLine parseCommandLine(const QByteArrayList& arguments) {
  CommandLine result;
  // Returns a copy of result, so a caller must return it at once to stop at the first problem.
  const auto fail = [&result](const QString& line) {
    result.action = CommandLine::Action::Error;
    result.error = line;
    return result;
  };
  // By the option's long name: the value given, or an empty array for a switch.
  QHash<QString, QByteArray> given;
  bool optionsEnded = false;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QByteArray& argument = arguments[i];
    // The size test refuses an empty argument and a lone "-", which is accepted only as an
    // option's value. After "--" everything is refused, even "--help", as the program takes no
    // positional arguments.
    if (optionsEnded || argument.size() < 2 || !argument.startsWith('-')) {
      return fail(QStringLiteral("zbędny argument „%1”").arg(platform::printable(argument)));
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    // --name, -name, --name=value; a single dash spells long names too.
    const qsizetype dashes = argument.startsWith("--") ? 2 : 1;
    // Only the first "=" splits, so a value may contain more of them. "--spacing=0,030" gives the
    // name "spacing" and the value "0,030".
    const qsizetype equals = argument.indexOf('=', dashes);
    const QByteArray written = equals < 0 ? argument : argument.left(equals);
    const QByteArray name = written.mid(dashes);
    const auto option = std::find_if(options().begin(), options().end(), [&name](const Option& o) {
      return std::any_of(o.names.begin(), o.names.end(), [&name](const QString& n) { return n.toLatin1() == name; });
    });
    if (option == options().end()) return fail(QStringLiteral("nieznana opcja „%1”").arg(platform::printable(written)));
    const QString longName = option->names.last();
    const QString shown = dashed(longName);
    if (option->valueName.isEmpty()) {
      if (equals >= 0) {
        return fail(QStringLiteral("opcja „%1” nie przyjmuje wartości, a podano „%2”")
                        .arg(shown, platform::printable(argument.mid(equals + 1))));
      }
      // A repeated switch is harmless and just sets the same key again; only options with a value
      // are refused when given twice.
      given.insert(longName, QByteArray());
      continue;
    }
    // What follows is the value, even when it begins with a dash.
    QByteArray value;
    if (equals >= 0) {
      value = argument.mid(equals + 1);
    } else if (i + 1 < arguments.size()) {
      // Advancing i here consumes the value, so the loop does not read it again as an option. This
      // is how "--export-csv -" gets its "-".
      value = arguments[++i];
    } else {
      return fail(QStringLiteral("opcja „%1” wymaga wartości").arg(shown));
    }
    // An empty value cannot be let through: an empty exportPng or exportCsv means that no export
    // was asked for.
    if (value.isEmpty()) return fail(QStringLiteral("opcja „%1” wymaga niepustej wartości").arg(shown));
    if (given.contains(longName)) return fail(QStringLiteral("opcja „%1” podana więcej niż raz").arg(shown));
    given.insert(longName, value);
  }
  // Tested after the whole walk, so an unknown option is still an error beside --help, but before
  // values are checked: "--zoom 9 --help" shows the help. Help wins over version.
  if (given.contains(QStringLiteral("help"))) {
    result.action = CommandLine::Action::Help;
    return result;
  }
  if (given.contains(QStringLiteral("version"))) {
    result.action = CommandLine::Action::Version;
    return result;
  }

  // Goes in table order, not in the order typed, so of two bad values the one whose option stands
  // first in the table is reported.
  for (const SetOption& o : kSetOptions) {
    const QString name = QLatin1String(o.name);
    if (!given.contains(name)) continue;
    const QByteArray value = given.value(name);
    const optics::Quantity& quantity = optics::quantityOf(o.control);
    const std::optional<int> position = quantity.positionOf(std::string_view(value.constData(), value.size()));
    if (!position) {
      return fail(QStringLiteral("opcja „--%1”: niedozwolona wartość „%2”; dozwolone %3")
                      .arg(name, platform::printable(value), rangeOf(quantity)));
    }
    result.positions.*o.position = *position;
  }
  result.positions.narrowSlits = given.contains(QStringLiteral("narrow-slits"));
  // An explicit slit width would contradict the switch, so the pair is refused whichever came
  // first. The loop above has already run, so a width that is not allowed is reported as such
  // instead.
  if (result.positions.narrowSlits && given.contains(QStringLiteral("slit-width"))) {
    return fail(QStringLiteral("opcja „--slit-width”: wartość „%1” nie ma znaczenia przy „--narrow-slits”, "
                               "gdzie szczeliny są wąskie wobec długości fali")
                    .arg(platform::printable(given.value(QStringLiteral("slit-width")))));
  }
  if (given.contains(QStringLiteral("zoom"))) {
    const QByteArray value = given.value(QStringLiteral("zoom"));
    // Exactly one byte from '1' to '4' is accepted, so "04" and "+2" fail; '3' - '0' then gives 3.
    if (value.size() != 1 || value[0] < '1' || value[0] > '4') {
      return fail(QStringLiteral("opcja „--zoom”: niedozwolona wartość „%1”; dozwolone 1, 2, 3 albo 4")
                      .arg(platform::printable(value)));
    }
    result.zoom = value[0] - '0';
  }
  result.fullScreen = given.contains(QStringLiteral("full-screen"));
  // A key that was not given yields an empty array, which is what exports() tests.
  result.exportPng = given.value(QStringLiteral("export-png"));
  result.exportCsv = given.value(QStringLiteral("export-csv"));
  return result;
}

QString helpText() {
  QString text = QStringLiteral(
      "Użycie: lumora [opcje]\n"
      "Dyfrakcja i interferencja światła monochromatycznego na dwóch szczelinach.\n"
      "\n"
      "Opcje:\n");
  int width = 0;
  // The widest spelling sets the column, so the descriptions line up whatever the table holds.
  for (const Option& o : options()) width = std::max(width, int(spelled(o).size()));
  for (const Option& o : options()) {
    // A negative field width pads on the right: with a width of 20, the 10 characters of "-h,
    // --help" are followed by 10 spaces.
    text += QStringLiteral("  %1  %2\n").arg(spelled(o), -width).arg(o.description);
  }
  text += QStringLiteral(
      "\n"
      "Liczby można pisać z kropką albo z przecinkiem: --spacing 0,030.\n"
      "PLIK „-” to standardowe wyjście: lumora --export-csv - | …\n"
      "Kod wyjścia: 0 po zamknięciu okna albo zapisaniu plików, 1 po poleceniu\n"
      "„Koniec”, 2 przy błędnym wywołaniu, braku ekranu albo błędzie zapisu.\n");
  return text;
}

// LUMORA_VERSION has to be a string literal, since it is joined to its neighbours at compile time.
QString versionText() { return QStringLiteral("lumora " LUMORA_VERSION "\n"); }

QString usageHint() { return QStringLiteral("Opcje programu wypisuje „lumora --help”."); }

}  // namespace program
