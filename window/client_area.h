#pragma once

#include <QImage>
#include <QLabel>
#include <QPointF>
#include <QRegion>
#include <QTransform>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "a11y/experiment_view.h"
#include "lesson/history.h"
#include "look/fonts.h"
#include "measuring/tools.h"
#include "optics/experiment.h"
#include "render/canvas.h"
#include "render/enlarged.h"
#include "render/paint_programme.h"

namespace window {

class RadioGroup;
}  // namespace window

class QLabel;
class QPainter;
class QTimer;

namespace window {
class ScrollBar;

// The main window's client area: the controls that set the experiment, and
// the client surface the drawings paint into, in the paint programme's
// orders. Painting the widget only copies the part of the surface asked
// for, so hovering, pressing, focus changes and uncovering draw nothing.
//
// At zoom level N the area shows its surface enlarged (each pixel an N × N
// block, or the nearest-neighbour block at a fitted level, its texts drawn
// again at N times their size) and its controls at N times their places and
// fonts; the surface itself stays 1:1, as the drawings, the tests and the
// exports know it.
class ClientArea : public QWidget, public a11y::ExperimentView, public measuring::PictureView {
  Q_OBJECT

 public:
  // Builds the controls at the given positions; draws nothing yet.
  explicit ClientArea(const optics::ControlPositions& start, QWidget* parent = nullptr);
  ~ClientArea() override;

  // The experiment as the drawings last read it from the controls.
  const optics::Experiment& experiment() const { return experiment_; }
  // What the area shows: the frame last drawn; empty before the first
  // paint.
  const render::Frame& frame() const override { return frame_; }
  // What the drawings have painted, pixel for pixel.
  const QImage& image() const { return surface_.image(); }
  QScrollBar* bar(optics::Control control) const override;
  // The measuring tools over the pictures.
  measuring::Tools& tools() const { return *tools_; }
  QString measuredReading() const override { return tools_->spokenReading(); }

  // The light on the slits and the kept reference, each drawn at once
  // once the area has been painted (before, only set): the experiment's
  // controls stay as they are. White light greys the wavelength bar, which
  // keeps its position.
  void setLight(optics::Light light);
  void setReference(std::optional<optics::Reference> reference);
  // The controls, the light and the reference at once, as one change (an
  // experiment file opened).
  void setExperiment(const optics::ControlPositions& positions, optics::Light light,
                     std::optional<optics::Reference> reference);

  // The full paint, the first time only: true if it ran now.
  bool paintFirstTime();
  void focusFirstControl();

  // The controls at positions as one change: drawn once, told to a screen
  // reader once, one step back for undo.
  void setPositions(const optics::ControlPositions& positions);
  // Back and forward through the changes since the window opened, and back
  // to the experiment it opened with (itself a change, undone as any); what
  // a screen reader is told is what changed.
  // An exercise: the experiment's positions and hidden quantities shown,
  // the hidden bars greyed with no thumb and their read-outs "?", as one
  // change; the window's history starts again from it, so that going back
  // never leaves the task. revealValues shows the hidden values again and
  // ends the exercise, the history going on.
  void startTask(const optics::Experiment& experiment);
  void revealValues();

  bool canUndo() const { return history_.canUndo(); }
  bool canRedo() const { return history_.canRedo(); }
  void undo();
  void redo();
  void startState();

  // Every text in the language spoken now: the captions, the option group,
  // and the surface painted anew, as it was first painted, with the axis's
  // caption and the read-outs' units; the measuring tools' labels too.
  void retranslate();

  double zoomLevel() const { return level_; }
  // Shows everything at level (1 to look::kLargestFit) from now on; the
  // surface is not drawn again.
  void setZoomLevel(double level);
  // Filling: the area takes whatever size its window gives it and shows its
  // content centred on the face grey (full screen). Otherwise its size is
  // the content's.
  void setFilling(bool filling);
  // The size of the content at a level.
  static QSize contentSize(double level);
  // A note on the face grey beside the pictures, at the level, for a few
  // seconds (how to leave full screen); an empty text takes it away.
  void showNote(const QString& text, int milliseconds);

  // Called with the name of each handler and drawing step as it starts.
  void setObserver(std::function<void(std::string_view)> observer) { observer_ = std::move(observer); }

  // Where a part of the surface (client pixels, 1×) shows in the widget,
  // and back.
  QRect toWidget(const QRect& clientArea) const override;
  QPointF toWidget(QPointF clientPoint) const { return presentation().map(clientPoint); }
  QPointF toClient(QPointF widgetPos) const override { return presentation().inverted().map(widgetPos); }
  // Repaints the part of the widget that presents this client region (1×).
  void updateClient(const QRegion& clientRegion) override;
  void updateShown(const QRect& clientArea);

 signals:
  // A change of the controls altered the experiment; its drawings are done
  // and the measuring tools follow it.
  void experimentChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void buildControls(const optics::ControlPositions& start);
  // The captions' and the option group's texts.
  void nameControls();

  // Each bar and the slit option enabled as the slits and the hidden
  // quantities allow.
  void enableControls();
  // The option group's handler; the bars' are made in buildControls.
  void onSlitWidthOptionChanged();

  // The experiment the controls set now. Every redraw starts with it, as
  // the drawings read it.
  void refreshExperiment();
  // What every change runs: the refresh, then the change redraw.
  void refreshAndRedraw();
  // The frame of the experiment now, its kept pattern taken from the frame
  // before where it is the same.
  render::Frame currentFrame() const;
  // The controls at positions, their handlers not running; then one redraw.
  void showPositions(const optics::ControlPositions& positions);
  // The change just made, kept for undo; a drag of a bar is one change,
  // kept when the bar is let go.
  void keepChange();
  // Runs a handler under the application's error handler, then puts on the
  // screen whatever it drew, also when it failed half-way, and tells
  // assistive technology what changed.
  template <class Handler>
  void handle(Handler&& handler);
  void trace(std::string_view name);
  // How client coordinates (1×) map to the widget's: times the zoom level,
  // from where the content stands.
  QTransform presentation() const { return QTransform::fromTranslate(origin_.x(), origin_.y()).scale(level_, level_); }

  // The part of a change (client pixels) to put on the screen, the enlarged
  // surface brought up to date for it.
  QRegion shownChange(const QRegion& changed);
  // The enlarged surface's factor in device pixels: the level times the
  // screen's own scale, so that texts are drawn at the device's resolution
  // at every level and scale, 1 too.
  double deviceFactor() const;
  // The screen's scale where it is whole, else 1: each pixel at the level
  // is that many device pixels square.
  int wholeRatio() const;
  // Whether the enlarged surface is the one the screen needs now.
  bool enlargedAsShown() const;
  bool enlarges() const { return deviceFactor() != 1; }
  // The enlarged surface made anew, or let go at 1:1.
  void enlargeAll();
  // The enlarged surface onto the widget, its pixels the device's one for
  // one, within shown (widget coordinates).
  void paintEnlarged(QPainter& painter, const QRegion& shown) const;
  // Where the content's top-left corner belongs: centred when filling.
  QPoint centredOrigin() const;
  // Places the controls and picks their fonts for the level and the origin.
  void placeControls();
  // A control as the layout places it at 1:1, with its font.
  struct Placed {
    QWidget* widget;
    QRect area;                          // in its parent's coordinates at 1:1
    std::optional<look::FontSpec> font;  // none: its parent's
  };
  std::vector<Placed> placed_;

  render::ClientSurface surface_;
  render::TextRecorder texts_;
  render::PaintProgramme programme_;
  double level_ = 1;
  QLabel* note_ = nullptr;
  QTimer* noteTimer_ = nullptr;
  bool filling_ = false;
  QPoint origin_;  // the content's top-left corner in the widget
  render::EnlargedSurface enlarged_;
  // In the order of optics::kControlTable.
  std::array<ScrollBar*, optics::kControlCount> bars_{};
  std::array<QLabel*, optics::kControlCount> captions_{};
  ScrollBar* slitWidthBar() const { return bars_[static_cast<std::size_t>(optics::Control::kSlitWidth)]; }
  RadioGroup* slitWidthOption_ = nullptr;
  // A layer over the presented pictures that never writes into the image,
  // painted at the end of every paint.
  measuring::Tools* tools_ = nullptr;

  bool narrowSlits_ = false;  // set only by the option's handler
  // Not set by the controls: kept across the experiments they make.
  optics::Light light_ = optics::Light::kMonochromatic;
  std::optional<optics::Reference> reference_;
  optics::ControlSet hidden_;
  optics::Experiment experiment_;
  render::Frame frame_;
  // What undo goes back through: the controls, the light and the kept
  // reference, each change of any of them one step.
  struct Shown {
    optics::ControlPositions positions;
    optics::Light light = optics::Light::kMonochromatic;
    std::optional<optics::Reference> reference;
    friend bool operator==(const Shown&, const Shown&) = default;
  };
  Shown shown() const { return {experiment_.positions(), light_, reference_}; }
  // The controls, the light and the reference as given, the handlers not
  // running; then one redraw.
  void showState(const Shown& state);
  lesson::History<Shown> history_;
  bool goingBack_ = false;  // undo and redo show a state they do not keep
  bool painted_ = false;
  std::function<void(std::string_view)> observer_;
};

}  // namespace window
