// Each Help command builds its window afresh and destroys it on close; doing
// that hundreds of times must leave the resident set where it was.
#include <gtest/gtest.h>
#include <malloc.h>

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <ostream>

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

struct HelpCommand {
  const char* name;
  const char* caption;  // of the menu command and of its window
};

void PrintTo(const HelpCommand& c, std::ostream* os) { *os << c.name; }

class HelpWindowMemory : public testing_support::MainWindowFixture, public ::testing::WithParamInterface<HelpCommand> {
 protected:
  // Runs the menu command and closes its window once it has been shown and
  // painted. Returns the caption of the window that came up, empty if none.
  QString openAndClose() {
    shown_.clear();
    QTimer::singleShot(0, window.get(), [this] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      shown_ = dialog->windowTitle();
      (void)QTest::qWaitForWindowExposed(dialog);
      QCoreApplication::processEvents();
      dialog->done(1);
    });
    command(QString::fromUtf8(GetParam().caption))->trigger();
    QCoreApplication::processEvents();
    return shown_;
  }

 private:
  QString shown_;
};

TEST_P(HelpWindowMemory, ResidentSetStaysFlatOverHundredsOfOpenings) {
#ifdef LUMORA_UNDER_ASAN
  GTEST_SKIP() << "the sanitizer's allocator holds freed memory back; "
                  "the resident set says nothing here";
#endif
  const QString caption = QString::fromUtf8(GetParam().caption);
  // The first openings fill what is built once and kept on purpose: fonts,
  // glyphs, the style's pieces for these colours.
  constexpr int kWarmUp = 20;
  for (int i = 0; i < kWarmUp; ++i) ASSERT_EQ(openAndClose(), caption) << "warm-up opening " << i;

  const long before = residentKiB();
  ASSERT_GT(before, 0) << "no VmRSS in /proc/self/status";
  constexpr int kOpenings = 300;
  for (int i = 0; i < kOpenings; ++i) ASSERT_EQ(openAndClose(), caption) << "opening " << i;
  const long grownKiB = residentKiB() - before;
  RecordProperty("resident_growth_kib", static_cast<int>(grownKiB));

  // When every opening left its button face and scroll-bar parts in the
  // pixmap cache, 300 openings grew the resident set by 2.4 MiB (About) and
  // 3.1 MiB (description) here, 4.8 and 6.3 MiB on an X server. Without
  // that, runs moved it by at most 36 KiB here and 92 KiB on an X server.
  // 512 KiB is well above that noise and under a quarter of the smallest
  // growth the fault gave.
  constexpr long kBoundKiB = 512;
  EXPECT_LT(grownKiB, kBoundKiB) << kOpenings << " openings of \"" << GetParam().caption
                                 << "\" grew the resident set by " << grownKiB << " KiB (from " << before << " KiB)";
}

INSTANTIATE_TEST_SUITE_P(HelpMenu, HelpWindowMemory,
                         ::testing::Values(HelpCommand{"Description", "Opis programu"},
                                           HelpCommand{"About", "O programie"}),
                         [](const ::testing::TestParamInfo<HelpCommand>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
