#pragma once

#include <QString>
#include <optional>

class QApplication;

namespace app {

// Names the program for the desktop, gives it its icon and its own look.
void setUpApplication(QApplication& application);

// Why no window can open here, in one line for the user, or nothing when a
// display is there to try. Looks at the environment only.
std::optional<QString> missingDisplay();

// While it lives, a display that refuses the connection ends the program
// with one line on standard error and kExitUsage, where Qt would print its
// own lines and abort. Construct it before QApplication and drop it after.
class DisplayFailureGuard {
 public:
  DisplayFailureGuard();
  ~DisplayFailureGuard();
  DisplayFailureGuard(const DisplayFailureGuard&) = delete;
  DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;
};

}  // namespace app
