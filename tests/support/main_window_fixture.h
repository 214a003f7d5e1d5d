#pragma once
// Shared fixtures for tests of the real main window, which they drive through
// its controls as a user does.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "program/application.h"
#include "window/controls.h"
#include "window/main_window.h"

namespace testing_support {

// The drawing routines and handlers in the order the window ran them.
using Log = std::vector<std::string>;

// What a change runs: its handler, then the redraw of what depends on it.
inline Log changeLog(const char* handler) {
  Log log{handler};
  for (const char* routine : {"drawScreen", "drawChart", "drawApparatus"}) log.emplace_back(routine);
  return log;
}

// A fresh main window per test, shown and exposed, under the C locale.
class MainWindowFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { program::setUpApplication(*qApp); }

  void SetUp() override {
    QLocale::setDefault(QLocale(QLocale::C));
    window = std::make_unique<window::MainWindow>();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QCoreApplication::processEvents();
  }

  void TearDown() override {
    window.reset();
    QLocale::setDefault(QLocale::system());
  }

  template <class T = QWidget>
  T* child(const char* name) const {
    T* found = window->findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  window::ScrollBar* bar(const char* name) const { return child<window::ScrollBar>(name); }
  window::ScrollBar* wavelengthBar() const { return bar("wavelengthBar"); }
  window::ScrollBar* spacingBar() const { return bar("spacingBar"); }
  window::ScrollBar* distanceBar() const { return bar("distanceBar"); }
  window::ScrollBar* slitWidthBar() const { return bar("slitWidthBar"); }
  window::RadioGroup* slitWidthOption() const { return child<window::RadioGroup>("slitWidthOption"); }
  QWidget* clientArea() const { return child("clientArea"); }

  // The menu command with this caption, on the bar or in a menu of it.
  QAction* command(const QString& caption) const {
    for (QAction* a : window->menuBar()->actions()) {
      if (a->text() == caption) return a;
      if (a->menu() != nullptr) {
        for (QAction* item : a->menu()->actions()) {
          if (item->text() == caption) return item;
        }
      }
    }
    ADD_FAILURE() << "no command " << caption.toStdString();
    return nullptr;
  }

  // Runs act on the modal window of type Window once it is up, then the
  // command that opens it; says whether it came.
  template <class Window>
  static bool whileOpen(const std::function<void()>& open, const std::function<void(Window&)>& act) {
    bool came = false;
    QTimer::singleShot(0, [&] {
      auto* modal = qobject_cast<Window*>(QApplication::activeModalWidget());
      if (modal == nullptr) return;
      came = true;
      act(*modal);
    });
    open();
    QCoreApplication::processEvents();
    return came;
  }

  std::unique_ptr<window::MainWindow> window;
};

// Closes every message box as it comes up and keeps the text of the last.
class MessageBoxCatcher {
 public:
  MessageBoxCatcher() {
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        text_ = box->text();
        box->accept();
      }
    });
    poll_.start(10);
  }

  // The text of a box shown by now or within the time; empty if none came.
  QString waitForText(int milliseconds = 5000) {
    (void)QTest::qWaitFor([this] { return !text_.isEmpty(); }, milliseconds);
    return text_;
  }

 private:
  QTimer poll_;
  QString text_;
};

}  // namespace testing_support
