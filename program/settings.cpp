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

SettingsText readSettings() {
  const platform::Result<QByteArray> bytes = platform::readSmallFile(settingsFile(), kSettingsMaxBytes);
  return bytes ? SettingsText::parse(bytes.value()) : SettingsText();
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

std::optional<QString> keptValue(const QString& key) { return readSettings().value(key); }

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
  const std::optional<QString> value = keptValue(kZoomKey);
  const std::optional<look::ZoomChoice> choice = value ? look::ZoomChoice::fromText(*value) : std::nullopt;
  return choice.value_or(look::ZoomChoice::whole(1));
}

void keepZoom(look::ZoomChoice choice) { keepValue(kZoomKey, choice.text()); }

bool keptReadingsShown() { return keptValue(kReadingsKey) != QStringLiteral("off"); }

void keepReadingsShown(bool shown) { keepValue(kReadingsKey, shown ? QStringLiteral("on") : QStringLiteral("off")); }

std::optional<i18n::Language> keptLanguage() {
  const std::optional<QString> code = keptValue(kLanguageKey);
  return code ? i18n::languageOfCode(*code) : std::nullopt;
}

void keepLanguage(i18n::Language language) { keepValue(kLanguageKey, QLatin1String(i18n::entryOf(language).code)); }

}  // namespace program
