// White light and the kept reference as the pictures draw them and the data
// file writes them: the strip, the chart and the CSV of white light held
// against a plain working-out from the CIE data and the model's own
// intensities, and the kept pattern beside the live one.

#include <gtest/gtest.h>

#include <QImage>
#include <QList>
#include <QLocale>
#include <cmath>
#include <string>

#include "look/color.h"
#include "optics/experiment.h"
#include "optics/fringes.h"
#include "render/data_files.h"
#include "render/description.h"
#include "render/frame.h"
#include "render/layout.h"
#include "render/paint_programme.h"
#include "tests/support/plain_white.h"

namespace {

using look::Color;
using optics::ControlPositions;
using optics::Experiment;
using optics::Light;
using render::kChartArea;
using render::kScreenColumns;
using render::kStripArea;
using render::ScreenAxis;

optics::Light lightOf(optics::Illuminant i) {
  return i == optics::Illuminant::kD65 ? Light::kWhiteD65 : Light::kWhiteA;
}

QImage drawn(const render::Frame& frame) {
  render::ClientSurface surface;
  render::PaintProgramme(surface.canvas()).paintAll(frame);
  return surface.image().copy();
}

Color pixel(const QImage& image, int x, int y) { return Color::fromQRgb(image.pixel(x, y)); }

// A byte or a row worked out by the program against the plain value before
// rounding: the same, or one off where the plain value lies within
// kNearHalf of a half, which is counted.
void expectRounded(int drawn, double plain, int& nearHalves, const std::string& what) {
  if (plain_white::fromHalf(plain) < plain_white::kNearHalf) {
    ++nearHalves;
    EXPECT_LE(std::abs(drawn - std::nearbyint(plain)), 1) << what;
  } else {
    EXPECT_EQ(drawn, static_cast<int>(std::nearbyint(plain))) << what << ": " << plain;
  }
}

// Every setting of the table under both lights: each strip pixel that
// shows, the chart's luminance curve through each column's plain row, the
// CSV's every line. The thin curves are the model's own rows at their
// wavelengths.
TEST(WhiteLightPictures, StripChartAndDataAreThePlainSums) {
  int nearHalves = 0;
  for (const plain_white::Setting& s : plain_white::kSettings) {
    for (const optics::Illuminant illuminant : plain_white::kIlluminants) {
      SCOPED_TRACE(std::string(s.name) + (illuminant == optics::Illuminant::kD65 ? ", D65" : ", A"));
      const Experiment e(plain_white::positionsOf(s), lightOf(illuminant));
      const render::Frame frame = render::frameOf(e, QLocale::c());
      const plain_white::Plain plain = plain_white::plainProfile(e.params(), illuminant);
      const QImage picture = drawn(frame);
      const QList<QByteArray> lines = render::csvOf(frame).split('\n');
      ASSERT_EQ(lines.size(), kScreenColumns + 2);  // the heading, and the end of the last line
      for (int column = 0; column < kScreenColumns; ++column) {
        const int at = std::abs(ScreenAxis::modelXMmOf(column));
        const std::string where = "column " + std::to_string(column);
        const Color top = pixel(picture, kStripArea.left() + column, kStripArea.top());
        for (int y = 1; y < render::kStripShownArea.height(); ++y) {
          ASSERT_EQ(pixel(picture, kStripArea.left() + column, kStripArea.top() + y), top) << where << " row " << y;
        }
        const int bytes[3] = {top.r, top.g, top.b};
        for (int c = 0; c < 3; ++c) expectRounded(bytes[c], plain.rgb[at][c], nearHalves, where);

        // The CSV's line for the model's x of the column, as the strip shows it.
        const QList<QByteArray> f = lines[1 + (ScreenAxis::modelXMmOf(column) + 180)].split(',');
        ASSERT_EQ(f.size(), 6) << where;
        EXPECT_EQ(f[0].toInt(), ScreenAxis::modelXMmOf(column));
        EXPECT_NEAR(f[1].toDouble(), plain.luminance[at], plain_white::kLuminanceAgreement) << where;
        const int row = f[2].toInt();
        expectRounded(74 - row, plain.chartValue[at], nearHalves, where + " row");
        EXPECT_EQ((QList<int>{f[3].toInt(), f[4].toInt(), f[5].toInt()}), (QList<int>{top.r, top.g, top.b})) << where;

        if (column < render::kFirstCurveColumn || column > render::kLastCurveColumn) continue;
        EXPECT_EQ(pixel(picture, kChartArea.left() + column, kChartArea.top() + row), look::kWhiteLightCurve) << where;
        for (std::size_t k = 0; k < render::kWhiteLightCurvesNm.size(); ++k) {
          optics::Params p = e.params();
          p.wavelengthNm = render::kWhiteLightCurvesNm[k];
          const int thinRow = optics::evaluate(ScreenAxis::modelXMmOf(column), p).chartRow;
          const Color c = pixel(picture, kChartArea.left() + column, kChartArea.top() + thinRow);
          // Under a curve drawn after it, or in its own colour.
          EXPECT_TRUE(
              c == frame.thinColours[k] || c == look::kWhiteLightCurve ||
              (k + 1 < frame.thinColours.size() && (c == frame.thinColours[k + 1] || c == frame.thinColours.back())))
              << where << " at " << render::kWhiteLightCurvesNm[k] << " nm";
        }
      }
      EXPECT_EQ(lines.first(), e.light() == Light::kWhiteD65
                                   ? "x [mm],luminancja względna Y/Y₀ (światło białe D65),wiersz wykresu,sRGB R,sRGB "
                                     "G,sRGB B"
                                   : "x [mm],luminancja względna Y/Y₀ (światło żarówki A),wiersz wykresu,sRGB R,sRGB "
                                     "G,sRGB B");
    }
  }
  EXPECT_LE(nearHalves, 2);
}

// What else reads a white frame reads the drawn luminance: its maxima are
// those of the luminance curve, its orders and dark bands those of 550 nm;
// the figure's fronts are 550 nm's, in white.
TEST(WhiteLightPictures, PeaksAreTheLuminancesOrdersThoseOf550Nm) {
  for (const plain_white::Setting& s : plain_white::kSettings) {
    SCOPED_TRACE(s.name);
    const Experiment e(plain_white::positionsOf(s), Light::kWhiteD65);
    const render::Frame frame = render::frameOf(e, QLocale::c());
    const Experiment green = Experiment(plain_white::positionsOf(s)).inMonochromaticLight(550);
    EXPECT_EQ(green.wavelengthNm(), 550);
    EXPECT_EQ(frame.orderPlaces, optics::orderPlacesOnScreen(green));
    EXPECT_EQ(frame.darkBands, optics::darkBandsOnScreen(green));
    EXPECT_EQ(frame.peaks, render::chartPeaks(green, frame.profile));
    ASSERT_FALSE(frame.peaks.empty());
    for (const render::Peak& p : frame.peaks) {
      const auto& rows = frame.profile.chartRow;
      EXPECT_LT(rows[p.column], optics::kChartZeroRow);
      EXPECT_LE(rows[p.column], rows[p.column - 1]);
      EXPECT_LE(rows[p.column], rows[p.column + 1]);
    }
    EXPECT_EQ(frame.light, (optics::SpectrumRow{550, 255, 255, 255}));
  }
}

// The description names the colours the strip draws: outward from the
// white centre, brown, then after the dark band violet or blue.
TEST(WhiteLightPictures, DescriptionNamesTheDrawnColours) {
  const render::Frame frame = render::frameOf(Experiment({}, Light::kWhiteD65), QLocale(QLocale::Polish));
  EXPECT_TRUE(frame.description.startsWith(
      QStringLiteral("Światło jest białe, dzienne: widmo ciągłe od 380 do 760 nm. Na środku ekranu światło jest "
                     "białe. Po obu stronach środka przechodzi najpierw w brązowe, a za ciemnym pasmem wraca jako "
                     "niebieskie;")))
      << frame.description.toStdString();
  EXPECT_TRUE(frame.description.contains(QStringLiteral("dla zieleni 550 nm wynosi on 4,1 cm")))
      << frame.description.toStdString();
  const render::Frame bulb = render::frameOf(Experiment({}, Light::kWhiteA), QLocale(QLocale::Polish));
  EXPECT_TRUE(bulb.description.startsWith(QStringLiteral("Światło jest białe, żarówki")))
      << bulb.description.toStdString();
}

// ---- the kept reference ----

struct KeptCase {
  const char* name;
  ControlPositions live;
  Light liveLight;
  ControlPositions kept;
  Light keptLight;
  int csvFields;  // x, then the live pattern's, then the kept one's
};
const KeptCase kKeptCases[] = {
    {"red kept, blue live", {71, 20, 170, 10}, Light::kMonochromatic, {271, 20, 170, 10}, Light::kMonochromatic, 7},
    {"white kept, red live", {271, 40, 170, 100}, Light::kMonochromatic, {1, 20, 170, 10}, Light::kWhiteD65, 9},
    {"red kept, white live", {1, 40, 200, 10, true}, Light::kWhiteD65, {271, 20, 170, 10}, Light::kMonochromatic, 9},
    {"daylight kept, bulb live", {1, 33, 181, 37}, Light::kWhiteA, {1, 20, 220, 100}, Light::kWhiteD65, 11},
};

Experiment withReference(const KeptCase& c) {
  Experiment e(c.live, c.liveLight);
  e.setReference(optics::Reference{c.kept, c.keptLight});
  return e;
}

// The strip's live half, its line and its kept half; the chart's dotted
// kept curve where the live one leaves it room; the label; the CSV's kept
// columns equal to the kept experiment's own.
TEST(KeptReference, BesideTheLiveOneOnEitherLight) {
  int gaps = 0;
  for (const KeptCase& c : kKeptCases) {
    SCOPED_TRACE(c.name);
    const Experiment e = withReference(c);
    const render::Frame frame = render::frameOf(e, QLocale::c());
    const render::Frame live = render::frameOf(Experiment(c.live, c.liveLight), QLocale::c());
    const render::Frame kept = render::frameOf(Experiment(c.kept, c.keptLight), QLocale::c());
    ASSERT_NE(frame.kept, nullptr);
    EXPECT_EQ(frame.kept->strip, kept.strip);
    EXPECT_EQ(frame.strip, live.strip);

    const QImage picture = drawn(frame);
    for (int column = 0; column < kScreenColumns; column += 7) {
      const int x = kStripArea.left() + column;
      for (int y = 0; y < render::kStripLiveRows; ++y)
        ASSERT_EQ(pixel(picture, x, kStripArea.top() + y), live.strip[column]);
      EXPECT_EQ(pixel(picture, x, kStripArea.top() + render::kStripDividerRow), look::kReferenceDivider);
      for (int y = render::kStripDividerRow + 1; y < render::kStripShownArea.height(); ++y) {
        ASSERT_EQ(pixel(picture, x, kStripArea.top() + y), kept.strip[column]) << y;
      }
    }
    // Dotted: two columns drawn, two not; where the live curve or its thin
    // ones do not stand there.
    int dotted = 0;
    for (int column = render::kFirstCurveColumn + 1; column < render::kLastCurveColumn - 1; ++column) {
      const int row = kept.profile.chartRow[column];
      // A curve whose segments beside the column pass within reach of the
      // row, its pen's width included (a steep one widens sideways).
      const auto near = [&](const std::array<int, kScreenColumns>& rows) {
        for (int i = column - 2; i <= column + 1; ++i) {
          if (std::min(rows[i], rows[i + 1]) - 2 <= row && row <= std::max(rows[i], rows[i + 1]) + 2) return true;
        }
        return false;
      };
      bool crowded = near(live.profile.chartRow) || column == render::kCentreColumn;
      for (const auto& thin : live.thinCurves) crowded = crowded || near(thin);
      if (crowded) continue;
      const bool on = (column - render::kFirstCurveColumn) / 2 % 2 == 0;
      const Color seen = pixel(picture, kChartArea.left() + column, kChartArea.top() + row);
      if (on) {
        EXPECT_EQ(seen, kept.curve) << "column " << column;
        ++dotted;
      } else if (kept.profile.chartRow[column - 1] == row && kept.profile.chartRow[column + 1] == row) {
        // Where the curve runs flat nothing reaches a left-out column.
        EXPECT_EQ(seen, look::kBtnFace) << "column " << column;
        ++gaps;
      }
    }
    EXPECT_GT(dotted, 20);

    EXPECT_TRUE(frame.keptLabel.startsWith(QStringLiteral("odniesienie: "))) << frame.keptLabel.toStdString();
    const QList<QByteArray> lines = render::csvOf(frame).split('\n');
    const QList<QByteArray> keptLines = render::csvOf(kept).split('\n');
    const QList<QByteArray> liveLines = render::csvOf(live).split('\n');
    ASSERT_EQ(lines.size(), keptLines.size());
    for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
      const QByteArray keptFields = keptLines[i].mid(keptLines[i].indexOf(',') + 1);
      EXPECT_EQ(lines[i], liveLines[i] + ',' + keptFields) << i;
      EXPECT_EQ(lines[i].count(',') + 1, c.csvFields);
    }
    // Each kept heading names what was kept, quoted for its commas.
    EXPECT_TRUE(lines[0].startsWith(liveLines[0] + ",\"" + frame.keptLabel.toUtf8() + ": ")) << lines[0].toStdString();
  }
  EXPECT_GT(gaps, 20);
}

// Kept with the values that were current, in the locale's numbers; named
// in the picture's description too.
TEST(KeptReference, LabelNamesTheKeptValues) {
  struct Case {
    optics::Reference kept;
    QLocale locale;
    const char* label;
  };
  const Case cases[] = {
      {{{271, 20, 170, 10}, Light::kMonochromatic},
       QLocale(QLocale::Polish),
       "odniesienie: λ = 650 nm, d = 0,020 mm, L = 1,50 m, a = 1000 nm"},
      {{{271, 40, 220, 100, true}, Light::kMonochromatic},
       QLocale::c(),
       "odniesienie: λ = 650 nm, d = 0.040 mm, L = 2.00 m, a << λ"},
      {{{1, 33, 181, 37}, Light::kWhiteD65},
       QLocale::c(),
       "odniesienie: światło białe, d = 0.033 mm, L = 1.61 m, a = 3700 nm"},
      {{{1, 33, 181, 37}, Light::kWhiteA}, QLocale::c(), "odniesienie: żarówka, d = 0.033 mm, L = 1.61 m, a = 3700 nm"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(render::keptLabelText(c.kept, c.locale).toStdString(), c.label);
    Experiment e;
    e.setReference(c.kept);
    const QString description = render::frameOf(e, c.locale).description;
    EXPECT_TRUE(description.contains(QStringLiteral(" Zachowano odniesienie (%1)")
                                         .arg(QString::fromUtf8(c.label).mid(QStringLiteral("odniesienie: ").size()))))
        << description.toStdString();
  }
}

// The kept pattern is worked out once per reference: frames after share it
// until another one is kept.
TEST(KeptReference, WorkedOutOncePerReference) {
  Experiment e({71, 20, 170, 10});
  e.setReference(optics::Reference{{271, 20, 170, 10}, Light::kWhiteD65});
  const render::Frame first = render::frameOf(e, QLocale::c());
  e.setPositions({72, 21, 170, 10});
  const render::Frame next = render::frameOf(e, QLocale::c(), &first);
  EXPECT_EQ(next.kept, first.kept);
  e.setReference(optics::Reference{{271, 20, 170, 10}, Light::kMonochromatic});
  const render::Frame other = render::frameOf(e, QLocale::c(), &next);
  EXPECT_NE(other.kept, next.kept);
  EXPECT_FALSE(other.kept->white());
  e.setReference(std::nullopt);
  const render::Frame none = render::frameOf(e, QLocale::c(), &other);
  EXPECT_EQ(none.kept, nullptr);
  EXPECT_TRUE(none.keptLabel.isEmpty());
}

// The label's room is cleared when the reference goes, and a change with
// no reference before or after leaves it alone.
TEST(KeptReference, LabelGoesWithTheReference) {
  render::ClientSurface surface;
  render::TextRecorder texts;
  surface.canvas().setTextRecorder(&texts);
  render::PaintProgramme programme(surface.canvas());
  Experiment e;
  programme.paintAll(render::frameOf(e, QLocale::c()));
  const QImage before = surface.image().copy();
  EXPECT_FALSE(programme.redrawAfterChange(render::frameOf(e, QLocale::c())).intersects(render::kKeptLabelArea));
  e.setReference(e.asReference());
  EXPECT_TRUE(programme.redrawAfterChange(render::frameOf(e, QLocale::c())).contains(render::kKeptLabelArea));
  const auto labelShown = [&texts] {
    for (const render::TextRun& run : texts.runs()) {
      if (run.text.startsWith(QStringLiteral("odniesienie: "))) return true;
    }
    return false;
  };
  EXPECT_TRUE(labelShown());
  e.setReference(std::nullopt);
  EXPECT_TRUE(programme.redrawAfterChange(render::frameOf(e, QLocale::c())).contains(render::kKeptLabelArea));
  EXPECT_FALSE(labelShown());
  EXPECT_EQ(surface.image(), before);
}

}  // namespace
