#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <optional>

// The languages the program speaks, and which of them it speaks to this
// user. Polish is the program's own language, written in the code; English
// and Ukrainian are translations of it.
namespace i18n {

enum class Language { kPolish, kEnglish, kUkrainian };

struct LanguageEntry {
  Language language;
  const char* code;      // as --language and the settings file write it: "uk"
  const char16_t* name;  // as the language names itself: "Українська"
  QLocale::Language qtLanguage;
  QLocale::Territory territory;
};
// In the order the pictures' menu lists them.
inline constexpr std::array<LanguageEntry, 3> kLanguages{{
    {Language::kPolish, "pl", u"Polski", QLocale::Polish, QLocale::Poland},
    {Language::kEnglish, "en", u"English", QLocale::English, QLocale::UnitedStates},
    {Language::kUkrainian, "uk", u"Українська", QLocale::Ukrainian, QLocale::Ukraine},
}};

const LanguageEntry& entryOf(Language language);

// The language of a code exactly as written ("pl", "en", "uk"); nothing
// for any other text.
std::optional<Language> languageOfCode(QStringView code);

// The first of the user's languages, most preferred first as
// QLocale::uiLanguages() lists them ("uk-UA", "en-US", "C"), that the
// program speaks; nothing when it speaks none of them.
std::optional<Language> languageOfUiLanguages(const QStringList& uiLanguages);

// The language to speak and how it was arrived at.
struct Choice {
  Language language = Language::kPolish;
  // Chosen by the command line, the kept choice or the locale. Otherwise the
  // program speaks Polish because nothing asked for a language it has.
  bool chosen = false;
  friend bool operator==(const Choice&, const Choice&) = default;
};

// --language first, then the choice kept from the pictures' menu, then the
// user's languages; Polish, not chosen, when none of them names one.
Choice choose(std::optional<Language> commandLine, std::optional<Language> kept, const QStringList& uiLanguages);

// How the chosen language writes numbers: a language that was chosen writes
// them its own way (a decimal comma in Polish and Ukrainian, a point in
// English); Polish by default writes them as the system's locale does.
QLocale numberLocale(const Choice& choice);

}  // namespace i18n
