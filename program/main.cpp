#include <QApplication>
#include <QLocale>
#include <cstdlib>
#include <new>
#include <optional>

#include "i18n/translation.h"
#include "platform/arguments.h"
#include "platform/display_check.h"
#include "platform/file_output.h"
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

// The window until it is closed (kExitClosed) or "Koniec" (kExitQuit).
int runWindow(QApplication& application, const program::CommandLine& commandLine) {
  window::MainWindow window(commandLine.positions);
  window.setReadingsShown(program::keptReadingsShown());
  window.setReadingsKeeper(program::keepReadingsShown);
  window.setZoomKeeper(program::keepZoomLevel);
  window.setLanguageKeeper(program::keepLanguage);
  // The kept level only when none is given: the file is not even read then.
  window.showAt(commandLine.zoom ? *commandLine.zoom : program::keptZoomLevel(), commandLine.fullScreen);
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
  QApplication application(qtArgc, qtArguments(argc, argv));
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
  return commandLine.exports() ? program::exportFiles(commandLine) : runWindow(application, commandLine);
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
