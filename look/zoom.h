#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringView>
#include <functional>
#include <optional>

class QWidget;

// Zoom: a window shown at level N has every size and every font N times the
// design's. The whole levels 1 to 4 are exact; a fitted level, the largest
// that the screen holds, comes in steps of kFitStep (1.125, 1.25, …). The
// program places its widgets and picks their fonts at the level itself; the
// look's style scales its own measures (frames, margins, arrow buttons,
// indicators) for every widget of a zoomed window, and menus and tool tips
// opened from one follow it.
namespace look {

inline constexpr int kSmallestZoom = 1;
inline constexpr int kLargestZoom = 4;
inline constexpr double kFitStep = 0.125;
// A fitted level stops here, on the largest screens too.
inline constexpr double kLargestFit = 6.0;

// What the user chose: a whole level, or "fit to the screen", whose level
// follows the screen.
class ZoomChoice {
 public:
  // level is taken within kSmallestZoom..kLargestZoom.
  static constexpr ZoomChoice whole(int level) {
    return ZoomChoice(level < kSmallestZoom ? kSmallestZoom : level > kLargestZoom ? kLargestZoom : level);
  }
  static constexpr ZoomChoice fitted() { return ZoomChoice(0); }

  constexpr bool isFitted() const { return whole_ == 0; }
  // The whole level; for the fitted choice, none.
  constexpr std::optional<int> wholeLevel() const { return isFitted() ? std::nullopt : std::optional(whole_); }

  // As it is kept and given: "1" to "4", or "fit"; nothing for any other text.
  QString text() const;
  static std::optional<ZoomChoice> fromText(QStringView text);

  friend constexpr bool operator==(ZoomChoice, ZoomChoice) = default;

 private:
  constexpr explicit ZoomChoice(int whole) : whole_(whole) {}
  int whole_;  // 0: fitted
};

// What decides every zoom level, from one question only: whether the window
// fits the screen at a level (within its available area with its frame, or
// within the whole screen in full screen). Level 1 always counts as fitting.
using Fits = std::function<bool(double level)>;

// The largest level in steps of kFitStep, from 1 to kLargestFit, that fits.
double fittedLevel(const Fits& fits);
// The level a choice gives: a whole level that fits as it is, one that does
// not as the largest whole level below it that does (a screen too small for
// it); the fitted choice as fittedLevel.
double levelOf(ZoomChoice choice, const Fits& fits);
// Where a zoom key goes from the level shown (whole or fitted): in to the
// next whole level above it, nothing when that does not fit or is past
// kLargestZoom (refused); out to the largest whole level below it that fits,
// never refused but at 1, which has nothing below.
std::optional<ZoomChoice> zoomedIn(double from, const Fits& fits);
std::optional<ZoomChoice> zoomedOut(double from, const Fits& fits);

// Shows window, and what opens from it, at level from now on.
void setZoomLevel(QWidget* window, double level);
// The level widget is shown at: that of its window, or, for a menu or a tool
// tip, of the window it opened from; 1 where none was set.
double zoomLevel(const QWidget* widget);

// Menus and tool tips are windows of their own, shown for the one they
// opened from, at its level.
bool opensFromParent(const QWidget* w);

// The font of the given face and design height (as resolveFont takes it) at
// level, its height rounded to a whole pixel.
QFont zoomedFont(const QString& name, int height, double level);
// The program's default font (kDefaultFont) at level.
QFont zoomedDefaultFont(double level);

// Whether text, drawn in font with its baseline at the font's ascent below
// the top-left corner of room, stays within room on a device of ratio
// device pixels to each of room's: no pixel of its ink outside, its advance
// not past the right edge. Measured by drawing it, as the glyphs' pixels
// are what shows.
bool fitsIn(const QFont& font, const QString& text, QSizeF room, double ratio = 1);
// The font of a text that must stay within room, its place at level (its
// place at 1 enlarged), on a device of ratio: that of zoomedFont where the
// text fits there, else the largest whole pixel size below it that does. A
// font's widths do not grow in proportion to its size, so the size is
// measured, not scaled. At 1 on a device of 1 the design's font, as the
// design placed the text for it.
QFont fittedFont(const QString& name, int height, double level, const QString& text, QSizeF room, double ratio = 1);

// A measure of the design at level, rounded to a whole pixel (not less than
// 1 where the design's is not 0): line widths, gaps, metrics.
int zoomedMeasure(int measure, double level);

// Where the design's coordinate v lands at level: ⌈v·level⌉. Neighbouring
// places stay neighbours, and the pixel under a widget point p is
// ⌊p / level⌋, the inverse of scaling by level.
int zoomedCoordinate(int v, double level);
// A place of the design at level, its edges mapped by zoomedCoordinate.
QRect zoomed(const QRect& r, double level);
QSize zoomed(const QSize& s, double level);
inline constexpr QRect zoomed(const QRect& r, int level) {
  return {r.x() * level, r.y() * level, r.width() * level, r.height() * level};
}

}  // namespace look
