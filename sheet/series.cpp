/*
 * Renders the fringe pattern at each position of a swept control and writes the spacings as CSV.
 * seriesCsv takes its rows from seriesOf, which has drawnSpacingMm read the spacing off each
 * pattern's peaks and sets the values of the formulas beside it. A value that cannot be had
 * travels as an empty optional and ends as an empty field.
 */
#include "sheet/series.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "i18n/translation.h"
#include "optics/fringes.h"
#include "render/layout.h"
#include "render/texts.h"

namespace sheet {

namespace {

// The shortest text that reads back as the same double, as the CSV of the
// intensity writes it.
QByteArray exactly(double value) {
  // std::to_chars ignores the locale, so the separator is '.', and it writes no terminating zero,
  // hence the length taken from its end pointer. The shortest form of a double has at most 24
  // characters.
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return QByteArray(text, static_cast<int>(end - text));
}

QByteArray field(const std::optional<double>& value) { return value ? exactly(*value) : QByteArray(); }

}  // namespace

std::optional<optics::Control> sweepNamed(QByteArrayView name) {
  for (const optics::Control c : kSweepable) {
    if (name == QByteArrayView(optics::entryOf(c).option)) return c;
  }
  return std::nullopt;
}

std::optional<double> drawnSpacingMm(const render::Pattern& frame) {
  // The envelope's first dark bands bound its central maximum; beyond the
  // screen, or for narrow slits, the whole screen is within it.
  double lobe = optics::kScreenHalfWidthMm + 1;
  for (const optics::Fringe& band : frame.darkBands) lobe = std::min(lobe, std::abs(band.xMm));
  std::optional<render::Peak> lowest, highest;
  for (const render::Peak& peak : frame.peaks) {
    // The starting lobe lies 1 mm past the screen's edge, so this test still lets in a peak at the
    // very edge.
    if (!peak.order || std::abs(render::ScreenAxis::xMmOf(peak.column)) >= lobe) continue;
    if (!lowest || *peak.order < *lowest->order) lowest = peak;
    if (!highest || *peak.order > *highest->order) highest = peak;
  }
  // Both are set by the first peak let in, so testing one is enough. Equal orders stop here,
  // before they could become a zero divisor. Orders -3 and 3 at -30 and 30 mm give 60 / 6 = 10 mm.
  if (!lowest || *highest->order == *lowest->order) return std::nullopt;
  const int across = render::ScreenAxis::xMmOf(highest->column) - render::ScreenAxis::xMmOf(lowest->column);
  return static_cast<double>(across) / (*highest->order - *lowest->order);
}

std::vector<SeriesStep> seriesOf(const optics::Experiment& base, optics::Control swept) {
  std::vector<SeriesStep> steps;
  const optics::ControlRange& range = optics::rangeOf(swept);
  // smallChange has to be positive, or the loop would not end.
  for (int position = range.min; position <= range.max; position += range.smallChange) {
    optics::ControlPositions positions = base.positions();
    positions.*optics::entryOf(swept).position = position;
    // Its light with it; a kept pattern is no part of a step.
    optics::Experiment experiment = base;
    experiment.setPositions(positions);
    experiment.setReference(std::nullopt);
    const render::Pattern pattern = render::patternOf(experiment);
    steps.push_back({position, drawnSpacingMm(pattern), optics::fringeSpacingMm(pattern.counted),
                     positions.narrowSlits ? std::nullopt : std::optional(optics::envelopeZeroMm(pattern.counted, 1))});
  }
  return steps;
}

QByteArray seriesCsv(const optics::Experiment& base, optics::Control swept) {
  const optics::Quantity& quantity = optics::quantityOf(swept);
  const QString mm = render::unitOf(optics::kScreenPosition);
  const QStringList headings{
      QString::fromStdString(quantity.heading(render::unitTextOf(quantity))),
      i18n::translate("sheet", "odstęp prążków na wykresie [%1]").arg(mm),
      QStringLiteral("λL/d [%1]").arg(mm),
      i18n::translate("sheet", "pierwsze zero obwiedni λL/a [%1]").arg(mm),
  };
  // Fields are joined without quoting, so a heading must hold no comma in any language.
  QByteArray csv = headings.join(QLatin1Char(',')).toUtf8() + '\n';
  for (const SeriesStep& step : seriesOf(base, swept)) {
    csv += QByteArray::fromStdString(quantity.text(step.position)) + ',' + field(step.drawnSpacingMm) + ',' +
           exactly(step.spacingMm) + ',' + field(step.envelopeZeroMm) + '\n';
  }
  return csv;
}

}  // namespace sheet
