/*
 * Draws a finished frame on the client surface in a fixed sequence of steps and gathers the region
 * they change. Each step announces itself first, then draws, then adds its area, so a step that
 * throws leaves the areas recorded before it. The full paint adds the axis and the spectrum scale
 * to the steps that a change repeats. Between runs the programme remembers whether a kept label is
 * on the surface.
 */
#include "render/paint_programme.h"

#include "look/color.h"
#include "optics/vector_state.h"
#include "render/figure.h"
#include "render/layout.h"

namespace render {

ClientSurface::ClientSurface() : image_(kClientSize, QImage::Format_RGB32), canvas_(&image_) { clear(); }

void ClientSurface::clear() {
  // Held across the canvas's replacement below, which would otherwise lose the recorder.
  TextRecorder* texts = canvas_.textRecorder();
  image_.fill(look::kBtnFace.toQRgb());
  canvas_ = Canvas(&image_);
  canvas_.brush.color = look::kBtnFace;
  canvas_.font = Font{};
  canvas_.setTextRecorder(texts);
  if (texts != nullptr) texts->clear();
}

QRegion PaintProgramme::paintAll(const Frame& frame) {
  changed_ = QRegion();
  keptLabelShown_ = false;  // on a surface as fresh as the first
  enter(step::kFullPaint);
  drawReadoutsAndStrip(frame);
  drawAxis();
  drawChart(frame);
  drawApparatus(frame);
  drawSpectrumScale();
  // Covers the axis and the scale too, whose steps add no area of their own.
  changed_ += QRect(0, 0, client_.width(), client_.height());
  return changed_;
}

QRegion PaintProgramme::redrawAfterChange(const Frame& frame) {
  changed_ = QRegion();
  drawReadoutsAndStrip(frame);
  drawChart(frame);
  drawApparatus(frame);
  return changed_;
}

void PaintProgramme::enter(std::string_view step) {
  // Each step's arithmetic after the text the step before drew.
  optics::clearUpperVectorHalves();
  if (observer_) observer_(step);
}

void PaintProgramme::drawReadoutsAndStrip(const Frame& frame) {
  enter(step::kReadoutsAndStrip);
  changed_ += drawReadouts(client_, frame.readouts);
  drawStrip(client_, frame.strip, frame.kept ? &frame.kept->strip : nullptr);
  changed_ += kStripArea;
}

void PaintProgramme::drawAxis() {
  enter(step::kAxis);
  // Qualified because the member of the same name hides the free function; the chart and apparatus
  // steps do the same.
  render::drawAxis(client_);
}

void PaintProgramme::drawChart(const Frame& frame) {
  enter(step::kChart);
  std::vector<ChartCurve> curves;
  // Thin curves enter the list first, then the kept one, then the live curve at the end.
  for (std::size_t i = 0; i < frame.thinCurves.size(); ++i)
    curves.push_back({frame.thinCurves[i], frame.thinColours[i], 1});
  if (frame.kept) curves.push_back({frame.kept->profile.chartRow, frame.kept->curve, 1, true});
  curves.push_back({frame.profile.chartRow, frame.curve});
  render::drawChart(client_, curves);
  changed_ += kChartArea;
  // The label's room only while there is a label, or to take one away.
  if (frame.kept || keptLabelShown_) {
    // With the reference just gone, this runs once with an empty label, and the flag then turns
    // false so that later redraws leave the area alone.
    changed_ += drawKeptLabel(client_, frame.keptLabel, frame.kept ? frame.kept->curve : look::kBlack);
    keptLabelShown_ = frame.kept != nullptr;
  }
}

void PaintProgramme::drawApparatus(const Frame& frame) {
  enter(step::kApparatus);
  // In white light frame.light is the white 550 nm row, so the fronts keep a definite spacing.
  render::drawApparatus(client_, frame.experiment.positions(), frame.light);
  changed_ += kFigureArea;
}

void PaintProgramme::drawSpectrumScale() {
  enter(step::kSpectrumScale);
  render::drawScale(client_, optics::kSpectrum, kClientSize);
}

}  // namespace render
