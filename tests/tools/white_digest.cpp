// White light's numbers over a few settings, one line each: the setting,
// a digest of every position's luminance bits, chart row and colour, and
// the colours at 0, 15, 30 and 60 mm to read. The builds for amd64, arm64
// and Windows must print the same lines (scripts/test-arm64 and
// scripts/test-windows compare them).
//
//   white_digest
#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "optics/experiment.h"
#include "optics/white_light.h"

namespace {

// FNV-1a, 64 bits.
std::uint64_t add(std::uint64_t digest, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) digest = (digest ^ bytes[i]) * 0x100000001b3ull;
  return digest;
}

}  // namespace

int main() {
  const optics::ControlPositions settings[] = {
      {121, 20, 170, 10, false}, {121, 40, 170, 100, false}, {121, 20, 220, 10, true},
      {121, 20, 185, 50, false}, {121, 33, 181, 37, false},
  };
  for (const optics::ControlPositions& s : settings) {
    for (const optics::Illuminant illuminant : {optics::Illuminant::kD65, optics::Illuminant::kA}) {
      const optics::WhiteProfile w = optics::whiteProfile(optics::Experiment(s).params(), illuminant);
      std::uint64_t digest = 0xcbf29ce484222325ull;
      for (int x = -optics::kScreenHalfWidthMm; x <= optics::kScreenHalfWidthMm; ++x) {
        std::uint64_t bits = 0;
        const double luminance = w.luminanceAt(x);
        std::memcpy(&bits, &luminance, sizeof bits);
        const int row = w.chartRowAt(x);
        const optics::Rgb8 c = w.colourAt(x);
        digest = add(digest, &bits, sizeof bits);
        digest = add(digest, &row, sizeof row);
        digest = add(digest, &c, sizeof c);
      }
      std::printf("d %d, L %d, a %d%s, %s: %016" PRIx64, s.spacing, s.distance, s.slitWidth,
                  s.narrowSlits ? " narrow" : "", illuminant == optics::Illuminant::kD65 ? "D65" : "A", digest);
      for (const int x : {0, 15, 30, 60}) {
        const optics::Rgb8 c = w.colourAt(x);
        std::printf(" %02X%02X%02X", c.r, c.g, c.b);
      }
      std::printf("\n");
    }
  }
  return 0;
}
