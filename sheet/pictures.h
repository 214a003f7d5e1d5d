#pragma once

#include <QImage>
#include <QLocale>
#include <QRect>

#include "measuring/overlay.h"
#include "render/frame.h"

// The window's pictures as they go on paper or into a file: the client area
// at a zoom level, with the measuring tools painted over it as the window
// paints them.
namespace sheet {

// The levels a picture can be exported at: the window's whole levels and
// the fitted ones' largest.
inline constexpr int kSmallestExportLevel = 1;
inline constexpr int kLargestExportLevel = 6;

// The client area at level as render::clientPicture draws it (the drawings
// enlarged exactly, their texts and the controls drawn at the level's size),
// with the tools over it as the window shows them at that level. An empty
// overlay leaves the picture exactly render::clientPicture's.
QImage pictureWithTools(const render::Frame& frame, double level, const measuring::Overlay& tools);

// The tools of a state laid out over the frame, the pointer's reading left
// out: a picture keeps what the teacher set (the ruler, the cursor, the
// marks of the orders), not where the mouse happened to be.
measuring::Overlay toolsToKeep(measuring::State state, const render::Frame& frame, const QLocale& locale);

// The parts of the client area a worksheet shows, in client pixels: the
// chart with its axis and its caption above the strip (as wide as the
// measuring tools' labels may reach), and the apparatus.
inline constexpr QRect kChartAndStrip{0, 0, render::placeOf(optics::Control::kSpacing).captionArea.left(),
                                      render::kStripShownArea.bottom() + 1};
inline constexpr QRect kApparatus = render::kFigureArea;

}  // namespace sheet
