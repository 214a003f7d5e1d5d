#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

#include "i18n/language.h"
#include "look/zoom.h"

// What the program keeps for its user from one run to the next, in the
// settings file of platform/places.h: the zoom level, whether the
// pointer's readings show and the language chosen in the window; nothing of the experiment. An INI file of
// key=value lines, read only when it is a regular file of at most
// kSettingsMaxBytes and written whole through platform::writeFile, never
// larger. A file that is missing, of another kind, too large or garbled
// means the defaults, a garbled value its default alone; a folder that
// cannot be written keeps nothing. Neither is an error, nor says a word.
//
// The defaults are an administrator's files of the same keys
// (platform::defaultsPaths), read the same way after the user's own, and
// the program's own after them: for each key the first value that makes
// sense wins. The program never writes them; what the user chooses goes
// into the user's file alone and wins from then on.
namespace program {

inline constexpr qint64 kSettingsMaxBytes = 64 * 1024;

// The keys and values of a settings text, in their order; other keys (of a
// later version) are kept as they are when one is changed.
class SettingsText {
 public:
  SettingsText() = default;
  // Lines "key=value" in the section [General] (or before any section);
  // blank lines, comments and other sections are left out.
  static SettingsText parse(const QByteArray& text);
  QByteArray text() const;

  std::optional<QString> value(const QString& key) const;
  void set(const QString& key, const QString& value);

 private:
  std::vector<std::pair<QString, QString>> entries_;
};

// text with key set to value in its [General] section: the line parse()
// would take the value from rewritten, or a new line after the section's
// last entry (the section made where there is none). Every other line, of
// [General] or of any other section, comments and blank lines among them,
// stays as it was.
QByteArray withValue(const QByteArray& text, const QString& key, const QString& value);

// The values kept under key, the user's first, then the administrator's
// defaults in their order.
std::vector<QString> keptValues(const QString& key);
// The first of them, if any file holds one.
std::optional<QString> keptValue(const QString& key);
// Keeps value under key in the user's file through withValue: what the
// program did not write survives. Nothing is written where the path is not
// a regular file (a FIFO would block the writer), when the value is already
// kept, or when the text would grow past kSettingsMaxBytes and so not be
// read back. A file that cannot be read (too large, not readable) is moved
// aside to <name>.bak before a new one is made, once: where a .bak is there
// already, nothing is written.
void keepValue(const QString& key, const QString& value);

// The zoom chosen last, or the administrator's; the real size when none
// can be read.
look::ZoomChoice keptZoom();
// Keeps the choice for the next run, if the file can be written.
void keepZoom(look::ZoomChoice choice);

// Whether the pointer's label and hairline show; on when none is kept.
bool keptReadingsShown();
void keepReadingsShown(bool shown);

// The experiment files opened or saved last, newest first (the user's own,
// never an administrator's), and keeping them.
QStringList keptRecentFiles();
void keepRecentFiles(const QStringList& paths);

// The language last chosen in the window's menu, or the administrator's;
// nothing when none was, or the files name none the program speaks. Kept as "language", as
// --language writes it.
std::optional<i18n::Language> keptLanguage();
void keepLanguage(i18n::Language language);

}  // namespace program
