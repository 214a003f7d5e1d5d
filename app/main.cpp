#include <QApplication>
#include <QByteArrayList>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/application.h"
#include "app/command_line.h"
#include "app/export.h"
#include "app/file_output.h"
#include "app/main_window.h"
#include "app/screen_check.h"
#include "app/settings.h"

namespace {

void complain(const QString& line) { std::fputs(line.toUtf8().constData(), stderr); }

// Standard output may be a full disk or a closed pipe: that is an error too.
int printAndExit(const QString& text) {
  if (const std::optional<QString> error = app::writeFile("-", text.toUtf8())) {
    complain(QStringLiteral("lumora: ") + *error + QLatin1Char('\n'));
    return app::kExitUsage;
  }
  return app::kExitClosed;
}

}  // namespace

int main(int argc, char** argv) {
  QByteArrayList arguments;
  for (int i = 0; i < argc; ++i) arguments << QByteArray(argv[i]);
  const app::CommandLine commandLine = app::parseCommandLine(arguments);
  switch (commandLine.action) {
    case app::CommandLine::Action::Help:
      return printAndExit(app::helpText());
    case app::CommandLine::Action::Version:
      return printAndExit(app::versionText());
    case app::CommandLine::Action::Error:
      complain(QStringLiteral("lumora: ") + commandLine.error + QLatin1Char('\n') + app::usageHint());
      return app::kExitUsage;
    case app::CommandLine::Action::Run:
      break;
  }
  if (commandLine.exports()) {
    // Files only: no window, no display needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
  } else if (const std::optional<QString> why = app::missingDisplay()) {
    complain(*why + QLatin1Char('\n'));
    return app::kExitUsage;
  }

  // Qt sees the program's name only: it would take its own options
  // (-platform, -style, -reverse…) out of ours. The platform is still
  // chosen through QT_QPA_PLATFORM.
  static char fallbackName[] = "lumora";
  static int qtArgc = 1;
  static char* qtArgv[] = {argc > 0 ? argv[0] : fallbackName, nullptr};
  std::optional<app::DisplayFailureGuard> guard(std::in_place);
  QApplication application(qtArgc, qtArgv);
  if (!commandLine.exports()) {
    if (const std::optional<QString> why = app::unusableDisplay()) {
      complain(*why + QLatin1Char('\n'));
      // As when Qt gives up on the platform: the half-started platform is
      // not taken down (linuxfb without a screen keeps its input handlers).
      std::_Exit(app::kExitUsage);
    }
  }
  guard.reset();
  app::setUpApplication(application);

  if (commandLine.exports()) {
    const optics::Experiment experiment(commandLine.positions);
    std::optional<QString> error;
    if (!commandLine.exportPng.isEmpty()) {
      error = app::writeFile(commandLine.exportPng, app::pngOf(app::clientAreaPicture(commandLine.positions)));
    }
    if (!error && !commandLine.exportCsv.isEmpty()) {
      error = app::writeFile(commandLine.exportCsv, app::csvOf(experiment));
    }
    if (error) {
      complain(QStringLiteral("lumora: ") + *error + QLatin1Char('\n'));
      return app::kExitUsage;
    }
    return app::kExitClosed;
  }

  app::MainWindow window(commandLine.positions);
  window.setZoomKeeper(app::keepZoomLevel);
  // The kept level only when none is given: the file is not even read then.
  window.showAt(commandLine.zoom ? *commandLine.zoom : app::keptZoomLevel(), commandLine.fullScreen);
  // kExitClosed when the window is closed; "Koniec" leaves with kExitQuit.
  return application.exec();
}
