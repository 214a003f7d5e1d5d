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

#include "info/about_window.h"
#include "info/description_window.h"
#include "info/rich_text.h"

namespace {

QString g_dir;

void save(const QPixmap& pixmap, const QString& name, int scale = 1) {
  const QPixmap shown =
      scale == 1 ? pixmap : pixmap.scaled(pixmap.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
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
    info::DescriptionWindow description(&owner);
    auto* text = description.findChild<info::RichText*>(QStringLiteral("description"));
    showAndWait(description);
    save(description.grab(), QStringLiteral("description"));
    save(description.grab(), QStringLiteral("description-x2"), 2);
    save(description.screen()->grabWindow(0), QStringLiteral("description-screen"));
    save(text->grab(), QStringLiteral("description-text-top-x3"), 3);
    QScrollBar* bar = text->verticalScrollBar();
    for (int step = 1; bar->value() < bar->maximum(); ++step) {
      bar->setValue(bar->value() + bar->pageStep());
      QTest::qWait(100);
      save(text->grab(), QStringLiteral("description-text-page%1-x3").arg(step), 3);
    }
    std::printf("description at %d,%d frame %dx%d\n", description.x(), description.y(),
                description.frameGeometry().width(), description.frameGeometry().height());
  }
  {
    info::AboutWindow about(&owner);
    auto* address = about.findChild<QLabel*>(QStringLiteral("address"));
    showAndWait(about);
    save(about.grab(), QStringLiteral("about"));
    save(about.grab(), QStringLiteral("about-x2"), 2);
    save(about.screen()->grabWindow(0), QStringLiteral("about-screen"));
    std::printf("about at %d,%d\n", about.x(), about.y());
    // Rest the pointer on the address for its hint (shown in the active
    // window); the real pointer is moved too where xdotool is at hand.
    about.activateWindow();
    QTest::qWait(200);
    const QPoint spot = address->mapToGlobal(QPoint(20, 5));
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QString::number(spot.x()), QString::number(spot.y())});
    QTest::mouseMove(address, QPoint(20, 5));
    QTest::qWait(1500);
    save(about.screen()->grabWindow(0), QStringLiteral("about-hint-screen"));
  }
  return 0;
}
