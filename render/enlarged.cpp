#include "render/enlarged.h"

#include <QFontMetrics>
#include <QPainter>

#include "look/fonts.h"

namespace render {

namespace {

QRect times(const QRect& r, int level) { return {r.x() * level, r.y() * level, r.width() * level, r.height() * level}; }

QRegion times(const QRegion& region, int level) {
  QRegion out;
  for (const QRect& r : region) out += times(r, level);
  return out;
}

}  // namespace

void paintEnlarged(QPainter& painter, const QImage& client, const TextRecorder& texts, int level,
                   const QRegion& area) {
  painter.save();
  // Nearest pixels, never blended: a scale by a whole number makes blocks.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.scale(level, level);
  for (const QRect& r : area) painter.drawImage(r, client, r);
  painter.restore();

  for (const TextRun& run : texts.runs()) {
    const QRegion shown = run.shown & area;
    if (shown.isEmpty()) continue;
    painter.save();
    painter.setClipRegion(times(shown, level));
    const QRect cell = times(run.cell, level);
    painter.fillRect(cell, run.background.toQColor());
    const QString text = look::isSymbolFace(run.font.name) ? look::symbolText(run.text) : run.text;
    const QFont font = look::resolveFont(run.font.name, run.font.height * level);
    painter.setFont(font);
    painter.setPen(run.font.color.toQColor());
    painter.drawText(cell.left(), cell.top() + QFontMetrics(font).ascent(), text);
    painter.restore();
  }
}

}  // namespace render
