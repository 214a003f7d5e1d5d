// The picture and the data a teacher takes away: from the command line and
// from the pictures' menu, the same bytes, exact to the model.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <charconv>
#include <csignal>
#include <functional>
#include <vector>

#include "i18n/translation.h"
#include "optics/model.h"
#include "platform/file_output.h"
#include "render/data_files.h"
#include "render/description.h"
#include "render/displays.h"
#include "render/figure.h"
#include "render/frame.h"
#include "render/picture.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/outcome.h"
#include "window/client_area.h"
#include "window/main_window.h"

namespace {

using optics::ControlPositions;

// Used by the picture and the data tests alike. The last entry keeps the width bar at 37, which
// must not influence anything while narrow slits are on.
const ControlPositions kSettings[] = {
    {},                        // the start corner
    {381, 40, 220, 100},       // the far corner
    {121, 30, 195, 40},        // 500 nm, 0.030 mm, 1.75 m, 4000 nm
    {221, 33, 181, 37, true},  // 600 nm, narrow slits
};

QByteArray readAll(const QString& path) {
  QFile f(path);
  // A file that can't be opened reads as empty, which fails every comparison with real contents.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The pixels of the picture the drawings make: everything but the controls
// and captions, which are widgets of their own.
QRegion drawnArea(const QWidget& client) {
  // Direct children are enough, as anything nested lies within its parent's rectangle.
  QRegion area(client.rect());
  for (const QWidget* child : client.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) area -= child->geometry();
  return area;
}

class Export : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite and needs an application object to exist by then.
  static void SetUpTestSuite() { program::setUpApplication(*qApp); }
};

// The headless picture is the window's surface pixel for pixel, and the
// whole client area as the shown window renders it, controls included.
TEST_F(Export, PictureIsTheWindowsClientArea) {
  for (const ControlPositions& p : kSettings) {
    SCOPED_TRACE(testing::Message() << p.wavelength << " " << p.spacing << " " << p.distance << " " << p.slitWidth
                                    << (p.narrowSlits ? " narrow" : ""));
    const QImage picture = render::clientPicture(render::frameOf(optics::Experiment(p), QLocale()));
    ASSERT_EQ(picture.size(), QSize(632, 434));
    window::MainWindow window(p);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QWidget* client = window.centralWidget();
    const QImage surface = window.clientImage();
    int differing = 0;
    for (const QRect& r : drawnArea(*client)) {
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) differing += picture.pixel(x, y) != surface.pixel(x, y);
    }
    EXPECT_EQ(differing, 0);
    for (const QRect& r : {render::kStripArea, render::kChartArea, render::kFigureArea}) {
      EXPECT_EQ(picture.copy(r), surface.copy(r));
    }
    // The focused bar wears its dotted frame; the picture, made with no
    // focus anywhere, is of the content alone.
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    EXPECT_EQ(picture, client->grab().toImage().convertToFormat(QImage::Format_RGB32));
  }
}

// Reads one CSV row: x, intensity, chart row, colour.
struct Row {
  int x = 0;
  double intensity = 0;
  int chartRow = 0;
  QString colour;
};

Row parse(const QByteArray& line) {
  const QList<QByteArray> f = line.split(',');
  Row r;
  // A line without exactly four fields gives the default row. Its empty colour can't match, so a
  // malformed line fails even where x is 0.
  if (f.size() != 4) return r;
  r.x = f[0].toInt();
  // Reads with a decimal point in any locale and rounds correctly, so the exact comparison tests
  // the file and not the reader.
  std::from_chars(f[1].constData(), f[1].constData() + f[1].size(), r.intensity);
  r.chartRow = f[2].toInt();
  r.colour = QString::fromLatin1(f[3]);
  return r;
}

TEST_F(Export, DataAreTheModelsOwnNumbers) {
  const optics::Spectrum& spectrum = optics::kSpectrum;
  for (const ControlPositions& p : kSettings) {
    const optics::Experiment e(p);
    const QByteArray csv = render::csvOf(render::frameOf(e, QLocale()));
    QList<QByteArray> lines = csv.split('\n');
    ASSERT_EQ(lines.takeLast(), QByteArray()) << "ends with a line break";
    ASSERT_EQ(lines.size(), 362);
    EXPECT_EQ(QString::fromUtf8(lines.takeFirst()),
              QStringLiteral("x [mm],natężenie względne,wiersz wykresu,kolor paska"));
    const optics::SpectrumRow light = spectrum.row(e.wavelengthRow());
    for (int i = 0; i < lines.size(); ++i) {
      const Row r = parse(lines[i]);
      const int x = i - 180;
      ASSERT_EQ(r.x, x) << lines[i].constData();
      ASSERT_EQ(r.intensity, optics::intensity(x, e.params())) << lines[i].constData();
      ASSERT_EQ(r.chartRow, optics::evaluate(x, e.params()).chartRow) << lines[i].constData();
      const look::Color c = render::stripColour(light, r.intensity);
      ASSERT_EQ(r.colour, QString::asprintf("#%02X%02X%02X", c.r, c.g, c.b)) << lines[i].constData();
      ASSERT_FALSE(lines[i].contains(' ')) << "no grouping, no padding";
    }
  }
  // The strip shows these colours: at the start corner column 180 - x.
  window::MainWindow window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QList<QByteArray> lines = render::csvOf(render::frameOf(window.experiment(), QLocale())).split('\n');
  for (int x = -180; x <= 180; x += 45) {
    const QColor shown = window.clientImage().pixel(render::kStripArea.x() + 180 - x, render::kStripArea.y() + 5);
    EXPECT_EQ(parse(lines[x + 181]).colour, shown.name(QColor::HexRgb).toUpper()) << x;
  }
}

TEST_F(Export, FileNamesStateTheSettings) {
  EXPECT_EQ(render::suggestedFileName(optics::Experiment({121, 30, 195, 40}), QStringLiteral("png")),
            QStringLiteral("lumora-500nm-0.030mm-1.75m-4000nm.png"));
  EXPECT_EQ(render::suggestedFileName(optics::Experiment({381, 40, 220, 100}), QStringLiteral("csv")),
            QStringLiteral("lumora-760nm-0.040mm-2.00m-10000nm.csv"));
  EXPECT_EQ(render::suggestedFileName(optics::Experiment({1, 20, 170, 37, true}), QStringLiteral("png")),
            QStringLiteral("lumora-380nm-0.020mm-1.50m-waskie.png"));
  // An exercise's name gives nothing away: the hidden quantities are x.
  optics::Experiment task({121, 30, 195, 40, true});
  task.setHidden({optics::Control::kWavelength, optics::Control::kSlitWidth});
  EXPECT_EQ(render::suggestedFileName(task, QStringLiteral("png")), QStringLiteral("lumora-x-0.030mm-1.75m-x.png"));
}

// The real program writes, without a display, the bytes the window would
// save for the same settings.
TEST_F(Export, CommandLineWritesTheSameBytes) {
  struct Case {
    QStringList arguments;
    optics::Experiment experiment;
  };
  const ControlPositions p{121, 30, 195, 40};
  const QStringList settings{QStringLiteral("--spacing"), QStringLiteral("0,030"),        QStringLiteral("--distance"),
                             QStringLiteral("1.75"),      QStringLiteral("--slit-width"), QStringLiteral("4000")};
  const Case cases[] = {
      {QStringList{QStringLiteral("--wavelength"), QStringLiteral("500")} + settings, optics::Experiment(p)},
      // White light keeps the wavelength bar where it starts.
      {QStringList{QStringLiteral("--white-light")} + settings,
       optics::Experiment({1, 30, 195, 40}, optics::Light::kWhiteD65)},
      {QStringList{QStringLiteral("--bulb-light"), QStringLiteral("--narrow-slits")},
       optics::Experiment({1, 20, 170, 10, true}, optics::Light::kWhiteA)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("a.png"));
    const QString csv = dir.filePath(QStringLiteral("a.csv"));
    QProcess lumora;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    lumora.setProcessEnvironment(env);
    // Polish named, so that both sides write numbers alike whatever the
    // system's locale (on Windows its own data and Qt's differ in details).
    lumora.start(QStringLiteral(LUMORA_EXECUTABLE),
                 QStringList{QStringLiteral("--language"), QStringLiteral("pl")} + c.arguments +
                     QStringList{QStringLiteral("--export-png"), png, QStringLiteral("--export-csv"), csv});
    ASSERT_TRUE(lumora.waitForFinished(60000));
    EXPECT_EQ(lumora.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(lumora.exitCode(), 0) << lumora.readAllStandardError().constData();
    const i18n::Choice before = i18n::current();
    i18n::use({i18n::Language::kPolish, true});
    const render::Frame frame = render::frameOf(c.experiment, QLocale());
    EXPECT_EQ(readAll(png), render::pngOf(render::clientPicture(frame)).value());
    EXPECT_EQ(readAll(csv), render::csvOf(frame));
    const QImage decoded(png);
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32), render::clientPicture(frame));
    i18n::use(before);
  }
}

// A file is written whole or not at all.
TEST_F(Export, WritesAreAtomic) {
  QTemporaryDir dir;
  const QString old = dir.filePath(QStringLiteral("old.png"));
  ASSERT_TRUE(platform::writeFile(platform::pathBytes(old), QByteArray("old contents")));
  const QByteArray big(64 * 1024, 'x');

  struct Case {
    const char* name;
    QString path;
    std::function<void()> before, after;
  };
  std::vector<Case> cases = {
      {"missing folder", dir.filePath(QStringLiteral("missing/x.png")), [] {}, [] {}},
      {"a file where the folder should be", old + QStringLiteral("/x.png"), [] {}, [] {}},
  };
#ifndef _WIN32
  // A full disk, as the file may grow no larger than 4 KiB. (On Windows the
  // program is given a full file system of its own by scripts/test-windows.)
  const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
  cases.push_back({"full disk", old,
                   [] {
                     std::signal(SIGXFSZ, SIG_IGN);
                     const rlimit small{4096, RLIM_INFINITY};
                     setrlimit(RLIMIT_FSIZE, &small);
                   },
                   [&] {
                     setrlimit(RLIMIT_FSIZE, &unlimited);
                     std::signal(SIGXFSZ, SIG_DFL);
                   }});
#endif
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.before();
    const std::optional<QString> error = errorOf(platform::writeFile(platform::pathBytes(c.path), big));
    c.after();
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->startsWith(QStringLiteral("nie można zapisać pliku"))) << error->toStdString();
    EXPECT_FALSE(error->contains(QLatin1Char('\n')));
    EXPECT_EQ(readAll(old), QByteArray("old contents"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("old.png")});
  }
#ifndef _WIN32
  if (geteuid() != 0) {
    // A folder that may not be written to (root writes anyway).
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_FALSE(platform::writeFile(platform::pathBytes(old), big));
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(readAll(old), QByteArray("old contents"));
  }
#endif
}

// --- the pictures' menu in the window -----------------------------------------

class PictureMenu : public testing_support::MainWindowFixture {
 protected:
  // Asks for the context menu at pos of the client area as the mouse does,
  // runs act on it once it is up, and says whether a menu came up.
  bool menuAt(QPoint pos, const std::function<void(QMenu&)>& act) {
    bool shown = false;
    // Queued before the event is sent, because a menu with an event loop of its own doesn't return
    // until it is closed.
    QTimer::singleShot(0, [&] {
      if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        shown = true;
        act(*menu);
        // Closes the menu if act has left it open; otherwise such a loop would never end and the
        // test would hang.
        if (menu->isVisible()) menu->close();
      }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, clientArea()->mapToGlobal(pos));
    QApplication::sendEvent(clientArea(), &event);
    // Lets the timer fire even when no menu came up. It refers to shown and act, which are gone
    // once this function returns.
    QCoreApplication::processEvents();
    return shown;
  }

  // Picks the menu's command and answers the file dialog that follows with
  // path; returns the name the dialog offered.
  QString saveThrough(QPoint pos, const QString& command, const QString& path) {
    QString offered;
    menuAt(pos, [&](QMenu& menu) {
      // Queued before Return is pressed below, since the modal dialog opened by the command keeps
      // control until it is answered.
      QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // The name of the input line in Qt's own file dialog, so this needs that dialog and not
        // the platform's. It is read before selectFile replaces the suggestion.
        offered = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        dialog->selectFile(path);
        // Called by name because accept is protected in QFileDialog.
        QMetaObject::invokeMethod(dialog, "accept");
      });
      for (QAction* a : menu.actions()) {
        // Marks the command, and the Return key below triggers it, as someone using the keyboard
        // would.
        if (a->text() == command) menu.setActiveAction(a);
      }
      QTest::keyClick(&menu, Qt::Key_Return);
    });
    return offered;
  }
};

TEST_F(PictureMenu, OnThePicturesOnly) {
  QStringList commands;
  for (QPoint onPicture : {render::kChartArea.center(), render::kStripArea.center(), render::kFigureArea.center()}) {
    EXPECT_TRUE(menuAt(onPicture, [&](QMenu& menu) {
      commands.clear();
      for (const QAction* a : menu.actions()) commands << a->text();
    }));
  }
  EXPECT_EQ(commands, (QStringList{QStringLiteral("Kopiuj obraz"),
                                   QStringLiteral("Zapisz obraz…"),
                                   QStringLiteral("Drukuj obraz…"),
                                   QStringLiteral("Zapisz dane…"),
                                   QString(),
                                   QStringLiteral("Pomiar"),
                                   QStringLiteral("Pokaż rzędy prążków"),
                                   QStringLiteral("Odczyt pod wskaźnikiem"),
                                   QString(),
                                   QStringLiteral("Światło białe"),
                                   QStringLiteral("Światło żarówki"),
                                   QStringLiteral("Zachowaj jako odniesienie"),
                                   QStringLiteral("Usuń odniesienie"),
                                   QStringLiteral("Pomiar na odniesieniu"),
                                   QString(),
                                   QStringLiteral("Powiększ"),
                                   QStringLiteral("Pomniejsz"),
                                   QStringLiteral("Rzeczywista wielkość"),
                                   QStringLiteral("Dopasuj do ekranu"),
                                   QStringLiteral("Pełny ekran"),
                                   QString(),
                                   QStringLiteral("Język / Language")}));
  for (QPoint elsewhere : {QPoint(500, 400), QPoint(450, 170), QPoint(200, 420)}) {
    EXPECT_FALSE(menuAt(elsewhere, [](QMenu&) {})) << elsewhere.x() << "," << elsewhere.y();
  }
  EXPECT_EQ(window->menuBar()->actions().size(), 4) << "the pictures' menu adds nothing to the menu bar";
}

TEST_F(PictureMenu, MenuKeyOnAClickedPicture) {
  // A click on a picture gives it the keyboard; it is not in the Tab order.
  QTest::mouseClick(clientArea(), Qt::LeftButton, {}, render::kFigureArea.center());
  EXPECT_EQ(QApplication::focusWidget(), clientArea());
  bool shown = false;
  // Queued ahead of the key event for the same reason as in menuAt.
  QTimer::singleShot(0, [&] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      shown = true;
      menu->close();
    }
  });
  // What the window system makes of the Menu key: a keyboard request for a
  // context menu, sent to the widget with the focus.
  const QPoint where(5, 5);
  QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, where, QApplication::focusWidget()->mapToGlobal(where));
  QApplication::sendEvent(QApplication::focusWidget(), &menuKey);
  QCoreApplication::processEvents();
  EXPECT_TRUE(shown);
  // A click beside the pictures leaves the focus where it was.
  window->activateWindow();
  // Without an active window there is no focus widget, and the check below would fail for the
  // wrong reason.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  // Moves the focus away from the client area first; otherwise a click that wrongly took it would
  // go unnoticed.
  wavelengthBar()->setFocus();
  QTest::mouseClick(clientArea(), Qt::LeftButton, {}, QPoint(500, 400));
  EXPECT_EQ(QApplication::focusWidget(), wavelengthBar())
      << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
}

TEST_F(PictureMenu, SavedFilesAreTheHeadlessExports) {
  QTemporaryDir dir;
  wavelengthBar()->setValue(121);
  spacingBar()->setValue(30);
  distanceBar()->setValue(195);
  slitWidthBar()->setValue(40);
  const ControlPositions p{121, 30, 195, 40};

  // A name and a folder in Polish, as a teacher's are.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Ćwiczenia")));
  const QString png = dir.filePath(QStringLiteral("Ćwiczenia/źródło.png"));
  EXPECT_EQ(saveThrough(render::kFigureArea.center(), QStringLiteral("Zapisz obraz…"), png),
            QStringLiteral("lumora-500nm-0.030mm-1.75m-4000nm.png"));
  EXPECT_EQ(readAll(png),
            render::pngOf(render::clientPicture(render::frameOf(optics::Experiment(p), QLocale()))).value());

  const QString csv = dir.filePath(QStringLiteral("dane.csv"));
  EXPECT_EQ(saveThrough(render::kChartArea.center(), QStringLiteral("Zapisz dane…"), csv),
            QStringLiteral("lumora-500nm-0.030mm-1.75m-4000nm.csv"));
  EXPECT_EQ(readAll(csv), render::csvOf(render::frameOf(optics::Experiment(p), QLocale())));

  menuAt(render::kStripArea.center(), [](QMenu& menu) {
    menu.setActiveAction(menu.actions().at(0));
    QTest::keyClick(&menu, Qt::Key_Return);
  });
  EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
            render::clientPicture(render::frameOf(optics::Experiment(p), QLocale())));
}

TEST_F(PictureMenu, AFailedSaveSaysWhyInPolish) {
  QTemporaryDir dir;
  // Set up before the save, so that it is in place when the message box appears.
  testing_support::MessageBoxCatcher boxes;
  saveThrough(render::kFigureArea.center(), QStringLiteral("Zapisz obraz…"),
              dir.filePath(QStringLiteral("nie/ma/x.png")));
  const QString text = boxes.waitForText();
  EXPECT_TRUE(text.startsWith(QStringLiteral("nie można zapisać pliku"))) << text.toStdString();
  // The missing folders must not have been created on the way to the failure.
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

}  // namespace
