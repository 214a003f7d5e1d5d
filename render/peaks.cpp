/*
 * Finds the maxima of the chart's curve as drawn, gives them diffraction orders where that is
 * unambiguous, and answers which peak lies nearest to a column or next to it on either side. The
 * search works on whole pixel rows, so a flat top several columns wide counts as one peak, and the
 * finer intensities choose its column. The lookups take the resulting list, and the left and right
 * ones depend on its left-to-right order.
 */
#include "render/peaks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "optics/fringes.h"

namespace render {

namespace {

constexpr int kFirstDrawn = kFirstCurveColumn;
constexpr int kLastDrawn = kLastCurveColumn;

int fromCentre(int column) { return std::abs(ScreenAxis::xMmOf(column)); }

// The order whose place is within a quarter spacing of the peak's x.
std::optional<int> orderNear(const optics::Experiment& e, int column) {
  // The first order's place serves as the spacing. With 20 mm, x = 44 rounds to order 2 and lies 4
  // mm from 40, within the 5 mm allowed; x = 46 is 6 mm off and gets none.
  const double spacing = optics::orderPlaceMm(e, 1);
  const double x = ScreenAxis::xMmOf(column);
  const int m = static_cast<int>(std::nearbyint(x / spacing));
  if (std::abs(x - optics::orderPlaceMm(e, m)) > spacing / 4) return std::nullopt;
  return m;
}

}  // namespace

std::vector<Peak> chartPeaks(const optics::Experiment& e, const ScreenProfile& profile) {
  const auto& rows = profile.chartRow;
  std::vector<Peak> peaks;
  for (int left = kFirstDrawn; left <= kLastDrawn;) {
    // Extends the run of equal rows: 30, 28, 28, 28, 31 makes one candidate of the three 28s. Runs
    // touching the first or last drawn column are no peaks, as one neighbour is missing there.
    int right = left;
    while (right < kLastDrawn && rows[right + 1] == rows[left]) ++right;
    // Smaller rows are brighter.
    const bool peak = left > kFirstDrawn && right < kLastDrawn && rows[left] < optics::kChartZeroRow &&
                      rows[left - 1] > rows[left] && rows[right + 1] > rows[left];
    if (peak) {
      // The brightest column of the run wins, then the one closer to the centre; on a full tie the
      // leftmost stays.
      int best = left;
      for (int i = left + 1; i <= right; ++i) {
        const double a = profile.intensity[i], b = profile.intensity[best];
        if (a > b || (a == b && fromCentre(i) < fromCentre(best))) best = i;
      }
      peaks.push_back({best, orderNear(e, best)});
    }
    left = right + 1;
  }
  // An order claimed by two peaks is clear for neither.
  std::vector<int> claims;
  for (const Peak& p : peaks) {
    if (p.order) claims.push_back(*p.order);
  }
  // Counts in the separate list, because resetting orders while counting in peaks would let the
  // last of two rivals keep its claim.
  for (Peak& p : peaks) {
    if (p.order && std::count(claims.begin(), claims.end(), *p.order) > 1) p.order.reset();
  }
  return peaks;
}

// Empty only for an empty list. Between peaks at 150 and 170, column 160 is 10 from both, and 170
// wins as closer to the centre at 180.
std::optional<Peak> nearestPeak(const std::vector<Peak>& peaks, int column) {
  std::optional<Peak> nearest;
  for (const Peak& p : peaks) {
    if (!nearest) {
      nearest = p;
      continue;
    }
    const int d = std::abs(p.column - column), best = std::abs(nearest->column - column);
    if (d < best || (d == best && fromCentre(p.column) < fromCentre(nearest->column))) nearest = p;
  }
  return nearest;
}

// Strictly right, so asking from a peak's own column moves on to the next one.
std::optional<Peak> peakRightOf(const std::vector<Peak>& peaks, int column) {
  for (const Peak& p : peaks) {
    if (p.column > column) return p;
  }
  return std::nullopt;
}

// Walks backwards, so the first hit is the closest on the left.
std::optional<Peak> peakLeftOf(const std::vector<Peak>& peaks, int column) {
  for (auto it = peaks.rbegin(); it != peaks.rend(); ++it) {
    if (it->column < column) return *it;
  }
  return std::nullopt;
}

}  // namespace render
