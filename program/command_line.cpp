#include "program/command_line.h"

#include <QHash>
#include <algorithm>
#include <optional>

#include "platform/printable.h"
#include "sheet/series.h"

namespace program {

namespace {

using Kind = Complaint::Kind;

// The options given, by long name: the value, or an empty array for a
// switch; the one argument that is no option, the experiment file, under
// an empty name.
using Given = QHash<QByteArray, QByteArray>;

// The arguments' form: options the program has, each with a value exactly
// when it takes one, and once; or what is wrong with the first that is not,
// beside the options read before it.
struct Collected {
  Given given;
  std::optional<Complaint> complaint;
  Given second;  // the second argument of an option whose value is two
};

Collected collect(const QByteArrayList& arguments) {
  const std::vector<Option> known = options();
  Given given;
  Given second;
  const auto wrong = [&given](Complaint complaint) { return Collected{given, std::move(complaint), {}}; };
  bool optionsEnded = false;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QByteArray& argument = arguments[i];
    if (optionsEnded || argument.size() < 2 || !argument.startsWith('-')) {
      if (given.contains(QByteArray()) || argument.isEmpty()) {
        return wrong({Kind::kExtraArgument, {platform::printable(argument)}});
      }
      given.insert(QByteArray(), argument);
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    // --name, -name, --name=value; a single dash spells long names too.
    const qsizetype dashes = argument.startsWith("--") ? 2 : 1;
    const qsizetype equals = argument.indexOf('=', dashes);
    const QByteArray written = equals < 0 ? argument : argument.left(equals);
    const QByteArray name = written.mid(dashes);
    const auto option = std::find_if(known.begin(), known.end(), [&name](const Option& o) {
      return std::any_of(o.names.begin(), o.names.end(), [&name](const QString& n) { return n.toLatin1() == name; });
    });
    if (option == known.end()) return wrong({Kind::kUnknownOption, {platform::printable(written)}});
    const QByteArray longName = option->names.last().toLatin1();
    const QString shown = dashed(QString::fromLatin1(longName));
    if (option->valueName.isEmpty()) {
      if (equals >= 0) return wrong({Kind::kSwitchWithValue, {shown, platform::printable(argument.mid(equals + 1))}});
      given.insert(longName, QByteArray());
      continue;
    }
    // What follows is the value, even when it begins with a dash.
    QByteArray value;
    if (equals >= 0) {
      value = argument.mid(equals + 1);
    } else if (i + 1 < arguments.size()) {
      value = arguments[++i];
    } else {
      return wrong({Kind::kValueMissing, {shown}});
    }
    if (value.isEmpty()) return wrong({Kind::kValueEmpty, {shown}});
    if (given.contains(longName)) return wrong({Kind::kGivenTwice, {shown}});
    if (option->twoValues) {
      if (i + 1 >= arguments.size()) return wrong({Kind::kValueMissing, {shown}});
      if (arguments[++i].isEmpty()) return wrong({Kind::kValueEmpty, {shown}});
      second.insert(longName, arguments[i]);
    }
    given.insert(longName, value);
  }
  return {given, std::nullopt, second};
}

// The options of the pictures' level, the tools and the series into result;
// what is wrong with them, if anything.
std::optional<Complaint> readExports(const Collected& collected, CommandLine& result) {
  const Given& given = collected.given;
  const auto notAllowed = [&](const QByteArray& name) {
    return Complaint{Kind::kValueNotAllowed,
                     {dashed(QString::fromLatin1(name)), platform::printable(given.value(name))}};
  };
  if (given.contains(option::kExportLevel)) {
    const QByteArray value = given.value(option::kExportLevel);
    // One digit, as the window's levels are written.
    if (value.size() != 1 || value[0] < '1' || value[0] > '6') return notAllowed(option::kExportLevel);
    result.exportLevel = value[0] - '0';
    if (result.exportPng.isEmpty())
      return Complaint{Kind::kOnlyWithAnExport, {dashed(QString::fromLatin1(option::kExportLevel))}};
  }
  result.withTools = given.contains(option::kWithTools);
  if (result.withTools && result.exportPng.isEmpty() && result.exportWorksheet.isEmpty()) {
    return Complaint{Kind::kOnlyWithAnExport, {dashed(QString::fromLatin1(option::kWithTools))}};
  }
  if (given.contains(option::kExportSeries)) {
    result.seriesSwept = sheet::sweepNamed(given.value(option::kExportSeries));
    if (!result.seriesSwept) return notAllowed(option::kExportSeries);
    result.exportSeries = collected.second.value(option::kExportSeries);
  }
  return std::nullopt;
}

// The light --white-light or --bulb-light asks for, one at most, and with
// no wavelength that the greyed bar would not show; what is wrong if not.
std::optional<Complaint> lightOf(const Given& given, optics::Light& light) {
  if (given.contains(option::kWhiteLight) && given.contains(option::kBulbLight)) return Complaint{Kind::kTwoLights, {}};
  for (const auto& [name, white] : {std::pair{option::kWhiteLight, optics::Light::kWhiteD65},
                                    std::pair{option::kBulbLight, optics::Light::kWhiteA}}) {
    if (!given.contains(name)) continue;
    light = white;
    const QByteArray wavelength(optics::entryOf(optics::Control::kWavelength).option);
    if (given.contains(wavelength)) {
      return Complaint{Kind::kWavelengthInWhiteLight,
                       {dashed(QString::fromLatin1(name)), platform::printable(given.value(wavelength))}};
    }
  }
  return std::nullopt;
}

// "wavelength,slit-width": the quantities by their options' names.
std::optional<optics::ControlSet> hiddenOf(const QByteArray& value) {
  optics::ControlSet hidden;
  for (const QByteArray& name : value.split(',')) {
    const auto c = std::find_if(std::begin(optics::kControlTable), std::end(optics::kControlTable),
                                [&name](const optics::ControlEntry& e) { return name.trimmed() == e.option; });
    if (c == std::end(optics::kControlTable)) return std::nullopt;
    hidden.insert(c->control);
  }
  return hidden;
}

// A whole number from lowest to highest, digits only.
std::optional<std::uint64_t> wholeOf(const QByteArray& value, std::uint64_t lowest, std::uint64_t highest) {
  bool ok = false;
  const std::uint64_t n = value.toULongLong(&ok);
  if (!ok || value.startsWith('+') || value.contains(' ') || n < lowest || n > highest) return std::nullopt;
  return n;
}

// "3", "2.5", "2,5": per cent in steps of 0.5, as thousandths.
std::optional<int> toleranceOf(QByteArray value) {
  value.replace(',', '.');
  const qsizetype point = value.indexOf('.');
  const QByteArray whole = point < 0 ? value : value.left(point);
  const QByteArray tenths = point < 0 ? QByteArray("0") : value.mid(point + 1);
  const std::optional<std::uint64_t> w = wholeOf(whole, 0, 10);
  const std::optional<std::uint64_t> t = tenths.size() == 1 ? wholeOf(tenths, 0, 9) : std::nullopt;
  if (!w || !t) return std::nullopt;
  const int permille = static_cast<int>(*w * 10 + *t);
  return lesson::isTolerance(permille) ? std::optional<int>(permille) : std::nullopt;
}

constexpr std::uint64_t kLargestSeed = 999999;

// The class set's size and seed, only beside --export-class-set, which
// needs --hide.
std::optional<Complaint> readClassSet(const Given& given, CommandLine& into) {
  const auto notAllowed = [&](const char* name) {
    return Complaint{Kind::kValueNotAllowed,
                     {dashed(QString::fromLatin1(name)), platform::printable(given.value(QByteArray(name)))}};
  };
  into.exportClassSet = given.value(option::kExportClassSet);
  for (const char* name : {option::kPupils, option::kSeed}) {
    if (given.contains(name) && into.exportClassSet.isEmpty()) {
      return Complaint{Kind::kOnlyWithClassSet, {dashed(QString::fromLatin1(name))}};
    }
  }
  if (given.contains(option::kPupils)) {
    const std::optional<std::uint64_t> pupils = wholeOf(given.value(option::kPupils), 1, lesson::kLargestClassSet);
    if (!pupils) return notAllowed(option::kPupils);
    into.pupils = static_cast<int>(*pupils);
  }
  if (given.contains(option::kSeed)) {
    into.seed = wholeOf(given.value(option::kSeed), 1, kLargestSeed);
    if (!into.seed) return notAllowed(option::kSeed);
  }
  if (into.exportClassSet.isEmpty()) return std::nullopt;
  if (into.hidden.empty()) return Complaint{Kind::kClassSetWithoutHidden, {}};
  const std::uint64_t different = lesson::differentUnknowns(into.hidden);
  if (different < static_cast<std::uint64_t>(into.pupils)) {
    return Complaint{Kind::kFewerUnknowns, {QString::number(different), QString::number(into.pupils)}};
  }
  return std::nullopt;
}

// The exercise's options: --task alone names the whole experiment; --hide
// and --tolerance set one over the rest; a class set needs what to hide.
std::optional<Complaint> readExercise(const Given& given, CommandLine& into) {
  const auto notAllowed = [&](const char* name) {
    return Complaint{Kind::kValueNotAllowed,
                     {dashed(QString::fromLatin1(name)), platform::printable(given.value(QByteArray(name)))}};
  };
  if (given.contains(option::kTask)) {
    QByteArrayList beside{option::kNarrowSlits,    option::kHide,       option::kTolerance,
                          option::kExportClassSet, option::kWhiteLight, option::kBulbLight};
    for (const optics::ControlEntry& c : optics::kControlTable) beside << c.option;
    for (const QByteArray& name : beside) {
      if (given.contains(name)) return Complaint{Kind::kTaskWithExperiment, {dashed(QString::fromLatin1(name))}};
    }
    if (given.contains(QByteArray())) {
      return Complaint{Kind::kTaskWithExperiment, {platform::printable(given.value(QByteArray()))}};
    }
    const QByteArray code = given.value(option::kTask);
    into.task = lesson::taskOfCode(std::string_view(code.constData(), static_cast<std::size_t>(code.size())));
    if (!into.task) return notAllowed(option::kTask);
  }
  if (given.contains(option::kHide)) {
    const std::optional<optics::ControlSet> hidden = hiddenOf(given.value(option::kHide));
    if (!hidden) return notAllowed(option::kHide);
    if (hidden->contains(optics::Control::kSlitWidth) && into.positions.narrowSlits) {
      return Complaint{Kind::kHiddenSlitWidthNarrow, {}};
    }
    into.hidden = *hidden;
  }
  if (given.contains(option::kTolerance)) {
    into.tolerancePermille = toleranceOf(given.value(option::kTolerance));
    if (!into.tolerancePermille) return notAllowed(option::kTolerance);
  }
  return readClassSet(given, into);
}

}  // namespace

CommandLine parseCommandLine(const QByteArrayList& arguments) {
  CommandLine result;
  const auto fail = [&result](Complaint complaint) {
    result.action = CommandLine::Action::Error;
    result.complaint = std::move(complaint);
    return result;
  };
  Collected collected = collect(arguments);
  if (collected.complaint) {
    // A line wrong in its form is still told in the language it asked for
    // before the fault: "--language en --wavelenght 500".
    result.language = i18n::languageOfCode(QString::fromLatin1(collected.given.value(option::kLanguage)));
    return fail(std::move(*collected.complaint));
  }
  const Given& given = collected.given;
  const auto notAllowed = [&](const QByteArray& name) {
    return fail({Kind::kValueNotAllowed, {dashed(QString::fromLatin1(name)), platform::printable(given.value(name))}});
  };

  // The language first: what is said from here on is said in it.
  if (given.contains(option::kLanguage)) {
    result.language = i18n::languageOfCode(QString::fromLatin1(given.value(option::kLanguage)));
    if (!result.language) return notAllowed(option::kLanguage);
  }
  if (given.contains(option::kHelp) || given.contains(option::kVersion)) {
    result.action = given.contains(option::kHelp) ? CommandLine::Action::Help : CommandLine::Action::Version;
    return result;
  }
  for (const optics::ControlEntry& control : optics::kControlTable) {
    const QByteArray name(control.option);
    if (!given.contains(name)) continue;
    const QByteArray value = given.value(name);
    const std::optional<int> position = control.quantity.positionOf(std::string_view(value.constData(), value.size()));
    if (!position) return notAllowed(name);
    result.positions.*control.position = *position;
    result.controlGiven[static_cast<std::size_t>(control.control)] = true;
  }
  result.positions.narrowSlits = given.contains(option::kNarrowSlits);
  result.narrowSlitsGiven = result.positions.narrowSlits;
  const QByteArray slitWidth(optics::entryOf(optics::Control::kSlitWidth).option);
  if (result.positions.narrowSlits && given.contains(slitWidth)) {
    return fail({Kind::kSlitWidthWithNarrowSlits, {platform::printable(given.value(slitWidth))}});
  }
  if (std::optional<Complaint> wrong = lightOf(given, result.light)) return fail(std::move(*wrong));
  if (given.contains(option::kZoom)) {
    const QByteArray value = given.value(option::kZoom);
    // A whole level only: "fit" is the window's own choice, and full screen's.
    result.zoom = value == "fit" ? std::nullopt : look::ZoomChoice::fromText(QString::fromLatin1(value));
    if (!result.zoom) return notAllowed(option::kZoom);
  }
  result.fullScreen = given.contains(option::kFullScreen);
  result.experimentFile = given.value(QByteArray());
  result.exportPng = given.value(option::kExportPng);
  result.exportCsv = given.value(option::kExportCsv);
  result.exportWorksheet = given.value(option::kExportWorksheet);
  if (const std::optional<Complaint> wrong = readExports(collected, result)) return fail(*wrong);
  if (std::optional<Complaint> wrong = readExercise(given, result)) return fail(std::move(*wrong));
  return result;
}

optics::ControlPositions CommandLine::startingFrom(const optics::ControlPositions& file) const {
  optics::ControlPositions start = file;
  for (const optics::ControlEntry& control : optics::kControlTable) {
    if (controlGiven[static_cast<std::size_t>(control.control)]) start.*control.position = positions.*control.position;
  }
  if (narrowSlitsGiven) start.narrowSlits = true;
  if (controlGiven[static_cast<std::size_t>(optics::Control::kSlitWidth)]) start.narrowSlits = false;
  return start;
}

}  // namespace program
