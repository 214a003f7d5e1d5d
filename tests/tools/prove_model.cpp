// Proves that the double model draws what the 80-bit model drew, at every
// setting the controls allow: every wavelength, spacing, distance and slit
// width, and narrow slits, each at every column of the strip and the chart.
//
//   prove_model [--threads N] [--rows FIRST-LAST]
//
// For each setting it forms the parameters both ways (the double quotient
// and the long-double one), the screen profile both ways (the program's own
// and the extended reference, each half evaluated and mirrored), and
// compares the strip colour and the chart row of all 361 columns (right of
// the centre through the mirror's comparison where the program's profile
// mirrors exactly, directly where it does not). The
// extended cos²β does not depend on the slit width nor sin α / α on the
// spacing, so each is formed once per wavelength and distance: the same
// values, a thirtieth of the sines and cosines. --rows
// limits the wavelength rows (1..381), for a quick look. Exit code 0 when
// nothing differs, 1 when anything does or a fault is raised, 2 on a bad
// command line.
#include <algorithm>
#include <atomic>
#include <cfenv>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "optics/experiment.h"
#include "optics/model.h"
#include "optics/spectrum.h"
#include "render/displays.h"
#include "tests/tools/extended_model.h"

namespace {

using ext = long double;

constexpr int kWidthChoices = 100 - 10 + 1 + 1;  // positions 10..100, then narrow slits
constexpr int kDistances = 220 - 170 + 1;
constexpr int kSpacings = 40 - 20 + 1;
constexpr int kColumns = render::kScreenColumns;

std::string describe(const optics::ControlPositions& p) {
  std::string width = p.narrowSlits ? std::string("narrow slits") : optics::kSlitWidth.text(p.slitWidth) + " nm";
  return optics::kWavelength.text(p.wavelength) + " nm, " + optics::kSpacing.text(p.spacing) + " mm, " +
         optics::kDistance.text(p.distance) + " m, " + width;
}

// The nearest a value to be rounded came to a half, and where.
struct Tie {
  ext distance = 1;
  ext value = 0;
  optics::ControlPositions where;
  int x = 0;
  double roughDistance = 1;

  // v is exact in extended; its double, within 2^-45 of it, sorts out the
  // values far from every half cheaply.
  void offer(ext v, const optics::ControlPositions& p, int column) {
    const double rough = static_cast<double>(v);
    if (std::fabs(rough - std::floor(rough) - 0.5) > roughDistance + 1e-12) return;
    const ext below = v - 0.5L;  // exact for every v from 0.25 up
    const ext d = std::fabs(below - std::rint(below));
    if (d < distance) *this = {d, v, p, render::kCentreColumn - column, static_cast<double>(d)};
  }
  void merge(const Tie& other) {
    if (other.distance < distance) *this = other;
  }
};

struct Tally {
  std::uint64_t settings = 0;
  std::uint64_t columns = 0;
  std::uint64_t parameters = 0;  // settings whose parameters differ
  std::uint64_t stripColours = 0;
  std::uint64_t chartRows = 0;
  std::uint64_t faults = 0;
  std::uint64_t intensities = 0;  // differing in any bit: what the CSV shows
  double largestIntensityDifference = 0;
  // Against the same double model with the C library's sin and cos, which
  // it used before it had its own.
  std::uint64_t libraryIntensities = 0;
  std::uint64_t libraryChartRows = 0;
  std::uint64_t libraryStripColours = 0;
  Tie chartTie, stripTie;
  std::vector<std::string> firstDifferences;

  void note(std::string what) {
    if (firstDifferences.size() < 10) firstDifferences.push_back(std::move(what));
  }
  void merge(const Tally& t) {
    settings += t.settings;
    columns += t.columns;
    parameters += t.parameters;
    stripColours += t.stripColours;
    chartRows += t.chartRows;
    faults += t.faults;
    intensities += t.intensities;
    libraryIntensities += t.libraryIntensities;
    libraryChartRows += t.libraryChartRows;
    libraryStripColours += t.libraryStripColours;
    largestIntensityDifference = std::max(largestIntensityDifference, t.largestIntensityDifference);
    chartTie.merge(t.chartTie);
    stripTie.merge(t.stripTie);
    for (const auto& d : t.firstDifferences) note(d);
  }
};

// The extended model's factors for one wavelength and distance: cos²β for
// every spacing and sin α / α for every slit width, at x = 0..180. Each
// setting combines one row of each, exactly as the model evaluated them.
struct Factors {
  ext cos2[kSpacings][181];
  ext envelope[kWidthChoices][181];
};

// The double model's evaluation with the C library's cos and sin in place
// of its own, in the model's order of operations.
optics::Evaluation withLibraryFunctions(double x, const optics::Params& p) {
  const double c = std::cos(optics::beta(x, p));
  const double cos2 = c * c;
  if (x == 0) return {cos2, optics::kChartZeroRow - static_cast<int>(std::nearbyint(cos2 * optics::kChartSpan))};
  const double a = optics::alpha(x, p);
  const double s = std::sin(a) / a;
  double i = cos2 * s;
  i = i * s;
  double q = cos2 * optics::kChartSpan;
  q = q * s;
  q = q * s;
  return {i, optics::kChartZeroRow - static_cast<int>(std::nearbyint(q))};
}

optics::ControlPositions positionsOf(int wavelength, int spacing, int distance, int widthChoice) {
  optics::ControlPositions p;
  p.wavelength = wavelength;
  p.spacing = 20 + spacing;
  p.distance = distance;
  p.narrowSlits = widthChoice == kWidthChoices - 1;
  p.slitWidth = p.narrowSlits ? optics::kSlitWidth.control.start : 10 + widthChoice;
  return p;
}

// The parameters as the experiment formed them with long-double quotients.
optics::Params extendedParams(const optics::ControlPositions& positions) {
  optics::Params p = optics::Experiment(positions).params();
  p.spacingMm = extended::quotient(optics::kSpacing.units(positions.spacing), 1000);
  p.distanceM = extended::quotient(optics::kDistance.units(positions.distance), 100);
  return p;
}

// Fills the factors; false on an arithmetic fault.
bool formFactors(int wavelength, int distance, Factors& f) {
  std::feclearexcept(FE_ALL_EXCEPT);
  for (int spacing = 0; spacing < kSpacings; ++spacing) {
    const optics::Params p = extendedParams(positionsOf(wavelength, spacing, distance, 0));
    for (int x = 0; x <= 180; ++x) f.cos2[spacing][x] = extended::interference(x, p);
  }
  for (int width = 0; width < kWidthChoices; ++width) {
    const optics::Params p = extendedParams(positionsOf(wavelength, 0, distance, width));
    f.envelope[width][0] = 1;  // never used: the centre has no diffraction factor
    for (int x = 1; x <= 180; ++x) f.envelope[width][x] = extended::diffraction(x, p);
  }
  return std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW) == 0;
}

void prove(const optics::ControlPositions& positions, const optics::Spectrum& spectrum, const Factors& factors,
           int spacing, int width, Tally& tally) {
  ++tally.settings;
  const optics::SpectrumRow light = spectrum.row(positions.wavelength);
  const optics::Params params = optics::Experiment(positions).params();
  const optics::Params old = extendedParams(positions);
  if (old.spacingMm != params.spacingMm || old.distanceM != params.distanceM) {
    ++tally.parameters;
    tally.note("parameters differ at " + describe(positions));
  }
  // What the 80-bit screen profile held: half the screen, mirrored.
  extended::Evaluation reference[kColumns];
  for (int column = 0; column <= render::kCentreColumn; ++column) {
    const int x = render::kCentreColumn - column;
    reference[column] = reference[kColumns - 1 - column] =
        extended::combine(factors.cos2[spacing][x], factors.envelope[width][x], x != 0);
  }
  render::ScreenProfile profile;
  try {
    profile = render::screenProfile(params);
  } catch (const optics::ArithmeticError& e) {
    ++tally.faults;
    tally.note("the double model faults at " + describe(positions) + ": " + e.what());
    return;
  }

  const int components[3] = {light.r, light.g, light.b};
  struct Outcome {
    bool stripDiffers, rowDiffers, intensityDiffers;
  };
  Outcome outcome[kColumns];
  const auto compare = [&](int column) {
    const extended::Evaluation& was = reference[column];
    const double intensity = profile.intensity[column];
    const look::Color colour = render::stripColour(light, intensity);
    const int now[3] = {colour.r, colour.g, colour.b};
    bool stripDiffers = false;
    for (int k = 0; k < 3; ++k) {
      stripDiffers |= now[k] != extended::scaled(components[k], was.intensity);
      // Both products are exact in extended: 8 bits times 53.
      tally.stripTie.offer(static_cast<ext>(components[k]) * was.intensity, positions, column);
      if (intensity != was.intensity) {
        tally.stripTie.offer(static_cast<ext>(components[k]) * intensity, positions, column);
      }
    }
    tally.chartTie.offer(was.chartScaled, positions, column);
    tally.chartTie.offer(static_cast<ext>(optics::kChartSpan) * intensity, positions, column);
    if (intensity != was.intensity) {
      tally.largestIntensityDifference =
          std::max(tally.largestIntensityDifference, std::fabs(intensity - was.intensity));
    }
    return Outcome{stripDiffers, profile.chartRow[column] != was.chartRow, intensity != was.intensity};
  };
  for (int column = 0; column < kColumns; ++column) {
    // Right of the centre both profiles are mirrors: where the program's
    // column holds the same intensity and row as its mirror, its colour and
    // row compare as the mirror's did, since the reference mirrors by
    // construction.
    const int mirror = kColumns - 1 - column;
    const bool mirrored = column > render::kCentreColumn && profile.intensity[column] == profile.intensity[mirror] &&
                          profile.chartRow[column] == profile.chartRow[mirror];
    outcome[column] = mirrored ? outcome[mirror] : compare(column);
    ++tally.columns;
    if (outcome[column].stripDiffers) {
      ++tally.stripColours;
      tally.note("strip colour differs at " + describe(positions) + ", column " + std::to_string(column));
    }
    if (outcome[column].rowDiffers) {
      ++tally.chartRows;
      tally.note("chart row differs at " + describe(positions) + ", column " + std::to_string(column));
    }
    if (outcome[column].intensityDiffers) ++tally.intensities;
  }
  for (int column = 0; column <= render::kCentreColumn; ++column) {
    const optics::Evaluation before = withLibraryFunctions(render::kCentreColumn - column, params);
    const double now = profile.intensity[column];
    // Each half of the screen is the other's mirror in both.
    const int both = column == render::kCentreColumn ? 1 : 2;
    if (before.intensity != now) tally.libraryIntensities += both;
    if (before.chartRow != profile.chartRow[column]) tally.libraryChartRows += both;
    if (render::stripColour(light, before.intensity) != render::stripColour(light, now)) {
      tally.libraryStripColours += both;
    }
  }
}

void printTie(const char* name, const Tie& t) {
  std::printf("nearest tie, %s: %.3Le from a half (%.15Lf) at %s, x = %d mm\n", name, t.distance, t.value,
              describe(t.where).c_str(), t.x);
}

bool parseRows(const char* text, int& first, int& last) {
  return std::sscanf(text, "%d-%d", &first, &last) == 2 && first >= 1 && last <= optics::kSpectrumRows && first <= last;
}

}  // namespace

int main(int argc, char** argv) {
  int threads = 2;
  int firstRow = 1, lastRow = optics::kSpectrumRows;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc) {
      threads = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--rows") == 0 && i + 1 < argc && parseRows(argv[i + 1], firstRow, lastRow)) {
      ++i;
    } else {
      std::fprintf(stderr, "usage: prove_model [--threads N] [--rows FIRST-LAST]\n");
      return 2;
    }
  }
  if (threads < 1) threads = 1;

  const int rows = lastRow - firstRow + 1;
  const int chunks = rows * kDistances;  // one wavelength and distance: every spacing and width
  std::printf(
      "prove-model: the double model against the 80-bit one, %d wavelength rows (%d to %d nm), %d spacings, "
      "%d distances, %d slit widths and narrow slits, %d columns each, on %d threads\n",
      rows, optics::wavelengthOfRow(firstRow), optics::wavelengthOfRow(lastRow), kSpacings, kDistances,
      kWidthChoices - 1, kColumns, threads);
  std::fflush(stdout);

  const auto start = std::chrono::steady_clock::now();
  std::atomic<int> nextChunk{0};
  std::mutex mutex;
  Tally total;
  int reported = 0;
  auto work = [&] {
    Tally tally;
    auto factors = std::make_unique<Factors>();
    for (int chunk; (chunk = nextChunk.fetch_add(1)) < chunks;) {
      const int wavelength = firstRow + chunk / kDistances;
      const int distance = 170 + chunk % kDistances;
      if (!formFactors(wavelength, distance, *factors)) {
        ++tally.faults;
        tally.note("the 80-bit model faults at " + describe(positionsOf(wavelength, 0, distance, 0)));
      }
      for (int spacing = 0; spacing < kSpacings; ++spacing) {
        for (int width = 0; width < kWidthChoices; ++width) {
          prove(positionsOf(wavelength, spacing, distance, width), optics::kSpectrum, *factors, spacing, width, tally);
        }
      }
      // A line every tenth of the way, so a long run shows it is alive.
      const int done = chunk + 1;
      if (done * 10 / chunks != chunk * 10 / chunks) {
        const std::lock_guard lock(mutex);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (done * 10 / chunks > reported) {
          reported = done * 10 / chunks;
          std::printf("  %3d%% of the settings handed out after %.0f s\n", reported * 10, seconds);
          std::fflush(stdout);
        }
      }
    }
    const std::lock_guard lock(mutex);
    total.merge(tally);
  };
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) pool.emplace_back(work);
  for (auto& t : pool) t.join();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  const std::uint64_t differing = total.stripColours + total.chartRows + total.parameters + total.faults;
  std::printf("settings compared: %" PRIu64 "\n", total.settings);
  std::printf("columns compared: %" PRIu64 " (strip colour and chart row at each)\n", total.columns);
  std::printf("settings whose parameters differ: %" PRIu64 "\n", total.parameters);
  std::printf("settings with an arithmetic fault: %" PRIu64 "\n", total.faults);
  std::printf("strip colours that differ: %" PRIu64 "\n", total.stripColours);
  std::printf("chart rows that differ: %" PRIu64 "\n", total.chartRows);
  std::printf("intensities that differ in any bit: %" PRIu64 " (%.3f%% of the columns), largest difference %.3e\n",
              total.intensities, 100.0 * static_cast<double>(total.intensities) / static_cast<double>(total.columns),
              total.largestIntensityDifference);
  std::printf("against the C library's sin and cos: intensities that differ in any bit %" PRIu64
              " (%.3f%%), chart rows %" PRIu64 ", strip colours %" PRIu64 "\n",
              total.libraryIntensities,
              100.0 * static_cast<double>(total.libraryIntensities) / static_cast<double>(total.columns),
              total.libraryChartRows, total.libraryStripColours);
  printTie("chart (72·I)", total.chartTie);
  printTie("strip colour (component·I)", total.stripTie);
  for (const auto& d : total.firstDifferences) std::printf("  %s\n", d.c_str());
  std::printf("time: %.1f s\n", seconds);
  std::printf("%s: %" PRIu64 " differences over %" PRIu64 " settings and %" PRIu64 " columns\n",
              differing == 0 ? "PROVED" : "FAILED", differing, total.settings, total.columns);
  return differing == 0 ? 0 : 1;
}
