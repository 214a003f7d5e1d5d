#include "platform/places.h"

#include <shlobj.h>
#include <windows.h>

#include <QDir>
#include <QStandardPaths>

namespace platform {

namespace {

// A known folder's path with forward slashes; empty when Windows has none.
QString knownFolder(REFKNOWNFOLDERID id) {
  QString folder;
  PWSTR path = nullptr;
  if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path))) {
    folder = QDir::fromNativeSeparators(QString::fromWCharArray(path));
  }
  CoTaskMemFree(path);
  return folder;
}

}  // namespace

// %APPDATA%\Lumora\lumora.ini: the roaming folder, which follows the user
// from one school computer to the next; never the registry.
QString settingsPath() {
  QString folder = knownFolder(FOLDERID_RoamingAppData);
  if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return QDir(folder).filePath(QStringLiteral("Lumora/lumora.ini"));
}

// %ProgramData%\Lumora\lumora.ini, the same for every user of the computer.
QStringList defaultsPaths() {
  const QString folder = knownFolder(FOLDERID_ProgramData);
  if (folder.isEmpty()) return {};
  return {QDir(folder).filePath(QStringLiteral("Lumora/lumora.ini"))};
}

bool systemFileDialog() { return true; }

bool printsOnlyToPrinters() { return true; }

}  // namespace platform
