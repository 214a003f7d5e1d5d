/*
 * Keeps the language in use and its translators in one state shared by the functions here. use()
 * swaps the choice, the program's translator and the default locale; translate() asks that
 * translator directly, which is why it needs no application. A translator loaded before the
 * application exists waits for installInApplication(), and Qt's own texts wait for useQtsTexts().
 */
#include "i18n/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace i18n {

namespace {

struct State {
  Choice choice;
  // The program's own translation; none for Polish.
  std::unique_ptr<QTranslator> program;
  std::unique_ptr<QTranslator> qts;
  // Set by useQtsTexts() and not cleared again, so a later use() reloads Qt's texts in the new
  // language.
  bool qtsWanted = false;
};

State& state() {
  static State s;
  return s;
}

bool haveApplication() { return QCoreApplication::instance() != nullptr; }

void loadQts() {
  State& s = state();
  // Taken out of the application before the next line frees it.
  if (s.qts && haveApplication()) QCoreApplication::removeTranslator(s.qts.get());
  s.qts = std::make_unique<QTranslator>();
  const LanguageEntry& e = entryOf(s.choice.language);
  if (!s.qts->load(QLocale(e.qtLanguage, e.territory), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    // With no file for the language the pointer goes back to null, and Qt shows its built-in
    // texts.
    s.qts.reset();
    return;
  }
  if (haveApplication()) QCoreApplication::installTranslator(s.qts.get());
}

}  // namespace

QString translate(const char* context, const char* source) {
  const State& s = state();
  if (s.program) {
    QString translated = s.program->translate(context, source);
    // An empty result means the text has no translation; the Polish source is shown instead.
    if (!translated.isEmpty()) return translated;
  }
  return QString::fromUtf8(source);
}

void use(const Choice& choice) {
  State& s = state();
  s.choice = choice;
  if (s.program && haveApplication()) QCoreApplication::removeTranslator(s.program.get());
  s.program.reset();
  if (choice.language != Language::kPolish) {
    s.program = std::make_unique<QTranslator>();
    const QString file = QStringLiteral(":/i18n/lumora_%1.qm").arg(QLatin1String(entryOf(choice.language).code));
    // A failed load leaves no translator, so translate() falls back to Polish although choice
    // still names the other language.
    if (!s.program->load(file)) s.program.reset();
  }
  if (s.program && haveApplication()) QCoreApplication::installTranslator(s.program.get());
  QLocale::setDefault(numberLocale(choice));
  if (s.qtsWanted) loadQts();
}

const Choice& current() { return state().choice; }

void installInApplication() {
  State& s = state();
  if (s.program) QCoreApplication::installTranslator(s.program.get());
  if (s.qts) QCoreApplication::installTranslator(s.qts.get());
}

void useQtsTexts() {
  State& s = state();
  // Returning without an application leaves the flag unset, so a later call can still load the
  // texts.
  if (s.qtsWanted || !haveApplication()) return;
  s.qtsWanted = true;
  loadQts();
}

}  // namespace i18n
