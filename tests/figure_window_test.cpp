// The apparatus figure as the main window shows it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QLocale>
#include <QRect>
#include <QTest>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "look/color.h"
#include "optics/spectrum.h"
#include "render/canvas.h"
#include "render/figure.h"
#include "tests/support/main_window_fixture.h"

namespace {

using look::Color;
using render::kFigureArea;

// Equal images, or where the first difference is.
::testing::AssertionResult same(const QImage& got, const QImage& want) {
  // QImage equality also covers the format, so the loops below only locate a difference that is
  // already known to exist.
  if (got == want) return ::testing::AssertionSuccess();
  // The loops read got at want's coordinates, so the sizes must agree before any pixel is read.
  if (got.size() != want.size()) return ::testing::AssertionFailure() << "sizes differ";
  for (int y = 0; y < want.height(); ++y) {
    for (int x = 0; x < want.width(); ++x) {
      if (got.pixel(x, y) != want.pixel(x, y)) {
        return ::testing::AssertionFailure() << "first difference at (" << x << ", " << y << ")";
      }
    }
  }
  // Every pixel read the same, yet the images compared unequal, which leaves the way they are
  // stored.
  return ::testing::AssertionFailure() << "formats differ";
}

class FigureWindow : public testing_support::MainWindowFixture {
 protected:
  // Cropped to the figure, so its pixel (0, 0) is the area's corner, while client() below takes
  // coordinates of the whole client area.
  QImage shown() const { return window->clientImage().copy(kFigureArea); }
  Color client(int x, int y) const { return Color::fromQRgb(window->clientImage().pixel(x, y)); }

  // The figure for the given controls, composed on its own.
  static QImage expected(int pd, int pl, int lambdaRow) {
    render::Bitmap bmp(render::kFigureWidth, render::kFigureHeight);
    optics::ControlPositions positions;
    positions.spacing = pd;
    positions.distance = pl;
    render::drawFigure(bmp.canvas(), positions, optics::spectrumColour(optics::wavelengthOfRow(lambdaRow)));
    // The deep copy owns its pixels, so the result stays valid after bmp is destroyed on return.
    return bmp.image().copy();
  }
};

TEST_F(FigureWindow, StartUpFigureInThePaintBox) {
  EXPECT_TRUE(same(shown(), expected(20, 170, 1)));
  // Anchored at the paint box's corner, not shifted or mirrored: the barrier
  // row with its openings and the screen line.
  EXPECT_EQ(client(8, 144), look::kBtnFace) << "screen line starts at the corner";
  EXPECT_EQ(client(8, 145), look::kBlack);
  // Columns 157 and 162 are black and their outer neighbours 156 and 163 are not, so a shift of
  // one pixel either way fails.
  EXPECT_EQ(client(8 + 156, 144 + 170), look::kBtnFace);
  EXPECT_EQ(client(8 + 157, 144 + 170), look::kBlack);
  EXPECT_EQ(client(8 + 162, 144 + 170), look::kBlack);
  EXPECT_EQ(client(8 + 163, 144 + 170), look::kBtnFace);
  EXPECT_EQ(client(8 + 345, 144 + 1), look::kBtnFace) << "tip of the upper distance arrow";
  // Takes 380 nm directly instead of going through wavelengthOfRow(1), so this check does not
  // depend on the row conversion that expected() uses.
  const optics::SpectrumRow violet = optics::spectrumColour(380);
  EXPECT_EQ(client(8 + 100, 144 + 255), look::rgb(violet.r, violet.g, violet.b)) << "lowest wave";
  // Nothing drawn beside or below the paint box.
  for (int y = 144; y < 408; ++y) {
    // Columns 7 and 369 flank the box, which covers x 8 to 368 and y 144 to 407. ASSERT stops at
    // the first stray pixel.
    ASSERT_EQ(client(7, y), look::kBtnFace) << y;
    ASSERT_EQ(client(369, y), look::kBtnFace) << y;
  }
  for (int x = 8; x < 369; ++x) ASSERT_EQ(client(x, 408), look::kBtnFace) << x;
}

TEST_F(FigureWindow, FollowsTheWavelengthSpacingAndDistance) {
  struct Step {
    const char* bar;
    int position;
    int lambdaRow, pd, pl;
  };
  // The steps build on each other: each moves one bar and the window keeps the other two. After
  // spacingBar goes to 40, the row is still 381 and the distance still 170, so reordering the
  // steps means recomputing the last three columns.
  const Step steps[] = {
      {"wavelengthBar", 381, 381, 20, 170}, {"spacingBar", 40, 381, 40, 170}, {"distanceBar", 220, 381, 40, 220},
      {"wavelengthBar", 121, 121, 40, 220}, {"spacingBar", 23, 121, 23, 220}, {"distanceBar", 171, 121, 23, 171},
  };
  for (const Step& s : steps) {
    bar(s.bar)->setValue(s.position);
    EXPECT_TRUE(same(shown(), expected(s.pd, s.pl, s.lambdaRow)))
        << "row " << s.lambdaRow << ", P_d " << s.pd << ", P_L " << s.pl;
  }
}

TEST_F(FigureWindow, SlitWidthAndNarrowSlitOptionRedrawItUnchanged) {
  spacingBar()->setValue(31);
  distanceBar()->setValue(203);
  const QImage before = shown();
  // This image is the reference for the three comparisons below, so the test stops here if it is
  // already wrong.
  ASSERT_TRUE(same(before, expected(31, 203, 1)));

  // Each change redraws the figure, the same as before.
  std::vector<std::string> drawn;
  // Set after the spacing and distance changes, so their redraws are not counted.
  window->setRoutineObserver([&](std::string_view r) { drawn.emplace_back(r); });
  slitWidthBar()->setValue(77);
  EXPECT_TRUE(same(shown(), before)) << "slit width";
  slitWidthOption()->item(1)->click();
  ASSERT_EQ(window->experiment().slitWidthNm(), 1);
  EXPECT_TRUE(same(shown(), before)) << "narrow slits";
  slitWidthOption()->item(0)->click();
  // Position 77 stands for 7700 nm, so the bar's setting survived the switch to 1 nm and back.
  ASSERT_EQ(window->experiment().slitWidthNm(), 7700);
  EXPECT_TRUE(same(shown(), before)) << "back to the adjustable width";
  // One redraw each for the bar, narrow slits and the way back. Equal images alone would also pass
  // if nothing had been redrawn.
  EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "drawApparatus"), 3);
}

}  // namespace
