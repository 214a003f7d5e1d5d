// The client surface shown larger: what a change costs before the copy to
// the screen, at 1 and at 3, and the enlarged surface made anew, as a
// change of zoom level makes it.
#include <benchmark/benchmark.h>
#include <sys/mman.h>

#include <QImage>
#include <QLocale>
#include <QPainter>
#include <cstddef>

#include "look/zoom.h"
#include "optics/experiment.h"
#include "render/enlarged.h"
#include "render/layout.h"
#include "render/paint_programme.h"
#include "tests/support/enlarged_check.h"

namespace {

constexpr optics::Experiment kExperiment{optics::ControlPositions{121, 30, 195, 40}};
constexpr optics::Experiment kNext{optics::ControlPositions{122, 30, 195, 40}};

// The whole window at 3, menu bar included, 1896 x 1358 pixels.
constexpr QSize kWindowAt3(render::kClientSize.width() * 3, render::kClientSize.height() * 3 + 56);

struct Painted : testing_support::PaintedSurface {
  Painted() : PaintedSurface(kExperiment) {}
};

// A key press's share before the window's copy to the screen: the change
// redraw with the texts recorded, then, at a zoom level (in eighths: 8 is
// 1, 25 the fitted 3.125), the bands where the pictures differ enlarged and
// copied onto a window-sized picture.
void BM_ChangeShownAt(benchmark::State& state) {
  const double level = static_cast<double>(state.range(0)) / 8;
  Painted painted;
  render::EnlargedSurface enlarged;
  if (level > 1) enlarged.rebuild(painted.surface.image(), painted.texts, level);
  QImage window(look::zoomed(render::kClientSize, level), QImage::Format_RGB32);
  window.fill(0);
  bool odd = false;
  for (auto _ : state) {
    const QRegion changed =
        painted.programme.redrawAfterChange(render::frameOf(odd ? kNext : kExperiment, QLocale::c()));
    QPainter painter(&window);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (level == 1) {
      for (const QRect& r : changed) painter.drawImage(r.topLeft(), painted.surface.image(), r);
    } else {
      for (const QRect& r : enlarged.showChange(painted.surface.image(), painted.texts, changed)) {
        const QRect at = look::zoomed(r, level);
        painter.drawImage(at.topLeft(), enlarged.image(), at);
      }
    }
    odd = !odd;
    benchmark::DoNotOptimize(window.constBits());
  }
}
BENCHMARK(BM_ChangeShownAt)->Arg(8)->Arg(24)->Arg(12)->Arg(25)->Unit(benchmark::kMicrosecond);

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
// 3).
void BM_WindowAt3IntoFreshMemory(benchmark::State& state) {
  constexpr std::size_t kBytes = static_cast<std::size_t>(kWindowAt3.width()) * kWindowAt3.height() * 4;
  for (auto _ : state) {
    // Fresh pages from the system, as a new shared-memory picture gets them.
    void* memory = mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
      state.SkipWithError("mmap failed");
      break;
    }
    QImage window(static_cast<uchar*>(memory), kWindowAt3.width(), kWindowAt3.height(), QImage::Format_RGB32);
    window.fill(0xff102030);
    benchmark::DoNotOptimize(window.constBits());
    munmap(memory, kBytes);
  }
}
BENCHMARK(BM_WindowAt3IntoFreshMemory)->Unit(benchmark::kMicrosecond);

void BM_WindowAt3IntoUsedMemory(benchmark::State& state) {
  QImage window(kWindowAt3, QImage::Format_RGB32);
  for (auto _ : state) {
    window.fill(0xff102030);
    benchmark::DoNotOptimize(window.constBits());
  }
}
BENCHMARK(BM_WindowAt3IntoUsedMemory)->Unit(benchmark::kMicrosecond);

}  // namespace
