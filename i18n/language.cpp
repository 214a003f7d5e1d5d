/*
 * Chooses the language to speak and maps a language to its code and number locale, by searching
 * the table kLanguages. choose() tries its sources in falling order of weight, and numberLocale()
 * then depends on whether any of them decided.
 */
#include "i18n/language.h"

#include <algorithm>

namespace i18n {

// Dereferences the search result unchecked, so each Language value needs its row in kLanguages.
const LanguageEntry& entryOf(Language language) {
  return *std::find_if(kLanguages.begin(), kLanguages.end(),
                       [language](const LanguageEntry& e) { return e.language == language; });
}

std::optional<Language> languageOfCode(QStringView code) {
  for (const LanguageEntry& e : kLanguages) {
    if (code == QLatin1String(e.code)) return e.language;
  }
  return std::nullopt;
}

std::optional<Language> languageOfUiLanguages(const QStringList& uiLanguages) {
  for (const QString& tag : uiLanguages) {
    // "uk-UA", "uk_UA.UTF-8", "uk": the language is what comes before the
    // territory, the script or the encoding. "C" and "POSIX" name none.
    qsizetype end = 0;
    while (end < tag.size() && tag[end].isLetter()) ++end;
    // languageOfCode() compares exactly, so "UK-ua" must become "uk" to be found; "C" becomes "c"
    // and matches no row.
    const QString language = tag.left(end).toLower();
    if (const std::optional<Language> found = languageOfCode(language)) return found;
  }
  return std::nullopt;
}

Choice choose(std::optional<Language> commandLine, std::optional<Language> kept, const QStringList& uiLanguages) {
  if (commandLine) return {*commandLine, true};
  if (kept) return {*kept, true};
  if (const std::optional<Language> found = languageOfUiLanguages(uiLanguages)) return {*found, true};
  return {};
}

QLocale numberLocale(const Choice& choice) {
  if (!choice.chosen) return QLocale::system();
  const LanguageEntry& e = entryOf(choice.language);
  return QLocale(e.qtLanguage, e.territory);
}

}  // namespace i18n
