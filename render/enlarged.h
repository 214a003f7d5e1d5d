#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <cstddef>
#include <memory>

#include "render/canvas.h"

// The client surface shown larger: at a whole factor N every pixel of the
// 1:1 image becomes an N × N block, so the pictures stay exactly what the
// drawings painted, while every text that shows is drawn again at N times
// its size over its cell, so that it reads crisp rather than blocky.
namespace render {

// Copies area of source into target enlarged: source pixel (x, y) fills the
// factor × factor block at (x·factor, y·factor). Both images of
// Format_RGB32; target at least factor times source's size.
void enlarge(const QImage& source, const QRect& area, int factor, QImage& target);

// Draws the text run again at factor times its size: its cell, enlarged, is
// filled with the run's background and holds the text at factor times the
// font's height, its top-left corner at the enlarged cell's. Only the part
// of the run that shows and lies in within (client pixels) is painted.
void drawTextEnlarged(QImage& target, const TextRun& run, int factor, const QRegion& within);

class EnlargedSurface {
 public:
  int factor() const { return factor_; }
  // The enlarged picture; null before the first rebuild.
  const QImage& image() const { return image_; }

  // Everything anew, at this factor (2 or more).
  void rebuild(const QImage& client, const TextRecorder& texts, int factor);
  // Only what changed, in client pixels, at the factor of the last rebuild.
  void refresh(const QImage& client, const TextRecorder& texts, const QRegion& changed);
  // Lets the picture go, as a factor of 1 needs none. Its memory is kept
  // for the next rebuild: a fresh picture of millions of pixels costs more
  // to touch the first time than to draw.
  void clear();

 private:
  std::unique_ptr<QRgb[]> pixels_;
  std::size_t capacity_ = 0;
  QImage image_;
  int factor_ = 1;
};

}  // namespace render
