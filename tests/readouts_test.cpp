#include "render/readouts.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLocale>

#include "look/color.h"
#include "optics/experiment.h"
#include "render/layout.h"

namespace {

using optics::ControlPositions;
using optics::Experiment;

struct ReadoutCase {
  ControlPositions positions;
  const char* c[4];   // texts under the C locale
  const char* pl[4];  // texts under the Polish locale
};

TEST(Readouts, TextsAndPlacesInBothLocales) {
  const ReadoutCase cases[] = {
      // Start state.
      {{1, 20, 170, 10},
       {"380 [nm]", "0.020 [mm]", "1.50 [m]", "1000 [nm]"},
       {"380 [nm]", "0,020 [mm]", "1,50 [m]", "1000 [nm]"}},
      // The ends of every range.
      {{381, 40, 220, 100},
       {"760 [nm]", "0.040 [mm]", "2.00 [m]", "10000 [nm]"},
       {"760 [nm]", "0,040 [mm]", "2,00 [m]", "10000 [nm]"}},
      {{121, 35, 171, 37},
       {"500 [nm]", "0.035 [mm]", "1.51 [m]", "3700 [nm]"},
       {"500 [nm]", "0,035 [mm]", "1,51 [m]", "3700 [nm]"}},
      // Narrow slits: the read-out still shows the control's setting.
      {{121, 35, 171, 37, true},
       {"500 [nm]", "0.035 [mm]", "1.51 [m]", "3700 [nm]"},
       {"500 [nm]", "0,035 [mm]", "1,51 [m]", "3700 [nm]"}},
  };
  const QLocale c(QLocale::C);
  const QLocale pl(QLocale::Polish, QLocale::Poland);
  for (const auto& tc : cases) {
    const auto inC = render::readouts(Experiment(tc.positions), c);
    const auto inPl = render::readouts(Experiment(tc.positions), pl);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(inC[i].text, QString::fromUtf8(tc.c[i])) << "C, read-out " << i;
      EXPECT_EQ(inPl[i].text, QString::fromUtf8(tc.pl[i])) << "pl, read-out " << i;
    }
  }
  const auto places = render::readouts(Experiment(), c);
  EXPECT_EQ(places[0].topLeft, (render::Point{536, 202}));
  EXPECT_EQ(places[1].topLeft, (render::Point{548, 246}));
  EXPECT_EQ(places[2].topLeft, (render::Point{560, 291}));
  EXPECT_EQ(places[3].topLeft, (render::Point{554, 336}));
}

// Every slit spacing and distance the scroll bars can give, formatted with
// exactly the decimals asked for (no rounding slip such as 0.034999...).
TEST(Readouts, EveryPositionFormatsExactly) {
  const QLocale c(QLocale::C);
  for (int p = 20; p <= 40; ++p) {
    const QString expected = QStringLiteral("0.%1 [mm]").arg(p, 3, 10, QLatin1Char('0'));
    EXPECT_EQ(render::readouts(Experiment({1, p, 170, 10}), c)[1].text, expected);
  }
  for (int p = 170; p <= 220; ++p) {
    const int cm = p - 20;
    const QString expected = QStringLiteral("%1.%2 [m]").arg(cm / 100).arg(cm % 100, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(render::readouts(Experiment({1, 20, p, 10}), c)[2].text, expected);
  }
}

// Locales that write digits of their own still get 0-9, as the integer
// read-outs beside them do; only the separator is the locale's.
TEST(Readouts, DigitsAreAlwaysLatinOnlyTheSeparatorFollowsTheLocale) {
  struct Case {
    const char* locale;
    const char* spacing;
    const char* distance;
  };
  const Case cases[] = {
      {"ar_EG", "0\u066B020 [mm]", "1\u066B50 [m]"}, {"fa_IR", "0\u066B020 [mm]", "1\u066B50 [m]"},
      {"hi_IN", "0.020 [mm]", "1.50 [m]"},           {"th_TH", "0.020 [mm]", "1.50 [m]"},
      {"de_CH", "0.020 [mm]", "1.50 [m]"},           {"pl_PL", "0,020 [mm]", "1,50 [m]"},
  };
  for (const Case& c : cases) {
    const QLocale locale(QString::fromLatin1(c.locale));
    const auto shown = render::readouts(Experiment(), locale);
    EXPECT_EQ(shown[1].text, QString::fromUtf8(c.spacing)) << c.locale;
    EXPECT_EQ(shown[2].text, QString::fromUtf8(c.distance)) << c.locale;
    for (const auto& r : shown) {
      for (const QChar ch : r.text) {
        if (ch.isDigit()) {
          EXPECT_TRUE(ch >= u'0' && ch <= u'9') << c.locale << ": " << r.text.toStdString();
        }
      }
    }
  }
}

// Opaque cells of 12-pixel Arial on the face grey, in the colour the surface
// already has; each where its text starts, in its room cleared to the face
// grey, all four returned with their rooms.
TEST(Readouts, DrawnInTwelvePixelArialOnTheFaceInTheSurfacesColour) {
  const auto shown = render::readouts(Experiment({381, 40, 220, 100}), QLocale::c());
  QImage image(632, 434, QImage::Format_RGB32);
  image.fill(look::kWhite.toQRgb());
  render::Canvas canvas(&image);
  canvas.font.color = look::kRed;
  const QRegion cells = render::drawReadouts(canvas, shown);
  EXPECT_EQ(canvas.font.color, look::kRed);
  EXPECT_EQ(canvas.brush.color, look::kBtnFace);

  QRegion expectedCells;
  for (const render::Readout& r : shown) {
    QImage alone(632, 434, QImage::Format_RGB32);
    alone.fill(look::kWhite.toQRgb());
    render::Canvas reference(&alone);
    reference.font = render::Font{QStringLiteral("Arial"), -12, look::kRed};
    reference.brush.color = look::kBtnFace;
    const QRect cell = reference.textOut(r.topLeft.x, r.topLeft.y, r.text);
    EXPECT_EQ(image.copy(cell), alone.copy(cell)) << r.text.toStdString();
    expectedCells += cell;
  }
  QRegion rooms;
  for (const render::ControlPlace& place : render::kControlPlaces) {
    const QRect room = render::readoutRoom(place);
    rooms += room;
    // Nothing of what was there before stays beside the text.
    const QRegion beside = QRegion(room).subtracted(expectedCells);
    for (const QRect& r : beside) {
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) EXPECT_EQ(image.pixel(x, y), look::kBtnFace.toQRgb());
    }
  }
  EXPECT_EQ(cells, expectedCells + rooms);
}

}  // namespace
