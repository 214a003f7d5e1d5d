#include "window/shortcut_list.h"

#include <QKeySequence>

#include "i18n/translation.h"
#include "measuring/tools.h"
#include "optics/experiment.h"
#include "platform/keyboard.h"
#include "window/commands.h"
#include "window/controls.h"

namespace window {

namespace {

QString window(const char* text) { return i18n::translate("window", text); }
QString measuring(const char* text) { return i18n::translate("measuring", text); }

QString keysOf(const QList<QKeySequence>& keys) {
  QStringList texts;
  for (const QKeySequence& k : keys) texts << keyText(k);
  return texts.join(QStringLiteral(", "));
}

QList<QKeySequence> keysOf(const CommandEntry& entry) {
  QList<QKeySequence> keys;
  for (const QKeyCombination k : entry.keys) {
    if (k != QKeyCombination()) keys << QKeySequence(k);
  }
  return keys;
}

// A command's caption as the list shows it: without the dots of a command
// that asks first.
QString captionOf(const CommandEntry& entry) {
  QString text = window(entry.text);
  if (text.endsWith(QChar(0x2026))) text.chop(1);
  return text;
}

}  // namespace

QString keyText(const QKeySequence& keys) {
  static const std::pair<const char*, const char*> kOnTheKeys[] = {
      {"Left", "←"}, {"Right", "→"}, {"Up", "↑"}, {"Down", "↓"}, {"Space", QT_TRANSLATE_NOOP("window", "Spacja")}};
  QStringList parts = keys.toString(QKeySequence::PortableText).split(QLatin1Char('+'));
  // "Ctrl++" splits into an empty part before the plus itself.
  for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
    if (parts[i].isEmpty() && parts[i + 1].isEmpty()) parts.replace(i, QStringLiteral("+")), parts.removeAt(i + 1);
  }
  for (QString& part : parts) {
    for (const auto& [portable, shown] : kOnTheKeys) {
      if (part == QLatin1String(portable)) part = window(shown);
    }
  }
  return parts.join(QLatin1Char('+'));
}

namespace {

info::ShortcutSection commands() {
  info::ShortcutSection s{window(QT_TRANSLATE_NOOP("window", "Polecenia")), {}};
  for (const CommandEntry& entry : commandTable()) {
    const QList<QKeySequence> keys = keysOf(entry);
    if (keys.isEmpty()) continue;
    QString shown = keysOf(keys);
    // Alt alone is no key of a command: the menu bar answers it itself.
    if (entry.command == Command::kMenuBar && platform::altAloneOpensMenuBar()) shown += QStringLiteral(", Alt");
    s.rows.push_back({shown, captionOf(entry)});
  }
  return s;
}

// What a large step is on each bar: the symbols of the quantities whose
// large step is one step, "λ, d, L".
QString oneStepBars() {
  QStringList symbols;
  for (const optics::ControlEntry& control : optics::kControlTable) {
    const optics::ControlRange& range = control.quantity.control;
    if (range.largeChange == range.smallChange) symbols << QString::fromUtf8(control.quantity.symbol);
  }
  return symbols.join(QStringLiteral(", "));
}

QString barKeyText(const ScrollBar::Key& k) {
  QString what = window(k.what);
  if (k.action != QAbstractSlider::SliderPageStepSub && k.action != QAbstractSlider::SliderPageStepAdd) return what;
  const QString bars = oneStepBars();
  if (bars.isEmpty()) return what;
  return window(QT_TRANSLATE_NOOP("window", "%1 (na suwakach %2 o jeden krok)")).arg(what, bars);
}

info::ShortcutSection bars() {
  info::ShortcutSection s{window(QT_TRANSLATE_NOOP("window", "Suwaki λ, d, L, a (wybrane klawiszem Tab)")),
                          {{keysOf({QKeySequence(Qt::Key_Tab), QKeySequence(Qt::SHIFT | Qt::Key_Tab)}),
                            window(QT_TRANSLATE_NOOP("window", "następna albo poprzednia kontrolka"))}}};
  for (const ScrollBar::Key& k : ScrollBar::keys()) s.rows.push_back({keyText(QKeySequence(k.keys)), barKeyText(k)});
  return s;
}

// The option's two items take Qt's own keys: an arrow moves to the other
// item and chooses it.
info::ShortcutSection option() {
  const QList<QKeySequence> arrows{QKeySequence(Qt::Key_Left), QKeySequence(Qt::Key_Right), QKeySequence(Qt::Key_Up),
                                   QKeySequence(Qt::Key_Down)};
  return {window(QT_TRANSLATE_NOOP("window", "Opcje (wybrane klawiszem Tab)")),
          {{keysOf(arrows), window(QT_TRANSLATE_NOOP("window", "druga opcja: a regulowane albo a << λ"))}}};
}

info::ShortcutSection cursor() {
  info::ShortcutSection s{
      measuring(QT_TRANSLATE_NOOP("measuring", "Kursor pomiarowy (gdy obrazy mają fokus, po Ctrl+M)")), {}};
  for (const measuring::KeyBinding& k : measuring::Tools::cursorKeys()) {
    s.rows.push_back({keyText(QKeySequence(k.keys)), measuring(k.what)});
  }
  return s;
}

info::ShortcutSection mouse() {
  info::ShortcutSection s{window(QT_TRANSLATE_NOOP("window", "Mysz na obrazach")), {}};
  for (const measuring::Gesture& g : measuring::Tools::gestures())
    s.rows.push_back({measuring(g.how), measuring(g.what)});
  s.rows.push_back({window(QT_TRANSLATE_NOOP("window", "prawy przycisk na obrazach")),
                    window(QT_TRANSLATE_NOOP("window", "menu obrazów: kopiowanie, zapis, pomiary, powiększenie"))});
  return s;
}

// The menu's commands without keys of their own that need saying what
// they do.
info::ShortcutSection menuItems() {
  info::ShortcutSection s{window(QT_TRANSLATE_NOOP("window", "Menu obrazów, bez klawiszy")), {}};
  for (const CommandEntry& entry : commandTable()) {
    if (entry.explanation != nullptr && keysOf(entry).isEmpty()) {
      s.rows.push_back({captionOf(entry), window(entry.explanation)});
    }
  }
  return s;
}

}  // namespace

std::vector<info::ShortcutSection> shortcutSections() {
  return {commands(), bars(), option(), cursor(), mouse(), menuItems()};
}

}  // namespace window
