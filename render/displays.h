#pragma once

#include <QSize>
#include <QString>
#include <array>
#include <span>

#include "optics/model.h"
#include "optics/spectrum.h"
#include "render/canvas.h"
#include "render/layout.h"

// The result displays of the main window, each drawn at its fixed place on
// the window's client surface.
namespace render {

// The model at every column of the strip and the chart, evaluated where
// ScreenAxis says the column's model stands. Evaluated once per change for
// both.
struct ScreenProfile {
  ScreenProfile() = default;  // not an aggregate: a brace list means Params
  std::array<double, kScreenColumns> intensity{};
  std::array<int, kScreenColumns> chartRow{};
};
// Throws optics::ArithmeticError on a fault of the model.
ScreenProfile screenProfile(const optics::Params& params);

// The colour of the screen where the relative intensity is I: each
// component of the light times I, formed exactly and rounded half to even.
Color stripColour(const optics::SpectrumRow& light, double intensity);

// The observation screen: every column in the light's colour scaled by the
// intensity there. Composed off-screen and copied to kStripArea.
void drawStrip(Canvas& target, const optics::SpectrumRow& light, const ScreenProfile& profile);
void drawStrip(Canvas& target, const optics::SpectrumRow& light, const optics::Params& params);

// The strip's colour at every column.
using StripColours = std::array<Color, kScreenColumns>;
// The strip in the colours given; with a kept pattern's colours, the live
// ones in its upper kStripLiveRows rows, a thin line at kStripDividerRow
// and the kept ones below it.
void drawStrip(Canvas& target, const StripColours& live, const StripColours* kept = nullptr);

// The columns of the chart the curve is drawn over: within the frame, off
// its edges.
inline constexpr int kFirstCurveColumn = 2;
inline constexpr int kLastCurveColumn = 359;

// The chart of the relative intensity, a two-pixel curve in the light's
// colour from kFirstCurveColumn to kLastCurveColumn inside a black frame,
// copied to kChartArea column for column above the strip.
void drawChart(Canvas& target, const optics::SpectrumRow& light, const ScreenProfile& profile);
void drawChart(Canvas& target, const optics::SpectrumRow& light, const optics::Params& params);

// A curve on the chart: its rows at every column, its colour and pen, and
// whether it is dotted (two columns drawn, two left out), as a kept one is.
struct ChartCurve {
  const std::array<int, kScreenColumns>& rows;
  Color colour;
  int width = 2;
  bool dotted = false;
};
// The chart with its curves drawn in the order given, each over the ones
// before; one curve of width 2 is what drawChart draws.
void drawChart(Canvas& target, std::span<const ChartCurve> curves);

// The kept pattern's label in kKeptLabelArea, a dotted sample of its curve
// in its colour before the text; an empty text only clears the area.
// Returns the area.
QRect drawKeptLabel(Canvas& target, const QString& text, Color curve);

// The fixed annotations: the intensity axis's arrowhead with the caption
// "Natężenie", the screen axis's ticks every 3 cm and its labels. Leaves an
// Arial 12-pixel font, a black pen and a face-grey brush.
void drawAxis(Canvas& target);

// The band of the whole visible spectrum above the wavelength control, drawn
// in the logical kScaleSpace stretched over the client area; plain pixel
// mapping is back in force when it returns, also by an exception. Outlines
// its frame with the pen it finds (black after drawAxis).
void drawScale(Canvas& target, const optics::Spectrum& spectrum, QSize client);

}  // namespace render
