// The model's numbers over a grid of settings as one digest: every
// wavelength and spacing, three distances, four slit widths and narrow
// slits, at every column of the screen, the intensity's bits, the chart row
// and the strip colour. Built for Linux and for Windows; the two must print
// the same line (scripts/test-windows compares them).
//
//   model_digest
#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "optics/experiment.h"
#include "optics/spectrum.h"
#include "render/displays.h"

namespace {

// FNV-1a, 64 bits: enough to tell two runs apart, no library needed.
class Digest {
 public:
  void add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ bytes[i]) * 0x100000001b3ull;
  }
  template <class T>
  void add(const T& v) {
    add(&v, sizeof v);
  }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325ull;
};

}  // namespace

int main() {
  Digest digest;
  long settings = 0;
  for (int wavelength = 1; wavelength <= optics::kSpectrumRows; ++wavelength) {
    for (int spacing = 20; spacing <= 40; ++spacing) {
      for (int distance : {170, 195, 220}) {
        for (int width : {10, 37, 64, 100, 0}) {
          const optics::ControlPositions p{wavelength, spacing, distance, width == 0 ? 10 : width, width == 0};
          const optics::Experiment experiment(p);
          const render::ScreenProfile profile = render::screenProfile(experiment.params());
          const optics::SpectrumRow light = optics::kSpectrum.row(experiment.wavelengthRow());
          for (int column = 0; column < render::kScreenColumns; ++column) {
            std::uint64_t bits = 0;
            std::memcpy(&bits, &profile.intensity[static_cast<std::size_t>(column)], sizeof bits);
            const look::Color colour = render::stripColour(light, profile.intensity[static_cast<std::size_t>(column)]);
            digest.add(bits);
            digest.add(profile.chartRow[static_cast<std::size_t>(column)]);
            digest.add(colour.r), digest.add(colour.g), digest.add(colour.b);
          }
          ++settings;
        }
      }
    }
  }
  std::printf("model digest over %ld settings, %ld columns: %016" PRIx64 "\n", settings,
              settings * render::kScreenColumns, digest.value());
  return 0;
}
