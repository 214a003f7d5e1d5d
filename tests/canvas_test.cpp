/*
 * Pins down, pixel by pixel, what render::Canvas paints on in-memory bitmaps: lines, rectangles,
 * polygons, arcs, text, bitmap copies, coordinate mapping, clipping and text recording. A typical
 * test sets pen, brush or font on a Bitmap's canvas, makes the drawing calls, then turns the
 * result into a set of coordinates and compares it with a set built by hand from blocks, unions
 * and differences. Other tests compare two whole images, or check the painted pixels against the
 * geometry of the ideal shape. Tools, pen position and mapping live in the canvas and carry over
 * from call to call, so cases that must not affect each other get a new Bitmap. Painting is told
 * from background by colour, so white drawn on white does not show up in these sets.
 */
#include "render/canvas.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QRect>
#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <numbers>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "look/fonts.h"

namespace {

using look::Color;
using render::Bitmap;
using render::Canvas;
using render::MapMode;
using render::Point;

// The three channels are equal, so a grey pixel cannot pass the check for reddish text pixels in
// the text tests.
constexpr Color kGrey = look::rgb(128, 128, 128);
constexpr Color kGreen = look::rgb(0, 160, 0);

using Pixels = std::set<std::pair<int, int>>;  // (x, y)

// The match is exact: a blended shade of the colour is not counted. Tests use this to show that
// outline and fill consist of pure pen and brush colours.
Pixels pixelsOf(const Canvas& c, Color colour) {
  Pixels out;
  for (int y = 0; y < c.height(); ++y) {
    for (int x = 0; x < c.width(); ++x) {
      if (c.pixel(x, y) == colour) {
        out.insert({x, y});
      }
    }
  }
  return out;
}

// Counts a pixel by its final colour, not by whether a call touched it. With the default white
// brush the inside of a rectangle or polygon is therefore left out and only its outline is
// returned.
Pixels nonWhite(const Canvas& c) {
  Pixels out;
  for (int y = 0; y < c.height(); ++y) {
    for (int x = 0; x < c.width(); ++x) {
      if (c.pixel(x, y) != look::kWhite) {
        out.insert({x, y});
      }
    }
  }
  return out;
}

// Columns x0 .. x1 - 1, rows y0 .. y1 - 1.
Pixels block(int x0, int y0, int x1, int y1) {
  // The half-open ranges match the way the canvas leaves out right and bottom edges. A one-pixel
  // row is written as block(1, 3, 7, 4), and equal bounds such as x0 == x1 give the empty set.
  Pixels out;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      out.insert({x, y});
    }
  }
  return out;
}

Pixels united(Pixels a, const Pixels& b) {
  a.insert(b.begin(), b.end());
  return a;
}

// Removing a pixel that is not in the first set does nothing. The tests rely on this when they
// take away both end points of a line that painted just one of them.
Pixels without(Pixels a, const Pixels& b) {
  for (const auto& p : b) {
    a.erase(p);
  }
  return a;
}

// Starts from a new bitmap with default tools, so the result depends on the arguments alone. Parts
// of the line beyond w and h do not appear, and the bitmap must be large enough to hold the whole
// line if its pixels are to be counted.
Pixels lineOn(int w, int h, Point from, Point to, int penWidth = 1) {
  Bitmap bmp(w, h);
  Canvas& c = bmp.canvas();
  c.pen.width = penWidth;
  c.moveTo(from.x, from.y);
  c.lineTo(to.x, to.y);
  return nonWhite(c);
}

// --- Fresh state -------------------------------------------------------------

TEST(CanvasState, FreshBitmapIsWhiteWithDefaultTools) {
  Bitmap bmp(5, 4);
  Canvas& c = bmp.canvas();
  EXPECT_EQ(bmp.image().format(), QImage::Format_RGB32);
  EXPECT_TRUE(nonWhite(c).empty());
  EXPECT_EQ(c.pen.color, look::kBlack);
  EXPECT_EQ(c.pen.width, 1);
  EXPECT_EQ(c.brush.color, look::kWhite);
  EXPECT_EQ(c.font.name, QStringLiteral("MS Sans Serif"));
  EXPECT_EQ(c.font.height, -11);
  EXPECT_EQ(c.font.color, look::kBlack);
  EXPECT_EQ(c.penPos(), (Point{0, 0}));
  EXPECT_EQ(c.mapMode(), MapMode::Text);

  // The default pen is one black pixel wide, and the pen starts at the origin.
  c.lineTo(3, 0);
  EXPECT_EQ(pixelsOf(c, look::kBlack), (Pixels{{0, 0}, {1, 0}, {2, 0}}));
}

TEST(CanvasState, ToolsPersistBetweenCalls) {
  Bitmap bmp(10, 10);
  Canvas& c = bmp.canvas();
  // Replaces colour and width together, and neither is set again below. The horizontal line covers
  // rows 1 and 2 in columns 1 to 5, the vertical one columns 5 and 6 in rows 2 to 7, and the 2 by
  // 2 rectangle is all outline.
  c.pen = {look::kRed, 2};
  c.brush.color = kGrey;
  c.moveTo(1, 2);
  c.lineTo(6, 2);
  c.lineTo(6, 8);  // still the red 2-pixel pen, from where the last line ended
  c.rectangle(8, 8, 10, 10);
  EXPECT_EQ(pixelsOf(c, look::kRed), united(united(block(1, 1, 6, 3), block(5, 2, 7, 8)), block(8, 8, 10, 10)));
  EXPECT_TRUE(pixelsOf(c, kGrey).empty());  // the 2-pixel outline leaves no inside
  EXPECT_EQ(c.penPos(), (Point{6, 8}));
}

TEST(CanvasState, OnlyMoveToAndLineToMoveThePen) {
  Bitmap source(2, 2);
  // Each entry is run on its own bitmap with the pen parked at (3, 4), a point that none of the
  // calls is given as a coordinate pair. A call that moved the pen would thus show up under its
  // own name.
  const std::vector<std::pair<std::string, std::function<void(Canvas&)>>> calls = {
      {"rectangle", [](Canvas& c) { c.rectangle(0, 0, 5, 5); }},
      {"polygon",
       [](Canvas& c) {
         c.polygon({{1, 1}, {8, 1}, {4, 7}});
       }},
      {"arc", [](Canvas& c) { c.arc(0, 0, 8, 8, 8, 4, 0, 4); }},
      {"textOut", [](Canvas& c) { c.textOut(1, 1, QStringLiteral("x")); }},
      {"draw", [&](Canvas& c) { c.draw(5, 5, source); }},
  };
  for (const auto& [name, call] : calls) {
    Bitmap bmp(20, 20);
    bmp.canvas().moveTo(3, 4);
    call(bmp.canvas());
    EXPECT_EQ(bmp.canvas().penPos(), (Point{3, 4})) << name;
  }
}

// --- Lines -------------------------------------------------------------------

TEST(CanvasLine, PaintsFromStartUpToButNotIncludingTheEnd) {
  struct Case {
    Point from, to;
    Pixels expected;
  };
  // Both directions of a line are listed because the excluded point changes sides with the
  // direction. For (0, 0) to (6, 2) the row is x / 3 rounded: 0, 0.33, 0.67, 1, 1.33 and 1.67 give
  // rows 0, 0, 1, 1, 1 and 2, and column 6 is left out. Equal start and end points paint nothing.
  const Case cases[] = {
      {{1, 2}, {5, 2}, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}},
      {{5, 2}, {1, 2}, {{5, 2}, {4, 2}, {3, 2}, {2, 2}}},
      {{3, 1}, {3, 4}, {{3, 1}, {3, 2}, {3, 3}}},
      {{3, 4}, {3, 1}, {{3, 4}, {3, 3}, {3, 2}}},
      {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
      {{4, 0}, {1, 3}, {{4, 0}, {3, 1}, {2, 2}}},
      {{0, 0}, {6, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}}},
      {{1, 1}, {2, 2}, {{1, 1}}},
      {{2, 2}, {2, 2}, {}},
  };
  for (const auto& [from, to, expected] : cases) {
    EXPECT_EQ(lineOn(8, 6, from, to), expected)
        << "(" << from.x << "," << from.y << ") -> (" << to.x << "," << to.y << ")";
  }
}

TEST(CanvasLine, LeavesThePenAtTheEndAndChainsWithoutGaps) {
  Bitmap bmp(8, 8);
  Canvas& c = bmp.canvas();
  c.moveTo(1, 1);
  c.lineTo(5, 1);
  EXPECT_EQ(c.penPos(), (Point{5, 1}));
  c.lineTo(5, 4);
  c.lineTo(5, 4);  // zero length: nothing, pen stays
  EXPECT_EQ(c.penPos(), (Point{5, 4}));
  // The first line stops at column 4, and the corner (5, 1) comes from the second line, which
  // paints its own start. This is how chained segments meet without a gap and without painting the
  // joint twice.
  EXPECT_EQ(nonWhite(c), united(block(1, 1, 5, 2), block(5, 1, 6, 4)));
}

// One pixel per step along the major axis, each within half a pixel of the
// ideal line across it, for slopes on both sides of 45 degrees.
TEST(CanvasLine, FollowsTheIdealLineOnePixelPerStep) {
  // The lines run in all four diagonal directions, both flatter and steeper than 45 degrees. The
  // one from (0, 0) to (10, 5) passes exactly halfway between two rows at odd columns, for example
  // row 0.5 at column 1, so the distance check has to accept 0.5 itself.
  const std::pair<Point, Point> lines[] = {
      {{0, 0}, {29, 7}},  {{29, 7}, {0, 0}},   {{2, 25}, {27, 3}}, {{5, 0}, {12, 29}},
      {{20, 29}, {3, 1}}, {{0, 10}, {29, 11}}, {{0, 0}, {10, 5}},  {{1, 28}, {28, 1}},
  };
  for (const auto& [from, to] : lines) {
    const Pixels got = lineOn(30, 30, from, to);
    // The comparison includes equality, so an exact diagonal such as (1, 28) to (28, 1) counts as
    // mostly horizontal. That is the same choice the wide pen tests expect.
    const bool xMajor = std::abs(to.x - from.x) >= std::abs(to.y - from.y);
    const int majorFrom = xMajor ? from.x : from.y;
    const int majorTo = xMajor ? to.x : to.y;
    std::set<int> majors;
    for (const auto& [x, y] : got) {
      const int m = xMajor ? x : y;
      const int n = xMajor ? y : x;
      majors.insert(m);
      // The fraction of the way along the line, 0 at the start. It also holds for lines drawn
      // backwards, since numerator and denominator are then both negative. No line in the table
      // has a major length of zero, so the division is defined.
      const double t = double(m - majorFrom) / (majorTo - majorFrom);
      const double ideal = xMajor ? from.y + t * (to.y - from.y) : from.x + t * (to.x - from.x);
      EXPECT_LE(std::abs(n - ideal), 0.5) << "pixel (" << x << "," << y << ")";
    }
    // The set drops duplicates, so a smaller size means that two pixels share a step. Together
    // with the count below, this shows that each step from the start up to just before the end has
    // exactly one pixel.
    EXPECT_EQ(majors.size(), got.size()) << "two pixels on one step";
    EXPECT_EQ(int(got.size()), std::abs(majorTo - majorFrom));
    EXPECT_TRUE(got.count({from.x, from.y}));
    EXPECT_FALSE(got.count({to.x, to.y}));
  }
}

TEST(CanvasLine, ReverseCoversTheSameInterior) {
  // Several of these lines meet exact ties, where the choice of side could depend on the
  // direction. On (0, 0) to (4, 1) the ideal row at column 2 is 0.5, and both directions have to
  // settle on the same row.
  const std::pair<Point, Point> lines[] = {
      {{0, 0}, {4, 1}},  {{0, 0}, {6, 3}},   {{1, 0}, {2, 9}},   {{0, 7}, {9, 2}},
      {{0, 0}, {10, 5}}, {{3, 11}, {17, 0}}, {{0, 0}, {19, 11}}, {{19, 0}, {0, 19}},
  };
  for (const auto& [a, b] : lines) {
    const Pixels ends = {{a.x, a.y}, {b.x, b.y}};
    // The end points are taken out because each direction paints its own start and leaves out its
    // own end, so the complete sets differ there by design.
    EXPECT_EQ(without(lineOn(20, 20, a, b), ends), without(lineOn(20, 20, b, a), ends))
        << "(" << a.x << "," << a.y << ") <-> (" << b.x << "," << b.y << ")";
  }
}

// --- Wide pens ---------------------------------------------------------------

TEST(CanvasWidePen, WidensAcrossTheLineWithFlatEnds) {
  struct Case {
    int width;
    Point from, to;
    Pixels expected;
  };
  // An odd width spreads evenly around the line, while an even width puts its extra pixel above or
  // to the left. On row 5, width 2 gives rows 4 and 5, width 3 gives rows 4 to 6, and width 4
  // gives rows 3 to 6. The steep line from (3, 1) to (4, 5) reaches column 3.5 at row 3 and rounds
  // to column 4.
  const Case cases[] = {
      {2, {2, 5}, {8, 5}, block(2, 4, 8, 6)},
      {3, {2, 5}, {8, 5}, block(2, 4, 8, 7)},
      {4, {8, 5}, {2, 5}, block(3, 3, 9, 7)},
      {2, {5, 2}, {5, 8}, block(4, 2, 6, 8)},
      {3, {5, 8}, {5, 2}, block(4, 3, 7, 9)},
      // Exactly diagonal counts as mostly horizontal: widened in rows.
      {3, {2, 2}, {5, 5}, united(united(block(2, 1, 3, 4), block(3, 2, 4, 5)), block(4, 3, 5, 6))},
      // Steep: widened in columns, the extra pixel on the left.
      {2, {3, 1}, {4, 5}, {{2, 1}, {3, 1}, {2, 2}, {3, 2}, {3, 3}, {4, 3}, {3, 4}, {4, 4}}},
      // A width below one still paints the one-pixel path.
      {0, {2, 5}, {6, 5}, block(2, 5, 6, 6)},
  };
  for (const auto& [width, from, to, expected] : cases) {
    EXPECT_EQ(lineOn(10, 10, from, to, width), expected)
        << "width " << width << " (" << from.x << "," << from.y << ") -> (" << to.x << "," << to.y << ")";
  }
}

TEST(CanvasWidePen, ThreePixelSegmentsLeaveAClearGap) {
  Bitmap bmp(200, 180);
  Canvas& c = bmp.canvas();
  c.pen.width = 3;
  c.moveTo(0, 170);
  c.lineTo(157, 170);
  c.moveTo(163, 170);
  c.lineTo(197, 170);
  // Columns 157 to 162 stay white. The flat ends matter here: a cap that reached past the end
  // points by part of the pen width would narrow this gap.
  EXPECT_EQ(nonWhite(c), united(block(0, 169, 157, 172), block(163, 169, 197, 172)));
}

TEST(CanvasWidePen, TwoPixelFlatChartLineTakesItsRowAndTheOneAbove) {
  Bitmap bmp(120, 100);
  Canvas& c = bmp.canvas();
  c.pen.width = 2;
  c.moveTo(10, 74);
  c.lineTo(110, 74);
  EXPECT_EQ(nonWhite(c), block(10, 73, 110, 75));
}

// Ending a path paints the end point with the cross-section the line has
// there; everything before it is the same as lineTo's.
TEST(CanvasLine, LineToAndEndAlsoPaintsTheEndPoint) {
  struct Case {
    int width;
    Point from, to;
    Pixels added;  // on top of what lineTo paints
  };
  // A flat end gets a vertical strip and a steep end a horizontal one, as wide as the pen. The
  // last case has no direction at all: lineTo would paint nothing, and the end point is treated
  // like that of a flat line, so width 3 gives (5, 4), (5, 5) and (5, 6).
  const Case cases[] = {
      {1, {2, 5}, {8, 5}, {{8, 5}}},
      {1, {8, 5}, {2, 5}, {{2, 5}}},
      {1, {5, 8}, {5, 2}, {{5, 2}}},
      {1, {2, 2}, {6, 4}, {{6, 4}}},
      {2, {2, 5}, {8, 5}, {{8, 4}, {8, 5}}},          // flat: its row and the one above
      {2, {3, 1}, {4, 5}, {{3, 5}, {4, 5}}},          // steep: its column and the one left
      {3, {5, 5}, {5, 5}, {{5, 4}, {5, 5}, {5, 6}}},  // a point
  };
  for (const auto& [width, from, to, added] : cases) {
    Bitmap bmp(10, 10);
    Canvas& c = bmp.canvas();
    c.pen.width = width;
    c.moveTo(from.x, from.y);
    c.lineToAndEnd(to.x, to.y);
    // The expected set is built from lineTo itself, so this test fixes just the difference between
    // the two calls. A change to how lines are rounded moves both sides together and is caught by
    // the line tests instead.
    EXPECT_EQ(nonWhite(c), united(lineOn(10, 10, from, to, width), added))
        << "width " << width << " (" << from.x << "," << from.y << ") -> (" << to.x << "," << to.y << ")";
    EXPECT_EQ(c.penPos(), to);
  }
}

// --- Rectangles --------------------------------------------------------------

TEST(CanvasRectangle, FillsWithBrushOutlinesWithPenRightAndBottomExcluded) {
  // The same two opposite corners in three orders. All must give the same result, so the canvas
  // has to sort the coordinates before it decides which edges are excluded.
  const int corners[][4] = {{1, 1, 6, 5}, {6, 5, 1, 1}, {1, 5, 6, 1}};
  for (const auto& k : corners) {
    Bitmap bmp(8, 7);
    Canvas& c = bmp.canvas();
    c.pen.color = look::kRed;
    c.brush.color = look::kBlue;
    c.rectangle(k[0], k[1], k[2], k[3]);
    // The outline lies inside the area: columns 1 to 5 and rows 1 to 4 are covered, the outer ring
    // by the pen, which leaves columns 2 to 4 and rows 2 to 3 for the brush.
    EXPECT_EQ(pixelsOf(c, look::kBlue), block(2, 2, 5, 4)) << k[0] << "," << k[1] << "," << k[2] << "," << k[3];
    EXPECT_EQ(pixelsOf(c, look::kRed), without(block(1, 1, 6, 5), block(2, 2, 5, 4)));
  }
}

TEST(CanvasRectangle, ThinAndEmptyAreas) {
  struct Case {
    int x1, y1, x2, y2;
    Pixels expected;
  };
  // An area one or two pixels across has no room for a fill and becomes all outline. When two
  // coordinates are equal the excluded edge removes everything, so nothing is painted, unlike a
  // polygon, which still paints its vertices.
  const Case cases[] = {
      {2, 2, 3, 6, block(2, 2, 3, 6)},
      {1, 3, 7, 4, block(1, 3, 7, 4)},
      {2, 2, 4, 4, block(2, 2, 4, 4)},
      {2, 2, 2, 6, {}},
      {1, 3, 7, 3, {}},
  };
  for (const auto& [x1, y1, x2, y2, expected] : cases) {
    Bitmap bmp(8, 8);
    Canvas& c = bmp.canvas();
    c.brush.color = look::kBlue;
    c.rectangle(x1, y1, x2, y2);
    EXPECT_EQ(pixelsOf(c, look::kBlack), expected) << x1 << "," << y1 << "," << x2 << "," << y2;
    EXPECT_TRUE(pixelsOf(c, look::kBlue).empty());
  }
}

// --- Polygons ----------------------------------------------------------------

TEST(CanvasPolygon, MarkerTriangleOutlinedBlackFilledGrey) {
  Bitmap bmp(361, 180);
  Canvas& c = bmp.canvas();
  c.brush.color = kGrey;
  c.polygon({{345, 169}, {342, 161}, {348, 161}});
  for (const auto& [x, y] : Pixels{{345, 169}, {342, 161}, {348, 161}}) {
    EXPECT_EQ(c.pixel(x, y), look::kBlack) << "vertex " << x << "," << y;
  }
  // Black and grey together account for each painted pixel, so no third shade is present. Smoothed
  // edges would break this equality.
  EXPECT_EQ(pixelsOf(c, look::kBlack).size() + pixelsOf(c, kGrey).size(), nonWhite(c).size());
  const Pixels grey = pixelsOf(c, kGrey);
  EXPECT_FALSE(grey.empty());
  for (const auto& [x, y] : grey) {
    // Strictly inside all three edges.
    EXPECT_GT(y, 161) << x << "," << y;
    // The left edge runs from (342, 161) in direction (3, 8), so a point is inside when 8 * (x -
    // 342) is greater than 3 * (y - 161). For (345, 164) that is 24 against 9. The next check is
    // the mirror image for the right edge, and whole numbers keep both exact.
    EXPECT_GT(8 * (x - 342) - 3 * (y - 161), 0) << x << "," << y;
    EXPECT_GT(8 * (348 - x) - 3 * (y - 161), 0) << x << "," << y;
  }
  EXPECT_EQ(c.pixel(345, 164), kGrey);
  EXPECT_TRUE(without(nonWhite(c), block(342, 161, 349, 170)).empty());
}

// Every pixel whose centre lies inside a convex polygon is painted, and none
// outside it.
TEST(CanvasPolygon, CoversExactlyTheInteriorAndTheOutline) {
  Bitmap bmp(30, 30);
  Canvas& c = bmp.canvas();
  c.brush.color = kGrey;
  // The order of the points matters to the check below. They run clockwise on the screen, where y
  // grows downwards, which makes the cross product positive inside. Listing them the other way
  // round would turn the signs over.
  const std::vector<Point> quad = {{3, 2}, {25, 6}, {21, 27}, {1, 17}};
  c.polygon(quad);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 30; ++x) {
      // Signed distances (times the edge length) to each edge; positive inside.
      bool strictlyInside = true;
      // Between the two flags lies a band in which either colour is accepted. A pixel on an edge
      // or up to one pixel outside it may belong to the outline, whose exact course the line tests
      // check.
      bool farOutside = false;
      for (std::size_t i = 0; i < quad.size(); ++i) {
        const Point p = quad[i];
        const Point q = quad[(i + 1) % quad.size()];
        const double len = std::hypot(q.x - p.x, q.y - p.y);
        // The cross product grows with the length of the edge. Dividing by len turns it into a
        // distance in pixels, so the limit of -1.0 means one pixel beyond the edge.
        const double d = ((q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x)) / len;
        strictlyInside = strictlyInside && d > 0;
        farOutside = farOutside || d < -1.0;
      }
      if (strictlyInside) {
        EXPECT_NE(c.pixel(x, y), look::kWhite) << x << "," << y;
      }
      if (farOutside) {
        EXPECT_EQ(c.pixel(x, y), look::kWhite) << x << "," << y;
      }
    }
  }
}

TEST(CanvasPolygon, SelfCrossingStarLeavesItsCentreEmpty) {
  Bitmap bmp(40, 40);
  Canvas& c = bmp.canvas();
  c.brush.color = kGrey;
  // The points jump to every second tip of the star, so the outline crosses itself and goes round
  // the centre twice. Filling by alternating inside and outside leaves the middle white, whereas
  // filling wherever the winding number is not zero would paint it grey.
  c.polygon({{20, 1}, {31, 37}, {2, 14}, {38, 14}, {9, 37}});
  EXPECT_EQ(c.pixel(20, 22), look::kWhite);  // inner pentagon: crossed twice
  EXPECT_EQ(c.pixel(20, 8), kGrey);          // top point
  EXPECT_EQ(c.pixel(9, 15), kGrey);          // left point
  EXPECT_EQ(c.pixel(11, 33), kGrey);         // lower left point
}

TEST(CanvasPolygon, DegeneratePolygonsStillPaintTheirVertices) {
  struct Case {
    std::vector<Point> points;
    Pixels expected;
  };
  // Each side paints its start, and the last side leads back to the first point. For (1, 2) and
  // (5, 2) the way out paints columns 1 to 4 and the way back columns 5 to 2, so all five columns
  // are covered. A polygon whose points coincide would paint nothing from its lines alone, yet one
  // pixel is expected.
  const Case cases[] = {
      {{}, {}},
      {{{3, 4}}, {{3, 4}}},
      {{{3, 4}, {3, 4}, {3, 4}}, {{3, 4}}},
      {{{1, 2}, {5, 2}}, block(1, 2, 6, 3)},
      {{{1, 1}, {4, 4}, {6, 6}}, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}},
  };
  for (const auto& [points, expected] : cases) {
    Bitmap bmp(8, 8);
    Canvas& c = bmp.canvas();
    c.brush.color = kGrey;
    c.polygon(points);
    EXPECT_EQ(nonWhite(c), expected) << points.size() << " points";
  }
}

TEST(CanvasPolygon, WidePenOutlineFollowsTheLines) {
  Bitmap bmp(12, 12);
  Canvas& c = bmp.canvas();
  c.pen.width = 3;
  c.brush.color = kGrey;
  c.polygon({{2, 2}, {9, 2}, {9, 9}, {2, 9}});
  // Widened rows along the top and bottom, widened columns down the sides;
  // each side stops short of its end vertex, which the next side paints.
  EXPECT_EQ(pixelsOf(c, look::kBlack),
            united(united(block(2, 1, 9, 4), block(8, 2, 11, 9)), united(block(3, 8, 10, 11), block(1, 3, 4, 10))));
  // The three-pixel sides reach one pixel inwards from their lines. The left side ends at column 3
  // and the right one begins at column 8, which leaves columns 4 to 7 for the brush, and the same
  // holds for the rows.
  EXPECT_EQ(pixelsOf(c, kGrey), block(4, 4, 8, 8));
}

// --- Arcs --------------------------------------------------------------------

struct Box {
  // For arcs the far edges belong to the shape: the curve is expected to touch column x2 and row
  // y2, unlike a rectangle, which stops before them.
  int x1, y1, x2, y2;
};

Pixels fullEllipse(int w, int h, Box b) {
  Bitmap bmp(w, h);
  // Equal start and end rays: the whole ellipse.
  bmp.canvas().arc(b.x1, b.y1, b.x2, b.y2, b.x2, b.y1, b.x2, b.y1);
  return nonWhite(bmp.canvas());
}

// Flood fill over all eight neighbours, so steps that touch just at a corner count as connected.
// An empty set passes as connected, so callers have to check for emptiness themselves.
bool eightConnected(const Pixels& px) {
  if (px.empty()) {
    return true;
  }
  Pixels seen = {*px.begin()};
  std::vector<std::pair<int, int>> todo = {*px.begin()};
  while (!todo.empty()) {
    const auto [x, y] = todo.back();
    todo.pop_back();
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const std::pair<int, int> n{x + dx, y + dy};
        // The insertion reports whether the pixel was new, and just new pixels are queued. Without
        // that test neighbours would keep queuing each other and the loop would not end.
        if (px.count(n) && seen.insert(n).second) {
          todo.push_back(n);
        }
      }
    }
  }
  return seen.size() == px.size();
}

TEST(CanvasArc, WholeEllipseIsAThinClosedCurveOnTheIdealOne) {
  const Box boxes[] = {
      {141, 151, 179, 189},  // circle of radius 19 around (160, 170)
      {0, 0, 9, 9},          // centre between pixels
      {2, 3, 30, 15},        // wide
      {4, 1, 13, 36},        // tall, centre between columns
      {3, 3, 5, 30},         // very narrow
      {0, 20, 60, 23},       // very flat
      {7, 7, 10, 10},        // tiny, centre between pixels
      {10, 10, 12, 12},      // radius one
      {0, 0, 456, 456},      // as large as the largest wave front
  };
  for (const Box& b : boxes) {
    // The bitmap is larger than the largest box, whose far edges lie at 456. A clipped curve would
    // fail the mirror and connection checks for the wrong reason.
    const Pixels px = fullEllipse(500, 500, b);
    const std::string where =
        std::to_string(b.x1) + "," + std::to_string(b.y1) + "," + std::to_string(b.x2) + "," + std::to_string(b.y2);
    // Stops here on an empty result, because the connection check and the loops below would all
    // pass without a single pixel.
    ASSERT_FALSE(px.empty()) << where;
    EXPECT_TRUE(eightConnected(px)) << where;
    const double cx = (b.x1 + b.x2) / 2.0;
    const double cy = (b.y1 + b.y2) / 2.0;
    const double rx = (b.x2 - b.x1) / 2.0;
    const double ry = (b.y2 - b.y1) / 2.0;
    // Below 1 inside the ellipse, 1 on it and above 1 outside. Both radii are at least 1 for the
    // boxes listed, so nothing is divided by zero.
    const auto g = [&](double x, double y) {
      return (x - cx) * (x - cx) / (rx * rx) + (y - cy) * (y - cy) / (ry * ry);
    };
    for (const auto& [x, y] : px) {
      // The ellipse passes through the pixel's square: the square holds points
      // on both sides of it (g is convex, so its maximum is at a corner and
      // its minimum at the point nearest the centre).
      const double lo = g(std::clamp(cx, x - 0.5, x + 0.5), std::clamp(cy, y - 0.5, y + 0.5));
      const double hi = std::max({g(x - 0.5, y - 0.5), g(x + 0.5, y - 0.5), g(x - 0.5, y + 0.5), g(x + 0.5, y + 0.5)});
      EXPECT_TRUE(lo <= 1.0 && hi >= 1.0) << where << " stray pixel " << x << "," << y;
      // Mirror images about the centre are painted too.
      EXPECT_TRUE(px.count({b.x1 + b.x2 - x, y})) << where << " " << x << "," << y;
      EXPECT_TRUE(px.count({x, b.y1 + b.y2 - y})) << where << " " << x << "," << y;
    }
    // One pixel thick: no 2x2 block within a quarter. (Across the axes of a
    // flat ellipse the two halves may lie in neighbouring rows.)
    for (const auto& [x, y] : px) {
      // Selects the upper right quarter; the mirror checks above carry the result over to the
      // other three. Comparing doubled coordinates avoids halves: for the box from 0 to 9 the
      // centre is 4.5, so column 5 is in and column 4 is not.
      const auto quarter = [&](int px_, int py) { return 2 * px_ >= b.x1 + b.x2 && 2 * py <= b.y1 + b.y2; };
      if (quarter(x, y) && quarter(x + 1, y + 1)) {
        EXPECT_FALSE(px.count({x + 1, y}) && px.count({x, y + 1}) && px.count({x + 1, y + 1}))
            << where << " thick at " << x << "," << y;
      }
    }
    // It reaches the box on all four sides.
    EXPECT_TRUE(px.count({int(std::floor(cx)), b.y1})) << where;
    // With the centre between two pixels, either neighbour would do, and rounding down picks the
    // left or upper one. For the box from 0 to 9 this is column 4.
    EXPECT_TRUE(px.count({int(std::floor(cx)), b.y2})) << where;
    EXPECT_TRUE(px.count({b.x1, int(std::floor(cy))})) << where;
    EXPECT_TRUE(px.count({b.x2, int(std::floor(cy))})) << where;
  }
}

// Boxes without height or width give a straight run; one pixel high, the
// curve runs between two rows and paints both.
TEST(CanvasArc, FlatBoxesPaintStraightRuns) {
  struct Case {
    Box box;
    Pixels expected;
  };
  // A box without height paints one row that includes its right edge, hence block(2, 5, 10, 6) for
  // columns 2 to 9. A single point gives one pixel, even though both rays then start and end at
  // the centre and have no direction.
  const Case cases[] = {
      {{2, 5, 9, 5}, block(2, 5, 10, 6)},
      {{4, 1, 4, 7}, block(4, 1, 5, 8)},
      {{2, 5, 9, 6}, block(2, 5, 10, 7)},
      {{3, 3, 3, 3}, {{3, 3}}},
  };
  for (const auto& [b, expected] : cases) {
    EXPECT_EQ(fullEllipse(12, 12, b), expected) << b.x1 << "," << b.y1 << "," << b.x2 << "," << b.y2;
  }
}

// The pixels of the whole circle whose direction from (160, 170), y upwards,
// lies counter-clockwise between two angles.
Pixels circleBetween(double fromRad, double toRad) {
  Pixels out;
  for (const auto& [x, y] : fullEllipse(200, 200, {141, 151, 179, 189})) {
    // The row difference is negated because rows grow downwards while the angles here grow
    // counter-clockwise with y upwards.
    double a = std::atan2(-(y - 170.0), x - 160.0);
    double d = a - fromRad;
    double sweep = toRad - fromRad;
    // Differences are brought into one positive turn so that a sweep may pass through the angle
    // where atan2 jumps. From 127 to 58 degrees the sweep is -69, which becomes 291. The lowest
    // pixel, at -90 degrees, differs by -217, which becomes 143 and so lies within it.
    d = d < 0 ? d + 2 * std::numbers::pi : d;
    sweep = sweep < 0 ? sweep + 2 * std::numbers::pi : sweep;
    if (d <= sweep) {
      out.insert({x, y});
    }
  }
  return out;
}

TEST(CanvasArc, SweepsCounterClockwiseOnScreenFromStartRayToEndRay) {
  const double ray170 = std::atan2(16.0, 10.0);   // (170, 154): about 58 degrees
  const double ray148 = std::atan2(16.0, -12.0);  // (148, 154): about 127 degrees
  Bitmap upper(200, 200);
  upper.canvas().pen.color = look::kRed;
  upper.canvas().arc(141, 151, 179, 189, 170, 154, 148, 154);
  const Pixels top = pixelsOf(upper.canvas(), look::kRed);
  // The expected pixels are picked out of the full circle, so a partial arc has to use exactly the
  // pixels of the whole ellipse and may not round differently near its ends.
  EXPECT_EQ(top, circleBetween(ray170, ray148));
  EXPECT_TRUE(top.count({160, 151}));
  for (const auto& [x, y] : top) {
    EXPECT_LT(y, 170) << x << "," << y;
  }
  EXPECT_EQ(nonWhite(upper.canvas()), top);

  Bitmap lower(200, 200);
  // The same two rays in swapped order. The sweep direction stays fixed, so this gives the long
  // way round through the bottom instead of the short arc at the top.
  lower.canvas().arc(141, 151, 179, 189, 148, 154, 170, 154);
  const Pixels rest = nonWhite(lower.canvas());
  EXPECT_EQ(rest, circleBetween(ray148, ray170));
  EXPECT_TRUE(rest.count({160, 189}));
  EXPECT_FALSE(rest.count({160, 151}));
}

TEST(CanvasArc, PixelsOnTheBoundingRaysArePainted) {
  // Circle of radius 5 around (10, 10); (13, 6) and (7, 6) are on it and on
  // the rays, (14, 7) and (6, 7) just outside the sweep.
  Bitmap bmp(20, 20);
  Canvas& c = bmp.canvas();
  c.arc(5, 5, 15, 15, 13, 6, 7, 6);
  const Pixels px = nonWhite(c);
  EXPECT_TRUE(px.count({13, 6}));
  EXPECT_TRUE(px.count({7, 6}));
  EXPECT_TRUE(px.count({10, 5}));
  // From the centre, (14, 7) lies at about 37 degrees and the start ray at about 53, so this
  // neighbour on the circle must be left out. The pixel (6, 7) is its mirror image beyond the end
  // ray.
  EXPECT_FALSE(px.count({14, 7}));
  EXPECT_FALSE(px.count({6, 7}));
  // The ray points need not be on the curve: far along the same rays, same arc.
  Bitmap far(20, 20);
  // From the centre (10, 10) the first ray point is now (9, -12), three times the earlier (3, -4),
  // and the second is (-9, -12), three times (-3, -4). The directions are unchanged, so the arc
  // must be too.
  far.canvas().arc(5, 5, 15, 15, 19, -2, 1, -2);
  EXPECT_EQ(nonWhite(far.canvas()), px);
}

// --- Text --------------------------------------------------------------------

TEST(CanvasText, PaintsTheCellInTheBrushColourFromTheTopLeftCorner) {
  Bitmap bmp(80, 40);
  Canvas& c = bmp.canvas();
  // A brush other than white is needed here, because with the default one the cell background
  // could not be told from the untouched bitmap.
  c.brush.color = kGrey;
  c.font.color = look::kRed;
  const QString text = QStringLiteral("Ag");
  const QSize extent = c.textExtent(text);
  // With an empty extent the expected block and the painted set could both be empty and agree, so
  // the test stops before that comparison means nothing.
  ASSERT_GT(extent.width(), 0);
  ASSERT_GT(extent.height(), 0);
  c.textOut(3, 4, text);
  EXPECT_EQ(nonWhite(c), block(3, 4, 3 + extent.width(), 4 + extent.height()));
  bool inked = false;
  for (const auto& [x, y] : nonWhite(c)) {
    const Color p = c.pixel(x, y);
    // The margin of 60 accepts glyph pixels that are blended with the grey background, while pure
    // grey fails it.
    inked = inked || (p.r > p.g + 60 && p.r > p.b + 60);
  }
  EXPECT_TRUE(inked) << "no red text inside the grey cell";

  const QFontMetrics metrics(look::resolveFont(c.font.name, c.font.height));
  // The cell is as high as ascent plus descent. Line spacing is not part of it, so text drawn
  // below has to add any gap itself.
  EXPECT_EQ(extent, QSize(metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent()));
}

TEST(CanvasText, BaselineIsAscentBelowTheTop) {
  Bitmap bmp(60, 40);
  Canvas& c = bmp.canvas();
  c.font.name = QStringLiteral("Arial");
  c.font.height = -16;
  c.textOut(5, 6, QStringLiteral("H"));
  const int ascent = QFontMetrics(look::resolveFont(c.font.name, c.font.height)).ascent();
  int lastInkRow = -1;
  for (int y = 0; y < bmp.height(); ++y) {
    for (int x = 0; x < bmp.width(); ++x) {
      // Black text on the white default background: a green value under 128 takes a pixel as ink
      // even if its edge is smoothed. Rows are visited from top to bottom, so the last assignment
      // leaves the lowest inked row.
      if (c.pixel(x, y).g < 128) {
        lastInkRow = y;
      }
    }
  }
  // The letter has no part below the baseline, so its last row is the one just above it. With the
  // top at row 6 that is row 6 + ascent - 1.
  EXPECT_EQ(lastInkRow, 6 + ascent - 1);
}

TEST(CanvasText, SymbolFaceShowsLatinLettersAsGreek) {
  const auto drawn = [](const QString& face, const QString& text) {
    Bitmap bmp(40, 30);
    bmp.canvas().font.name = face;
    bmp.canvas().font.height = -14;
    bmp.canvas().textOut(2, 2, text);
    // The copy gives the caller pixels of its own, as the local bitmap is gone once the lambda
    // returns.
    return bmp.image().copy();
  };
  const QString roman = QStringLiteral("Times New Roman");
  EXPECT_EQ(drawn(QStringLiteral("Symbol"), QStringLiteral("al")), drawn(roman, QStringLiteral("αλ")));
  // Guards the comparison above. If both faces drew the same placeholder for each letter, the
  // first check would pass without any Greek being shown, but this one would fail.
  EXPECT_NE(drawn(QStringLiteral("Symbol"), QStringLiteral("al")), drawn(roman, QStringLiteral("al")));
}

// --- Copying bitmaps ---------------------------------------------------------

// Paints a different colour into each pixel.
void paintPattern(Bitmap& bmp, const std::vector<Color>& colours) {
  Canvas& c = bmp.canvas();
  for (int y = 0; y < bmp.height(); ++y) {
    for (int x = 0; x < bmp.width(); ++x) {
      // A one by one rectangle is all outline, so the pen colour alone sets the pixel. The index
      // runs along the rows and wraps round, so the list of colours must not be empty.
      c.pen.color = colours[std::size_t(y * bmp.width() + x) % colours.size()];
      c.rectangle(x, y, x + 1, y + 1);
    }
  }
}

TEST(CanvasDraw, CopiesEveryPixelAtTheCornerClipped) {
  Bitmap source(3, 2);
  const Color colours[2][3] = {{look::kRed, look::kBlue, look::kWhite}, {kGrey, kGreen, look::kBlack}};
  paintPattern(source, {colours[0][0], colours[0][1], colours[0][2], colours[1][0], colours[1][1], colours[1][2]});
  // The corners cover a copy that fits, copies cut at the left and top, one that ends exactly at
  // the left edge because the source is 3 wide, and one that starts just past the far corner. The
  // last two must leave the target untouched.
  const Point corners[] = {{0, 0}, {1, 2}, {-1, 5}, {2, -1}, {-3, 0}, {4, 6}};
  for (Point at : corners) {
    Bitmap target(4, 6);
    Canvas& c = target.canvas();
    // The target is filled completely so that the white pixel of the source counts: it has to
    // replace blue, which shows that no colour is treated as transparent.
    c.brush.color = look::kBlue;
    c.pen.color = look::kBlue;
    c.rectangle(0, 0, 4, 6);
    c.draw(at.x, at.y, source);
    for (int y = 0; y < 6; ++y) {
      for (int x = 0; x < 4; ++x) {
        const int sx = x - at.x;
        const int sy = y - at.y;
        const bool covered = sx >= 0 && sx < 3 && sy >= 0 && sy < 2;
        EXPECT_EQ(c.pixel(x, y), covered ? colours[sy][sx] : look::kBlue)
            << "at " << at.x << "," << at.y << " pixel " << x << "," << y;
      }
    }
  }
}

TEST(CanvasDraw, OntoItselfReadsTheOriginalPixels) {
  Bitmap bmp(4, 3);
  // Six colours on rows of four: the shift by (1, 1) moves every colour.
  paintPattern(bmp, {look::kRed, look::kBlue, kGreen, kGrey, look::kBlack, look::kWhite});
  // Taken before the copy, since the image itself is about to change. Source and target overlap
  // here: if the copy read pixels it had already written, (2, 2) would get the red of (0, 0)
  // passed on through (1, 1) instead of the white that was at (1, 1).
  const QImage before = bmp.image().copy();
  bmp.canvas().draw(1, 1, bmp);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) {
      const QRgb expected = x >= 1 && y >= 1 ? before.pixel(x - 1, y - 1) : before.pixel(x, y);
      EXPECT_EQ(bmp.image().pixel(x, y), expected) << x << "," << y;
    }
  }
}

// --- Recording texts ---------------------------------------------------------

TEST(CanvasTextRecorder, NothingIsRecordedUnlessAskedFor) {
  Bitmap client(60, 40);
  EXPECT_EQ(client.canvas().textRecorder(), nullptr);
  // A bitmap made for a destination takes its cue from that canvas: it has a recorder of its own
  // just when the destination has one. The same construction is repeated below with a recorder
  // set, so the order of setting the recorder and creating the bitmap matters.
  Bitmap inner(20, 20, client.canvas());
  EXPECT_EQ(inner.texts(), nullptr) << "the destination records nothing, nor does a bitmap for it";
  render::TextRecorder recorder;
  client.canvas().setTextRecorder(&recorder);
  Bitmap recording(20, 20, client.canvas());
  ASSERT_NE(recording.texts(), nullptr);
  // Recording ends as soon as the pointer is cleared, so the text drawn next is painted but leaves
  // no run behind.
  client.canvas().setTextRecorder(nullptr);
  client.canvas().textOut(1, 1, QStringLiteral("A"));
  EXPECT_TRUE(recorder.runs().empty());
}

// Each cell with its text, font and colours, less what later drawings paint
// over; a text painted over entirely is gone.
TEST(CanvasTextRecorder, KeepsWhatShowsOfEachText) {
  Bitmap bmp(120, 60);
  Canvas& c = bmp.canvas();
  render::TextRecorder recorder;
  c.setTextRecorder(&recorder);
  c.font = render::Font{QStringLiteral("Arial"), -12, look::kRed};
  c.brush.color = kGreen;
  const QRect first = c.textOut(5, 7, QStringLiteral("Ab"));
  ASSERT_EQ(recorder.runs().size(), 1u);
  // This reference is used up before the next drawing call, because such a call can add, trim or
  // remove runs.
  const render::TextRun& run = recorder.runs().front();
  EXPECT_EQ(run.cell, first);
  EXPECT_EQ(run.text, QStringLiteral("Ab"));
  EXPECT_EQ(run.font.name, QStringLiteral("Arial"));
  EXPECT_EQ(run.font.height, -12);
  EXPECT_EQ(run.font.color, look::kRed);
  EXPECT_EQ(run.background, kGreen);
  EXPECT_EQ(run.shown, QRegion(first));

  // A second text over the right of the first.
  c.brush.color = kGrey;
  // QRect's right() is the last column inside the cell, so starting at right() - 2 covers the last
  // three columns of the first text.
  const QRect second = c.textOut(first.right() - 2, 7, QStringLiteral("x"));
  ASSERT_EQ(recorder.runs().size(), 2u);
  EXPECT_EQ(recorder.runs()[0].shown, QRegion(first).subtracted(second));
  EXPECT_EQ(recorder.runs()[1].background, kGrey);

  // A line across the second text takes its bounding box, pen included.
  c.moveTo(second.left() + 1, 0);
  c.lineTo(second.left() + 1, 59);
  // The line runs in column left + 1 from row 0 to row 59. Its box is one pixel larger on each
  // side: three columns from left, and rows -1 to 60, which makes 62. The box may take away more
  // of a text than the line really paints.
  const QRect line(second.left(), -1, 3, 62);
  EXPECT_EQ(recorder.runs()[1].shown, QRegion(second).subtracted(line));

  // A rectangle over all of the first: only the second is left.
  c.rectangle(first.left(), first.top(), first.right() + 1, first.bottom() + 1);
  // The fully covered run is dropped from the list, not kept with an empty region, so the second
  // text moves up to index 0. The rectangle needs the + 1 on its far edges, since right() and
  // bottom() are inside the cell and a rectangle stops before its far coordinates.
  ASSERT_EQ(recorder.runs().size(), 1u);
  EXPECT_EQ(recorder.runs()[0].text, QStringLiteral("x"));

  // A cell partly beyond the image shows only inside it.
  const QRect edge = c.textOut(110, 50, QStringLiteral("W"));
  EXPECT_EQ(recorder.runs().back().shown, QRegion(edge.intersected(QRect(0, 0, 120, 60))));
}

// Texts drawn in a bitmap reach the destination's recorder in the
// destination's pixels when the bitmap is copied there, and the copy covers
// what was under it.
TEST(CanvasTextRecorder, ABitmapsTextsAreTakenOverWhereItIsCopied) {
  Bitmap client(200, 100);
  render::TextRecorder recorder;
  client.canvas().setTextRecorder(&recorder);
  const QRect under = client.canvas().textOut(25, 35, QStringLiteral("old"));
  const QRect beside = client.canvas().textOut(150, 5, QStringLiteral("stays"));

  // Created after the recorder was set on the client, as it must be for the bitmap to record its
  // own texts.
  Bitmap inner(60, 40, client.canvas());
  inner.canvas().brush.color = look::kBlack;
  const QRect cell = inner.canvas().textOut(3, 4, QStringLiteral("d"));
  EXPECT_EQ(recorder.runs().size(), 2u) << "nothing of the bitmap before it is copied";
  client.canvas().draw(20, 30, inner);

  ASSERT_EQ(recorder.runs().size(), 2u);
  // The order shows how the copy works on the list: the covered text is removed first, which moves
  // the untouched one to the front, and the text from the bitmap is then added at the end.
  EXPECT_EQ(recorder.runs()[0].cell, beside);
  const render::TextRun& d = recorder.runs()[1];
  EXPECT_EQ(d.text, QStringLiteral("d"));
  // The cell was drawn at (3, 4) inside the bitmap and the copy goes to (20, 30), so it must start
  // at (23, 34) on the client.
  EXPECT_EQ(d.cell, cell.translated(20, 30));
  EXPECT_EQ(d.shown, QRegion(cell.translated(20, 30)));
  EXPECT_EQ(d.background, look::kBlack);
  EXPECT_TRUE(QRect(20, 30, 60, 40).contains(under)) << "the old text was under the copy";

  // Copied partly beyond the client: only what lands on it.
  client.canvas().draw(-2, 70, inner);
  // The second copy delivers the same text again, so drawing a bitmap does not use up its recorded
  // runs.
  EXPECT_EQ(recorder.runs().back().shown, QRegion(cell.translated(-2, 70).intersected(QRect(0, 0, 200, 100))));
}

// --- Mapping -----------------------------------------------------------------

// The chart's mapping: 1680 x 820 logical units onto 632 x 434 pixels.
void chartMapping(Canvas& c) {
  c.setMapMode(MapMode::Anisotropic);
  c.setWindowExt(1680, 820);
  c.setViewportExt(632, 434);
}

TEST(CanvasMapping, ChartRectangleAndLineLandOnTheRoundedPixels) {
  Bitmap rect(632, 434);
  chartMapping(rect.canvas());
  rect.canvas().brush.color = kGrey;
  rect.canvas().rectangle(1166, 300, 1616, 340);
  // Each corner is scaled and rounded on its own: 1166 * 632 / 1680 is 438.6 and gives 439, 1616
  // gives 607.9 and so 608, 300 * 434 / 820 is 158.8 and gives 159, and 340 gives 179.95 and so
  // 180. Right and bottom are then excluded in pixels, after the rounding.
  EXPECT_EQ(nonWhite(rect.canvas()), block(439, 159, 608, 180));

  Bitmap line(632, 434);
  chartMapping(line.canvas());
  line.canvas().moveTo(1201, 300);
  line.canvas().lineTo(1201, 340);
  EXPECT_EQ(nonWhite(line.canvas()), block(452, 159, 453, 180));
  EXPECT_EQ(line.canvas().penPos(), (Point{1201, 340}));  // the pen keeps logical units

  Bitmap tick(632, 434);
  chartMapping(tick.canvas());
  tick.canvas().moveTo(1581, 0);
  tick.canvas().lineTo(1581, 5);  // row round(5 * 434 / 820) = 3
  EXPECT_EQ(nonWhite(tick.canvas()), block(595, 0, 596, 3));
}

TEST(CanvasMapping, HalvesRoundUpOnBothSidesOfZero) {
  struct Case {
    int logical;
    int viewport;  // two logical units per pixel, the sign flips the axis
    int column;
  };
  // The column is logical * viewport / 2, with halves rounded upwards whatever the sign. Plain
  // integer division rounds towards zero and rounding away from zero would treat negative halves
  // differently; 1 on viewport -1 is -0.5 and has to land on 0.
  const Case cases[] = {
      {0, 1, 0},
      {1, 1, 1},
      {2, 1, 1},
      {3, 1, 2},
      {5, 1, 3},
      {7, 1, 4},
      // -0.5 goes up to 0, not -1; 2.5 up to 3, not 2.
      {1, -1, 0},
      {-1, -1, 1},
      {-2, -1, 1},
      {-3, -1, 2},
      {-5, -1, 3},
      {-7, -1, 4},
  };
  for (const auto& [logical, viewport, column] : cases) {
    Bitmap bmp(10, 10);
    Canvas& c = bmp.canvas();
    c.setMapMode(MapMode::Anisotropic);
    c.setWindowExt(2, 2);
    c.setViewportExt(viewport, viewport);
    c.moveTo(logical, 0);
    // The end is multiplied by the viewport so that both signs cancel: 8 * viewport * viewport / 2
    // is 4 either way, and the line covers rows 0 to 3 in all cases.
    c.lineTo(logical, 8 * viewport);
    EXPECT_EQ(nonWhite(c), block(column, 0, column + 1, 4)) << logical << " on viewport " << viewport;
  }
}

TEST(CanvasMapping, EveryDrawingCallMapsItsPoints) {
  Bitmap source(2, 2);
  source.canvas().rectangle(0, 0, 2, 2);
  struct Call {
    std::string name;
    // The second argument converts the points before they are passed on. The same drawing can then
    // run once with raw points on a mapping canvas and once with points converted here on a plain
    // one.
    std::function<void(Canvas&, std::function<Point(Point)>)> draw;
  };
  // Window 40 x 30 onto viewport 20 x 45: x halves, y grows by half.
  const auto map = [](Point p) {
    // Adding 0.5 and rounding down sends halves upwards, as the canvas must. The point (3, 3)
    // becomes (1.5, 4.5) and so (2, 5).
    return Point{int(std::floor(p.x * 20 / 40.0 + 0.5)), int(std::floor(p.y * 45 / 30.0 + 0.5))};
  };
  const auto same = [](Point p) { return p; };
  const Call calls[] = {
      {"line",
       [](Canvas& c, auto m) {
         c.moveTo(m({3, 3}).x, m({3, 3}).y);
         c.lineTo(m({31, 17}).x, m({31, 17}).y);
       }},
      {"rectangle",
       [](Canvas& c, auto m) {
         const Point a = m({5, 3}), b = m({27, 19});
         c.rectangle(a.x, a.y, b.x, b.y);
       }},
      {"polygon",
       [](Canvas& c, auto m) {
         c.polygon({m({3, 5}), m({35, 9}), m({13, 25})});
       }},
      {"arc",
       [](Canvas& c, auto m) {
         const Point a = m({4, 2}), b = m({33, 25}), s = m({36, 2}), e = m({1, 20});
         c.arc(a.x, a.y, b.x, b.y, s.x, s.y, e.x, e.y);
       }},
      {"textOut",
       [](Canvas& c, auto m) {
         c.textOut(m({7, 7}).x, m({7, 7}).y, QStringLiteral("a"));
       }},
      {"draw",
       [&](Canvas& c, auto m) {
         c.draw(m({13, 9}).x, m({13, 9}).y, source);
       }},
  };
  for (const auto& [name, draw] : calls) {
    Bitmap mapped(30, 50);
    mapped.canvas().setMapMode(MapMode::Anisotropic);
    mapped.canvas().setWindowExt(40, 30);
    mapped.canvas().setViewportExt(20, 45);
    mapped.canvas().brush.color = kGrey;
    draw(mapped.canvas(), same);

    Bitmap byHand(30, 50);
    byHand.canvas().brush.color = kGrey;
    draw(byHand.canvas(), map);
    // Two blank images would be equal as well, so the drawing has to leave something visible
    // first.
    EXPECT_FALSE(nonWhite(byHand.canvas()).empty()) << name;
    // Comparing whole images also shows that the text cell and the copied bitmap keep their size
    // in pixels: just their corner is mapped, as in the picture made by hand.
    EXPECT_EQ(mapped.image(), byHand.image()) << name;
  }
}

TEST(CanvasMapping, PenWidthStaysInPixels) {
  Bitmap bmp(632, 434);
  Canvas& c = bmp.canvas();
  chartMapping(c);
  c.pen.width = 2;
  c.moveTo(0, 200);
  c.lineTo(1680, 200);  // row round(200 * 434 / 820) = 106
  // The horizontal scale is about 0.38 and the vertical one about 0.53, so a width scaled like the
  // coordinates would shrink 2 to about one row. Two rows, 105 and 106, show that it is not
  // scaled.
  EXPECT_EQ(nonWhite(c), block(0, 105, 632, 107));
}

TEST(CanvasMapping, TextModeIsPlainPixelsAndKeepsTheExtents) {
  Bitmap bmp(632, 434);
  Canvas& c = bmp.canvas();
  chartMapping(c);
  c.brush.color = kGrey;
  c.setMapMode(MapMode::Text);
  c.rectangle(10, 10, 12, 12);
  EXPECT_EQ(nonWhite(c), block(10, 10, 12, 12));

  c.setMapMode(MapMode::Anisotropic);
  // The extents are not set again after the return from text mode. The rectangle lands on the same
  // pixels as in the chart test, so switching modes must leave them stored.
  c.rectangle(1166, 300, 1616, 340);
  EXPECT_EQ(nonWhite(c), united(block(10, 10, 12, 12), block(439, 159, 608, 180)));
}

TEST(CanvasMapping, ZeroWindowExtentIsIgnored) {
  Bitmap bmp(632, 434);
  Canvas& c = bmp.canvas();
  chartMapping(c);
  c.brush.color = kGrey;
  // Coordinates are divided by the window extents, so a zero has to be rejected on either axis.
  // The mapping set before stays in force, as the unchanged rectangle shows.
  c.setWindowExt(0, 820);
  c.setWindowExt(1680, 0);
  c.rectangle(1166, 300, 1616, 340);
  EXPECT_EQ(nonWhite(c), block(439, 159, 608, 180));
}

TEST(CanvasMapping, GuardRestoresTextModeAlsoWhenDrawingThrows) {
  Bitmap bmp(20, 20);
  Canvas& c = bmp.canvas();
  {
    // The mapping mode is switched on before the guard is created. At the end of the scope the
    // guard must put the canvas back into text mode, not into the mode it found.
    c.setMapMode(MapMode::Anisotropic);
    render::TextMapModeGuard guard(c);
  }
  EXPECT_EQ(c.mapMode(), MapMode::Text);

  // A scale of one half makes a leftover mapping visible: the final rectangle would land on
  // columns and rows 2 to 2 instead of 4 to 5.
  c.setWindowExt(2, 2);
  c.setViewportExt(1, 1);
  EXPECT_THROW(
      {
        c.setMapMode(MapMode::Anisotropic);
        render::TextMapModeGuard guard(c);
        throw std::runtime_error("drawing failed");
      },
      std::runtime_error);
  EXPECT_EQ(c.mapMode(), MapMode::Text);
  c.rectangle(4, 4, 6, 6);
  EXPECT_EQ(nonWhite(c), block(4, 4, 6, 6));
}

// --- Clipping ----------------------------------------------------------------

// Each drawing on a small bitmap must equal the same drawing on a large one,
// shifted into its middle, cut back to the small one's area: nothing wraps or
// leaks from outside.
TEST(CanvasClipping, DrawingsPartlyOutsideMatchTheUnclippedOnes) {
  // The stamp has an outline, a fill and a diagonal, so a copy that is cut at the wrong place or
  // shifted by a pixel differs from the expected image.
  Bitmap stamp(50, 30);
  stamp.canvas().pen.color = look::kRed;
  stamp.canvas().brush.color = look::kBlue;
  stamp.canvas().rectangle(0, 0, 50, 30);
  stamp.canvas().moveTo(0, 0);
  stamp.canvas().lineTo(50, 30);

  using Draw = std::function<void(Canvas&, int, int)>;  // offset of the origin
  const std::vector<std::pair<std::string, Draw>> drawings = {
      {"arc box beyond every side",
       [](Canvas& c, int ox, int oy) {
         c.arc(ox - 68, oy - 8, ox + 388, oy + 448, ox + 388, oy + 220, ox + 388, oy + 220);
       }},
      {"half arc",
       [](Canvas& c, int ox, int oy) { c.arc(ox - 68, oy - 8, ox + 388, oy + 448, ox + 300, oy, ox, oy + 300); }},
      {"wide lines across",
       [](Canvas& c, int ox, int oy) {
         c.pen.width = 3;
         c.moveTo(ox - 40, oy - 30);
         c.lineTo(ox + 400, oy + 300);
         c.lineTo(ox + 380, oy - 25);
         c.lineTo(ox - 10, oy + 130);
       }},
      {"rectangle", [](Canvas& c, int ox, int oy) { c.rectangle(ox - 20, oy + 100, ox + 380, oy + 290); }},
      {"polygon",
       [](Canvas& c, int ox, int oy) {
         c.polygon({{ox - 60, oy + 10}, {ox + 200, oy - 80}, {ox + 420, oy + 150}, {ox + 100, oy + 330}});
       }},
      {"text",
       [](Canvas& c, int ox, int oy) {
         c.textOut(ox - 4, oy - 5, QStringLiteral("Wg"));
         c.textOut(ox + 350, oy + 255, QStringLiteral("Wg"));
       }},
      {"bitmap",
       [&](Canvas& c, int ox, int oy) {
         c.draw(ox - 20, oy - 10, stamp);
         c.draw(ox + 340, oy + 250, stamp);
       }},
  };
  constexpr int kW = 361;
  constexpr int kH = 264;
  // Must exceed the furthest overshoot of the drawings, so that they lie wholly on the large
  // bitmap. The big arc reaches lowest, to row 448, which is 184 rows below the small height of
  // 264.
  constexpr int kMargin = 200;
  for (const auto& [name, draw] : drawings) {
    Bitmap small(kW, kH);
    small.canvas().brush.color = kGrey;
    draw(small.canvas(), 0, 0);

    Bitmap large(kW + 2 * kMargin, kH + 2 * kMargin);
    large.canvas().brush.color = kGrey;
    draw(large.canvas(), kMargin, kMargin);

    EXPECT_FALSE(nonWhite(small.canvas()).empty()) << name;
    // The middle of the large image is what the small one should show. A difference would mean
    // that clipping changed the rounding of a line or arc, not just where it is cut.
    EXPECT_EQ(small.image(), large.image().copy(kMargin, kMargin, kW, kH)) << name;
  }
}

TEST(CanvasClipping, FarOutCoordinatesStayCheapAndSafe) {
  Bitmap bmp(16, 12);
  Canvas& c = bmp.canvas();
  // The line is two billion columns long and 16 of them are visible, so the work should depend on
  // the bitmap's width and not on the length of the line.
  c.moveTo(-1'000'000'000, 5);
  c.lineTo(1'000'000'000, 5);
  EXPECT_EQ(nonWhite(c), block(0, 5, 16, 6));

  Bitmap diagonal(16, 12);
  // The difference between the two ends is 4294967295, which does not fit into an int, so the
  // length has to be computed in a wider type. The line still has to pass exactly through (0, 0),
  // (1, 1) and so on.
  diagonal.canvas().moveTo(INT_MIN, INT_MIN);
  diagonal.canvas().lineTo(INT_MAX, INT_MAX);
  Pixels expected;
  for (int i = 0; i < 12; ++i) {
    expected.insert({i, i});
  }
  EXPECT_EQ(nonWhite(diagonal.canvas()), expected);

  Bitmap filled(16, 12);
  filled.canvas().brush.color = kGrey;
  // All four edges lie far outside, so just the fill is visible. The triangle drawn next must not
  // leave outline pixels on the bitmap, or the grey set would have holes.
  filled.canvas().rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  filled.canvas().polygon({{INT_MIN, INT_MIN}, {INT_MAX, 0}, {0, INT_MAX}});
  EXPECT_EQ(pixelsOf(filled.canvas(), kGrey), block(0, 0, 16, 12));

  Bitmap mapped(16, 12);
  mapped.canvas().setMapMode(MapMode::Anisotropic);
  mapped.canvas().setWindowExt(1, 1);
  // Row 1 is mapped to 2147483647 and column -3 to three times as far to the left, beyond the
  // range of int. Nothing may wrap round into the 16 by 12 pixels.
  mapped.canvas().setViewportExt(INT_MAX, INT_MAX);
  mapped.canvas().moveTo(-3, 1);
  mapped.canvas().lineTo(INT_MAX, 1);
  EXPECT_TRUE(nonWhite(mapped.canvas()).empty());
}

TEST(CanvasClipping, EmptyBitmapTakesEveryCall) {
  Bitmap empty(0, 0);
  Bitmap source(3, 3);
  Canvas& c = empty.canvas();
  c.moveTo(-5, -5);
  c.lineTo(5, 5);
  c.rectangle(-1, -1, 2, 2);
  c.polygon({{-1, -1}, {3, 0}, {0, 3}});
  c.arc(-4, -4, 4, 4, 4, 0, 4, 0);
  c.textOut(0, 0, QStringLiteral("x"));
  c.draw(0, 0, source);
  EXPECT_EQ(c.width(), 0);
  // The pen position is kept even when there is nothing to paint on. Reading a pixel, in contrast,
  // has no valid answer on an empty bitmap and throws.
  EXPECT_EQ(c.penPos(), (Point{5, 5}));
  EXPECT_THROW(c.pixel(0, 0), std::out_of_range);
}

}  // namespace
