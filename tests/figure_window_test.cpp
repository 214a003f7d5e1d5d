// The apparatus figure as the main window shows it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QLocale>
#include <QRect>
#include <QTest>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/controls.h"
#include "app/lambda.h"
#include "app/look.h"
#include "optics/spectrum.h"
#include "render/canvas.h"
#include "render/color.h"
#include "render/figure.h"
#include "tests/support/main_window_fixture.h"

namespace {

using render::Color;

const QRect kFigureArea(8, 144, 361, 264);

// Equal images, or where the first difference is.
::testing::AssertionResult same(const QImage& got, const QImage& want) {
  if (got == want) return ::testing::AssertionSuccess();
  if (got.size() != want.size()) return ::testing::AssertionFailure() << "sizes differ";
  for (int y = 0; y < want.height(); ++y) {
    for (int x = 0; x < want.width(); ++x) {
      if (got.pixel(x, y) != want.pixel(x, y)) {
        return ::testing::AssertionFailure() << "first difference at (" << x << ", " << y << ")";
      }
    }
  }
  return ::testing::AssertionFailure() << "formats differ";
}

class FigureWindow : public testing_support::MainWindowFixture {
 protected:
  QImage shown() const { return form->surface().copy(kFigureArea); }
  Color client(int x, int y) const { return Color::fromQRgb(form->surface().pixel(x, y)); }

  // The figure for the given controls, composed on its own.
  static QImage expected(int pd, int pl, int lambdaRow) {
    render::Bitmap bmp(render::kFigureWidth, render::kFigureHeight);
    render::drawFigure(bmp.canvas(), pd, pl, optics::spectrumColour(379 + lambdaRow));
    return bmp.image().copy();
  }
};

TEST_F(FigureWindow, StartUpFigureInThePaintBox) {
  form->FormPaint();
  EXPECT_TRUE(same(shown(), expected(20, 170, 1)));
  // Anchored at the paint box's corner, not shifted or mirrored: the barrier
  // row with its openings and the screen line.
  EXPECT_EQ(client(8, 144), render::kBtnFace) << "screen line starts at the corner";
  EXPECT_EQ(client(8, 145), render::kBlack);
  EXPECT_EQ(client(8 + 156, 144 + 170), render::kBtnFace);
  EXPECT_EQ(client(8 + 157, 144 + 170), render::kBlack);
  EXPECT_EQ(client(8 + 162, 144 + 170), render::kBlack);
  EXPECT_EQ(client(8 + 163, 144 + 170), render::kBtnFace);
  EXPECT_EQ(client(8 + 345, 144 + 1), render::kBtnFace) << "tip of the upper distance arrow";
  const optics::SpectrumRow violet = optics::spectrumColour(380);
  EXPECT_EQ(client(8 + 100, 144 + 255), render::rgb(violet.r, violet.g, violet.b)) << "lowest wave";
  // Nothing drawn beside or below the paint box.
  for (int y = 144; y < 408; ++y) {
    ASSERT_EQ(client(7, y), render::kBtnFace) << y;
    ASSERT_EQ(client(369, y), render::kBtnFace) << y;
  }
  for (int x = 8; x < 369; ++x) ASSERT_EQ(client(x, 408), render::kBtnFace) << x;
}

TEST_F(FigureWindow, FollowsTheWavelengthSpacingAndDistance) {
  struct Step {
    app::ScrollBar* TForm1::*bar;
    int position;
    int lambdaRow, pd, pl;
  };
  const Step steps[] = {
      {&TForm1::suwak1, 381, 381, 20, 170}, {&TForm1::suwak2, 40, 381, 40, 170},
      {&TForm1::suwak3, 220, 381, 40, 220}, {&TForm1::suwak1, 121, 121, 40, 220},
      {&TForm1::suwak2, 23, 121, 23, 220},  {&TForm1::suwak3, 171, 121, 23, 171},
  };
  for (const Step& s : steps) {
    ((*form).*(s.bar))->setValue(s.position);
    EXPECT_TRUE(same(shown(), expected(s.pd, s.pl, s.lambdaRow)))
        << "row " << s.lambdaRow << ", P_d " << s.pd << ", P_L " << s.pl;
  }
}

TEST_F(FigureWindow, SlitWidthAndNarrowSlitOptionRedrawItUnchanged) {
  form->suwak2->setValue(31);
  form->suwak3->setValue(203);
  const QImage before = shown();
  ASSERT_TRUE(same(before, expected(31, 203, 1)));

  // Wipe the paint box first, so that only a redraw can bring the figure back.
  const auto wipe = [&] {
    form->canvas().brush.color = render::kRed;
    form->canvas().pen.color = render::kRed;
    form->canvas().rectangle(kFigureArea.left(), kFigureArea.top(), kFigureArea.right() + 1,
                             kFigureArea.bottom() + 1);
    ASSERT_FALSE(same(shown(), before));
  };
  wipe();
  form->suwak_a->setValue(77);
  EXPECT_TRUE(same(shown(), before)) << "slit width";
  wipe();
  form->opcje1->item(1)->click();
  ASSERT_EQ(form->a_nm, 1);
  EXPECT_TRUE(same(shown(), before)) << "narrow slits";
  wipe();
  form->opcje1->item(0)->click();
  ASSERT_EQ(form->a_nm, 7700);
  EXPECT_TRUE(same(shown(), before)) << "back to the adjustable width";
}

TEST_F(FigureWindow, SceneBitmapOnlyWhileTheFigureIsDrawn) {
  EXPECT_EQ(form->scene_bitmap, nullptr) << "after the first paint";
  form->suwak1->setValue(200);
  EXPECT_EQ(form->scene_bitmap, nullptr) << "after a change";

  // Outside a run the waves and arrows have nothing to draw on, and never
  // fall back to the window's own surface.
  const QImage surface = form->surface().copy();
  EXPECT_THROW(form->fale(160, 200, 170), std::logic_error);
  EXPECT_THROW(form->wektor(140, 180, 160, 180, 0.2), std::logic_error);
  EXPECT_EQ(form->surface(), surface);
}

TEST_F(FigureWindow, AFailingStepReleasesTheBitmapAndShowsNoHalfFigure) {
  form->FormPaint();
  const QImage before = shown();
  // A wavelength row the table does not have: the waves' look-up throws after
  // the barrier and two arrows are already drawn off-screen.
  form->lam_index = 0;
  EXPECT_THROW(form->rys_rysunek1(), std::out_of_range);
  EXPECT_EQ(form->scene_bitmap, nullptr);
  EXPECT_TRUE(same(shown(), before)) << "nothing of the broken run reached the window";

  // The next run draws in full again.
  form->suwak1->setValue(2);
  EXPECT_EQ(form->scene_bitmap, nullptr);
  EXPECT_TRUE(same(shown(), expected(20, 170, 2)));
}

}  // namespace
