/*
 * Draws the client area that given control positions should produce, cuts the client area out of a
 * window grab, and compares the two. The expected picture is at 1:1 while the grab may have
 * another scale, so the comparison walks the grab's device pixels and maps each back to a logical
 * one. A window too small for the client area gives a null image, which compares no pixels and
 * therefore does not match.
 */
#include "tests/xdrive/pictures.h"

#include <QColor>
#include <QLocale>
#include <cmath>

#include "render/layout.h"
#include "render/paint_programme.h"
#include "render/readouts.h"

namespace xdrive {

DrawnClient drawnClient(const optics::ControlPositions& positions,
                        const std::optional<std::array<QString, 4>>& readouts) {
  render::Frame scene = render::frameOf(optics::Experiment(positions), QLocale(QLocale::C));
  // Replaced before painting, so the picture and the cells measured below both follow the given
  // texts.
  if (readouts) {
    for (std::size_t i = 0; i < readouts->size(); ++i) scene.readouts[i].text = (*readouts)[i];
  }
  render::ClientSurface surface;
  render::TextRecorder texts;
  // Attached before the paint, since the runs are collected while it draws.
  surface.canvas().setTextRecorder(&texts);
  render::PaintProgramme(surface.canvas()).paintAll(scene);
  DrawnClient drawn{surface.image().copy(), {}, {}};
  for (const render::TextRun& run : texts.runs()) drawn.textCells.push_back(run.cell);
  render::useReadoutFont(surface.canvas());
  for (std::size_t i = 0; i < drawn.readoutCells.size(); ++i) {
    const render::Readout& r = scene.readouts[i];
    drawn.readoutCells[i] = QRect(QPoint(r.topLeft.x, r.topLeft.y), surface.canvas().textExtent(r.text));
  }
  return drawn;
}

QImage clientOf(const QImage& window, double scale) {
  // At scale 1.5 the size is 948 × 651, so a window 680 high is cut from row 29 down.
  const QSize size(static_cast<int>(std::lround(render::kClientSize.width() * scale)),
                   static_cast<int>(std::lround(render::kClientSize.height() * scale)));
  if (window.width() < size.width() || window.height() < size.height()) return {};
  return window.copy(0, window.height() - size.height(), size.width(), size.height())
      .convertToFormat(QImage::Format_RGB32);
}

Comparison compareClient(const QImage& grabbed, const QImage& expected, double scale, const QRect& region,
                         const std::vector<QRect>& ignored) {
  Comparison c;
  const bool whole = std::abs(scale - std::round(scale)) < 1e-9;
  // At scale 2 a pixel must equal its own logical pixel; at 1.5 the eight neighbours count too.
  const int reach = whole ? 0 : 1;
  // Device pixels whose centres fall inside the region.
  const int x0 = static_cast<int>(std::ceil(region.left() * scale - 0.5));
  // QRect's right() is the last column inside, so one is added for an exclusive end. Columns 10 to
  // 19 at scale 1.5 give device columns 15 to 29. Only the far ends are clipped to the grab, so
  // the region must not begin below 0.
  const int x1 = static_cast<int>(std::ceil((region.right() + 1) * scale - 0.5));
  const int y0 = static_cast<int>(std::ceil(region.top() * scale - 0.5));
  const int y1 = static_cast<int>(std::ceil((region.bottom() + 1) * scale - 0.5));
  const auto isIgnored = [&](QPoint logical) {
    for (const QRect& r : ignored) {
      if (r.contains(logical)) return true;
    }
    return false;
  };
  const auto matchesNear = [&](QPoint logical, QRgb got) {
    for (int dy = -reach; dy <= reach; ++dy) {
      for (int dx = -reach; dx <= reach; ++dx) {
        const QPoint near = logical + QPoint(dx, dy);
        if (expected.rect().contains(near) && expected.pixel(near) == got) return true;
      }
    }
    return false;
  };
  for (int y = y0; y < y1 && y < grabbed.height(); ++y) {
    for (int x = x0; x < x1 && x < grabbed.width(); ++x) {
      // Mapped from the pixel's centre: at scale 1.5 device column 16 gives 16.5 / 1.5 = 11.
      const QPoint logical(static_cast<int>(std::floor((x + 0.5) / scale)),
                           static_cast<int>(std::floor((y + 0.5) / scale)));
      // Ignored pixels are not counted, so a region ignored entirely does not match.
      if (isIgnored(logical)) continue;
      ++c.compared;
      const QRgb got = grabbed.pixel(x, y);
      if (matchesNear(logical, got)) continue;
      if (c.differing++ == 0) {
        const QRgb want = expected.rect().contains(logical) ? expected.pixel(logical) : 0;
        c.first = QStringLiteral("first at client (%1,%2), device (%3,%4): %5, expected %6")
                      .arg(logical.x())
                      .arg(logical.y())
                      .arg(x)
                      .arg(y)
                      .arg(QColor(got).name(), QColor(want).name())
                      .toStdString();
      }
    }
  }
  return c;
}

}  // namespace xdrive
