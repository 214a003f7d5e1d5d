#include <QApplication>
#include <QFile>
#include <QLocale>
#include <cstdlib>
#include <new>
#include <optional>

#include "i18n/translation.h"
#include "lesson/experiment_file.h"
#include "platform/arguments.h"
#include "platform/display_check.h"
#include "platform/file_output.h"
#include "platform/printable.h"
#include "platform/standard_error.h"
#include "platform/start_up.h"
#include "program/application.h"
#include "program/command_line.h"
#include "program/exit_codes.h"
#include "program/export.h"
#include "program/settings.h"
#include "window/main_window.h"

namespace {

using program::kExitClosed;
using program::kExitUsage;

// Standard output may be a full disk or a closed pipe: that is an error too.
int printAndExit(const QString& text) {
  if (const platform::Outcome written = platform::writeFile("-", text.toUtf8()); !written) {
    platform::reportOnStandardError(written.reason());
    return kExitUsage;
  }
  return kExitClosed;
}

// Qt sees the program's name only: it would take its own options
// (-platform, -style, -reverse…) out of ours. The platform is still chosen
// through QT_QPA_PLATFORM.
char** qtArguments(int argc, char** argv) {
  static char fallbackName[] = "lumora";
  static char* qtArgv[] = {argc > 0 ? argv[0] : fallbackName, nullptr};
  return qtArgv;
}

// Where the program starts: the command line's experiment, or the file's
// with the command line's options in its place; an exercise when the
// command line or the file hides quantities.
struct Start {
  lesson::Task task;
  std::optional<lesson::ReadExperiment> lesson;
};

// The command line's task, or the experiment at positions with the
// quantities hidden as the command line, else the file, says.
lesson::Task taskOf(const program::CommandLine& commandLine, const optics::ControlPositions& positions,
                    const std::optional<lesson::ReadExperiment>& file) {
  if (commandLine.task) return *commandLine.task;
  lesson::Task task;
  const optics::ControlSet hidden = !commandLine.hidden.empty() || !file ? commandLine.hidden : file->experiment.hidden;
  optics::ControlPositions shown = positions;
  // A slit width to find is a finite one.
  if (hidden.contains(optics::Control::kSlitWidth)) shown.narrowSlits = false;
  // The command line's light over the file's.
  const optics::Light light =
      commandLine.light != optics::Light::kMonochromatic || !file ? commandLine.light : file->experiment.light;
  task.experiment = optics::Experiment(shown, light);
  task.experiment.setHidden(hidden);
  task.tolerancePermille = commandLine.tolerancePermille.value_or(file ? file->experiment.tolerancePermille
                                                                       : lesson::kDefaultTolerancePermille);
  return task;
}

// Nothing, said in one line, when the file cannot be read.
std::optional<Start> startOf(const program::CommandLine& commandLine) {
  if (commandLine.experimentFile.isEmpty()) return Start{taskOf(commandLine, commandLine.positions, {}), std::nullopt};
  platform::Result<lesson::ReadExperiment> read = lesson::readExperimentFile(commandLine.experimentFile);
  if (!read) {
    platform::reportOnStandardError(read.reason());
    return std::nullopt;
  }
  if (!read.value().unknownKeys.isEmpty()) {
    platform::reportOnStandardError(
        i18n::translate("program", "pominięte nieznane klucze pliku „%1”: %2.")
            .arg(platform::printable(commandLine.experimentFile), read.value().unknownKeys.join(QStringLiteral(", "))));
  }
  const optics::ControlPositions positions = commandLine.startingFrom(read.value().experiment.positions);
  return Start{taskOf(commandLine, positions, read.value()), std::move(read).value()};
}

// The window until it is closed (kExitClosed) or "Koniec" (kExitQuit).
int runWindow(QApplication& application, const program::CommandLine& commandLine, const Start& start) {
  window::MainWindow window(start.task.experiment.positions());
  window.setReadingsShown(program::keptReadingsShown());
  window.setReadingsKeeper(program::keepReadingsShown);
  window.setZoomKeeper(program::keepZoom);
  window.setLanguageKeeper(program::keepLanguage);
  window.setRecentFiles(program::keptRecentFiles());
  window.setRecentKeeper(program::keepRecentFiles);
  look::ZoomChoice zoom = program::keptZoom();
  if (start.lesson) {
    window.openedWith(QFile::decodeName(commandLine.experimentFile), start.lesson->experiment);
    zoom = start.lesson->experiment.zoom;
  }
  if (!start.task.experiment.hidden().empty()) {
    window.startTask(start.task);
  } else if (commandLine.light != optics::Light::kMonochromatic) {
    // Over the file's light, as the controls' options are over its values.
    window.setLight(commandLine.light);
  }
  window.showAt(commandLine.zoom.value_or(zoom), commandLine.fullScreen);
  return application.exec();
}

int run(int argc, char** argv) {
  const program::CommandLine commandLine = program::parseCommandLine(platform::programArguments(argc, argv));
  // Everything said from here on, on the command line too, in the language
  // chosen; the kept choice is read only when --language names none.
  i18n::use(i18n::choose(commandLine.language, commandLine.language ? std::nullopt : program::keptLanguage(),
                         QLocale::system().uiLanguages()));
  switch (commandLine.action) {
    case program::CommandLine::Action::Help:
      return printAndExit(program::helpText());
    case program::CommandLine::Action::Version:
      return printAndExit(program::versionText());
    case program::CommandLine::Action::Error:
      platform::reportOnStandardError(program::complaintText(*commandLine.complaint) + QLatin1Char('\n') +
                                      program::usageHint());
      return kExitUsage;
    case program::CommandLine::Action::Run:
      break;
  }
  const std::optional<Start> start = startOf(commandLine);
  if (!start) return kExitUsage;
  platform::chooseToolkitOptions();
  if (commandLine.exports()) {
    // Files only: no window, no display needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
  } else if (const std::optional<QString> why = platform::missingDisplay()) {
    platform::reportOnStandardError(*why);
    return kExitUsage;
  }

  static int qtArgc = 1;
  std::optional<platform::DisplayFailureGuard> guard(std::in_place, kExitUsage);
  program::Application application(qtArgc, qtArguments(argc, argv));
  if (!commandLine.exports()) {
    if (const std::optional<QString> why = platform::unusableDisplay()) {
      platform::reportOnStandardError(*why);
      // As when Qt gives up on the platform: the half-started platform is
      // not taken down (linuxfb without a screen keeps its input handlers).
      std::_Exit(kExitUsage);
    }
  }
  guard.reset();
  program::setUpApplication(application);
  if (!commandLine.exports()) return runWindow(application, commandLine, *start);
  return program::exportFiles(commandLine, start->task,
                              start->lesson ? start->lesson->experiment.cursorMm : std::nullopt);
}

}  // namespace

int main(int argc, char** argv) {
  platform::fillClosedStandardDescriptors();
  platform::keepLargeBuffersApart();
  platform::endOnExhaustion(kExitUsage);
  try {
    return run(argc, argv);
  } catch (const std::bad_alloc&) {
    // A picture, the window itself: nothing is left half written, as every
    // file is written whole or not at all. The libraries' own clean-up, short
    // of memory too, is not run after it: it only complains.
    platform::reportOnStandardError(platform::lackOfMemoryText());
    std::_Exit(kExitUsage);
  }
}
