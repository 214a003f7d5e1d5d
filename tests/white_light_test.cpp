#include "optics/white_light.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "optics/colour_words.h"
#include "optics/experiment.h"
#include "optics/model.h"

namespace {

using optics::Illuminant;
using optics::Rgb8;

constexpr Illuminant kIlluminants[] = {Illuminant::kD65, Illuminant::kA};

optics::Params paramsOf(int spacing, int distance, int slitWidth, bool narrow) {
  return optics::Experiment({optics::kWavelength.control.start, spacing, distance, slitWidth, narrow}).params();
}

// ---- the data ----

#ifndef _WIN32
// The samples as colord-data's file has them, read here on their own: the
// numbers between BEGIN_DATA and END_DATA, one set a line, and the first
// wavelength and the step.
struct FileSamples {
  int firstNm = 0, stepNm = 0;
  std::vector<std::vector<double>> sets;
};
FileSamples readSamples(const std::string& path) {
  std::ifstream in(path);
  FileSamples s;
  double start = 0, end = 0;
  int bands = 0;
  std::string line;
  bool inData = false;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string key;
    words >> key;
    if (key == "SPECTRAL_START_NM") words >> start;
    if (key == "SPECTRAL_END_NM") words >> end;
    if (key == "SPECTRAL_BANDS") words >> bands;
    if (key == "END_DATA") inData = false;
    if (inData) {
      std::istringstream numbers(line);
      std::vector<double> set;
      for (double v = 0; numbers >> v;) set.push_back(v);
      s.sets.push_back(set);
    }
    if (key == "BEGIN_DATA") inData = true;
  }
  s.firstNm = static_cast<int>(start);
  s.stepNm = bands > 1 ? static_cast<int>(end - start) / (bands - 1) : 0;
  return s;
}

// Every compiled-in value at a wavelength the file has is the file's, and
// every one between is the straight line between its neighbours.
TEST(WhiteLightData, IsColordDataInterpolatedLinearly) {
  const std::string dir = LUMORA_COLORD_DIR;
  const FileSamples cmf = readSamples(dir + "/cmf/CIE1931-2deg-XYZ.cmf");
  const FileSamples d65 = readSamples(dir + "/illuminant/CIE-D65.sp");
  const FileSamples a = readSamples(dir + "/illuminant/CIE-A.sp");
  ASSERT_EQ(cmf.sets.size(), 3u);
  ASSERT_EQ(d65.sets.size(), 1u);
  ASSERT_EQ(a.sets.size(), 1u);
  EXPECT_EQ(cmf.stepNm, 5);
  EXPECT_EQ(d65.stepNm, 5);
  EXPECT_EQ(a.stepNm, 1);
  const auto fileValue = [](const FileSamples& f, std::size_t set, int nm) {
    const int offset = nm - f.firstNm;
    const auto i = static_cast<std::size_t>(offset / f.stepNm);
    const int r = offset % f.stepNm;
    const std::vector<double>& v = f.sets.at(set);
    return r == 0 ? v.at(i) : v.at(i) + (v.at(i + 1) - v.at(i)) * r / f.stepNm;
  };
  for (int nm = optics::kFirstWavelength; nm <= optics::kLastWavelength; ++nm) {
    SCOPED_TRACE(nm);
    const optics::ColourMatching m = optics::colourMatchingAt(nm);
    // Exact at the file's own wavelengths; between them within the
    // rounding of two ways of writing the same line.
    const double tolerance = nm % 5 == 0 ? 0 : 1e-15;
    EXPECT_NEAR(m.x, fileValue(cmf, 0, nm), tolerance);
    EXPECT_NEAR(m.y, fileValue(cmf, 1, nm), tolerance);
    EXPECT_NEAR(m.z, fileValue(cmf, 2, nm), tolerance);
    EXPECT_NEAR(optics::relativePowerAt(Illuminant::kD65, nm), fileValue(d65, 0, nm), 4 * tolerance);
    EXPECT_EQ(optics::relativePowerAt(Illuminant::kA, nm), fileValue(a, 0, nm));
  }
}
#endif

// What the CIE publishes, independent of any file.
TEST(WhiteLightData, KnownValues) {
  EXPECT_EQ(optics::colourMatchingAt(555).y, 1.0);
  EXPECT_EQ(optics::colourMatchingAt(600).x, 1.0622);
  EXPECT_EQ(optics::colourMatchingAt(450).z, 1.77211);
  EXPECT_DOUBLE_EQ(optics::colourMatchingAt(552).y, 0.9949501 + (1.0 - 0.9949501) * 2 / 5);
  EXPECT_EQ(optics::colourMatchingAt(760).z, 0.0);
  for (const Illuminant i : kIlluminants) EXPECT_EQ(optics::relativePowerAt(i, 560), 1.0);
  EXPECT_EQ(optics::relativePowerAt(Illuminant::kD65, 380), 0.499755);
  EXPECT_EQ(optics::relativePowerAt(Illuminant::kA, 380), 0.0979510);
  EXPECT_THROW(optics::colourMatchingAt(379), std::out_of_range);
  EXPECT_THROW(optics::relativePowerAt(Illuminant::kA, 761), std::out_of_range);
}

// ---- the sRGB curve ----

double encodedPlainly(double v) { return v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055; }

// The bytes against the standard's curve through the C library's pow: the
// same byte wherever the curve is not within 1e-9 of a half, and bytes
// that never step back.
TEST(WhiteLightSrgb, BytesFollowTheStandardCurve) {
  int previous = 0;
  int nearHalves = 0;
  for (int i = 0; i <= 1 << 20; ++i) {
    const double v = static_cast<double>(i) / (1 << 20);
    const double exact = 255 * encodedPlainly(v);
    const int byte = optics::srgbByte(v);
    if (std::abs(exact - std::floor(exact) - 0.5) < 1e-9) {
      ++nearHalves;
      EXPECT_LE(std::abs(byte - exact), 0.5 + 1e-9) << v;
    } else {
      EXPECT_EQ(byte, static_cast<int>(std::nearbyint(exact))) << v;
    }
    EXPECT_GE(byte, previous) << v;
    previous = byte;
  }
  EXPECT_LE(nearHalves, 2);
  EXPECT_EQ(optics::srgbByte(-0.5), 0);
  EXPECT_EQ(optics::srgbByte(0), 0);
  EXPECT_EQ(optics::srgbByte(1), 255);
  EXPECT_EQ(optics::srgbByte(7), 255);
  // Half-way up the encoded scale, between 127 and 128, the linear value
  // is ((0.5 + 0.055) / 1.055)^2.4 = 0.2140411404822…
  EXPECT_EQ(optics::srgbByte(0.21404114048), 127);
  EXPECT_EQ(optics::srgbByte(0.21404114049), 128);
}

// ---- the profile against sums over the model, written plainly ----

struct Plain {
  std::array<double, 181> luminance{};
  std::array<double, 181> chartValue{};          // 72·Y/Y₀ before rounding
  std::array<std::array<double, 3>, 181> rgb{};  // 255·encoded, before rounding
};

std::array<double, 3> plainTristimulus(int x, optics::Params p, Illuminant illuminant) {
  std::array<double, 3> t{};
  for (int nm = optics::kFirstWavelength; nm <= optics::kLastWavelength; ++nm) {
    p.wavelengthNm = nm;
    const double i = optics::intensity(x, p);
    const double s = optics::relativePowerAt(illuminant, nm);
    const optics::ColourMatching m = optics::colourMatchingAt(nm);
    t[0] += s * m.x * i;
    t[1] += s * m.y * i;
    t[2] += s * m.z * i;
  }
  return t;
}

std::array<double, 3> plainRgb(const std::array<double, 3>& t) {
  const double m[3][3] = {{3.2406, -1.5372, -0.4986}, {-0.9689, 1.8758, 0.0415}, {0.0557, -0.2040, 1.0570}};
  std::array<double, 3> rgb{};
  for (int c = 0; c < 3; ++c) rgb[c] = m[c][0] * t[0] + m[c][1] * t[1] + m[c][2] * t[2];
  return rgb;
}

// Desaturated toward the display's grey of the same luminance, as little
// as brings every channel into 0..1.
std::array<double, 3> plainIntoGamut(std::array<double, 3> rgb) {
  const double grey = std::clamp(0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2], 0.0, 1.0);
  double keep = 1;
  for (double v : rgb) {
    if (v < 0) keep = std::min(keep, grey / (grey - v));
    if (v > 1) keep = std::min(keep, (1 - grey) / (v - grey));
  }
  for (double& v : rgb) v = std::clamp(grey + keep * (v - grey), 0.0, 1.0);
  return rgb;
}

Plain plainProfile(const optics::Params& params, Illuminant illuminant) {
  Plain plain;
  const std::array<double, 3> centre = plainTristimulus(0, params, illuminant);
  const std::array<double, 3> centreRgb = plainRgb(centre);
  for (int x = 0; x <= 180; ++x) {
    const std::array<double, 3> t = plainTristimulus(x, params, illuminant);
    plain.luminance[x] = t[1] / centre[1];
    plain.chartValue[x] = 72 * plain.luminance[x];
    std::array<double, 3> rgb = plainRgb(t);
    for (int c = 0; c < 3; ++c) rgb[c] /= centreRgb[c];
    rgb = plainIntoGamut(rgb);
    for (int c = 0; c < 3; ++c) plain.rgb[x][c] = 255 * encodedPlainly(rgb[c]);
  }
  return plain;
}

// How far a value before rounding lies from the nearest half.
double fromHalf(double v) { return std::abs(v - std::floor(v) - 0.5); }

// A byte or a row may differ from the plain one only where the plain value
// lies within this of a half; such places are counted.
constexpr double kNearHalf = 1e-9;
// The luminance, fast against plain.
constexpr double kLuminanceAgreement = 1e-12;

struct Setting {
  const char* name;
  int spacing, distance, slitWidth;
  bool narrow;
};
constexpr Setting kSettings[] = {
    {"start: 0.020 mm, 1.50 m, 1000 nm", 20, 170, 10, false},
    {"narrow slits, 0.020 mm, 2.00 m", 20, 220, 10, true},
    {"narrow slits, 0.040 mm, 1.50 m", 40, 170, 10, true},
    {"most fringes: 0.040 mm, 1.50 m, 10000 nm", 40, 170, 100, false},
    {"fewest: 0.020 mm, 2.00 m, 1000 nm", 20, 220, 10, false},
    {"d/a = 2: 0.020 mm, 10000 nm", 20, 170, 100, false},
    {"d/a = 4: 0.020 mm, 5000 nm", 20, 185, 50, false},
    {"d/a = 4: 0.040 mm, 10000 nm", 40, 220, 100, false},
    {"between: 0.033 mm, 1.61 m, 3700 nm", 33, 181, 37, false},
};

TEST(WhiteLight, MatchesTheSumsOverTheModel) {
  int nearHalves = 0, values = 0;
  double worstLuminance = 0;
  for (const Setting& s : kSettings) {
    const optics::Params params = paramsOf(s.spacing, s.distance, s.slitWidth, s.narrow);
    for (const Illuminant illuminant : kIlluminants) {
      SCOPED_TRACE(std::string(s.name) + (illuminant == Illuminant::kD65 ? ", D65" : ", A"));
      const optics::WhiteProfile fast = optics::whiteProfile(params, illuminant);
      const Plain plain = plainProfile(params, illuminant);
      for (int x = -180; x <= 180; ++x) {
        const int at = std::abs(x);
        worstLuminance = std::max(worstLuminance, std::abs(fast.luminanceAt(x) - plain.luminance[at]));
        EXPECT_NEAR(fast.luminanceAt(x), plain.luminance[at], kLuminanceAgreement) << x;
        EXPECT_LE(fast.luminanceAt(x), 1.0);
        const Rgb8 c = fast.colourAt(x);
        const int bytes[3] = {c.r, c.g, c.b};
        const int row = 74 - fast.chartRowAt(x);
        const double plainValues[4] = {plain.rgb[at][0], plain.rgb[at][1], plain.rgb[at][2], plain.chartValue[at]};
        const int fastValues[4] = {bytes[0], bytes[1], bytes[2], row};
        for (int k = 0; k < 4; ++k) {
          ++values;
          const int rounded = static_cast<int>(std::nearbyint(plainValues[k]));
          if (fromHalf(plainValues[k]) < kNearHalf) {
            ++nearHalves;
            EXPECT_LE(std::abs(fastValues[k] - rounded), 1) << x << " value " << k;
          } else {
            EXPECT_EQ(fastValues[k], rounded) << x << " value " << k << ": " << plainValues[k];
          }
        }
      }
    }
  }
  std::printf("white light: %d values, %d within %.0e of a half; luminance within %.2e\n", values, nearHalves,
              kNearHalf, worstLuminance);
  EXPECT_LE(nearHalves, 2);
}

// The centre is white for both lights, whatever the setting: every
// wavelength at full intensity is the white the colours are balanced to.
TEST(WhiteLight, CentreIsWhite) {
  for (const Setting& s : kSettings) {
    for (const Illuminant illuminant : kIlluminants) {
      SCOPED_TRACE(s.name);
      const optics::WhiteProfile w =
          optics::whiteProfile(paramsOf(s.spacing, s.distance, s.slitWidth, s.narrow), illuminant);
      EXPECT_EQ(w.colourAt(0), (Rgb8{255, 255, 255}));
      EXPECT_EQ(w.luminanceAt(0), 1.0);
      EXPECT_EQ(w.chartRowAt(0), 2);
      for (int x = 1; x <= 180; ++x) {
        EXPECT_EQ(w.colourAt(x), w.colourAt(-x));
        EXPECT_GE(w.chartRowAt(x), 2);
        EXPECT_LE(w.chartRowAt(x), 74);
      }
    }
  }
}

// The hue in degrees of a colour with some chroma.
double hueOf(Rgb8 c) {
  const double r = c.r, g = c.g, b = c.b;
  const double hi = std::max({r, g, b}), chroma = hi - std::min({r, g, b});
  double h = hi == r ? 60 * (g - b) / chroma : hi == g ? 120 + 60 * (b - r) / chroma : 240 + 60 * (r - g) / chroma;
  return h < 0 ? h + 360 : h;
}

// Outward from the white centre: the first fall into the dark is
// brown-yellow, the rise after it violet to blue, as in the textbooks.
TEST(WhiteLight, FirstFringesHaveTheirHues) {
  for (const Setting& s : kSettings) {
    for (const Illuminant illuminant : kIlluminants) {
      SCOPED_TRACE(std::string(s.name) + (illuminant == Illuminant::kD65 ? ", D65" : ", A"));
      const optics::WhiteProfile w =
          optics::whiteProfile(paramsOf(s.spacing, s.distance, s.slitWidth, s.narrow), illuminant);
      int darkest = 1;
      while (darkest < 180 && w.luminanceAt(darkest + 1) < w.luminanceAt(darkest)) ++darkest;
      ASSERT_LT(darkest, 180);
      EXPECT_LT(w.luminanceAt(darkest), 0.1);
      int falling = darkest;  // the last position, going in, still fairly bright
      while (falling > 0 && w.luminanceAt(falling) < 0.15) --falling;
      int rising = darkest;  // the first going out
      while (rising < 180 && w.luminanceAt(rising) < 0.1) ++rising;
      EXPECT_GT(hueOf(w.colourAt(falling)), 20) << falling;
      EXPECT_LT(hueOf(w.colourAt(falling)), 60) << falling;
      EXPECT_GT(hueOf(w.colourAt(rising)), 200) << rising;
      EXPECT_LT(hueOf(w.colourAt(rising)), 290) << rising;
    }
  }
}

TEST(WhiteLight, FaultsAreErrors) {
  optics::Params p = paramsOf(20, 170, 10, false);
  p.distanceM = 0;
  EXPECT_THROW(optics::whiteProfile(p, Illuminant::kD65), optics::ArithmeticError);
  p = paramsOf(20, 170, 10, false);
  p.spacingMm = std::nan("");
  EXPECT_THROW(optics::whiteProfile(p, Illuminant::kA), optics::ArithmeticError);
}

// ---- the words ----

TEST(ColourWords, NameTheColoursOfTheFringes) {
  struct Case {
    Rgb8 colour;
    const char* word;
  };
  const Case cases[] = {
      {{255, 255, 255}, "białe"},       {{238, 231, 219}, "białe"},   {{150, 150, 150}, "szare"},
      {{20, 10, 30}, "czarne"},         {{152, 111, 37}, "brązowe"},  {{107, 48, 26}, "brązowe"},
      {{255, 184, 61}, "pomarańczowe"}, {{221, 243, 42}, "żółte"},    {{97, 247, 154}, "zielone"},
      {{0, 195, 218}, "błękitne"},      {{0, 75, 155}, "niebieskie"}, {{44, 0, 99}, "fioletowe"},
      {{173, 0, 194}, "purpurowe"},     {{255, 166, 180}, "różowe"},  {{230, 20, 10}, "czerwone"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(optics::colourWordOf(c.colour), c.word)
        << int(c.colour.r) << "," << int(c.colour.g) << "," << int(c.colour.b);
  }
  // And what the start setting shows, outward from the centre.
  const optics::WhiteProfile w = optics::whiteProfile(paramsOf(20, 170, 10, false), Illuminant::kD65);
  EXPECT_STREQ(optics::colourWordOf(w.colourAt(0)), "białe");
  EXPECT_STREQ(optics::colourWordOf(w.colourAt(15)), "brązowe");
  EXPECT_STREQ(optics::colourWordOf(w.colourAt(24)), "niebieskie");
}

}  // namespace
