// Every way the program is entered ends at the one guard: an exception out
// of an event handler, a queued call, a command run by its key, a change of
// a control, is shown in the error box, and the program goes on. The
// program's own application runs the tests, as it runs the program.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <stdexcept>
#include <string_view>

#include "optics/model.h"
#include "program/application.h"
#include "tests/support/main_window_fixture.h"
#include "window/error_box.h"

namespace {

const QString kInternal = window::internalErrorMessage(nullptr);

// A widget whose key handler fails as a library would.
class Failing : public QWidget {
 protected:
  void keyPressEvent(QKeyEvent*) override { throw std::out_of_range("vector::_M_range_check"); }
};

class Guard : public testing_support::MainWindowFixture {};

TEST_F(Guard, AnEventHandlersFailureIsShownAndTheNextEventIsHandled) {
  Failing failing;
  failing.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&failing));
  for (int i = 0; i < 2; ++i) {
    testing_support::MessageBoxCatcher boxes;
    QTest::keyClick(&failing, Qt::Key_A);
    EXPECT_EQ(boxes.waitForText(), kInternal) << "press " << i;
  }
}

TEST_F(Guard, AQueuedCallsFailureSpeaksTheUsersLanguageForTheModel) {
  testing_support::MessageBoxCatcher boxes;
  QMetaObject::invokeMethod(
      window.get(), [] { throw optics::ArithmeticError("model", FE_DIVBYZERO); }, Qt::QueuedConnection);
  EXPECT_EQ(boxes.waitForText(), window::arithmeticErrorMessage(optics::ArithmeticError("model", FE_DIVBYZERO)));
}

// A command run by its key, and a change of a control by its key: each
// failure shown, the window working on.
TEST_F(Guard, ACommandsAndAControlsFailuresAreShown) {
  struct Case {
    const char* failingStep;
    Qt::Key key;
    QWidget* to;
  };
  const Case cases[] = {{"showShortcuts", Qt::Key_F1, window.get()}, {"drawChart", Qt::Key_Right, wavelengthBar()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failingStep);
    window->setRoutineObserver([&](std::string_view step) {
      if (step == c.failingStep) throw std::runtime_error("failing on purpose");
    });
    testing_support::MessageBoxCatcher boxes;
    QTest::keyClick(c.to, c.key);
    EXPECT_EQ(boxes.waitForText(), kInternal);
  }
  window->setRoutineObserver({});
  const int before = window->experiment().wavelengthRow();
  QTest::keyClick(wavelengthBar(), Qt::Key_Right);
  EXPECT_EQ(window->experiment().wavelengthRow(), before + 1) << "the bar works on";
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("LANGUAGE", "");
  qputenv("LC_ALL", "C.UTF-8");
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  program::Application application(argc, argv);
  return RUN_ALL_TESTS();
}
