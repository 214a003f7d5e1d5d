#pragma once

#include <QMainWindow>
#include <functional>
#include <map>
#include <optional>
#include <string_view>

#include "i18n/language.h"
#include "optics/experiment.h"

class QAction;
class QContextMenuEvent;
class QMenu;
class QMouseEvent;

namespace measuring {
class Tools;
}

namespace window {

class ClientArea;

// The main window: its menu, the client area with the controls and the
// drawings, the measuring tools over them, and the pictures' menu.
//
// Everything is drawn into the client area's image: all of it when the
// window is first shown, and on every change what the change affects (the
// read-outs, the strip, the chart and the figure, never the axis or the
// spectrum scale). A repaint of the window only copies the image, so hovering,
// pressing, focus changes and uncovering draw nothing.
//
// The window can be shown larger, at zoom levels 2 to 4 or fitted to the
// screen, and full screen; neither draws anything again nor touches the
// experiment or the focus. A level the screen no longer holds, after its
// size changed or the window went to another screen, drops to the largest
// that it holds.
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
  // What the drawings have painted into the client area, pixel for pixel.
  const QImage& clientImage() const;

  // Called with the name of each handler and drawing as it starts, for
  // diagnostics and tests; the same names go to the logging category
  // "lumora.drawing" at debug level.
  void setRoutineObserver(std::function<void(std::string_view)> observer);

  // Shows the window at the zoom level (1 to 4, or look::kFittedZoom), or
  // at the largest below it that fits the screen, and full screen when asked.
  void showAt(int level, bool fullScreen);
  // The level shown now: a whole level, or the fitted one.
  double zoomLevel() const;
  // The level the user chose outside full screen: 1 to 4 or
  // look::kFittedZoom.
  int chosenZoom() const { return windowedChoice_; }
  bool isShownFullScreen() const { return fullScreen_; }
  // Whether the window would fit its screen at the level: within the
  // available area with its frame, or within the whole screen in full
  // screen. Level 1 always does.
  bool fits(double level) const;
  // The largest level in steps of look::kFitStep, from 1 to
  // look::kLargestFit, that fits the screen.
  double fittedLevel() const;
  // Told of every level the user sets outside full screen (1 to 4 or
  // look::kFittedZoom), to keep it for the next run.
  void setZoomKeeper(std::function<void(int)> keep) { keepZoom_ = std::move(keep); }
  // Whether the pointer's readings show, and who keeps it when the user
  // turns them on or off.
  void setReadingsShown(bool shown);
  void setReadingsKeeper(std::function<void(bool)> keep) { keepReadings_ = std::move(keep); }
  // Every action that has keys, in the order Help lists them.
  QList<QAction*> boundActions() const;

  // Speaks the language from now on, as the pictures' menu does: every text
  // of the window, its menus and what a screen reader hears; the experiment,
  // the zoom level, the measuring tools and the focus stay as they are.
  void setLanguage(i18n::Language language);
  // Told of every language the user chooses in the window, to keep it for
  // the next run.
  void setLanguageKeeper(std::function<void(i18n::Language)> keep) { keepLanguage_ = std::move(keep); }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildMenu();
  void buildZoomActions();
  // Every text the window shows, in the language spoken now.
  void retranslate();

  QAction* makeAction(const QString& text, const QList<QKeySequence>& keys);

  // The pictures' events: a press gives them the focus, the context menu
  // key or a right click on them opens their menu.
  void pressOnClient(const QMouseEvent& event);
  bool contextMenuOnClient(const QContextMenuEvent& event);

  // The menu commands.
  void quit();
  void showDescription();
  void showAbout();
  void showShortcuts();
  // The pictures' menu: copy the picture, save it, save the intensity data.
  void showPictureMenu(QPoint globalPosition);
  void runPictureCommand(const QAction* chosen, const QAction* copy, const QAction* savePicture,
                         const QAction* saveData);
  void saveWithDialog(const QString& title, const QString& filter, const QString& suffix, const QByteArray& bytes);

  void trace(std::string_view routine);

  // Zoom and full screen. A level is applied whole or not at all.
  bool setZoomLevel(double level);
  // The user's change of level: a whole level or look::kFittedZoom. Keys
  // pressed faster than the window is drawn are gathered and the last level
  // asked for is shown once.
  void askZoom(int choice);
  void zoomStep(int direction);
  void applyAskedZoom();
  void zoomTo(int choice);
  // What a choice shows on this screen now.
  double levelFor(int choice) const;
  // The level shown once the one asked for is applied: what the next key of
  // a burst steps from and what the menu's state follows.
  double comingLevel() const;
  void setFullScreen(bool on);
  void escape();
  int largestFitting(int wanted) const;
  int menuBarHeight(double level) const;
  void updateZoomActions();
  // The screen's size changed, or the window went to another screen.
  void followScreen();
  void watchScreen();
  void watchScreenSize();

  ClientArea* client_ = nullptr;
  measuring::Tools* measuring_ = nullptr;
  QMenu* helpMenu_ = nullptr;
  QAction* quitAction_ = nullptr;
  QAction* descriptionAction_ = nullptr;
  QAction* aboutAction_ = nullptr;
  QAction* helpAction_ = nullptr;
  QAction* zoomInAction_ = nullptr;
  QAction* zoomOutAction_ = nullptr;
  QAction* actualSizeAction_ = nullptr;
  QAction* fitAction_ = nullptr;
  QAction* fullScreenAction_ = nullptr;
  bool fullScreen_ = false;
  int windowedChoice_ = 1;
  // The choice the zoom keys have asked for and not yet shown; none when
  // all are shown.
  std::optional<int> askedZoom_;
  std::function<void(int)> keepZoom_;
  std::function<void(i18n::Language)> keepLanguage_;
  std::function<void(bool)> keepReadings_;
  bool restoringReadings_ = false;
  QMetaObject::Connection screenSize_;
  QMetaObject::Connection screenArea_;
  // The menu bar's height at each level on the current screen, once known.
  mutable std::map<double, int> menuBarHeights_;
  std::function<void(std::string_view)> observer_;
};

}  // namespace window
