/*
 * Feeds argument lists to the program's parser and checks what comes back: the action, the values
 * taken, or the full text of the complaint. Most tests are tables whose rows go through parse(),
 * which adds the program's name, and errorOf(), which puts a complaint into words. A row with an
 * empty error must be taken and has its values compared; a row with a text must be refused with
 * exactly that text. Settings are compared as slider positions rather than physical values. No
 * window is opened and no file is read or written here, as parsing only records what was asked
 * for.
 */
#include "program/command_line.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// What the program says of a call it cannot take, in the language spoken.
QString errorOf(const program::CommandLine& line) {
  // A line without a complaint gives an empty string, so rows that expect no error can be compared
  // by the same check as the wrong ones.
  return line.complaint ? program::complaintText(*line.complaint) : QString();
}

using Action = program::CommandLine::Action;

// The arguments as the program gets them: bytes, the program's name first.
program::CommandLine parse(const QByteArrayList& arguments) {
  // The parser expects the program's name as its first entry, as in argv. The rows leave it out,
  // and {} therefore means a call without arguments.
  return program::parseCommandLine(QByteArrayList{"lumora"} + arguments);
}

// Used to label a failing row. Joined with spaces, an empty argument shows merely as an extra
// space, and raw bytes are passed on as they are.
std::string shown(const QByteArrayList& arguments) { return arguments.join(' ').toStdString(); }

// The action is compared in every row, and so is the error: a line that is taken has to have an
// empty one.
struct Case {
  QByteArrayList arguments;
  Action action;
  const char* error;  // the one line, for errors
};

// Covers the action and the wording of complaints. The full text is compared, so a changed
// quotation mark or ending in a message fails here, as does a change in which fault is named.
TEST(CommandLine, ParsesEveryForm) {
  // A single dash starts a whole name, not a bundle of letters: -help is --help, and -platform is
  // reported entire. "-h=tak" is answered with the long name. The bytes C0 AF and ED A0 80 are an
  // overlong form and a surrogate, which are not valid UTF-8, so each byte is escaped. In the row
  // of 49 letters the first newline's escape begins at the 50th character and is kept whole before
  // the ellipsis. The literal with \x85 is split because C++ would read the following b as one
  // more hex digit.
  const Case cases[] = {
      {{}, Action::Run, ""},
      {{"--help"}, Action::Help, ""},
      {{"-h"}, Action::Help, ""},
      {{"-help"}, Action::Help, ""},
      {{"--version"}, Action::Version, ""},
      {{"-v"}, Action::Version, ""},
      {{"--help", "--version"}, Action::Help, ""},
      {{"--bogus"}, Action::Error, "nieznana opcja „--bogus”"},
      {{"-x"}, Action::Error, "nieznana opcja „-x”"},
      // A wrong option counts even beside --help.
      {{"--help", "--bogus"}, Action::Error, "nieznana opcja „--bogus”"},
      // One argument that is no option is the experiment file; a second is one
      // too many, whatever it spells.
      {{"lekcja.lumora", "plik.txt"}, Action::Error, "zbędny argument „plik.txt”"},
      {{"lekcja.lumora", "--", "--help"}, Action::Error, "zbędny argument „--help”"},
      {{"lekcja.lumora", "-"}, Action::Error, "zbędny argument „-”"},
      // Qt's own options are not ours: Qt never sees them.
      {{"-platform", "offscreen"}, Action::Error, "nieznana opcja „-platform”"},
      {{"-reverse"}, Action::Error, "nieznana opcja „-reverse”"},
      // Empty values, in both spellings, for every kind of option.
      {{"--export-csv", ""}, Action::Error, "opcja „--export-csv” wymaga niepustej wartości"},
      {{"--export-png="}, Action::Error, "opcja „--export-png” wymaga niepustej wartości"},
      {{"--wavelength="}, Action::Error, "opcja „--wavelength” wymaga niepustej wartości"},
      {{"--help", "--slit-width", ""}, Action::Error, "opcja „--slit-width” wymaga niepustej wartości"},
      // A value for a switch.
      {{"--narrow-slits=1"}, Action::Error, "opcja „--narrow-slits” nie przyjmuje wartości, a podano „1”"},
      {{"-h=tak"}, Action::Error, "opcja „--help” nie przyjmuje wartości, a podano „tak”"},
      {{"--version="}, Action::Error, "opcja „--version” nie przyjmuje wartości, a podano „”"},
      // Control characters, DEL, C1 controls and bytes that are not UTF-8
      // shown escaped; Polish letters as they are.
      {{"--wavelength", "5\n00"},
       Action::Error,
       "opcja „--wavelength”: niedozwolona wartość „5\\n00”; dozwolone od 380 do 760 nm, co 1 nm"},
      {{"--bo\tgus"}, Action::Error, "nieznana opcja „--bo\\tgus”"},
      {{"lekcja.lumora", "a\x01\x1b[2J\x7f"}, Action::Error, "zbędny argument „a\\x01\\x1b[2J\\x7f”"},
      {{"lekcja.lumora", "plik\xff\xc3.csv"}, Action::Error, "zbędny argument „plik\\xff\\xc3.csv”"},
      {{"lekcja.lumora",
        "a\xc2\x85"
        "b"},
       Action::Error,
       "zbędny argument „a\\xc2\\x85b”"},
      {{"lekcja.lumora", "\xc0\xaf\xed\xa0\x80"}, Action::Error, "zbędny argument „\\xc0\\xaf\\xed\\xa0\\x80”"},
      {{"lekcja.lumora", "żółw.txt"}, Action::Error, "zbędny argument „żółw.txt”"},
      // Long ones cut in the middle, never inside an escape.
      {{"lekcja.lumora", QByteArray(300, 'a')},
       Action::Error,
       "zbędny argument „aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa…"
       "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa”"},
      {{"lekcja.lumora", QByteArray(49, 'a') + "\n\n" + QByteArray(200, 'b') + "\xff"},
       Action::Error,
       "zbędny argument „aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\\n…"
       "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb\\xff”"},
  };
  for (const Case& c : cases) {
    const program::CommandLine got = parse(c.arguments);
    SCOPED_TRACE(shown(c.arguments));
    EXPECT_EQ(got.action, c.action);
    EXPECT_EQ(errorOf(got), QString::fromUtf8(c.error));
    // Checked apart from the expected text: a control character that got through would act on the
    // terminal that shows the message instead of being seen. That holds for the C1 range too,
    // which this Unicode category includes.
    for (const QChar ch : errorOf(got)) EXPECT_NE(ch.category(), QChar::Other_Control) << errorOf(got).toStdString();
  }
}

// After an option that takes one, the next argument is its value, whatever
// it looks like: Qt's own options are names of files here. File names stay
// the bytes given.
TEST(CommandLine, ValuesAreTakenAsGiven) {
  // The file names are bytes, not QString, because a file name on Unix need not be valid UTF-8 and
  // a round trip through QString could change it. An empty name means that the option was not
  // given.
  struct Row {
    QByteArrayList arguments;
    QByteArray png, csv;
    int wavelength;
  };
  // Wavelength 1 is the starting position, 380 nm; 500 nm is 121. In the second row "-platform" is
  // used up as the file name, and --wavelength after it is read as an option again. In the fourth
  // row "--help" behind the equals sign is a file name, so the action stays Run.
  const Row rows[] = {
      {{"--export-png", "-reverse"}, "-reverse", "", 1},
      {{"--export-csv", "-platform", "--wavelength", "500"}, "", "-platform", 121},
      {{"--export-png", "-style", "--export-csv", "windows"}, "-style", "windows", 1},
      {{"--export-png=-reverse", "--export-csv=--help"}, "-reverse", "--help", 1},
      {{"--export-csv", "-"}, "", "-", 1},
      {{"--export-csv", "bad\xff.csv"}, "", "bad\xff.csv", 1},
      {{"--export-png", "a\nb\x01.png"}, "a\nb\x01.png", "", 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(shown(r.arguments));
    const program::CommandLine got = parse(r.arguments);
    // ASSERT ends the whole test at the first refused row, because the values of a refused line
    // say nothing about how it was read.
    ASSERT_EQ(got.action, Action::Run) << errorOf(got).toStdString();
    EXPECT_EQ(got.exportPng, r.png);
    EXPECT_EQ(got.exportCsv, r.csv);
    EXPECT_EQ(got.positions.wavelength, r.wavelength);
  }
  // A value that looks like an option is checked as a value.
  const program::CommandLine help = parse({"--wavelength", "--help"});
  // The action is Error and not Help: --wavelength has already taken "--help" as its value, so it
  // never counts as an option.
  EXPECT_EQ(help.action, Action::Error);
  EXPECT_EQ(errorOf(help),
            QStringLiteral("opcja „--wavelength”: niedozwolona wartość „--help”; dozwolone od 380 do 760 nm, co 1 nm"));
}

// The settings options: each one's bounds, off-step values, garbage, both
// separators, repeated options, and the slit width beside narrow slits.
TEST(CommandLine, SettingsTakeValuesOnTheirRangeAndStepOnly) {
  // The part of each complaint that names the range, with as many decimals as the step has: 0.001
  // mm gives 0.020 and 0.040, 0.01 m gives 1.50 and 2.00.
  const char* const kWavelength = "dozwolone od 380 do 760 nm, co 1 nm";
  const char* const kSpacing = "dozwolone od 0.020 do 0.040 mm, co 0.001 mm";
  const char* const kDistance = "dozwolone od 1.50 do 2.00 m, co 0.01 m";
  const char* const kWidth = "dozwolone od 1000 do 10000 nm, co 100 nm";
  // Builds the expected complaint around the value as it was typed, with its own separator and
  // zeros. All three parts go in with one arg() call, so a percent sign inside a value would not
  // be taken for a place marker.
  const auto bad = [](const char* option, const char* value, const char* allowed) {
    return QStringLiteral("opcja „--%1”: niedozwolona wartość „%2”; %3")
        .arg(QLatin1String(option), QString::fromUtf8(value), QString::fromUtf8(allowed));
  };
  const auto args = [](std::initializer_list<const char*> list) {
    QByteArrayList out;
    for (const char* a : list) out << QByteArray(a);
    return out;
  };
  // Either positions or error matters, never both: the positions of a refused row are left at {}
  // and are not compared.
  struct Row {
    QByteArrayList arguments;
    optics::ControlPositions positions;
    QString error;
  };
  // Positions stand in the order wavelength, spacing, distance, slit width, narrow slits. Without
  // options they are {1, 20, 170, 10}: 380 nm, 0.020 mm, 1.50 m and 1000 nm. 760 nm gives 381,
  // "0,040" gives 40, and 1.75 m gives 195. A value between two steps is refused and not rounded,
  // so 0.0305 mm is an error, while "0,0300" equals 0.030 and is taken. Giving an option twice is
  // an error even when both values agree.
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
      {args({"--distance", ""}), {}, QStringLiteral("opcja „--distance” wymaga niepustej wartości")},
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
      {args({"--wavelength", "500", "--wavelength", "600"}),
       {},
       QStringLiteral("opcja „--wavelength” podana więcej niż raz")},
      {args({"--spacing", "0.030", "--spacing", "0.030"}),
       {},
       QStringLiteral("opcja „--spacing” podana więcej niż raz")},
      {args({"--distance"}), {}, QStringLiteral("opcja „--distance” wymaga wartości")},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(shown(r.arguments));
    const program::CommandLine got = parse(r.arguments);
    // An empty error marks a row that must be taken. The complaint's text is streamed into the
    // failed check, so a row refused by mistake shows why.
    if (r.error.isEmpty()) {
      EXPECT_EQ(got.action, Action::Run) << errorOf(got).toStdString();
      EXPECT_EQ(got.positions, r.positions);
    } else {
      EXPECT_EQ(got.action, Action::Error);
      EXPECT_EQ(errorOf(got), r.error);
    }
  }
}

// The window's size: a whole level from 1 to 4, given once, and full screen
// as a switch; neither is an error beside the exports, which stay 1:1.
TEST(CommandLine, ZoomAndFullScreen) {
  // Here %1 is the place for the value; the range is a list of levels, not a span with a step as
  // for the settings.
  const char* const kZoom = "opcja „--zoom”: niedozwolona wartość „%1”; dozwolone 1, 2, 3 albo 4";
  struct Row {
    QByteArrayList arguments;
    // Empty when no level was asked for, which is different from level 1: the first row and the
    // one with "1" must not give the same result.
    std::optional<int> zoom;
    bool fullScreen;
    QString error;
  };
  const auto bad = [&](const char* value) { return QString::fromUtf8(kZoom).arg(QString::fromUtf8(value)); };
  // The level has to be spelled as the single digit. "02", "+2", " 2" and "2.0" all mean two to a
  // lenient number parser and are refused all the same. The escape character and the byte FF come
  // back escaped in the complaint, as in other messages.
  const Row rows[] = {
      {{}, std::nullopt, false, {}},
      {{"--zoom", "1"}, 1, false, {}},
      {{"--zoom", "4"}, 4, false, {}},
      {{"--zoom=3"}, 3, false, {}},
      {{"-zoom", "2", "--full-screen"}, 2, true, {}},
      {{"--full-screen"}, std::nullopt, true, {}},
      {{"--full-screen", "--export-png", "a.png", "--zoom", "3"}, 3, true, {}},
      {{"--zoom", "0"}, std::nullopt, false, bad("0")},
      {{"--zoom", "5"}, std::nullopt, false, bad("5")},
      {{"--zoom", "-1"}, std::nullopt, false, bad("-1")},
      {{"--zoom", "2.0"}, std::nullopt, false, bad("2.0")},
      {{"--zoom", "02"}, std::nullopt, false, bad("02")},
      {{"--zoom", "+2"}, std::nullopt, false, bad("+2")},
      {{"--zoom", " 2"}, std::nullopt, false, bad(" 2")},
      {{"--zoom", "2x"}, std::nullopt, false, bad("2x")},
      {{"--zoom", "dwa"}, std::nullopt, false, bad("dwa")},
      {{"--zoom", "fit"}, std::nullopt, false, bad("fit")},
      {{"--zoom", "2\x1b"}, std::nullopt, false, bad("2\\x1b")},
      {{"--zoom", "\xff"}, std::nullopt, false, bad("\\xff")},
      {{"--zoom"}, std::nullopt, false, QStringLiteral("opcja „--zoom” wymaga wartości")},
      {{"--zoom="}, std::nullopt, false, QStringLiteral("opcja „--zoom” wymaga niepustej wartości")},
      {{"--zoom", "2", "--zoom", "3"}, std::nullopt, false, QStringLiteral("opcja „--zoom” podana więcej niż raz")},
      {{"--full-screen=tak"},
       std::nullopt,
       false,
       QStringLiteral("opcja „--full-screen” nie przyjmuje wartości, a podano „tak”")},
      {{"--fullscreen"}, std::nullopt, false, QStringLiteral("nieznana opcja „--fullscreen”")},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(shown(r.arguments));
    const program::CommandLine got = parse(r.arguments);
    if (r.error.isEmpty()) {
      ASSERT_EQ(got.action, Action::Run) << errorOf(got).toStdString();
      // There are two layers: the line may carry no zoom, and a zoom may have no whole level. Both
      // come out as an empty optional here, so the comparison needs no case of its own for a
      // missing option.
      EXPECT_EQ(got.zoom ? got.zoom->wholeLevel() : std::nullopt, r.zoom);
      EXPECT_EQ(got.fullScreen, r.fullScreen);
    } else {
      EXPECT_EQ(got.action, Action::Error);
      EXPECT_EQ(errorOf(got), r.error);
    }
  }
}

// White light as a switch of its own, daylight or a bulb's: one light at a
// time, and no wavelength that the greyed bar would not show.
TEST(CommandLine, WhiteLight) {
  using optics::Light;
  // The light is compared for rows that are taken; in refused rows it is just a filler.
  struct Row {
    QByteArrayList arguments;
    Light light;
    QString error;
  };
  // --white-light stands for the daylight illuminant D65 and --bulb-light for the incandescent
  // illuminant A. A wavelength of 650 nm is a good value on its own and is refused only because of
  // the light beside it. Such clashes do not depend on the value's range, and the complaint names
  // both options.
  const Row rows[] = {
      {{}, Light::kMonochromatic, {}},
      {{"--white-light"}, Light::kWhiteD65, {}},
      {{"--bulb-light", "--spacing", "0.030"}, Light::kWhiteA, {}},
      {{"--white-light", "--export-csv", "-"}, Light::kWhiteD65, {}},
      {{"--white-light", "--bulb-light"},
       Light::kMonochromatic,
       QStringLiteral("opcje „--white-light” i „--bulb-light” wykluczają się: światło jest jedno")},
      {{"--wavelength", "650", "--bulb-light"},
       Light::kMonochromatic,
       QStringLiteral("opcja „--wavelength”: wartość „650” nie ma znaczenia przy „--bulb-light”, gdzie świecą "
                      "wszystkie długości fali naraz")},
      {{"--white-light=D65"},
       Light::kMonochromatic,
       QStringLiteral("opcja „--white-light” nie przyjmuje wartości, a podano „D65”")},
      // A task's code states the whole experiment, its light too.
      {{"--task", "N8E2-GS04", "--bulb-light"},
       Light::kMonochromatic,
       QStringLiteral("opcja „--task” podaje całe zadanie; nie można podać obok niej „--bulb-light”")},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(shown(r.arguments));
    const program::CommandLine got = parse(r.arguments);
    if (r.error.isEmpty()) {
      ASSERT_EQ(got.action, Action::Run) << errorOf(got).toStdString();
      // Without a switch the light is monochromatic, so this also checks that an ordinary line
      // does not turn on white light.
      EXPECT_EQ(got.light, r.light);
    } else {
      EXPECT_EQ(got.action, Action::Error);
      EXPECT_EQ(errorOf(got), r.error);
    }
  }
}

// The language --language asks for, on a right line and on one wrong in its
// form after it; a fault before it or in its own value leaves none.
TEST(CommandLine, LanguageEvenOfALineWrongAfterIt) {
  using i18n::Language;
  // The language is expected for refused lines as well, because the complaint has to be put into
  // words in some language. An empty optional means that the line settled none.
  const struct {
    QByteArrayList arguments;
    Action action;
    std::optional<Language> language;
  } cases[] = {
      {{}, Action::Run, std::nullopt},
      {{"--language", "uk"}, Action::Run, Language::kUkrainian},
      {{"--language=en", "--help"}, Action::Help, Language::kEnglish},
      {{"--language", "en", "--zoom", "7"}, Action::Error, Language::kEnglish},
      {{"--language", "en", "--wavelenght", "500"}, Action::Error, Language::kEnglish},
      {{"--language", "uk", "a.lumora", "plik.txt"}, Action::Error, Language::kUkrainian},
      {{"--language", "uk", "--zoom"}, Action::Error, Language::kUkrainian},
      {{"--language", "en", "--language", "uk"}, Action::Error, Language::kEnglish},
      {{"--bogus", "--language", "en"}, Action::Error, std::nullopt},
      {{"--language", "de", "--bogus"}, Action::Error, std::nullopt},
      {{"--export-png", "--language", "en", "x.lumora"}, Action::Error, std::nullopt},
  };
  // Both fields are compared whatever the action is. With "--language en --zoom 7" the line is an
  // error, yet English stays. A second --language is a fault that leaves the first choice
  // standing. In the last row --export-png takes "--language" as its file name, "en" becomes the
  // experiment file and "x.lumora" is one argument too many, so no language was ever asked for.
  for (const auto& c : cases) {
    SCOPED_TRACE(shown(c.arguments));
    const program::CommandLine got = parse(c.arguments);
    EXPECT_EQ(got.action, c.action);
    EXPECT_EQ(got.language, c.language);
  }
}

TEST(CommandLine, ExportsAreFilesNotWindows) {
  const program::CommandLine none = parse({});
  // An empty line asks for no export, so the same Run action covers both ways of starting;
  // exports() is what tells them apart.
  EXPECT_FALSE(none.exports());
  const program::CommandLine both = parse({"--export-png", "a.png", "--export-csv", "b.csv"});
  EXPECT_EQ(both.action, Action::Run);
  EXPECT_TRUE(both.exports());
  EXPECT_EQ(both.exportPng, "a.png");
  EXPECT_EQ(both.exportCsv, "b.csv");
}

// What goes on paper: the picture's level and tools beside --export-png,
// the series with its quantity and file, the worksheet; each asked once,
// each with what it needs.
TEST(CommandLine, PicturesAtPrintSizeTheSeriesAndTheWorksheet) {
  // The defaults are what a line has when an option is absent, so a row writes out just the fields
  // up to the last one it changes. Level 1 and no tools also apply to exports that were given
  // without those options.
  struct Row {
    QByteArrayList arguments;
    const char* error;  // empty: taken
    int level = 1;
    bool tools = false;
    std::optional<optics::Control> swept = std::nullopt;
    QByteArray series = {};
    QByteArray worksheet = {};
  };
  // --export-series takes two values, the quantity and the file. With an equals sign the quantity
  // is joined to the option and the file is still the next argument, and "--help" in that place is
  // a file name. --export-level may come before --export-png, so whether it has its partner can be
  // judged only once the whole line has been read. Levels go to 6 here, while --zoom ends at 4.
  const Row rows[] = {
      {{"--export-png", "a.png"}, ""},
      {{"--export-png", "a.png", "--export-level", "4"}, "", 4},
      {{"--export-level=6", "--export-png", "a.png", "--with-tools"}, "", 6, true},
      {{"--export-worksheet", "a.pdf", "--with-tools"}, "", 1, true, std::nullopt, {}, "a.pdf"},
      {{"--export-series", "distance", "l.csv"}, "", 1, false, optics::Control::kDistance, "l.csv"},
      {{"--export-series=spacing", "-"}, "", 1, false, optics::Control::kSpacing, "-"},
      {{"--export-series", "spacing", "--help"}, "", 1, false, optics::Control::kSpacing, "--help"},
      {{"--export-png", "a.png", "--export-level", "0"},
       "opcja „--export-level”: niedozwolona wartość „0”; dozwolone 1, 2, 3, 4, 5 albo 6"},
      {{"--export-png", "a.png", "--export-level", "7"},
       "opcja „--export-level”: niedozwolona wartość „7”; dozwolone 1, 2, 3, 4, 5 albo 6"},
      {{"--export-png", "a.png", "--export-level", "04"},
       "opcja „--export-level”: niedozwolona wartość „04”; dozwolone 1, 2, 3, 4, 5 albo 6"},
      {{"--export-png", "a.png", "--export-level", "fit"},
       "opcja „--export-level”: niedozwolona wartość „fit”; dozwolone 1, 2, 3, 4, 5 albo 6"},
      {{"--export-level", "2"}, "opcja „--export-level” ma znaczenie tylko obok „--export-png”"},
      {{"--export-worksheet", "a.pdf", "--export-level", "2"},
       "opcja „--export-level” ma znaczenie tylko obok „--export-png”"},
      {{"--export-csv", "a.csv", "--with-tools"},
       "opcja „--with-tools” ma znaczenie tylko obok „--export-png” albo „--export-worksheet”"},
      {{"--export-png", "a.png", "--with-tools=tak"}, "opcja „--with-tools” nie przyjmuje wartości, a podano „tak”"},
      {{"--export-series", "wavelength", "l.csv"},
       "opcja „--export-series”: niedozwolona wartość „wavelength”; dozwolone distance albo spacing"},
      {{"--export-series", "distance"}, "opcja „--export-series” wymaga wartości"},
      {{"--export-series", "distance", ""}, "opcja „--export-series” wymaga niepustej wartości"},
      {{"--export-series", "distance", "a.csv", "--export-series", "spacing", "b.csv"},
       "opcja „--export-series” podana więcej niż raz"},
      {{"--export-worksheet"}, "opcja „--export-worksheet” wymaga wartości"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(shown(r.arguments));
    const program::CommandLine got = parse(r.arguments);
    // A row with a text is finished after its complaint has been compared; the fields below
    // describe a line that was taken.
    if (*r.error != '\0') {
      EXPECT_EQ(got.action, Action::Error);
      EXPECT_EQ(errorOf(got), QString::fromUtf8(r.error));
      continue;
    }
    ASSERT_EQ(got.action, Action::Run) << errorOf(got).toStdString();
    // Every row that is taken here names at least one output file, and the series or the worksheet
    // alone must be enough for exports() to be true.
    EXPECT_TRUE(got.exports());
    EXPECT_EQ(got.exportLevel, r.level);
    EXPECT_EQ(got.withTools, r.tools);
    EXPECT_EQ(got.seriesSwept, r.swept);
    EXPECT_EQ(got.exportSeries, r.series);
    EXPECT_EQ(got.exportWorksheet, r.worksheet);
  }
}

// One argument that is no option names the experiment file; the controls'
// options given beside it change its values.
TEST(CommandLine, AnExperimentFileAndTheOptionsBesideIt) {
  // Stands for the settings read from an experiment file: 589 nm, 0.025 mm, 1.75 m, 4000 nm and
  // narrow slits. No such file has to exist, because parsing keeps just the name and
  // startingFrom() is given the positions.
  const optics::ControlPositions file{210, 25, 195, 40, true};
  const program::CommandLine alone = parse({"lekcja.lumora"});
  ASSERT_EQ(alone.action, Action::Run);
  EXPECT_EQ(alone.experimentFile, "lekcja.lumora");
  // With no options beside the file, startingFrom() must hand back its argument unchanged. The
  // parser's own starting positions must not leak in, or a file's 589 nm would turn into 380 nm.
  EXPECT_EQ(alone.startingFrom(file), file);
  const program::CommandLine beside = parse({"--wavelength", "600", "--", "-lekcja.lumora"});
  EXPECT_EQ(beside.experimentFile, "-lekcja.lumora") << "after --, a name may begin with a dash";
  // 600 nm is position 221. Only this field differs from the file, so an option counts as given
  // because it was on the line, not because its value differs from the default.
  EXPECT_EQ(beside.startingFrom(file), (optics::ControlPositions{221, 25, 195, 40, true}));
  // A slit width given makes the file's narrow slits adjustable; narrow
  // slits given make them narrow.
  EXPECT_EQ(parse({"x.lumora", "--slit-width", "5000"}).startingFrom(file),
            (optics::ControlPositions{210, 25, 195, 50, false}));
  // The slit width of 40 stays in the positions although it has no effect while the slits are
  // narrow. The file's setting is thus still there when the slits are made adjustable again.
  EXPECT_EQ(parse({"x.lumora", "--narrow-slits"}).startingFrom({210, 25, 195, 40, false}),
            (optics::ControlPositions{210, 25, 195, 40, true}));
}

// An exercise: a pupil's code alone names the whole experiment; --hide and
// --tolerance make one of the rest; a class set needs what to hide and no
// more pupils than the hidden quantities have different tasks.
TEST(CommandLine, AnExerciseAndAClassSet) {
  using optics::Control;
  // The code is computed from an experiment instead of being written out, so the check is a round
  // trip: what goes into the code has to come out of the parser, including which quantity is
  // hidden.
  const std::string code = lesson::taskCode(
      [] {
        optics::Experiment e({221, 25, 195, 40, false});
        e.setHidden({Control::kWavelength});
        return e;
      }(),
      30);
  // The code is given in its shown form and in small letters, so the parser must accept both the
  // grouping and either case. Zoom and export do not describe the experiment and may therefore
  // stand beside --task.
  const program::CommandLine task = parse(
      {"--task", QByteArray::fromStdString(lesson::shownCode(code)).toLower(), "--zoom", "2", "--export-png", "a.png"});
  ASSERT_EQ(task.action, Action::Run) << errorOf(task).toStdString();
  // Stops here if no task came back, since the next lines look inside the optional.
  ASSERT_TRUE(task.task);
  EXPECT_EQ(task.task->experiment.positions(), (optics::ControlPositions{221, 25, 195, 40, false}));
  EXPECT_EQ(task.task->experiment.hidden(), optics::ControlSet{Control::kWavelength});

  // The comma has two roles on this line: it separates the quantities after --hide and is the
  // decimal separator in "2,5". The tolerance is kept in whole thousandths, so 2.5 percent becomes
  // 25.
  const program::CommandLine hide = parse({"--hide", "wavelength,slit-width", "--tolerance", "2,5",
                                           "--export-class-set", "-", "--pupils", "12", "--seed", "7"});
  ASSERT_EQ(hide.action, Action::Run) << errorOf(hide).toStdString();
  EXPECT_EQ(hide.hidden, (optics::ControlSet{Control::kWavelength, Control::kSlitWidth}));
  EXPECT_EQ(hide.tolerancePermille, 25);
  EXPECT_EQ(hide.pupils, 12);
  EXPECT_EQ(hide.seed, 7U);
  EXPECT_TRUE(hide.exports());

  // Unlike the helper for the settings, this one adds the word for "allowed" itself, so the texts
  // passed to it begin after that word.
  const auto bad = [](const char* option, const char* value, const char* allowed) {
    return QStringLiteral("opcja „--%1”: niedozwolona wartość „%2”; dozwolone %3")
        .arg(QLatin1String(option), QString::fromUtf8(value), QString::fromUtf8(allowed));
  };
  const char* const kCode = "kod zadania: osiem liter i cyfr, np. N8E2-GS04";
  const char* const kHide = "wavelength, spacing, distance, slit-width albo kilka z nich po przecinku";
  // The code N8E2-GS05 differs from the N8E2-GS04 used elsewhere only in its last character and is
  // refused, so having the right shape is not enough. Hiding the spacing alone gives 21 tasks, one
  // for each position from 20 to 40, so 22 pupils are one too many. A tolerance of 3.3 is off the
  // step of 0.5, 10.5 is one step past the end, and the seed 1000000 is one past the last.
  const struct {
    QByteArrayList arguments;
    QString error;
  } wrong[] = {
      {{"--task", "N8E2-GS05"}, bad("task", "N8E2-GS05", kCode)},
      {{"--task", "N8E2-GS04", "--wavelength", "500"},
       QStringLiteral("opcja „--task” podaje całe zadanie; nie można podać obok niej „--wavelength”")},
      {{"--task", "N8E2-GS04", "--hide", "spacing"},
       QStringLiteral("opcja „--task” podaje całe zadanie; nie można podać obok niej „--hide”")},
      {{"--task", "N8E2-GS04", "lekcja.lumora"},
       QStringLiteral("opcja „--task” podaje całe zadanie; nie można podać obok niej „lekcja.lumora”")},
      {{"--hide", "colour"}, bad("hide", "colour", kHide)},
      {{"--hide", "wavelength,"}, bad("hide", "wavelength,", kHide)},
      {{"--hide", "slit-width", "--narrow-slits"},
       QStringLiteral("opcja „--hide”: szerokości szczelin nie można ukryć przy „--narrow-slits”, gdzie szczeliny "
                      "są wąskie wobec długości fali")},
      {{"--tolerance", "3.3"}, bad("tolerance", "3.3", "od 0.5 do 10, co 0.5")},
      {{"--tolerance", "0"}, bad("tolerance", "0", "od 0.5 do 10, co 0.5")},
      {{"--tolerance", "10.5"}, bad("tolerance", "10.5", "od 0.5 do 10, co 0.5")},
      {{"--pupils", "30"}, QStringLiteral("opcja „--pupils” ma znaczenie tylko obok „--export-class-set”")},
      {{"--export-class-set", "a.csv"},
       QStringLiteral("opcja „--export-class-set” wymaga „--hide”: którą wielkość mają znaleźć uczniowie")},
      {{"--export-class-set", "a.csv", "--hide", "spacing", "--pupils", "22"},
       QStringLiteral("ukryte wielkości dają tylko 21 różnych zadań, a „--pupils” prosi o 22")},
      {{"--export-class-set", "a.csv", "--hide", "spacing", "--pupils", "0"}, bad("pupils", "0", "od 1 do 200")},
      {{"--export-class-set", "a.csv", "--hide", "spacing", "--seed", "1000000"},
       bad("seed", "1000000", "od 1 do 999999")},
  };
  // Each row holds a single fault, so the expected text does not depend on the order in which the
  // parser looks for faults.
  for (const auto& w : wrong) {
    SCOPED_TRACE(shown(w.arguments));
    const program::CommandLine got = parse(w.arguments);
    EXPECT_EQ(got.action, Action::Error);
    EXPECT_EQ(errorOf(got), w.error);
  }
}

TEST(CommandLine, HelpListsEveryOptionInPolish) {
  const QString help = program::helpText();
  EXPECT_TRUE(help.startsWith(QStringLiteral("Użycie: lumora [opcje] [DOŚWIADCZENIE.lumora]\n")));
  // The list is written out by hand, so a new option is checked only once it is added here. Each
  // entry includes the placeholder for its value, which means that a renamed placeholder fails as
  // well. The search is for a substring and does not look at order or at the explanations.
  for (const char* option : {"-h, --help",
                             "-v, --version",
                             "--wavelength NM",
                             "--spacing MM",
                             "--distance M",
                             "--slit-width NM",
                             "--narrow-slits",
                             "--white-light",
                             "--bulb-light",
                             "--zoom N",
                             "--full-screen",
                             "--export-png PLIK",
                             "--export-csv PLIK",
                             "--export-level N",
                             "--with-tools",
                             "--export-series distance|spacing PLIK",
                             "--export-worksheet PLIK",
                             "--task KOD",
                             "--hide WIELKOŚCI",
                             "--tolerance PROCENT",
                             "--export-class-set PLIK",
                             "--pupils N",
                             "--seed N"}) {
    EXPECT_TRUE(help.contains(QString::fromUtf8(option))) << option;
  }
  // Qt's own command line parser writes this heading in its help text. Its absence shows that the
  // text is the program's own.
  EXPECT_FALSE(help.contains(QLatin1String("Usage"))) << "Qt's English headings";
  // The line break belongs to the text, as it does in the help's first line above, so whoever
  // prints it need not add one.
  EXPECT_EQ(program::versionText(), QStringLiteral("lumora 1.0.0\n"));
}

}  // namespace
