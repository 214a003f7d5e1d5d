#pragma once

#include <QKeyCombination>
#include <QList>
#include <QObject>
#include <array>
#include <cstddef>
#include <span>

class QAction;
class QMenu;
class QMenuBar;

namespace window {

class MainWindow;

// What the user can ask of the main window from its menus and keys.
enum class Command {
  kQuit,
  kDescription,
  kAbout,
  kKeys,
  kSetValues,
  kOpen,
  kSave,
  kUndo,
  kRedo,
  kStartState,
  kTask,
  kCheckAnswer,
  kRevealValues,
  kZoomIn,
  kZoomOut,
  kActualSize,
  kFit,
  kFullScreen,
  kMeasure,
  kOrders,
  kReadings,
  kCopyPicture,
  kSavePicture,
  kSaveData,
  kPrintPicture,
  kSeriesOfDistance,
  kSeriesOfSpacing,
  kWorksheet,
  kPrint,
  kWhiteLight,
  kBulbLight,
  kKeepReference,
  kDropReference,
  kMeasureKept,
  kMenuBar,      // F10: the menu bar from the keyboard
  kPictureMenu,  // Shift+F10 and the Menu key, wherever the focus is
  kTakeBack,     // Escape: a measuring tool, then full screen
};

// One row of the table every menu, key and the list of keys read: the
// command, its text (Polish, for i18n::translate("window", …)), its keys,
// whether it is on or off, what it does, when it can be chosen and when it
// shows as on.
struct CommandEntry {
  Command command;
  const char* text;
  std::array<QKeyCombination, 3> keys;  // the unused ones are QKeyCombination()
  bool checkable;
  void (*run)(MainWindow& window, bool checked);
  bool (*enabled)(const MainWindow& window);  // nullptr: always
  bool (*checked)(const MainWindow& window);  // nullptr: never (or as the user left it)
  // What the list of keys says it does, where the text alone does not say
  // it; Polish, or nullptr.
  const char* explanation;
};

// The table, in the order the list of keys gives the commands with keys.
std::span<const CommandEntry> commandTable();
const CommandEntry& entryOf(Command command);

// The menus, top to bottom, in sections set apart. The menu bar has
// "Koniec" on the bar itself, then the experiment's menu (its recent files
// after its second section), the view's (the languages at its end) and
// "Pomoc"; the pictures' menu has three sections and the languages. The
// experiment's menu ends with what goes on paper: the series, the
// worksheet and printing it.
inline constexpr Command kHelpMenu[] = {Command::kDescription, Command::kAbout, Command::kKeys};
inline constexpr Command kExperimentValues[] = {Command::kSetValues};
inline constexpr Command kExperimentFiles[] = {Command::kOpen, Command::kSave};
inline constexpr Command kExperimentHistory[] = {Command::kUndo, Command::kRedo, Command::kStartState};
inline constexpr Command kExperimentTask[] = {Command::kTask, Command::kCheckAnswer, Command::kRevealValues};
inline constexpr Command kPictureFiles[] = {Command::kCopyPicture, Command::kSavePicture, Command::kPrintPicture,
                                            Command::kSaveData};
inline constexpr Command kExperimentSheets[] = {Command::kSeriesOfDistance, Command::kSeriesOfSpacing,
                                                Command::kWorksheet, Command::kPrint};
inline constexpr Command kPictureTools[] = {Command::kMeasure, Command::kOrders, Command::kReadings};
inline constexpr Command kPictureLight[] = {Command::kWhiteLight, Command::kBulbLight, Command::kKeepReference,
                                            Command::kDropReference, Command::kMeasureKept};
inline constexpr Command kPictureZoom[] = {Command::kZoomIn, Command::kZoomOut, Command::kActualSize, Command::kFit,
                                           Command::kFullScreen};
inline constexpr std::span<const Command> kPictureMenu[] = {kPictureFiles, kPictureTools, kPictureLight, kPictureZoom};
inline constexpr std::span<const Command> kExperimentMenu[] = {kExperimentValues, kExperimentFiles, kExperimentHistory,
                                                               kExperimentTask,   kPictureLight,    kPictureFiles,
                                                               kExperimentSheets};
inline constexpr std::span<const Command> kViewMenu[] = {kPictureZoom, kPictureTools};

// The main window's commands as actions: made from the table once, their
// keys working wherever the focus is in the window, each run under the
// window's error guard, their texts in the language spoken.
class Commands : public QObject {
  Q_OBJECT

 public:
  explicit Commands(MainWindow& window);

  QAction* action(Command command) const { return actions_[static_cast<std::size_t>(command)]; }
  // Every action, in the table's order.
  QList<QAction*> actions() const;

  // The menu bar: "Koniec" on the bar itself, the experiment's menu, the
  // view's, then "Pomoc" with its three items. The experiment's recent files
  // and the view's languages are the window's own submenus, given here.
  void fillMenuBar(QMenuBar& bar, QMenu* recentFiles, QMenu* languages);
  // The pictures' commands into a menu, its sections apart.
  void fillPictureMenu(QMenu& menu) const;

  // Each action's text in the language spoken now.
  void retranslate();
  // Each action greyed and checked as its rules say now.
  void update();

 private:
  MainWindow& window_;
  std::array<QAction*, static_cast<std::size_t>(Command::kTakeBack) + 1> actions_{};
  QMenu* experiment_ = nullptr;
  QMenu* view_ = nullptr;
  QMenu* help_ = nullptr;
};

}  // namespace window
