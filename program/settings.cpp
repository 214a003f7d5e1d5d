#include "program/settings.h"

#include <QDir>
#include <QFile>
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

namespace {

QByteArray keyOf(const QByteArray& line) {
  const QByteArray trimmed = line.trimmed();
  const qsizetype equals = trimmed.indexOf('=');
  if (equals <= 0 || trimmed.startsWith(';') || trimmed.startsWith('#')) return {};
  return trimmed.left(equals).trimmed();
}

}  // namespace

QByteArray withValue(const QByteArray& text, const QString& key, const QString& value) {
  QList<QByteArray> lines = text.split('\n');
  const bool endedLine = text.isEmpty() || text.endsWith('\n');
  if (endedLine) lines.removeLast();  // what follows the last line break
  const QByteArray wanted = key.toUtf8();
  const QByteArray entry = wanted + '=' + value.toUtf8();
  // The line parse() takes the value from (the last one in the section), or
  // where the section's last entry stands.
  qsizetype found = -1;
  qsizetype endOfGeneral = -1;  // after [General]'s last entry, or its header
  bool inGeneral = true;
  bool sawGeneral = false;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QByteArray line = lines[i].trimmed();
    if (line.startsWith('[')) {
      inGeneral = line == "[General]";
      if (inGeneral && !sawGeneral) endOfGeneral = i + 1;
      sawGeneral = sawGeneral || inGeneral;
      continue;
    }
    if (!inGeneral) continue;
    const QByteArray lineKey = keyOf(line);
    if (lineKey == wanted) found = i;
    if (!lineKey.isEmpty()) endOfGeneral = i + 1;
  }
  if (found >= 0) {
    if (lines[found].trimmed() == entry) return text;
    lines[found] = entry;
  } else if (sawGeneral) {
    lines.insert(endOfGeneral, entry);
  } else {
    // Lines before any section are [General]'s: the header goes above them.
    lines.insert(0, entry);
    lines.insert(0, "[General]");
  }
  return lines.join('\n') + '\n';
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

namespace {

// A settings file that cannot be read (too large, not readable) would lose
// everything in it if replaced: it is moved aside to lumora.conf.bak first,
// once. Where a file was moved aside before, nothing is written.
bool moveAside(const QByteArray& path) {
  const QString from = QFile::decodeName(path);
  const QString to = from + QStringLiteral(".bak");
  // QFile::rename never replaces: an earlier one stays.
  if (QFileInfo::exists(to) || QFileInfo(to).isSymLink() || !QFile::rename(from, to)) {
    qCDebug(lcSettings, "%s cannot be read and is not replaced; %s is there already", path.constData(),
            qUtf8Printable(to));
    return false;
  }
  return true;
}

// The text of the file as it is now, to be edited; nothing when it cannot
// be written to, or cannot be read and cannot be moved aside.
std::optional<QByteArray> currentText(const QByteArray& path) {
  if (!platform::replacesWhole(path)) return std::nullopt;
  platform::Result<QByteArray> bytes = platform::readSmallFile(path, kSettingsMaxBytes);
  if (bytes) return std::move(bytes).value();
  if (bytes.failure().missing || moveAside(path)) return QByteArray();
  return std::nullopt;
}

}  // namespace

void keepValue(const QString& key, const QString& value) {
  const QByteArray path = settingsFile();
  const std::optional<QByteArray> text = currentText(path);
  if (!text) return;
  const QByteArray edited = withValue(*text, key, value);
  if (edited == *text) return;
  // What would not be read back is not written: the file stays as it was.
  if (edited.size() > kSettingsMaxBytes) {
    qCDebug(lcSettings, "%s would grow past %lld bytes; %s is not kept", path.constData(),
            static_cast<long long>(kSettingsMaxBytes), qUtf8Printable(key));
    return;
  }
  // A folder missing on the way is made; one that cannot be written keeps
  // nothing. The user is not troubled with it: said only to the log.
  const QString folder = QFileInfo(platform::settingsPath()).path();
  if (!QDir().mkpath(folder)) {
    qCDebug(lcSettings, "cannot make the folder %s", qUtf8Printable(folder));
    return;
  }
  if (const platform::Outcome written = platform::writeFile(path, edited); !written) {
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
