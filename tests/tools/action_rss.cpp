// Not a test: repeats one action of the real main window many times and
// prints, every 50 repetitions, the resident set, the heap's own figures and
// how many objects and widgets are alive, which tell what an action leaves
// behind. Runs on the platform of the environment.
// Usage: action_rss <save|language|menu|zoom|full|keys|measure> [repetitions]
#include <malloc.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>

#include "i18n/translation.h"
#include "program/application.h"
#include "render/layout.h"
#include "window/main_window.h"

namespace {

// Takes the figure from a line such as "VmRSS:   51234 kB": mid(6) cuts the label, trimmed() the
// padding, and the first word left is 51234. Gives -1 when the file cannot be opened or has no
// such line.
long rssKb() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : f.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
  }
  return -1;
}

// Counts o itself and then its descendants by recursion, so an object without children gives 1.
int objectsUnder(const QObject* o) {
  int n = 1;
  for (const QObject* c : o->children()) n += objectsUnder(c);
  return n;
}

// The objects alive by class and parent's class, with ACTION_RSS_CLASSES
// set: what an action leaves behind shows as a count that grows.
void classesUnder(const QObject* o, std::map<std::string, int>& counts) {
  ++counts[std::string(o->metaObject()->className()) + " <" +
           (o->parent() != nullptr ? o->parent()->metaObject()->className() : "") + ">"];
  for (const QObject* c : o->children()) classesUnder(c, counts);
}

void printClasses() {
  std::map<std::string, int> counts;
  classesUnder(qApp, counts);
  // Top-level widgets are not children of qApp, so the walk from it does not reach them and they
  // need their own.
  for (const QWidget* w : QApplication::topLevelWidgets()) classesUnder(w, counts);
  for (const auto& [name, n] : counts) {
    // Small groups are left out to keep the list short; a class that gains one object per
    // repetition is past 3 by the first printout at 50.
    if (n > 3) std::printf("  %d %s\n", n, name.c_str());
  }
}

int objectsAlive() {
  int n = objectsUnder(qApp);
  for (const QWidget* w : QApplication::topLevelWidgets()) n += objectsUnder(w);
  return n;
}

// Opens the pictures' menu as a right click does, and runs act on it.
void withPictureMenu(window::MainWindow& window, const std::function<void(QMenu&)>& act) {
  QWidget* client = window.findChild<QWidget*>(QStringLiteral("clientArea"));
  const QPoint at = render::kChartArea.center();
  // Armed before the event is sent: if the menu runs its own event loop, sendEvent does not return
  // until the menu closes, and only a timer already waiting can reach it. The lambda holds act by
  // reference, so it has to run before this function returns.
  QTimer::singleShot(0, [&] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      act(*menu);
      // act may have closed the menu already, as choose does with Return; one still open is closed
      // here.
      if (menu->isVisible()) menu->close();
    }
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, client->mapToGlobal(at));
  QApplication::sendEvent(client, &event);
  QCoreApplication::processEvents();
}

void choose(QMenu& menu, const QString& caption) {
  for (QAction* a : menu.actions()) {
    if (a->text() == caption) menu.setActiveAction(a);
  }
  QTest::keyClick(&menu, Qt::Key_Return);
}

void openSaveDialog(window::MainWindow& window) {
  withPictureMenu(window, [](QMenu& menu) {
    // Queued before choose, for the same reason as the menu's timer: a modal dialog would hold up
    // the code after it. Rejecting the dialog ends it without a file being chosen.
    QTimer::singleShot(0, [] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      (void)QTest::qWaitForWindowExposed(dialog);
      QCoreApplication::processEvents();
      dialog->reject();
    });
    choose(menu, i18n::translate("window", "Zapisz obraz…"));
  });
}

// Compares translated captions, so the Polish source text finds the command in either language. It
// ends the program with code 2 when there is no match, so callers use the result without a null
// check.
QAction* command(window::MainWindow& window, const char* caption) {
  for (QAction* a : window.actions()) {
    if (a->text() == i18n::translate("window", caption)) return a;
  }
  std::fprintf(stderr, "no command %s\n", caption);
  std::exit(2);
}

// Handling one event can post others, hence several passes; none of them waits for time to pass.
void settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

// Up to level 2, the fitted level, back to 1.
void zoomAround(window::MainWindow& window) {
  for (const char* caption : {"Powiększ", "Dopasuj do ekranu", "Rzeczywista wielkość"}) {
    command(window, caption)->trigger();
    settle();
  }
}

void fullScreenAndBack(window::MainWindow& window) {
  // The same command is triggered twice, the second time to undo the first, so each repetition
  // starts from the same state.
  for (int i = 0; i < 2; ++i) {
    command(window, "Pełny ekran")->trigger();
    settle();
  }
}

void openKeysWindow(window::MainWindow& window) {
  QTimer::singleShot(0, [] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (d == nullptr) return;
    (void)QTest::qWaitForWindowExposed(d);
    QCoreApplication::processEvents();
    d->done(1);
  });
  QTest::keyClick(&window, Qt::Key_F1);
  QCoreApplication::processEvents();
}

void measure(window::MainWindow& window) {
  QWidget* client = window.findChild<QWidget*>(QStringLiteral("clientArea"));
  QTest::keyClick(client, Qt::Key_M, Qt::ControlModifier);
  for (Qt::Key k : {Qt::Key_Right, Qt::Key_Space, Qt::Key_End, Qt::Key_Space, Qt::Key_Escape, Qt::Key_Escape}) {
    // The focus is looked up anew for each key, since the key before may have moved it; without a
    // focused widget the client area gets the key.
    QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : client, k);
  }
  settle();
}

void switchLanguage(window::MainWindow& window, int i) {
  // The count starts at 1, so repetition 1 sets Polish, 2 English, and so on in turn.
  window.setLanguage(i % 2 == 0 ? i18n::Language::kEnglish : i18n::Language::kPolish);
  QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  program::setUpApplication(application);
  const char* which = argc > 1 ? argv[1] : "save";
  const int repetitions = argc > 2 ? std::atoi(argv[2]) : 400;
  window::MainWindow window;
  window.show();
  (void)QTest::qWaitForWindowExposed(&window);
  QCoreApplication::processEvents();
  // The row for 0 is the baseline, taken before any action.
  std::printf("repetitions %4d  VmRSS %6ld kB  objects %d  widgets %lld\n", 0, rssKb(), objectsAlive(),
              static_cast<long long>(QApplication::allWidgets().size()));
  for (int i = 1; i <= repetitions; ++i) {
    if (std::strcmp(which, "save") == 0) {
      openSaveDialog(window);
    } else if (std::strcmp(which, "language") == 0) {
      switchLanguage(window, i);
    } else if (std::strcmp(which, "zoom") == 0) {
      zoomAround(window);
    } else if (std::strcmp(which, "full") == 0) {
      fullScreenAndBack(window);
    } else if (std::strcmp(which, "keys") == 0) {
      openKeysWindow(window);
    } else if (std::strcmp(which, "measure") == 0) {
      measure(window);
    } else {
      // Any other word, "menu" included, ends up here; the empty act leaves the closing to
      // withPictureMenu.
      withPictureMenu(window, [](QMenu&) {});
    }
    // What the program's event loop deletes once control returns to it
    // (animations stopped, windows closed); this loop is not that one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (i % 50 == 0) {
      // Hands free heap pages back to the system first, so that VmRSS reflects less of what was
      // merely freed.
      malloc_trim(0);
      const struct mallinfo2 mi = mallinfo2();
      std::printf("repetitions %4d  VmRSS %6ld kB  inuse %zu kB  free %zu kB  mmap %zu kB  objects %d  widgets %lld\n",
                  i, rssKb(), mi.uordblks / 1024, mi.fordblks / 1024, mi.hblkhd / 1024, objectsAlive(),
                  static_cast<long long>(QApplication::allWidgets().size()));
      // Being set is enough, even to an empty value.
      if (std::getenv("ACTION_RSS_CLASSES")) printClasses();
      std::fflush(stdout);
    }
  }
  return 0;
}
