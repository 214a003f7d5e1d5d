#include "app/command_line.h"

#include <gtest/gtest.h>

namespace {

using Action = app::CommandLine::Action;

struct Case {
  QStringList arguments;
  Action action;
  const char* error;  // the one line, for errors
};



TEST(CommandLine, ParsesEveryForm) {
  const Case cases[] = {
      {{}, Action::Run, ""},
      {{QStringLiteral("--help")}, Action::Help, ""},
      {{QStringLiteral("-h")}, Action::Help, ""},
      {{QStringLiteral("-help")}, Action::Help, ""},
      {{QStringLiteral("--version")}, Action::Version, ""},
      {{QStringLiteral("-v")}, Action::Version, ""},
      {{QStringLiteral("--help"), QStringLiteral("--version")}, Action::Help, ""},
      {{QStringLiteral("--bogus")}, Action::Error, "nieznana opcja „--bogus”"},
      {{QStringLiteral("-x")}, Action::Error, "nieznana opcja „-x”"},
      // A wrong option counts even beside --help.
      {{QStringLiteral("--help"), QStringLiteral("--bogus")}, Action::Error, "nieznana opcja „--bogus”"},
      {{QStringLiteral("plik.txt")}, Action::Error, "zbędny argument „plik.txt”"},
      {{QStringLiteral("--"), QStringLiteral("--help")}, Action::Error, "zbędny argument „--help”"},
  };
  for (const Case& c : cases) {
    const app::CommandLine got = app::parseCommandLine(QStringList{QStringLiteral("lumora")} + c.arguments);
    SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
    EXPECT_EQ(got.action, c.action);
    EXPECT_EQ(got.error, QString::fromUtf8(c.error));
    EXPECT_FALSE(got.error.contains(QLatin1Char('\n')));
  }
}

// The settings options: each one's bounds, off-step values, garbage, both
// separators, repeated options, and the slit width beside narrow slits.
TEST(CommandLine, SettingsTakeValuesOnTheirRangeAndStepOnly) {
  const char* const kWavelength = "dozwolone od 380 do 760 nm, co 1 nm";
  const char* const kSpacing = "dozwolone od 0.020 do 0.040 mm, co 0.001 mm";
  const char* const kDistance = "dozwolone od 1.50 do 2.00 m, co 0.01 m";
  const char* const kWidth = "dozwolone od 1000 do 10000 nm, co 100 nm";
  const auto bad = [](const char* option, const char* value, const char* allowed) {
    return QStringLiteral("opcja „--%1”: niedozwolona wartość „%2”; %3")
        .arg(QLatin1String(option), QString::fromUtf8(value), QString::fromUtf8(allowed));
  };
  const auto args = [](std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* a : list) out << QString::fromUtf8(a);
    return out;
  };
  struct Row {
    QStringList arguments;
    optics::ControlPositions positions;
    QString error;
  };
  const Row rows[] = {
      // Bounds, both ends, and one past each.
      {args({"--wavelength", "380"}), {1, 20, 170, 10}, {}},
      {args({"--wavelength", "760"}), {381, 20, 170, 10}, {}},
      {args({"--wavelength", "379"}), {}, bad("wavelength", "379", kWavelength)},
      {args({"--wavelength", "761"}), {}, bad("wavelength", "761", kWavelength)},
      {args({"--spacing", "0.020"}), {1, 20, 170, 10}, {}},
      {args({"--spacing", "0,040"}), {1, 40, 170, 10}, {}},
      {args({"--spacing", "0.019"}), {}, bad("spacing", "0.019", kSpacing)},
      {args({"--spacing", "0.041"}), {}, bad("spacing", "0.041", kSpacing)},
      {args({"--distance", "1.5"}), {1, 20, 170, 10}, {}},
      {args({"--distance", "2,00"}), {1, 20, 220, 10}, {}},
      {args({"--distance", "1.49"}), {}, bad("distance", "1.49", kDistance)},
      {args({"--distance", "2.01"}), {}, bad("distance", "2.01", kDistance)},
      {args({"--slit-width", "1000"}), {1, 20, 170, 10}, {}},
      {args({"--slit-width", "10000"}), {1, 20, 170, 100}, {}},
      {args({"--slit-width", "900"}), {}, bad("slit-width", "900", kWidth)},
      {args({"--slit-width", "10100"}), {}, bad("slit-width", "10100", kWidth)},
      // Off the step; zeros beyond it are no step at all.
      {args({"--wavelength", "500.5"}), {}, bad("wavelength", "500.5", kWavelength)},
      {args({"--wavelength", "500.0"}), {121, 20, 170, 10}, {}},
      {args({"--spacing", "0.0305"}), {}, bad("spacing", "0.0305", kSpacing)},
      {args({"--spacing", "0,0300"}), {1, 30, 170, 10}, {}},
      {args({"--distance", "1.755"}), {}, bad("distance", "1.755", kDistance)},
      {args({"--slit-width", "4050"}), {}, bad("slit-width", "4050", kWidth)},
      // Not numbers.
      {args({"--wavelength", "zielony"}), {}, bad("wavelength", "zielony", kWavelength)},
      {args({"--spacing", "0.03mm"}), {}, bad("spacing", "0.03mm", kSpacing)},
      {args({"--distance", "1.5.0"}), {}, bad("distance", "1.5.0", kDistance)},
      {args({"--distance", ""}), {}, bad("distance", "", kDistance)},
      {args({"--wavelength", "-500"}), {}, bad("wavelength", "-500", kWavelength)},
      {args({"--spacing", "1e-2"}), {}, bad("spacing", "1e-2", kSpacing)},
      {args({"--wavelength=600"}), {221, 20, 170, 10}, {}},
      // Everything at once, and the narrow slits.
      {args({"--wavelength", "500", "--spacing", "0,030", "--distance", "1.75", "--slit-width", "4000"}),
       {121, 30, 195, 40},
       {}},
      {args({"--narrow-slits", "--wavelength", "760"}), {381, 20, 170, 10, true}, {}},
      {args({"--narrow-slits", "--slit-width", "4000"}),
       {},
       QStringLiteral("opcja „--slit-width”: wartość „4000” nie ma znaczenia przy „--narrow-slits”, gdzie "
                      "szczeliny są wąskie wobec długości fali")},
      // Repeated and missing values.
      {args({"--wavelength", "500", "--wavelength", "600"}), {}, QStringLiteral("opcja „--wavelength” podana więcej niż raz")},
      {args({"--spacing", "0.030", "--spacing", "0.030"}), {}, QStringLiteral("opcja „--spacing” podana więcej niż raz")},
      {args({"--distance"}), {}, QStringLiteral("opcja „--distance” wymaga wartości")},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.arguments.join(QLatin1Char(' ')).toStdString());
    const app::CommandLine got = app::parseCommandLine(QStringList{QStringLiteral("lumora")} + r.arguments);
    if (r.error.isEmpty()) {
      EXPECT_EQ(got.action, Action::Run) << got.error.toStdString();
      EXPECT_EQ(got.positions, r.positions);
    } else {
      EXPECT_EQ(got.action, Action::Error);
      EXPECT_EQ(got.error, r.error);
    }
  }
}

TEST(CommandLine, ExportsAreFilesNotWindows) {
  const app::CommandLine none = app::parseCommandLine({QStringLiteral("lumora")});
  EXPECT_FALSE(none.exports());
  const app::CommandLine both = app::parseCommandLine(
      {QStringLiteral("lumora"), QStringLiteral("--export-png"), QStringLiteral("a.png"), QStringLiteral("--export-csv"),
       QStringLiteral("b.csv")});
  EXPECT_EQ(both.action, Action::Run);
  EXPECT_TRUE(both.exports());
  EXPECT_EQ(both.exportPng, QStringLiteral("a.png"));
  EXPECT_EQ(both.exportCsv, QStringLiteral("b.csv"));
}

TEST(CommandLine, HelpListsEveryOptionInPolish) {
  const QString help = app::helpText();
  EXPECT_TRUE(help.startsWith(QStringLiteral("Użycie: lumora [opcje]\n")));
  for (const char* option : {"-h, --help", "-v, --version", "--wavelength NM", "--spacing MM", "--distance M",
                             "--slit-width NM", "--narrow-slits", "--export-png PLIK", "--export-csv PLIK"}) {
    EXPECT_TRUE(help.contains(QLatin1String(option))) << option;
  }
  EXPECT_FALSE(help.contains(QLatin1String("Usage"))) << "Qt's English headings";
  EXPECT_EQ(app::versionText(), QStringLiteral("lumora 1.0.0\n"));
}

}  // namespace
