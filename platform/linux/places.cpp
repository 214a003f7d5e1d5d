#include "platform/places.h"

#include <QDir>
#include <QStandardPaths>

namespace platform {

QString settingsPath() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
      .filePath(QStringLiteral("lumora/lumora.conf"));
}

bool systemFileDialog() { return false; }

}  // namespace platform
