#pragma once

#include <QImage>
#include <QPointF>
#include <QRegion>
#include <QTransform>
#include <QWidget>
#include <functional>
#include <string_view>

#include "app/experiment_view.h"
#include "optics/experiment.h"
#include "render/paint_programme.h"

namespace app {

class RadioGroup;
class ScrollBar;

// The main window's client area: the controls that set the experiment, and
// the client surface the drawings paint into, in the paint programme's
// orders. Painting the widget only copies the part of the surface asked
// for, so hovering, pressing, focus changes and uncovering draw nothing.
class ClientArea : public QWidget, public ExperimentView {
  Q_OBJECT

 public:
  // Builds the controls at the given positions; draws nothing yet.
  explicit ClientArea(const optics::ControlPositions& start, QWidget* parent = nullptr);
  ~ClientArea() override;

  // The experiment as the drawings last read it from the controls.
  const optics::Experiment& experiment() const override { return experiment_; }
  // What the drawings have painted, pixel for pixel.
  const QImage& image() const { return surface_.image(); }

  // The full paint, the first time only: true if it ran now.
  bool paintFirstTime();
  // The area with its controls as it shows, painted first if it has not
  // been.
  QImage picture();

  void focusFirstControl();

  // Called with the name of each handler and drawing step as it starts.
  void setObserver(std::function<void(std::string_view)> observer) { observer_ = std::move(observer); }

  // A layer over the presented pictures that never writes into the image:
  // called at the end of every paint with a painter whose transform maps
  // client coordinates (1×) to the widget's.
  void setOverlayPainter(std::function<void(QPainter&)> paint) { overlayPainter_ = std::move(paint); }
  // The client point (1×) a point of the widget presents.
  QPointF toClient(QPointF widgetPos) const;
  // Repaints the part of the widget that presents this client region (1×).
  void updateClient(const QRegion& clientRegion);

 signals:
  // A change of the controls altered the experiment; its drawings are done.
  void experimentChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void buildControls(const optics::ControlPositions& start);

  // The option group's handler; the bars' are made in buildControls.
  void onSlitWidthOptionChanged();

  // The experiment the controls set now. Every redraw starts with it, as
  // the drawings read it.
  void refreshExperiment();
  // What every change runs: the refresh, then the change redraw.
  void refreshAndRedraw();
  // Runs a handler under the application's error handler, then puts on the
  // screen whatever it drew, also when it failed half-way, and tells
  // assistive technology what changed.
  template <class Handler>
  void handle(Handler&& handler);
  void trace(std::string_view name);
  // How client coordinates (1×) map to the widget's: the identity while the
  // pictures are presented at their own size.
  QTransform presentation() const { return {}; }

  render::ClientSurface surface_;
  render::PaintProgramme programme_;
  ScrollBar* wavelengthBar_ = nullptr;
  ScrollBar* spacingBar_ = nullptr;
  ScrollBar* distanceBar_ = nullptr;
  ScrollBar* slitWidthBar_ = nullptr;
  RadioGroup* slitWidthOption_ = nullptr;

  bool narrowSlits_ = false;  // set only by the option's handler
  optics::Experiment experiment_;
  bool painted_ = false;
  std::function<void(std::string_view)> observer_;
  std::function<void(QPainter&)> overlayPainter_;
};

}  // namespace app
