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
#include "tests/support/plain_white.h"

namespace {

using optics::Illuminant;
using optics::Rgb8;

using namespace plain_white;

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
