#include "render/enlarged.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "look/fonts.h"

namespace render {

namespace {

QRect times(const QRect& r, int factor) {
  return {r.x() * factor, r.y() * factor, r.width() * factor, r.height() * factor};
}

QRegion times(const QRegion& region, int factor) {
  QRegion out;
  for (const QRect& r : region) out += times(r, factor);
  return out;
}

}  // namespace

void enlarge(const QImage& source, const QRect& area, int factor, QImage& target) {
  const QRect from = area & source.rect() & QRect(0, 0, target.width() / factor, target.height() / factor);
  if (from.isEmpty()) return;
  const qsizetype rowBytes = sizeof(QRgb) * static_cast<std::size_t>(from.width()) * factor;
  for (int y = from.top(); y <= from.bottom(); ++y) {
    const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine(y)) + from.left();
    QRgb* first = reinterpret_cast<QRgb*>(target.scanLine(y * factor)) + from.left() * factor;
    QRgb* out = first;
    for (int x = 0; x < from.width(); ++x) {
      out = std::fill_n(out, factor, in[x]);
    }
    // The other rows of the blocks repeat the first.
    for (int k = 1; k < factor; ++k) {
      std::memcpy(reinterpret_cast<QRgb*>(target.scanLine(y * factor + k)) + from.left() * factor, first,
                  static_cast<std::size_t>(rowBytes));
    }
  }
}

namespace {

void paintRun(QPainter& painter, const TextRun& run, int factor, const QRegion& within) {
  const QRegion shown = run.shown & within;
  if (shown.isEmpty()) return;
  const QRect cell = times(run.cell, factor);
  painter.setClipRegion(times(shown, factor));
  painter.fillRect(cell, run.background.toQColor());
  const QString text = look::isSymbolFace(run.font.name) ? look::symbolText(run.text) : run.text;
  if (text.isEmpty()) return;
  const QFont font = look::resolveFont(run.font.name, run.font.height * factor);
  painter.setFont(font);
  painter.setPen(run.font.color.toQColor());
  painter.drawText(cell.left(), cell.top() + QFontMetrics(font, painter.device()).ascent(), text);
}

}  // namespace

void drawTextEnlarged(QImage& target, const TextRun& run, int factor, const QRegion& within) {
  QPainter painter(&target);
  paintRun(painter, run, factor, within);
}

void EnlargedSurface::rebuild(const QImage& client, const TextRecorder& texts, int factor) {
  factor_ = std::max(factor, 1);
  const QSize size = client.size() * factor_;
  const std::size_t needed = static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(size.height());
  if (needed > capacity_) {
    pixels_ = std::make_unique<QRgb[]>(needed);
    capacity_ = needed;
  }
  if (image_.size() != size) {
    image_ = QImage(reinterpret_cast<uchar*>(pixels_.get()), size.width(), size.height(),
                    static_cast<qsizetype>(sizeof(QRgb)) * size.width(), QImage::Format_RGB32);
  }
  enlarge(client, client.rect(), factor_, image_);
  QPainter painter(&image_);
  for (const TextRun& run : texts.runs()) paintRun(painter, run, factor_, QRegion(client.rect()));
}

void EnlargedSurface::refresh(const QImage& client, const TextRecorder& texts, const QRegion& changed) {
  if (image_.isNull() || changed.isEmpty()) return;
  for (const QRect& r : changed) enlarge(client, r, factor_, image_);
  QPainter painter(&image_);
  for (const TextRun& run : texts.runs()) {
    if (changed.intersects(run.cell)) paintRun(painter, run, factor_, changed);
  }
}

void EnlargedSurface::clear() {
  image_ = QImage();
  factor_ = 1;
}

}  // namespace render
