#include <benchmark/benchmark.h>

#include "optics/spectrum.h"
#include "render/canvas.h"
#include "render/figure.h"

namespace {

// One run of the apparatus figure as the window makes it: a fresh bitmap,
// the whole drawing, the copy into the client surface. Arguments: wavelength
// row, slit-spacing position, distance position. The shortest wavelength
// with the farthest barrier draws the most fronts.
void BM_Figure(benchmark::State& state) {
  const optics::SpectrumRow row = optics::spectrumColour(optics::wavelengthOfRow(static_cast<int>(state.range(0))));
  optics::ControlPositions positions;
  positions.spacing = static_cast<int>(state.range(1));
  positions.distance = static_cast<int>(state.range(2));
  render::Bitmap client(render::kClientSize.width(), render::kClientSize.height());
  for (auto _ : state) {
    render::Bitmap figure(render::kFigureWidth, render::kFigureHeight);
    render::drawFigure(figure.canvas(), positions, row);
    client.canvas().draw(render::kFigureArea.x(), render::kFigureArea.y(), figure);
    benchmark::DoNotOptimize(client.image().constBits());
  }
}
BENCHMARK(BM_Figure)
    ->Args({1, 20, 170})
    ->Args({381, 40, 220})
    ->Args({1, 40, 220})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace
