#include "app/application.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

#include "app/command_line.h"
#include "look/look.h"

namespace app {

namespace {

QtMessageHandler previousHandler = nullptr;

QString displayName() {
  const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
  const QString x = qEnvironmentVariable("DISPLAY");
  if (qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("wayland")) && !wayland.isEmpty()) {
    return wayland;
  }
  return x.isEmpty() ? wayland : x;
}

void onPlatformMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
    // Qt gives up on the platform: say so in one line and leave without
    // the abort (and the core dump) that would follow.
    const QString line = QStringLiteral("lumora: nie można połączyć się z ekranem „%1”.\n").arg(displayName());
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::_Exit(kExitUsage);
  }
  // The platform's own account of the failure says the same in five lines.
  if (context.category != nullptr && qstrncmp(context.category, "qt.qpa.", 7) == 0) return;
  if (previousHandler != nullptr) previousHandler(type, context, message);
}

}  // namespace

void setUpApplication(QApplication& application) {
  QApplication::setApplicationName(QStringLiteral("Lumora"));
  QApplication::setApplicationVersion(QStringLiteral(LUMORA_VERSION));
  // Ties the windows to the installed desktop entry (and its icon) on
  // desktops that match them by it, Wayland's among them.
  QGuiApplication::setDesktopFileName(QStringLiteral("example.lumora.Lumora"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/lumora/lumora.ico")));
  look::applyLook(application);
  // Qt's own dialogs and menus (the file dialog, a text's context menu)
  // speak Polish as the program does, whatever the desktop's language.
  auto* translator = new QTranslator(&application);
  if (translator->load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  }
}

std::optional<QString> missingDisplay() {
  const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
  const bool needsDisplay = platform.isEmpty() || platform.startsWith(QLatin1String("xcb")) ||
                            platform.startsWith(QLatin1String("wayland"));
  if (needsDisplay && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    return QStringLiteral("lumora: brak ekranu: zmienne DISPLAY i WAYLAND_DISPLAY są puste; okno nie ma gdzie się otworzyć.");
  }
  return std::nullopt;
}

DisplayFailureGuard::DisplayFailureGuard() { previousHandler = qInstallMessageHandler(onPlatformMessage); }

DisplayFailureGuard::~DisplayFailureGuard() { qInstallMessageHandler(previousHandler); }

}  // namespace app
