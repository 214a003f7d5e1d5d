#include "render/paint_programme.h"

#include "look/color.h"
#include "render/figure.h"
#include "render/layout.h"

namespace render {

ClientSurface::ClientSurface() : image_(kClientSize, QImage::Format_RGB32), canvas_(&image_) { clear(); }

void ClientSurface::clear() {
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
  enter(step::kFullPaint);
  drawReadoutsAndStrip(frame);
  drawAxis();
  drawChart(frame);
  drawApparatus(frame);
  drawSpectrumScale();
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
  if (observer_) observer_(step);
}

void PaintProgramme::drawReadoutsAndStrip(const Frame& frame) {
  enter(step::kReadoutsAndStrip);
  changed_ += drawReadouts(client_, frame.readouts);
  drawStrip(client_, frame.light, frame.profile);
  changed_ += kStripArea;
}

void PaintProgramme::drawAxis() {
  enter(step::kAxis);
  render::drawAxis(client_);
}

void PaintProgramme::drawChart(const Frame& frame) {
  enter(step::kChart);
  render::drawChart(client_, frame.light, frame.profile);
  changed_ += kChartArea;
}

void PaintProgramme::drawApparatus(const Frame& frame) {
  enter(step::kApparatus);
  render::drawApparatus(client_, frame.experiment.positions(), frame.light);
  changed_ += kFigureArea;
}

void PaintProgramme::drawSpectrumScale() {
  enter(step::kSpectrumScale);
  render::drawScale(client_, optics::kSpectrum, kClientSize);
}

}  // namespace render
