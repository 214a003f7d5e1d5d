// White light against monochromatic light: the profile of a change, the
// start setting and the setting with the most fringes and the narrowest
// envelope. Target: the white profile well under the 0.3 ms of a whole
// monochrome change redraw, so that a white change costs at most twice a
// monochrome one.
#include <benchmark/benchmark.h>

#include "optics/experiment.h"
#include "optics/white_light.h"
#include "render/displays.h"

namespace {

const optics::Params kStart = optics::Experiment().params();
constexpr optics::Params kMostFringes{380, 0.040, 1.5, 10000};

void BM_MonochromeProfile(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(render::screenProfile(kStart));
}
BENCHMARK(BM_MonochromeProfile)->Unit(benchmark::kMicrosecond);

void BM_WhiteProfileD65(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(optics::whiteProfile(kStart, optics::Illuminant::kD65));
}
BENCHMARK(BM_WhiteProfileD65)->Unit(benchmark::kMicrosecond);

void BM_WhiteProfileA(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(optics::whiteProfile(kStart, optics::Illuminant::kA));
}
BENCHMARK(BM_WhiteProfileA)->Unit(benchmark::kMicrosecond);

void BM_WhiteProfileD65MostFringes(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(optics::whiteProfile(kMostFringes, optics::Illuminant::kD65));
}
BENCHMARK(BM_WhiteProfileD65MostFringes)->Unit(benchmark::kMicrosecond);

// What the same sums would cost with the model evaluated at every
// wavelength and position: the way not taken.
void BM_WhiteProfileByTheModel(benchmark::State& state) {
  for (auto _ : state) {
    double sum = 0;
    optics::Params p = kStart;
    for (int nm = optics::kFirstWavelength; nm <= optics::kLastWavelength; ++nm) {
      p.wavelengthNm = nm;
      for (int x = 0; x <= optics::kScreenHalfWidthMm; ++x) sum += optics::intensity(x, p);
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_WhiteProfileByTheModel)->Unit(benchmark::kMicrosecond);

}  // namespace
