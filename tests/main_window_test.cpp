#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "info/about_window.h"
#include "info/description_window.h"
#include "look/color.h"
#include "measuring/readings.h"
#include "measuring/tools.h"
#include "optics/model.h"
#include "platform/keyboard.h"
#include "render/canvas.h"
#include "render/displays.h"
#include "render/figure.h"
#include "render/paint_programme.h"
#include "render/readouts.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/paint_recorder.h"
#include "window/commands.h"
#include "window/error_box.h"

namespace {

using testing_support::changeLog;
using testing_support::Log;

// Adds the log of reported routine names to the shared fixture. Tests that set an observer of
// their own replace this one, and log then stays as it was.
class MainWindowTest : public testing_support::MainWindowFixture {
 protected:
  void SetUp() override {
    // Must come first: the observer is hung on the fixture's window, and whatever is drawn while
    // the fixture sets up stays out of the log.
    MainWindowFixture::SetUp();
    window->setRoutineObserver([this](std::string_view r) { log.emplace_back(r); });
  }

  // Hands over the names logged since the last call and leaves the log empty. A bare take() throws
  // away what came before the step under test.
  Log take() { return std::exchange(log, {}); }

  Log log;
};

TEST_F(MainWindowTest, CaptionGeometryAndFixedSize) {
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Lumora (dwie szczeliny)"));
  EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Lumora"));
  QWidget* client = clientArea();
  EXPECT_EQ(window->centralWidget(), client);
  EXPECT_EQ(client->size(), QSize(632, 434));
  EXPECT_EQ(client->y(), window->menuBar()->height()) << "client area directly under the menu";
  EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "the window cannot be resized";
  // Only the client size is a fixed number. The menu bar's height depends on font and style, so
  // the total is 434 plus whatever the bar measures.
  EXPECT_EQ(window->size(), QSize(632, 434 + window->menuBar()->height()));
  const Qt::WindowFlags flags = window->windowFlags();
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  // The frame is centred on the available area of the screen.
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect frame = window->frameGeometry();
  EXPECT_EQ(frame.x(), screen.x() + (screen.width() - frame.width()) / 2);
  EXPECT_EQ(frame.y(), screen.y() + (screen.height() - frame.height()) / 2);
  EXPECT_FALSE(window->windowIcon().isNull());
  // value(0) gives an invalid size when the icon offers none, so the check fails instead of
  // reading past the end of the list.
  EXPECT_EQ(window->windowIcon().availableSizes().value(0), QSize(32, 32));
}

TEST_F(MainWindowTest, MenuWithoutMnemonics) {
  const QList<QAction*> bar = window->menuBar()->actions();
  ASSERT_EQ(bar.size(), 4);
  EXPECT_EQ(bar[0]->text(), QStringLiteral("Koniec"));
  EXPECT_EQ(bar[0]->menu(), nullptr) << "Koniec is a command on the bar itself";
  EXPECT_EQ(bar[1]->text(), QStringLiteral("Doświadczenie"));
  EXPECT_EQ(bar[2]->text(), QStringLiteral("Widok"));
  EXPECT_EQ(bar[3]->text(), QStringLiteral("Pomoc"));
  ASSERT_NE(bar[3]->menu(), nullptr);
  const QList<QAction*> help = bar[3]->menu()->actions();
  ASSERT_EQ(help.size(), 3);
  EXPECT_EQ(help[0]->text(), QStringLiteral("Opis programu"));
  EXPECT_EQ(help[1]->text(), QStringLiteral("O programie"));
  EXPECT_EQ(help[2]->text(), QStringLiteral("Skróty i pomiary"));
  EXPECT_EQ(help[2]->shortcut(), QKeySequence(Qt::Key_F1));
}

// Maximised by the window manager, the window keeps its size and place and
// says on the grey what gives a larger one.
TEST_F(MainWindowTest, MaximisedItKeepsItsSizeAndSaysWhy) {
  const QRect before = window->geometry();
  window->showMaximized();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isMaximized(); }));
  EXPECT_EQ(window->geometry(), before);
  const auto* note = child<QLabel>("note");
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(note->isVisible());
  EXPECT_EQ(note->text(), QStringLiteral("Okno ma stały rozmiar.\nCtrl+9 – dopasuj do ekranu."));
}

TEST_F(MainWindowTest, ScrollBarsRangesStepsAndPlaces) {
  struct BarCase {
    const char* name;
    QRect geometry;
    int min, max, position, smallChange, largeChange;
  };
  // Positions are whole steps, not physical units. Other tests here tie them to the model:
  // wavelength 1 to 381 is 380 to 760 nm, spacing 20 to 40 is 0.02 to 0.04 mm, distance 170 to 220
  // is 1.5 to 2.0 m, and slit width 10 to 100 is 1000 to 10000 nm.
  const BarCase cases[] = {
      {"wavelengthBar", {440, 181, 168, 17}, 1, 381, 1, 1, 1},
      {"spacingBar", {440, 226, 168, 17}, 20, 40, 20, 1, 1},
      {"distanceBar", {440, 271, 168, 17}, 170, 220, 170, 1, 1},
      {"slitWidthBar", {440, 316, 168, 17}, 10, 100, 10, 1, 10},
  };
  for (const auto& c : cases) {
    const window::ScrollBar* b = bar(c.name);
    ASSERT_NE(b, nullptr);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(b->orientation(), Qt::Horizontal);
    EXPECT_EQ(b->geometry(), c.geometry);
    EXPECT_EQ(b->minimum(), c.min);
    EXPECT_EQ(b->maximum(), c.max);
    EXPECT_EQ(b->value(), c.position);
    EXPECT_EQ(b->singleStep(), c.smallChange);
    EXPECT_EQ(b->pageStep(), c.largeChange);
    EXPECT_TRUE(b->isEnabled());
    EXPECT_EQ(b->focusPolicy(), Qt::StrongFocus);
  }
}

TEST_F(MainWindowTest, LabelsOptionsAndSymbols) {
  struct LabelCase {
    const char* name;
    const char* text;
    QRect geometry;
  };
  const LabelCase labels[] = {
      {"wavelengthSymbol", "λ = ", {518, 202, 19, 15}},
      {"spacingCaption", "odległość szczelin d =", {426, 246, 120, 15}},
      {"distanceCaption", "odległość od ekranu L =", {426, 291, 132, 15}},
      {"slitWidthCaption", "szerrokość szczelin a =", {426, 336, 126, 15}},
      {"wavelengthCaption", "długość fali ", {450, 202, 66, 15}},
      {"narrowSlitSymbol", "λ", {502, 70, 17, 17}},
  };
  for (const auto& l : labels) {
    const QLabel* label = child<QLabel>(l.name);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString::fromUtf8(l.text));
    EXPECT_EQ(label->geometry(), l.geometry) << l.text;
    EXPECT_TRUE(label->autoFillBackground()) << l.text;
    // Checks that the font has a glyph for the first character, which matters most for λ; the text
    // alone would compare equal even if a box were drawn in its place.
    EXPECT_TRUE(QFontMetrics(label->font()).inFont(label->text().at(0))) << l.text;
  }
  window::RadioGroup* option = slitWidthOption();
  EXPECT_EQ(option->title(), QStringLiteral("Opcje"));
  EXPECT_EQ(option->geometry(), QRect(448, 24, 137, 73));
  EXPECT_EQ(option->item(0)->text(), QStringLiteral("a  regulowane"));
  EXPECT_EQ(option->item(1)->text(), QStringLiteral("a <<"));
  EXPECT_EQ(option->selectedItem(), 0);
  // The symbol stands right after the second option's text.
  const QRadioButton* second = option->item(1);
  // The button's own coordinates start inside the option group, so its right edge is mapped to the
  // client area, where the symbol's x of 502 is measured. One pixel of overlap is allowed.
  const QPoint secondRight = second->mapTo(clientArea(), QPoint(second->width(), 0));
  EXPECT_LE(secondRight.x(), child("narrowSlitSymbol")->x() + 1);
}

// The caption sits on the frame's top line: the grey frame line runs level
// with the middle of the caption, left and right of it, and not through it.
TEST_F(MainWindowTest, OptionCaptionSitsOnTheFramesTopLine) {
  window::RadioGroup* option = slitWidthOption();
  const QImage shot = option->grab().toImage();
  const QFontMetrics metrics(option->font());
  // The caption is taken to start 8 pixels from the left; its end follows from the font's own
  // metrics, so the test does not depend on one font's widths.
  const int captionRight = 8 + metrics.horizontalAdvance(option->title());
  // The frame's top line: the first row whose right part is not face grey.
  int lineRow = -1;
  // Scans downwards in a column 20 pixels from the right edge, clear of the caption, and stops at
  // the first row that differs. lineRow stays -1 if the column is face grey throughout.
  for (int y = 0; y < shot.height() && lineRow < 0; ++y) {
    if (QColor(shot.pixel(shot.width() - 20, y)) != look::kBtnFace.toQColor()) lineRow = y;
  }
  ASSERT_GE(lineRow, 0);
  EXPECT_GT(lineRow, 2) << "the line is below the caption's top";
  EXPECT_LT(lineRow, metrics.height() - 2) << "the line is above the caption's bottom";
  EXPECT_NE(QColor(shot.pixel(2, lineRow)), look::kBtnFace.toQColor()) << "left of the caption";
  int darkInCaption = 0;
  for (int y = 0; y < metrics.height(); ++y) {
    // Each comparison adds 0 or 1, so this counts the dark pixels in the caption's box.
    for (int x = 8; x < captionRight; ++x) darkInCaption += qGray(shot.pixel(x, y)) < 100;
  }
  EXPECT_GT(darkInCaption, 20) << "the caption is drawn";
  // Between the letters the caption's background hides the line.
  int lineUnderCaption = 0;
  for (int x = 8; x < captionRight; ++x)
    lineUnderCaption += shot.pixel(x, lineRow) == shot.pixel(shot.width() - 20, lineRow);
  // At least five columns of the caption must differ from the line's colour. With a caption 40
  // pixels wide, the line's colour may appear in 35 of them at most; a line drawn straight through
  // would give nearly all 40.
  EXPECT_LT(lineUnderCaption, captionRight - 8 - 4);
}

TEST_F(MainWindowTest, StartState) {
  const optics::Experiment& e = window->experiment();
  EXPECT_EQ(e.wavelengthRow(), 1);
  EXPECT_EQ(e.wavelengthNm(), 380);
  // EXPECT_EQ on doubles is exact, so the model must yield the very double that the literal 0.02
  // stands for, not one close to it.
  EXPECT_EQ(e.spacingMm(), 0.02);
  EXPECT_EQ(e.distanceM(), 1.5);
  EXPECT_EQ(e.slitWidthNm(), 1000);
  EXPECT_TRUE(slitWidthBar()->isEnabled());
}

TEST(MainWindowPaint, BuildingDrawsNothingTheFirstShowDrawsEverythingInOrder) {
  program::setUpApplication(*qApp);
  window::MainWindow window;
  Log log;
  window.setRoutineObserver([&](std::string_view r) { log.emplace_back(r); });
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(window.isHidden()) << "the constructor only builds";
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // The order matters as well as the names: the chart has to come after the axis, since it covers
  // part of it.
  EXPECT_EQ(log, (Log{"drawEverything", "drawScreen", "drawAxis", "drawChart", "drawApparatus", "drawSpectrumScale"}));
  // Hidden and shown again (minimised and restored) is no first show.
  log.clear();
  window.hide();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_TRUE(log.empty());
}

TEST_F(MainWindowTest, ChangesRedrawThreeRoutinesNeverAxisOrScale) {
  struct ChangeCase {
    const char* bar;
    int position;
    const char* handler;
  };
  // Every target differs from the start position, because a scroll bar sends no change signal for
  // the value it already has. The first row's 121 is still in force at the end, where it is set
  // again.
  const ChangeCase cases[] = {
      {"wavelengthBar", 121, "onWavelengthChanged"},
      {"spacingBar", 40, "onSpacingChanged"},
      {"distanceBar", 220, "onDistanceChanged"},
      {"slitWidthBar", 100, "onSlitWidthChanged"},
  };
  for (const auto& c : cases) {
    take();
    bar(c.bar)->setValue(c.position);
    // Delivers the pending paint events before the log is read, so that a routine run from a
    // repaint would be caught too.
    QCoreApplication::processEvents();
    EXPECT_EQ(take(), changeLog(c.handler)) << c.bar;
  }
  slitWidthOption()->item(1)->click();
  QCoreApplication::processEvents();
  EXPECT_EQ(take(), changeLog("onSlitWidthOptionChanged"));
  // Setting the same position again is no change.
  wavelengthBar()->setValue(121);
  EXPECT_TRUE(take().empty());
}

// Where the thumb of a scroll bar is, in the bar's own coordinates.
QRect thumbOf(QScrollBar* bar) {
  // Rebuilds by hand the option a scroll bar gives its style, since QScrollBar's own
  // initStyleOption is protected. The style works out the thumb's place and length from range,
  // page step and position, so a field left out would give a different rectangle.
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.orientation = bar->orientation();
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.sliderPosition = bar->sliderPosition();
  option.sliderValue = bar->value();
  option.singleStep = bar->singleStep();
  option.pageStep = bar->pageStep();
  option.upsideDown = bar->invertedAppearance();
  return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
}

// Hovering, pressing and releasing without moving, focus changes and
// repaints of the whole window: the controls repaint themselves, the
// window only copies what it drew.
TEST_F(MainWindowTest, HoverPressFocusAndRepaintsRunNoDrawing) {
  window::ScrollBar* wavelength = wavelengthBar();
  // Keeps the pixels as they are now, for comparison once all the events have gone through.
  const QImage before = window->clientImage().copy();
  const QPoint thumb = thumbOf(wavelength).center();
  take();

  QTest::mouseMove(clientArea(), QPoint(300, 300));
  QTest::mouseMove(wavelength, thumb);
  QTest::mousePress(wavelength, Qt::LeftButton, {}, thumb);
  QTest::mouseRelease(wavelength, Qt::LeftButton, {}, thumb);
  QTest::mouseMove(clientArea(), QPoint(100, 200));
  // The Tab ring has five stops, so six steps go all the way round and one further: each stop
  // gains the focus and loses it again. The Shift+Tab after that covers the way back.
  for (int i = 0; i < 6; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
  // repaint() paints at once, without waiting for the event loop, so both widgets are certain to
  // have been painted before the log is checked.
  clientArea()->repaint();
  window->repaint();
  QCoreApplication::processEvents();

  EXPECT_EQ(wavelength->value(), 1) << "pressing the thumb moves nothing";
  EXPECT_TRUE(take().empty());
  EXPECT_EQ(window->clientImage(), before);
  // And what is on the screen is the image.
  EXPECT_EQ(clientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(render::kChartArea),
            before.copy(render::kChartArea));
}

using testing_support::PaintRecorder;

TEST_F(MainWindowTest, AChangePutsOnTheScreenOnlyWhatItRedrew) {
  QCoreApplication::processEvents();
  PaintRecorder client(clientArea());
  PaintRecorder spacing(spacingBar());
  PaintRecorder option(slitWidthOption());
  wavelengthBar()->setValue(200);
  QCoreApplication::processEvents();

  QRegion redrawn = QRegion(render::kChartArea) + render::kStripArea + render::kFigureArea;
  const auto texts = render::readouts(window->experiment(), QLocale());
  render::Canvas probe(const_cast<QImage*>(&window->clientImage()));
  render::useReadoutFont(probe);
  for (const auto& r : texts) redrawn += QRect(QPoint(r.topLeft.x, r.topLeft.y), probe.textExtent(r.text));
  for (const render::ControlPlace& place : render::kControlPlaces) redrawn += render::readoutRoom(place);
  // The bar that moved repaints itself, over the part of the area behind it.
  redrawn += wavelengthBar()->geometry();
  EXPECT_FALSE(client.painted.isEmpty());
  EXPECT_TRUE(client.painted.subtracted(redrawn).isEmpty())
      << "painted beyond the redrawn areas: " << client.painted.subtracted(redrawn).boundingRect().x();
  EXPECT_TRUE(spacing.painted.isEmpty()) << "an untouched control was repainted";
  EXPECT_TRUE(option.painted.isEmpty()) << "an untouched control was repainted";
}

TEST_F(MainWindowTest, ParametersFollowTheScrollBars) {
  struct Case {
    const char* bar;
    int position;
    int row;
    int wavelengthNm;
    double spacingMm, distanceM;
    int slitWidthNm;
  };
  // The rows build on each other: each moves one bar and the others keep what earlier rows set.
  // That is why the spacing row still expects 760 nm, and why the last row expects 0.04 mm.
  // Reordering the rows means working out the expected values again.
  const Case cases[] = {
      {"wavelengthBar", 121, 121, 500, 0.02, 1.5, 1000}, {"wavelengthBar", 381, 381, 760, 0.02, 1.5, 1000},
      {"spacingBar", 40, 381, 760, 0.04, 1.5, 1000},     {"distanceBar", 220, 381, 760, 0.04, 2.0, 1000},
      {"distanceBar", 170, 381, 760, 0.04, 1.5, 1000},   {"slitWidthBar", 100, 381, 760, 0.04, 1.5, 10000},
  };
  for (const auto& c : cases) {
    bar(c.bar)->setValue(c.position);
    // Read straight after setValue, with no events processed in between: the model has to be up to
    // date by the time the call returns.
    const optics::Experiment& e = window->experiment();
    EXPECT_EQ(e.wavelengthRow(), c.row);
    EXPECT_EQ(e.wavelengthNm(), c.wavelengthNm);
    EXPECT_EQ(e.spacingMm(), c.spacingMm);
    EXPECT_EQ(e.distanceM(), c.distanceM);
    EXPECT_EQ(e.slitWidthNm(), c.slitWidthNm);
  }
}

// What the window shows beside a caption is the read-out text itself, drawn
// in 12-pixel Arial on the face colour.
QImage reference(const QString& text, QSize size) {
  QImage img(size, QImage::Format_RGB32);
  // Filled with the face colour first, so that pixels the text does not reach match the window's
  // background in an exact comparison.
  img.fill(look::kBtnFace.toQRgb());
  render::Canvas c(&img);
  render::useReadoutFont(c);
  c.brush.color = look::kBtnFace;
  c.textOut(0, 0, text);
  return img;
}

// Cuts one read-out from the client image, using the extent of its text in the read-out font. The
// probe works on a copy, so measuring leaves the window's image alone. Trailing spaces count
// towards the width, as in "3700 [nm]  ".
QImage shownText(const window::MainWindow& window, const render::Readout& r) {
  QImage copy = window.clientImage();
  render::Canvas probe(&copy);
  render::useReadoutFont(probe);
  return window.clientImage().copy(QRect({r.topLeft.x, r.topLeft.y}, probe.textExtent(r.text)));
}

TEST_F(MainWindowTest, NarrowSlitOptionRoundTrip) {
  slitWidthBar()->setValue(37);
  EXPECT_EQ(window->experiment().slitWidthNm(), 3700);
  QTest::mouseClick(slitWidthOption()->item(1), Qt::LeftButton);
  EXPECT_EQ(slitWidthOption()->selectedItem(), 1);
  EXPECT_EQ(window->experiment().slitWidthNm(), 1);
  EXPECT_FALSE(slitWidthBar()->isEnabled());
  EXPECT_EQ(slitWidthBar()->value(), 37) << "greyed, keeps its position";
  const render::Readout width = render::readouts(window->experiment(), QLocale::c())[3];
  ASSERT_EQ(width.text, QStringLiteral("3700 [nm]"));
  EXPECT_EQ(shownText(*window, width), reference(width.text, shownText(*window, width).size()));
  QTest::mouseClick(slitWidthOption()->item(0), Qt::LeftButton);
  EXPECT_EQ(window->experiment().slitWidthNm(), 3700);
  EXPECT_TRUE(slitWidthBar()->isEnabled());
}

// The client image as a full paint of the frame shown would draw it: what
// a change redraws leaves nothing of the picture before.
QImage fullPaintOf(const render::Frame& frame) {
  render::ClientSurface surface;
  render::PaintProgramme(surface.canvas()).paintAll(frame);
  return surface.image().copy();
}

// White light from the pictures' menu, daylight or a bulb's, one at a time:
// the wavelength bar greys out and keeps its position, its read-out names
// the light, and monochromatic light comes back at that position.
TEST_F(MainWindowTest, WhiteLightGreysTheWavelengthBarWhichKeepsItsPosition) {
  QAction* white = window->commands().action(window::Command::kWhiteLight);
  QAction* bulb = window->commands().action(window::Command::kBulbLight);
  wavelengthBar()->setValue(121);
  take();
  white->trigger();
  Log expected{"setLight"};
  for (const std::string& step : changeLog("onLightChanged")) expected.push_back(step);
  EXPECT_EQ(take(), expected) << "a change as the bars make one";
  EXPECT_EQ(window->experiment().light(), optics::Light::kWhiteD65);
  EXPECT_TRUE(white->isChecked());
  EXPECT_FALSE(wavelengthBar()->isEnabled());
  EXPECT_EQ(wavelengthBar()->value(), 121) << "greyed, keeps its position";
  EXPECT_EQ(window->frame().readouts[0].text, QStringLiteral("światło białe"));
  EXPECT_TRUE(window->frame().white());
  EXPECT_EQ(window->clientImage(), fullPaintOf(window->frame()));

  bulb->trigger();
  EXPECT_EQ(window->experiment().light(), optics::Light::kWhiteA);
  EXPECT_TRUE(bulb->isChecked());
  EXPECT_FALSE(white->isChecked());
  EXPECT_EQ(window->frame().readouts[0].text, QStringLiteral("żarówka"));

  bulb->trigger();
  EXPECT_EQ(window->experiment().light(), optics::Light::kMonochromatic);
  EXPECT_FALSE(bulb->isChecked());
  EXPECT_TRUE(wavelengthBar()->isEnabled());
  EXPECT_EQ(window->experiment().wavelengthNm(), 500);
  EXPECT_EQ(window->clientImage(), fullPaintOf(render::frameOf(optics::Experiment({121, 20, 170, 10}), QLocale())));
}

// Off at start; Ctrl+K keeps the pattern shown while the controls go on
// changing; the tools read the kept one on Ctrl+Shift+M; "Usuń odniesienie"
// takes it away, the tools back on the live pattern and the label's room
// as it was.
TEST_F(MainWindowTest, KeptReferenceFromCtrlKUntilTakenAway) {
  QAction* drop = window->commands().action(window::Command::kDropReference);
  QAction* measureKept = window->commands().action(window::Command::kMeasureKept);
  const QImage atStart = window->clientImage().copy();
  EXPECT_FALSE(window->experiment().reference().has_value());
  EXPECT_EQ(window->frame().kept, nullptr);
  EXPECT_FALSE(drop->isEnabled());
  EXPECT_FALSE(measureKept->isEnabled());

  wavelengthBar()->setValue(271);  // 650 nm
  QTest::keyClick(window.get(), Qt::Key_K, Qt::ControlModifier);
  const optics::Reference red{{271, 20, 170, 10}, optics::Light::kMonochromatic};
  EXPECT_EQ(window->experiment().reference(), red);
  ASSERT_NE(window->frame().kept, nullptr);
  const std::shared_ptr<const render::Pattern> kept = window->frame().kept;
  EXPECT_TRUE(drop->isEnabled());
  wavelengthBar()->setValue(71);  // 450 nm, live
  EXPECT_EQ(window->frame().kept, kept) << "worked out once";
  EXPECT_EQ(window->experiment().reference(), red);
  EXPECT_EQ(window->clientImage(), fullPaintOf(window->frame()));

  window->tools().startCursor(10);
  const double liveI = window->frame().profile.intensity[render::ScreenAxis::columnOf(10)];
  EXPECT_EQ(window->tools().spokenReading(),
            measuring::spokenPoint(measuring::readPoint(window->frame(), 10), QLocale()));
  QTest::keyClick(window.get(), Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(window->tools().state().onKept);
  EXPECT_TRUE(measureKept->isChecked());
  const measuring::PointReading onKept = measuring::readPoint(*kept, 10, true);
  EXPECT_NE(onKept.intensity, liveI);
  EXPECT_EQ(window->tools().spokenReading(), measuring::spokenPoint(onKept, QLocale()));
  EXPECT_TRUE(window->tools().spokenReading().startsWith(QStringLiteral("odniesienie: ")));

  drop->trigger();
  EXPECT_FALSE(window->experiment().reference().has_value());
  EXPECT_EQ(window->frame().kept, nullptr);
  EXPECT_FALSE(window->tools().state().onKept);
  EXPECT_FALSE(measureKept->isChecked());
  EXPECT_FALSE(drop->isEnabled());
  wavelengthBar()->setValue(1);
  EXPECT_EQ(window->clientImage(), atStart);
}

TEST_F(MainWindowTest, ReadoutsDrawnWithTheLocaleSeparatorAndLatinDigits) {
  for (const QLocale& locale :
       {QLocale(QLocale::C), QLocale(QLocale::Polish, QLocale::Poland), QLocale(QLocale::Arabic, QLocale::Egypt)}) {
    QLocale::setDefault(locale);
    spacingBar()->setValue(35);  // a change redraws the read-outs
    const auto expected = render::readouts(window->experiment(), locale);
    // Entry 1 is the spacing: position 35 reads "0.035 [mm]" in the C locale and "0,035 [mm]" in
    // the Polish one. The digits stay Latin in the Egyptian locale too, where only the separator
    // follows the locale.
    ASSERT_EQ(expected[1].text, QStringLiteral("0") + locale.decimalPoint() + QStringLiteral("035 [mm]"));
    for (const auto& r : expected) {
      const QImage shown = shownText(*window, r);
      EXPECT_EQ(shown, reference(r.text, shown.size())) << r.text.toStdString();
    }
    // Back to 20, so that the 35 of the next locale is a change again. Without this the bar would
    // send no signal and the old locale's text would stay in the image.
    spacingBar()->setValue(20);
  }
}

TEST_F(MainWindowTest, FocusStartsOnWavelengthAndTabsInOrder) {
  // The window asks for the keyboard itself; no window manager does it here.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  EXPECT_EQ(QApplication::focusWidget(), wavelengthBar());
  // The options are a single stop, at the selected button, so item(1) is missing from the chain.
  // Ending on the wavelength bar, where the focus started, shows that the ring closes.
  const std::vector<QWidget*> chain = {spacingBar(), distanceBar(), slitWidthOption()->item(0), slitWidthBar(),
                                       wavelengthBar()};
  for (QWidget* next : chain) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
  }
}

TEST_F(MainWindowTest, ScrollBarKeysAndTroughClicks) {
  window::ScrollBar* b = wavelengthBar();
  b->setFocus();
  struct KeyCase {
    Qt::Key key;
    int expected;
    Qt::KeyboardModifiers modifiers = {};
  };
  const KeyCase keys[] = {{Qt::Key_Right, 2},
                          {Qt::Key_Right, 3},
                          {Qt::Key_Left, 2},
                          {Qt::Key_End, 381},
                          {Qt::Key_Left, 380},
                          {Qt::Key_Home, 1},
                          {Qt::Key_Left, 1},
                          {Qt::Key_PageDown, 2},
                          // Ctrl goes ten steps, and stops at the end.
                          {Qt::Key_Right, 12, Qt::ControlModifier},
                          {Qt::Key_Left, 2, Qt::ControlModifier},
                          {Qt::Key_Left, 1, Qt::ControlModifier},
                          {Qt::Key_End, 381},
                          {Qt::Key_Right, 381, Qt::ControlModifier},
                          {Qt::Key_Left, 371, Qt::ControlModifier},
                          // With a modifier of no meaning a key does what it does alone (Qt's
                          // own would page the other way).
                          {Qt::Key_PageUp, 370, Qt::ShiftModifier},
                          {Qt::Key_Home, 1},
                          {Qt::Key_PageDown, 2, Qt::ShiftModifier}};
  for (const auto& k : keys) {
    QTest::keyClick(b, k.key, k.modifiers);
    EXPECT_EQ(b->value(), k.expected) << "key " << k.key << " with " << k.modifiers;
  }
  EXPECT_EQ(window->experiment().wavelengthNm(), 381);
  // Ten steps are one change: drawn once, undone at once.
  log.clear();
  QTest::keyClick(b, Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(log, changeLog("onWavelengthChanged"));
  window->undo();
  EXPECT_EQ(b->value(), 2);
  // A click in the trough far right of the thumb steps by LargeChange.
  window::ScrollBar* width = slitWidthBar();
  QTest::mouseClick(width, Qt::LeftButton, {}, QPoint(width->width() - 30, width->height() / 2));
  EXPECT_EQ(width->value(), 20);
  QTest::keyClick(width, Qt::Key_PageDown);
  EXPECT_EQ(width->value(), 30);
  QTest::keyClick(width, Qt::Key_PageUp);
  EXPECT_EQ(width->value(), 20);
  EXPECT_EQ(window->experiment().slitWidthNm(), 2000);
}

// The keyboard reaches the menu bar and the pictures' menu from wherever
// it is, and comes back there when they and what they opened close.
class KeyboardReach : public MainWindowTest {
 protected:
  // The window active again, as a window system makes it after a popup or
  // a dialog (the offscreen platform leaves none active).
  void activate() {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QCoreApplication::processEvents();
  }
  // A key as the keyboard gives it: to an open menu, else to the focus.
  void key(Qt::Key k, Qt::KeyboardModifiers m = {}) {
    QWidget* popup = QApplication::activePopupWidget();
    QTest::keyClick(popup != nullptr ? popup : QApplication::focusWidget(), k, m);
  }
  QString lit() const {
    const QAction* a = window->menuBar()->activeAction();
    return a != nullptr ? a->text() : QString();
  }
  // The focus places of the window: a bar, an option, the pictures.
  std::vector<std::pair<const char*, QWidget*>> places() {
    return {{"wavelength bar", wavelengthBar()},
            {"distance bar", distanceBar()},
            {"an option", slitWidthOption()->item(1)},
            {"the pictures", clientArea()}};
  }
};

TEST_F(KeyboardReach, F10WorksTheMenuBarAndGivesTheKeyboardBack) {
  for (const auto& [name, place] : places()) {
    SCOPED_TRACE(name);
    place->setFocus();
    key(Qt::Key_F10);
    EXPECT_EQ(QApplication::focusWidget(), window->menuBar());
    EXPECT_EQ(lit(), QStringLiteral("Koniec"));
    key(Qt::Key_Right);
    EXPECT_EQ(lit(), QStringLiteral("Doświadczenie"));
    key(Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), place) << "Escape";
    key(Qt::Key_F10);
    key(Qt::Key_Left);
    EXPECT_EQ(lit(), QStringLiteral("Pomoc")) << "round from the first";
    key(Qt::Key_F10);
    EXPECT_EQ(QApplication::focusWidget(), place) << "F10 again";
    EXPECT_EQ(lit(), QString());
  }
  // Alt alone does the same only where that is the system's custom.
  wavelengthBar()->setFocus();
  key(Qt::Key_Alt);
  EXPECT_EQ(QApplication::focusWidget() == window->menuBar(), platform::altAloneOpensMenuBar());
}

TEST_F(KeyboardReach, ADialogFromTheMenuBarGivesTheKeyboardBack) {
  distanceBar()->setFocus();
  bool opened = false;
  QTimer::singleShot(0, [&] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      opened = true;
      dialog->reject();
    }
  });
  // "Doświadczenie", its first item: "Ustaw wartości…".
  key(Qt::Key_F10);
  key(Qt::Key_Right);
  key(Qt::Key_Down);
  key(Qt::Key_Return);
  EXPECT_TRUE(opened);
  activate();
  EXPECT_EQ(QApplication::focusWidget(), distanceBar());
  EXPECT_EQ(lit(), QString());
}

TEST_F(KeyboardReach, ThePicturesMenuOpensFromAnywhere) {
  for (const auto& [name, place] : places()) {
    for (const auto& [k, m] : {std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)},
                               std::pair{Qt::Key_Menu, Qt::KeyboardModifiers()}}) {
      SCOPED_TRACE(std::string(name) + (k == Qt::Key_Menu ? ", Menu" : ", Shift+F10"));
      place->setFocus();
      QString shown;
      QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
          shown = menu->objectName();
          menu->close();
        }
      });
      key(k, m);
      EXPECT_EQ(shown, QStringLiteral("pictureMenu"));
      activate();
      EXPECT_EQ(QApplication::focusWidget(), place);
    }
  }
}

// A right click opens the pictures' menu and leaves the keyboard where it
// was: a dialog from the menu gives it back there.
TEST_F(KeyboardReach, ARightClickLeavesTheKeyboardWhereItWas) {
  spacingBar()->setFocus();
  QTimer::singleShot(0, [&] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) menu->close();
  });
  QTest::mouseClick(clientArea(), Qt::RightButton, {}, render::kFigureArea.center());
  QContextMenuEvent menu(QContextMenuEvent::Mouse, render::kFigureArea.center(),
                         clientArea()->mapToGlobal(render::kFigureArea.center()));
  QApplication::sendEvent(clientArea(), &menu);
  activate();
  EXPECT_EQ(QApplication::focusWidget(), spacingBar());
}

TEST_F(MainWindowTest, KoniecLeavesTheEventLoopWithOne) {
  QAction* quit = command(QStringLiteral("Koniec"));
  // Queued before exec() so that the command runs inside the event loop; leaving a loop that is
  // not yet running would have no effect. If the command did not end the loop, exec() would not
  // return.
  QTimer::singleShot(0, quit, &QAction::trigger);
  EXPECT_EQ(QCoreApplication::exec(), 1);
}

// An error escaping a handler is shown, what was drawn before it reaches the
// screen, and the next change is handled in full. Only the model's own
// errors are shown as they are; a library's English message is not.
TEST_F(MainWindowTest, ErrorInAHandlerIsShownAndTheProgramGoesOn) {
  struct Case {
    const char* name;
    std::function<void()> fail;
    QString shown;
  };
  const Case cases[] = {
      {"model",
       [] { throw optics::ArithmeticError("Błąd arytmetyczny w obliczeniu natężenia: dzielenie przez zero."); },
       QStringLiteral("Błąd arytmetyczny w obliczeniu natężenia: dzielenie przez zero.")},
      {"library", [] { throw std::out_of_range("spectrum row 0 outside 1..381"); },
       window::internalErrorMessage(nullptr)},
      {"anything", [] { throw 42; }, window::internalErrorMessage(nullptr)},
  };
  int position = 50;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage chartBefore = window->clientImage().copy(render::kChartArea);
    // Throws when the window announces drawChart. The announcement comes before any chart pixel
    // changes, which is why the old chart must still be there afterwards, while the model already
    // has the new position.
    window->setRoutineObserver([&](std::string_view r) {
      if (r == "drawChart") c.fail();
    });
    // In place before the change, so that the message box cannot appear without something to catch
    // it.
    testing_support::MessageBoxCatcher boxes;
    // Counts up twice in each case, 51 and 52, then 53 and 54, then 55 and 56, so that every
    // setValue is a real change and runs the handler.
    wavelengthBar()->setValue(++position);
    EXPECT_EQ(window->experiment().wavelengthRow(), position) << "the refresh before the failure ran";
    EXPECT_EQ(window->clientImage().copy(render::kChartArea), chartBefore) << "the chart was not redrawn";
    const QString text = boxes.waitForText();
    EXPECT_EQ(text, c.shown);
    EXPECT_FALSE(text.contains(QStringLiteral("spectrum"))) << "English reached the user";

    // The program goes on: the next change is handled in full.
    Log after;
    window->setRoutineObserver([&](std::string_view r) { after.emplace_back(r); });
    wavelengthBar()->setValue(++position);
    EXPECT_EQ(after, changeLog("onWavelengthChanged"));
    EXPECT_NE(window->clientImage().copy(render::kChartArea), chartBefore);
  }
}

TEST_F(MainWindowTest, PaintLayersTheChartOverTheAxis) {
  const QImage& shown = window->clientImage();
  // The chart on the surface is exactly the chart drawn alone.
  QImage alone(shown.size(), QImage::Format_RGB32);
  alone.fill(look::kBtnFace.toQRgb());
  render::Canvas c(&alone);
  const optics::Spectrum& spectrum = optics::kSpectrum;
  // Drawn on a plain background with no axis beneath. Equality therefore means that nothing of the
  // axis shows through within the chart's area.
  render::drawChart(c, spectrum.row(1), window->experiment().params());
  EXPECT_EQ(shown.copy(render::kChartArea), alone.copy(render::kChartArea));

  // Above the chart the shaft continues to the arrowhead; below it the ticks.
  const auto at = [&](int x, int y) { return look::Color::fromQRgb(shown.pixel(x, y)); };
  for (int y = 9; y <= 13; ++y) EXPECT_EQ(at(188, y), look::kBlack) << y;
  for (int y = 90; y <= 104; ++y) EXPECT_EQ(at(38, y), look::kBlack) << y;
  // x = 8 + 180 = 188 is the same column as the shaft above, here at the middle of the strip. The
  // colour belongs to wavelength row 1, where the window starts.
  EXPECT_EQ(at(8 + 180, 105), look::rgb(122, 0, 255)) << "strip centre";
}

// Opens a Help window through its menu command; while it is up, checks it
// and that the main window repaints without drawing, then closes it with
// Enter.
template <class Window>
void openAndCloseWithEnter(window::MainWindow& window, QAction* command, Log& log, QPointer<Window>& seen) {
  // Stays false if the timer's code never ran or stopped early: a failed ASSERT inside the lambda
  // leaves only the lambda, not this function.
  bool checked = false;
  // Has to be queued before the command, which blocks until the window closes; the lambda runs in
  // the modal window's own event loop. The locals it refers to live on, because trigger() has not
  // returned yet.
  QTimer::singleShot(0, [&] {
    auto* modal = dynamic_cast<Window*>(QApplication::activeModalWidget());
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->parentWidget(), &window) << "owned by the main window";
    seen = modal;
    log.clear();
    window.centralWidget()->repaint();
    EXPECT_TRUE(log.empty()) << "the main window repaints under the modal window without drawing";
    QTest::keyClick(modal, Qt::Key_Return);
    checked = true;
  });
  command->trigger();  // returns when the window has closed
  EXPECT_TRUE(checked);
}

TEST_F(MainWindowTest, HelpCommandsOpenFreshModalWindows) {
  // A QPointer becomes null when its object is destroyed. A window that was only hidden on closing
  // would leave it set, and the checks would fail.
  QPointer<info::DescriptionWindow> first, second;
  openAndCloseWithEnter(*window, command(QStringLiteral("Opis programu")), log, first);
  EXPECT_TRUE(first.isNull()) << "destroyed when closed";
  openAndCloseWithEnter(*window, command(QStringLiteral("Opis programu")), log, second);
  EXPECT_TRUE(second.isNull());

  QPointer<info::AboutWindow> about;
  openAndCloseWithEnter(*window, command(QStringLiteral("O programie")), log, about);
  EXPECT_TRUE(about.isNull());
}

TEST(ErrorHandler, ForeignMessagesAreReportedInPolish) {
  testing_support::MessageBoxCatcher boxes;
  window::runGuarded([] { throw std::out_of_range("vector::_M_range_check: __n (which is 7) >= this->size()"); });
  const QString text = boxes.waitForText();
  EXPECT_EQ(text, window::internalErrorMessage(nullptr));
  EXPECT_TRUE(text.contains(QStringLiteral("błąd"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("range"))) << text.toStdString();
}

}  // namespace
