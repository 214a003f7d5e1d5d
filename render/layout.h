#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <array>

#include "optics/experiment.h"

// Where everything stands on the main window's client area, in its pixels:
// the controls, their captions and the drawings. The window places its
// widgets here, the drawings paint here, assistive technology and the tests'
// X driver look here.
namespace render {

inline constexpr QSize kClientSize{632, 434};

// --- Drawings ---------------------------------------------------------------

// One pixel of the strip and the chart stands for one millimetre of the
// screen.
inline constexpr int kCentreColumn = optics::kScreenHalfWidthMm;
inline constexpr int kScreenColumns = 2 * kCentreColumn + 1;

// Which column of the strip and the chart shows which x on the screen.
// Column i shows x = i − 180 mm, as the axis under the chart labels it
// (−18 cm at the left edge); the measuring tools read x so. The drawings
// evaluate the model at the mirror point, 180 − i mm, and the data files
// state that x: the pattern is symmetric, so both give the same picture.
struct ScreenAxis {
  static constexpr int xMmOf(int column) { return column - kCentreColumn; }
  // The column that shows x: the nearest whole millimetre, halves to the
  // even one. It may lie off the screen's columns.
  static int columnOf(double xMm);
  // Where the model is evaluated for a column, and back.
  static constexpr int modelXMmOf(int column) { return -xMmOf(column); }
  static constexpr int columnOfModelXMm(int xMm) { return kCentreColumn - xMm; }
};

inline constexpr QRect kChartArea{8, 14, kScreenColumns, 76};
// Its bottom row lies under the figure, which is drawn after it.
inline constexpr QRect kStripArea{8, 105, kScreenColumns, 40};
inline constexpr QRect kFigureArea{8, 144, 361, 264};
// The rows of the strip that show.
inline constexpr QRect kStripShownArea{kStripArea.left(), kStripArea.top(), kStripArea.width(),
                                       kFigureArea.top() - kStripArea.top()};
// With a kept pattern the strip shows the live one in its upper rows, a
// line, and the kept one under it.
inline constexpr int kStripLiveRows = kStripShownArea.height() / 2;
inline constexpr int kStripDividerRow = kStripLiveRows;
// The kept pattern's label, in the band above the chart right of the
// intensity axis's caption.
inline constexpr QRect kKeptLabelArea{284, 0, kClientSize.width() - 284, kChartArea.top()};
// Where its text starts, after a sample of the kept curve.
inline constexpr int kKeptLabelTextLeft = kKeptLabelArea.left() + 15;
// The pictures, chart, strip and figure: they take the focus when clicked
// and offer their menu; and the rectangle that holds them all.
inline constexpr std::array<QRect, 3> kPictureAreas{kChartArea, kStripArea, kFigureArea};
inline constexpr QRect kPicturesBounds = [] {
  int left = kPictureAreas[0].left(), top = kPictureAreas[0].top();
  int right = kPictureAreas[0].right(), bottom = kPictureAreas[0].bottom();
  for (const QRect& r : kPictureAreas) {
    left = std::min(left, r.left());
    top = std::min(top, r.top());
    right = std::max(right, r.right());
    bottom = std::max(bottom, r.bottom());
  }
  return QRect(QPoint(left, top), QPoint(right, bottom));
}();
inline bool onPictures(QPoint client) {
  for (const QRect& r : kPictureAreas) {
    if (r.contains(client)) return true;
  }
  return false;
}

// The spectrum scale is drawn in a logical space stretched over the whole
// client area; its band there, and the client pixels that band covers
// (device = logical × client / space, halves up).
inline constexpr QSize kScaleSpace{1680, 820};
inline constexpr QRect kScaleBandLogical{1166, 300, 450, 40};
inline constexpr QRect kScaleBand{439, 159, 169, 21};

// --- Controls ---------------------------------------------------------------

// How each control of optics::kControlTable shows, in its order: the
// scroll bar, the caption under it with its text, and the read-out just
// right of the caption. The wavelength's caption is followed by the symbol
// "λ = ". The name makes the widgets' object names: "wavelengthBar",
// "wavelengthCaption".
struct ControlPlace {
  optics::Control control;
  const char* name;
  QRect bar;
  const char* caption;  // Polish, marked for translation (render/texts.h)
  QRect captionArea;
  QPoint readout;  // the read-out's top-left corner
};
// The doubled r of the slit width's caption is the program's own, kept as
// it stands in Polish. A caption in any language fits its area at every
// zoom level, shortened where it must be.
// clang-format off
inline constexpr std::array<ControlPlace, optics::kControlCount> kControlPlaces{{
    {optics::Control::kWavelength, "wavelength", {440, 181, 168, 17}, QT_TRANSLATE_NOOP("render", "długość fali "),           {450, 202, 66, 15},  {536, 202}},
    {optics::Control::kSpacing,    "spacing",    {440, 226, 168, 17}, QT_TRANSLATE_NOOP("render", "odległość szczelin d ="),  {426, 246, 120, 15}, {548, 246}},
    {optics::Control::kDistance,   "distance",   {440, 271, 168, 17}, QT_TRANSLATE_NOOP("render", "odległość od ekranu L ="), {426, 291, 132, 15}, {560, 291}},
    {optics::Control::kSlitWidth,  "slitWidth",  {440, 316, 168, 17}, QT_TRANSLATE_NOOP("render", "szerrokość szczelin a ="), {426, 336, 126, 15}, {554, 336}},
}};
// clang-format on
// Where the control's read-out may reach: from its corner to the client
// area's right edge, as tall as the caption beside it.
constexpr QRect readoutRoom(const ControlPlace& place) {
  return QRect(place.readout, QPoint(kClientSize.width() - 1, place.readout.y() + place.captionArea.height() - 1));
}
constexpr const ControlPlace& placeOf(optics::Control control) {
  return kControlPlaces[static_cast<std::size_t>(control)];
}
static_assert([] {
  for (std::size_t i = 0; i < optics::kControlCount; ++i) {
    if (kControlPlaces[i].control != optics::kControlTable[i].control) return false;
  }
  return true;
}());

inline constexpr QRect kWavelengthSymbolArea{518, 202, 19, 15};  // "λ = "

// The slit-width option group, its two items in the group's own
// coordinates, and the λ that completes the second item.
inline constexpr QRect kSlitWidthOptionArea{448, 24, 137, 73};
inline constexpr std::array<QRect, 2> kOptionItemAreas{{QRect(8, 18, 125, 22), QRect(8, 44, 46, 22)}};
inline constexpr QRect kNarrowSlitSymbolArea{502, 70, 17, 17};

// Face grey below the controls, where nothing is drawn: a note for a few
// seconds (how to leave full screen) stands here, clear of the pictures.
inline constexpr QRect kNoteArea{384, 362, 240, 64};

}  // namespace render
