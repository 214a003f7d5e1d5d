#include "render/enlarged.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QStringList>

#include "look/color.h"
#include "look/zoom.h"
#include "render/paint_programme.h"
#include "tests/support/enlarged_check.h"

namespace {

using testing_support::firstDifference;
using testing_support::inBlocks;
using testing_support::inkIn;
using testing_support::shownTexts;

const optics::Experiment kStart{optics::ControlPositions{}};
const optics::Experiment kOther{optics::ControlPositions{250, 33, 204, 57}};

render::Frame scene(const optics::Experiment& e) { return render::frameOf(e, QLocale::c()); }

struct Painted : testing_support::PaintedSurface {
  Painted() : PaintedSurface(kStart) {}
};

TEST(Enlarge, EachPixelBecomesABlockAndNothingElseIsTouched) {
  QImage source(3, 2, QImage::Format_RGB32);
  const QRgb colours[6] = {0xff102030, 0xff405060, 0xff708090, 0xffa0b0c0, 0xffd0e0f0, 0xff0a0b0c};
  for (int i = 0; i < 6; ++i) source.setPixel(i % 3, i / 3, colours[i]);
  constexpr QRgb kUntouched = 0xffff00ff;
  struct Case {
    double factor;
    QRect area;
    int ratio = 1;  // a screen Qt scales by a whole ratio
  };
  for (const Case& c : {Case{2, source.rect()}, Case{3, source.rect()}, Case{4, QRect(1, 0, 2, 2)},
                        Case{3, QRect(0, 1, 1, 1)}, Case{2, QRect(2, 1, 5, 5)}, Case{1.5, source.rect()},
                        Case{1.5, source.rect(), 2}, Case{2.375, QRect(1, 0, 2, 2), 2}, Case{1, source.rect(), 2}}) {
    SCOPED_TRACE(testing::Message() << c.factor << " at ratio " << c.ratio);
    QImage target(testing_support::blockOf(source.rect(), c.factor, c.ratio).size(), QImage::Format_RGB32);
    target.fill(kUntouched);
    render::enlarge(source, c.area, c.factor, target, c.ratio);
    QImage want = target;
    want.fill(kUntouched);
    for (int y = 0; y < source.height(); ++y) {
      for (int x = 0; x < source.width(); ++x) {
        const QRect block = testing_support::blockOf(QRect(x, y, 1, 1), c.factor, c.ratio);
        for (int by = block.top(); by <= block.bottom(); ++by) {
          for (int bx = block.left(); bx <= block.right(); ++bx) {
            want.setPixel(bx, by, c.area.contains(QPoint(x, y)) ? source.pixel(x, y) : kUntouched);
          }
        }
      }
    }
    ASSERT_EQ(target, want);
  }
}

// One box per band of rows, spanning the columns that differ in it, within
// the area asked about only.
TEST(DifferingBands, BoxesOfTheColumnsThatDifferPerBand) {
  QImage before(20, 12, QImage::Format_RGB32);
  before.fill(0xff000000);
  QImage after = before;
  for (const QPoint p : {QPoint(3, 1), QPoint(9, 2), QPoint(5, 6), QPoint(15, 10), QPoint(18, 11)}) {
    after.setPixel(p, 0xffffffff);
  }
  const QRegion all(before.rect());
  EXPECT_EQ(render::differingBands(before, after, all, 4),
            QRegion(3, 0, 7, 4) + QRect(5, 4, 1, 4) + QRect(15, 8, 4, 4));
  EXPECT_EQ(render::differingBands(before, after, all, 1),
            QRegion(3, 1, 1, 1) + QRect(9, 2, 1, 1) + QRect(5, 6, 1, 1) + QRect(15, 10, 1, 1) + QRect(18, 11, 1, 1));
  // Outside the area nothing counts, and no box reaches out of it.
  const QRegion part = QRegion(0, 0, 6, 12) + QRect(16, 0, 4, 12);
  EXPECT_EQ(render::differingBands(before, after, part, 4),
            QRegion(3, 0, 1, 4) + QRect(5, 4, 1, 4) + QRect(18, 8, 1, 4));
  EXPECT_TRUE(render::differingBands(before, before, all, 4).isEmpty());
}

// Outside what its texts show, the enlarged surface is the 1:1 surface in
// blocks; its texts are drawn anew at the size, not enlarged.
TEST(EnlargedSurface, PicturesInBlocksTextsDrawnAnew) {
  Painted painted;
  QStringList written;
  for (const render::TextRun& run : painted.texts.runs()) written << run.text;
  for (const char* text : {"380 [nm]", "Natężenie", "-18", "[cm]", "d", "L"}) {
    ASSERT_TRUE(written.contains(QString::fromUtf8(text))) << text;
  }
  for (int factor : {2, 3, 4}) {
    SCOPED_TRACE(factor);
    render::EnlargedSurface enlarged;
    enlarged.rebuild(painted.surface.image(), painted.texts, factor);
    ASSERT_EQ(enlarged.image().size(), render::kClientSize * factor);
    long compared = 0;
    EXPECT_EQ(firstDifference(enlarged.image(), painted.surface.image(), factor, shownTexts(painted.texts), &compared),
              QString());
    EXPECT_GT(compared, 0.9 * render::kClientSize.width() * render::kClientSize.height() * factor * factor);
    for (const render::TextRun& run : painted.texts.runs()) {
      SCOPED_TRACE(run.text.toStdString());
      const QRect cell = run.cell & run.shown.boundingRect();
      EXPECT_FALSE(inBlocks(enlarged.image(), cell, factor));
      // About factor² times the ink: the same text, larger.
      const QRgb background = run.background.toQRgb();
      const double ink = inkIn(painted.surface.image(), cell, background);
      const double inkShown = inkIn(enlarged.image(), look::zoomed(cell, factor), background);
      ASSERT_GT(ink, 0);
      EXPECT_GT(inkShown / ink, 0.4 * factor * factor);
      EXPECT_LT(inkShown / ink, 1.6 * factor * factor);
    }
  }
}

// A change shown through the bands where its pixels differ leaves the
// enlarged surface as a rebuild would make it, texts included, and says
// what it redrew: the bands and the whole of each text they touch.
TEST(EnlargedSurface, RefreshOfWhatDiffersEqualsARebuild) {
  Painted painted;
  render::EnlargedSurface refreshed;
  refreshed.rebuild(painted.surface.image(), painted.texts, 3);
  for (const optics::Experiment& next : {kOther, optics::Experiment(optics::ControlPositions{251, 33, 204, 57})}) {
    const QImage before = painted.surface.image().copy();
    const QRegion changed = painted.programme.redrawAfterChange(scene(next));
    const QRegion bands = render::differingBands(before, painted.surface.image(), changed, 8);
    ASSERT_FALSE(bands.isEmpty());
    const QRegion redrawn = refreshed.refresh(painted.surface.image(), painted.texts, bands);
    EXPECT_EQ(bands.subtracted(redrawn), QRegion()) << "every band redrawn";
    EXPECT_EQ(redrawn.subtracted(changed), QRegion()) << "redrawn only where the change drew";
    render::EnlargedSurface rebuilt;
    rebuilt.rebuild(painted.surface.image(), painted.texts, 3);
    EXPECT_EQ(refreshed.image(), rebuilt.image());
  }
}

// Only what shows of a text is drawn again: a part painted over stays the
// picture that covers it.
TEST(EnlargedSurface, TextsPaintedOverStayCovered) {
  QImage image(60, 30, QImage::Format_RGB32);
  image.fill(look::kBtnFace.toQRgb());
  render::Canvas canvas(&image);
  render::TextRecorder texts;
  canvas.setTextRecorder(&texts);
  canvas.brush.color = look::kWhite;
  canvas.textOut(2, 2, QStringLiteral("Ld"));
  canvas.brush.color = look::kBlue;
  canvas.pen.color = look::kRed;
  canvas.rectangle(8, 0, 30, 25);
  ASSERT_EQ(texts.runs().size(), 1u);
  const QRegion shown = texts.runs().front().shown;
  ASSERT_FALSE(shown.isEmpty());
  render::EnlargedSurface enlarged;
  enlarged.rebuild(image, texts, 3);
  EXPECT_EQ(firstDifference(enlarged.image(), image, 3, shown), QString());
}

}  // namespace
