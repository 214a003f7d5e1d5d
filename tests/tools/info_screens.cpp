// Opens the two information windows on the platform of the environment (run
// it on a display: DISPLAY=:99 QT_QPA_PLATFORM=xcb) and saves what they look
// like into the folder given as the argument: each window, the whole screen
// with it, the description's text enlarged three times page by page, and the
// hint of the About window's address.
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWidget>
#include <cstdio>

#include "info/unit2.h"
#include "info/unit3.h"

namespace {

QString g_dir;

void save(const QPixmap& pixmap, const QString& name, int scale = 1) {
  const QPixmap shown = scale == 1 ? pixmap : pixmap.scaled(pixmap.size() * scale, Qt::IgnoreAspectRatio,
                                                             Qt::FastTransformation);
  const QString path = QDir(g_dir).filePath(name + QStringLiteral(".png"));
  std::printf("%s %s\n", shown.save(path) ? "saved" : "FAILED", qPrintable(path));
}

void showAndWait(QWidget& w) {
  w.show();
  if (!QTest::qWaitForWindowExposed(&w)) std::printf("window %s not exposed\n", qPrintable(w.windowTitle()));
  QTest::qWait(300);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  g_dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  QDir().mkpath(g_dir);

  // An owner away from the centre, to show the windows centre on the screen.
  QWidget owner;
  owner.setWindowTitle(QStringLiteral("owner"));
  owner.setGeometry(10, 10, 240, 120);
  showAndWait(owner);

  {
    Tform3 form3(&owner);
    showAndWait(form3);
    save(form3.grab(), QStringLiteral("opis"));
    save(form3.grab(), QStringLiteral("opis-x2"), 2);
    save(form3.screen()->grabWindow(0), QStringLiteral("opis-screen"));
    save(form3.RichEdit1->grab(), QStringLiteral("opis-text-top-x3"), 3);
    QScrollBar* bar = form3.RichEdit1->verticalScrollBar();
    for (int step = 1; bar->value() < bar->maximum(); ++step) {
      bar->setValue(bar->value() + bar->pageStep());
      QTest::qWait(100);
      save(form3.RichEdit1->grab(), QStringLiteral("opis-text-page%1-x3").arg(step), 3);
    }
    std::printf("opis at %d,%d frame %dx%d\n", form3.x(), form3.y(), form3.frameGeometry().width(),
                form3.frameGeometry().height());
  }
  {
    Tform2 form2(&owner);
    showAndWait(form2);
    save(form2.grab(), QStringLiteral("about"));
    save(form2.grab(), QStringLiteral("about-x2"), 2);
    save(form2.screen()->grabWindow(0), QStringLiteral("about-screen"));
    std::printf("about at %d,%d\n", form2.x(), form2.y());
    // Rest the pointer on the address for its hint (shown in the active
    // window); the real pointer is moved too where xdotool is at hand.
    form2.activateWindow();
    QTest::qWait(200);
    const QPoint spot = form2.Label4->mapToGlobal(QPoint(20, 5));
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(spot.x()),
                                                  QString::number(spot.y())});
    QTest::mouseMove(form2.Label4, QPoint(20, 5));
    QTest::qWait(1500);
    save(form2.screen()->grabWindow(0), QStringLiteral("about-hint-screen"));
  }
  return 0;
}
