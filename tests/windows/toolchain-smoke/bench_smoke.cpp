// Google Benchmark built for the target: a JPEG round trip of a screen-sized
// strip, the size of the program's pictures.
#include <benchmark/benchmark.h>

#include "jpeg_roundtrip.h"

namespace {

class Discard : public smoke::RowSink {
 public:
  void row(int, std::span<const std::uint8_t> rgb) override { benchmark::DoNotOptimize(rgb.data()); }
};

void BM_DecodeStrip(benchmark::State& state) {
  const int width = 1280;
  const int height = static_cast<int>(state.range(0));
  const auto jpeg = smoke::encode(smoke::gradient(width, height), width, height, 90);
  Discard sink;
  for (auto _ : state) {
    int w = 0;
    int h = 0;
    if (!smoke::decode(jpeg, w, h, sink)) state.SkipWithError("decode failed");
  }
  state.SetBytesProcessed(state.iterations() * width * height * 3);
}
BENCHMARK(BM_DecodeStrip)->Arg(64)->Arg(800);

}  // namespace
