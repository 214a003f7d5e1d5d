#include "render/paint_programme.h"

#include "look/color.h"
#include "optics/spectrum.h"
#include "render/figure.h"
#include "render/layout.h"

namespace render {

namespace {

optics::SpectrumRow lightOf(const Scene& scene) { return optics::kSpectrum.row(scene.experiment.wavelengthRow()); }

}  // namespace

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

Scene sceneOf(const optics::Experiment& experiment, const QLocale& locale) {
  return {experiment, readouts(experiment, locale)};
}

QRegion PaintProgramme::paintAll(const Scene& scene) {
  changed_ = QRegion();
  enter(step::kFullPaint);
  const ScreenProfile profile = drawReadoutsAndStrip(scene);
  drawAxis();
  drawChart(scene, profile);
  drawApparatus(scene);
  drawSpectrumScale();
  changed_ += QRect(0, 0, client_.width(), client_.height());
  return changed_;
}

QRegion PaintProgramme::redrawAfterChange(const Scene& scene) {
  changed_ = QRegion();
  const ScreenProfile profile = drawReadoutsAndStrip(scene);
  drawChart(scene, profile);
  drawApparatus(scene);
  return changed_;
}

void PaintProgramme::enter(std::string_view step) {
  if (observer_) observer_(step);
}

// The model across the screen first: should it fail, the read-outs stay as
// they were, with the pictures.
ScreenProfile PaintProgramme::drawReadoutsAndStrip(const Scene& scene) {
  enter(step::kReadoutsAndStrip);
  ScreenProfile profile = screenProfile(scene.experiment.params());
  changed_ += drawReadouts(client_, scene.readouts);
  drawStrip(client_, lightOf(scene), profile);
  changed_ += kStripArea;
  return profile;
}

void PaintProgramme::drawAxis() {
  enter(step::kAxis);
  render::drawAxis(client_);
}

void PaintProgramme::drawChart(const Scene& scene, const ScreenProfile& profile) {
  enter(step::kChart);
  render::drawChart(client_, lightOf(scene), profile);
  changed_ += kChartArea;
}

void PaintProgramme::drawApparatus(const Scene& scene) {
  enter(step::kApparatus);
  render::drawApparatus(client_, scene.experiment.positions(), lightOf(scene));
  changed_ += kFigureArea;
}

void PaintProgramme::drawSpectrumScale() {
  enter(step::kSpectrumScale);
  render::drawScale(client_, optics::kSpectrum, kClientSize);
}

}  // namespace render
