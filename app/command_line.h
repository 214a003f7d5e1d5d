#pragma once

#include <QString>
#include <QStringList>

#include "optics/experiment.h"

// What the command line asks of the program. Nothing here starts a window
// or needs a display, so --help and a wrong option answer anywhere.
namespace app {

struct CommandLine {
  enum class Action {
    Run,      // open the window, or export when asked to
    Help,     // print helpText() to standard output, exit 0
    Version,  // print versionText() to standard output, exit 0
    Error,    // print `error` and usageHint() to standard error, exit 2
  };
  Action action = Action::Run;
  QString error;  // one line, for Action::Error

  // The experiment to start at: the controls' positions before the window
  // is first drawn.
  optics::ControlPositions positions;
  // Files to write instead of opening the window; empty when not asked for.
  QString exportPng;
  QString exportCsv;

  bool exports() const { return !exportPng.isEmpty() || !exportCsv.isEmpty(); }
};

// Exit codes: the window closed (or an export written), "Koniec", and a
// command line, a display or a file the program cannot work with.
inline constexpr int kExitClosed = 0;
inline constexpr int kExitQuit = 1;
inline constexpr int kExitUsage = 2;

// arguments: the program's name, then its arguments.
CommandLine parseCommandLine(const QStringList& arguments);

QString helpText();
QString versionText();
QString usageHint();

}  // namespace app
