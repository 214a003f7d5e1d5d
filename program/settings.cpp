#include "program/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QLoggingCategory>

#include "look/zoom.h"
#include "platform/file_input.h"
#include "platform/file_output.h"
#include "platform/places.h"

Q_LOGGING_CATEGORY(lcSettings, "lumora.settings", QtInfoMsg)

namespace program {

namespace {

const QString kZoomKey = QStringLiteral("zoom");
const QString kReadingsKey = QStringLiteral("readings");
const QString kLanguageKey = QStringLiteral("language");

QByteArray settingsFile() { return platform::pathBytes(platform::settingsPath()); }

SettingsText readSettingsFile(const QByteArray& path) {
  const platform::Result<QByteArray> bytes = platform::readSmallFile(path, kSettingsMaxBytes);
  return bytes ? SettingsText::parse(bytes.value()) : SettingsText();
}

SettingsText readSettings() { return readSettingsFile(settingsFile()); }

// The first value kept under key that usable makes sense of.
template <class T, class Usable>
std::optional<T> firstUsable(const QString& key, Usable usable) {
  for (const QString& value : keptValues(key)) {
    if (const std::optional<T> used = usable(value)) return used;
  }
  return std::nullopt;
}

std::optional<bool> readingsShownOf(const QString& value) {
  if (value == QStringLiteral("on")) return true;
  if (value == QStringLiteral("off")) return false;
  return std::nullopt;
}

}  // namespace

SettingsText SettingsText::parse(const QByteArray& text) {
  SettingsText parsed;
  bool inGeneral = true;
  for (const QByteArray& raw : text.split('\n')) {
    const QByteArray line = raw.trimmed();
    if (line.isEmpty() || line.startsWith(';') || line.startsWith('#')) continue;
    if (line.startsWith('[')) {
      inGeneral = line == "[General]";
      continue;
    }
    const qsizetype equals = line.indexOf('=');
    if (!inGeneral || equals <= 0) continue;
    parsed.set(QString::fromUtf8(line.left(equals).trimmed()), QString::fromUtf8(line.mid(equals + 1).trimmed()));
  }
  return parsed;
}

QByteArray SettingsText::text() const {
  QByteArray out = "[General]\n";
  for (const auto& [key, value] : entries_) out += key.toUtf8() + '=' + value.toUtf8() + '\n';
  return out;
}

std::optional<QString> SettingsText::value(const QString& key) const {
  for (const auto& [k, v] : entries_) {
    if (k == key) return v;
  }
  return std::nullopt;
}

void SettingsText::set(const QString& key, const QString& value) {
  for (auto& [k, v] : entries_) {
    if (k == key) {
      v = value;
      return;
    }
  }
  entries_.emplace_back(key, value);
}

std::vector<QString> keptValues(const QString& key) {
  std::vector<QString> values;
  if (std::optional<QString> own = readSettings().value(key)) values.push_back(*own);
  for (const QString& path : platform::defaultsPaths()) {
    if (std::optional<QString> value = readSettingsFile(platform::pathBytes(path)).value(key)) values.push_back(*value);
  }
  return values;
}

std::optional<QString> keptValue(const QString& key) {
  const std::vector<QString> values = keptValues(key);
  return values.empty() ? std::nullopt : std::optional(values.front());
}

void keepValue(const QString& key, const QString& value) {
  const QByteArray path = settingsFile();
  if (!platform::replacesWhole(path)) return;
  SettingsText settings = readSettings();
  if (settings.value(key) == value) return;
  settings.set(key, value);
  // A folder missing on the way is made; one that cannot be written keeps
  // nothing. The user is not troubled with it: said only to the log.
  const QString folder = QFileInfo(platform::settingsPath()).path();
  if (!QDir().mkpath(folder)) {
    qCDebug(lcSettings, "cannot make the folder %s", qUtf8Printable(folder));
    return;
  }
  if (const platform::Outcome written = platform::writeFile(path, settings.text()); !written) {
    qCDebug(lcSettings, "%s", qUtf8Printable(written.reason()));
  }
}

look::ZoomChoice keptZoom() {
  return firstUsable<look::ZoomChoice>(kZoomKey, [](const QString& text) { return look::ZoomChoice::fromText(text); })
      .value_or(look::ZoomChoice::whole(1));
}

void keepZoom(look::ZoomChoice choice) { keepValue(kZoomKey, choice.text()); }

namespace {

QString recentKey(int i) { return QStringLiteral("recent%1").arg(i + 1); }
constexpr int kRecentKept = 5;

}  // namespace

QStringList keptRecentFiles() {
  QStringList paths;
  const SettingsText settings = readSettings();
  for (int i = 0; i < kRecentKept; ++i) {
    const std::optional<QString> path = settings.value(recentKey(i));
    if (path && !path->isEmpty()) paths << *path;
  }
  return paths;
}

void keepRecentFiles(const QStringList& paths) {
  for (int i = 0; i < kRecentKept; ++i) keepValue(recentKey(i), paths.value(i));
}

bool keptReadingsShown() { return firstUsable<bool>(kReadingsKey, readingsShownOf).value_or(true); }

void keepReadingsShown(bool shown) { keepValue(kReadingsKey, shown ? QStringLiteral("on") : QStringLiteral("off")); }

std::optional<i18n::Language> keptLanguage() {
  return firstUsable<i18n::Language>(kLanguageKey, [](const QString& code) { return i18n::languageOfCode(code); });
}

void keepLanguage(i18n::Language language) { keepValue(kLanguageKey, QLatin1String(i18n::entryOf(language).code)); }

}  // namespace program
