// The full paint and a change redraw, each against a plain fill of the
// memory it must touch: the client surface and the three bitmaps (strip,
// chart, figure). bench_main prints the ratios.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QLocale>
#include <algorithm>

#include "optics/experiment.h"
#include "render/paint_programme.h"

namespace {

// 500 nm, 0.030 mm, 1.75 m, 4000 nm: a middle of every range.
constexpr optics::Experiment kExperiment{optics::ControlPositions{121, 30, 195, 40}};

void BM_FullPaint(benchmark::State& state) {
  render::ClientSurface surface;
  render::PaintProgramme programme(surface.canvas());
  for (auto _ : state) {
    programme.paintAll(render::frameOf(kExperiment, QLocale::c()));
    benchmark::DoNotOptimize(surface.image().constBits());
  }
}
BENCHMARK(BM_FullPaint)->Unit(benchmark::kMicrosecond);

void BM_ChangeRedraw(benchmark::State& state) {
  render::ClientSurface surface;
  render::PaintProgramme programme(surface.canvas());
  for (auto _ : state) {
    programme.redrawAfterChange(render::frameOf(kExperiment, QLocale::c()));
    benchmark::DoNotOptimize(surface.image().constBits());
  }
}
BENCHMARK(BM_ChangeRedraw)->Unit(benchmark::kMicrosecond);

// The same change in white light: the frame with 381 wavelengths at every
// column, and the chart's luminance with its three thin curves.
void BM_ChangeRedrawWhite(benchmark::State& state) {
  render::ClientSurface surface;
  render::PaintProgramme programme(surface.canvas());
  const optics::Experiment white(kExperiment.positions(), optics::Light::kWhiteD65);
  for (auto _ : state) {
    programme.redrawAfterChange(render::frameOf(white, QLocale::c()));
    benchmark::DoNotOptimize(surface.image().constBits());
  }
}
BENCHMARK(BM_ChangeRedrawWhite)->Unit(benchmark::kMicrosecond);

// White light with a kept pattern in white light: the kept one taken from
// the frame before, as the window does, and drawn beside the live one.
void BM_ChangeRedrawWhiteBesideKept(benchmark::State& state) {
  render::ClientSurface surface;
  render::PaintProgramme programme(surface.canvas());
  optics::Experiment white(kExperiment.positions(), optics::Light::kWhiteD65);
  white.setReference(optics::Reference{optics::ControlPositions{}, optics::Light::kWhiteD65});
  render::Frame before = render::frameOf(white, QLocale::c());
  for (auto _ : state) {
    render::Frame frame = render::frameOf(white, QLocale::c(), &before);
    programme.redrawAfterChange(frame);
    before = std::move(frame);
    benchmark::DoNotOptimize(surface.image().constBits());
  }
}
BENCHMARK(BM_ChangeRedrawWhiteBesideKept)->Unit(benchmark::kMicrosecond);

// The floor: every pixel of the client surface and of the three bitmaps
// written once with one colour.
void BM_PlainFillOfTheSameMemory(benchmark::State& state) {
  QImage client(render::kClientSize, QImage::Format_RGB32);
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
