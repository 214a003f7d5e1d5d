#pragma once

#include <QMainWindow>
#include <functional>
#include <string_view>

#include "optics/experiment.h"

namespace app {

class ClientArea;
class Measuring;

// The main window: its menu, the client area with the controls and the
// drawings, the measuring tools over them, and the pictures' menu.
//
// Everything is drawn into the client area's image: all of it when the
// window is first shown, and on every change what the change affects (the
// read-outs, the strip, the chart and the figure, never the axis or the
// spectrum scale). A repaint of the window only copies the image, so hovering,
// pressing, focus changes and uncovering draw nothing.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // Builds the window with its controls at the given positions; show() it
  // to start.
  explicit MainWindow(const optics::ControlPositions& start = {}, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The experiment as the drawings last read it from the controls.
  const optics::Experiment& experiment() const;
  // What the drawings have painted into the client area, pixel for pixel.
  const QImage& clientImage() const;

  // Called with the name of each handler and drawing as it starts, for
  // diagnostics and tests; the same names go to the logging category
  // "lumora.drawing" at debug level.
  void setRoutineObserver(std::function<void(std::string_view)> observer);

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildMenu();

  // The menu commands.
  void quit();
  void showDescription();
  void showAbout();
  // The pictures' menu: copy the picture, save it, save the intensity data.
  void showPictureMenu(QPoint globalPosition);
  void saveWithDialog(const QString& title, const QString& filter, const QString& suffix, const QByteArray& bytes);

  void trace(std::string_view routine);

  ClientArea* client_ = nullptr;
  Measuring* measuring_ = nullptr;
  std::function<void(std::string_view)> observer_;
};

}  // namespace app
