#include "render/enlarged.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QPainter>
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

struct Painted : testing_support::PaintedSurface {
  Painted() : PaintedSurface(kStart) {}
};

// The surface painted at level onto a picture of its own: the part area
// of it, over a fill of the marker colour.
QImage paintedAt(const QImage& client, const render::TextRecorder& texts, int level, const QRegion& area,
                 QRgb marker = 0xffff00ff) {
  QImage shown(client.size() * level, QImage::Format_RGB32);
  shown.fill(marker);
  QPainter painter(&shown);
  render::paintEnlarged(painter, client, texts, level, area);
  return shown;
}

QRegion shownTexts(const render::TextRecorder& texts) {
  QRegion shown;
  for (const render::TextRun& run : texts.runs()) shown += run.shown;
  return shown;
}

TEST(PaintEnlarged, EachPixelBecomesABlockAndNothingElseIsTouched) {
  QImage source(3, 2, QImage::Format_RGB32);
  const QRgb colours[6] = {0xff102030, 0xff405060, 0xff708090, 0xffa0b0c0, 0xffd0e0f0, 0xff0a0b0c};
  for (int i = 0; i < 6; ++i) source.setPixel(i % 3, i / 3, colours[i]);
  constexpr QRgb kUntouched = 0xffff00ff;
  const render::TextRecorder none;
  struct Case {
    int level;
    QRect area;
  };
  for (const Case& c : {Case{2, source.rect()}, Case{3, source.rect()}, Case{4, QRect(1, 0, 2, 2)},
                        Case{3, QRect(0, 1, 1, 1)}, Case{2, QRect(2, 1, 5, 5)}}) {
    SCOPED_TRACE(c.level);
    const QImage target = paintedAt(source, none, c.level, QRegion(c.area), kUntouched);
    for (int y = 0; y < target.height(); ++y) {
      for (int x = 0; x < target.width(); ++x) {
        const QPoint from(x / c.level, y / c.level);
        const QRgb want = c.area.contains(from) ? source.pixel(from) : kUntouched;
        ASSERT_EQ(target.pixel(x, y), want) << x << "," << y;
      }
    }
  }
}

// Outside what its texts show, the enlarged surface is the 1:1 surface in
// blocks; its texts are drawn anew at the size, not enlarged.
TEST(PaintEnlarged, PicturesInBlocksTextsDrawnAnew) {
  Painted painted;
  QStringList written;
  for (const render::TextRun& run : painted.texts.runs()) written << run.text;
  for (const char* text : {"380 [nm]", "Natężenie", "-18", "[cm]", "d", "L"}) {
    ASSERT_TRUE(written.contains(QString::fromUtf8(text))) << text;
  }
  for (int factor : {2, 3, 4}) {
    SCOPED_TRACE(factor);
    const QImage enlarged =
        paintedAt(painted.surface.image(), painted.texts, factor, QRegion(QRect(QPoint(), render::kClientSize)));
    long compared = 0;
    EXPECT_EQ(firstDifference(enlarged, painted.surface.image(), factor, shownTexts(painted.texts), &compared),
              QString());
    EXPECT_GT(compared, 0.9 * render::kClientSize.width() * render::kClientSize.height() * factor * factor);
    for (const render::TextRun& run : painted.texts.runs()) {
      SCOPED_TRACE(run.text.toStdString());
      const QRect cell = run.cell & run.shown.boundingRect();
      EXPECT_FALSE(inBlocks(enlarged, cell, factor));
      // About factor² times the ink: the same text, larger.
      const QRgb background = run.background.toQRgb();
      const double ink = inkIn(painted.surface.image(), cell, background);
      const double inkShown = inkIn(enlarged, look::zoomed(cell, factor), background);
      ASSERT_GT(ink, 0);
      EXPECT_GT(inkShown / ink, 0.4 * factor * factor);
      EXPECT_LT(inkShown / ink, 1.6 * factor * factor);
    }
  }
}

// A repaint of a part, as a change or an uncovered window asks for, gives
// there the pixels of the whole, also where its edge cuts through texts.
TEST(PaintEnlarged, APartPaintsAsTheWholeDoes) {
  Painted painted;
  const QRegion changed = painted.programme.redrawAfterChange(scene(kOther));
  const QRect client(QPoint(), render::kClientSize);
  const QImage whole = paintedAt(painted.surface.image(), painted.texts, 3, QRegion(client));
  const QRegion parts[] = {changed, QRegion(190, 0, 30, 100), QRegion(540, 200, 20, 20) + QRect(0, 95, 400, 3)};
  for (const QRegion& part : parts) {
    const QImage painted3 = paintedAt(painted.surface.image(), painted.texts, 3, part);
    for (const QRect& r : part) {
      const QRect enlarged = look::zoomed(r & client, 3);
      EXPECT_EQ(painted3.copy(enlarged), whole.copy(enlarged)) << r.x() << "," << r.y();
    }
  }
}

// Only what shows of a text is drawn again: a part painted over stays the
// picture that covers it.
TEST(PaintEnlarged, TextsPaintedOverStayCovered) {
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
  EXPECT_EQ(firstDifference(paintedAt(image, texts, 3, QRegion(image.rect())), image, 3, shown), QString());
}

}  // namespace
