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

ScreenProfile screenProfile(const optics::Params& params) {
  return optics::checked([&] {
    ScreenProfile profile;
    // x and −x change only the signs of β and α, which cos² and the squared
    // sin α / α cancel to the last bit: one half of the screen gives both.
    for (int i = 0; i <= kCentreColumn; ++i) {
      const optics::Evaluation e = optics::evaluate(kCentreColumn - i, params);
      const int mirror = kScreenColumns - 1 - i;
      profile.intensity[i] = profile.intensity[mirror] = e.intensity;
      profile.chartRow[i] = profile.chartRow[mirror] = e.chartRow;
    }
    return profile;
  });
}

void drawStrip(Canvas& target, const optics::SpectrumRow& light, const optics::Params& params) {
  drawStrip(target, light, screenProfile(params));
}

void drawStrip(Canvas& target, const optics::SpectrumRow& light, const ScreenProfile& profile) {
  const auto& intensities = profile.intensity;
  Bitmap strip(kStripArea.width(), kStripArea.height(), target);
  Canvas& c = strip.canvas();
  for (int i = 0; i < kScreenColumns; ++i) {
    const double I = intensities[i];
    c.pen.color = stripColour(light, I);
    c.moveTo(i, 0);
    c.lineTo(i, kStripArea.height());
  }
  target.draw(kStripArea.x(), kStripArea.y(), strip);
}

}  // namespace render
