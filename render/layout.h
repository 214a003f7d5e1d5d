#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

#include "optics/quantity.h"

// Where everything stands on the main window's client area, in its pixels:
// the controls, their captions and the drawings. The window places its
// widgets here, the drawings paint here, assistive technology and the tests'
// X driver look here.
namespace render {

inline constexpr QSize kClientSize{632, 434};

// --- Drawings ---------------------------------------------------------------

// One pixel of the strip and the chart stands for one millimetre of the
// screen: column i shows x = 180 − i.
inline constexpr int kCentreColumn = optics::kScreenHalfWidthMm;
inline constexpr int kScreenColumns = 2 * kCentreColumn + 1;

inline constexpr QRect kChartArea{8, 14, kScreenColumns, 76};
// Its bottom row lies under the figure, which is drawn after it.
inline constexpr QRect kStripArea{8, 105, kScreenColumns, 40};
inline constexpr QRect kFigureArea{8, 144, 361, 264};

// The spectrum scale is drawn in a logical space stretched over the whole
// client area; its band there, and the client pixels that band covers
// (device = logical × client / space, halves up).
inline constexpr QSize kScaleSpace{1680, 820};
inline constexpr QRect kScaleBandLogical{1166, 300, 450, 40};
inline constexpr QRect kScaleBand{439, 159, 169, 21};

// The top-left corners of the four read-outs, in the order of the controls:
// wavelength, slit spacing, distance, slit width. Each starts just right of
// its caption.
inline constexpr std::array<QPoint, 4> kReadoutOrigins{
    {QPoint(536, 202), QPoint(548, 246), QPoint(560, 291), QPoint(554, 336)}};

// --- Controls ---------------------------------------------------------------

inline constexpr QRect kWavelengthBarArea{440, 181, 168, 17};
inline constexpr QRect kSpacingBarArea{440, 226, 168, 17};
inline constexpr QRect kDistanceBarArea{440, 271, 168, 17};
inline constexpr QRect kSlitWidthBarArea{440, 316, 168, 17};

inline constexpr QRect kWavelengthCaptionArea{450, 202, 66, 15};  // "długość fali "
inline constexpr QRect kWavelengthSymbolArea{518, 202, 19, 15};   // "λ = "
inline constexpr QRect kSpacingCaptionArea{426, 246, 120, 15};
inline constexpr QRect kDistanceCaptionArea{426, 291, 132, 15};
inline constexpr QRect kSlitWidthCaptionArea{426, 336, 126, 15};

// The slit-width option group, its two items in the group's own
// coordinates, and the λ that completes the second item.
inline constexpr QRect kSlitWidthOptionArea{448, 24, 137, 73};
inline constexpr std::array<QRect, 2> kOptionItemAreas{{QRect(8, 18, 125, 22), QRect(8, 44, 46, 22)}};
inline constexpr QRect kNarrowSlitSymbolArea{502, 70, 17, 17};

}  // namespace render
