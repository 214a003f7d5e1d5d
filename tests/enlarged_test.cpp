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

const optics::Experiment kStart{optics::ControlPositions{}};
const optics::Experiment kOther{optics::ControlPositions{250, 33, 204, 57}};

render::Scene scene(const optics::Experiment& e) { return render::sceneOf(e, QLocale::c()); }

// The client surface after the full paint, with what its texts are.
struct Painted {
  render::ClientSurface surface;
  render::TextRecorder texts;
  render::PaintProgramme programme{surface.canvas()};

  Painted() {
    surface.canvas().setTextRecorder(&texts);
    programme.paintAll(scene(kStart));
  }
};

QRegion shownTexts(const render::TextRecorder& texts) {
  QRegion shown;
  for (const render::TextRun& run : texts.runs()) shown += run.shown;
  return shown;
}

TEST(Enlarge, EachPixelBecomesABlockAndNothingElseIsTouched) {
  QImage source(3, 2, QImage::Format_RGB32);
  const QRgb colours[6] = {0xff102030, 0xff405060, 0xff708090, 0xffa0b0c0, 0xffd0e0f0, 0xff0a0b0c};
  for (int i = 0; i < 6; ++i) source.setPixel(i % 3, i / 3, colours[i]);
  constexpr QRgb kUntouched = 0xffff00ff;
  struct Case {
    int factor;
    QRect area;
  };
  for (const Case& c : {Case{2, source.rect()}, Case{3, source.rect()}, Case{4, QRect(1, 0, 2, 2)},
                        Case{3, QRect(0, 1, 1, 1)}, Case{2, QRect(2, 1, 5, 5)}}) {
    SCOPED_TRACE(c.factor);
    QImage target(source.size() * c.factor, QImage::Format_RGB32);
    target.fill(kUntouched);
    render::enlarge(source, c.area, c.factor, target);
    for (int y = 0; y < target.height(); ++y) {
      for (int x = 0; x < target.width(); ++x) {
        const QPoint from(x / c.factor, y / c.factor);
        const QRgb want = c.area.contains(from) ? source.pixel(from) : kUntouched;
        ASSERT_EQ(target.pixel(x, y), want) << x << "," << y;
      }
    }
  }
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

// A change brings the enlarged surface to what a rebuild would make of the
// new surface, texts included.
TEST(EnlargedSurface, RefreshAfterAChangeEqualsARebuild) {
  Painted painted;
  render::EnlargedSurface refreshed;
  refreshed.rebuild(painted.surface.image(), painted.texts, 3);
  const QRegion changed = painted.programme.redrawAfterChange(scene(kOther));
  refreshed.refresh(painted.surface.image(), painted.texts, changed);
  render::EnlargedSurface rebuilt;
  rebuilt.rebuild(painted.surface.image(), painted.texts, 3);
  EXPECT_EQ(refreshed.image(), rebuilt.image());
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
