// The full paint and a change redraw, each against a plain fill of the
// memory it must touch: the client surface and the three bitmaps (strip,
// chart, figure). bench_main prints the ratios.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QLocale>
#include <algorithm>

#include "optics/experiment.h"
#include "optics/spectrum.h"
#include "render/canvas.h"
#include "render/displays.h"
#include "render/figure.h"
#include "render/readouts.h"

namespace {

constexpr QSize kClient{632, 434};

struct Surface {
  Surface() : image(kClient, QImage::Format_RGB32), canvas(&image) {
    image.fill(look::kBtnFace.toQRgb());
    canvas.brush.color = look::kBtnFace;
    optics::makeSpectrum(spectrum);
  }
  QImage image;
  render::Canvas canvas;
  optics::Spectrum spectrum;
  // 500 nm, 0.030 mm, 1.75 m, 4000 nm: a middle of every range.
  optics::Experiment experiment{optics::ControlPositions{121, 30, 195, 40}};
};

void changeRedraw(Surface& s) {
  const optics::SpectrumRow light = s.spectrum.row(s.experiment.wavelengthRow());
  render::drawReadouts(s.canvas, s.experiment, QLocale::c());
  render::drawStrip(s.canvas, light, s.experiment.params());
  render::drawChart(s.canvas, light, s.experiment.params());
  render::drawApparatus(s.canvas, s.experiment.positions().spacing, s.experiment.positions().distance, light);
}

void BM_FullPaint(benchmark::State& state) {
  Surface s;
  const optics::SpectrumRow light = s.spectrum.row(s.experiment.wavelengthRow());
  for (auto _ : state) {
    render::drawReadouts(s.canvas, s.experiment, QLocale::c());
    render::drawStrip(s.canvas, light, s.experiment.params());
    render::drawAxis(s.canvas);
    render::drawChart(s.canvas, light, s.experiment.params());
    render::drawApparatus(s.canvas, s.experiment.positions().spacing, s.experiment.positions().distance, light);
    render::drawScale(s.canvas, s.spectrum, kClient);
    benchmark::DoNotOptimize(s.image.constBits());
  }
}
BENCHMARK(BM_FullPaint)->Unit(benchmark::kMicrosecond);

void BM_ChangeRedraw(benchmark::State& state) {
  Surface s;
  for (auto _ : state) {
    changeRedraw(s);
    benchmark::DoNotOptimize(s.image.constBits());
  }
}
BENCHMARK(BM_ChangeRedraw)->Unit(benchmark::kMicrosecond);

// The floor: every pixel of the client surface and of the three bitmaps
// written once with one colour.
void BM_PlainFillOfTheSameMemory(benchmark::State& state) {
  QImage client(kClient, QImage::Format_RGB32);
  QImage strip(render::kStripArea.size(), QImage::Format_RGB32);
  QImage chart(render::kChartArea.size(), QImage::Format_RGB32);
  QImage figure(render::kFigureArea.size(), QImage::Format_RGB32);
  QRgb colour = 0xff102030;
  for (auto _ : state) {
    for (QImage* image : {&client, &strip, &chart, &figure}) {
      auto* bits = reinterpret_cast<QRgb*>(image->bits());
      std::fill(bits, bits + image->width() * image->height(), colour);
      benchmark::DoNotOptimize(bits);
    }
    ++colour;
  }
}
BENCHMARK(BM_PlainFillOfTheSameMemory)->Unit(benchmark::kMicrosecond);

}  // namespace
