// A sweep of the model over a grid of control positions, against the
// textbook formula written out on its own in SI units. The sampled grid of
// model_test and the full one of model_soak_test share it.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "optics/experiment.h"
#include "optics/model.h"

namespace model_grid {

// The control positions to combine; narrowSlits adds the narrow-slit option
// to the slit widths.
struct Grid {
  std::vector<int> wavelengths, spacings, distances, slitWidths;
  bool narrowSlits = true;
};

// I = cos²β · (sin α / α)², β = π·d·sin θ / λ, α = π·a·sin θ / λ with
// sin θ ≈ x / L and π = 3.1415, every length in metres.
inline double textbookIntensity(double screenMm, const optics::Params& p) {
  const double sinTheta = (screenMm * 1e-3) / p.distanceM;
  const double wavelength = p.wavelengthNm * 1e-9;
  const double beta = 3.1415 * (p.spacingMm * 1e-3) * sinTheta / wavelength;
  const double alpha = 3.1415 * (p.slitWidthNm * 1e-9) * sinTheta / wavelength;
  const double envelope = screenMm == 0 ? 1 : std::sin(alpha) / alpha;
  return std::pow(std::cos(beta) * envelope, 2);
}

// The two evaluations of the same physics differ by rounding alone, some
// 1e-14 at the largest phases.
inline constexpr double kAgreement = 1e-12;

// Checks every setting of the grid at every screen position: no fault, the
// textbook's intensity and chart row, the ranges, symmetry, and evaluate()'s
// intensity as intensity() gives it. Returns the number of settings.
inline long sweep(const Grid& grid) {
  std::vector<std::pair<int, bool>> widths;
  for (int w : grid.slitWidths) widths.emplace_back(w, false);
  if (grid.narrowSlits) widths.emplace_back(optics::kSlitWidth.control.start, true);
  long settings = 0;
  for (int wavelength : grid.wavelengths) {
    for (int spacing : grid.spacings) {
      for (int distance : grid.distances) {
        for (const auto& [width, narrow] : widths) {
          const optics::ControlPositions positions{wavelength, spacing, distance, width, narrow};
          const optics::Params p = optics::Experiment(positions).params();
          ++settings;
          const auto where = [&](int screenMm) {
            return ::testing::Message() << p.wavelengthNm << " nm, " << p.spacingMm << " mm, " << p.distanceM << " m, "
                                        << p.slitWidthNm << " nm, x " << screenMm << " mm: ";
          };
          int failures = 0;
          optics::checked([&] {
            for (int screenMm = 0; screenMm <= 180 && failures < 3; ++screenMm) {
              const double intensity = optics::intensity(screenMm, p);
              const optics::Evaluation both = optics::evaluate(screenMm, p);
              const int row = both.chartRow;
              const double textbook = textbookIntensity(screenMm, p);
              const double scaled = optics::kChartSpan * textbook;
              // A textbook value this close to a half may round either way.
              const bool nearHalf = std::abs(scaled - std::floor(scaled) - 0.5) < 1e-9;
              const int textbookRow = optics::kChartZeroRow - static_cast<int>(std::nearbyint(scaled));
              const bool wrong = std::abs(intensity - textbook) > kAgreement || (!nearHalf && row != textbookRow) ||
                                 !(intensity >= 0 && intensity <= 1) || row < 2 || row > 74 ||
                                 both.intensity != intensity || optics::intensity(-screenMm, p) != intensity ||
                                 optics::evaluate(-screenMm, p).chartRow != row;
              if (wrong) {
                ++failures;
                ADD_FAILURE() << where(screenMm) << "I " << intensity << " (textbook " << textbook << ", evaluate "
                              << both.intensity << ", at -x " << optics::intensity(-screenMm, p) << "), row " << row
                              << " (textbook " << textbookRow << ", evaluate " << both.chartRow << ", at -x "
                              << optics::evaluate(-screenMm, p).chartRow << ")";
              }
            }
            return 0;
          });
          if (failures > 0) return settings;  // one setting's report is enough to go on
        }
      }
    }
  }
  return settings;
}

inline std::vector<int> everyPosition(const optics::Quantity& q) {
  std::vector<int> all;
  for (int p = q.control.min; p <= q.control.max; ++p) all.push_back(p);
  return all;
}

}  // namespace model_grid
