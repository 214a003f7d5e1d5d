/*
 * Builds a window's menus and shortcuts from one constant table, whose rows join a command to its
 * text, keys, function and the tests that grey or check it. The constructor makes one QAction per
 * row, and the menus are filled with those same actions, so a new text or state shows wherever an
 * action appears. A triggered action runs its row's function under runGuarded, and then the tests
 * are read again. The enum's value is the index into both the table and the array of actions, so
 * rows and enum must keep the same order.
 */
#include "window/commands.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "i18n/translation.h"
#include "look/zoom.h"
#include "measuring/tools.h"
#include "window/error_box.h"
#include "window/main_window.h"

namespace window {

namespace {

using C = Command;
using W = MainWindow;
using K = QKeyCombination;

// constexpr, because kTable is built from these at compile time.
constexpr K ctrl(Qt::Key key) { return K(Qt::ControlModifier, key); }
// Key events from the keypad carry KeypadModifier, so this is a different combination from ctrl()
// with the same key. The zoom rows list both, as in Ctrl+0 on the main keys and on the keypad.
constexpr K ctrlKeypad(Qt::Key key) { return K(Qt::ControlModifier | Qt::KeypadModifier, key); }

// clang-format off
constexpr CommandEntry kTable[] = {
    {C::kQuit, QT_TRANSLATE_NOOP("window", "Koniec"), {}, false,
     [](W& w, bool) { w.quit(); }, nullptr, nullptr, nullptr},
    {C::kDescription, QT_TRANSLATE_NOOP("window", "Opis programu"), {}, false,
     [](W& w, bool) { w.showDescription(); }, nullptr, nullptr, nullptr},
    {C::kAbout, QT_TRANSLATE_NOOP("window", "O programie"), {}, false,
     [](W& w, bool) { w.showAbout(); }, nullptr, nullptr, nullptr},
    {C::kKeys, QT_TRANSLATE_NOOP("window", "Skróty i pomiary"), {K(Qt::Key_F1)}, false,
     [](W& w, bool) { w.showKeys(); }, nullptr, nullptr, nullptr},
    {C::kSetValues, QT_TRANSLATE_NOOP("window", "Ustaw wartości…"), {ctrl(Qt::Key_E)}, false,
     [](W& w, bool) { w.setValues(); }, nullptr, nullptr, nullptr},
    {C::kOpen, QT_TRANSLATE_NOOP("window", "Otwórz doświadczenie…"), {ctrl(Qt::Key_O)}, false,
     [](W& w, bool) { w.openExperiment(); }, nullptr, nullptr, nullptr},
    {C::kSave, QT_TRANSLATE_NOOP("window", "Zapisz doświadczenie…"), {ctrl(Qt::Key_S)}, false,
     [](W& w, bool) { w.saveExperiment(); }, nullptr, nullptr, nullptr},
    {C::kUndo, QT_TRANSLATE_NOOP("window", "Cofnij"), {ctrl(Qt::Key_Z)}, false,
     [](W& w, bool) { w.undo(); }, [](const W& w) { return w.canUndo(); }, nullptr, nullptr},
    {C::kRedo, QT_TRANSLATE_NOOP("window", "Ponów"), {ctrl(Qt::Key_Y), K(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)},
     false, [](W& w, bool) { w.redo(); }, [](const W& w) { return w.canRedo(); }, nullptr, nullptr},
    {C::kStartState, QT_TRANSLATE_NOOP("window", "Stan początkowy"), {ctrl(Qt::Key_R)}, false,
     [](W& w, bool) { w.startState(); }, nullptr, nullptr,
     QT_TRANSLATE_NOOP("window", "doświadczenie, od którego okno zaczęło; to też można cofnąć")},
    {C::kTask, QT_TRANSLATE_NOOP("window", "Zadanie: nieznana wartość…"), {}, false,
     [](W& w, bool) { w.chooseTask(); }, nullptr, nullptr, nullptr},
    {C::kCheckAnswer, QT_TRANSLATE_NOOP("window", "Sprawdź odpowiedź…"), {}, false,
     [](W& w, bool) { w.checkAnswer(); }, [](const W& w) { return w.taskRunning(); }, nullptr, nullptr},
    {C::kRevealValues, QT_TRANSLATE_NOOP("window", "Pokaż wartości"), {}, false,
     [](W& w, bool) { w.revealValues(); }, [](const W& w) { return w.taskRunning(); }, nullptr, nullptr},
    {C::kZoomIn, QT_TRANSLATE_NOOP("window", "Powiększ"), {ctrl(Qt::Key_Plus), ctrl(Qt::Key_Equal), ctrlKeypad(Qt::Key_Plus)},
     false, [](W& w, bool) { w.zoomStep(+1); }, nullptr, nullptr, nullptr},
    {C::kZoomOut, QT_TRANSLATE_NOOP("window", "Pomniejsz"), {ctrl(Qt::Key_Minus), ctrlKeypad(Qt::Key_Minus)}, false,
     [](W& w, bool) { w.zoomStep(-1); },
     [](const W& w) { return w.comingLevel() > look::kSmallestZoom; }, nullptr, nullptr},
    {C::kActualSize, QT_TRANSLATE_NOOP("window", "Rzeczywista wielkość"), {ctrl(Qt::Key_0), ctrlKeypad(Qt::Key_0)}, false,
     [](W& w, bool) { w.askZoom(look::ZoomChoice::whole(1)); },
     [](const W& w) { return w.comingLevel() != look::kSmallestZoom; }, nullptr, nullptr},
    {C::kFit, QT_TRANSLATE_NOOP("window", "Dopasuj do ekranu"), {ctrl(Qt::Key_9), ctrlKeypad(Qt::Key_9)}, true,
     [](W& w, bool) { w.askZoom(look::ZoomChoice::fitted()); }, nullptr,
     [](const W& w) { return !w.isShownFullScreen() && w.chosenZoom().isFitted(); }, nullptr},
    {C::kFullScreen, QT_TRANSLATE_NOOP("window", "Pełny ekran"), {K(Qt::Key_F11)}, true,
     [](W& w, bool) { w.setFullScreen(!w.isShownFullScreen()); }, nullptr,
     [](const W& w) { return w.isShownFullScreen(); }, nullptr},
    {C::kMeasure, QT_TRANSLATE_NOOP("window", "Pomiar"), {ctrl(Qt::Key_M)}, false,
     [](W& w, bool) { w.tools().startCursor(0.0); }, nullptr, nullptr, nullptr},
    {C::kOrders, QT_TRANSLATE_NOOP("window", "Pokaż rzędy prążków"), {}, true,
     [](W& w, bool on) { w.tools().showOrders(on); }, nullptr,
     [](const W& w) { return w.tools().state().orders; },
     QT_TRANSLATE_NOOP("window", "miejsca jasnych prążków rzędu m (różnica dróg mλ) i ciemne pasy obwiedni na wykresie")},
    {C::kReadings, QT_TRANSLATE_NOOP("window", "Odczyt pod wskaźnikiem"), {}, true,
     [](W& w, bool on) { w.showReadings(on); }, nullptr,
     [](const W& w) { return w.tools().state().readings; },
     QT_TRANSLATE_NOOP("window", "etykieta i linia pod wskaźnikiem myszy")},
    {C::kCopyPicture, QT_TRANSLATE_NOOP("window", "Kopiuj obraz"), {}, false,
     [](W& w, bool) { w.copyPicture(); }, nullptr, nullptr, nullptr},
    {C::kSavePicture, QT_TRANSLATE_NOOP("window", "Zapisz obraz…"), {}, false,
     [](W& w, bool) { w.savePicture(); }, nullptr, nullptr, nullptr},
    {C::kSaveData, QT_TRANSLATE_NOOP("window", "Zapisz dane…"), {}, false,
     [](W& w, bool) { w.saveData(); }, nullptr, nullptr, nullptr},
    {C::kPrintPicture, QT_TRANSLATE_NOOP("window", "Drukuj obraz…"), {}, false,
     [](W& w, bool) { w.printPicture(); }, nullptr, nullptr, nullptr},
    {C::kSeriesOfDistance, QT_TRANSLATE_NOOP("window", "Zapisz serię pomiarów (zmienne L)…"), {}, false,
     [](W& w, bool) { w.saveSeries(optics::Control::kDistance); }, nullptr, nullptr, nullptr},
    {C::kSeriesOfSpacing, QT_TRANSLATE_NOOP("window", "Zapisz serię pomiarów (zmienne d)…"), {}, false,
     [](W& w, bool) { w.saveSeries(optics::Control::kSpacing); }, nullptr, nullptr, nullptr},
    {C::kWorksheet, QT_TRANSLATE_NOOP("window", "Arkusz ćwiczeń (PDF)…"), {}, false,
     [](W& w, bool) { w.saveWorksheet(); }, nullptr, nullptr, nullptr},
    {C::kPrint, QT_TRANSLATE_NOOP("window", "Drukuj…"), {ctrl(Qt::Key_P)}, false,
     [](W& w, bool) { w.printWorksheet(); }, nullptr, nullptr,
     QT_TRANSLATE_NOOP("window", "arkusz ćwiczeń ze stroną odpowiedzi dla nauczyciela")},
    {C::kWhiteLight, QT_TRANSLATE_NOOP("window", "Światło białe"), {}, true,
     [](W& w, bool on) { w.setLight(on ? optics::Light::kWhiteD65 : optics::Light::kMonochromatic); }, nullptr,
     [](const W& w) { return w.experiment().light() == optics::Light::kWhiteD65; },
     QT_TRANSLATE_NOOP("window", "widmo ciągłe światła dziennego (D65) zamiast jednej długości fali")},
    {C::kBulbLight, QT_TRANSLATE_NOOP("window", "Światło żarówki"), {}, true,
     [](W& w, bool on) { w.setLight(on ? optics::Light::kWhiteA : optics::Light::kMonochromatic); }, nullptr,
     [](const W& w) { return w.experiment().light() == optics::Light::kWhiteA; },
     QT_TRANSLATE_NOOP("window", "widmo ciągłe żarówki (iluminant A) zamiast jednej długości fali")},
    {C::kKeepReference, QT_TRANSLATE_NOOP("window", "Zachowaj jako odniesienie"), {ctrl(Qt::Key_K)}, false,
     [](W& w, bool) { w.keepReference(); }, nullptr, nullptr, nullptr},
    {C::kDropReference, QT_TRANSLATE_NOOP("window", "Usuń odniesienie"), {}, false,
     [](W& w, bool) { w.dropReference(); },
     [](const W& w) { return w.experiment().reference().has_value(); }, nullptr,
     QT_TRANSLATE_NOOP("window", "zachowany obraz znika z paska i wykresu")},
    {C::kMeasureKept, QT_TRANSLATE_NOOP("window", "Pomiar na odniesieniu"), {K(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_M)}, true,
     [](W& w, bool on) { w.tools().readKept(on); },
     [](const W& w) { return w.experiment().reference().has_value(); },
     [](const W& w) { return w.tools().state().onKept; }, nullptr},
    {C::kMenuBar, QT_TRANSLATE_NOOP("window", "Menu programu"), {K(Qt::Key_F10)}, false,
     [](W& w, bool) { w.openMenuBar(); }, nullptr, nullptr, nullptr},
    {C::kPictureMenu, QT_TRANSLATE_NOOP("window", "Menu obrazów"), {K(Qt::ShiftModifier, Qt::Key_F10), K(Qt::Key_Menu)},
     false, [](W& w, bool) { w.openPictureMenu(); }, nullptr, nullptr, nullptr},
    {C::kTakeBack, QT_TRANSLATE_NOOP("window", "usuwa linijkę, potem kursor pomiarowy, potem wychodzi z pełnego ekranu"),
     {K(Qt::Key_Escape)}, false, [](W& w, bool) { w.takeBack(); }, nullptr, nullptr, nullptr},
};
// clang-format on

static_assert([] {
  for (std::size_t i = 0; i < std::size(kTable); ++i) {
    // Row i must hold the command whose value is i: kQuit at 0, kDescription at 1, and so on. A
    // row out of place stops the build instead of running another command's function.
    if (static_cast<std::size_t>(kTable[i].command) != i) return false;
  }
  // Catches rows missing at the end, which the loop can't see: kTakeBack is 36, so there must be
  // 37 rows. kTakeBack stands for the last command here and in the size of actions_, so a new
  // command goes before it, in the enum and in the table.
  return std::size(kTable) == static_cast<std::size_t>(Command::kTakeBack) + 1;
}());

}  // namespace

std::span<const CommandEntry> commandTable() { return kTable; }

// Plain indexing with no range check; it relies on the order asserted above.
const CommandEntry& entryOf(Command command) { return kTable[static_cast<std::size_t>(command)]; }

// Reads the window's state before it returns, through update(): the tests ask for its experiment,
// tools, zoom and undo state, so these must be ready before a Commands is made.
Commands::Commands(MainWindow& window) : QObject(&window), window_(window) {
  for (const CommandEntry& entry : kTable) {
    // The window is the parent and deletes the action; actions_ only points to it.
    auto* action = new QAction(&window);
    QList<QKeySequence> keys;
    for (const QKeyCombination k : entry.keys) {
      // Unused places in the row's three keys are default combinations and are skipped: kZoomIn
      // gets three shortcuts, kUndo one and kQuit an empty list.
      if (k != QKeyCombination()) keys << QKeySequence(k);
    }
    action->setShortcuts(keys);
    // Without this, the platform or style may leave the keys out of context menus.
    action->setShortcutVisibleInContextMenu(true);
    action->setCheckable(entry.checkable);
    // On the window, so that the keys work wherever the focus is in it.
    window.addAction(action);
    // Holding entry by reference is sound because it refers to a row of the static table, not to a
    // loop variable. For a checkable action Qt flips the state before it emits triggered, so
    // checked is the state the user asks for: choosing kWhiteLight while it is on passes false,
    // and the row sets kMonochromatic.
    connect(action, &QAction::triggered, this, [this, &entry](bool checked) {
      runGuarded([&] { entry.run(window_, checked); });
      // Brings the check marks back to what the window really shows. Choosing kFit when it is
      // already on makes Qt clear its mark, though the row asks for the fitted zoom again; its
      // test then restores the mark. It also clears the mark of kWhiteLight once the light is
      // kWhiteA.
      update();
    });
    actions_[static_cast<std::size_t>(entry.command)] = action;
  }
  retranslate();
  update();
}

QList<QAction*> Commands::actions() const { return QList<QAction*>(actions_.begin(), actions_.end()); }

namespace {

void addSections(QMenu& menu, std::span<const std::span<const Command>> sections, const Commands& commands) {
  for (const std::span<const Command> section : sections) {
    // Asking the menu itself, not the section's index, keeps a line off the top and also sets the
    // first section apart from items the menu already had.
    if (!menu.isEmpty()) menu.addSeparator();
    for (const Command c : section) menu.addAction(commands.action(c));
  }
}

}  // namespace

// Call it once: a second call would add everything again, and retranslate() would then reach only
// the newer menus. Both submenus must be non-null, and addMenu does not take ownership of them.
void Commands::fillMenuBar(QMenuBar& bar, QMenu* recentFiles, QMenu* languages) {
  bar.addAction(action(Command::kQuit));
  // Created without a title; retranslate() at the end names the three menus.
  experiment_ = bar.addMenu(QString());
  experiment_->setObjectName(QStringLiteral("experimentMenu"));
  // The first two sections are the values and the files. The recent files then follow kSave with
  // no line between them.
  addSections(*experiment_, std::span(kExperimentMenu).first(2), *this);
  experiment_->addMenu(recentFiles);
  // The menu is no longer empty, so this call starts with a separator, between the recent files
  // and kUndo.
  addSections(*experiment_, std::span(kExperimentMenu).subspan(2), *this);
  view_ = bar.addMenu(QString());
  view_->setObjectName(QStringLiteral("viewMenu"));
  addSections(*view_, kViewMenu, *this);
  view_->addSeparator();
  view_->addMenu(languages);
  help_ = bar.addMenu(QString());
  for (const Command c : kHelpMenu) help_->addAction(action(c));
  retranslate();
}

void Commands::fillPictureMenu(QMenu& menu) const { addSections(menu, kPictureMenu, *this); }

// Must run again after each change of language, since the actions and menus keep the translated
// strings they were given.
void Commands::retranslate() {
  for (const CommandEntry& entry : kTable) action(entry.command)->setText(i18n::translate("window", entry.text));
  // The menus are null until fillMenuBar(), and the constructor calls this before then.
  if (experiment_ != nullptr) experiment_->setTitle(i18n::translate("window", "Doświadczenie"));
  if (view_ != nullptr) view_->setTitle(i18n::translate("window", "Widok"));
  if (help_ != nullptr) help_->setTitle(i18n::translate("window", "Pomoc"));
}

// Nothing here watches the window: only the constructor and a triggered action call this, so state
// that changes in another way needs a call from outside.
void Commands::update() {
  for (const CommandEntry& entry : kTable) {
    QAction* a = action(entry.command);
    // A disabled action's shortcut is dead too, so Ctrl+Z does nothing while canUndo() is false.
    // Rows without a test stay enabled, as QAction starts.
    if (entry.enabled != nullptr) a->setEnabled(entry.enabled(window_));
    // setChecked emits toggled, not triggered, so setting a mark here doesn't run the command or
    // come back to update(). In full screen kFullScreen is marked and kFit is not, even if the
    // chosen zoom is the fitted one.
    if (entry.checked != nullptr) a->setChecked(entry.checked(window_));
  }
}

}  // namespace window
