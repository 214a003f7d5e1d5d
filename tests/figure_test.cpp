#include "render/figure.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "look/color.h"
#include "optics/spectrum.h"
#include "render/canvas.h"

namespace {

using look::Color;
using look::kBlack;
using look::kBtnFace;
using render::Bitmap;
using render::Canvas;
using render::Point;

constexpr int kW = render::kFigureWidth;
constexpr int kH = render::kFigureHeight;

Color at(const Bitmap& b, int x, int y) { return Color::fromQRgb(b.image().pixel(x, y)); }

Color colourOf(int wavelength) {
  const optics::SpectrumRow row = optics::spectrumColour(wavelength);
  return look::rgb(row.r, row.g, row.b);
}

std::string where(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// A figure-sized bitmap painted black, with the figure's tools.
std::unique_ptr<Bitmap> blackBitmap() {
  auto b = std::make_unique<Bitmap>(kW, kH);
  Canvas& c = b->canvas();
  c.brush.color = kBlack;
  c.rectangle(0, 0, kW, kH);
  return b;
}

// The rows of column x in [from, to) painted in the colour.
std::vector<int> rowsIn(const Bitmap& b, int x, int from, int to, Color colour) {
  std::vector<int> rows;
  for (int y = from; y < to; ++y) {
    if (at(b, x, y) == colour) rows.push_back(y);
  }
  return rows;
}

bool insideTriangle(double px, double py, Point a, Point b, Point c) {
  const auto side = [&](Point p, Point q) { return (q.x - p.x) * (py - p.y) - (q.y - p.y) * (px - p.x); };
  const double d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
  return (d1 > 0 && d2 > 0 && d3 > 0) || (d1 < 0 && d2 < 0 && d3 < 0);
}

// The head is filled: every pixel whose centre lies inside the triangle, and
// its three vertices, carry the colour.
void expectFilledHead(const Bitmap& b, Point tip, Point a, Point c, Color colour) {
  for (const Point v : {tip, a, c}) {
    EXPECT_EQ(at(b, v.x, v.y), colour) << "vertex " << where(v.x, v.y);
  }
  int inside = 0;
  for (int y = 0; y < b.height(); ++y) {
    for (int x = 0; x < b.width(); ++x) {
      if (insideTriangle(x, y, tip, a, c)) {
        ++inside;
        EXPECT_EQ(at(b, x, y), colour) << "inside " << where(x, y);
      }
    }
  }
  EXPECT_GT(inside, 0);
}

// A label as the figure writes it: the letter in the face colour in an opaque
// black cell, 12-pixel Arial.
QImage labelCell(const QString& text) {
  Bitmap probe(1, 1);
  probe.canvas().font.name = QStringLiteral("Arial");
  probe.canvas().font.height = -12;
  const QSize size = probe.canvas().textExtent(text);
  Bitmap cell(size.width(), size.height());
  Canvas& c = cell.canvas();
  c.font = probe.canvas().font;
  c.font.color = kBtnFace;
  c.brush.color = kBlack;
  c.textOut(0, 0, text);
  return cell.image().copy();
}

::testing::AssertionResult labelAt(const Bitmap& fig, const char* text, int x, int y) {
  const QImage want = labelCell(QString::fromUtf8(text));
  if (fig.image().copy(QRect(QPoint(x, y), want.size())) == want) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << '"' << text << "\" not at " << where(x, y);
}

// --- arrows ------------------------------------------------------------------

struct ArrowCase {
  const char* name;
  Point tail, tip;
  double f;
  Point a, b;  // the head's base corners
};

// Head corners of the worked examples, of the exact halves (truncation would
// lift those bases by a row) and of the longest arrows.
const ArrowCase kArrows[] = {
    {"distance L down", {345, 85}, {345, 169}, 0.1, {342, 161}, {348, 161}},
    {"distance L up", {345, 85}, {345, 1}, 0.1, {348, 9}, {342, 9}},
    {"spacing right", {140, 180}, {160, 180}, 0.2, {156, 183}, {156, 177}},
    {"spacing left", {220, 180}, {200, 180}, 0.2, {204, 177}, {204, 183}},
    {"slanted", {0, 0}, {30, 40}, 0.1, {25, 38}, {29, 34}},
    {"base at 161.5 goes to 162", {345, 85}, {345, 170}, 0.1, {342, 162}, {348, 162}},
    {"base at 9.5 goes to 10", {345, 86}, {345, 1}, 0.1, {348, 10}, {342, 10}},
    {"longest down, base 208.1", {345, 110}, {345, 219}, 0.1, {342, 208}, {348, 208}},
    {"longest up, base 11.9", {345, 110}, {345, 1}, 0.1, {348, 12}, {342, 12}},
};

TEST(Arrow, WorkedExamplesShaftAndFilledHead) {
  for (const ArrowCase& c : kArrows) {
    SCOPED_TRACE(c.name);
    auto bmp_ = blackBitmap();
    Bitmap& bmp = *bmp_;
    Canvas& cv = bmp.canvas();
    cv.pen = {kBtnFace, 3};
    cv.brush.color = kBtnFace;
    render::drawArrow(cv, c.tail.x, c.tail.y, c.tip.x, c.tip.y, c.f);

    expectFilledHead(bmp, c.tip, c.a, c.b, kBtnFace);
    // The shaft starts at the tail and reaches the head.
    EXPECT_EQ(at(bmp, c.tail.x, c.tail.y), kBtnFace);
    EXPECT_EQ(at(bmp, (c.tail.x + c.tip.x) / 2, (c.tail.y + c.tip.y) / 2), kBtnFace);
    // One pixel further from the tip than each base corner, and one outward
    // across the shaft, stays black: the base lies where the rounding put it,
    // and the head is six pixels wide, not wider.
    const double dx = c.tip.x - c.tail.x, dy = c.tip.y - c.tail.y;
    const double len = std::hypot(dx, dy);
    for (const Point corner : {c.a, c.b}) {
      const int bx = static_cast<int>(std::lrint(corner.x - dx / len));
      const int by = static_cast<int>(std::lrint(corner.y - dy / len));
      EXPECT_EQ(at(bmp, bx, by), kBlack) << "behind corner " << where(bx, by);
      const double ox = corner.x - (c.tip.x - c.f * dx), oy = corner.y - (c.tip.y - c.f * dy);
      const int wx = static_cast<int>(std::lrint(corner.x + ox / 3));
      const int wy = static_cast<int>(std::lrint(corner.y + oy / 3));
      EXPECT_EQ(at(bmp, wx, wy), kBlack) << "outside corner " << where(wx, wy);
    }
    // The pen is one pixel wide afterwards, the colours are the caller's and
    // the current position is the tip.
    EXPECT_EQ(cv.pen.width, 1);
    EXPECT_EQ(cv.pen.color, kBtnFace);
    EXPECT_EQ(cv.brush.color, kBtnFace);
    EXPECT_EQ(cv.penPos(), c.tip);
  }
}

TEST(Arrow, ThinShaftAndHeadInTheCallersColours) {
  // A one-pixel shaft even when the caller left a wide pen; the head outlined
  // in the pen's colour and filled with the brush's.
  const Color pen = look::rgb(10, 200, 30), brush = look::rgb(200, 20, 90);
  auto bmp_ = blackBitmap();
  Bitmap& bmp = *bmp_;
  Canvas& cv = bmp.canvas();
  cv.pen = {pen, 5};
  cv.brush.color = brush;
  render::drawArrow(cv, 20, 100, 20, 10, 0.5);  // head from y = 55 up to the tip
  for (int y = 56; y <= 100; ++y) {
    EXPECT_EQ(at(bmp, 19, y), kBlack) << y;
    EXPECT_EQ(at(bmp, 20, y), pen) << y;
    EXPECT_EQ(at(bmp, 21, y), kBlack) << y;
  }
  EXPECT_EQ(at(bmp, 20, 10), pen) << "tip";
  EXPECT_EQ(at(bmp, 17, 55), pen) << "corner";
  EXPECT_EQ(at(bmp, 23, 55), pen) << "corner";
  EXPECT_EQ(at(bmp, 21, 50), brush) << "inside the head";
  EXPECT_EQ(at(bmp, 19, 50), brush) << "inside the head";
}

TEST(Arrow, ZeroLengthArrowDrawsNothingAndThrowsNothing) {
  for (const double f : {0.1, 0.2, 0.0}) {
    auto bmp_ = blackBitmap();
    Bitmap& bmp = *bmp_;
    Canvas& cv = bmp.canvas();
    cv.pen = {kBtnFace, 3};
    cv.brush.color = kBtnFace;
    const QImage before = bmp.image().copy();
    EXPECT_NO_THROW(render::drawArrow(cv, 345, 85, 345, 85, f));
    EXPECT_EQ(bmp.image(), before) << f;
    EXPECT_EQ(cv.penPos(), (Point{345, 85}));
    EXPECT_EQ(cv.pen.width, 1);
  }
}

// --- waves --------------------------------------------------------------------

struct WaveCase {
  int lambda, yb;
  int h;
  std::vector<int> lines;  // plane-wave rows
  int fronts;              // per slit
};

const WaveCase kWaves[] = {
    // The four corners of the ranges.
    {380, 170, 19, {255, 236, 217, 198, 179}, 9},
    {760, 170, 38, {255, 217, 179}, 5},
    {380, 220, 19, {261, 242, 223}, 12},
    {760, 220, 38, {261, 223}, 6},
    // An exact fit: the highest line two rows under the barrier.
    {400, 200, 20, {262, 242, 222, 202}, 11},
    // Spacing ties: 19.5 and 20.5 both go to 20, 22.5 to 22; 20.55 is 21.
    {390, 170, 20, {257, 237, 217, 197, 177}, 9},
    {410, 170, 20, {257, 237, 217, 197, 177}, 9},
    {411, 170, 21, {259, 238, 217, 196, 175}, 9},
    {430, 170, 22, {261, 239, 217, 195, 173}, 8},
    {450, 170, 22, {261, 239, 217, 195, 173}, 8},
    // Offset ties: 7.5 goes to 8, 6.5 to 6.
    {500, 170, 25, {254, 229, 204, 179}, 7},
    {380, 190, 19, {256, 237, 218, 199}, 11},
};

// Slits far apart, so the column above each crosses only its own fronts.
constexpr int kFarLeft = 60;
constexpr int kFarRight = 300;

std::unique_ptr<Bitmap> wavesOn(int lambda, int xl, int xr, int yb) {
  auto bmp = blackBitmap();
  bmp->canvas().pen.color = look::kRed;  // the waves set their own colour
  render::drawWaveFronts(bmp->canvas(), xl, xr, yb, optics::spectrumColour(lambda));
  return bmp;
}

TEST(WaveFronts, PlaneWaveRowsSpanAndColour) {
  for (const WaveCase& w : kWaves) {
    SCOPED_TRACE("lambda " + std::to_string(w.lambda) + ", yb " + std::to_string(w.yb));
    const auto bmp_ = wavesOn(w.lambda, 160, 200, w.yb);
    const Bitmap& bmp = *bmp_;
    const Color c = colourOf(w.lambda);
    std::vector<int> expected(w.lines.rbegin(), w.lines.rend());
    EXPECT_EQ(rowsIn(bmp, 100, w.yb, kH, c), expected);
    EXPECT_EQ(rowsIn(bmp, 259, w.yb, kH, c), expected);
    EXPECT_TRUE(rowsIn(bmp, 99, w.yb, kH, c).empty());
    EXPECT_TRUE(rowsIn(bmp, 260, w.yb, kH, c).empty()) << "the lines stop short of x = 260";
    for (const int y : w.lines) {
      for (int x = 100; x < 260; ++x) {
        ASSERT_EQ(at(bmp, x, y), c) << where(x, y);
      }
    }
  }
}

TEST(WaveFronts, FrontsPerSlitTheirRadiiAndTheOutermostBeyondTheScreen) {
  for (const WaveCase& w : kWaves) {
    SCOPED_TRACE("lambda " + std::to_string(w.lambda) + ", yb " + std::to_string(w.yb));
    const auto bmp_ = wavesOn(w.lambda, kFarLeft, kFarRight, w.yb);
    const Bitmap& bmp = *bmp_;
    const Color c = colourOf(w.lambda);

    // Straight above a slit each front that fits shows its apex, h apart.
    std::vector<int> apexes;
    for (int k = w.fronts; k >= 1; --k) {
      if (w.yb - k * w.h >= 0) apexes.push_back(w.yb - k * w.h);
    }
    ASSERT_EQ(static_cast<int>(apexes.size()), w.fronts - 1) << "all but the outermost fit";
    EXPECT_EQ(rowsIn(bmp, kFarLeft, 0, w.yb, c), apexes);
    EXPECT_EQ(rowsIn(bmp, kFarRight, 0, w.yb, c), apexes);

    // Every pixel above the barrier lies on a front of radius h, 2h, ... up to
    // the outermost, within the upper arc; the outermost shows at the top.
    std::set<int> seenLeft, seenRight;
    for (int y = 0; y < w.yb; ++y) {
      for (int x = 0; x < kW; ++x) {
        if (at(bmp, x, y) == kBlack) continue;
        const int sx = x < kW / 2 ? kFarLeft : kFarRight;
        const double dist = std::hypot(x - sx, y - w.yb);
        const int k = static_cast<int>(std::lrint(dist / w.h));
        EXPECT_LE(std::abs(dist - k * w.h), 0.75) << where(x, y);
        EXPECT_TRUE(k >= 1 && k <= w.fronts) << where(x, y) << " on front " << k;
        const double deg = std::atan2(w.yb - y, x - sx) * 180 / std::numbers::pi;
        EXPECT_TRUE(deg > 55 && deg < 131) << where(x, y) << " at " << deg << " degrees";
        (sx == kFarLeft ? seenLeft : seenRight).insert(k);
      }
    }
    EXPECT_EQ(seenLeft.size(), static_cast<std::size_t>(w.fronts));
    EXPECT_EQ(seenRight.size(), static_cast<std::size_t>(w.fronts));
  }
}

TEST(WaveFronts, EveryWavePixelHasTheRowsColour) {
  for (const WaveCase& w : kWaves) {
    const auto bmp_ = wavesOn(w.lambda, 160, 200, w.yb);
    const Bitmap& bmp = *bmp_;
    const Color c = colourOf(w.lambda);
    int painted = 0;
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        const Color p = at(bmp, x, y);
        if (p == kBlack) continue;
        ++painted;
        ASSERT_EQ(p, c) << w.lambda << " nm at " << where(x, y);
      }
    }
    EXPECT_GT(painted, 1000) << w.lambda;
  }
}

TEST(WaveFronts, LeavesThePenInTheWaveColourAndTheRestAlone) {
  auto bmp_ = blackBitmap();
  Bitmap& bmp = *bmp_;
  Canvas& cv = bmp.canvas();
  cv.pen = {look::kRed, 1};
  cv.brush.color = kBtnFace;
  cv.font.name = QStringLiteral("Arial");
  cv.font.height = -12;
  render::drawWaveFronts(cv, 160, 200, 170, optics::spectrumColour(500));
  EXPECT_EQ(cv.pen.color, look::rgb(0, 255, 30));
  EXPECT_EQ(cv.pen.width, 1);
  EXPECT_EQ(cv.brush.color, kBtnFace);
  EXPECT_EQ(cv.font.name, QStringLiteral("Arial"));
  EXPECT_EQ(cv.font.height, -12);
}

// A front drawn straight with the canvas, from its literal box and rays.
struct FrontCase {
  const char* name;
  int lambda, yb;
  int box[4];
  Point start, end;
  bool alone;  // nothing else of the waves in the front's box
};

const FrontCase kFronts[] = {
    // Radius 19: r / 2 = 9.5 goes to 10; the end ray 2 pixels further left.
    {"first, left slit", 380, 170, {141, 151, 179, 189}, {170, 154}, {148, 154}, true},
    {"first, right slit", 380, 170, {181, 151, 219, 189}, {210, 154}, {188, 154}, true},
    // Radius 21: 10.5 goes to 10 as well; radius 25: 12.5 goes to 12.
    {"radius 21", 411, 170, {139, 149, 181, 191}, {170, 152}, {148, 152}, true},
    {"radius 25", 500, 170, {135, 145, 185, 195}, {172, 148}, {146, 148}, true},
    {"last, left slit", 380, 170, {-11, -1, 331, 341}, {246, 22}, {72, 22}, false},
    // Clipped on three sides.
    {"largest, clipped", 380, 220, {-68, -8, 388, 448}, {274, 23}, {44, 23}, false},
};

TEST(WaveFronts, FrontsHaveTheirBoxesAndRays) {
  for (const FrontCase& f : kFronts) {
    SCOPED_TRACE(f.name);
    const auto waves_ = wavesOn(f.lambda, 160, 200, f.yb);
    const Bitmap& waves = *waves_;
    auto ref_ = blackBitmap();
    Bitmap& ref = *ref_;
    ref.canvas().pen.color = colourOf(f.lambda);
    ref.canvas().arc(f.box[0], f.box[1], f.box[2], f.box[3], f.start.x, f.start.y, f.end.x, f.end.y);
    int count = 0;
    for (int y = 0; y < f.yb; ++y) {
      for (int x = 0; x < kW; ++x) {
        const bool inRef = at(ref, x, y) != kBlack;
        count += inRef;
        const bool inBox = x >= f.box[0] && x < f.box[2] && y >= f.box[1] && y < f.box[3];
        if (f.alone && inBox) {
          EXPECT_EQ(at(waves, x, y) != kBlack, inRef) << where(x, y);
        } else if (inRef) {
          EXPECT_NE(at(waves, x, y), kBlack) << where(x, y);
        }
      }
    }
    EXPECT_GT(count, 0);
  }
  // The largest front really reaches the top edge.
  const auto waves_ = wavesOn(380, 160, 200, 220);
  const Bitmap& waves = *waves_;
  EXPECT_FALSE(rowsIn(waves, 100, 0, 1, colourOf(380)).empty() && rowsIn(waves, 101, 0, 1, colourOf(380)).empty());
}

// --- The whole figure ----------------------------------------------------------

std::unique_ptr<Bitmap> figure(int pd, int pl, int lambda) {
  auto bmp = std::make_unique<Bitmap>(kW, kH);
  optics::ControlPositions positions;
  positions.spacing = pd;
  positions.distance = pl;
  render::drawFigure(bmp->canvas(), positions, optics::spectrumColour(lambda));
  return bmp;
}

TEST(Figure, StartUp) {
  const auto fig_ = figure(20, 170, 380);
  const Bitmap& fig = *fig_;
  const Color violet = colourOf(380);
  ASSERT_EQ(fig.width(), kW);
  ASSERT_EQ(fig.height(), kH);

  // Barrier: three rows thick, segments 0..156, 163..196, 203..359 and two
  // six-pixel openings. The last column is the last segment's end point,
  // which a line leaves out.
  for (int y = 169; y <= 171; ++y) {
    for (int x = 0; x < kW; ++x) {
      const bool opening = (x >= 157 && x <= 162) || (x >= 197 && x <= 202) || x == 360;
      ASSERT_EQ(at(fig, x, y) == kBtnFace, !opening) << where(x, y);
      if (opening) {
        ASSERT_EQ(at(fig, x, y), kBlack) << where(x, y);
      }
    }
  }
  EXPECT_EQ(at(fig, 50, 168), kBlack);
  EXPECT_EQ(at(fig, 50, 172), kBlack);

  // Screen line along the whole top row.
  for (int x = 0; x < kW; ++x) ASSERT_EQ(at(fig, x, 0), kBtnFace) << x;

  // Tick marks from y = 175 to 184 at both slits.
  for (const int x : {160, 200}) {
    EXPECT_EQ(rowsIn(fig, x, 172, 190, kBtnFace), (std::vector<int>{175, 176, 177, 178, 179, 180, 181, 182, 183, 184}))
        << x;
  }

  // The four arrows: shafts and filled heads, tips painted.
  for (int y = 85; y <= 169; ++y) ASSERT_EQ(at(fig, 345, y), kBtnFace) << y;
  for (int y = 1; y <= 85; ++y) ASSERT_EQ(at(fig, 345, y), kBtnFace) << y;
  expectFilledHead(fig, {345, 169}, {342, 161}, {348, 161}, kBtnFace);
  expectFilledHead(fig, {345, 1}, {348, 9}, {342, 9}, kBtnFace);
  expectFilledHead(fig, {160, 180}, {156, 183}, {156, 177}, kBtnFace);
  expectFilledHead(fig, {200, 180}, {204, 177}, {204, 183}, kBtnFace);
  for (const Point p : {Point{342, 160}, Point{348, 160}, Point{341, 161}, Point{349, 161}, Point{342, 10},
                        Point{341, 9}, Point{155, 177}, Point{155, 183}, Point{205, 177}, Point{161, 180},
                        Point{199, 180}, Point{139, 180}, Point{221, 180}, Point{344, 120}, Point{346, 40}}) {
    EXPECT_EQ(at(fig, p.x, p.y), kBlack) << where(p.x, p.y);
  }
  for (int x = 140; x < 156; ++x) EXPECT_EQ(at(fig, x, 180), kBtnFace) << x;
  for (int x = 205; x <= 220; ++x) EXPECT_EQ(at(fig, x, 180), kBtnFace) << x;

  // Plane wave in the spectrum colour, crossed by the tick marks.
  for (const int y : {255, 236, 217, 198, 179}) {
    EXPECT_EQ(at(fig, 100, y), violet) << y;
    EXPECT_EQ(at(fig, 224, y), violet) << y;
    EXPECT_EQ(at(fig, 259, y), violet) << y;
    EXPECT_EQ(at(fig, 99, y), kBlack) << y;
    EXPECT_EQ(at(fig, 260, y), kBlack) << y;
  }
  EXPECT_EQ(at(fig, 160, 179), kBtnFace) << "tick over the wave";

  // Fronts: the first around each slit, apex at radius 19, nothing at 30
  // and 150 degrees; front apexes above the left slit 19 apart.
  EXPECT_EQ(rowsIn(fig, 160, 100, 169, violet), (std::vector<int>{113, 132, 151}));
  EXPECT_EQ(at(fig, 200, 151), violet);
  for (const Point p : {Point{176, 160}, Point{144, 160}, Point{216, 160}, Point{184, 160}}) {
    EXPECT_EQ(at(fig, p.x, p.y), kBlack) << where(p.x, p.y);
  }

  // Labels: "d" at (225, 172) and "L" at (330, 85) in opaque black cells,
  // the letters in the face colour. The cell of "d" hides the wave under it.
  const QImage d = labelCell(QStringLiteral("d"));
  ASSERT_GT(d.height(), 7) << "the cell reaches the wave at y = 179";
  ASSERT_EQ(Color::fromQRgb(d.pixel(d.width() - 1, 7)), kBlack);
  EXPECT_TRUE(labelAt(fig, "d", 225, 172));
  EXPECT_EQ(at(fig, 224, 179), violet);
  EXPECT_EQ(at(fig, 225 + d.width(), 179), violet) << "the wave goes on after the cell";
  const QImage l = labelCell(QStringLiteral("L"));
  EXPECT_TRUE(labelAt(fig, "L", 330, 85));
  // Nothing else near "L".
  for (int y = 70; y < 110; ++y) {
    for (int x = 310; x < 344; ++x) {
      const bool inCell = x >= 330 && x < 330 + l.width() && y >= 85 && y < 85 + l.height();
      if (!inCell) {
        EXPECT_EQ(at(fig, x, y), kBlack) << where(x, y);
      }
    }
  }
}

// Where each part stands for the edge positions of the two controls.
struct LayoutCase {
  int pd, pl;
  int xl, xr, yb, ym;
  int downBase, upBase;  // rows of the distance arrows' head bases
};

const LayoutCase kLayouts[] = {
    {20, 170, 160, 200, 170, 85, 161, 9},
    {21, 170, 160, 200, 170, 85, 161, 9},  // 9.5 goes to 10
    {22, 170, 159, 201, 170, 85, 161, 9},
    {23, 170, 158, 202, 170, 85, 161, 9},  // 8.5 goes to 8
    {24, 170, 158, 202, 170, 85, 161, 9},
    {25, 170, 158, 202, 170, 85, 161, 9},    // 7.5 goes to 8
    {39, 220, 150, 210, 220, 110, 208, 12},  // 0.5 goes to 0
    {40, 220, 150, 210, 220, 110, 208, 12},
    {20, 171, 160, 200, 171, 85, 162, 9},  // odd distance: the down base at 161.5
    {30, 195, 155, 205, 195, 97, 184, 11},
};

TEST(Figure, FollowsTheSpacingAndDistanceControls) {
  for (const LayoutCase& g : kLayouts) {
    SCOPED_TRACE("P_d " + std::to_string(g.pd) + ", P_L " + std::to_string(g.pl));
    const auto fig_ = figure(g.pd, g.pl, 380);
    const Bitmap& fig = *fig_;

    // Openings of six pixels centred between x - 3 and x + 3, on the barrier row.
    for (const int x : {g.xl, g.xr}) {
      EXPECT_EQ(at(fig, x - 4, g.yb), kBtnFace);
      for (int i = x - 3; i <= x + 2; ++i) EXPECT_EQ(at(fig, i, g.yb), kBlack) << i;
      EXPECT_EQ(at(fig, x + 3, g.yb), kBtnFace);
      EXPECT_EQ(at(fig, x - 4, g.yb - 1), kBtnFace);
      EXPECT_EQ(at(fig, x - 4, g.yb + 1), kBtnFace);
    }
    EXPECT_EQ(at(fig, 345, g.yb - 2), kBtnFace) << "the down arrow reaches the barrier";
    EXPECT_EQ(at(fig, 345, g.yb - 3), kBtnFace);

    // Distance arrows from mid-height; head bases where the rounding puts them.
    EXPECT_EQ(at(fig, 344, g.ym), kBlack);
    for (const int x : {342, 348}) {
      EXPECT_EQ(at(fig, x, g.downBase), kBtnFace) << x;
      EXPECT_EQ(at(fig, x, g.downBase - 1), kBlack) << x;
      EXPECT_EQ(at(fig, x, g.upBase), kBtnFace) << x;
      EXPECT_EQ(at(fig, x, g.upBase + 1), kBlack) << x;
    }

    // Tick marks from yb + 5 to yb + 14, spacing arrows at yb + 10 with their
    // tails 20 pixels out.
    for (const int x : {g.xl, g.xr}) {
      EXPECT_EQ(at(fig, x, g.yb + 4), kBlack) << x;
      EXPECT_EQ(at(fig, x, g.yb + 5), kBtnFace) << x;
      EXPECT_EQ(at(fig, x, g.yb + 14), kBtnFace) << x;
      EXPECT_EQ(at(fig, x, g.yb + 15), kBlack) << x;
    }
    EXPECT_EQ(at(fig, g.xl - 20, g.yb + 10), kBtnFace);
    EXPECT_EQ(at(fig, g.xl - 21, g.yb + 10), kBlack);
    EXPECT_EQ(at(fig, g.xr + 20, g.yb + 10), kBtnFace);
    EXPECT_EQ(at(fig, g.xr + 21, g.yb + 10), kBlack);
    EXPECT_EQ(at(fig, g.xl - 4, g.yb + 13), kBtnFace) << "head corner";
    EXPECT_EQ(at(fig, g.xr + 4, g.yb + 7), kBtnFace) << "head corner";

    // "d" 25 pixels right of the right slit, 2 under the barrier, over the
    // highest plane-wave line; "L" at mid-height left of the distance arrows.
    EXPECT_TRUE(labelAt(fig, "d", g.xr + 25, g.yb + 2));
    EXPECT_TRUE(labelAt(fig, "L", 330, g.ym));
    const std::vector<int> lines = rowsIn(fig, 100, g.yb + 2, kH, colourOf(380));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(at(fig, g.xr + 24, lines.front()), colourOf(380));
  }
}

TEST(Figure, SlitSpacingForEveryPosition) {
  // Pixels between the slits for P_d = 20 .. 40.
  const int spacing[] = {40, 40, 42, 44, 44, 44, 46, 48, 48, 48, 50, 52, 52, 52, 54, 56, 56, 56, 58, 60, 60};
  for (int pd = 20; pd <= 40; ++pd) {
    const auto fig_ = figure(pd, 170, 600);
    const Bitmap& fig = *fig_;
    // The openings' black runs on the barrier row, left to right.
    std::vector<int> centres;
    for (int x = 1; x < kW - 1; ++x) {
      if (at(fig, x, 170) == kBlack && at(fig, x - 1, 170) == kBtnFace) {
        int e = x;
        while (at(fig, e, 170) == kBlack && e < kW - 1) ++e;
        if (e < kW - 1) {
          EXPECT_EQ(e - x, 6) << "opening at " << x;
          centres.push_back(x + 3);  // x - 3 .. x + 2 around the slit
        }
      }
    }
    ASSERT_EQ(centres.size(), 2u) << pd;
    EXPECT_EQ(centres[1] - centres[0], spacing[pd - 20]) << pd;
    EXPECT_EQ(centres[0] + centres[1], 360) << "symmetric about x = 180, " << pd;
  }
}

TEST(Figure, WavesFollowTheWavelength) {
  // Same geometry, other light: only wave pixels differ, each in its own
  // figure's colour.
  const auto violet_ = figure(20, 170, 380);
  const Bitmap& violet = *violet_;
  const auto red_ = figure(20, 170, 760);
  const Bitmap& red = *red_;
  EXPECT_EQ(rowsIn(red, 100, 172, kH, colourOf(760)), (std::vector<int>{179, 217, 255}));
  EXPECT_EQ(rowsIn(red, 160, 100, 169, colourOf(760)), (std::vector<int>{132}));
  int differ = 0;
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const Color a = at(violet, x, y), b = at(red, x, y);
      if (a == b) continue;
      ++differ;
      ASSERT_TRUE(a == kBlack || a == colourOf(380)) << where(x, y);
      ASSERT_TRUE(b == kBlack || b == colourOf(760)) << where(x, y);
    }
  }
  EXPECT_GT(differ, 1000);
}

}  // namespace
