#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "look/color.h"
#include "render/raster.h"
#include "render/text_recorder.h"

namespace render {

class Bitmap;

struct Pen {
  Color color = look::kBlack;
  int width = 1;  // pixels
};

// Always a solid brush: shapes are filled with it and text cells are painted
// with it.
struct Brush {
  Color color = look::kWhite;
};

enum class MapMode {
  Text,         // one logical unit is one pixel
  Anisotropic,  // logical = window extents, mapped onto viewport extents:
                // device = logical * viewport / window, halves rounded up,
                // both origins at 0; pen widths stay in pixels
};

// A small pixel canvas over a QImage with the conventions the drawings rely
// on:
//  - lineTo paints from the current position up to, not including, the end
//    point, and leaves the current position at the end point;
//  - a pen wider than one pixel is centred on the line, widened across it
//    (flat ends); for an even width the extra pixel goes up or left;
//  - rectangle(x1, y1, x2, y2) fills with the brush and outlines with the pen,
//    the right column x2 and bottom row y2 excluded, corners in either order;
//    a wider pen's outline is a band of that width inside the area;
//  - polygon outlines with the pen and fills with the brush; every vertex is
//    painted;
//  - arc draws the part of the ellipse inscribed in its box from the ray
//    through the start point counter-clockwise (as seen on screen) to the ray
//    through the end point, one pixel thick in the pen colour; equal rays
//    draw the whole ellipse;
//  - textOut puts the top-left corner of the text cell at the point and paints
//    the cell with the brush colour;
//  - everything is clipped to the image.
// Pen, brush, font, current position and mapping mode persist between calls.
class Canvas {
 public:
  // The image must outlive the canvas and be of Format_RGB32.
  explicit Canvas(QImage* target);

  Pen pen;
  Brush brush;
  Font font;

  void moveTo(int x, int y);
  void lineTo(int x, int y);
  // As lineTo, but the end point is painted too: it ends a path.
  void lineToAndEnd(int x, int y);
  Point penPos() const { return pos_; }

  void rectangle(int x1, int y1, int x2, int y2);
  // Fills the area (device pixels) with the brush, without an outline.
  void fillRect(const QRect& area);
  void polygon(std::span<const Point> points);
  void polygon(std::initializer_list<Point> points);
  void arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);

  // Returns the cell it painted, in pixels.
  QRect textOut(int x, int y, const QString& text);
  // Width and height in pixels of the text cell textOut would paint.
  QSize textExtent(const QString& text) const;

  // Copies the bitmap with its top-left corner at (x, y); a recording
  // canvas takes over the texts the bitmap recorded.
  void draw(int x, int y, const Bitmap& bitmap);

  // Records the texts painted from now on, until set to nullptr. Without a
  // recorder a canvas does nothing more than paint.
  void setTextRecorder(TextRecorder* recorder) { recorder_ = recorder; }
  TextRecorder* textRecorder() const { return recorder_; }

  void setMapMode(MapMode mode);
  MapMode mapMode() const { return mapMode_; }
  // A window extent with a zero component would divide by zero; such a call
  // leaves the extents as they were.
  void setWindowExt(int cx, int cy);
  void setViewportExt(int cx, int cy);

  int width() const { return image_->width(); }
  int height() const { return image_->height(); }
  const QImage& image() const { return *image_; }
  // The colour at device pixel (x, y); throws std::out_of_range outside the
  // image.
  Color pixel(int x, int y) const;

 private:
  struct TextCell;

  Point toDevice(int x, int y) const;
  TextCell layoutText(const QString& text) const;

  // Every drawing call starts here with the device pixels it may paint:
  // the recorder, if any, learns that the texts there are painted over, and
  // the raster it gets detaches the image once for the whole call.
  Raster paint(const QRect& deviceArea);
  // The bounding box of a path through the points, widened by the pen on
  // every side.
  QRect strokeBounds(std::span<const Point> devicePoints) const;
  void strokeLine(Raster& raster, Point from, Point to, bool paintEnd = false);

  QImage* image_;
  TextRecorder* recorder_ = nullptr;
  Point pos_{};
  MapMode mapMode_ = MapMode::Text;
  QSize windowExt_{1, 1};
  QSize viewportExt_{1, 1};
};

// Restores plain pixel mapping when it goes out of scope, also when the
// drawing in between throws. The extents are left as they are.
class TextMapModeGuard {
 public:
  explicit TextMapModeGuard(Canvas& canvas) : canvas_(canvas) {}
  ~TextMapModeGuard() { canvas_.setMapMode(MapMode::Text); }
  TextMapModeGuard(const TextMapModeGuard&) = delete;
  TextMapModeGuard& operator=(const TextMapModeGuard&) = delete;

 private:
  Canvas& canvas_;
};

// An off-screen image with its own canvas; a fresh one is white with a black
// one-pixel pen, a white brush and the default font.
class Bitmap {
 public:
  Bitmap(int width, int height);
  // A bitmap to be copied onto destination: while destination records its
  // texts, the bitmap records its own, for destination to take over.
  Bitmap(int width, int height, const Canvas& destination);
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;

  int width() const { return image_.width(); }
  int height() const { return image_.height(); }
  Canvas& canvas() { return canvas_; }
  const QImage& image() const { return image_; }
  // The texts it shows, if it records them; otherwise nullptr.
  const TextRecorder* texts() const { return texts_.get(); }

 private:
  QImage image_;
  Canvas canvas_;
  std::unique_ptr<TextRecorder> texts_;
};

}  // namespace render
