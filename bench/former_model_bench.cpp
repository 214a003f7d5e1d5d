// FOR COMPARISON ONLY: the model's former 80-bit x87 evaluation, which the
// program no longer uses, per screen as the program evaluated it (half the
// screen, mirrored). Built only where long double is the x87 format.
#include <benchmark/benchmark.h>

#include "optics/experiment.h"
#include "tests/tools/extended_model.h"

namespace {

void BM_ModelPerScreen_Former80Bit(benchmark::State& state) {
  const optics::Params params = optics::Experiment().params();
  double intensity[361];
  int rows[361];
  for (auto _ : state) {
    for (int i = 0; i <= 180; ++i) {
      const extended::Evaluation e = extended::evaluate(180 - i, params);
      intensity[i] = intensity[360 - i] = e.intensity;
      rows[i] = rows[360 - i] = e.chartRow;
    }
    benchmark::DoNotOptimize(intensity);
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BM_ModelPerScreen_Former80Bit)->Unit(benchmark::kMicrosecond);

}  // namespace
