// What a window builds afresh on every use (the Help windows, the save
// dialog, the pictures' menu) it destroys again, and a language switch
// rebuilds only texts: done hundreds of times, each must leave the resident
// set where it was.
#include <gtest/gtest.h>
#include <malloc.h>

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>
#include <ostream>

#include "i18n/translation.h"
#include "render/layout.h"
#include "tests/support/main_window_fixture.h"

#if defined(__SANITIZE_ADDRESS__)
#define LUMORA_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMORA_UNDER_ASAN 1
#endif
#endif

namespace {

// VmRSS of this process in KiB, once the heap has handed back what it holds
// free (whether a freed window's large buffers happen to sit at the top of
// the heap is not growth); -1 if it cannot be read.
long residentKiB() {
  malloc_trim(0);
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) {
      bool ok = false;
      const long kib = line.mid(6).trimmed().split(' ').first().toLong(&ok);
      return ok ? kib : -1;
    }
  }
  return -1;
}

class WindowMemory;

struct Repeated {
  const char* name;
  // Does it once; false when what it opens did not come.
  bool (WindowMemory::*once)(int repetition);
  long boundKiB;
};

void PrintTo(const Repeated& r, std::ostream* os) { *os << r.name; }

class WindowMemory : public testing_support::MainWindowFixture, public ::testing::WithParamInterface<Repeated> {
 public:
  bool description(int) { return openAndClose(QStringLiteral("Opis programu")); }
  bool about(int) { return openAndClose(QStringLiteral("O programie")); }

  // "Zapisz obraz…" from the pictures' menu, the dialog shown, then
  // cancelled.
  bool saveDialog(int) {
    bool shown = false;
    withPictureMenu([&](QMenu& menu) {
      QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        shown = QTest::qWaitForWindowExposed(dialog);
        QCoreApplication::processEvents();
        dialog->reject();
      });
      choose(menu, i18n::translate("window", "Zapisz obraz…"));
    });
    return shown;
  }

  // Polish and English in turn, as the pictures' menu switches them.
  bool language(int repetition) {
    bool shown = false;
    const i18n::Language next = repetition % 2 == 0 ? i18n::Language::kEnglish : i18n::Language::kPolish;
    withPictureMenu([&](QMenu& menu) {
      // The languages are a submenu: opened by the keyboard at its first,
      // Polish, English next.
      for (QAction* a : menu.actions()) {
        if (a->menu() != nullptr) menu.setActiveAction(a);
      }
      QTest::keyClick(&menu, Qt::Key_Right);
      auto* languages = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      shown = languages != nullptr && languages != &menu;
      if (!shown) return;
      if (next == i18n::Language::kEnglish) QTest::keyClick(languages, Qt::Key_Down);
      QTest::keyClick(languages, Qt::Key_Return);
    });
    return shown && i18n::current().language == next;
  }

  bool pictureMenu(int) {
    bool shown = false;
    withPictureMenu([&](QMenu&) { shown = true; });
    return shown;
  }

 private:
  // Runs the menu command and closes its window once it has been shown and
  // painted. Says whether the window came up.
  bool openAndClose(const QString& caption) {
    bool shown = false;
    QTimer::singleShot(0, window.get(), [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      shown = dialog->windowTitle() == caption && QTest::qWaitForWindowExposed(dialog);
      QCoreApplication::processEvents();
      dialog->done(1);
    });
    command(caption)->trigger();
    QCoreApplication::processEvents();
    return shown;
  }

  // The pictures' menu as a right click on the chart asks for it; act runs
  // while it is up, and whatever is left open of it is closed.
  void withPictureMenu(const std::function<void(QMenu&)>& act) {
    const QPoint at = render::kChartArea.center();
    QTimer::singleShot(0, [&] {
      if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        act(*menu);
        if (menu->isVisible()) menu->close();
      }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, clientArea()->mapToGlobal(at));
    QApplication::sendEvent(clientArea(), &event);
    QCoreApplication::processEvents();
  }

  static void choose(QMenu& menu, const QString& caption) {
    for (QAction* a : menu.actions()) {
      if (a->text() == caption) menu.setActiveAction(a);
    }
    QTest::keyClick(&menu, Qt::Key_Return);
  }
};

TEST_P(WindowMemory, ResidentSetStaysFlatOverHundredsOfRepetitions) {
#ifdef LUMORA_UNDER_ASAN
  GTEST_SKIP() << "the sanitizer's allocator holds freed memory back; "
                  "the resident set says nothing here";
#endif
  const Repeated& r = GetParam();
  const auto once = [&](int i) {
    const bool done = (this->*r.once)(i);
    // What the program's own event loop deletes once control is back in it
    // (an animation stopped, a model's helpers); this test's loop is not it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return done;
  };
  // The first repetitions fill what is built once and kept on purpose:
  // fonts, glyphs, the style's pieces for these colours, the other
  // language's translations.
  constexpr int kWarmUp = 20;
  for (int i = 0; i < kWarmUp; ++i) ASSERT_TRUE(once(i)) << "warm-up repetition " << i;

  const long before = residentKiB();
  ASSERT_GT(before, 0) << "no VmRSS in /proc/self/status";
  constexpr int kRepetitions = 300;
  for (int i = 0; i < kRepetitions; ++i) ASSERT_TRUE(once(i)) << "repetition " << i;
  const long grownKiB = residentKiB() - before;
  RecordProperty("resident_growth_kib", static_cast<int>(grownKiB));
  EXPECT_LE(grownKiB, r.boundKiB) << kRepetitions << " repetitions of " << r.name << " grew the resident set by "
                                  << grownKiB << " KiB (from " << before << " KiB)";
}

// When every opening left its button face and scroll-bar parts in the
// pixmap cache, 300 openings of a Help window grew the resident set by 2.4
// MiB (About) and 3.1 MiB (description) here, 4.8 and 6.3 MiB on an X
// server; without that, by at most 36 KiB here and 92 KiB on an X server:
// 512 KiB is well above that noise. The save dialog left its icons, its
// combo boxes' and header's pieces and a new header icon of every paint in
// the cache: 300 openings grew it by 2.7 MiB on an X server; now by 40 KiB.
// Menus and language switches moved it by under 50 KiB. The three are held
// to 100 KiB.
INSTANTIATE_TEST_SUITE_P(Window, WindowMemory,
                         ::testing::Values(Repeated{"Description", &WindowMemory::description, 512},
                                           Repeated{"About", &WindowMemory::about, 512},
                                           Repeated{"SaveDialog", &WindowMemory::saveDialog, 100},
                                           Repeated{"LanguageSwitch", &WindowMemory::language, 100},
                                           Repeated{"PictureMenu", &WindowMemory::pictureMenu, 100}),
                         [](const ::testing::TestParamInfo<Repeated>& info) { return std::string(info.param.name); });

}  // namespace
