/*
 * Checks the JPEG decoder on the picture compiled into the program and on streams it must refuse.
 * Most of the bad streams are cut from the good one, the others are text or random bytes, and each
 * has to give a null image instead of ending the process. A good decode at the end shows that the
 * failures left the decoder usable.
 */
#include "info/banner.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<unsigned char> bannerBytes() {
  QFile file(QStringLiteral(":/lumora/banner.jpg"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  return {bytes.begin(), bytes.end()};
}

// Mean colour of one row.
QColor rowMean(const QImage& image, int y) {
  // Averaging over a row evens out the small colour errors of JPEG; the divisions round down.
  long r = 0, g = 0, b = 0;
  for (int x = 0; x < image.width(); ++x) {
    const QRgb p = image.pixel(x, y);
    r += qRed(p);
    g += qGreen(p);
    b += qBlue(p);
  }
  const int n = image.width();
  return QColor(int(r / n), int(g / n), int(b / n));
}

TEST(Banner, CompiledInPictureDecodesToItsSizeRedAboveOrangeBelow) {
  const QImage banner = info::bannerPicture();
  ASSERT_FALSE(banner.isNull());
  EXPECT_EQ(banner.width(), 60);
  EXPECT_EQ(banner.height(), 330);

  // Rows 3 and 326 each lie three rows in from an edge of the 330.
  const QColor top = rowMean(banner, 3);
  EXPECT_GT(top.red(), 150);
  EXPECT_LT(top.green(), 70);
  EXPECT_LT(top.blue(), 70);

  const QColor bottom = rowMean(banner, 326);
  EXPECT_GT(bottom.red(), 200);
  EXPECT_GT(bottom.green(), 100);
  EXPECT_LT(bottom.green(), 190);
  EXPECT_LT(bottom.blue(), 70);
}

struct BadStream {
  std::string name;
  std::vector<unsigned char> bytes;
};

std::vector<BadStream> badStreams() {
  const std::vector<unsigned char> good = bannerBytes();
  std::vector<BadStream> cases;
  // n must not exceed the stream's size, so the resource needs at least 300 bytes for the headers
  // case.
  auto prefix = [&](std::size_t n) { return std::vector<unsigned char>(good.begin(), good.begin() + n); };
  cases.push_back({"empty", {}});
  cases.push_back({"one byte", {0xFF}});
  cases.push_back({"start marker only", prefix(2)});
  cases.push_back({"headers without scan", prefix(300)});
  cases.push_back({"first half", prefix(good.size() / 2)});
  cases.push_back({"all but the end marker", prefix(good.size() - 2)});
  cases.push_back({"text", {'h', 'e', 'l', 'l', 'o', ' ', 'j', 'p', 'e', 'g'}});

  // The fixed seed gives the same noise on every run.
  std::mt19937 rng(20261215);
  std::uniform_int_distribution<int> byte(0, 255);
  std::vector<unsigned char> noise(4096);
  for (auto& b : noise) b = static_cast<unsigned char>(byte(rng));
  cases.push_back({"random bytes", noise});

  std::vector<unsigned char> markerThenNoise = {0xFF, 0xD8};
  markerThenNoise.insert(markerThenNoise.end(), noise.begin(), noise.end());
  cases.push_back({"start marker then random bytes", markerThenNoise});

  // The stream ends properly but half of it is missing. libjpeg merely warns about such data and
  // fills in the rest, so a null image requires the decoder to treat the warning as a failure.
  std::vector<unsigned char> scanCutShort = prefix(good.size() / 2);
  scanCutShort.insert(scanCutShort.end(), {0xFF, 0xD9});
  cases.push_back({"scan cut short by an end marker", scanCutShort});
  return cases;
}

// libjpeg's own handler would end the test process here.
TEST(Banner, CorruptOrTruncatedStreamsGiveNoPicture) {
  for (const BadStream& bad : badStreams()) {
    SCOPED_TRACE(bad.name);
    const QImage image = info::decodeJpeg(bad.bytes.empty() ? nullptr : bad.bytes.data(), bad.bytes.size());
    EXPECT_TRUE(image.isNull());
  }
  // And the decoder still works afterwards.
  const std::vector<unsigned char> good = bannerBytes();
  EXPECT_EQ(info::decodeJpeg(good.data(), good.size()).size(), QSize(60, 330));
}

}  // namespace
