// The client surface shown larger: what a change costs before the copy to
// the screen (the change redraw with its texts recorded, at 1), and the
// surface painted enlarged with its texts, for a change and for a whole
// window (a change of zoom level or an uncovered window).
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
// redraw with the texts recorded, then, at a zoom level, the changed part
// painted enlarged onto a window-sized picture.
void BM_ChangeShownAt(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  Painted painted;
  QImage window(render::kClientSize * level, QImage::Format_RGB32);
  window.fill(0);
  bool odd = false;
  for (auto _ : state) {
    const QRegion changed =
        painted.programme.redrawAfterChange(render::sceneOf(odd ? kNext : kExperiment, QLocale::c()));
    QPainter painter(&window);
    if (level == 1) {
      for (const QRect& r : changed) painter.drawImage(r.topLeft(), painted.surface.image(), r);
    } else {
      render::paintEnlarged(painter, painted.surface.image(), painted.texts, level, changed);
    }
    odd = !odd;
    benchmark::DoNotOptimize(window.constBits());
  }
}
BENCHMARK(BM_ChangeShownAt)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

// The whole client area painted enlarged, as after a change of level.
void BM_WholeSurfaceShownAt(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  Painted painted;
  QImage window(render::kClientSize * level, QImage::Format_RGB32);
  window.fill(0);
  const QRegion all(QRect(QPoint(), render::kClientSize));
  for (auto _ : state) {
    QPainter painter(&window);
    render::paintEnlarged(painter, painted.surface.image(), painted.texts, level, all);
    benchmark::DoNotOptimize(window.constBits());
  }
}
BENCHMARK(BM_WholeSurfaceShownAt)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMicrosecond);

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
