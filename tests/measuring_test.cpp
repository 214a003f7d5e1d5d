// The measuring tools over the pictures: what they read and write, the
// mouse, the keyboard and a screen reader, and that the pictures under them
// stay as they are.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "a11y/spoken_texts.h"
#include "i18n/language.h"
#include "measuring/readings.h"
#include "measuring/tools.h"
#include "optics/fringes.h"
#include "render/description.h"
#include "render/frame.h"
#include "render/layout.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/paint_recorder.h"
#include "window/commands.h"

namespace {

using optics::ControlPositions;
using optics::Experiment;

std::string utf8(const QString& s) { return s.toStdString(); }
std::vector<std::string> utf8(const QStringList& list) {
  std::vector<std::string> out;
  for (const QString& s : list) out.push_back(utf8(s));
  return out;
}

const QLocale kPolish(QLocale::Polish, QLocale::Poland);
const QLocale kC(QLocale::C);

// 500 nm, 0.020 mm, 1.50 m, 1000 nm: λL/d = 37.5 mm; the drawn curve peaks
// at 37, 75, 112 and 150 mm, a little inside the orders' places 37.5, 75.0,
// 112.5 and 150.0 (order 5 would be at 187.5, off the screen).
constexpr ControlPositions kGreen{121, 20, 170, 10};

TEST(Readings, ColumnsFollowTheAxisLabels) {
  // The axis writes -18 at the left edge (column 0) and 18 at the right.
  EXPECT_EQ(render::ScreenAxis::xMmOf(0), -180);
  EXPECT_EQ(render::ScreenAxis::xMmOf(render::kCentreColumn), 0);
  EXPECT_EQ(render::ScreenAxis::xMmOf(render::kScreenColumns - 1), 180);
  // Halves go to the even column.
  EXPECT_EQ(render::ScreenAxis::columnOf(37.51), 218);
  EXPECT_EQ(render::ScreenAxis::columnOf(12.5), 192);
  EXPECT_EQ(render::ScreenAxis::columnOf(13.5), 194);
  EXPECT_EQ(render::ScreenAxis::columnOf(-0.5), 180);
  EXPECT_EQ(render::ScreenAxis::columnOf(-180), 0);
}

TEST(Readings, PointTextsShownAndSpoken) {
  struct Case {
    ControlPositions experiment;
    double x;
    const QLocale* locale;
    std::vector<std::string> label;
    const char* spoken;
  };
  const Case cases[] = {
      // The worked example: I(±10 mm) ≈ 0.447499, I(37 mm) ≈ 0.990272.
      {kGreen, 10, &kPolish, {"x = 1,0 cm (10 mm)", "I/I₀ = 0,45"}, "x = 1,0 cm, natężenie 0,45"},
      {kGreen, -10, &kC, {"x = -1.0 cm (-10 mm)", "I/I₀ = 0.45"}, "x = -1.0 cm, natężenie 0.45"},
      // The first peak's column, and beside it, where the order's place
      // 37.5 mm would round to.
      {kGreen,
       37,
       &kPolish,
       {"x = 3,7 cm (37 mm)", "I/I₀ = 0,99", "m = 1"},
       "x = 3,7 cm, natężenie 0,99, jasny prążek rzędu 1"},
      {kGreen, 38, &kPolish, {"x = 3,8 cm (38 mm)", "I/I₀ = 0,99"}, "x = 3,8 cm, natężenie 0,99"},
      {kGreen,
       -37.4,
       &kC,
       {"x = -3.7 cm (-37 mm)", "I/I₀ = 0.99", "m = -1"},
       "x = -3.7 cm, natężenie 0.99, jasny prążek rzędu -1"},
      // A peak whose order is not clear: half of a missing order.
      {{121, 20, 220, 100},
       86,
       &kPolish,
       {"x = 8,6 cm (86 mm)", "I/I₀ = 0,01", "maksimum"},
       "x = 8,6 cm, natężenie 0,01, maksimum jasnego prążka"},
      {kGreen,
       0,
       &kPolish,
       {"x = 0,0 cm (0 mm)", "I/I₀ = 1,00", "m = 0"},
       "x = 0,0 cm, natężenie 1,00, jasny prążek rzędu 0"},
      // Between two fringes, dark; at the screen's edge.
      {kGreen, 19, &kPolish, {"x = 1,9 cm (19 mm)", "I/I₀ = 0,00"}, "x = 1,9 cm, natężenie 0,00"},
      {{1, 40, 170, 100}, 180, &kPolish, {"x = 18,0 cm (180 mm)", "I/I₀ = 0,00"}, "x = 18,0 cm, natężenie 0,00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    const measuring::PointReading r =
        measuring::readPoint(render::frameOf(Experiment(c.experiment), QLocale::c()), c.x);
    EXPECT_EQ(utf8(measuring::pointLabel(r, *c.locale)), c.label);
    EXPECT_EQ(utf8(measuring::spokenPoint(r, *c.locale)), c.spoken);
  }
}

TEST(Readings, RulerTextsShownAndSpoken) {
  struct Case {
    ControlPositions experiment;
    double from, to;
    const char* label;
    const char* spoken;
  };
  const Case cases[] = {
      {kGreen, 0, 37, "Δx = 3,7 cm ≈ 1,0·λL/d", "linijka: Δx = 3,7 cm, 1,0 odstępu prążków"},
      {kGreen, 75.2, -37.5, "Δx = 11,3 cm ≈ 3,0·λL/d", "linijka: Δx = 11,3 cm, 3,0 odstępu prążków"},
      // 12.5 mm: the half millimetre goes to the even one.
      {kGreen, 0, 12.5, "Δx = 1,2 cm ≈ 0,3·λL/d", "linijka: Δx = 1,2 cm, 0,3 odstępu prążków"},
      {kGreen, 5, 5, "Δx = 0,0 cm ≈ 0,0·λL/d", "linijka: Δx = 0,0 cm, 0,0 odstępu prążków"},
      // 760 nm, 0.040 mm, 2.00 m: λL/d = 38 mm, the whole screen 9.5 of them.
      {{381, 40, 220, 100}, -180, 180, "Δx = 36,0 cm ≈ 9,5·λL/d", "linijka: Δx = 36,0 cm, 9,5 odstępu prążków"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const measuring::RulerReading r =
        measuring::readRuler(render::frameOf(Experiment(c.experiment), QLocale::c()), c.from, c.to);
    EXPECT_EQ(utf8(measuring::rulerLabel(r, kPolish)), c.label);
    EXPECT_EQ(utf8(measuring::spokenRuler(r, kPolish)), c.spoken);
  }
}

using testing_support::PaintRecorder;

class MeasuringTest : public testing_support::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    setExperiment(kGreen);
  }

  void setExperiment(const ControlPositions& p) {
    wavelengthBar()->setValue(p.wavelength);
    spacingBar()->setValue(p.spacing);
    distanceBar()->setValue(p.distance);
    slitWidthBar()->setValue(p.slitWidth);
    slitWidthOption()->selectItem(p.narrowSlits ? 1 : 0);
    QCoreApplication::processEvents();
    ASSERT_EQ(window->experiment().positions(), p);
  }

  measuring::Tools* tools() const { return clientArea()->findChild<measuring::Tools*>(); }
  const measuring::Overlay& overlay() const { return tools()->overlay(); }

  // The client point on the chart (or at row y) that shows x.
  static QPoint at(double xMm, int y = render::kChartArea.center().y()) {
    return {render::kChartArea.left() + render::ScreenAxis::columnOf(xMm), y};
  }
  static int stripRow() { return render::kStripArea.top() + 15; }

  void move(QPoint p, Qt::KeyboardModifiers m = {}) {
    QTest::mouseMove(clientArea(), p);
    if (m != Qt::NoModifier || QGuiApplication::mouseButtons() != Qt::NoButton) {
      // QTest moves carry no modifiers: send this one as the window system would.
      QMouseEvent event(QEvent::MouseMove, p, clientArea()->mapToGlobal(QPointF(p)), Qt::NoButton,
                        QGuiApplication::mouseButtons(), m);
      QApplication::sendEvent(clientArea(), &event);
    }
  }
  void drag(QPoint from, QPoint to, Qt::KeyboardModifiers m = {}) {
    QTest::mousePress(clientArea(), Qt::LeftButton, m, from);
    move(QPoint((from.x() + to.x()) / 2, to.y()), m);
    move(to, m);
    QTest::mouseRelease(clientArea(), Qt::LeftButton, m, to);
  }
  void key(int k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), m); }

  // What the client area shows, pictures only (the controls paint themselves).
  QImage shown() const { return clientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  QImage image() const { return window->clientImage().convertToFormat(QImage::Format_RGB32); }

  // Pixels of the pictures that differ between what is shown and the image.
  static QRegion differing(const QImage& a, const QImage& b) {
    QRegion r;
    for (const QRect& area : {render::kChartArea, render::kStripArea, render::kFigureArea}) {
      for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
          if (a.pixel(x, y) != b.pixel(x, y)) r += QRect(x, y, 1, 1);
        }
      }
    }
    return r;
  }

  QAccessibleInterface* picture() const {
    QAccessibleInterface* client = QAccessible::queryAccessibleInterface(clientArea());
    for (int i = 0; i < client->childCount(); ++i) {
      QAccessibleInterface* c = client->child(i);
      if (c != nullptr && c->role() == QAccessible::Graphic) return c;
    }
    ADD_FAILURE() << "no picture";
    return nullptr;
  }
};

TEST_F(MeasuringTest, HoverLabelsTheColumnUnderThePointer) {
  struct Case {
    QPoint at;
    std::vector<std::string> label;  // empty: none
    bool hairline;
  };
  const Case cases[] = {
      {at(10), {"x = 1.0 cm (10 mm)", "I/I₀ = 0.45"}, true},
      {at(-10, stripRow()), {"x = -1.0 cm (-10 mm)", "I/I₀ = 0.45"}, false},
      {at(37), {"x = 3.7 cm (37 mm)", "I/I₀ = 0.99", "m = 1"}, true},
      {at(0, render::kChartArea.top()), {"x = 0.0 cm (0 mm)", "I/I₀ = 1.00", "m = 0"}, true},
      {at(180, render::kChartArea.bottom()), {"x = 18.0 cm (180 mm)", "I/I₀ = 0.54"}, true},
      {at(-180, render::kStripArea.top()), {"x = -18.0 cm (-180 mm)", "I/I₀ = 0.54"}, false},
      {at(0, render::kFigureArea.top() + 5), {}, false},  // the figure reads nothing
      {QPoint(390, 60), {}, false},                       // beside the chart
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.at.x()) + "," + std::to_string(c.at.y()));
    move(c.at);
    if (c.label.empty()) {
      EXPECT_TRUE(overlay().labels.empty());
      continue;
    }
    ASSERT_EQ(overlay().labels.size(), 1u);
    const measuring::Overlay::Label& label = overlay().labels[0];
    EXPECT_EQ(utf8(label.lines), c.label);
    EXPECT_EQ(overlay().hairline, c.hairline ? std::optional(c.at.x()) : std::nullopt);
    // Beside the point, clear of its column, left of the controls.
    EXPECT_TRUE(c.at.x() < label.box.left() || c.at.x() > label.box.right());
    EXPECT_LE(label.box.right(), render::placeOf(optics::Control::kSpacing).captionArea.left());
    EXPECT_GE(label.box.top(), 0);
  }
  // On the screen, the label and the hairline over the picture.
  move(at(10));
  const QRegion differs = differing(shown(), image());
  EXPECT_TRUE(differs.contains(overlay().labels[0].box.center()));
  EXPECT_TRUE(differs.contains(QPoint(at(10).x(), render::kChartArea.top() + 30)));
  EXPECT_TRUE(differs.subtracted(measuring::regionOf(overlay())).isEmpty());
  // Onto a control straight from the chart: the label goes.
  move(render::placeOf(optics::Control::kWavelength).bar.center());
  EXPECT_TRUE(overlay().labels.empty());
  EXPECT_TRUE(differing(shown(), image()).isEmpty());
}

TEST_F(MeasuringTest, HoverRepaintsOnlyWhatTheToolsTouch) {
  move(at(10));
  QCoreApplication::processEvents();
  const QRegion before = measuring::regionOf(overlay());
  PaintRecorder painted(clientArea());
  move(at(20));
  QCoreApplication::processEvents();
  const QRegion after = measuring::regionOf(overlay());
  EXPECT_TRUE((before + after).subtracted(painted.painted).isEmpty()) << "the old label stays on the screen";
  EXPECT_TRUE(painted.painted.subtracted(before + after).isEmpty())
      << "painted beyond the tools: " << painted.painted.boundingRect().width() << " wide";
  // Within the same column and row nothing moves, nothing is painted.
  painted.painted = {};
  move(at(20));
  QCoreApplication::processEvents();
  EXPECT_TRUE(painted.painted.isEmpty());
}

TEST_F(MeasuringTest, DragMeasuresShiftSnapsAndClicksOrEscapeRemove) {
  struct Case {
    QPoint from, to;
    Qt::KeyboardModifiers modifiers;
    double fromMm, toMm;
    const char* label;
  };
  const Case cases[] = {
      {at(0), at(37), {}, 0, 37, "Δx = 3.7 cm ≈ 1.0·λL/d"},
      {at(50, stripRow()), at(-25, stripRow()), {}, 50, -25, "Δx = 7.5 cm ≈ 2.0·λL/d"},
      // Shift: each end to the nearest peak of the curve, 0 and the third.
      {at(2), at(115), Qt::ShiftModifier, 0, 112, "Δx = 11.2 cm ≈ 3.0·λL/d"},
      // Past the chart's end: the screen's edge.
      {at(100), QPoint(render::kChartArea.right() + 40, 60), {}, 100, 180, "Δx = 8.0 cm ≈ 2.1·λL/d"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    drag(c.from, c.to, c.modifiers);
    const auto& r = tools()->state().ruler;
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->fromMm, c.fromMm);
    EXPECT_EQ(r->toMm, c.toMm);
    ASSERT_TRUE(overlay().ruler.has_value());
    EXPECT_EQ(utf8(overlay().ruler->label.lines.join(QString())), c.label);
    EXPECT_EQ(overlay().ruler->left, at(std::min(c.fromMm, c.toMm)).x());
    EXPECT_EQ(overlay().ruler->right, at(std::max(c.fromMm, c.toMm)).x());
    EXPECT_EQ(overlay().ruler->row, c.from.y());
  }
  EXPECT_EQ(QApplication::focusWidget(), clientArea()) << "a press on the pictures gives them the keyboard";

  // A click on the figure, a click without a drag, and Escape take it away.
  QTest::mouseClick(clientArea(), Qt::LeftButton, {}, render::kFigureArea.center());
  EXPECT_FALSE(tools()->state().ruler.has_value());
  drag(at(0), at(37));
  QTest::mouseClick(clientArea(), Qt::LeftButton, {}, at(60));
  EXPECT_FALSE(tools()->state().ruler.has_value());
  drag(at(0), at(37));
  key(Qt::Key_Escape);
  EXPECT_FALSE(tools()->state().ruler.has_value());
  EXPECT_TRUE(differing(shown(), image()).subtracted(measuring::regionOf(overlay())).isEmpty());
}

TEST_F(MeasuringTest, AChangeOfParametersKeepsTheRulersEnds) {
  drag(at(0), at(37));
  spacingBar()->setValue(30);  // λL/d = 25 mm
  QCoreApplication::processEvents();
  EXPECT_EQ(tools()->state().ruler->fromMm, 0);
  EXPECT_EQ(tools()->state().ruler->toMm, 37);
  EXPECT_EQ(utf8(overlay().ruler->label.lines.join(QString())), "Δx = 3.7 cm ≈ 1.5·λL/d");
  // And what is on the screen is what the tools now read.
  EXPECT_TRUE(differing(shown(), image()).subtracted(measuring::regionOf(overlay())).isEmpty());
}

TEST_F(MeasuringTest, OrdersMarkTheMaximaAndTheDarkBandsAtTheirColumns) {
  EXPECT_FALSE(tools()->state().orders) << "off at every start";
  tools()->showOrders(true);
  const ControlPositions experiments[] = {
      kGreen,
      {1, 40, 170, 100},         // 380 nm, 10000 nm: the envelope's bands at ±57, ±114, ±172 mm
      {381, 40, 220, 100},       // the far corner
      {221, 33, 181, 37, true},  // narrow slits: no envelope
  };
  const QColor markColour(40, 40, 40);
  for (const ControlPositions& p : experiments) {
    SCOPED_TRACE(p.wavelength);
    setExperiment(p);
    const Experiment e(p);
    // Every order whose place β = m·π is on the screen, every dark band
    // α = k·π.
    std::vector<measuring::Overlay::Mark> maxima;
    for (const optics::Fringe& f : optics::orderPlacesOnScreen(e)) maxima.push_back({at(f.xMm).x(), f.order});
    std::vector<int> bands;
    for (const optics::Fringe& f : optics::darkBandsOnScreen(e)) bands.push_back(at(f.xMm).x());
    EXPECT_EQ(overlay().maxima, maxima);
    EXPECT_EQ(overlay().darkBands, bands);
    EXPECT_EQ(bands.empty(), p.narrowSlits || p.slitWidth < 30);
    const QImage screen = shown(), drawn = image();
    const int top = render::kChartArea.top() + 1;
    const auto inABand = [&](int x) {
      return std::any_of(bands.begin(), bands.end(), [x](int b) { return std::abs(b - x) <= 1; });
    };
    for (const measuring::Overlay::Mark& m : maxima) {
      EXPECT_EQ(QColor(screen.pixel(m.x, top)), markColour) << m.order;  // a dot
      if (!inABand(m.x)) {
        EXPECT_EQ(screen.pixel(m.x, top + 2), drawn.pixel(m.x, top + 2)) << m.order;  // a gap
      }
    }
    for (const int x : bands) {
      const QRgb under = drawn.pixel(x, top + 30), over = screen.pixel(x, top + 30);
      EXPECT_LT(qGray(over), qGray(under)) << x << ": a shade";
      EXPECT_GT(qGray(over), 0) << x;
    }
  }
  tools()->showOrders(false);
  EXPECT_TRUE(differing(shown(), image()).isEmpty());
}

TEST_F(MeasuringTest, TheClientImageStaysTheSameWithEveryToolOn) {
  const QImage before = window->clientImage().copy();
  tools()->showOrders(true);
  drag(at(-40, stripRow()), at(75, stripRow()));
  QTest::keyClick(window.get(), Qt::Key_M, Qt::ControlModifier);
  key(Qt::Key_Right);
  move(at(60));
  EXPECT_EQ(window->clientImage(), before);
  const QRegion differs = differing(shown(), image());
  EXPECT_FALSE(differs.isEmpty());
  EXPECT_TRUE(differs.subtracted(measuring::regionOf(overlay())).isEmpty());

  // Every tool away: the screen is the image again, pixel for pixel.
  tools()->showOrders(false);
  key(Qt::Key_Escape);
  key(Qt::Key_Escape);
  move(render::placeOf(optics::Control::kDistance).bar.center());
  EXPECT_EQ(overlay(), measuring::Overlay{});
  EXPECT_TRUE(differing(shown(), image()).isEmpty());
  EXPECT_EQ(window->clientImage(), before);
}

TEST_F(MeasuringTest, KeyboardCursorAndRuler) {
  // The peaks of the drawn curve.
  const auto maximum = [](int m) { return (m < 0 ? -1.0 : 1.0) * std::array{0, 37, 75, 112, 150}[std::abs(m)]; };

  // Nothing happens to the keys before Ctrl+M.
  QTest::mouseClick(clientArea(), Qt::LeftButton, {}, render::kFigureArea.center());
  key(Qt::Key_Right);
  EXPECT_FALSE(tools()->state().cursorMm.has_value());
  wavelengthBar()->setFocus();

  QTest::keyClick(window.get(), Qt::Key_M, Qt::ControlModifier);
  EXPECT_EQ(QApplication::focusWidget(), clientArea());
  EXPECT_EQ(tools()->state().cursorMm, 0.0);
  struct Step {
    int key;
    Qt::KeyboardModifiers modifiers;
    double x;
  };
  const Step steps[] = {
      {Qt::Key_Right, {}, 1},
      {Qt::Key_Right, {}, 2},
      {Qt::Key_Right, Qt::ShiftModifier, 12},
      {Qt::Key_Left, {}, 11},
      {Qt::Key_Left, Qt::ShiftModifier, 1},
      {Qt::Key_Home, {}, -180},
      {Qt::Key_Left, {}, -180},  // the edge holds it
      {Qt::Key_End, {}, 180},
      {Qt::Key_Right, Qt::ShiftModifier, 180},
      {Qt::Key_Left, Qt::ControlModifier, maximum(4)},
      {Qt::Key_Left, Qt::ControlModifier, maximum(3)},
      {Qt::Key_Right, Qt::ControlModifier, maximum(4)},
      {Qt::Key_Right, Qt::ControlModifier, maximum(4)},  // the fifth is off the screen
      {Qt::Key_Left, {}, 149},                           // from the column the peak stands at
      {Qt::Key_Home, {}, -180},
      {Qt::Key_Right, Qt::ControlModifier, maximum(-4)},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.x);
    key(s.key, s.modifiers);
    EXPECT_EQ(tools()->state().cursorMm, s.x);
    // Right goes right on the screen, towards the axis's +18 cm.
    EXPECT_EQ(overlay().cursor, at(s.x).x());
  }
  EXPECT_EQ(utf8(overlay().labels.at(0).lines),
            (std::vector<std::string>{"x = -15.0 cm (-150 mm)", "I/I₀ = 0.88", "m = -4"}));

  // Space sets one end, the cursor carries the other, Space again leaves it.
  key(Qt::Key_Space);
  for (int i = 0; i < 4; ++i) key(Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(tools()->state().cursorMm, 0.0);
  EXPECT_EQ(utf8(overlay().ruler->label.lines.join(QString())), "Δx = 15.0 cm ≈ 4.0·λL/d");
  key(Qt::Key_Space);
  key(Qt::Key_Right);
  EXPECT_EQ(tools()->state().ruler->toMm, 0.0);
  EXPECT_EQ(tools()->state().cursorMm, 1.0);

  // Escape: the ruler, then the cursor, and only then the window's own use,
  // leaving full screen.
  key(Qt::Key_F11);
  ASSERT_TRUE(window->isShownFullScreen());
  key(Qt::Key_Escape);
  EXPECT_FALSE(tools()->state().ruler.has_value());
  EXPECT_TRUE(tools()->state().cursorMm.has_value());
  EXPECT_TRUE(window->isShownFullScreen());
  key(Qt::Key_Escape);
  EXPECT_FALSE(tools()->state().cursorMm.has_value());
  EXPECT_TRUE(window->isShownFullScreen());
  key(Qt::Key_Escape);
  EXPECT_FALSE(window->isShownFullScreen());
  key(Qt::Key_Right);
  EXPECT_FALSE(tools()->state().cursorMm.has_value());
}

TEST_F(MeasuringTest, PomiarInThePicturesMenuAndTabLeavesTheCursor) {
  QStringList items;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* a : menu->actions()) {
      if (a->isSeparator()) continue;
      items << a->text() + (a->isCheckable() ? (a->isChecked() ? "[x]" : "[ ]") : "") + " " + a->shortcut().toString();
    }
    for (QAction* a : menu->actions()) {
      if (a->text() == QStringLiteral("Pomiar")) menu->setActiveAction(a);
    }
    QTest::keyClick(menu, Qt::Key_Return);
  });
  const QPoint where = render::kChartArea.center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, where, clientArea()->mapToGlobal(where));
  QApplication::sendEvent(clientArea(), &event);
  QCoreApplication::processEvents();
  EXPECT_EQ(items, (QStringList{"Kopiuj obraz ", "Zapisz obraz… ", "Drukuj obraz… ", "Zapisz dane… ", "Pomiar Ctrl+M",
                                "Pokaż rzędy prążków[ ] ", "Odczyt pod wskaźnikiem[x] ", "Światło białe[ ] ",
                                "Światło żarówki[ ] ", "Zachowaj jako odniesienie Ctrl+K", "Usuń odniesienie ",
                                "Pomiar na odniesieniu[ ] Ctrl+Shift+M", "Powiększ Ctrl++", "Pomniejsz Ctrl+-",
                                "Rzeczywista wielkość Ctrl+0", "Dopasuj do ekranu[ ] Ctrl+9", "Pełny ekran[ ] F11",
                                "Język / Language "}));
  EXPECT_EQ(tools()->state().cursorMm, 0.0);
  // The offscreen platform leaves no window active after a popup; a window
  // system gives the keyboard back to the window, and so to the pictures.
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  EXPECT_EQ(QApplication::focusWidget(), clientArea());
  key(Qt::Key_Right);
  EXPECT_EQ(tools()->state().cursorMm, 1.0);

  // Tab goes on through the controls as it always did; the cursor stays
  // where it is, and the arrows work the control.
  key(Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), clientArea());
  EXPECT_EQ(tools()->state().cursorMm, 1.0);
}

TEST_F(MeasuringTest, ThePicturesDescriptionSaysWhatTheCursorReads) {
  window->setLanguage(i18n::Language::kPolish);
  const QString described = picture()->text(QAccessible::Description);
  EXPECT_EQ(described, render::pictureDescription(window->experiment(), kPolish));
  QTest::keyClick(window.get(), Qt::Key_M, Qt::ControlModifier);
  EXPECT_EQ(utf8(picture()->text(QAccessible::Description)), "x = 0,0 cm, natężenie 1,00, jasny prążek rzędu 0");
  for (int i = 0; i < 10; ++i) key(Qt::Key_Right);
  EXPECT_EQ(utf8(picture()->text(QAccessible::Description)), "x = 1,0 cm, natężenie 0,45");
  key(Qt::Key_Space);
  key(Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(utf8(picture()->text(QAccessible::Description)),
            "x = 3,7 cm, natężenie 0,99, jasny prążek rzędu 1; linijka: Δx = 2,7 cm, 0,7 odstępu prążków");
  // The label on the screen shows the same numbers.
  EXPECT_EQ(utf8(overlay().labels.at(0).lines),
            (std::vector<std::string>{"x = 3,7 cm (37 mm)", "I/I₀ = 0,99", "m = 1"}));
  EXPECT_EQ(utf8(overlay().ruler->label.lines.join(QString())), "Δx = 2,7 cm ≈ 0,7·λL/d");
  key(Qt::Key_Escape);
  key(Qt::Key_Escape);
  EXPECT_EQ(picture()->text(QAccessible::Description), described);
}

// The cursor stays at its x while each control changes the experiment,
// whether the keyboard or the mouse works the control; its label and what a
// screen reader hears follow the new experiment.
TEST_F(MeasuringTest, ThePinnedCursorStaysWhileEveryControlChanges) {
  QTest::keyClick(window.get(), Qt::Key_M, Qt::ControlModifier);
  key(Qt::Key_Right, Qt::ControlModifier);
  ASSERT_EQ(tools()->state().cursorMm, 37.0);
  const auto expectAt37 = [&] {
    EXPECT_EQ(tools()->state().cursorMm, 37.0);
    EXPECT_EQ(overlay().cursor, at(37).x());
    const measuring::PointReading reading = measuring::readPoint(render::frameOf(window->experiment(), QLocale()), 37);
    EXPECT_EQ(overlay().labels.at(0).lines, measuring::pointLabel(reading, QLocale()));
    EXPECT_EQ(picture()->text(QAccessible::Description), measuring::spokenPoint(reading, QLocale()));
  };
  const ControlPositions before = window->experiment().positions();
  for (window::ScrollBar* bar : {wavelengthBar(), spacingBar(), distanceBar(), slitWidthBar()}) {
    SCOPED_TRACE(bar->objectName().toStdString());
    // By the keyboard, from Tab's focus,
    bar->setFocus(Qt::TabFocusReason);
    key(Qt::Key_PageDown);
    expectAt37();
    // and by a click in the trough.
    const QRect r = bar->rect();
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(r.right() - r.height() - 4, r.center().y()));
    expectAt37();
  }
  slitWidthOption()->item(1)->click();
  expectAt37();
  EXPECT_NE(window->experiment().positions(), before);
  // Escape still takes it away, wherever the focus is.
  key(Qt::Key_Escape);
  EXPECT_FALSE(tools()->state().cursorMm.has_value());
}

TEST_F(MeasuringTest, ACtrlClickOnTheChartPutsTheCursorThere) {
  QTest::mouseClick(clientArea(), Qt::LeftButton, Qt::ControlModifier, at(-60));
  EXPECT_EQ(tools()->state().cursorMm, -60.0);
  EXPECT_FALSE(tools()->state().ruler.has_value()) << "no ruler from that click";
  EXPECT_EQ(QApplication::focusWidget(), clientArea());
  key(Qt::Key_Right);
  EXPECT_EQ(tools()->state().cursorMm, -59.0);
  // With Shift too, onto the nearest peak.
  QTest::mouseClick(clientArea(), Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, at(70));
  EXPECT_EQ(tools()->state().cursorMm, 75.0);
  // On the strip it is a ruler's click as before.
  QTest::mouseClick(clientArea(), Qt::LeftButton, Qt::ControlModifier, at(20, stripRow()));
  EXPECT_EQ(tools()->state().cursorMm, 75.0);
}

TEST_F(MeasuringTest, ARulerOfNoLengthIsNotKept) {
  QTest::keyClick(window.get(), Qt::Key_M, Qt::ControlModifier);
  key(Qt::Key_Space);
  EXPECT_TRUE(tools()->state().ruler.has_value());
  key(Qt::Key_Space);
  EXPECT_FALSE(tools()->state().ruler.has_value());
  EXPECT_FALSE(overlay().ruler.has_value());
  // Moved away and back to the same column: still nothing.
  key(Qt::Key_Space);
  key(Qt::Key_Right);
  key(Qt::Key_Left);
  key(Qt::Key_Space);
  EXPECT_FALSE(tools()->state().ruler.has_value());
  EXPECT_TRUE(differing(shown(), image()).subtracted(measuring::regionOf(overlay())).isEmpty());
}

TEST_F(MeasuringTest, ReadingsTurnedOffHideThePointersLabelAndHairlineAndAreKept) {
  std::vector<bool> kept;
  window->setReadingsKeeper([&](bool shown) { kept.push_back(shown); });
  move(at(10));
  ASSERT_EQ(overlay().labels.size(), 1u);
  window->commands().action(window::Command::kReadings)->trigger();
  EXPECT_TRUE(overlay().labels.empty());
  EXPECT_FALSE(overlay().hairline.has_value());
  EXPECT_TRUE(differing(shown(), image()).isEmpty()) << "a clean picture";
  move(at(20));
  EXPECT_TRUE(overlay().labels.empty());
  // The cursor's label is asked for, and shows.
  QTest::keyClick(window.get(), Qt::Key_M, Qt::ControlModifier);
  EXPECT_EQ(overlay().labels.size(), 1u);
  window->commands().action(window::Command::kReadings)->trigger();
  EXPECT_EQ(kept, (std::vector<bool>{false, true}));
  // Set from what was kept: no keeping again.
  window->setReadingsShown(false);
  EXPECT_FALSE(tools()->state().readings);
  EXPECT_EQ(kept.size(), 2u);
}

}  // namespace
