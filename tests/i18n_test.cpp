/*
 * Checks how a language is picked and what the pick does to texts and numbers. The Languages tests
 * pass codes, locale names and choices as arguments and compare what comes back, so they install
 * nothing and need no clean-up. The Translation tests go through i18n::use(), which changes the
 * current language and Qt's default locale for the whole process; their fixture puts both back
 * after each test. A Choice carries a language and a flag, and the flag decides whether numbers
 * follow that language or the system's locale.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <optional>

#include "i18n/language.h"
#include "i18n/translation.h"

namespace {

using i18n::Choice;
using i18n::Language;

// No trimming, case folding or cutting at a region: "PL", " en" and "en_US" give nullopt, just as
// the unknown "de" does.
TEST(Languages, CodesAreTakenExactly) {
  const struct {
    const char* written;
    std::optional<Language> language;
  } cases[] = {
      {"pl", Language::kPolish}, {"en", Language::kEnglish}, {"uk", Language::kUkrainian},
      {"PL", std::nullopt},      {"ua", std::nullopt},       {"en_US", std::nullopt},
      {"", std::nullopt},        {" en", std::nullopt},      {"de", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    EXPECT_EQ(i18n::languageOfCode(QString::fromLatin1(c.written)), c.language);
  }
}

// The user's languages as QLocale::uiLanguages() gives them, most wanted
// first: the first the program speaks wins, and none means none.
TEST(Languages, TheFirstOfTheUsersLanguagesThatTheProgramSpeaks) {
  // Only the language part counts, and it must match whole: "uk_UA.UTF-8" gives Ukrainian, while
  // "ukr" and "english" give nothing although they begin with a known code. Unknown entries are
  // skipped, so "de-DE", "de", "uk-UA" ends at Ukrainian.
  const struct {
    QStringList uiLanguages;
    std::optional<Language> language;
  } cases[] = {
      {{"uk-UA", "uk"}, Language::kUkrainian},
      {{"en-Latn-US", "en-US", "en"}, Language::kEnglish},
      {{"pl-PL"}, Language::kPolish},
      {{"de-DE", "de", "uk-UA"}, Language::kUkrainian},
      {{"uk_UA.UTF-8"}, Language::kUkrainian},
      {{"sr-Latn-RS", "en-GB"}, Language::kEnglish},
      {{"C"}, std::nullopt},
      {{"POSIX"}, std::nullopt},
      {{"de-CH", "fr"}, std::nullopt},
      {{"ukr"}, std::nullopt},
      {{"english"}, std::nullopt},
      {{}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.uiLanguages.join(QLatin1Char(' ')).toStdString());
    EXPECT_EQ(i18n::languageOfUiLanguages(c.uiLanguages), c.language);
  }
}

// The flag is true when the command line, the kept choice or the locale named the language, and
// false when Polish is the last resort. {"de-DE"} and an empty list therefore both give {kPolish,
// false}, which differs from a kept Polish.
TEST(Languages, CommandLineThenKeptChoiceThenLocaleThenPolish) {
  const QStringList ukrainian{"uk-UA"};
  EXPECT_EQ(i18n::choose(Language::kEnglish, Language::kPolish, ukrainian), (Choice{Language::kEnglish, true}));
  EXPECT_EQ(i18n::choose(std::nullopt, Language::kPolish, ukrainian), (Choice{Language::kPolish, true}));
  EXPECT_EQ(i18n::choose(std::nullopt, std::nullopt, ukrainian), (Choice{Language::kUkrainian, true}));
  EXPECT_EQ(i18n::choose(std::nullopt, std::nullopt, {"de-DE"}), (Choice{Language::kPolish, false}));
  EXPECT_EQ(i18n::choose(std::nullopt, std::nullopt, {}), (Choice{Language::kPolish, false}));
}

// A chosen language writes numbers its own way; Polish by default writes
// them as the system's locale does, as the program always has.
TEST(Languages, DecimalSeparatorOfEachChoice) {
  EXPECT_EQ(i18n::numberLocale({Language::kPolish, true}).decimalPoint(), QStringLiteral(","));
  EXPECT_EQ(i18n::numberLocale({Language::kUkrainian, true}).decimalPoint(), QStringLiteral(","));
  EXPECT_EQ(i18n::numberLocale({Language::kEnglish, true}).decimalPoint(), QStringLiteral("."));
  EXPECT_EQ(i18n::numberLocale({Language::kPolish, false}), QLocale::system());
  for (const i18n::LanguageEntry& e : i18n::kLanguages) {
    const QLocale numbers = i18n::numberLocale({e.language, true});
    EXPECT_EQ(numbers.zeroDigit(), QStringLiteral("0")) << e.code;
  }
}

class Translation : public ::testing::Test {
 protected:
  // use() sets the default locale as well, so the system's is put back after it; a later test
  // would otherwise inherit this one's separator.
  void TearDown() override {
    i18n::use({});
    QLocale::setDefault(QLocale::system());
  }
};

TEST_F(Translation, PolishIsTheSourceAndTheOthersAreLookedUp) {
  const struct {
    Language language;
    const char* context;
    const char* source;
    const char* shown;
  } cases[] = {
      {Language::kPolish, "window", "Koniec", "Koniec"},
      {Language::kEnglish, "window", "Koniec", "Quit"},
      {Language::kUkrainian, "window", "Koniec", "Вихід"},
      {Language::kUkrainian, "optics", "nm", "нм"},
      {Language::kEnglish, "optics", "długość fali λ", "wavelength λ"},
      // The same words in another room are another text.
      {Language::kEnglish, "nowhere", "Koniec", "Koniec"},
      // A text no translation holds is shown as written.
      {Language::kUkrainian, "window", "nie ma takiego tekstu", "nie ma takiego tekstu"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    i18n::use({c.language, true});
    EXPECT_EQ(i18n::current().language, c.language);
    EXPECT_EQ(i18n::translate(c.context, c.source), QString::fromUtf8(c.shown));
  }
}

// The last step follows two chosen languages, so it also shows that the unchosen Polish leaves
// neither their separator nor their texts behind.
TEST_F(Translation, UseSetsTheNumbersOfTheChoice) {
  i18n::use({Language::kEnglish, true});
  EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral("."));
  i18n::use({Language::kUkrainian, true});
  EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
  i18n::use({Language::kPolish, false});
  EXPECT_EQ(QLocale(), QLocale::system());
  EXPECT_EQ(i18n::translate("window", "Koniec"), QStringLiteral("Koniec"));
}

}  // namespace
