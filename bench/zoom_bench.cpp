// The client surface shown larger: what a change costs before the copy to
// the screen, at 1 and at 3, and the enlarged surface made anew, as a
// change of zoom level makes it.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QLocale>
#include <QPainter>
#include <sys/mman.h>

#include <cstddef>

#include "optics/experiment.h"
#include "render/enlarged.h"
#include "render/paint_programme.h"
#include "tests/support/enlarged_check.h"

namespace {

constexpr optics::Experiment kExperiment{optics::ControlPositions{121, 30, 195, 40}};
constexpr optics::Experiment kNext{optics::ControlPositions{122, 30, 195, 40}};

struct Painted : testing_support::PaintedSurface {
  Painted() : PaintedSurface(kExperiment) {}
};

// A key press's share before the window's copy to the screen: the change
// redraw with the texts recorded, then, at a zoom level, the bands where the
// pictures differ enlarged and copied onto a window-sized picture.
void BM_ChangeShownAt(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  Painted painted;
  render::EnlargedSurface enlarged;
  if (level > 1) enlarged.rebuild(painted.surface.image(), painted.texts, level);
  QImage shown = painted.surface.image().copy();
  QImage window(render::kClientSize * level, QImage::Format_RGB32);
  window.fill(0);
  bool odd = false;
  for (auto _ : state) {
    const QRegion changed =
        painted.programme.redrawAfterChange(render::sceneOf(odd ? kNext : kExperiment, QLocale::c()));
    QPainter painter(&window);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (level == 1) {
      for (const QRect& r : changed) painter.drawImage(r.topLeft(), painted.surface.image(), r);
    } else {
      const QRegion bands = render::differingBands(shown, painted.surface.image(), changed, 8);
      QPainter keep(&shown);
      keep.setCompositionMode(QPainter::CompositionMode_Source);
      for (const QRect& r : changed) keep.drawImage(r.topLeft(), painted.surface.image(), r);
      for (const QRect& r : enlarged.refresh(painted.surface.image(), painted.texts, bands)) {
        const QRect at(r.topLeft() * level, r.size() * level);
        painter.drawImage(at.topLeft(), enlarged.image(), at);
      }
    }
    odd = !odd;
    benchmark::DoNotOptimize(window.constBits());
  }
}
BENCHMARK(BM_ChangeShownAt)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

// The whole enlarged surface made anew, as after a change of level.
void BM_EnlargeEverything(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  Painted painted;
  render::EnlargedSurface enlarged;
  for (auto _ : state) {
    enlarged.rebuild(painted.surface.image(), painted.texts, level);
    benchmark::DoNotOptimize(enlarged.image().constBits());
  }
}
BENCHMARK(BM_EnlargeEverything)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMicrosecond);

// A change of level gives the window a new size, and Qt a new picture of it
// to paint into: memory touched for the first time. What that costs on this
// machine, against painting into memory used before (the whole window at
// 3, 1896 x 1358 pixels).
void BM_WindowAt3IntoFreshMemory(benchmark::State& state) {
  constexpr std::size_t kBytes = std::size_t{1896} * 1358 * 4;
  for (auto _ : state) {
    // Fresh pages from the system, as a new shared-memory picture gets them.
    void* memory = mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
      state.SkipWithError("mmap failed");
      break;
    }
    QImage window(static_cast<uchar*>(memory), 1896, 1358, QImage::Format_RGB32);
    window.fill(0xff102030);
    benchmark::DoNotOptimize(window.constBits());
    munmap(memory, kBytes);
  }
}
BENCHMARK(BM_WindowAt3IntoFreshMemory)->Unit(benchmark::kMicrosecond);

void BM_WindowAt3IntoUsedMemory(benchmark::State& state) {
  QImage window(1896, 1358, QImage::Format_RGB32);
  for (auto _ : state) {
    window.fill(0xff102030);
    benchmark::DoNotOptimize(window.constBits());
  }
}
BENCHMARK(BM_WindowAt3IntoUsedMemory)->Unit(benchmark::kMicrosecond);

}  // namespace
