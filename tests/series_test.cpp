// The series of measurements: each step's fringe spacing as the chart
// draws it, λL/d and the envelope's first zero, against the formulas worked
// out here on their own; and its CSV in each language.
#include "sheet/series.h"

#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "i18n/translation.h"

namespace {

using optics::Control;

// A setting in the units the window shows, and the step of the series
// looked at.
struct Step {
  double wavelengthNm;
  double spacingMm;
  double distanceM;
  std::optional<double> slitWidthNm;  // none: narrow slits
  Control swept;
};

int positionOf(const optics::Quantity& q, double value) {
  const std::string text = std::to_string(value);
  return q.nearestTo(text)->position;
}

optics::Experiment experimentOf(const Step& s) {
  optics::ControlPositions p;
  p.wavelength = positionOf(optics::kWavelength, s.wavelengthNm);
  p.spacing = positionOf(optics::kSpacing, s.spacingMm);
  p.distance = positionOf(optics::kDistance, s.distanceM);
  if (s.slitWidthNm) p.slitWidth = positionOf(optics::kSlitWidth, *s.slitWidthNm);
  p.narrowSlits = !s.slitWidthNm;
  return optics::Experiment(p);
}

// The pattern of the formulas, x in mm: I = cos²β · (sin α / α)², β =
// π·d·x/(λ·L), α = π·a·x/(λ·L), with π itself.
double intensity(const Step& s, double xMm) {
  const double lambdaL = s.wavelengthNm * 1e-6 * s.distanceM * 1e3;  // mm²
  const double beta = std::numbers::pi * s.spacingMm * xMm / lambdaL;
  const double a = s.slitWidthNm.value_or(0) * 1e-6;
  const double alpha = std::numbers::pi * a * xMm / lambdaL;
  const double envelope = alpha == 0 ? 1 : std::pow(std::sin(alpha) / alpha, 2);
  return std::pow(std::cos(beta), 2) * envelope;
}

// The maxima of the formulas' pattern that a chart shows: within the
// envelope's central maximum (|x| < λL/a) and the screen, bright enough to
// rise above the chart's row of darkness (72·I > ½); each found to a
// thousandth of a millimetre within half a spacing of its order's place. The spacing across the
// outermost, and how many orders it spans.
struct Maxima {
  double spacingMm;
  int orders;
};
Maxima maximaOf(const Step& s) {
  const double spacing = s.wavelengthNm * 1e-6 * s.distanceM * 1e3 / s.spacingMm;
  const double lobe = s.slitWidthNm ? s.wavelengthNm * s.distanceM * 1e3 / *s.slitWidthNm : 1e9;
  std::vector<std::pair<int, double>> found;
  for (int m = -20; m <= 20; ++m) {
    const double from = (m - 0.5) * spacing, to = (m + 0.5) * spacing;
    double best = m * spacing;
    for (double x = from; x <= to; x += 0.001) {
      if (intensity(s, x) > intensity(s, best)) best = x;
    }
    // A maximum of its own, not the slope of a neighbour's at the edge, and
    // of a clear order: within a quarter of a spacing of its place (beside
    // a missing order the envelope leaves halves of a fringe that have none).
    const bool maximum = best > from + 0.01 && best < to - 0.01 && std::abs(best - m * spacing) <= spacing / 4;
    if (maximum && std::abs(best) < lobe && std::abs(best) <= 180 && 72 * intensity(s, best) > 0.5)
      found.emplace_back(m, best);
  }
  return {(found.back().second - found.front().second) / (found.back().first - found.front().first),
          found.back().first - found.front().first};
}

// Each step is looked up in the whole series of its quantity.
TEST(Series, EachStepAgainstTheFormulas) {
  const Step steps[] = {
      // Narrow slits: every fringe as bright, the maxima at m·λL/d.
      {500, 0.030, 1.50, std::nullopt, Control::kDistance},
      {500, 0.030, 1.75, std::nullopt, Control::kDistance},
      {500, 0.030, 2.00, std::nullopt, Control::kDistance},
      // Slits of 4 µm: the envelope's zero beyond the screen.
      {600, 0.020, 1.75, 4000, Control::kSpacing},
      {600, 0.030, 1.75, 4000, Control::kSpacing},
      {600, 0.040, 1.75, 4000, Control::kSpacing},
      // Slits half as wide as their spacing: the second order falls on the
      // envelope's zero, which pulls the first towards the centre.
      {380, 0.020, 1.70, 10000, Control::kSpacing},
      {380, 0.040, 1.70, 10000, Control::kSpacing},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << s.wavelengthNm << " nm, " << s.spacingMm << " mm, " << s.distanceM << " m, "
                                    << s.slitWidthNm.value_or(0) << " nm");
    const optics::Experiment experiment = experimentOf(s);
    const std::vector<sheet::SeriesStep> series = sheet::seriesOf(experiment, s.swept);
    const int position = optics::positionOf(experiment.positions(), s.swept);
    const auto step =
        std::find_if(series.begin(), series.end(), [&](const sheet::SeriesStep& t) { return t.position == position; });
    ASSERT_NE(step, series.end());
    // λL/d and λL/a in mm: nm · m / mm and nm · m / nm, times 10³.
    EXPECT_NEAR(step->spacingMm, s.wavelengthNm * s.distanceM / s.spacingMm * 1e-3, 1e-12);
    if (s.slitWidthNm) {
      ASSERT_TRUE(step->envelopeZeroMm);
      EXPECT_NEAR(*step->envelopeZeroMm, s.wavelengthNm * s.distanceM / *s.slitWidthNm * 1e3, 1e-9);
    } else {
      EXPECT_FALSE(step->envelopeZeroMm);
    }
    // Drawn on whole millimetres, each maximum within half a millimetre of
    // the formulas' (and the model's π, 3.1415, 0.003 % off): across n
    // orders the spacing within 1.02 mm / n.
    const Maxima maxima = maximaOf(s);
    ASSERT_TRUE(step->drawnSpacingMm);
    EXPECT_NEAR(*step->drawnSpacingMm, maxima.spacingMm, 1.02 / maxima.orders) << "over " << maxima.orders;
  }
}

// Every position of the control from its Min to its Max, the others kept.
TEST(Series, SweepsTheWholeRangeAndKeepsTheRest) {
  const optics::Experiment base({221, 33, 181, 37});
  for (const Control swept : sheet::kSweepable) {
    const std::vector<sheet::SeriesStep> series = sheet::seriesOf(base, swept);
    const optics::ControlRange& range = optics::rangeOf(swept);
    ASSERT_EQ(series.size(), static_cast<std::size_t>(range.max - range.min + 1));
    for (std::size_t i = 0; i < series.size(); ++i) {
      optics::ControlPositions p = base.positions();
      p.*optics::entryOf(swept).position = range.min + static_cast<int>(i);
      EXPECT_EQ(series[i].position, range.min + static_cast<int>(i));
      EXPECT_EQ(series[i].spacingMm, optics::fringeSpacingMm(optics::Experiment(p)));
    }
  }
  // In white light the fringes are counted in its 550 nm, as the pictures
  // count them.
  const optics::Experiment white({221, 33, 181, 37}, optics::Light::kWhiteD65);
  const std::vector<sheet::SeriesStep> series = sheet::seriesOf(white, Control::kDistance);
  ASSERT_FALSE(series.empty());
  optics::ControlPositions p = white.positions();
  p.distance = series.back().position;
  EXPECT_EQ(series.back().spacingMm, optics::fringeSpacingMm(optics::Experiment(p).inMonochromaticLight(550)));
  ASSERT_TRUE(series.back().drawnSpacingMm);
  EXPECT_NEAR(*series.back().drawnSpacingMm, series.back().spacingMm, 0.15 * series.back().spacingMm);
  EXPECT_EQ(sheet::sweepNamed("distance"), Control::kDistance);
  EXPECT_EQ(sheet::sweepNamed("spacing"), Control::kSpacing);
  EXPECT_EQ(sheet::sweepNamed("wavelength"), std::nullopt);
  EXPECT_EQ(sheet::sweepNamed("Distance"), std::nullopt);
}

double number(const QByteArray& field) {
  double value = 0;
  std::from_chars(field.constData(), field.constData() + field.size(), value);
  return value;
}

// The heading in the language spoken, then one row per step, its numbers
// as the intensity's CSV writes them.
TEST(Series, CsvInEachLanguage) {
  const struct {
    i18n::Language language;
    const char* heading;
  } languages[] = {
      {i18n::Language::kPolish, "L [m],odstęp prążków na wykresie [mm],λL/d [mm],pierwsze zero obwiedni λL/a [mm]"},
      {i18n::Language::kEnglish,
       "L [m],fringe spacing on the chart [mm],λL/d [mm],first zero of the envelope λL/a [mm]"},
      {i18n::Language::kUkrainian,
       "L [м],відстань між смугами на графіку [мм],λL/d [мм],перший нуль обвідної λL/a [мм]"},
  };
  for (const bool narrow : {false, true}) {
    const optics::Experiment base({121, 30, 195, 40, narrow});
    const std::vector<sheet::SeriesStep> series = sheet::seriesOf(base, Control::kDistance);
    for (const auto& l : languages) {
      i18n::use({l.language, true});
      QList<QByteArray> lines = sheet::seriesCsv(base, Control::kDistance).split('\n');
      ASSERT_EQ(lines.takeLast(), QByteArray()) << "ends with a line break";
      EXPECT_EQ(QString::fromUtf8(lines.takeFirst()), QString::fromUtf8(l.heading));
      ASSERT_EQ(lines.size(), static_cast<qsizetype>(series.size()));
      for (std::size_t i = 0; i < series.size(); ++i) {
        const QList<QByteArray> fields = lines[static_cast<qsizetype>(i)].split(',');
        ASSERT_EQ(fields.size(), 4) << lines[static_cast<qsizetype>(i)].constData();
        // "1.50" to "2.00", as the read-out writes it, with a point.
        EXPECT_EQ(fields[0], QByteArray::fromStdString(optics::kDistance.text(series[i].position)));
        EXPECT_EQ(number(fields[1]), series[i].drawnSpacingMm.value());
        EXPECT_EQ(number(fields[2]), series[i].spacingMm);
        if (narrow) {
          EXPECT_TRUE(fields[3].isEmpty());
        } else {
          EXPECT_EQ(number(fields[3]), series[i].envelopeZeroMm.value());
        }
      }
    }
  }
  i18n::use({});
}

}  // namespace
