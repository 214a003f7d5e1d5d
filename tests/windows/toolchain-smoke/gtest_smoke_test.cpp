// libjpeg built for the target, and GoogleTest and GoogleMock with it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "jpeg_roundtrip.h"

namespace {

using smoke::RowSink;
using testing::SizeIs;

class MockRowSink : public RowSink {
 public:
  MOCK_METHOD(void, row, (int y, std::span<const std::uint8_t> rgb), (override));
};

class Collector : public RowSink {
 public:
  std::vector<std::uint8_t> rgb;
  void row(int, std::span<const std::uint8_t> pixels) override { rgb.insert(rgb.end(), pixels.begin(), pixels.end()); }
};

struct Size {
  int width;
  int height;
};

class RoundTrip : public testing::TestWithParam<Size> {};

// One pixel, sizes that are no multiple of the 8x8 blocks, a wide one.
INSTANTIATE_TEST_SUITE_P(Sizes, RoundTrip, testing::Values(Size{1, 1}, Size{7, 5}, Size{64, 48}, Size{333, 2}));

TEST_P(RoundTrip, DecodesWhatWasEncodedAtItsSizeAndCloseInColour) {
  const auto [width, height] = GetParam();
  const auto original = smoke::gradient(width, height);
  const auto jpeg = smoke::encode(original, width, height, 100);
  ASSERT_FALSE(jpeg.empty());
  Collector decoded;
  int w = 0;
  int h = 0;
  ASSERT_TRUE(smoke::decode(jpeg, w, h, decoded));
  EXPECT_EQ(w, width);
  EXPECT_EQ(h, height);
  ASSERT_EQ(decoded.rgb.size(), original.size());
  int worst = 0;
  for (std::size_t i = 0; i < original.size(); ++i)
    worst = std::max(worst, std::abs(int(decoded.rgb[i]) - int(original[i])));
  EXPECT_LE(worst, 6);
}

TEST(Decode, HandsEveryRowToTheSinkOnceTopToBottom) {
  const auto jpeg = smoke::encode(smoke::gradient(10, 3), 10, 3, 90);
  MockRowSink sink;
  testing::InSequence order;
  for (int y = 0; y < 3; ++y) EXPECT_CALL(sink, row(y, SizeIs(30)));
  int w = 0;
  int h = 0;
  EXPECT_TRUE(smoke::decode(jpeg, w, h, sink));
}

// libjpeg's own handler ends the process; these must come back as false.
TEST(Decode, RefusesBadDataAndReturns) {
  const auto good = smoke::encode(smoke::gradient(32, 32), 32, 32, 90);
  const std::vector<std::vector<std::uint8_t>> cases = {
      {},                                                              // nothing
      {'n', 'o', 't', ' ', 'j', 'p', 'e', 'g'},                        // no JPEG marker
      {good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2)},  // cut in the middle
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    testing::NiceMock<MockRowSink> sink;
    int w = 0;
    int h = 0;
    EXPECT_FALSE(smoke::decode(cases[i], w, h, sink)) << "case " << i;
  }
}

}  // namespace
