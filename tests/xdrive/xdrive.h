#pragma once
// Drives a real program through an X server, as a person at the keyboard and
// mouse would: a private Xvfb, the program as a child process, input through
// XTest, pictures read back with XGetImage. Nothing here reaches inside the
// program.

#include <sys/types.h>

#include <QImage>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QString>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using Display = struct _XDisplay;  // as <X11/Xlib.h> declares it

namespace xdrive {

using Clock = std::chrono::steady_clock;
using Ms = std::chrono::duration<double, std::milli>;

void sleepMs(double milliseconds);

// The full path of a program found on PATH, or the name as it is.
std::string findInPath(const std::string& name);

// Asks probe() every pollMs until it gives something true (true, or an
// optional with a value), at most timeoutMs; returns its last answer.
template <class Probe>
auto waitFor(double timeoutMs, Probe&& probe, double pollMs = 2) {
  const auto deadline = Clock::now() + Ms(timeoutMs);
  for (;;) {
    auto answer = probe();
    if (answer || Clock::now() >= deadline) return answer;
    sleepMs(pollMs);
  }
}

// A fault of the driver's own or of its surroundings (no X server, no
// window), as opposed to a finding about the program under test.
class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A private Xvfb with one 24-bit screen, on a display number it picks itself.
class XServer {
 public:
  explicit XServer(int width = 1024, int height = 768);
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  const std::string& name() const { return name_; }  // ":N"

 protected:
  // Starts a server that writes its display number on -displayfd.
  XServer(const std::vector<std::string>& command, const std::vector<std::string>& environment);

 private:
  pid_t pid_ = -1;
  std::string name_;
};

// A screen whose size changes as a projector plugged in changes it:
// `xrandr -s 1024x768` on it works (Xvfb keeps its one size). A nested
// Xephyr in a private Xvfb of its own.
class ResizableXServer {
 public:
  ResizableXServer(int width, int height);
  const std::string& name() const { return nested_.name(); }
  // Sets the screen's size with xrandr; false when xrandr refuses it.
  bool resize(int width, int height) const;

 private:
  struct Nested : XServer {
    Nested(const std::string& host, int width, int height);
  };
  XServer host_;
  Nested nested_;
};

// A child process on the given display, with QT_QPA_PLATFORM unset and its
// standard error kept in a file for the report; extra variables are added to
// (or replace those of) the environment.
class Process {
 public:
  Process(const std::string& executable, const std::string& display, const std::vector<std::string>& arguments = {},
          const std::vector<std::string>& environment = {});
  ~Process();  // kills a process still running
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  pid_t pid() const { return pid_; }
  bool alive();
  // The exit code (128 + signal for a signal), or nothing if it has not
  // ended within the time.
  std::optional<int> waitExit(double timeoutMs);
  void kill();
  std::string standardError() const;
  // "exit code N" or "killed by signal N", with the standard error if any.
  std::string describeEnd() const;

 private:
  void reap(int status);
  pid_t pid_ = -1;
  std::optional<int> exitCode_;
  std::optional<int> signal_;
  std::string stderrPath_;
};

// Memory figures from /proc/<pid>/status, in KiB.
struct Memory {
  long rssKiB = 0;   // VmRSS
  long peakKiB = 0;  // VmHWM
  // VmRSS's parts: the heap and other private memory, the program's files
  // (libraries, fonts), memory shared with the X server (the window's
  // pixels).
  long anonKiB = 0, fileKiB = 0, sharedKiB = 0;
};
Memory readMemory(pid_t pid);

// What became of a round trip through a program's event handling; see
// XConnection::waitHandled.
enum class Handled { Yes, TimedOut, Gone, Covered };
const char* handledName(Handled handled);

enum class WindowKind { Normal, Dialog, PopupMenu, Tooltip, Other };
const char* kindName(WindowKind kind);

struct TopLevel {
  unsigned long id = 0;
  QString title;
  WindowKind kind = WindowKind::Other;
  QRect geometry;  // in root coordinates
  pid_t pid = 0;   // from _NET_WM_PID, 0 if absent
};

// One connection to the X server: finding windows, sending input, reading
// pixels.
class XConnection {
 public:
  explicit XConnection(const std::string& display);
  ~XConnection();
  XConnection(const XConnection&) = delete;
  XConnection& operator=(const XConnection&) = delete;

  Display* display() const { return display_; }

  // The top-level windows, bottom to top: the mapped children of the root,
  // or under a window manager the program's windows inside its frames.
  std::vector<TopLevel> topLevels();
  // A top-level's place and size in root coordinates; null when it is not
  // mapped.
  QRect geometryOf(unsigned long window);
  // Waits for a mapped top-level of the process with this title.
  std::optional<TopLevel> waitForWindow(pid_t pid, const QString& title, double timeoutMs);

  // Keys by keysym (XK_...). withShift holds Shift around the key.
  void key(unsigned long keysym, bool withShift = false);
  void keyDown(unsigned long keysym);
  void keyUp(unsigned long keysym);
  // The key with Ctrl held (Ctrl+plus is Ctrl+Shift+= on the keyboards of
  // Xvfb and Polish ones).
  void keyWithControl(unsigned long keysym, bool withShift = false);
  void moveTo(QPoint root);
  void buttonDown(int button);
  void buttonUp(int button);
  // Held for holdMs between press and release, so that a repeat can start.
  void click(QPoint root, int button = 1, int holdMs = 0);
  // Presses at from, moves in steps to to, releases there.
  void drag(QPoint from, QPoint to, int steps, double stepMs);
  // Wheel notches: positive turns away from the user (button 4).
  void wheel(QPoint root, int notches);
  // Asks a window to close as a window manager's close box does.
  void requestClose(unsigned long window);
  // Hides the window and shows it again: it must paint what it uncovers.
  void unmapAndMap(unsigned long window);
  void raiseAndFocus(unsigned long window);
  // Asks for the window at this place, as a title-bar drag does.
  void moveWindow(unsigned long window, QPoint to);

  // A window manager's frame around a window, as it announces it; none
  // before it does or without one.
  QMargins frameExtents(unsigned long window);
  bool windowManagerRuns();
  // Waits until the window manager has handled everything sent to it.
  Handled waitWindowManagerHandled(double timeoutMs = 20000);

  // The window that owns a selection ("CLIPBOARD"), 0 for none.
  unsigned long selectionOwner(const char* selection);

  // The window that has the keyboard focus (0 for none or the pointer root).
  unsigned long inputFocus();
  bool waitForFocus(unsigned long window, double timeoutMs);

  // Asks the window's program for the _NET_WM_PING answer and waits for it.
  // Under wine, which repaints an exposed window from its own copy without
  // the program, this is the round trip through the program's thread: it
  // answers when the thread next looks at its messages, after those it had
  // taken before.
  bool waitPinged(unsigned long window, double timeoutMs = 20000);

  // Flushes the requests and waits until the server has handled them.
  void sync();
  // Waits until the program that owns the window has handled everything
  // sent to it so far and has put on the screen what that left to paint:
  // the point after which what the program did with the input can be
  // looked at (tests/support/handled.h). Gone when the window has been
  // unmapped or destroyed on the way.
  Handled waitHandled(unsigned long window, double timeoutMs = 20000);

  // Pixels of a rectangle of a window, in window coordinates, as RGB32.
  QImage grab(unsigned long window, const QRect& area);
  QImage grabRoot(const QRect& area);
  QRect screen() const;

 private:
  unsigned keycode(unsigned long keysym);
  unsigned long clientIn(unsigned long window);
  QRect rootGeometry(unsigned long window);
  Display* display_ = nullptr;
  unsigned long root_ = 0;
};

// Saves a picture in the build tree, beside the running driver, and returns
// the full path.
std::string savePng(const QImage& image, const std::string& name);

}  // namespace xdrive
