#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "render/displays.h"

namespace render {

namespace {

// Component × intensity, formed exactly and rounded half to even. The
// intensity is m·2^-shift with a 53-bit m, so the product of m and an 8-bit
// component fits in 64 bits and is formed on integers.
int scaled(int component, double intensity) {
  if (!(intensity > 0)) return 0;
  const auto bits = std::bit_cast<std::uint64_t>(intensity);
  const int biasedExponent = static_cast<int>(bits >> 52);
  if (biasedExponent == 0) return 0;  // subnormal: far below a half
  const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int shift = 1075 - biasedExponent;  // at least 52 for an intensity up to 1
  if (shift >= 64) return 0;                // the product is below 2^61 · 2^-64
  const std::uint64_t product = static_cast<std::uint64_t>(component) * mantissa;
  std::uint64_t whole = product >> shift;
  const std::uint64_t rest = product & ((std::uint64_t{1} << shift) - 1);
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  if (rest > half || (rest == half && (whole & 1) != 0)) ++whole;
  return static_cast<int>(whole);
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
      const optics::Evaluation e = optics::evaluate(ScreenAxis::modelXMmOf(i), params);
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
  StripColours colours;
  for (int i = 0; i < kScreenColumns; ++i) colours[i] = stripColour(light, profile.intensity[i]);
  drawStrip(target, colours);
}

void drawStrip(Canvas& target, const StripColours& live, const StripColours* kept) {
  Bitmap strip(kStripArea.width(), kStripArea.height(), target);
  Canvas& c = strip.canvas();
  const int liveRows = kept != nullptr ? kStripLiveRows : kStripArea.height();
  for (int i = 0; i < kScreenColumns; ++i) {
    c.pen.color = live[i];
    c.moveTo(i, 0);
    c.lineTo(i, liveRows);
  }
  if (kept != nullptr) {
    c.pen.color = look::kReferenceDivider;
    c.moveTo(0, kStripDividerRow);
    c.lineTo(kScreenColumns, kStripDividerRow);
    for (int i = 0; i < kScreenColumns; ++i) {
      c.pen.color = (*kept)[i];
      c.moveTo(i, kStripDividerRow + 1);
      c.lineTo(i, kStripArea.height());
    }
  }
  target.draw(kStripArea.x(), kStripArea.y(), strip);
}

}  // namespace render
