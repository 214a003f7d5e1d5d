#include "window/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace window {

void useQtsPolishTexts() {
  // Loaded on first need: the window's first frame needs none of it.
  static bool loaded = false;
  if (loaded || QCoreApplication::instance() == nullptr) return;
  loaded = true;
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  }
}

}  // namespace window
