#include "platform/places.h"

#include <shlobj.h>
#include <windows.h>

#include <QDir>
#include <QStandardPaths>

namespace platform {

// %APPDATA%\Lumora\lumora.ini: the roaming folder, which follows the user
// from one school computer to the next; never the registry.
QString settingsPath() {
  QString folder;
  PWSTR roaming = nullptr;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &roaming))) {
    folder = QDir::fromNativeSeparators(QString::fromWCharArray(roaming));
  }
  CoTaskMemFree(roaming);
  if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return QDir(folder).filePath(QStringLiteral("Lumora/lumora.ini"));
}

bool systemFileDialog() { return true; }

}  // namespace platform
