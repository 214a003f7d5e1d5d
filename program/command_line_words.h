#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The command line's words: its options as the help lists them, and what
// it says of a call it cannot take, in the language spoken now. The checks
// (command_line.cpp) say which, never how.
namespace program {

struct Option {
  QStringList names;  // the short name first: "h", "help"; the long name last
  QString valueName;  // as the help names the value: "NM"; empty for a switch
  QString description;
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
