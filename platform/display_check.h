#pragma once

#include <QString>
#include <optional>

// Whether the program can show its window here, asked before Qt starts and
// right after: where it cannot, one line for the user instead of Qt's
// abort, a black window or a flood of warnings.
namespace platform {

// Before Qt starts: the options of the system's platform the program's
// pictures need (on Windows, FreeType for the texts). A QT_QPA_PLATFORM the
// user sets is kept.
void chooseToolkitOptions();

// Why no window can open here, in one line for the user, or nothing when a
// display is there to try. Looks at the environment only.
std::optional<QString> missingDisplay();

// While it lives, Qt's messages are held back. A platform that fails to
// start (an unknown QT_QPA_PLATFORM name, a display that refuses the
// connection) ends the program with one line on standard error and
// exitCode, where Qt would print its own lines and abort. Construct it
// before QApplication; when it goes, the messages held back are let out.
class DisplayFailureGuard {
 public:
  explicit DisplayFailureGuard(int exitCode);
  ~DisplayFailureGuard();
  DisplayFailureGuard(const DisplayFailureGuard&) = delete;
  DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;
};

// Once the application exists: why its window could not be seen here (no
// screen at all, a screen the window cannot be painted on), in one line
// for the user, or nothing.
std::optional<QString> unusableDisplay();

}  // namespace platform
