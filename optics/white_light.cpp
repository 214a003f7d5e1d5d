#include "optics/white_light.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "colour_data.h"
#include "optics/trig.h"
#include "optics/vector_state.h"

namespace optics {

namespace {

namespace data = colour_data;

// The sample of a table at a whole wavelength, linearly between its
// neighbours where the table steps over it.
template <std::size_t N>
constexpr double sampleAt(const double (&samples)[N], int firstNm, int stepNm, int wavelengthNm) {
  const int offset = wavelengthNm - firstNm;
  const auto i = static_cast<std::size_t>(offset / stepNm);
  const int r = offset % stepNm;
  if (r == 0) return samples[i];
  double t = samples[i + 1] - samples[i];
  t = t * r;
  t = t / stepNm;
  return samples[i] + t;
}

template <std::size_t N>
constexpr bool covers(int firstNm, int stepNm) {
  return firstNm <= kFirstWavelength && firstNm + stepNm * static_cast<int>(N - 1) >= kLastWavelength;
}
static_assert(covers<std::size(data::kCmf0)>(data::kCmfFirstNm, data::kCmfStepNm));
static_assert(covers<std::size(data::kD650)>(data::kD65FirstNm, data::kD65StepNm));
static_assert(covers<std::size(data::kIlluminantA0)>(data::kIlluminantAFirstNm, data::kIlluminantAStepNm));

using Band = std::array<double, kSpectrumRows>;

struct Tables {
  Band x, y, z, d65, a;
};

constexpr Tables makeTables() {
  Tables t{};
  for (int row = 1; row <= kSpectrumRows; ++row) {
    const int nm = wavelengthOfRow(row);
    const auto i = static_cast<std::size_t>(row - 1);
    t.x[i] = sampleAt(data::kCmf0, data::kCmfFirstNm, data::kCmfStepNm, nm);
    t.y[i] = sampleAt(data::kCmf1, data::kCmfFirstNm, data::kCmfStepNm, nm);
    t.z[i] = sampleAt(data::kCmf2, data::kCmfFirstNm, data::kCmfStepNm, nm);
    t.d65[i] = sampleAt(data::kD650, data::kD65FirstNm, data::kD65StepNm, nm);
    t.a[i] = sampleAt(data::kIlluminantA0, data::kIlluminantAFirstNm, data::kIlluminantAStepNm, nm);
  }
  return t;
}
constexpr Tables kTables = makeTables();

std::size_t indexOfWavelength(int wavelengthNm) {
  if (wavelengthNm < kFirstWavelength || wavelengthNm > kLastWavelength) {
    throw std::out_of_range("no colour data at " + std::to_string(wavelengthNm) + " nm");
  }
  return static_cast<std::size_t>(wavelengthNm - kFirstWavelength);
}

// ---- sRGB ----

// y^2.4 for y in (0, 1]: the fifth root of y^12 by Newton's method from
// above, where it falls monotonically; it stops where it no longer falls.
constexpr double power2_4(double y) {
  const double y2 = y * y;
  const double y4 = y2 * y2;
  const double y12 = (y4 * y4) * y4;
  double r = 1;
  for (int step = 0; step < 200; ++step) {
    const double r2 = r * r;
    const double next = (4 * r + y12 / (r2 * r2)) / 5;
    if (!(next < r)) break;
    r = next;
  }
  return r;
}

// The linear value where the encoded value is (k + ½)/255: the boundary
// between bytes k and k + 1, through the standard's inverse curve.
constexpr double boundaryOf(int k) {
  const double encoded = (2.0 * k + 1) / 510;
  if (encoded <= 0.04045) return encoded / 12.92;
  return power2_4((encoded + 0.055) / 1.055);
}

constexpr std::array<double, 255> kByteBoundaries = [] {
  std::array<double, 255> b{};
  for (int k = 0; k < 255; ++k) b[static_cast<std::size_t>(k)] = boundaryOf(k);
  return b;
}();
static_assert(kByteBoundaries[0] > 0 && kByteBoundaries[254] < 1);

// XYZ to linear sRGB, IEC 61966-2-1.
constexpr double kToSrgb[3][3] = {
    {3.2406, -1.5372, -0.4986},
    {-0.9689, 1.8758, 0.0415},
    {0.0557, -0.2040, 1.0570},
};
// A linear sRGB colour's luminance: the Y row of the inverse.
constexpr double kLuminanceOfSrgb[3] = {0.2126, 0.7152, 0.0722};

struct Tristimulus {
  double x, y, z;
};

std::array<double, 3> linearSrgb(const Tristimulus& t) {
  std::array<double, 3> rgb{};
  for (std::size_t c = 0; c < 3; ++c) {
    double v = kToSrgb[c][0] * t.x;
    v = v + kToSrgb[c][1] * t.y;
    v = v + kToSrgb[c][2] * t.z;
    rgb[c] = v;
  }
  return rgb;
}

// Into the gamut toward the grey of the same luminance on the display.
std::array<double, 3> intoGamut(std::array<double, 3> rgb) {
  if (std::all_of(rgb.begin(), rgb.end(), [](double v) { return v >= 0 && v <= 1; })) return rgb;
  double grey = kLuminanceOfSrgb[0] * rgb[0];
  grey = grey + kLuminanceOfSrgb[1] * rgb[1];
  grey = grey + kLuminanceOfSrgb[2] * rgb[2];
  grey = std::clamp(grey, 0.0, 1.0);
  double keep = 1;  // of the colour's distance from the grey
  for (const double v : rgb) {
    if (v < 0) keep = std::min(keep, grey / (grey - v));
    if (v > 1) keep = std::min(keep, (1 - grey) / (v - grey));
  }
  for (double& v : rgb) v = std::clamp(grey + keep * (v - grey), 0.0, 1.0);
  return rgb;
}

}  // namespace

ColourMatching colourMatchingAt(int wavelengthNm) {
  const std::size_t i = indexOfWavelength(wavelengthNm);
  return {kTables.x[i], kTables.y[i], kTables.z[i]};
}

double relativePowerAt(Illuminant illuminant, int wavelengthNm) {
  const std::size_t i = indexOfWavelength(wavelengthNm);
  return illuminant == Illuminant::kD65 ? kTables.d65[i] : kTables.a[i];
}

std::uint8_t srgbByte(double linear) {
  const auto* at = std::lower_bound(kByteBoundaries.begin(), kByteBoundaries.end(), linear);
  auto byte = static_cast<int>(at - kByteBoundaries.begin());                 // boundaries below
  if (at != kByteBoundaries.end() && *at == linear && byte % 2 == 1) ++byte;  // a tie goes to the even byte
  return static_cast<std::uint8_t>(byte);
}

namespace {

// ---- the sums across the spectrum ----

// The wavelengths in groups of kLanes, the last group filled up with
// wavelengths of weight 0. Each sum is kept as kLanes partial sums, lane j
// over the wavelengths 380 + j, 380 + j + kLanes, …, added up at the end
// as ((s0 + s1) + (s2 + s3)): a fixed order that a processor can work on
// four wavelengths at once in.
constexpr std::size_t kLanes = 4;
constexpr std::size_t kPadded = (kSpectrumRows + kLanes - 1) / kLanes * kLanes;
using Lanes = std::array<double, kPadded>;

struct Weights {
  Lanes x{}, y{}, z{};  // S·x̄, S·ȳ, S·z̄
};

constexpr Weights weightsOf(const Band& power) {
  Weights w;
  for (std::size_t i = 0; i < kSpectrumRows; ++i) {
    w.x[i] = power[i] * kTables.x[i];
    w.y[i] = power[i] * kTables.y[i];
    w.z[i] = power[i] * kTables.z[i];
  }
  return w;
}
constexpr Weights kD65Weights = weightsOf(kTables.d65);
constexpr Weights kAWeights = weightsOf(kTables.a);

// Per wavelength: the cosine and sine of β and α at the current x, and the
// rotation that steps them on by 1 mm.
struct Phases {
  Lanes cosBeta{}, sinBeta{}, cosAlpha{}, sinAlpha{};
  Lanes cosBetaStep{}, sinBetaStep{}, cosAlphaStep{}, sinAlphaStep{};
  Lanes inverseAlphaStep{};  // 1/α at 1 mm
};

// At x = 1 mm, with the model's β and α and its sine and cosine.
void startPhases(Phases& p, const Params& params) {
  for (std::size_t i = 0; i < kPadded; ++i) {
    Params at = params;
    at.wavelengthNm = kFirstWavelength + static_cast<int>(std::min(i, std::size_t{kSpectrumRows - 1}));
    const double beta = optics::beta(1, at);
    const double alpha = optics::alpha(1, at);
    p.cosBeta[i] = p.cosBetaStep[i] = cosine(beta);
    p.sinBeta[i] = p.sinBetaStep[i] = sine(beta);
    p.cosAlpha[i] = p.cosAlphaStep[i] = cosine(alpha);
    p.sinAlpha[i] = p.sinAlphaStep[i] = sine(alpha);
    p.inverseAlphaStep[i] = 1 / alpha;
  }
}

// (cos, sin) of nθ to (n + 1)θ.
inline void rotate(double& c, double& s, double stepCos, double stepSin) {
  const double nextCos = c * stepCos - s * stepSin;
  const double nextSin = s * stepCos + c * stepSin;
  c = nextCos;
  s = nextSin;
}

double addLanes(const std::array<double, kLanes>& s) { return (s[0] + s[1]) + (s[2] + s[3]); }

// The tristimulus values at x = n mm, n ≥ 1, the phases at n; afterwards
// they stand at n + 1.
Tristimulus sumAt(int n, Phases& p, const Weights& w) {
  const double inverseN = 1.0 / n;
  std::array<double, kLanes> x{}, y{}, z{};
  for (std::size_t k = 0; k < kPadded; k += kLanes) {
    for (std::size_t j = 0; j < kLanes; ++j) {
      const std::size_t i = k + j;
      const double diffraction = p.sinAlpha[i] * (p.inverseAlphaStep[i] * inverseN);  // sin α / α
      const double amplitude = p.cosBeta[i] * diffraction;
      const double intensity = amplitude * amplitude;
      x[j] = x[j] + w.x[i] * intensity;
      y[j] = y[j] + w.y[i] * intensity;
      z[j] = z[j] + w.z[i] * intensity;
      rotate(p.cosBeta[i], p.sinBeta[i], p.cosBetaStep[i], p.sinBetaStep[i]);
      rotate(p.cosAlpha[i], p.sinAlpha[i], p.cosAlphaStep[i], p.sinAlphaStep[i]);
    }
  }
  return {addLanes(x), addLanes(y), addLanes(z)};
}

// The centre: every wavelength at I = 1, summed in the same order.
Tristimulus centreOf(const Weights& w) {
  std::array<double, kLanes> x{}, y{}, z{};
  for (std::size_t k = 0; k < kPadded; k += kLanes) {
    for (std::size_t j = 0; j < kLanes; ++j) {
      x[j] = x[j] + w.x[k + j];
      y[j] = y[j] + w.y[k + j];
      z[j] = z[j] + w.z[k + j];
    }
  }
  return {addLanes(x), addLanes(y), addLanes(z)};
}

struct Seen {
  double luminance;
  int chartRow;
  Rgb8 colour;
};

// What the eye and the chart make of the light at one position.
Seen seenOf(const Tristimulus& t, const Tristimulus& centre, const std::array<double, 3>& centreRgb) {
  const double luminance = std::min(t.y / centre.y, 1.0);
  const double q = luminance * kChartSpan;
  if (!std::isfinite(q)) detail::throwFaults(FE_INVALID);
  const int row = kChartZeroRow - static_cast<int>(std::nearbyint(q));
  std::array<double, 3> rgb = linearSrgb(t);
  for (std::size_t c = 0; c < 3; ++c) rgb[c] = rgb[c] / centreRgb[c];
  rgb = intoGamut(rgb);
  return {luminance, row, {srgbByte(rgb[0]), srgbByte(rgb[1]), srgbByte(rgb[2])}};
}

void put(WhiteProfile& profile, int xMm, const Seen& seen) {
  for (const int x : {xMm, -xMm}) {
    const std::size_t i = WhiteProfile::indexOf(x);
    profile.luminance[i] = seen.luminance;
    profile.chartRow[i] = seen.chartRow;
    profile.colour[i] = seen.colour;
  }
}

}  // namespace

WhiteProfile whiteProfile(const Params& params, Illuminant illuminant) {
  clearUpperVectorHalves();  // the sums are its heaviest user
  return checked([&] {
    const Weights& w = illuminant == Illuminant::kD65 ? kD65Weights : kAWeights;
    const Tristimulus centre = centreOf(w);
    const std::array<double, 3> centreRgb = linearSrgb(centre);
    WhiteProfile profile;
    put(profile, 0, seenOf(centre, centre, centreRgb));
    Phases phases;
    startPhases(phases, params);
    for (int x = 1; x <= kScreenHalfWidthMm; ++x) put(profile, x, seenOf(sumAt(x, phases, w), centre, centreRgb));
    return profile;
  });
}

}  // namespace optics
