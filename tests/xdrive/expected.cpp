#include "tests/xdrive/expected.h"

#include "look/color.h"
#include "optics/experiment.h"
#include "optics/spectrum.h"
#include "render/canvas.h"
#include "render/displays.h"
#include "render/figure.h"

namespace xdrive {

namespace {

const optics::Spectrum& spectrum() {
  static const optics::Spectrum table = [] {
    optics::Spectrum s;
    optics::makeSpectrum(s);
    return s;
  }();
  return table;
}

optics::Params params(const Setting& s) {
  return optics::Experiment({s.wavelengthRow, s.spacing, s.distance, s.width, s.narrowSlits}).params();
}

}  // namespace

Displays expectedDisplays(const Setting& setting) {
  const optics::SpectrumRow light = spectrum().row(setting.wavelengthRow);
  QImage client(632, 434, QImage::Format_RGB32);
  client.fill(look::kBtnFace.toQRgb());
  render::Canvas canvas(&client);
  render::drawStrip(canvas, light, params(setting));
  render::drawChart(canvas, light, params(setting));
  render::drawApparatus(canvas, setting.spacing, setting.distance, light);
  return {client.copy(kChartArea), client.copy(kStripArea), client.copy(kFigureArea)};
}

QRgb expectedStripCentre(const Setting& setting) {
  const optics::SpectrumRow light = spectrum().row(setting.wavelengthRow);
  QImage strip(632, 434, QImage::Format_RGB32);
  render::Canvas canvas(&strip);
  render::drawStrip(canvas, light, params(setting));
  return strip.pixel(kStripCentre.topLeft());
}

}  // namespace xdrive
