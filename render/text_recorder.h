#pragma once

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>
#include <vector>

#include "look/color.h"
#include "look/fonts.h"

namespace render {

using look::Color;

struct Font {
  QString name = look::kWindowFont.faceName();
  // Negative: the character height (em) in pixels. Positive: the cell height
  // (ascent + descent) in pixels.
  int height = look::kWindowFont.height;
  Color color = look::kWindowText;
};

// A text cell as a canvas painted it.
struct TextRun {
  QRect cell;        // in the pixels of the surface it was recorded for
  QString text;      // as given to textOut
  Font font;         // face, height and colour as the canvas had them
  Color background;  // the brush colour the cell was filled with
  QRegion shown;     // the part of the cell no later drawing has painted over
};

// The texts that show on a surface: the text cells a canvas paints while it
// records, with those of the bitmaps copied onto it, less what later
// drawings paint over (for lines and shapes, their bounding boxes). A text
// painted over entirely is dropped, so a recorder kept for the life of a
// surface holds only the texts that show on it, in the order drawn.
class TextRecorder {
 public:
  const std::vector<TextRun>& runs() const { return runs_; }
  void clear() { runs_.clear(); }

  // A drawing is about to paint the pixels of area: what it covers of the
  // texts no longer shows.
  void paintedOver(const QRect& area);
  // A text cell just painted, as far as it lies within bounds.
  void add(TextRun run, const QRect& bounds);
  // The texts of a bitmap copied with its top-left corner at offset.
  void takeOver(const TextRecorder& copied, QPoint offset, const QRect& bounds);

 private:
  std::vector<TextRun> runs_;
};

}  // namespace render
