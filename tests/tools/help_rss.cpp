// Not a test: opens and closes the Help windows of the real main window many
// times and prints, every 50 openings, the resident set and the heap's own
// figures (in use against free), which tell memory still held from a
// fragmented heap. Runs on the platform of the environment.
// Usage: help_rss <description|about|both> [openings]
#include <malloc.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "program/application.h"
#include "window/main_window.h"

namespace {

long rssKb() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : f.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
  }
  return -1;
}

// Opens one window through its menu command; closes it as soon as it has
// been shown and painted.
void openAndClose(QAction* action) {
  QTimer::singleShot(0, [] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!d) return;
    (void)QTest::qWaitForWindowExposed(d);
    QCoreApplication::processEvents();
    d->done(1);
  });
  action->trigger();
  QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  program::setUpApplication(application);
  const char* which = argc > 1 ? argv[1] : "both";
  const int openings = argc > 2 ? std::atoi(argv[2]) : 400;
  window::MainWindow window;
  window.show();
  (void)QTest::qWaitForWindowExposed(&window);
  QMenu* help = window.menuBar()->actions().at(1)->menu();
  QAction* description = help->actions().at(0);
  QAction* about = help->actions().at(1);
  QCoreApplication::processEvents();
  std::printf("openings %4d  VmRSS %6ld kB\n", 0, rssKb());
  for (int i = 1; i <= openings; ++i) {
    if (std::strcmp(which, "about") != 0) openAndClose(description);
    if (std::strcmp(which, "description") != 0) openAndClose(about);
    if (i % 50 == 0) {
      const struct mallinfo2 mi = mallinfo2();
      std::printf(
          "openings %4d  VmRSS %6ld kB  arena %zu kB  inuse %zu kB  free %zu kB"
          "  mmap %zu kB\n",
          i, rssKb(), mi.arena / 1024, mi.uordblks / 1024, mi.fordblks / 1024, mi.hblkhd / 1024);
      std::fflush(stdout);
    }
  }
  return 0;
}
