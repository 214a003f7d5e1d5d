#pragma once

#include <QMainWindow>
#include <QRegion>
#include <functional>
#include <string_view>

#include "optics/experiment.h"
#include "optics/spectrum.h"

class QLabel;

namespace app {
class ClientArea;
class RadioGroup;
class ScrollBar;
}  // namespace app

// The main window: the controls that set the experiment, the drawings of
// what it shows, and the order in which every event redraws them.
//
// Everything is drawn into the client area's image: all of it when the
// window is first shown, and on every change what the change affects (the
// read-outs, the strip, the chart and the figure, never the axis or the
// spectrum scale). A repaint of the window only copies the image, so hovering,
// pressing, focus changes and uncovering draw nothing.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int kClientWidth = 632;
  static constexpr int kClientHeight = 434;

  // Builds the window with its controls at the given positions; show() it
  // to start.
  explicit MainWindow(const optics::ControlPositions& start = {}, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The experiment as the drawings last read it from the controls.
  const optics::Experiment& experiment() const { return experiment_; }
  // What the drawings have painted into the client area, pixel for pixel.
  const QImage& clientImage() const;
  // The client area with its controls as the window shows it, drawn first
  // if the window has not been shown yet.
  QImage renderClientArea();

  // Called with the name of each handler and drawing as it starts, for
  // diagnostics and tests; the same names go to the logging category
  // "lumora.drawing" at debug level.
  void setRoutineObserver(std::function<void(std::string_view)> observer);

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls(const optics::ControlPositions& start);
  void buildMenu();

  // Handlers of the controls and of the menu commands.
  void onWavelengthChanged();
  void onSpacingChanged();
  void onDistanceChanged();
  void onSlitWidthChanged();
  void onSlitWidthOptionChanged();
  void quit();
  void showDescription();
  void showAbout();
  // The pictures' menu: copy the picture, save it, save the intensity data.
  void showPictureMenu(QPoint globalPosition);
  void saveWithDialog(const QString& title, const QString& filter, const QString& suffix, const QByteArray& bytes);

  // The full paint, in its fixed order, and what a change redraws.
  void drawEverything();
  void redrawAfterChange();
  // Refreshes the experiment from the controls, then draws the read-outs and
  // the strip; every redraw starts with it, as the others read what it sets.
  void drawScreen();
  void drawAxis();
  void drawChart();
  void drawApparatus();
  void drawSpectrumScale();

  // Runs a handler under the application's error handler, then puts on the
  // screen whatever it drew, also when it failed half-way, and tells
  // assistive technology what changed.
  template <class Handler>
  void handle(Handler&& handler);
  void trace(std::string_view routine);
  optics::SpectrumRow light() const;

  app::ClientArea* client_ = nullptr;
  app::ScrollBar* wavelengthBar_ = nullptr;
  app::ScrollBar* spacingBar_ = nullptr;
  app::ScrollBar* distanceBar_ = nullptr;
  app::ScrollBar* slitWidthBar_ = nullptr;
  app::RadioGroup* slitWidthOption_ = nullptr;

  optics::Spectrum spectrum_;
  bool narrowSlits_ = false;  // set only by the option's handler
  optics::Experiment experiment_;
  QRegion drawn_;  // what the drawings changed since it was last put on screen
  bool drawnOnce_ = false;
  std::function<void(std::string_view)> observer_;
};
