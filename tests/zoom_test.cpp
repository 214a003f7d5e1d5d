// The main window at zoom levels 2 to 4 and full screen, on a large
// offscreen screen (the test runs once on 2560 × 1440 and once on
// 1920 × 1080; what fits follows the screen), and the level kept between
// runs.
#include "look/zoom.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "info/about_window.h"
#include "info/description_window.h"
#include "info/shortcuts_window.h"
#include "measuring/tools.h"
#include "platform/places.h"
#include "program/settings.h"
#include "render/data_files.h"
#include "render/paint_programme.h"
#include "render/picture.h"
#include "render/readouts.h"
#include "tests/support/enlarged_check.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/modal.h"
#include "tests/support/zoom_choice.h"
#include "window/client_area.h"
#include "window/main_window.h"
#include "window/shortcut_list.h"

namespace {

using testing_support::Log;

QSize screenSize() { return QGuiApplication::primaryScreen()->geometry().size(); }

// The largest whole level each screen of the test holds in a window (with
// the menu bar and a frame), and the fitted level full screen takes (with
// the menu bar).
struct Fit {
  int windowed;
  double fullScreen;
};
Fit largestOnThisScreen() {
  static const std::map<int, Fit> byWidth{{2560, {3, 3.125}}, {1920, {2, 2.375}}};
  const auto found = byWidth.find(screenSize().width());
  return found != byWidth.end() ? found->second : Fit{0, 0};
}

QImage grabbed(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The shown client area against the 1:1 surface, with the texts an
// experiment's surface shows.
void expectEnlarged(const QImage& shown, const QImage& surface, double level, const optics::Experiment& experiment) {
  const testing_support::PaintedSurface painted(experiment, QLocale());
  EXPECT_EQ(testing_support::enlargedFaults(shown, surface, level, painted.texts), std::vector<std::string>{});
}

// The main window of the shared fixture, shown at 1, with the levels it
// keeps and the drawings it runs written down.
class ZoomTest : public testing_support::MainWindowFixture {
 protected:
  void SetUp() override {
    ASSERT_NE(largestOnThisScreen().windowed, 0) << "run on a 2560 × 1440 or 1920 × 1080 screen";
    MainWindowFixture::SetUp();
    window->setRoutineObserver([this](std::string_view r) { log.emplace_back(r); });
    window->setZoomKeeper([this](look::ZoomChoice choice) { kept.push_back(choice); });
  }

  window::ClientArea* client() const { return child<window::ClientArea>("clientArea"); }

  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(), key, modifiers);
    QCoreApplication::processEvents();
  }

  // The frame's place, centred on the available area.
  void expectCentred() const {
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    EXPECT_EQ(frame.x(), area.x() + std::max(0, (area.width() - frame.width()) / 2));
    EXPECT_EQ(frame.y(), area.y() + std::max(0, (area.height() - frame.height()) / 2));
  }

  Log log;
  std::vector<look::ZoomChoice> kept;
};

TEST_F(ZoomTest, PicturesAreTheOneToOnePicturesInBlocksAtEveryLevelThatFits) {
  for (int level = 2; level <= largestOnThisScreen().windowed; ++level) {
    SCOPED_TRACE(level);
    press(Qt::Key_Plus);
    ASSERT_EQ(window->zoomLevel(), level);
    expectEnlarged(grabbed(client()), window->clientImage(), level, window->experiment());
    // A key still redraws, and the enlarged pictures follow.
    child<window::ScrollBar>("wavelengthBar")->setFocus();
    press(Qt::Key_Right, Qt::NoModifier);
    EXPECT_EQ(log, testing_support::changeLog("onWavelengthChanged"));
    log.clear();
    expectEnlarged(grabbed(client()), window->clientImage(), level, window->experiment());
  }
}

// Level 4 needs a screen larger than the test's; the client area alone
// shows it.
TEST(ZoomedClientArea, LevelFourToo) {
  QLocale::setDefault(QLocale(QLocale::C));
  const optics::ControlPositions positions{200, 31, 190, 42};
  window::ClientArea area(positions);
  area.setZoomLevel(4);
  area.paintFirstTime();
  expectEnlarged(grabbed(&area), area.image(), 4, area.experiment());
  EXPECT_EQ(area.size(), QSize(2528, 1736));
  QLocale::setDefault(QLocale::system());
}

TEST_F(ZoomTest, AChangeOfLevelKeepsTheExperimentAndTheFocusAndDrawsNothing) {
  child<window::ScrollBar>("spacingBar")->setValue(33);
  child<window::ScrollBar>("wavelengthBar")->setValue(200);
  child<window::RadioGroup>("slitWidthOption")->selectItem(1);
  auto* distance = child<window::ScrollBar>("distanceBar");
  distance->setFocus();
  QCoreApplication::processEvents();
  const optics::Experiment before = window->experiment();
  const QImage surface = window->clientImage();
  log.clear();
  for (int level : {2, 1, 2}) {
    SCOPED_TRACE(level);
    press(level > window->zoomLevel() ? Qt::Key_Plus : Qt::Key_Minus);
    ASSERT_EQ(window->zoomLevel(), level);
    EXPECT_EQ(window->experiment(), before);
    EXPECT_EQ(window->clientImage(), surface);
    EXPECT_EQ(QApplication::focusWidget(), distance);
    EXPECT_TRUE(log.empty()) << log.front();
    // Every place and font of the design, times the level.
    EXPECT_EQ(client()->size(), render::kClientSize * level);
    EXPECT_EQ(distance->geometry(), look::zoomed(render::placeOf(optics::Control::kDistance).bar, level));
    EXPECT_EQ(child("slitWidthOption")->geometry(), look::zoomed(render::kSlitWidthOptionArea, level));
    EXPECT_EQ(child("narrowSlitSymbol")->geometry(), look::zoomed(render::kNarrowSlitSymbolArea, level));
    EXPECT_EQ(child("spacingCaption")->font().pixelSize(), 12 * level);
    EXPECT_EQ(window->menuBar()->font().pixelSize(), 12 * level);
    EXPECT_EQ(window->size(), QSize(632 * level, 434 * level + window->menuBar()->height()));
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "still not resizable";
    expectCentred();
  }
  EXPECT_EQ(kept, (std::vector{look::ZoomChoice::whole(2), look::ZoomChoice::whole(1), look::ZoomChoice::whole(2)}));
  // The keys still work the controls.
  press(Qt::Key_Right, Qt::NoModifier);
  EXPECT_EQ(window->experiment().positions().distance, before.positions().distance + 1);
}

// Every key of the zoom, and the refusal of a level that does not fit: no
// change at all, and the menu's item greyed.
TEST_F(ZoomTest, KeysAndTheLargestLevelThatFits) {
  const int largest = largestOnThisScreen().windowed;
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int change;
  };
  const Step steps[] = {
      {Qt::Key_Plus, Qt::ControlModifier, +1},
      {Qt::Key_Minus, Qt::ControlModifier, -1},
      {Qt::Key_Equal, Qt::ControlModifier, +1},
      {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, -1},
      {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, +1},
      {Qt::Key_Plus, Qt::ControlModifier, +1},
      {Qt::Key_Plus, Qt::ControlModifier, +1},
      {Qt::Key_0, Qt::ControlModifier, -4},
      {Qt::Key_Minus, Qt::ControlModifier, -1},
  };
  int expected = 1;
  for (const Step& s : steps) {
    expected = std::clamp(expected + s.change, 1, largest);
    press(s.key, s.modifiers);
    EXPECT_EQ(window->zoomLevel(), expected) << s.key << " " << s.modifiers;
  }
  // At the largest level that fits, the next is refused.
  while (window->zoomLevel() < largest) press(Qt::Key_Plus);
  const QRect frame = window->frameGeometry();
  EXPECT_FALSE(window->fits(largest + 1));
  press(Qt::Key_Plus);
  EXPECT_EQ(window->zoomLevel(), largest);
  EXPECT_EQ(window->frameGeometry(), frame);
  // The pictures' menu greys "Powiększ" and shows the keys.
  std::map<QString, std::pair<bool, QString>> items;
  QTimer::singleShot(0, [&] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      for (const QAction* a : menu->actions()) items[a->text()] = {a->isEnabled(), a->shortcut().toString()};
      menu->close();
    }
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, client()->toWidget(render::kFigureArea).center(),
                          client()->mapToGlobal(client()->toWidget(render::kFigureArea).center()));
  QApplication::sendEvent(client(), &event);
  QCoreApplication::processEvents();
  using Item = std::pair<bool, QString>;
  EXPECT_EQ(items[QStringLiteral("Powiększ")], Item(false, QStringLiteral("Ctrl++")));
  EXPECT_EQ(items[QStringLiteral("Pomniejsz")], Item(true, QStringLiteral("Ctrl+-")));
  EXPECT_EQ(items[QStringLiteral("Rzeczywista wielkość")], Item(true, QStringLiteral("Ctrl+0")));
  EXPECT_EQ(items[QStringLiteral("Pełny ekran")], Item(true, QStringLiteral("F11")));
  // A level asked for at start that does not fit falls back.
  window::MainWindow other;
  other.showAt(look::ZoomChoice::whole(4), false);
  EXPECT_EQ(other.zoomLevel(), largest);
}

TEST_F(ZoomTest, FullScreenTakesTheLargestLevelAndF11OrEscapeGoesBack) {
  const Fit fit = largestOnThisScreen();
  press(Qt::Key_Plus);
  const QRect windowed = window->frameGeometry();
  for (Qt::Key leave : {Qt::Key_Escape, Qt::Key_F11}) {
    SCOPED_TRACE(leave);
    press(Qt::Key_F11, Qt::NoModifier);
    ASSERT_TRUE(window->isShownFullScreen());
    EXPECT_TRUE(window->windowState() & Qt::WindowFullScreen);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->geometry() == window->screen()->geometry(); }));
    EXPECT_EQ(window->zoomLevel(), fit.fullScreen);
    // The content centred under the menu bar, on the face grey.
    const QSize content = window::ClientArea::contentSize(fit.fullScreen);
    const QPoint origin((client()->width() - content.width()) / 2, (client()->height() - content.height()) / 2);
    EXPECT_EQ(client()->toWidget(QRect(0, 0, 1, 1)).topLeft(), origin);
    EXPECT_EQ(child("wavelengthBar")->pos(),
              origin + look::zoomed(render::placeOf(optics::Control::kWavelength).bar, fit.fullScreen).topLeft());
    EXPECT_EQ(client()->toClient(QPointF(origin) + QPointF(30, 60)), QPointF(30, 60) / fit.fullScreen);
    const QImage shown = grabbed(client());
    expectEnlarged(shown.copy(QRect(origin, content)), window->clientImage(), fit.fullScreen, window->experiment());
    if (origin.x() > 0) {
      EXPECT_EQ(look::Color::fromQRgb(shown.pixel(0, shown.height() / 2)), look::kBtnFace);
    }
    // Ctrl+minus makes the picture smaller within the full screen, the
    // whole level below, centred again.
    press(Qt::Key_Minus);
    const int below = static_cast<int>(std::ceil(fit.fullScreen)) - 1;
    EXPECT_EQ(window->zoomLevel(), below);
    const QSize smaller = window::ClientArea::contentSize(below);
    const QPoint centred((client()->width() - smaller.width()) / 2, (client()->height() - smaller.height()) / 2);
    EXPECT_EQ(client()->toWidget(QRect(0, 0, 1, 1)).topLeft(), centred);
    EXPECT_EQ(child("wavelengthBar")->pos(),
              centred + render::placeOf(optics::Control::kWavelength).bar.topLeft() * below);
    press(leave, Qt::NoModifier);
    EXPECT_FALSE(window->isShownFullScreen());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !(window->windowState() & Qt::WindowFullScreen); }));
    EXPECT_EQ(window->zoomLevel(), 2) << "the level before full screen";
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->frameGeometry() == windowed; }))
        << "back at " << window->frameGeometry().x() << "," << window->frameGeometry().y();
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "not resizable again";
  }
  EXPECT_EQ(kept, (std::vector{look::ZoomChoice::whole(2)})) << "full screen keeps nothing";
  // Escape outside full screen does nothing.
  press(Qt::Key_Escape, Qt::NoModifier);
  EXPECT_EQ(window->zoomLevel(), 2);
  EXPECT_EQ(window->frameGeometry(), windowed);
  EXPECT_TRUE(log.empty());
}

// The Help windows open at the main window's level, every place, size and
// font times it, centred, and Escape still does nothing in them.
TEST_F(ZoomTest, HelpWindowsOpenAtTheLevelAndIgnoreEscape) {
  press(Qt::Key_Plus);
  struct Case {
    std::function<std::unique_ptr<info::InfoWindow>()> make;
    QSize size;
    QRect ok;
  };
  const Case cases[] = {
      {[&] { return std::make_unique<info::DescriptionWindow>(window.get()); }, {432, 329}, {351, 296, 75, 25}},
      {[&] { return std::make_unique<info::AboutWindow>(window.get()); }, {403, 327}, {319, 284, 75, 25}},
  };
  for (const Case& c : cases) {
    const std::unique_ptr<info::InfoWindow> help = c.make();
    SCOPED_TRACE(help->windowTitle().toStdString());
    EXPECT_EQ(help->zoomLevel(), 2);
    bool checked = false;
    testing_support::execAndAct(*help, [&] {
      EXPECT_EQ(help->size(), c.size * 2);
      EXPECT_EQ(help->findChild<QPushButton*>(QStringLiteral("okButton"))->geometry(), look::zoomed(c.ok, 2));
      EXPECT_EQ(help->findChild<QLabel*>(QStringLiteral("programName"))->font().pixelSize(), 40);
      EXPECT_EQ(help->findChild<QLabel*>(QStringLiteral("banner"))->pixmap().size(), QSize(120, 660));
      const QRect area = help->screen()->availableGeometry();
      EXPECT_EQ(help->frameGeometry().center().x() / 2, area.center().x() / 2);
      QTest::keyClick(help.get(), Qt::Key_Escape);
      EXPECT_TRUE(help->isVisible()) << "Escape closed it";
      checked = true;
    });
    EXPECT_TRUE(checked);
  }
}

// F1 opens "Skróty i pomiary" at the window's level, and it lists every
// key the window binds, found here in the window's own objects: each
// action's keys, each shortcut's, the bars' and the measuring cursor's.
TEST_F(ZoomTest, HelpListsEveryKeyTheWindowBinds) {
  press(Qt::Key_Plus);
  QList<QKeySequence> keys;
  for (const QAction* a : window->findChildren<QAction*>()) keys += a->shortcuts();
  for (const QShortcut* s : window->findChildren<QShortcut*>()) keys << s->key();
  for (const window::ScrollBar::Key& k : window::ScrollBar::keys()) keys << QKeySequence(k.keys);
  for (const measuring::KeyBinding& k : measuring::Tools::cursorKeys()) keys << QKeySequence(k.keys);
  for (const QKeySequence& known :
       {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_9), QKeySequence(Qt::Key_F11),
        QKeySequence(Qt::Key_F1), QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_M),
        QKeySequence(Qt::CTRL | Qt::Key_Right), QKeySequence(Qt::Key_F10), QKeySequence(Qt::SHIFT | Qt::Key_F10),
        QKeySequence(Qt::Key_Menu)}) {
    EXPECT_TRUE(keys.contains(known)) << known.toString().toStdString() << " is bound";
  }
  QString listed;
  QStringList missing;
  double level = 0;
  bool closedByEscape = false;
  QTimer::singleShot(0, [&] {
    auto* help = dynamic_cast<info::InfoWindow*>(QApplication::activeModalWidget());
    if (help == nullptr) return;
    level = help->zoomLevel();
    if (auto* list = help->findChild<QTextEdit*>(QStringLiteral("shortcuts"))) listed = list->toPlainText();
    for (const QKeySequence& k : keys) {
      if (!listed.contains(window::keyText(k))) missing << k.toString();
    }
    // Unlike the other two, it closes with Escape.
    QTest::keyClick(help, Qt::Key_Escape);
    closedByEscape = !help->isVisible();
    help->accept();
  });
  press(Qt::Key_F1, Qt::NoModifier);
  EXPECT_EQ(level, 2);
  ASSERT_FALSE(listed.isEmpty());
  EXPECT_EQ(missing, QStringList()) << "keys bound but not listed";
  EXPECT_TRUE(closedByEscape);
  for (const char* also : {"Pełny ekran", "Dopasuj do ekranu", "Pomiar", "Pokaż rzędy prążków",
                           "Odczyt pod wskaźnikiem", "przeciągnięcie lewym przyciskiem", "Tab",
                           "druga opcja: a regulowane albo a << λ", "z wciśniętymi Ctrl i Shift",
                           // The large step as it is on each bar.
                           "o duży krok w dół (na suwakach λ, d, L o jeden krok)", "o dziesięć kroków w górę"}) {
    EXPECT_TRUE(listed.contains(QString::fromUtf8(also))) << also;
  }
}

// What assistive technology is told of places: the controls' and the drawn
// items' extents at the level.
TEST_F(ZoomTest, AccessibleExtentsFollowTheLevel) {
  press(Qt::Key_Plus);
  QAccessibleInterface* area = QAccessible::queryAccessibleInterface(client());
  ASSERT_NE(area, nullptr);
  std::vector<QRect> drawn;
  for (int i = 0; i < area->childCount(); ++i) {
    if (QAccessibleInterface* c = area->child(i); c->object() == nullptr) drawn.push_back(c->rect());
  }
  ASSERT_EQ(drawn.size(), 5u);
  const QRect picture = look::zoomed(render::kChartArea.united(render::kStripArea).united(render::kFigureArea), 2);
  EXPECT_EQ(drawn[0], QRect(client()->mapToGlobal(picture.topLeft()), picture.size()));
  EXPECT_EQ(drawn[2].topLeft(), client()->mapToGlobal(QPoint(548, 246) * 2)) << "the spacing's read-out";
  EXPECT_GE(drawn[2].width(), 100);
  QWidget* bar = child("wavelengthBar");
  EXPECT_EQ(
      QAccessible::queryAccessibleInterface(bar)->rect(),
      QRect(client()->mapToGlobal(render::placeOf(optics::Control::kWavelength).bar.topLeft() * 2), QSize(336, 34)));
}

// "Kopiuj obraz" at a zoom level copies the picture at the real size, the
// one the command line exports.
TEST_F(ZoomTest, ExportsStayOneToOne) {
  press(Qt::Key_Plus);
  ASSERT_EQ(window->zoomLevel(), 2);
  QTimer::singleShot(0, [] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      menu->setActiveAction(menu->actions().at(0));
      QTest::keyClick(menu, Qt::Key_Return);
    }
  });
  const QPoint onFigure = client()->toWidget(render::kFigureArea).center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, onFigure, client()->mapToGlobal(onFigure));
  QApplication::sendEvent(client(), &event);
  QCoreApplication::processEvents();
  const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(copied.size(), render::kClientSize);
  EXPECT_EQ(copied, render::clientPicture(render::frameOf(window->experiment(), QLocale())));
}

// --- the level kept between runs ------------------------------------------------

// A configuration folder of its own for each case, and every message Qt
// would print caught.
class KeptZoom : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { messages() << message; });
    messages().clear();
  }
  void TearDown() override {
    qInstallMessageHandler(previous);
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(messages(), QStringList()) << "nothing is said";
  }
  static QStringList& messages() {
    static QStringList all;
    return all;
  }
  QString file() const { return home.filePath(QStringLiteral("lumora/lumora.conf")); }
  void write(const QByteArray& contents) const {
    QDir(home.path()).mkpath(QStringLiteral("lumora"));
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contents);
  }

  QTemporaryDir home;
  QtMessageHandler previous = nullptr;
};

TEST_F(KeptZoom, KeptAndReadBack) {
  EXPECT_EQ(platform::settingsPath(), file());
  EXPECT_EQ(program::keptZoom(), look::ZoomChoice::whole(1)) << "no file yet; the folder is made on the first keep";
  for (int level : {3, 2, 4, 1}) {
    program::keepZoom(look::ZoomChoice::whole(level));
    EXPECT_EQ(program::keptZoom(), look::ZoomChoice::whole(level));
  }
}

TEST_F(KeptZoom, WhatCannotBeReadMeansOne) {
  const QByteArray cases[] = {
      "[General]\nzoom=7\n",
      "[General]\nzoom=0\n",
      "[General]\nzoom=two\n",
      "[General]\nzoom=2.5\n",
      "[General]\nzoom=\n",
      "zoom",
      QByteArray("\x00\xff\xfe[[[=\n\x01zoom=\x80", 16),
      "",
  };
  for (const QByteArray& contents : cases) {
    SCOPED_TRACE(contents.toStdString());
    write(contents);
    EXPECT_EQ(program::keptZoom(), look::ZoomChoice::whole(1));
  }
  write("[General]\nzoom=3\n");
  EXPECT_EQ(program::keptZoom(), look::ZoomChoice::whole(3)) << "the cases above were read at all";
  // A folder where the file should be.
  QFile::remove(file());
  ASSERT_TRUE(QDir().mkpath(file()));
  EXPECT_EQ(program::keptZoom(), look::ZoomChoice::whole(1));
  program::keepZoom(look::ZoomChoice::whole(2));
  EXPECT_EQ(program::keptZoom(), look::ZoomChoice::whole(1));
}

// A configuration folder that cannot be written: nothing kept, and not a
// word. As root every folder can be written, so a file stands where the
// program's folder should.
TEST_F(KeptZoom, AFolderThatCannotBeWrittenKeepsNothing) {
  QFile blocker(home.filePath(QStringLiteral("lumora")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  program::keepZoom(look::ZoomChoice::whole(3));
  EXPECT_EQ(program::keptZoom(), look::ZoomChoice::whole(1));
  ASSERT_TRUE(QFile::remove(blocker.fileName()));
  if (geteuid() != 0) {
    QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::ExeOwner);
    program::keepZoom(look::ZoomChoice::whole(3));
    EXPECT_EQ(program::keptZoom(), look::ZoomChoice::whole(1));
    QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  // A configuration home that does not exist yet is made.
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("not/yet"))));
  program::keepZoom(look::ZoomChoice::whole(4));
  EXPECT_EQ(program::keptZoom(), look::ZoomChoice::whole(4));
}

// A FIFO, a device node or a huge file where the settings belong: nothing
// blocks, nothing is read, and nothing is written into the FIFO or the
// device; a huge regular file is replaced whole by a small one.
TEST_F(KeptZoom, AFifoADeviceOrAHugeFileIsNeitherReadNorWrittenInto) {
  struct Case {
    const char* what;
    std::function<int(const QByteArray&)> make;
    mode_t kind;
    int keptAfter;
  };
  const Case cases[] = {
      {"FIFO", [](const QByteArray& f) { return ::mkfifo(f.constData(), 0600); }, S_IFIFO, 1},
      // The kernel's endless zeros under another name.
      {"device", [](const QByteArray& f) { return ::mknod(f.constData(), S_IFCHR | 0600, makedev(1, 5)); }, S_IFCHR, 1},
      {"huge",
       [](const QByteArray& f) {
         QFile big(QString::fromLocal8Bit(f));
         return big.open(QIODevice::WriteOnly) && big.write("[General]\nzoom=3\n") > 0 && big.resize(100 << 20) ? 0
                                                                                                                : -1;
       },
       S_IFREG, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QDir(home.path()).removeRecursively();
    QDir().mkpath(home.filePath(QStringLiteral("lumora")));
    const QByteArray path = QFile::encodeName(file());
    if (c.make(path) != 0) {
      ADD_FAILURE() << "cannot make it: " << std::strerror(errno);
      continue;
    }
    EXPECT_EQ(program::keptZoom(), look::ZoomChoice::whole(1));
    EXPECT_TRUE(program::keptReadingsShown());
    program::keepZoom(look::ZoomChoice::whole(2));
    struct stat after {};
    ASSERT_EQ(::lstat(path.constData(), &after), 0);
    EXPECT_EQ(after.st_mode & S_IFMT, c.kind);
    EXPECT_EQ(program::keptZoom(), look::ZoomChoice::whole(c.keptAfter));
  }
}

TEST_F(KeptZoom, TheStoreKeepsOtherKeysAndTakesSixtyFourKibibytes) {
  // A key of a later version stays as it was.
  write("[General]\nlanguage=uk\nzoom=2\n");
  program::keepZoom(look::ZoomChoice::whole(*program::keptZoom().wholeLevel() + 1));
  program::keepReadingsShown(false);
  QFile f(file());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("[General]\nlanguage=uk\nzoom=3\nreadings=off\n"));
  f.close();
  EXPECT_FALSE(program::keptReadingsShown());
  EXPECT_EQ(program::keptValue(QStringLiteral("language")), QStringLiteral("uk"));
  // The fitted level is kept as such.
  program::keepZoom(look::ZoomChoice::fitted());
  EXPECT_EQ(program::keptZoom(), look::ZoomChoice::fitted());
  // At the limit it is read; a byte more and it is not.
  QByteArray text("[General]\nzoom=4\n;");
  text += QByteArray(program::kSettingsMaxBytes - text.size(), 'x');
  write(text);
  EXPECT_EQ(program::keptZoom(), look::ZoomChoice::whole(4));
  write(text + 'x');
  EXPECT_EQ(program::keptZoom(), look::ZoomChoice::whole(1));
  // A garbled value is its own default; the others stand.
  write("[General]\nzoom=3\nreadings=maybe\n");
  EXPECT_EQ(program::keptZoom(), look::ZoomChoice::whole(3));
  EXPECT_TRUE(program::keptReadingsShown());
}

}  // namespace
