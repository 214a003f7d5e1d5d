#pragma once

#include <QMainWindow>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <functional>
#include <map>
#include <optional>
#include <string_view>

#include "i18n/language.h"
#include "lesson/experiment_file.h"
#include "lesson/task.h"
#include "look/zoom.h"
#include "optics/experiment.h"
#include "render/frame.h"

class QContextMenuEvent;
class QDragEnterEvent;
class QDropEvent;
class QMenu;
class QMouseEvent;

namespace measuring {
class Tools;
}

namespace window {

class ClientArea;
class Commands;
enum class ClassSetPaper;

// The main window: a thin shell around the client area (the controls, the
// drawings, the measuring tools over them) that runs the commands of its
// menus and keys (window/commands.h) and shows everything at the zoom level
// the zoom's rules give (look/zoom.h), in a window or full screen.
//
// Everything is drawn into the client area's image: all of it when the
// window is first shown, and on every change what the change affects. A
// repaint of the window only copies the image, so hovering, pressing, focus
// changes and uncovering draw nothing. A change of level or full screen
// draws nothing again and touches neither the experiment nor the focus. A
// level the screen no longer holds, after its size changed or the window
// went to another screen, drops to the largest that it holds.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // Builds the window with its controls at the given positions; show() it
  // to start.
  explicit MainWindow(const optics::ControlPositions& start = {}, QWidget* parent = nullptr);
  ~MainWindow() override;

  // "Koniec" leaves the event loop with this code at once.
  static constexpr int kQuitExitCode = 1;

  // The experiment as the drawings last read it from the controls.
  const optics::Experiment& experiment() const;
  // What the window shows now.
  const render::Frame& frame() const;
  // What the drawings have painted into the client area, pixel for pixel.
  const QImage& clientImage() const;
  measuring::Tools& tools() const;
  Commands& commands() const { return *commands_; }

  // Called with the name of each handler and drawing as it starts, for
  // diagnostics and tests; the same names go to the logging category
  // "lumora.drawing" at debug level.
  void setRoutineObserver(std::function<void(std::string_view)> observer);

  // Shows the window at the level the choice gives on its screen, and full
  // screen when asked.
  void showAt(look::ZoomChoice choice, bool fullScreen);
  // The level shown now: a whole level, or the fitted one.
  double zoomLevel() const;
  // The level shown once the one the keys asked for is applied: what the
  // next key of a burst steps from, and what the commands' state follows.
  double comingLevel() const;
  // What the user chose outside full screen.
  look::ZoomChoice chosenZoom() const { return windowedChoice_; }
  bool isShownFullScreen() const { return fullScreen_; }
  // Whether the window would fit its screen at the level: within the
  // available area with its frame, or within the whole screen in full
  // screen. Level 1 always does.
  bool fits(double level) const;
  // The largest fitted level this screen holds (look::fittedLevel).
  double fittedLevel() const;
  // Told of every choice the user makes outside full screen, to keep it for
  // the next run.
  void setZoomKeeper(std::function<void(look::ZoomChoice)> keep) { keepZoom_ = std::move(keep); }
  // Whether the pointer's readings show (as kept, not kept again), and who
  // keeps it when the user turns them on or off.
  void setReadingsShown(bool shown);
  void setReadingsKeeper(std::function<void(bool)> keep) { keepReadings_ = std::move(keep); }

  // Speaks the language from now on, as the pictures' menu does: every text
  // of the window, its menus and what a screen reader hears; the experiment,
  // the zoom level, the measuring tools and the focus stay as they are.
  void setLanguage(i18n::Language language);
  // Told of every language the user chooses in the window, to keep it for
  // the next run.
  void setLanguageKeeper(std::function<void(i18n::Language)> keep) { keepLanguage_ = std::move(keep); }

  // The lesson as the window shows it now, for its file: the experiment,
  // the marks, the readings, the cursor, the zoom chosen.
  lesson::ExperimentFile lessonState() const;
  // What a file keeps, shown: the experiment as one change (undone as any),
  // the tools, the zoom where full screen does not hold it.
  void showLesson(const lesson::ExperimentFile& lesson);
  // Opens the experiment file at path (the bytes the system knows it by):
  // shown, kept among the recent files; a file that cannot be read is said
  // in a message box and nothing changes. Keys the program does not know
  // are named once, on the grey.
  void openExperimentFile(const QByteArray& path);
  // The window was started from the experiment file at path, its controls
  // already at its positions (the start state): the file's tools shown, the
  // file kept among the recent.
  void openedWith(const QString& path, const lesson::ExperimentFile& lesson);
  // The files opened or saved last, newest first, at most kRecentFiles, and
  // who keeps them for the next run.
  static constexpr int kRecentFiles = 5;
  void setRecentFiles(const QStringList& paths);
  void setRecentKeeper(std::function<void(const QStringList&)> keep) { keepRecent_ = std::move(keep); }

  // The commands, as the table of commands runs them.
  void quit();
  void showDescription();
  void showAbout();
  void showKeys();
  void copyPicture();
  // What the window shows, at its level, with the measuring tools shown.
  void savePicture();
  void saveData();
  // What goes on paper (window/sheet_commands.cpp): the picture printed,
  // the series over the distance or the spacing, the worksheet as a PDF
  // file and printed.
  void printPicture();
  void saveSeries(optics::Control swept);
  void saveWorksheet();
  void printWorksheet();
  // A class set's worksheets: a page per pupil, the teacher's table.
  void saveClassWorksheets(const std::vector<lesson::Task>& tasks);
  // The values dialog, on a quantity's field when one is given.
  void setValues(std::optional<optics::Control> focus = {});
  void openExperiment();
  void saveExperiment();
  bool canUndo() const;
  bool canRedo() const;
  void undo();
  void redo();
  void startState();
  void showReadings(bool shown);
  // The light on the slits: in white light the wavelength bar greys out
  // and keeps its position for when the light is monochromatic again.
  void setLight(optics::Light light);
  // The pattern shown now kept to compare with (replacing one kept
  // before), or taken away; none at start.
  void keepReference();
  void dropReference();
  // The exercise: the task dialog; a task started (its hidden quantities
  // hidden, the history starting again from it); a pupil's answer checked;
  // the hidden values shown again, which ends it.
  void chooseTask();
  void startTask(const lesson::Task& task);
  bool taskRunning() const { return !experiment().hidden().empty(); }
  void checkAnswer();
  void revealValues();
  // A class set's list for the teacher, or its worksheets, saved where the
  // teacher says.
  void saveClassSet(const std::vector<lesson::Task>& tasks, ClassSetPaper paper);
  // A zoom key: +1 in, -1 out, as look::zoomedIn and zoomedOut decide.
  void zoomStep(int direction);
  // The user's choice of level. Keys pressed faster than the window is
  // drawn are gathered, and the last choice asked for is shown once.
  void askZoom(look::ZoomChoice choice);
  void setFullScreen(bool on);
  // F10: the menu bar from the keyboard, its first item lit, as Alt alone
  // does where that is the custom; F10 again or Escape gives the keyboard
  // back.
  void openMenuBar();
  // Shift+F10 and the Menu key: the pictures' menu, wherever the focus is.
  void openPictureMenu();
  // Escape: one thing taken back, the innermost first: a measuring tool,
  // then full screen.
  void takeBack();

 protected:
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Every text the window shows, in the language spoken now.
  void retranslate();

  // The pictures' events: a press gives them the focus, the context menu
  // key or a right click on them opens their menu.
  void pressOnClient(const QMouseEvent& event);
  bool contextMenuOnClient(const QContextMenuEvent& event);
  bool doubleClickOnClient(const QMouseEvent& event);
  void showPictureMenu(QPoint globalPosition);
  // Alt alone, kept from the menu bar where it opens nothing.
  bool menuBarEvent(QEvent* event);
  // The languages' menu, each by its own name; the recent files' menu.
  void buildLanguageMenu();
  void fillRecentMenu();
  void keepRecent(const QString& path);

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void trace(std::string_view routine);

  // The zoom's rules asked about this screen.
  look::Fits fitting() const;
  // Shows the level, whole or not at all; false when it does not fit.
  bool setZoomLevel(double level);
  void applyAskedZoom();
  void zoomTo(look::ZoomChoice choice);
  int menuBarHeight(double level) const;
  // The screen's size changed, or the window went to another screen.
  void followScreen();
  // The window manager's frame, once it is there or when it changes: kept
  // for fits(), and the level taken again with it.
  void learnFrame();
  // Refusals, said on the grey: a zoom key the screen cannot hold, and the
  // window manager's maximise.
  void refuseZoomIn(double from);
  void refuseMaximise();
  void watchScreen();
  void watchScreenSize();

  ClientArea* client_ = nullptr;
  Commands* commands_ = nullptr;
  bool fullScreen_ = false;
  // The frame around the window as last known outside full screen.
  QMargins frame_;
  // Where the frame's corner stood, and on which screen, before full
  // screen; none when the window was never shown in a window.
  std::optional<QPoint> cornerBefore_;
  QPointer<QScreen> screenBefore_;
  bool openingMenuBar_ = false;  // F10 tells the bar of an Alt of its own
  look::ZoomChoice windowedChoice_ = look::ZoomChoice::whole(1);
  // What the zoom keys have asked for and not yet shown; none when all are
  // shown.
  std::optional<look::ZoomChoice> askedZoom_;
  std::function<void(look::ZoomChoice)> keepZoom_;
  std::function<void(i18n::Language)> keepLanguage_;
  std::function<void(bool)> keepReadings_;
  std::function<void(const QStringList&)> keepRecent_;
  QStringList recentFiles_;
  // The running exercise's tolerance (its hidden quantities are the
  // experiment's).
  int tolerancePermille_ = lesson::kDefaultTolerancePermille;
  QMenu* languages_ = nullptr;
  QMenu* recent_ = nullptr;
  QMetaObject::Connection screenSize_;
  QMetaObject::Connection screenArea_;
  // The menu bar's height at each level on the current screen, once known.
  mutable std::map<double, int> menuBarHeights_;
  std::function<void(std::string_view)> observer_;
};

}  // namespace window
