#pragma once

#include <QRect>
#include <QSize>

#include "optics/model.h"
#include "optics/spectrum.h"
#include "render/canvas.h"

// The result displays of the main window, each drawn at its fixed place on
// the window's client surface.
namespace render {

// One pixel of the strip and the chart stands for one millimetre of the
// screen: column i shows x = 180 − i.
inline constexpr int kScreenColumns = 361;
inline constexpr int kCentreColumn = 180;

// Where the strip and the chart stand on the client surface.
inline constexpr QRect kStripArea{8, 105, kScreenColumns, 40};
inline constexpr QRect kChartArea{8, 14, kScreenColumns, 76};

// The colour of the screen where the relative intensity is I: each
// component of the light times I, formed exactly and rounded half to even.
Color stripColour(const optics::SpectrumRow& light, double intensity);

// The observation screen: every column in the light's colour scaled by the
// intensity there. Composed off-screen and copied to (8, 105).
void drawStrip(Canvas& target, const optics::SpectrumRow& light, const optics::Params& params);

// The chart of the relative intensity, a two-pixel curve in the light's
// colour from column 2 to column 359 inside a black frame, copied to (8, 14)
// column for column above the strip.
void drawChart(Canvas& target, const optics::SpectrumRow& light, const optics::Params& params);

// The fixed annotations: the intensity axis's arrowhead with the caption
// "Natężenie", the screen axis's ticks every 3 cm and its labels. Leaves an
// Arial 12-pixel font, a black pen and a face-grey brush.
void drawAxis(Canvas& target);

// The band of the whole visible spectrum above the wavelength control, drawn
// in a logical 1680 × 820 space stretched over the client area; plain pixel
// mapping is back in force when it returns, also by an exception. Outlines
// its frame with the pen it finds (black after drawAxis).
void drawScale(Canvas& target, const optics::Spectrum& spectrum, QSize client);

}  // namespace render
