#include "render/displays.h"

namespace render {

void drawScale(Canvas& c, const optics::Spectrum& spectrum, QSize client) {
  const TextMapModeGuard plainPixelsAfterwards(c);
  c.setMapMode(MapMode::Anisotropic);
  c.setWindowExt(1680, 820);
  c.setViewportExt(client.width(), client.height());

  c.brush.color = look::kBlack;
  c.rectangle(1166, 300, 1616, 340);
  // About 2.7 rows share a pixel column; the last drawn, the longest
  // wavelength, is the one that shows.
  for (int r = 1; r <= optics::kSpectrumRows; ++r) {
    const optics::SpectrumRow row = spectrum.row(r);
    c.pen.color = look::rgb(row.r, row.g, row.b);
    c.moveTo(r + 1200, 300);
    c.lineTo(r + 1200, 340);
  }
}

}  // namespace render
