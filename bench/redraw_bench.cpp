// The redraws of the main window's displays on a client-sized surface.
// Target on a 2-core machine: the strip and the chart of one change redraw
// together under 0.3 ms median.
#include <benchmark/benchmark.h>

#include <QImage>

#include "optics/experiment.h"
#include "optics/model.h"
#include "optics/spectrum.h"
#include "render/canvas.h"
#include "render/displays.h"

namespace {

constexpr optics::Params kParams{500, 0.020, 1.5, 1000};

struct Window {
  Window() : image(render::kClientSize, QImage::Format_RGB32), canvas(&image) { image.fill(look::kBtnFace.toQRgb()); }
  QImage image;
  render::Canvas canvas;
  const optics::Spectrum& spectrum = optics::kSpectrum;
};

void BM_ModelAcrossTheScreen(benchmark::State& state) {
  for (auto _ : state) {
    double sum = 0;
    int rows = 0;
    for (int i = 0; i <= 360; ++i) {
      const optics::Evaluation e = optics::evaluate(180 - i, kParams);
      sum += e.intensity;
      rows += e.chartRow;
    }
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BM_ModelAcrossTheScreen);

// The model as one redraw evaluates it: the screen profile of the start
// setting, which the change redraw in paint_bench draws.
void BM_ModelPerScreen(benchmark::State& state) {
  const optics::Params params = optics::Experiment().params();
  for (auto _ : state) benchmark::DoNotOptimize(render::screenProfile(params));
}
BENCHMARK(BM_ModelPerScreen)->Unit(benchmark::kMicrosecond);

void BM_Strip(benchmark::State& state) {
  Window w;
  for (auto _ : state) render::drawStrip(w.canvas, w.spectrum.row(121), kParams);
}
BENCHMARK(BM_Strip);

void BM_Chart(benchmark::State& state) {
  Window w;
  for (auto _ : state) render::drawChart(w.canvas, w.spectrum.row(121), kParams);
}
BENCHMARK(BM_Chart);

void BM_Axis(benchmark::State& state) {
  Window w;
  for (auto _ : state) render::drawAxis(w.canvas);
}
BENCHMARK(BM_Axis);

void BM_Scale(benchmark::State& state) {
  Window w;
  for (auto _ : state) render::drawScale(w.canvas, w.spectrum, render::kClientSize);
}
BENCHMARK(BM_Scale);

// What a scroll bar change redraws of the displays: strip, then chart.
void BM_ChangeRedrawStripAndChart(benchmark::State& state) {
  Window w;
  for (auto _ : state) {
    render::drawStrip(w.canvas, w.spectrum.row(121), kParams);
    render::drawChart(w.canvas, w.spectrum.row(121), kParams);
  }
}
BENCHMARK(BM_ChangeRedrawStripAndChart);

}  // namespace
