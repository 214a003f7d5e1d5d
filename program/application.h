#pragma once

#include <QApplication>

namespace program {

// The program's application: every event it delivers goes through the one
// guard (window::runGuarded), so that whatever escapes a handler is shown in
// the error box and the program goes on.
class Application : public QApplication {
 public:
  Application(int& argc, char** argv) : QApplication(argc, argv) {}
  bool notify(QObject* receiver, QEvent* event) override;
};

// Names the program for the desktop, gives it its icon and its own look.
void setUpApplication(QApplication& application);

}  // namespace program
