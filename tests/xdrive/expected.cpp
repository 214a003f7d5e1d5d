#include "tests/xdrive/expected.h"

#include "optics/model.h"
#include "optics/spectrum.h"
#include "render/canvas.h"
#include "render/color.h"
#include "render/displays.h"
#include "render/figure.h"

namespace xdrive {

namespace {

const optics::Spectrum& spectrum() {
  static const optics::Spectrum table = [] {
    optics::Spectrum s;
    optics::widmo(s);
    return s;
  }();
  return table;
}

optics::Params params(const Setting& s) {
  return {static_cast<double>(spectrum().at(optics::Spectrum::kWavelength, s.wavelengthRow)),
          optics::slitSpacingMm(s.spacing), optics::distanceM(s.distance),
          s.narrowSlits ? 1 : s.width * 100};
}

}  // namespace

Displays expectedDisplays(const Setting& setting) {
  const optics::SpectrumRow light = spectrum().row(setting.wavelengthRow);
  QImage client(632, 434, QImage::Format_RGB32);
  client.fill(render::kBtnFace.toQRgb());
  render::Canvas canvas(&client);
  render::drawStrip(canvas, light, params(setting));
  render::drawChart(canvas, light, params(setting));
  render::Bitmap figure(render::kFigureWidth, render::kFigureHeight);
  render::drawFigure(figure.canvas(), setting.spacing, setting.distance, light);
  canvas.draw(kFigureArea.x(), kFigureArea.y(), figure);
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
