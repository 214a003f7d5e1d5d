// One geometry for the pictures and the measuring tools: over a grid of
// settings with the ranges' ends and narrow slits, every maximum the tools
// name (Shift's snap, Ctrl+Left and Ctrl+Right, a reading with its order)
// stands on a local maximum of the drawn chart, every order's mark on the
// column where the model's β is that multiple of π, every dark band where
// its α is.
#include <gtest/gtest.h>

#include <QImage>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "look/color.h"
#include "look/zoom.h"
#include "measuring/overlay.h"
#include "measuring/readings.h"
#include "measuring/tools.h"
#include "optics/fringes.h"
#include "render/displays.h"
#include "render/layout.h"
#include "render/peaks.h"

namespace {

using optics::ControlPositions;
using optics::Experiment;
using render::ScreenAxis;

// λ 380, 500, 633, 760 nm; d 0.020, 0.030, 0.040 mm; L 1.50, 2.00 m; a 1000,
// 4000, 10000 nm and narrow.
std::vector<ControlPositions> grid() {
  std::vector<ControlPositions> all;
  for (const int wavelength : {1, 121, 254, 381}) {
    for (const int spacing : {20, 30, 40}) {
      for (const int distance : {170, 220}) {
        for (const int width : {10, 40, 100}) all.push_back({wavelength, spacing, distance, width});
        all.push_back({wavelength, spacing, distance, 55, true});
      }
    }
  }
  return all;
}

std::string describe(const ControlPositions& p) {
  return std::to_string(p.wavelength) + " " + std::to_string(p.spacing) + " " + std::to_string(p.distance) + " " +
         (p.narrowSlits ? std::string("narrow") : std::to_string(p.slitWidth));
}

// The drawn curve's local maxima, found afresh from its rows: a column whose
// run of equal rows has a lower curve (a larger row) on both sides, above
// the row of darkness, within the columns the curve is drawn over.
std::set<int> localMaximaRuns(const render::ScreenProfile& profile, std::vector<std::pair<int, int>>* runs = nullptr) {
  const auto& rows = profile.chartRow;
  std::set<int> columns;
  for (int left = 2; left <= 359;) {
    int right = left;
    while (right < 359 && rows[right + 1] == rows[left]) ++right;
    if (left > 2 && right < 359 && rows[left] < optics::kChartZeroRow && rows[left - 1] > rows[left] &&
        rows[right + 1] > rows[left]) {
      for (int i = left; i <= right; ++i) columns.insert(i);
      if (runs != nullptr) runs->push_back({left, right});
    }
    left = right + 1;
  }
  return columns;
}

TEST(Geometry, PeaksAreTheDrawnCurvesLocalMaximaOneForEach) {
  for (const ControlPositions& p : grid()) {
    SCOPED_TRACE(describe(p));
    const Experiment e(p);
    const render::ScreenProfile profile = render::screenProfile(e.params());
    std::vector<std::pair<int, int>> runs;
    const std::set<int> maxima = localMaximaRuns(profile, &runs);
    const render::Frame frame = render::frameOf(e, QLocale::c());
    const std::vector<render::Peak>& peaks = frame.peaks;
    ASSERT_EQ(peaks.size(), runs.size()) << "one peak for each bump of the curve";
    for (std::size_t i = 0; i < peaks.size(); ++i) {
      EXPECT_GE(peaks[i].column, runs[i].first);
      EXPECT_LE(peaks[i].column, runs[i].second);
    }
    // Symmetric, as the pattern, away from the curve's ends (it runs from
    // column 2 to 359), and the centre always one, of order 0.
    std::set<int> columns;
    for (const render::Peak& peak : peaks) columns.insert(peak.column);
    for (const int column : columns) {
      if (column >= 4 && column <= 356) {
        EXPECT_TRUE(columns.count(360 - column)) << column;
      }
    }
    EXPECT_EQ(render::nearestPeak(peaks, 180)->column, 180);
    EXPECT_EQ(render::nearestPeak(peaks, 180)->order, 0);
    // A clear order is the nearest place's, and no two peaks share one.
    std::set<int> orders;
    for (const render::Peak& peak : peaks) {
      if (!peak.order) continue;
      EXPECT_TRUE(orders.insert(*peak.order).second) << *peak.order;
      const double place = optics::orderPlaceMm(e, *peak.order);
      EXPECT_LE(std::abs(ScreenAxis::xMmOf(peak.column) - place), optics::orderPlaceMm(e, 1) / 4) << peak.column;
    }
    // Narrow slits: no envelope, every peak on its order's place.
    if (p.narrowSlits) {
      for (const render::Peak& peak : peaks) {
        ASSERT_TRUE(peak.order.has_value()) << peak.column;
        EXPECT_NEAR(peak.column, ScreenAxis::columnOf(optics::orderPlaceMm(e, *peak.order)), 1) << peak.column;
      }
    }
    // What a reading calls a maximum, and its order.
    for (int column = 0; column < render::kScreenColumns; ++column) {
      const measuring::PointReading r = measuring::readPoint(frame, ScreenAxis::xMmOf(column));
      if (r.peak || r.order) {
        EXPECT_TRUE(maxima.count(column)) << "a reading names a maximum at " << column;
      }
    }
  }
}

// The column whose β (α) is nearest to the multiple of π.
int columnNearestPhase(double (*phase)(double, const optics::Params&), const optics::Params& params, double target) {
  int best = 0;
  for (int column = 0; column < render::kScreenColumns; ++column) {
    const double x = ScreenAxis::xMmOf(column);
    if (std::abs(phase(x, params) - target) < std::abs(phase(ScreenAxis::xMmOf(best), params) - target)) best = column;
  }
  return best;
}

TEST(Geometry, MarksStandWhereTheModelsPhasesAreMultiplesOfPi) {
  for (const ControlPositions& p : grid()) {
    SCOPED_TRACE(describe(p));
    const Experiment e(p);
    const optics::Params params = e.params();
    measuring::State state;
    state.orders = true;
    const measuring::Overlay overlay = measuring::layOut(state, render::frameOf(e, QLocale::c()), QLocale::c());
    ASSERT_FALSE(overlay.maxima.empty());
    for (const measuring::Overlay::Mark& mark : overlay.maxima) {
      const int column = mark.x - render::kChartArea.left();
      EXPECT_EQ(column, columnNearestPhase(optics::beta, params, mark.order * std::numbers::pi)) << mark.order;
    }
    // Every order whose β = mπ lies on the screen has its mark.
    const double last = optics::beta(180, params) / std::numbers::pi;
    EXPECT_EQ(overlay.maxima.size(), 2 * static_cast<std::size_t>(std::floor(last)) + 1);
    for (std::size_t i = 0; i < overlay.darkBands.size(); ++i) {
      const int k = static_cast<int>(i) - static_cast<int>(overlay.darkBands.size() / 2);
      const int order = k >= 0 ? k + 1 : k;
      EXPECT_EQ(overlay.darkBands[i] - render::kChartArea.left(),
                columnNearestPhase(optics::alpha, params, order * std::numbers::pi))
          << order;
    }
    if (p.narrowSlits) {
      EXPECT_TRUE(overlay.darkBands.empty());
    }
  }
}

// The tools over a bare widget that presents the client area 1:1.
class View : public measuring::PictureView {
 public:
  const render::Frame& frame() const override { return frame_; }
  QPointF toClient(QPointF widgetPoint) const override { return widgetPoint; }
  void updateClient(const QRegion&) override {}
  render::Frame frame_;
};

// The worst places for the tools' labels: rulers at both edges of the
// chart and of the strip, across the middle and across three peaks, with
// the cursor at either edge and on either end of the ruler, and the pointer
// anywhere on the pictures.
struct LabelCase {
  std::string name;
  measuring::State state;
};

std::vector<LabelCase> labelCases() {
  std::vector<LabelCase> cases;
  const int chartRows[] = {measuring::rulerRow({100, render::kChartArea.top()}), render::kChartArea.center().y(),
                           measuring::rulerRow({100, render::kChartArea.bottom()}),
                           render::kStripShownArea.center().y(), measuring::kKeyboardRulerRow};
  const std::pair<double, double> spans[] = {{-180, -170}, {170, 180}, {-180, 180}, {-3, 3}, {-37, 75}};
  for (const int row : chartRows) {
    for (const auto& [from, to] : spans) {
      for (const std::optional<double> cursor : {std::optional<double>(), std::optional(-180.0), std::optional(180.0),
                                                 std::optional(from), std::optional(to), std::optional(0.0)}) {
        measuring::State state;
        state.ruler = measuring::State::Ruler{from, to, row};
        state.cursorMm = cursor;
        cases.push_back({"ruler " + std::to_string(from) + ".." + std::to_string(to) + " at row " +
                             std::to_string(row) + ", cursor " + (cursor ? std::to_string(*cursor) : "none"),
                         state});
      }
    }
  }
  return cases;
}

// Every label the overlay shows, the ruler's among them.
std::vector<QRect> labelBoxes(const measuring::Overlay& overlay) {
  std::vector<QRect> boxes;
  if (overlay.ruler) boxes.push_back(overlay.ruler->label.box);
  for (const measuring::Overlay::Label& label : overlay.labels) boxes.push_back(label.box);
  return boxes;
}

// The labels never cover each other and stay within the pictures; the
// cursor's leaves the ruler's line readable, and the pointer's is never
// over the point it reads.
TEST(Geometry, LabelsNeverCoverEachOtherAndStayInThePictures) {
  // At 500 nm the peaks stand 37.5 mm apart.
  const render::Frame frame = render::frameOf(Experiment(ControlPositions{121, 20, 170, 10}), QLocale::c());
  const QPoint noPointer(-1, -1);
  std::vector<QPoint> pointers{noPointer};
  for (int x = render::kChartArea.left(); x <= render::kChartArea.right(); x += 8) {
    for (const int y : {render::kChartArea.top() + 2, render::kChartArea.center().y(), render::kChartArea.bottom() - 2,
                        render::kStripShownArea.center().y(), render::kStripShownArea.bottom()}) {
      pointers.emplace_back(x, y);
    }
  }
  int checked = 0;
  for (const LabelCase& c : labelCases()) {
    for (const QPoint pointer : pointers) {
      measuring::State state = c.state;
      if (pointer != noPointer) state.pointer = pointer;
      const measuring::Overlay overlay = measuring::layOut(state, frame, QLocale(QLocale::Polish));
      const std::vector<QRect> boxes = labelBoxes(overlay);
      const std::string where =
          c.name + ", pointer at " + std::to_string(pointer.x()) + "," + std::to_string(pointer.y());
      ++checked;
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        ASSERT_TRUE(render::kPicturesBounds.contains(boxes[i])) << where << ": label " << i << " leaves the pictures";
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
          ASSERT_FALSE(boxes[i].intersects(boxes[j])) << where << ": labels " << i << " and " << j << " overlap";
        }
      }
      if (state.cursorMm) {
        const QRect line(overlay.ruler->left, overlay.ruler->row - 4, overlay.ruler->right - overlay.ruler->left + 1,
                         9);
        ASSERT_FALSE(overlay.labels.front().box.intersects(line)) << where << ": the cursor's label covers the ruler";
      }
      if (state.pointer) {
        ASSERT_FALSE(overlay.labels.back().box.contains(pointer)) << where << ": the pointer's label covers its point";
      }
    }
  }
  EXPECT_GT(checked, 0);
}

// Painted at 1 and at fitted levels, each label shows its whole frame:
// nothing of another label or of the tools is drawn over it.
TEST(Geometry, LabelsArePaintedWholeAtOneAndFitted) {
  const render::Frame frame = render::frameOf(Experiment(ControlPositions{121, 20, 170, 10}), QLocale::c());
  const QRgb frameColour = look::kLabelFrame.toQColor().rgb();
  const QRgb ground = qRgb(255, 0, 255);
  for (const double level : {1.0, 1.625, 2.375, 3.0}) {
    for (const LabelCase& c : labelCases()) {
      measuring::State state = c.state;
      // Beside the cursor's label, where the pointer's must give way.
      if (state.cursorMm) state.pointer = QPoint(render::kChartArea.left() + 180 + 20, render::kChartArea.top() + 10);
      const measuring::Overlay overlay = measuring::layOut(state, frame, QLocale(QLocale::Polish));
      QImage shown(look::zoomed(render::kClientSize, level), QImage::Format_RGB32);
      shown.fill(ground);
      QPainter painter(&shown);
      measuring::paintOverlay(painter, overlay, level);
      painter.end();
      const QRect pictures = look::zoomed(render::kPicturesBounds, level);
      for (const QRect& box : labelBoxes(overlay)) {
        const QRect outer = look::zoomed(box, level);
        const QRegion ring = QRegion(outer).subtracted(look::zoomed(box.adjusted(1, 1, -1, -1), level));
        ASSERT_TRUE(pictures.contains(outer)) << c.name << " at " << level;
        int missing = 0;
        for (const QRect& r : ring) {
          for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) missing += shown.pixel(x, y) != frameColour;
          }
        }
        ASSERT_EQ(missing, 0) << c.name << " at " << level << ": the frame of the label at " << box.x() << ","
                              << box.y() << " is covered";
      }
    }
  }
}

TEST(Geometry, SnapsAndStepsOfTheToolsLandOnTheDrawnMaxima) {
  QWidget area;
  area.resize(render::kClientSize);
  View view;
  measuring::Tools tools(&area, view);
  area.show();
  const auto key = [&](Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(&area, k, m); };
  for (const ControlPositions& p : grid()) {
    SCOPED_TRACE(describe(p));
    view.frame_ = render::frameOf(Experiment(p), QLocale::c());
    tools.refresh();
    const std::set<int> maxima = localMaximaRuns(view.frame_.profile);
    const std::vector<render::Peak>& peaks = view.frame_.peaks;
    // Ctrl+Right from the left edge visits every peak in turn, Ctrl+Left
    // from the right edge too, and stops after the last.
    tools.startCursor(0.0);
    for (const auto& [start, step, order] :
         {std::tuple{Qt::Key_Home, Qt::Key_Right, 1}, {Qt::Key_End, Qt::Key_Left, -1}}) {
      key(start);
      std::vector<int> visited;
      for (std::size_t i = 0; i <= peaks.size(); ++i) {
        key(step, Qt::ControlModifier);
        const int column = ScreenAxis::columnOf(*tools.state().cursorMm);
        if (visited.empty() || visited.back() != column) visited.push_back(column);
      }
      std::vector<int> want;
      for (const render::Peak& peak : peaks) want.push_back(peak.column);
      if (order < 0) std::reverse(want.begin(), want.end());
      EXPECT_EQ(visited, want);
    }
    key(Qt::Key_Escape);
    tools.takeAwayOne();
    // Shift snaps a ruler's end to the nearest drawn maximum, from anywhere.
    for (const int column : {0, 37, 95, 150, 179, 181, 250, 333, 360}) {
      const QPoint at(render::kChartArea.left() + column, render::kChartArea.top() + 30);
      QTest::mousePress(&area, Qt::LeftButton, Qt::ShiftModifier, at);
      const int snapped = ScreenAxis::columnOf(tools.state().ruler->fromMm);
      QTest::mouseRelease(&area, Qt::LeftButton, Qt::ShiftModifier, at);
      EXPECT_TRUE(maxima.count(snapped)) << column << " snapped to " << snapped;
      EXPECT_EQ(snapped, render::nearestPeak(peaks, column)->column) << column;
    }
  }
}

// The worked case: 500 nm, 0.020 mm, 2.00 m, 10000 nm. The orders'
// places are 50 mm apart and the envelope's first dark band falls on order
// 2's: the curve peaks at 46 mm (order 1, pulled in by the envelope), at
// 86 mm (half of the missing order 2, no order of its own) and at 149 mm
// (order 3); the other half of order 2, near 113 mm, stays below the
// chart's first row.
TEST(Geometry, AMissingOrderAndPeaksPulledIn) {
  const Experiment e({121, 20, 220, 100});
  const render::Frame frame = render::frameOf(e, QLocale::c());
  std::vector<std::pair<int, std::optional<int>>> got;
  for (const render::Peak& p : frame.peaks) got.emplace_back(ScreenAxis::xMmOf(p.column), p.order);
  const std::vector<std::pair<int, std::optional<int>>> want{{-149, -3}, {-86, std::nullopt}, {-46, -1}, {0, 0},
                                                             {46, 1},    {86, std::nullopt},  {149, 3}};
  EXPECT_EQ(got, want);
  EXPECT_EQ(measuring::pointLabel(measuring::readPoint(frame, 46), QLocale::c()).last(), QStringLiteral("m = 1"));
  EXPECT_EQ(measuring::pointLabel(measuring::readPoint(frame, 86), QLocale::c()).last(), QStringLiteral("maksimum"));
  EXPECT_DOUBLE_EQ(optics::darkBandMm(e, 1), optics::orderPlaceMm(e, 2));
  // The marks name the order as the reading does.
  EXPECT_EQ(
      measuring::orderPlaceText(1),
      measuring::pointLabel(measuring::readPoint(frame, 46), QLocale::c()).last().section(QStringLiteral(" = "), 1));
  EXPECT_EQ(measuring::orderPlaceText(0), QStringLiteral("0"));
  EXPECT_EQ(measuring::orderPlaceText(-12), QStringLiteral("−12"));
}

}  // namespace
