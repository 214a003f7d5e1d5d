/*
 * Checks the program's arguments against one table of options and composes the help, version and
 * usage texts. The parser and helpText both walk that table, so a new entry is accepted and listed
 * at once, but it changes nothing until parseCommandLine gets a branch for it. Nothing is printed
 * here and the program is not ended: the caller acts on the returned action and error text.
 */
#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <vector>

namespace app {

namespace {

struct Option {
  QStringList names;
  QString description;
};

// Every option the program takes, in the order the help lists them.
const std::vector<Option>& options() {
  static const std::vector<Option> all = {
      {{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("wypisuje ten opis i kończy działanie")},
      {{QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("wypisuje wersję programu i kończy działanie")},
  };
  return all;
}

// One-letter names get one dash and longer ones two, so {"h", "help"} becomes "-h, --help".
QString spelled(const QStringList& names) {
  QStringList out;
  for (const QString& n : names) out << (n.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + n;
  return out.join(QStringLiteral(", "));
}

}  // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  // Makes "-help" mean "--help" instead of a bundle of one-letter options.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  for (const Option& o : options()) parser.addOption(QCommandLineOption(o.names, o.description));
  // parse() records problems and returns, where process() would print a message and end the
  // program itself.
  parser.parse(arguments);

  CommandLine result;
  // Errors outrank requests: "--help extra" is an Error, not Help. With both -h and -v, help wins;
  // with no arguments the default Run stays.
  if (!parser.unknownOptionNames().isEmpty()) {
    const QString name = parser.unknownOptionNames().first();
    result.action = CommandLine::Action::Error;
    result.error = QStringLiteral("nieznana opcja „%1%2”")
                       .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name);
  } else if (!parser.positionalArguments().isEmpty()) {
    result.action = CommandLine::Action::Error;
    result.error = QStringLiteral("zbędny argument „%1”").arg(parser.positionalArguments().first());
  } else if (parser.isSet(QStringLiteral("help"))) {
    result.action = CommandLine::Action::Help;
  } else if (parser.isSet(QStringLiteral("version"))) {
    result.action = CommandLine::Action::Version;
  }
  return result;
}

QString helpText() {
  QString text = QStringLiteral(
      "Użycie: lumora [opcje]\n"
      "Dyfrakcja i interferencja światła monochromatycznego na dwóch szczelinach.\n"
      "\n"
      "Opcje:\n");
  int width = 0;
  for (const Option& o : options()) width = std::max(width, int(spelled(o.names).size()));
  for (const Option& o : options()) {
    // The negative width pads on the right: "-h, --help" (10 characters) is filled up to the 13 of
    // "-v, --version".
    text += QStringLiteral("  %1  %2\n").arg(spelled(o.names), -width).arg(o.description);
  }
  text += QStringLiteral(
      "\n"
      "Kod wyjścia: 0 po zamknięciu okna, 1 po poleceniu „Koniec”,\n"
      "2 przy błędnym wywołaniu albo braku ekranu.\n");
  return text;
}

QString versionText() { return QStringLiteral("lumora " LUMORA_VERSION "\n"); }

QString usageHint() { return QStringLiteral("Opcje programu wypisuje „lumora --help”.\n"); }

}  // namespace app
