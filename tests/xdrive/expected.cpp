/*
 * Draws what the client area should show on a surface of its own, without the running program. The
 * pictures and the text cells come from the same full painting, so they belong together for one
 * setting; the centre colour needs the strip alone.
 */
#include "tests/xdrive/expected.h"

#include <QLocale>

#include "optics/experiment.h"
#include "optics/spectrum.h"
#include "render/displays.h"
#include "render/paint_programme.h"
#include "render/text_recorder.h"

namespace xdrive {

namespace {

optics::Experiment experimentOf(const Setting& s) {
  return optics::Experiment({s.wavelengthRow, s.spacing, s.distance, s.width, s.narrowSlits});
}

}  // namespace

Displays expectedDisplays(const Setting& setting) {
  render::ClientSurface surface;
  // The C locale fixes a decimal point in the read-outs, whatever locale the driver runs in.
  render::PaintProgramme(surface.canvas()).paintAll(render::frameOf(experimentOf(setting), QLocale::c()));
  const QImage& client = surface.image();
  return {client.copy(kChartArea), client.copy(kStripArea), client.copy(kFigureArea)};
}

QRegion expectedTextCells(const Setting& setting) {
  render::ClientSurface surface;
  render::TextRecorder texts;
  // Set before painting, as the cells are gathered from that painting's texts.
  surface.canvas().setTextRecorder(&texts);
  render::PaintProgramme(surface.canvas()).paintAll(render::frameOf(experimentOf(setting), QLocale::c()));
  QRegion cells;
  for (const render::TextRun& run : texts.runs()) cells += run.cell;
  return cells;
}

QRgb expectedStripCentre(const Setting& setting) {
  render::ClientSurface surface;
  const optics::Experiment experiment = experimentOf(setting);
  render::drawStrip(surface.canvas(), optics::kSpectrum.row(experiment.wavelengthRow()), experiment.params());
  return surface.image().pixel(kStripCentre.topLeft());
}

}  // namespace xdrive
