/*
 * Keeps a magnified copy of the client image in which pixels become solid blocks and texts are
 * drawn afresh. rebuild sets the factor, the pixel buffer, the block grid and the whole picture,
 * and has to come before any partial update. After that, showChange finds what differs from the
 * client image last shown and hands it to refresh, which copies the blocks first and then draws
 * the texts over them. Blocks are copied in device pixels, while texts are painted in units that
 * Qt multiplies by the ratio.
 */
#include "render/enlarged.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <vector>

#include "look/fonts.h"
#include "look/zoom.h"

namespace render {

namespace {

// Scales the rectangles one by one; those that touch still touch afterwards, because a shared edge
// lands on the same coordinate.
QRegion times(const QRegion& region, double factor) {
  QRegion out;
  for (const QRect& r : region) out += look::zoomed(r, factor);
  return out;
}

}  // namespace

// Pixel i covers x[i] up to, but not including, x[i + 1], hence one edge more than there are
// pixels. The ratio multiplies the rounded edge: factor 1.5 and ratio 2 give 0, 4, 6, 10, so
// blocks 4, 2 and 4 wide.
BlockGrid::BlockGrid(QSize source, double factor, int ratio) {
  x.resize(static_cast<std::size_t>(source.width()) + 1);
  y.resize(static_cast<std::size_t>(source.height()) + 1);
  for (std::size_t i = 0; i < x.size(); ++i) x[i] = ratio * look::zoomedCoordinate(static_cast<int>(i), factor);
  for (std::size_t i = 0; i < y.size(); ++i) y[i] = ratio * look::zoomedCoordinate(static_cast<int>(i), factor);
}

// Works out a new grid at each call; repeated copies at one factor should keep a grid and use the
// overload below.
void enlarge(const QImage& source, const QRect& area, double factor, QImage& target, int ratio) {
  enlarge(source, area, BlockGrid(source.size(), factor, ratio), target);
}

// The grid must have been made for a source of this size, and both images must hold 32-bit pixels,
// as rows are read and written as QRgb.
void enlarge(const QImage& source, const QRect& area, const BlockGrid& grid, QImage& target) {
  const auto at = [](const std::vector<int>& edges, int v) { return edges[static_cast<std::size_t>(v)]; };
  const QSize room = target.size();
  // Clipping to the source keeps the lookups within the grid, including the one at right + 1.
  QRect from = area & source.rect();
  // Only the source pixels whose whole blocks lie in the target.
  while (!from.isEmpty() && at(grid.x, from.right() + 1) > room.width()) from.setRight(from.right() - 1);
  while (!from.isEmpty() && at(grid.y, from.bottom() + 1) > room.height()) from.setBottom(from.bottom() - 1);
  if (from.isEmpty()) return;
  const int left = at(grid.x, from.left());
  const std::size_t rowBytes = sizeof(QRgb) * static_cast<std::size_t>(at(grid.x, from.right() + 1) - left);
  // Shifted to the first copied column, so that edges[x] and edges[x + 1] bound the block of
  // in[x].
  const int* edges = grid.x.data() + from.left();
  for (int y = from.top(); y <= from.bottom(); ++y) {
    const int top = at(grid.y, y);
    const int rows = at(grid.y, y + 1) - top;
    // Below a factor of 1 two edges can coincide, and the source row then has no row of its own in
    // the target.
    if (rows == 0) continue;
    const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine(y)) + from.left();
    QRgb* first = reinterpret_cast<QRgb*>(target.scanLine(top)) + left;
    QRgb* out = first;
    // fill_n returns the end of what it wrote, which is where the next block begins.
    for (int x = 0; x < from.width(); ++x) out = std::fill_n(out, edges[x + 1] - edges[x], in[x]);
    // The other rows of the blocks repeat the first.
    for (int k = 1; k < rows; ++k)
      std::memcpy(reinterpret_cast<QRgb*>(target.scanLine(top + k)) + left, first, rowBytes);
  }
}

namespace {

// Widens [left, right] to take in the pixels of columns first..last of one
// row that differ; only what lies outside the span is looked at.
void widenToDifferences(const QRgb* was, const QRgb* is, int first, int last, int& left, int& right) {
  // Stops at the first difference left of the span. With a span of 3 to 5 and differences at 1, 4
  // and 7, left becomes 1 and the loop below makes right 7, without a look at column 4.
  for (int x = first; x < left && x <= last; ++x) {
    if (was[x] != is[x]) {
      left = x;
      break;
    }
  }
  for (int x = last; x > right && x >= first; --x) {
    if (was[x] != is[x]) {
      right = x;
      break;
    }
  }
}

}  // namespace

// Cuts the area into bands of bandRows rows and keeps one column span per band. A larger bandRows
// gives fewer boxes, but takes in more unchanged pixels.
QRegion differingBands(const QImage& before, const QImage& after, const QRegion& area, int bandRows) {
  QRegion out;
  const QRect bounds = area.boundingRect() & after.rect() & before.rect();
  for (int top = bounds.top(); top <= bounds.bottom(); top += bandRows) {
    const QRegion band = area & QRect(bounds.left(), top, bounds.width(), bandRows);
    // The span starts out empty, with left beyond right, and a band without a difference leaves it
    // so and adds nothing.
    int left = bounds.right() + 1;
    int right = bounds.left() - 1;
    for (const QRect& r : band) {
      const std::size_t bytes = sizeof(QRgb) * static_cast<std::size_t>(r.width());
      for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto* was = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* is = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        // Most rows of a change are alike end to end, or differ already
        // where the span begins: both are found without a pixel loop.
        if (std::memcmp(was + r.left(), is + r.left(), bytes) == 0) continue;
        widenToDifferences(was, is, r.left(), r.right(), left, right);
      }
    }
    // Intersecting with the band keeps the box from covering gaps in the area.
    if (left <= right) out += band & QRect(left, top, right - left + 1, bandRows);
  }
  return out;
}

void EnlargedSurface::rebuild(const QImage& client, const TextRecorder& texts, double factor, int ratio) {
  // Below 1 both values are raised to 1, so each source pixel keeps at least one target pixel.
  factor_ = std::max(factor, 1.0);
  ratio_ = std::max(ratio, 1);
  const QSize size = look::zoomed(client.size(), factor_) * ratio_;
  const std::size_t needed = static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(size.height());
  // The buffer only grows; a smaller picture uses the front part of it.
  if (needed > capacity_) {
    pixels_ = std::make_unique<QRgb[]>(needed);
    capacity_ = needed;
  }
  // image_ borrows the buffer and does not own it. A replaced buffer cannot leave it dangling
  // here: needing more than the capacity means the size differs from the old image's, so the image
  // is made anew as well.
  if (image_.size() != size) {
    image_ = QImage(reinterpret_cast<uchar*>(pixels_.get()), size.width(), size.height(),
                    static_cast<qsizetype>(sizeof(QRgb)) * size.width(), QImage::Format_RGB32);
  }
  // The texts are placed at the factor and drawn at the device's resolution.
  image_.setDevicePixelRatio(ratio_);
  grid_ = BlockGrid(client.size(), factor_, ratio_);
  enlarge(client, client.rect(), grid_, image_);
  drawTexts(texts, QRegion(client.rect()));
  // A deep copy, so that later drawing on the client does not alter the state showChange compares
  // with.
  shown_ = client.copy();
}

// Does nothing before the first rebuild or after clear. It leaves shown_ alone, which showChange
// brings up to date itself.
QRegion EnlargedSurface::refresh(const QImage& client, const TextRecorder& texts, const QRegion& area) {
  if (image_.isNull() || area.isEmpty()) return {};
  QRegion redrawn = area;
  for (const TextRun& run : texts.runs()) {
    // Tested against the area, not the growing region, so one widened cell does not pull in its
    // neighbours. Those are still repaired where they overlap, since drawTexts clips to the whole
    // region.
    if (area.intersects(run.shown)) redrawn += run.shown;
  }
  for (const QRect& r : redrawn) enlarge(client, r, grid_, image_);
  drawTexts(texts, redrawn);
  return redrawn;
}

QRegion EnlargedSurface::showChange(const QImage& client, const TextRecorder& texts, const QRegion& changed) {
  constexpr int kBandRows = 8;
  // Must come before the copy below, after which the two images would no longer differ.
  const QRegion differing = differingBands(shown_, client, changed, kBandRows);
  QPainter copy(&shown_);
  // Replaces the old pixels instead of blending with them.
  copy.setCompositionMode(QPainter::CompositionMode_Source);
  for (const QRect& r : changed) copy.drawImage(r.topLeft(), client, r);
  return refresh(client, texts, differing);
}

// With a null image, refresh returns at once until the next rebuild.
void EnlargedSurface::clear() {
  image_ = QImage();
  shown_ = QImage();
  factor_ = 1;
  ratio_ = 1;
}

void EnlargedSurface::drawTexts(const TextRecorder& texts, const QRegion& area) {
  QPainter painter(&image_);
  // Goes through the runs in recorded order, so where cells overlap the later text ends up on top.
  for (const TextRun& run : texts.runs()) {
    const QRegion shown = run.shown & area;
    if (shown.isEmpty()) continue;
    // The cell is painted whole, so the clip is what confines it to the part that shows and is
    // being redrawn.
    painter.setClipRegion(times(shown, factor_));
    const QRect cell = look::zoomed(run.cell, factor_);
    // Covers the blocky letters that enlarge copied from the client; an empty text still gets its
    // background.
    painter.fillRect(cell, run.background.toQColor());
    const QString text = look::isSymbolFace(run.font.name) ? look::symbolText(run.text) : run.text;
    if (text.isEmpty()) continue;
    drawTextAt(painter, run, cell, text, factor_, ratio_);
  }
}

// cell is already enlarged, while the run's font height is not, so the factor goes to fittedFont.
void drawTextAt(QPainter& painter, const TextRun& run, const QRect& cell, const QString& shown, double factor,
                int ratio) {
  // Where the font at the factor's size would not fit the cell, the largest
  // that does: a text never loses a letter to the cell's edge.
  const QFont font = look::fittedFont(run.font.name, run.font.height, factor, shown, cell.size(), ratio);
  painter.setFont(font);
  painter.setPen(run.font.color.toQColor());
  // drawText expects the baseline, so the ascent is added to bring the top of the line to the top
  // of the cell.
  painter.drawText(cell.left(), cell.top() + QFontMetrics(font).ascent(), shown);
}

}  // namespace render
