#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>
#include <vector>

#include "optics/experiment.h"
#include "render/frame.h"

// A series of measurements: one quantity stepped over its control's range,
// the others fixed, and at each step what a pupil measures on the chart
// beside what the formulas give, for a plot of Δx against L or against d.
namespace sheet {

// The quantities a series can sweep, by the names of their command-line
// options ("distance", "spacing").
inline constexpr optics::Control kSweepable[] = {optics::Control::kDistance, optics::Control::kSpacing};
std::optional<optics::Control> sweepNamed(QByteArrayView name);

// The fringe spacing as the chart draws it: across the maxima of the drawn
// curve whose orders are clear (render::Frame::peaks, what the measuring
// tools call a maximum), from the lowest order to the highest within the
// envelope's central maximum, where the envelope hardly pulls them towards
// the centre, divided by the orders between them; nothing where fewer than
// two such maxima show. In white light the maxima of the luminance, their
// orders those of 550 nm, as the frame counts them.
std::optional<double> drawnSpacingMm(const render::Pattern& pattern);

struct SeriesStep {
  int position;                          // of the swept control
  std::optional<double> drawnSpacingMm;  // drawnSpacingMm of the step's frame
  double spacingMm;                      // λL/d (optics::fringeSpacingMm); λ 550 nm in white light
  std::optional<double> envelopeZeroMm;  // λL/a, where a·sin θ = λ; none for narrow slits
};

// Every position of the swept control, from its Min to its Max, the other
// quantities as in base. Throws optics::ArithmeticError on a fault of the
// model.
std::vector<SeriesStep> seriesOf(const optics::Experiment& base, optics::Control swept);

// The series as a CSV file: a heading row in the language spoken now, then
// one row per step: the swept quantity as its read-out writes it, the drawn
// spacing, λL/d and the envelope's zero (every digit a double holds, an
// empty field where there is none); '.' as the decimal separator, UTF-8,
// as render::csvOf writes its numbers.
QByteArray seriesCsv(const optics::Experiment& base, optics::Control swept);

}  // namespace sheet
