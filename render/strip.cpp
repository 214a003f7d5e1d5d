#include <array>
#include <cmath>

#include "render/displays.h"

namespace render {

namespace {

// Component × intensity, formed exactly and rounded half to even.
int scaled(int component, double intensity) {
  return static_cast<int>(std::nearbyint(static_cast<long double>(component) * intensity));
}

}  // namespace

Color stripColour(const optics::SpectrumRow& light, double intensity) {
  return look::rgb(scaled(light.r, intensity), scaled(light.g, intensity), scaled(light.b, intensity));
}

void drawStrip(Canvas& target, const optics::SpectrumRow& light, const optics::Params& params) {
  const auto intensities = optics::checked([&] {
    std::array<double, kScreenColumns> values{};
    for (int i = 0; i < kScreenColumns; ++i) values[i] = optics::intensity(kCentreColumn - i, params);
    return values;
  });

  Bitmap strip(kStripArea.width(), kStripArea.height());
  Canvas& c = strip.canvas();
  for (int i = 0; i < kScreenColumns; ++i) {
    const double I = intensities[i];
    c.pen.color = stripColour(light, I);
    c.moveTo(i, 0);
    c.lineTo(i, 40);
  }
  target.draw(kStripArea.x(), kStripArea.y(), strip);
}

}  // namespace render
