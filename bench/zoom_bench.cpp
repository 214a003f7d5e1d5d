// The client surface shown larger: a change redraw with the texts recorded
// and the enlarged surface brought up to date, and the whole enlarged
// surface made anew, as a change of zoom level makes it.
#include <benchmark/benchmark.h>

#include <QLocale>

#include "optics/experiment.h"
#include "render/enlarged.h"
#include "render/paint_programme.h"

namespace {

constexpr optics::Experiment kExperiment{optics::ControlPositions{121, 30, 195, 40}};
constexpr optics::Experiment kNext{optics::ControlPositions{122, 30, 195, 40}};

struct Shown {
  render::ClientSurface surface;
  render::TextRecorder texts;
  render::PaintProgramme programme{surface.canvas()};
  render::EnlargedSurface enlarged;

  explicit Shown(int factor) {
    surface.canvas().setTextRecorder(&texts);
    programme.paintAll(render::sceneOf(kExperiment, QLocale::c()));
    if (factor > 1) enlarged.rebuild(surface.image(), texts, factor);
  }
};

// What a key press costs before the repaint: the change redraw with the
// texts recorded, and at a zoom level the enlarged surface's share.
void BM_ChangeRedrawRecordingTexts(benchmark::State& state) {
  const int factor = static_cast<int>(state.range(0));
  Shown shown(factor);
  bool odd = false;
  for (auto _ : state) {
    const QRegion changed = shown.programme.redrawAfterChange(render::sceneOf(odd ? kNext : kExperiment, QLocale::c()));
    if (factor > 1) shown.enlarged.refresh(shown.surface.image(), shown.texts, changed);
    odd = !odd;
    benchmark::DoNotOptimize(shown.enlarged.image().constBits());
  }
}
BENCHMARK(BM_ChangeRedrawRecordingTexts)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

// The surface's share of a change of zoom level.
void BM_EnlargeEverything(benchmark::State& state) {
  const int factor = static_cast<int>(state.range(0));
  Shown shown(1);
  for (auto _ : state) {
    shown.enlarged.rebuild(shown.surface.image(), shown.texts, factor);
    benchmark::DoNotOptimize(shown.enlarged.image().constBits());
  }
}
BENCHMARK(BM_EnlargeEverything)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
