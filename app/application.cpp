#include "app/application.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QtGlobal>

#include "look/look.h"

namespace app {

void setUpApplication(QApplication& application) {
  QApplication::setApplicationName(QStringLiteral("Lumora"));
  QApplication::setApplicationVersion(QStringLiteral(LUMORA_VERSION));
  // Ties the windows to the installed desktop entry (and its icon) on
  // desktops that match them by it, Wayland's among them.
  QGuiApplication::setDesktopFileName(QStringLiteral("example.lumora.Lumora"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/lumora/lumora.ico")));
  look::applyLook(application);
}

void useQtsPolishTexts() {
  // Loaded on first need: the window's first frame needs none of it.
  static bool loaded = false;
  if (loaded || qApp == nullptr) return;
  loaded = true;
  auto* translator = new QTranslator(qApp);
  if (translator->load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  }
}

}  // namespace app
