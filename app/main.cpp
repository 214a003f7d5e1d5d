#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <optional>

#include "app/application.h"
#include "app/command_line.h"
#include "app/export.h"
#include "app/main_window.h"

namespace {

void print(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

}  // namespace

int main(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const app::CommandLine commandLine = app::parseCommandLine(arguments);
  switch (commandLine.action) {
    case app::CommandLine::Action::Help:
      print(stdout, app::helpText());
      return app::kExitClosed;
    case app::CommandLine::Action::Version:
      print(stdout, app::versionText());
      return app::kExitClosed;
    case app::CommandLine::Action::Error:
      print(stderr, QStringLiteral("lumora: ") + commandLine.error + QLatin1Char('\n') + app::usageHint());
      return app::kExitUsage;
    case app::CommandLine::Action::Run:
      break;
  }
  if (commandLine.exports()) {
    // Files only: no window, no display needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
  } else if (const std::optional<QString> why = app::missingDisplay()) {
    print(stderr, *why + QLatin1Char('\n'));
    return app::kExitUsage;
  }

  std::optional<app::DisplayFailureGuard> guard(std::in_place);
  QApplication application(argc, argv);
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
      print(stderr, QStringLiteral("lumora: ") + *error + QLatin1Char('\n'));
      return app::kExitUsage;
    }
    return app::kExitClosed;
  }

  app::MainWindow window(commandLine.positions);
  window.show();
  // kExitClosed when the window is closed; "Koniec" leaves with kExitQuit.
  return application.exec();
}
