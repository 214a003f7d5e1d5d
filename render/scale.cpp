#include "render/displays.h"

namespace render {

void drawScale(Canvas& c, const optics::Spectrum& spectrum, QSize client) {
  const TextMapModeGuard plainPixelsAfterwards(c);
  c.setMapMode(MapMode::Anisotropic);
  c.setWindowExt(kScaleSpace.width(), kScaleSpace.height());
  c.setViewportExt(client.width(), client.height());

  const QRect& band = kScaleBandLogical;
  c.brush.color = look::kBlack;
  c.rectangle(band.left(), band.top(), band.left() + band.width(), band.top() + band.height());
  // Row r at 1200 + r. About 2.7 rows share a pixel column; the last drawn,
  // the longest wavelength, is the one that shows.
  for (int r = 1; r <= optics::kSpectrumRows; ++r) {
    const optics::SpectrumRow row = spectrum.row(r);
    c.pen.color = look::rgb(row.r, row.g, row.b);
    c.moveTo(r + 1200, band.top());
    c.lineTo(r + 1200, band.top() + band.height());
  }
}

}  // namespace render
