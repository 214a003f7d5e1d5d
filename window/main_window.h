#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <string_view>

#include "i18n/language.h"
#include "optics/experiment.h"

class QAction;
class QMenu;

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
// The window can be shown larger, at zoom levels 2 to 4, and full screen;
// neither draws anything again nor touches the experiment or the focus.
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

  // Shows the window at the zoom level, or at the largest below it that
  // fits the screen, and full screen when asked.
  void showAt(int level, bool fullScreen);
  int zoomLevel() const;
  // The level the window is at outside full screen, and returns to.
  bool isShownFullScreen() const { return fullScreen_; }
  // Whether the window would fit its screen at the level: within the
  // available area with its frame, or within the whole screen in full
  // screen. Level 1 always does.
  bool fits(int level) const;
  // Told of every level the user sets outside full screen, to keep it for
  // the next run.
  void setZoomKeeper(std::function<void(int)> keep) { keepZoom_ = std::move(keep); }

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

  // The menu commands.
  void quit();
  void showDescription();
  void showAbout();
  // The pictures' menu: copy the picture, save it, save the intensity data.
  void showPictureMenu(QPoint globalPosition);
  void saveWithDialog(const QString& title, const QString& filter, const QString& suffix, const QByteArray& bytes);

  void trace(std::string_view routine);

  // Zoom and full screen. A level is applied whole or not at all.
  bool setZoomLevel(int level);
  // The user's change of level.
  void zoomTo(int level);
  void setFullScreen(bool on);
  void escape();
  int largestFitting(int wanted) const;
  int menuBarHeight(int level) const;
  void updateZoomActions();

  ClientArea* client_ = nullptr;
  measuring::Tools* measuring_ = nullptr;
  QMenu* helpMenu_ = nullptr;
  QAction* quitAction_ = nullptr;
  QAction* descriptionAction_ = nullptr;
  QAction* aboutAction_ = nullptr;
  QAction* zoomInAction_ = nullptr;
  QAction* zoomOutAction_ = nullptr;
  QAction* actualSizeAction_ = nullptr;
  QAction* fullScreenAction_ = nullptr;
  bool fullScreen_ = false;
  int windowedLevel_ = 1;
  std::function<void(int)> keepZoom_;
  std::function<void(i18n::Language)> keepLanguage_;
  // The menu bar's height at each level on the current screen, once known.
  mutable std::array<int, 5> menuBarHeights_{};
  std::function<void(std::string_view)> observer_;
};

}  // namespace window
