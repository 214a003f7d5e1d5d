#pragma once
// Shared fixtures for tests of the real main window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/lambda.h"
#include "app/look.h"

namespace testing_support {

// A fresh main window per test, shown and exposed, under the C locale.
class MainWindowFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { app::setUpApplication(*qApp); }

  void SetUp() override {
    QLocale::setDefault(QLocale(QLocale::C));
    form = std::make_unique<TForm1>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QCoreApplication::processEvents();
  }

  void TearDown() override {
    form.reset();
    QLocale::setDefault(QLocale::system());
  }

  std::unique_ptr<TForm1> form;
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
