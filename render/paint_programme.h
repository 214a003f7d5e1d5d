#pragma once

#include <QImage>
#include <QLocale>
#include <QRegion>
#include <array>
#include <functional>
#include <string_view>

#include "render/canvas.h"
#include "render/frame.h"

// The order in which the main window's client surface is drawn, for the
// window, the benchmarks and the tests' expected pictures alike.
namespace render {

// The client surface as the window starts it: face grey, the face colour as
// the brush, the window's font (look::kWindowFont in the window-text colour).
class ClientSurface {
 public:
  ClientSurface();
  ClientSurface(const ClientSurface&) = delete;
  ClientSurface& operator=(const ClientSurface&) = delete;

  Canvas& canvas() { return canvas_; }
  const QImage& image() const { return image_; }

  // As it was made: face grey, the canvas's state as it starts, no text
  // recorded. The canvas's text recorder stays.
  void clear();

 private:
  QImage image_;
  Canvas canvas_;
};

// The steps of the runs by the names an observer is given.
namespace step {
inline constexpr std::string_view kFullPaint = "drawEverything";  // starts the full paint
inline constexpr std::string_view kReadoutsAndStrip = "drawScreen";
inline constexpr std::string_view kAxis = "drawAxis";
inline constexpr std::string_view kChart = "drawChart";
inline constexpr std::string_view kApparatus = "drawApparatus";
inline constexpr std::string_view kSpectrumScale = "drawSpectrumScale";
}  // namespace step

// Runs the drawings on one client surface in their fixed orders. Pen, brush
// and font carry over from each drawing to the next, and the drawings rely
// on it: the spectrum scale outlines its frame with the black pen the axis
// leaves. The read-outs and the strip always come first; the chart comes
// after the axis so that it covers the top of the ticks.
//
// To learn what text shows where (to draw it again at another size), give
// the surface's canvas a TextRecorder: the texts of the figure's bitmap are
// recorded in client coordinates too.
class PaintProgramme {
 public:
  using Observer = std::function<void(std::string_view step)>;

  explicit PaintProgramme(Canvas& client) : client_(client) {}

  // Called with each step's name as the step starts. An observer that
  // throws stops the run there, as a failing step does.
  void setObserver(Observer observer) { observer_ = std::move(observer); }

  // Everything, as the window first shows it: read-outs and strip, axis,
  // chart, apparatus, spectrum scale. Returns the region changed: the whole
  // surface.
  QRegion paintAll(const Frame& frame);
  // What a change of the experiment redraws: read-outs and strip, chart
  // (with the kept pattern's label above it while there is one, and once
  // more to take it away), apparatus; never the axis or the scale. Returns
  // the region changed.
  QRegion redrawAfterChange(const Frame& frame);

  // What the last run changed; after a step threw, what it changed before.
  const QRegion& changed() const { return changed_; }

 private:
  void enter(std::string_view step);
  void drawReadoutsAndStrip(const Frame& frame);
  void drawAxis();
  void drawChart(const Frame& frame);
  void drawApparatus(const Frame& frame);
  void drawSpectrumScale();

  Canvas& client_;
  Observer observer_;
  QRegion changed_;
  bool keptLabelShown_ = false;
};

}  // namespace render
