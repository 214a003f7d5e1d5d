#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>
#include <cstddef>
#include <memory>
#include <vector>

#include "render/canvas.h"

class QPainter;

// The client surface shown larger: at a whole factor N every pixel of the
// 1:1 image becomes an N × N block, and at a fractional factor f the block
// of its nearest neighbours, columns ⌈x·f⌉ to ⌈(x+1)·f⌉ − 1 (look::zoomed),
// so the pictures keep every pixel's one colour, while every text that
// shows is drawn again at f times its size over its cell, so that it reads
// crisp rather than blocky.
namespace render {

// Copies area of source into target enlarged: source pixel (x, y) fills the
// block look::zoomed(QRect(x, y, 1, 1), factor), each of its pixels ratio ×
// ratio pixels of target (a screen that Qt scales by a whole ratio). Both
// images of Format_RGB32; target at least that large.
void enlarge(const QImage& source, const QRect& area, double factor, QImage& target, int ratio = 1);

// Where the edges of a picture's columns and rows land when enlarged: edge
// v at ratio · look::zoomedCoordinate(v, factor). Worked out once per
// factor, not once per pixel of every change.
struct BlockGrid {
  BlockGrid() = default;
  BlockGrid(QSize source, double factor, int ratio);
  std::vector<int> x;  // width + 1 edges
  std::vector<int> y;  // height + 1 edges
};
void enlarge(const QImage& source, const QRect& area, const BlockGrid& grid, QImage& target);

// Where the two pictures of the same size differ within area, as one box per
// band of rows (a box spans the band's differing columns): far fewer pixels
// than area for a change that moves thin lines, in few enough boxes to send
// to the screen.
QRegion differingBands(const QImage& before, const QImage& after, const QRegion& area, int bandRows);

// Draws a text run anew at factor over its cell there (look::zoomed of its
// cell), the text as it shows (Greek for the Symbol face), in the largest
// font up to the factor's size that keeps it within the cell on a device of
// ratio (the painter's). Draws no background and sets no clip.
void drawTextAt(QPainter& painter, const TextRun& run, const QRect& cell, const QString& shown, double factor,
                int ratio = 1);

// The enlarged surface, kept between repaints so that a repaint only copies
// it.
class EnlargedSurface {
 public:
  // Device pixels per client pixel: the level times the screen's ratio.
  double factor() const { return factor_ * ratio_; }
  int ratio() const { return ratio_; }
  // The enlarged picture, in the pixels of the device; null before the
  // first rebuild.
  const QImage& image() const { return image_; }

  // Everything anew, at this factor (at least 1), on a screen that Qt
  // scales by a whole ratio: the pictures' blocks of the factor each ratio
  // × ratio device pixels, as the widgets at the factor stand, and the
  // texts drawn at the device's resolution.
  void rebuild(const QImage& client, const TextRecorder& texts, double factor, int ratio = 1);
  // Brings area (client pixels) up to date, widened to the whole cells of
  // the texts it touches, as a text is drawn whole; returns what it redrew.
  QRegion refresh(const QImage& client, const TextRecorder& texts, const QRegion& area);
  // After a drawing changed the client surface within changed: refreshes
  // only the bands of rows where its pixels differ from those last shown
  // (every pixel put on the screen costs the factor squared) and returns
  // what it redrew.
  QRegion showChange(const QImage& client, const TextRecorder& texts, const QRegion& changed);
  // Lets the picture go, as a factor of 1 needs none. Its memory is kept
  // for the next rebuild: a fresh picture of millions of pixels costs more
  // to touch the first time than to draw.
  void clear();

 private:
  void drawTexts(const TextRecorder& texts, const QRegion& area);

  std::unique_ptr<QRgb[]> pixels_;
  std::size_t capacity_ = 0;
  QImage image_;
  BlockGrid grid_;
  // The client surface as the enlarged picture shows it.
  QImage shown_;
  double factor_ = 1;
  int ratio_ = 1;
};

}  // namespace render
