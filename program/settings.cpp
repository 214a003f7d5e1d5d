#include "program/settings.h"

#include <QFileInfo>
#include <QSettings>

#include "look/zoom.h"
#include "platform/places.h"

namespace program {

namespace {

constexpr char kZoomKey[] = "zoom";
constexpr char kLanguageKey[] = "language";

}  // namespace

int keptZoomLevel() {
  const QString path = platform::settingsPath();
  if (!QFileInfo(path).isReadable()) return 1;
  const QSettings settings(path, QSettings::IniFormat);
  if (settings.status() != QSettings::NoError) return 1;
  bool isNumber = false;
  const int level = settings.value(QLatin1String(kZoomKey)).toString().toInt(&isNumber);
  return isNumber && level >= look::kSmallestZoom && level <= look::kLargestZoom ? level : 1;
}

void keepZoomLevel(int level) {
  // A folder missing on the way is made; one that cannot be written keeps
  // nothing, without a word.
  QSettings settings(platform::settingsPath(), QSettings::IniFormat);
  settings.setValue(QLatin1String(kZoomKey), level);
  settings.sync();
}

std::optional<i18n::Language> keptLanguage() {
  const QString path = platform::settingsPath();
  if (!QFileInfo(path).isReadable()) return std::nullopt;
  const QSettings settings(path, QSettings::IniFormat);
  if (settings.status() != QSettings::NoError) return std::nullopt;
  return i18n::languageOfCode(settings.value(QLatin1String(kLanguageKey)).toString());
}

void keepLanguage(i18n::Language language) {
  QSettings settings(platform::settingsPath(), QSettings::IniFormat);
  settings.setValue(QLatin1String(kLanguageKey), QLatin1String(i18n::entryOf(language).code));
  settings.sync();
}

}  // namespace program
