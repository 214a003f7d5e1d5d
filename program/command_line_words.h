#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The command line's words: its options as the help lists them, and what
// it says of a call it cannot take, in the language spoken now. The checks
// (command_line.cpp) say which, never how.
namespace program {

// The long names of the options beside the controls' own
// (optics::kControlTable), as the checks read them and the help spells them.
namespace option {
inline constexpr char kNarrowSlits[] = "narrow-slits";
inline constexpr char kWhiteLight[] = "white-light";
inline constexpr char kBulbLight[] = "bulb-light";
inline constexpr char kZoom[] = "zoom";
inline constexpr char kFullScreen[] = "full-screen";
inline constexpr char kLanguage[] = "language";
inline constexpr char kExportPng[] = "export-png";
inline constexpr char kExportCsv[] = "export-csv";
inline constexpr char kExportLevel[] = "export-level";
inline constexpr char kWithTools[] = "with-tools";
inline constexpr char kExportSeries[] = "export-series";
inline constexpr char kExportWorksheet[] = "export-worksheet";
inline constexpr char kTask[] = "task";
inline constexpr char kHide[] = "hide";
inline constexpr char kTolerance[] = "tolerance";
inline constexpr char kExportClassSet[] = "export-class-set";
inline constexpr char kPupils[] = "pupils";
inline constexpr char kSeed[] = "seed";
inline constexpr char kHelp[] = "help";
inline constexpr char kVersion[] = "version";
}  // namespace option

// An option as the command line spells it: "--zoom", "-h".
QString dashed(const QString& name);

struct Option {
  QStringList names;  // the short name first: "h", "help"; the long name last
  QString valueName;  // as the help names the value: "NM"; empty for a switch
  QString description;
  bool twoValues = false;  // its value is two arguments: "distance PLIK"
};

// Every option the program takes, in the order the help lists them.
std::vector<Option> options();

// What is wrong with a call, and the details its line names.
struct Complaint {
  enum class Kind {
    kExtraArgument,             // the argument
    kUnknownOption,             // the option as written
    kSwitchWithValue,           // the option, the value given
    kValueMissing,              // the option
    kValueEmpty,                // the option
    kGivenTwice,                // the option
    kValueNotAllowed,           // the option, the value given (what it allows is the option's own)
    kSlitWidthWithNarrowSlits,  // the value given for the slit width
    kOnlyWithAnExport,          // the option, which means something only beside the exports it names
    kTwoLights,                 // --white-light and --bulb-light together
    kWavelengthInWhiteLight,    // the option naming the white light, the wavelength given
    kTaskWithExperiment,        // what was given beside --task: an option, or the file
    kHiddenSlitWidthNarrow,     // (none): --hide slit-width beside --narrow-slits
    kOnlyWithClassSet,          // the option that needs --export-class-set
    kClassSetWithoutHidden,     // (none): --export-class-set without --hide
    kFewerUnknowns,             // how many different tasks the hidden quantities give, the pupils asked for
  };
  Kind kind;
  QStringList details;
  friend bool operator==(const Complaint&, const Complaint&) = default;
};
// The complaint in one line.
QString complaintText(const Complaint& complaint);

QString helpText();
QString versionText();
QString usageHint();

}  // namespace program
