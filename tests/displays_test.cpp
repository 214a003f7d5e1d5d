/*
 * Checks pixel by pixel what the render functions draw from the optics model onto an in-memory
 * image: the strip of shaded light, the intensity chart, the axis with its caption and the
 * spectrum scale. A fixture paints the surface face grey, so a pixel of another colour counts as
 * drawn. A test then draws and reads pixels back, comparing them with worked numbers or with the
 * model's own value, where column i stands for position 180 − i and column 180 is the centre.
 * GoogleTest builds a fresh surface for each test, but loops inside one test draw over the
 * previous picture.
 */
#include "render/displays.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <vector>

#include "look/color.h"
#include "optics/experiment.h"
#include "optics/model.h"
#include "optics/spectrum.h"
#include "render/canvas.h"

namespace {

using look::Color;
using look::rgb;
using optics::Params;

// The first field is the wavelength in nanometres. Some tests cast it to int to find the matching
// spectrum row, so it has to be a whole number from 380 to 760.
constexpr Params kStart{380, 0.020, 1.5, 1000};
constexpr Params kExample500{500, 0.020, 1.5, 1000};
// The chart tests rely on this set for a curve that lies flat on row 74 at both ends.
constexpr Params kLargestPhases{380, 0.040, 1.5, 10000};

// The window's client surface as it is before anything is drawn.
class Surface : public ::testing::Test {
 protected:
  // The canvas draws into the image through a pointer, so the image must be constructed first;
  // that order comes from the member declarations below, not from this list.
  Surface() : image(632, 434, QImage::Format_RGB32), canvas(&image) {
    image.fill(look::kBtnFace.toQRgb());
    canvas.brush.color = look::kBtnFace;
  }

  // Spectrum rows count from 1: 380 nm is row 1, 500 nm is row 121 and 760 nm is row 381.
  optics::SpectrumRow row(int nm) const { return spectrum.row(nm - 379); }
  static Color colour(const optics::SpectrumRow& r) { return rgb(r.r, r.g, r.b); }
  Color at(int x, int y) const { return canvas.pixel(x, y); }

  // Pixels of the surface that differ from the face grey, as a rectangle.
  QRect touched() const {
    // A default QRect is null, and uniting it with a one-pixel rectangle gives that pixel, so the
    // result stays null when nothing was drawn. It is a bounding box: gaps inside it do not show,
    // and neither do pixels drawn in face grey itself.
    QRect r;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (at(x, y) != look::kBtnFace) r |= QRect(x, y, 1, 1);
    return r;
  }

  // Keep this above the canvas, which holds its address and must be destroyed before it.
  QImage image;
  render::Canvas canvas;
  const optics::Spectrum& spectrum = optics::kSpectrum;
};

// --- the screen strip -------------------------------------------------------

constexpr int kStripLeft = 8, kStripTop = 105;

// At the centre the intensity is 1 whatever the spacing, distance and width are, so the strip must
// show the table's colour unscaled. The odd parameter values check that none of them leaks into
// that column.
TEST_F(Surface, StripCentreShowsTheSpectrumColourItself) {
  for (int nm : {380, 450, 500, 561, 589, 700, 760}) {
    render::drawStrip(canvas, row(nm), {double(nm), 0.031, 1.87, 4300});
    for (int y = 0; y < 40; ++y) {
      ASSERT_EQ(at(kStripLeft + 180, kStripTop + y), colour(row(nm))) << nm << " nm, row " << y;
    }
  }
}

TEST_F(Surface, StripScalesEveryComponentByTheIntensity) {
  render::drawStrip(canvas, row(500), kExample500);
  // 255 × 0.447499 and 30 × 0.447499, rounded.
  EXPECT_EQ(at(kStripLeft + 170, kStripTop), rgb(0, 114, 13));
  EXPECT_EQ(at(kStripLeft + 190, kStripTop + 39), rgb(0, 114, 13));
  for (int i = 0; i <= 360; ++i) {
    const double I = optics::intensity(180 - i, kExample500);
    const Color c = at(kStripLeft + i, kStripTop + 20);
    // Rounding to the nearest whole number moves a component by at most one half, hence the
    // tolerance. Red is left out because it is 0 at 500 nm.
    EXPECT_NEAR(c.g, 255 * I, 0.5) << "column " << i;
    EXPECT_NEAR(c.b, 30 * I, 0.5) << "column " << i;
  }
}

// The product is rounded as it is exactly, not as a double product would
// round it: 30 × 0x1.aaaaaaaaaaaabp-2 is 12.5 + 5.6e-16 and 30 ×
// 0x1.7777777777777p-3 is 5.5 − 3.9e-16, each exactly 12.5 or 5.5 as a
// double product; exact halves go to the even neighbour.
TEST(StripColour, ExactProductRoundedHalfToEven) {
  struct Case {
    optics::SpectrumRow light;
    double intensity;
    Color colour;
  };
  // In the first case 0.5, 1.5 and 2.5 go to 0, 2 and 2. The two hexadecimal intensities tell the
  // methods apart: a product rounded to double first would give 12 instead of 13, and 6 instead of
  // 5. The last case would likewise give 2 instead of 1.
  const Case cases[] = {
      {{500, 1, 3, 5}, 0.5, rgb(0, 2, 2)},
      {{500, 255, 255, 255}, 0.5, rgb(128, 128, 128)},
      {{500, 30, 30, 30}, 0x1.aaaaaaaaaaaabp-2, rgb(13, 13, 13)},
      {{500, 30, 30, 30}, 0x1.7777777777777p-3, rgb(5, 5, 5)},
      {{500, 0, 255, 30}, 1.0, rgb(0, 255, 30)},
      {{500, 0, 255, 30}, 0.0, rgb(0, 0, 0)},
      {{500, 255, 255, 255}, 1e-300, rgb(0, 0, 0)},
      {{500, 255, 255, 255}, std::nextafter(1.0, 0.0), rgb(255, 255, 255)},
      {{500, 255, 255, 255}, 1.5 / 255, rgb(1, 1, 1)},  // 1.5 − 2.1e-17, 1.5 as a double product
  };
  for (const Case& c : cases) {
    // Hexadecimal output shows the intensity to its last bit, which is what decides these cases;
    // the default six digits would hide it.
    EXPECT_EQ(render::stripColour(c.light, c.intensity), c.colour) << std::hexfloat << c.intensity;
  }
}

TEST_F(Surface, StripIsSymmetricAndKeepsZeroComponentsZero) {
  struct Case {
    int nm;
    Params p;
  };
  const Case cases[] = {{440, {440, 0.020, 1.5, 1000}},   // R is 0
                        {500, kExample500},               // R is 0
                        {650, {650, 0.037, 2.0, 10000}},  // B is 0
                        {380, kLargestPhases}};
  for (const auto& c : cases) {
    render::drawStrip(canvas, row(c.nm), c.p);
    const optics::SpectrumRow light = row(c.nm);
    for (int k = 0; k <= 180; ++k) {
      const Color left = at(kStripLeft + 180 - k, kStripTop + 5);
      ASSERT_EQ(left, at(kStripLeft + 180 + k, kStripTop + 5)) << c.nm << " nm, k " << k;
      if (light.r == 0) {
        ASSERT_EQ(left.r, 0);
      }
      if (light.g == 0) {
        ASSERT_EQ(left.g, 0);
      }
      if (light.b == 0) {
        ASSERT_EQ(left.b, 0);
      }
      // Intensity does not exceed 1, so no component may come out brighter than the light itself.
      ASSERT_LE(left.r, light.r);
      ASSERT_LE(left.g, light.g);
      ASSERT_LE(left.b, light.b);
    }
  }
}

// Comparing the bounding box for equality catches a strip that falls short at an edge as well as
// one that spills over.
TEST_F(Surface, StripStaysInItsPlace) {
  render::drawStrip(canvas, row(600), kStart);
  EXPECT_EQ(touched(), QRect(kStripLeft, kStripTop, 361, 40));
}

TEST_F(Surface, NarrowSlitFringesDoNotDim) {
  const Params narrow{600, 0.020, 2.0, 1};
  render::drawStrip(canvas, row(600), narrow);
  // Brightest column of the outermost fringes against the centre.
  int brightestAtEdge = 0;
  // Fringes alternate between bright and dark, so a single column proves nothing; the maximum over
  // 30 columns finds the peak of a fringe.
  for (int i = 0; i < 30; ++i) brightestAtEdge = std::max<int>(brightestAtEdge, at(kStripLeft + i, kStripTop).r);
  EXPECT_GE(brightestAtEdge, 254);
}

// The exception has to come before the first pixel: a display that drew column by column while
// evaluating could leave a partial picture. One look at the surface at the end covers both calls.
TEST_F(Surface, FaultInTheModelDrawsNothing) {
  const Params zeroWidth{500, 0.020, 1.5, 0};  // sin α / α would be 0/0
  EXPECT_THROW(render::drawStrip(canvas, row(500), zeroWidth), optics::ArithmeticError);
  EXPECT_THROW(render::drawChart(canvas, row(500), zeroWidth), optics::ArithmeticError);
  EXPECT_TRUE(touched().isNull());
}

// The profile both displays read evaluates half the screen and mirrors it:
// it must be, column for column, what the model gives there.
TEST(ScreenProfile, EveryColumnIsTheModelsOwnValue) {
  for (int row = 1; row <= 381; row += 19) {
    for (int spacing = 20; spacing <= 40; spacing += 4) {
      for (int distance = 170; distance <= 220; distance += 10) {
        for (int width = 10; width <= 115; width += 15) {
          // Widths run from 10 to 115 in steps of 15. The last one stands for the flag: 115
          // becomes width 100 with the flag set, while 100 itself is tried with the flag clear.
          const optics::ControlPositions positions{row, spacing, distance, std::min(width, 100), width > 100};
          const Params p = optics::Experiment(positions).params();
          const render::ScreenProfile profile = render::screenProfile(p);
          for (int i = 0; i <= 360; ++i) {
            // The comparison is exact on purpose, since a mirrored half must equal the model to
            // the last bit. FAIL leaves the test at the first difference, so a systematic error
            // does not print a message for each of some two million columns.
            if (profile.intensity[i] != optics::intensity(180 - i, p) ||
                profile.chartRow[i] != optics::evaluate(180 - i, p).chartRow) {
              FAIL() << "row " << row << ", spacing " << spacing << ", distance " << distance << ", width " << width
                     << ": column " << i << " differs";
            }
          }
        }
      }
    }
  }
}

// --- the chart --------------------------------------------------------------

constexpr int kChartLeft = 8, kChartTop = 14;

// Coordinates here count from the chart's top left corner: columns 0 to 360, rows 0 to 75
// downwards, so a higher intensity has a smaller row number. Curve pixels are matched by exact
// colour, which a smoothed line would not satisfy.
class Chart : public Surface {
 protected:
  Color c(int column, int row) const { return at(kChartLeft + column, kChartTop + row); }
  bool isCurve(int column, int row, Color curve) const { return c(column, row) == curve; }
};

TEST_F(Chart, FrameBaselineAndCentreLineStayBlackForEveryWavelength) {
  for (int nm = 380; nm <= 760; ++nm) {
    // The third set's wavelength of 0 is a placeholder; the loop replaces the wavelength in all
    // three before anything is drawn.
    for (const Params& base : {kStart, kLargestPhases, Params{0, 0.020, 2.0, 1}}) {
      Params p = base;
      p.wavelengthNm = nm;
      render::drawChart(canvas, row(nm), p);
      for (int y = 0; y <= 75; ++y) {
        ASSERT_EQ(c(0, y), look::kBlack) << nm << " nm, left edge row " << y;
        ASSERT_EQ(c(360, y), look::kBlack) << nm << " nm, right edge row " << y;
      }
      for (int x = 0; x <= 360; ++x) {
        ASSERT_EQ(c(x, 0), look::kBlack) << nm << " nm, top edge column " << x;
        ASSERT_EQ(c(x, 75), look::kBlack) << nm << " nm, baseline column " << x;
      }
      // Below the central peak the centre line shows.
      for (int y = 40; y <= 74; ++y) {
        // The centre line can be checked only where the curve does not cover it. With both
        // neighbours of the peak above row 38, the segments through column 180 stay clear of rows
        // 40 to 74; a sharper peak would run down over them.
        if (optics::evaluate(1, p).chartRow < 38 && optics::evaluate(-1, p).chartRow < 38) {
          ASSERT_EQ(c(180, y), look::kBlack) << nm << " nm, centre row " << y;
        }
      }
    }
  }
}

TEST_F(Chart, CurveInTheLightsColourWithinColumnsTwoToThreeFiftyNine) {
  for (const Params& p : {kStart, kExample500, kLargestPhases, Params{760, 0.020, 2.0, 1}}) {
    const optics::SpectrumRow light = row(int(p.wavelengthNm));
    const Color curve = colour(light);
    render::drawChart(canvas, light, p);
    // Both start outside the chart, so a curve that is missing altogether fails the checks on
    // first and last.
    int first = 361, last = -1;
    for (int x = 0; x <= 360; ++x)
      for (int y = 0; y <= 75; ++y)
        if (isCurve(x, y, curve)) first = std::min(first, x), last = std::max(last, x);
    // A steep first segment may widen one column to the left; nothing
    // reaches the frame.
    EXPECT_GE(first, 1);
    EXPECT_LE(first, 2);
    EXPECT_EQ(last, 359);
    // Every column from 2 to 359 carries the curve at the model's row.
    for (int i = 2; i <= 359; ++i) {
      EXPECT_TRUE(isCurve(i, optics::evaluate(180 - i, p).chartRow, curve)) << "column " << i;
    }
    // The column works out to 1, the gap between the left frame line and the start of the curve.
    EXPECT_EQ(c(kChartLeft - 8 + 1, 40), look::kBtnFace) << "inside the frame stays face grey";
  }
}

TEST_F(Chart, WorkedRowsPeakAndFlatEnds) {
  render::drawChart(canvas, row(500), kExample500);
  const Color green = rgb(0, 255, 30);
  EXPECT_TRUE(isCurve(170, 42, green));
  EXPECT_TRUE(isCurve(190, 42, green));
  EXPECT_TRUE(isCurve(180, 2, green)) << "the peak reaches row 2";
  EXPECT_FALSE(isCurve(180, 0, green));

  render::drawChart(canvas, row(380), kLargestPhases);
  const Color violet = rgb(122, 0, 255);
  for (int i : {2, 3, 4, 355, 356, 357, 358, 359}) {
    EXPECT_TRUE(isCurve(i, 74, violet)) << "column " << i << " lies on row 74";
    EXPECT_TRUE(isCurve(i, 73, violet)) << "the two-pixel pen takes the row above";
    EXPECT_EQ(c(i, 75), look::kBlack) << "directly above the baseline, not on it";
  }
  // These columns border the curve's range of 2 to 359: 0 and 360 must still show the black frame,
  // and 1 the bare surface.
  for (int column : {0, 1, 360}) {
    EXPECT_EQ(c(column, 74), column == 1 ? look::kBtnFace : look::kBlack) << "column " << column << " carries no curve";
    EXPECT_EQ(c(column, 73), column == 1 ? look::kBtnFace : look::kBlack) << "column " << column << " carries no curve";
  }
}

// Where the curve runs flat to the right end, the last column carries it too.
TEST_F(Chart, FlatRightEndReachesTheLastColumn) {
  const Params flatEnds[] = {
      kLargestPhases, {380, 0.040, 2.0, 10000}, {760, 0.040, 1.5, 10000}, {500, 0.020, 1.5, 10000}};
  for (const Params& p : flatEnds) {
    // Positions −178 and −179 are columns 358 and 359. If their rows differed, the case would no
    // longer test a flat end, so it stops here.
    ASSERT_EQ(optics::evaluate(-179, p).chartRow, optics::evaluate(-178, p).chartRow) << "not flat at the end";
    const optics::SpectrumRow light = row(int(p.wavelengthNm));
    render::drawChart(canvas, light, p);
    const int r = optics::evaluate(-179, p).chartRow;
    EXPECT_TRUE(isCurve(359, r, colour(light))) << p.wavelengthNm << " nm";
    EXPECT_TRUE(isCurve(359, r - 1, colour(light))) << p.wavelengthNm << " nm";
    EXPECT_FALSE(isCurve(360, r, colour(light))) << p.wavelengthNm << " nm";
  }
}

TEST_F(Chart, StaysInItsPlace) {
  render::drawChart(canvas, row(600), kStart);
  EXPECT_EQ(touched(), QRect(kChartLeft, kChartTop, 361, 76));
}

// --- the axis and caption ---------------------------------------------------

// The same text drawn alone with the same tools, for comparing cells.
QImage textAlone(const render::Canvas& like, const QString& text) {
  // The size depends on the font the other canvas holds at this moment, so call this after the
  // drawing that sets it. The white fill exposes cell pixels that textOut leaves unpainted,
  // because the surface is grey there.
  const QSize cell = like.textExtent(text);
  QImage img(cell, QImage::Format_RGB32);
  img.fill(Qt::white);
  render::Canvas c(&img);
  c.font = like.font;
  c.brush = like.brush;
  c.textOut(0, 0, text);
  return img;
}

TEST_F(Surface, AxisTicksArrowAndToolsLeftBehind) {
  render::drawAxis(canvas);
  EXPECT_EQ(canvas.font.name, QStringLiteral("Arial"));
  EXPECT_EQ(canvas.font.height, -12);
  EXPECT_EQ(canvas.pen.color, look::kBlack);
  EXPECT_EQ(canvas.brush.color, look::kBtnFace);

  // Unlabelled ticks show whole; labelled ones above their label.
  for (int k = 0; k <= 12; ++k) {
    const int x = 8 + 30 * k;
    // Even ticks carry labels whose cells begin at row 90 and cover the rest of the tick, so they
    // are followed only to row 89. Tick 6 stands at x = 188, the centre column.
    const int lastBlack = (k % 2 == 1) ? 104 : 89;
    for (int y = 85; y <= lastBlack; ++y) EXPECT_EQ(at(x, y), look::kBlack) << "tick " << k << " row " << y;
    EXPECT_NE(at(x, 105), look::kBlack) << "the tick ends above the strip";
    EXPECT_NE(at(x + 1, 86), look::kBlack) << "a tick is one column wide";
  }
  // The shaft and the arrowhead with its tip at (188, 1).
  for (int y = 9; y <= 24; ++y) EXPECT_EQ(at(188, y), look::kBlack) << "shaft row " << y;
  EXPECT_EQ(at(188, 1), look::kBlack);
  EXPECT_EQ(at(186, 9), look::kBlack);
  EXPECT_EQ(at(190, 9), look::kBlack);
  EXPECT_NE(at(188, 25), look::kBlack);
}

TEST_F(Surface, AxisLabelsAtTheirLeftEdgesAndTheCaptionWithItsPolishLetter) {
  render::drawAxis(canvas);
  struct Label {
    const char* text;
    int left, top;
  };
  const Label labels[] = {{"-18", -1, 90}, {"-12", 59, 90}, {"-6", 122, 90},   {"0", 185, 90},       {"6", 245, 90},
                          {"12", 302, 90}, {"18", 362, 90}, {"[cm]", 380, 90}, {"Natężenie", 194, 1}};
  for (const auto& l : labels) {
    const QString text = QString::fromUtf8(l.text);
    const QImage alone = textAlone(canvas, text);
    // For "-18" at left −1 the comparison starts at surface column 0 and at column 1 of the text
    // drawn alone.
    const int skip = l.left < 0 ? -l.left : 0;  // "-18" loses its first column
    const QImage shown = image.copy(l.left + skip, l.top, alone.width() - skip, alone.height());
    EXPECT_EQ(shown, alone.copy(skip, 0, alone.width() - skip, alone.height())) << l.text;
  }
  // The loop above draws both sides with the same textOut, so a letter lost in both would still
  // match; this check catches that.
  EXPECT_NE(textAlone(canvas, QStringLiteral("Natężenie")), textAlone(canvas, QStringLiteral("Natezenie")))
      << "ę must be drawn as ę";
}

// --- the spectrum scale -----------------------------------------------------

TEST_F(Surface, ScaleFrameAndBandAt632By434) {
  canvas.pen.color = look::kBlack;  // as the axis leaves it
  render::drawScale(canvas, spectrum, {632, 434});
  EXPECT_EQ(canvas.mapMode(), render::MapMode::Text);
  EXPECT_EQ(touched(), QRect(QPoint(439, 159), QPoint(607, 179)));
  EXPECT_EQ(touched(), render::kScaleBand) << "where the layout says the band stands";
  for (int y = 159; y <= 179; ++y) {
    for (int x = 439; x <= 451; ++x) ASSERT_EQ(at(x, y), look::kBlack) << x << "," << y;
    for (int x = 596; x <= 607; ++x) ASSERT_EQ(at(x, y), look::kBlack) << x << "," << y;
    for (int x = 452; x <= 595; ++x) ASSERT_NE(at(x, y), look::kBlack) << x << "," << y;
  }
  // Each column shows the longest wavelength that maps onto it.
  EXPECT_EQ(at(452, 170), rgb(119, 0, 255));  // 381 nm
  EXPECT_EQ(at(595, 170), rgb(129, 0, 0));    // 760 nm
  EXPECT_EQ(at(497, 170), rgb(2, 255, 24));   // 501 nm, next to the green of 500
  // The pen keeps the colour of the last wavelength, 760 nm, and the brush stays black, so whoever
  // draws next must set its own tools.
  EXPECT_EQ(canvas.pen.color, rgb(129, 0, 0));
  EXPECT_EQ(canvas.brush.color, look::kBlack);
}

TEST_F(Surface, TextAfterTheScaleLandsOnUnscaledPixels) {
  // A mapping left in force by the scale would move or stretch the text that follows. The axis is
  // not drawn here, so the font and brush it would leave are set by hand.
  render::drawScale(canvas, spectrum, {632, 434});
  canvas.brush.color = look::kBtnFace;
  canvas.font.name = QStringLiteral("Arial");
  canvas.font.height = -12;
  canvas.textOut(548, 246, QStringLiteral("0,020 [mm]"));
  const QImage alone = textAlone(canvas, QStringLiteral("0,020 [mm]"));
  EXPECT_EQ(image.copy(548, 246, alone.width(), alone.height()), alone);
}

}  // namespace
