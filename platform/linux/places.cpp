#include "platform/places.h"

#include <QDir>
#include <QStandardPaths>

namespace platform {

namespace {

const QString kFileInFolder = QStringLiteral("lumora/lumora.conf");

}  // namespace

QString settingsPath() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath(kFileInFolder);
}

// As the XDG base directory rules say, not as Qt's standard locations do:
// those put the user's own folder first.
QStringList defaultsPaths() {
  QStringList folders = qEnvironmentVariable("XDG_CONFIG_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts);
  if (folders.isEmpty()) folders = {QStringLiteral("/etc/xdg")};
  QStringList paths;
  for (const QString& folder : folders) {
    if (QDir::isAbsolutePath(folder)) paths << QDir(folder).filePath(kFileInFolder);
  }
  return paths;
}

bool systemFileDialog() { return false; }

bool printsOnlyToPrinters() { return false; }

}  // namespace platform
