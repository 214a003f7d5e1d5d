#include "render/paint_programme.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <stdexcept>
#include <string>
#include <vector>

#include "look/color.h"
#include "render/figure.h"
#include "render/layout.h"

namespace {

using Log = std::vector<std::string>;

const optics::Experiment kStart{optics::ControlPositions{}};
const optics::Experiment kOther{optics::ControlPositions{250, 33, 204, 57}};

render::Frame scene(const optics::Experiment& e) { return render::frameOf(e, QLocale::c()); }

// The pixels that differ between two pictures of the same size.
QRegion differing(const QImage& a, const QImage& b) {
  QRegion out;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) out += QRect(x, y, 1, 1);
    }
  }
  return out;
}

TEST(ClientSurface, StartsAsTheWindowDoes) {
  render::ClientSurface surface;
  EXPECT_EQ(surface.image().size(), render::kClientSize);
  EXPECT_EQ(surface.canvas().pixel(0, 0), look::kBtnFace);
  EXPECT_EQ(surface.canvas().pixel(631, 433), look::kBtnFace);
  EXPECT_EQ(surface.canvas().brush.color, look::kBtnFace);
  EXPECT_EQ(surface.canvas().font.name, QStringLiteral("MS Sans Serif"));
  EXPECT_EQ(surface.canvas().font.height, -11);
  EXPECT_EQ(surface.canvas().font.color, look::kWindowText);
}

TEST(PaintProgramme, StepsRunInTheirFixedOrders) {
  render::ClientSurface surface;
  render::PaintProgramme programme(surface.canvas());
  Log log;
  programme.setObserver([&](std::string_view step) { log.emplace_back(step); });
  programme.paintAll(scene(kStart));
  EXPECT_EQ(log, (Log{"drawEverything", "drawScreen", "drawAxis", "drawChart", "drawApparatus", "drawSpectrumScale"}));
  log.clear();
  programme.redrawAfterChange(scene(kOther));
  EXPECT_EQ(log, (Log{"drawScreen", "drawChart", "drawApparatus"}));
}

// A change redraws the read-outs' cells and the three pictures, says so, and
// touches nothing else: neither the axis nor the spectrum scale.
TEST(PaintProgramme, EachRunReturnsWhatItChanged) {
  render::ClientSurface surface;
  render::PaintProgramme programme(surface.canvas());
  EXPECT_EQ(programme.paintAll(scene(kStart)), QRegion(QRect(QPoint(0, 0), render::kClientSize)));
  EXPECT_NE(differing(surface.image(), render::ClientSurface().image()), QRegion()) << "the full paint drew";

  const QImage before = surface.image().copy();
  const render::Frame other = scene(kOther);
  const QRegion changed = programme.redrawAfterChange(other);
  EXPECT_EQ(changed, programme.changed());

  QRegion expected = QRegion(render::kChartArea) + render::kStripArea + render::kFigureArea;
  render::Canvas probe(const_cast<QImage*>(&surface.image()));
  render::useReadoutFont(probe);
  for (const render::Readout& r : other.readouts) {
    expected += QRect(QPoint(r.topLeft.x, r.topLeft.y), probe.textExtent(r.text));
  }
  for (const render::ControlPlace& place : render::kControlPlaces) expected += render::readoutRoom(place);
  EXPECT_EQ(changed, expected);
  const QRegion drawn = differing(before, surface.image());
  EXPECT_FALSE(drawn.isEmpty());
  EXPECT_TRUE(drawn.subtracted(changed).isEmpty()) << "drew outside what it reported";
  EXPECT_EQ(surface.image().copy(render::kScaleBand), before.copy(render::kScaleBand));
}

// A step that fails stops the run there; what it drew before is reported.
TEST(PaintProgramme, AFailingStepStopsTheRunWithWhatItHadChanged) {
  render::ClientSurface surface;
  render::PaintProgramme programme(surface.canvas());
  programme.paintAll(scene(kStart));
  const QImage before = surface.image().copy();
  programme.setObserver([](std::string_view step) {
    if (step == "drawChart") throw std::runtime_error("stop");
  });
  EXPECT_THROW(programme.redrawAfterChange(scene(kOther)), std::runtime_error);
  EXPECT_TRUE(programme.changed().contains(render::kStripArea.center()));
  EXPECT_FALSE(programme.changed().intersects(render::kChartArea));
  EXPECT_FALSE(programme.changed().contains(render::kFigureArea.center()));
  EXPECT_EQ(surface.image().copy(render::kChartArea), before.copy(render::kChartArea));
  EXPECT_NE(surface.image().copy(render::kStripArea), before.copy(render::kStripArea));
}

// Every text that shows on the client surface, with its cell in client
// pixels: the read-outs, the axis's caption and labels, and the figure's
// letters, drawn in its own bitmap. Recording changes no pixel, and a
// recorder kept over many runs holds no more than what shows.
TEST(PaintProgramme, ARecorderLearnsEveryTextThatShows) {
  render::ClientSurface plain;
  render::PaintProgramme(plain.canvas()).paintAll(scene(kOther));

  render::ClientSurface surface;
  render::TextRecorder recorder;
  surface.canvas().setTextRecorder(&recorder);
  render::PaintProgramme programme(surface.canvas());
  programme.paintAll(scene(kStart));
  programme.redrawAfterChange(scene(kOther));
  EXPECT_EQ(surface.image(), plain.image());

  const std::vector<render::TextRun>& runs = recorder.runs();
  QStringList texts;
  for (const render::TextRun& run : runs) texts << run.text;
  EXPECT_EQ(texts, (QStringList{"Natężenie", "-18", "-12", "-6", "0", "6", "12", "18", "[cm]", "629 [nm]", "0.033 [mm]",
                                "1.84 [m]", "5700 [nm]", "d", "L"}));
  for (const render::TextRun& run : runs) {
    SCOPED_TRACE(run.text.toStdString());
    EXPECT_TRUE(QRect(QPoint(0, 0), render::kClientSize).contains(run.shown.boundingRect()));
    EXPECT_TRUE(run.cell.contains(run.shown.boundingRect()));
  }
  // The chart, drawn after the axis, covers the caption's lowest row.
  const render::TextRun& caption = runs.front();
  EXPECT_EQ(caption.shown, QRegion(caption.cell).subtracted(render::kChartArea));
  EXPECT_NE(caption.shown, QRegion(caption.cell));
  // The read-outs where the layout puts them, in their font.
  for (int i = 0; i < 4; ++i) {
    const render::TextRun& readout = runs[9 + i];
    EXPECT_EQ(readout.cell.topLeft(), render::kControlPlaces[i].readout);
    EXPECT_EQ(readout.font.name, QLatin1String("Arial"));
    EXPECT_EQ(readout.font.height, -12);
    EXPECT_EQ(readout.background, look::kBtnFace);
  }
  // The figure's "d" beside the right slit, in client pixels.
  const render::FigureLayout figure = render::figureLayout(kOther.positions());
  const render::TextRun& d = runs[13];
  EXPECT_EQ(d.cell.topLeft(), render::kFigureArea.topLeft() + QPoint(figure.rightSlitX + 25, figure.barrierY + 2));
  EXPECT_EQ(d.font.color, look::kBtnFace);
  EXPECT_EQ(d.background, look::kBlack);
}

}  // namespace
