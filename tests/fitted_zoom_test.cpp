// The fitted level on the screens schools have (the test runs once on each
// of 1024 × 768, 1280 × 800, 1366 × 768 and 1920 × 1080), and a window that
// goes to a smaller screen (on 2560 × 1440 beside 1024 × 768).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "look/zoom.h"
#include "render/picture.h"
#include "tests/support/enlarged_check.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/zoom_choice.h"
#include "window/client_area.h"
#include "window/main_window.h"

namespace {

QSize screenSize() { return QGuiApplication::primaryScreen()->geometry().size(); }

// What each projector gets: the largest whole level and the fitted level,
// in a window (no frame on the offscreen platform) and full screen alike.
struct Expected {
  int whole;
  double fitted;
};
const std::map<std::pair<int, int>, Expected> kProjectors{
    {{1024, 768}, {1, 1.5}},
    {{1280, 800}, {1, 1.75}},
    {{1366, 768}, {1, 1.625}},
    {{1920, 1080}, {2, 2.375}},
};

// Counts the events of one type a window is sent.
class EventCounter : public QObject {
 public:
  EventCounter(QEvent::Type type, QObject* parent) : QObject(parent), type_(type) {}
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == type_) ++count;
    return false;
  }

 private:
  QEvent::Type type_;
};

QImage grabbed(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

class FittedZoom : public testing_support::MainWindowFixture {
 protected:
  window::ClientArea* client() const { return child<window::ClientArea>("clientArea"); }
  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(), key, modifiers);
    QCoreApplication::processEvents();
  }
  void expectPicturesExact() {
    const testing_support::PaintedSurface painted(window->experiment(), QLocale());
    const QImage shown = grabbed(client());
    const QSize content = window::ClientArea::contentSize(window->zoomLevel());
    const QPoint origin = client()->toWidget(QRect(0, 0, 1, 1)).topLeft();
    EXPECT_EQ(testing_support::enlargedFaults(shown.copy(QRect(origin, content)), window->clientImage(),
                                              window->zoomLevel(), painted.texts),
              std::vector<std::string>{});
  }
};

TEST_F(FittedZoom, TheLargestEighthStepThatFitsCrispAndExact) {
  const auto found = kProjectors.find({screenSize().width(), screenSize().height()});
  ASSERT_NE(found, kProjectors.end()) << "run on one of the four projectors";
  const Expected want = found->second;
  EXPECT_EQ(window->fittedLevel(), want.fitted);
  EXPECT_TRUE(window->fits(want.fitted));
  EXPECT_FALSE(window->fits(want.fitted + look::kFitStep));
  // Ctrl+plus goes no further than the whole levels that fit, and says so
  // on the grey, naming the key that gives the largest level.
  for (int i = 0; i < 4; ++i) press(Qt::Key_Plus);
  EXPECT_EQ(window->zoomLevel(), want.whole);
  const auto* refused = child<QLabel>("note");
  ASSERT_NE(refused, nullptr);
  EXPECT_TRUE(refused->isVisible());
  EXPECT_EQ(
      refused->text(),
      QStringLiteral("Powiększenie %1 nie mieści się na ekranie.\nCtrl+9 – dopasuj do ekranu.").arg(want.whole + 1));
  EXPECT_EQ(refused->geometry(), client()->toWidget(render::kNoteArea));

  // "Dopasuj do ekranu": the fitted level, the window within the screen,
  // centred, every text drawn at its size, the pictures exact.
  std::vector<look::ZoomChoice> kept;
  window->setZoomKeeper([&](look::ZoomChoice choice) { kept.push_back(choice); });
  press(Qt::Key_9);
  EXPECT_EQ(window->zoomLevel(), want.fitted);
  EXPECT_EQ(kept, std::vector{look::ZoomChoice::fitted()});
  EXPECT_EQ(client()->size(), window::ClientArea::contentSize(want.fitted));
  EXPECT_EQ(window->size(), window::ClientArea::contentSize(want.fitted) + QSize(0, window->menuBar()->height()));
  EXPECT_TRUE(window->screen()->availableGeometry().contains(window->frameGeometry()));
  EXPECT_EQ(child("spacingCaption")->font().pixelSize(), look::zoomedMeasure(12, want.fitted));
  EXPECT_EQ(window->menuBar()->font().pixelSize(), look::zoomedMeasure(12, want.fitted));
  expectPicturesExact();
  // Out from the fitted level: the whole level below it, never refused.
  press(Qt::Key_Minus);
  EXPECT_EQ(window->zoomLevel(), std::ceil(want.fitted) - 1);

  // Full screen takes the fitted level, filling at least 85 % of the
  // screen's width or height.
  press(Qt::Key_F11, Qt::NoModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->geometry() == window->screen()->geometry(); }));
  EXPECT_EQ(window->zoomLevel(), want.fitted);
  const QSize content = window::ClientArea::contentSize(want.fitted);
  EXPECT_TRUE(content.width() >= 0.85 * screenSize().width() || content.height() >= 0.85 * screenSize().height())
      << content.width() << " × " << content.height();
  std::printf("%d × %d: fitted %.3f, whole %d, full screen %d × %d (%.0f %% × %.0f %%)\n", screenSize().width(),
              screenSize().height(), want.fitted, want.whole, content.width(), content.height(),
              100.0 * content.width() / screenSize().width(), 100.0 * content.height() / screenSize().height());
  expectPicturesExact();
  // It says how to leave, on the face grey beside the pictures.
  QWidget* note = child("note");
  ASSERT_TRUE(note->isVisible());
  EXPECT_EQ(note->geometry(), client()->toWidget(render::kNoteArea));
  for (const QRect& picture : render::kPictureAreas)
    EXPECT_FALSE(note->geometry().intersects(client()->toWidget(picture)));
  press(Qt::Key_Escape, Qt::NoModifier);
  EXPECT_FALSE(note->isVisible());
  EXPECT_EQ(window->zoomLevel(), std::ceil(want.fitted) - 1) << "the level before";
}

// The picture drawn from the layout alone, no widget, is what the window
// shows at each level this screen holds, controls and captions included:
// the real size, the whole levels, the fitted one, in each option.
TEST_F(FittedZoom, ThePictureWithoutWidgetsIsTheWindowsAtItsLevel) {
  std::vector<double> levels{1};
  for (int whole = 2; window->fits(whole); ++whole) levels.push_back(whole);
  levels.push_back(window->fittedLevel());
  for (const bool narrow : {false, true}) {
    slitWidthOption()->item(narrow ? 1 : 0)->click();
    for (const double level : levels) {
      SCOPED_TRACE(testing::Message() << "level " << level << (narrow ? ", narrow slits" : ""));
      press(level == levels.back() ? Qt::Key_9 : Qt::Key_0);
      for (int i = 1; i < level && level != levels.back(); ++i) press(Qt::Key_Plus);
      ASSERT_EQ(window->zoomLevel(), level);
      // Unfocused, untouched, as the picture is.
      if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
      QCoreApplication::processEvents();
      const QImage shown = grabbed(client()).copy(QRect(QPoint(0, 0), window::ClientArea::contentSize(level)));
      EXPECT_EQ(shown, render::clientPicture(client()->frame(), level));
      client()->setFocus();
    }
  }
}

// Zoom keys faster than the window is drawn: one change, to the last level
// asked for.
TEST_F(FittedZoom, KeysInABurstAreShownOnce) {
  auto* resizes = new EventCounter(QEvent::Resize, window.get());
  window->installEventFilter(resizes);
  QWidget* target = QApplication::focusWidget();
  for (int i = 0; i < 50; ++i) {
    QTest::keyClick(target, Qt::Key_9, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_0, Qt::ControlModifier);
  }
  QTest::keyClick(target, Qt::Key_9, Qt::ControlModifier);
  EXPECT_EQ(window->zoomLevel(), 1) << "nothing shown while keys come";
  QCoreApplication::processEvents();
  EXPECT_EQ(window->zoomLevel(), window->fittedLevel());
  EXPECT_EQ(resizes->count, 1);
}

// Each key of a burst steps from the level the one before asked for, not
// from the level still shown: out and the real size are not refused at 1
// while a larger level waits to be shown.
TEST_F(FittedZoom, KeysInABurstEndAtTheLastLevelAsked) {
  const double fitted = window->fittedLevel();
  ASSERT_GT(fitted, 1);
  const struct {
    std::vector<Qt::Key> keys;
    double level;
  } cases[] = {
      {{Qt::Key_9, Qt::Key_Minus}, 1},
      {{Qt::Key_9, Qt::Key_0}, 1},
      {{Qt::Key_9, Qt::Key_Minus, Qt::Key_9}, fitted},
      {{Qt::Key_9, Qt::Key_Minus, Qt::Key_9, Qt::Key_Minus}, 1},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(window->zoomLevel(), 1);
    QWidget* target = QApplication::focusWidget();
    for (const Qt::Key key : c.keys) QTest::keyClick(target, key, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->zoomLevel(), c.level) << c.keys.size() << " keys";
    press(Qt::Key_0);
  }
}

// On a board beside a projector: the window at 3 taken to the projector
// drops to the largest level that fits there, centred on it; the user's
// choice comes back on the board.
TEST_F(FittedZoom, AWindowTakenToASmallerScreenDropsItsLevel) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  ASSERT_EQ(screens.size(), 2) << "run on a board beside a projector";
  for (int i = 0; i < 2; ++i) press(Qt::Key_Plus);
  ASSERT_EQ(window->zoomLevel(), 3);
  window->windowHandle()->setScreen(screens[1]);
  QCoreApplication::processEvents();
  EXPECT_EQ(window->screen(), screens[1]);
  EXPECT_EQ(window->zoomLevel(), 1);
  EXPECT_EQ(window->chosenZoom(), look::ZoomChoice::whole(3)) << "the user's choice stays";
  const QRect area = screens[1]->availableGeometry();
  EXPECT_TRUE(area.contains(window->frameGeometry()));
  EXPECT_EQ(window->frameGeometry().center().x() / 2, area.center().x() / 2) << "centred";
  // Out is never refused, and the fitted level fits here too.
  press(Qt::Key_Minus);
  EXPECT_EQ(window->zoomLevel(), 1);
  press(Qt::Key_9);
  EXPECT_EQ(window->zoomLevel(), 1.5);
  EXPECT_TRUE(area.contains(window->frameGeometry()));
  // Back on the board, fitted to it.
  window->windowHandle()->setScreen(screens[0]);
  QCoreApplication::processEvents();
  EXPECT_EQ(window->zoomLevel(), window->fittedLevel());
  EXPECT_GT(window->zoomLevel(), 3);
}

// On a screen Qt scales by 2, at the real size and at the fitted level:
// the pictures' pixels in their blocks of 2 × 2 device pixels, their texts
// drawn at the device's resolution, not drawn at the level and doubled.
TEST_F(FittedZoom, OnAScaledScreenTextsAtTheDevicesResolution) {
  ASSERT_EQ(window->devicePixelRatioF(), 2.0) << "run on a screen scaled by 2";
  ASSERT_EQ(window->zoomLevel(), 1);
  for (const bool fitted : {false, true}) {
    if (fitted) press(Qt::Key_9);
    const double level = window->zoomLevel();
    SCOPED_TRACE(level);
    if (fitted) {
      ASSERT_NE(2 * level, std::floor(2 * level)) << "a level whose device pixels are not whole";
    }
    const QImage shown = client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const testing_support::PaintedSurface painted(window->experiment(), QLocale());
    EXPECT_EQ(testing_support::enlargedFaults(shown, window->clientImage(), level, painted.texts, nullptr, 2),
              std::vector<std::string>{});
  }
}

}  // namespace
