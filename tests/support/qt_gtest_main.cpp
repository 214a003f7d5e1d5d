// GoogleTest main for every test binary: a QApplication exists for the whole
// run, on the offscreen platform unless the environment chooses another, in
// the C locale.
#include <gtest/gtest.h>

#include <QApplication>
#include <QtGlobal>

int main(int argc, char** argv) {
  // The program speaks the language of the user's locale: the tests, and
  // the real program they start, run in the C locale whatever the user's.
  qputenv("LANGUAGE", "");
  qputenv("LC_ALL", "C.UTF-8");
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
