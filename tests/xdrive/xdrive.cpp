/*
 * Runs X servers and a program as child processes, then drives the program from outside as a user
 * would and looks at what it shows. The server has to be up first, because its display name goes
 * both to the program's environment and to the connection that sends input, finds windows and
 * grabs pixels. Input is flushed to the server but not awaited, so a caller needs one of the wait
 * methods before judging the effect. Setup failures throw DriverError, while losing the X server
 * ends the driver with status 2.
 */
#include "tests/xdrive/xdrive.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/support/handled.h"

namespace xdrive {

// Zero and negative times return at once, so callers may pass a computed remainder without
// checking it.
void sleepMs(double milliseconds) {
  if (milliseconds > 0) std::this_thread::sleep_for(Ms(milliseconds));
}

// Found before fork: the child of a threaded program should only exec.
std::string findInPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  // Without a PATH in the environment the two standard directories are searched.
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    const std::string candidate = dir + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  // Nothing found: the bare name goes back. execv does no PATH search, so the child normally exits
  // with 127 and the XServer constructor reports that the server did not start.
  return name;
}

namespace {

// In the child between fork and exec: die with the driver, so a driver
// killed by a test timeout leaves no server or program behind.
void dieWithParent() { prctl(PR_SET_PDEATHSIG, SIGKILL); }

// If the open fails, the descriptor stays as inherited and the child goes on. The mode counts only
// with O_CREAT, which the callers here do not pass.
void redirect(int fd, const char* path, int flags) {
  const int f = open(path, flags, 0600);
  if (f >= 0) {
    dup2(f, fd);
    close(f);
  }
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Windows come and go while we look at them; a request about one that has
// just gone fails harmlessly and must not end the driver.
int ignoreXError(Display*, XErrorEvent*) { return 0; }

// The server itself went away (killed from outside): nothing to test any
// more, and no finding about the program either.
int serverGone(Display*) {
  // _exit does not flush stdio, so results already printed would be lost without this.
  std::fflush(stdout);
  std::fprintf(stderr, "driver error: the X server went away\n");
  // Skips destructors, which would talk to the dead server again; the children end through
  // dieWithParent instead.
  _exit(2);
}

}  // namespace

// ---------------------------------------------------------------- XServer

XServer::XServer(int width, int height)
    : XServer({findInPath("Xvfb"), "-screen", "0", std::to_string(width) + "x" + std::to_string(height) + "x24",
               "-nolisten", "tcp", "-noreset"},
              {}) {}

// Starts the command with a pipe for its answer and returns once the server has told its display
// number. The command must hold at least the program, since the extra words are inserted after the
// first one.
XServer::XServer(const std::vector<std::string>& command, const std::vector<std::string>& environment) {
  int fds[2];
  if (pipe(fds) != 0) throw DriverError("pipe failed");
  std::vector<std::string> words = command;
  words.insert(words.begin() + 1, {"-displayfd", std::to_string(fds[1])});
  std::vector<char*> argv;
  // argv points into the strings of words, so words must not change from here until the exec.
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  pid_ = fork();
  if (pid_ < 0) throw DriverError("fork failed");
  if (pid_ == 0) {
    dieWithParent();
    // Only the write end matters to the server. It stays open across the exec because pipe sets no
    // close-on-exec flag.
    close(fds[0]);
    redirect(STDOUT_FILENO, "/dev/null", O_WRONLY);
    redirect(STDERR_FILENO, "/dev/null", O_WRONLY);
    // putenv keeps the pointer instead of copying; the strings live in the child's copy of the
    // memory until the exec replaces it.
    for (const std::string& e : environment) putenv(const_cast<char*>(e.c_str()));
    execv(argv[0], argv.data());
    // Reached only if the exec failed. exit would run the parent's exit handlers and flush its
    // copied stdio buffers a second time.
    _exit(127);
  }
  // With the parent's copy closed, a server that dies makes read return 0. Otherwise a failed
  // start would take the full 20 seconds to notice.
  close(fds[1]);
  // The server writes the display number once it accepts connections.
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  const auto deadline = Clock::now() + std::chrono::seconds(20);
  while (Clock::now() < deadline) {
    // Waits in slices of 100 ms so that the deadline is looked at again even when nothing arrives.
    if (poll(&p, 1, 100) > 0) {
      char buffer[32];
      const ssize_t n = read(fds[0], buffer, sizeof buffer);
      if (n <= 0) break;
      number.append(buffer, static_cast<size_t>(n));
      // The number may come in pieces; the newline marks its end.
      if (number.find('\n') != std::string::npos) break;
    }
  }
  close(fds[0]);
  while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
  // Empty after a failed exec, an early death of the server or a timeout alike.
  if (number.empty()) {
    ::kill(pid_, SIGTERM);
    // The destructor does not run for an object whose constructor throws, so the child has to be
    // stopped and collected here.
    waitpid(pid_, nullptr, 0);
    throw DriverError(words[0] + " did not start (are the xvfb and xserver-xephyr packages installed?)");
  }
  // An answer of "7" and a newline becomes ":7", the form that DISPLAY and XOpenDisplay take.
  name_ = ":" + number;
}

// Xephyr is itself a client of the host server, which it finds through DISPLAY, so the host must
// be running before this is built.
ResizableXServer::Nested::Nested(const std::string& host, int width, int height)
    : XServer({findInPath("Xephyr"), "-screen", std::to_string(width) + "x" + std::to_string(height), "-resizeable",
               "-nolisten", "tcp", "-noreset"},
              {"DISPLAY=" + host}) {}

// The host is large enough for the nested screen's window at any size.
ResizableXServer::ResizableXServer(int width, int height)
    : host_(width + 64, height + 64), nested_(host_.name(), width, height) {}

// Blocks until xrandr ends. False covers a size that xrandr refuses as well as an xrandr that
// cannot be run.
bool ResizableXServer::resize(int width, int height) const {
  const std::string command =
      "DISPLAY=" + name() + " xrandr -s " + std::to_string(width) + "x" + std::to_string(height) + " >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

XServer::~XServer() {
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    // Collects the child so that no zombie stays behind, and returns only when the server has
    // really ended.
    waitpid(pid_, nullptr, 0);
  }
}

// ---------------------------------------------------------------- Process

Process::Process(const std::string& executable, const std::string& display, const std::vector<std::string>& arguments,
                 const std::vector<std::string>& extraEnvironment) {
  // mkstemp overwrites the X characters with a unique name, so this must be a writable array.
  char path[] = "/tmp/xdrive-stderr-XXXXXX";
  const int f = mkstemp(path);
  if (f < 0) throw DriverError("cannot create a file for the standard error");
  // Only the existing file is needed: the child opens it again by name, without O_CREAT.
  close(f);
  stderrPath_ = path;
  // The environment as it is, on our display, with Qt left to pick its
  // platform (xcb).
  std::vector<std::string> environment;
  // Tells whether an inherited variable gives way to one set below. Dropping it avoids two entries
  // of one name, where it is unclear which one a program reads.
  const auto replaced = [&](const std::string& entry) {
    if (entry.rfind("DISPLAY=", 0) == 0 || entry.rfind("QT_QPA_PLATFORM=", 0) == 0) return true;
    for (const std::string& extra : extraEnvironment) {
      // Compares the name including its equals sign: an extra "LANG=C" drops "LANG=de" but keeps
      // "LANGUAGE=de". Extra entries must have the form NAME=value, as one without the sign gives
      // an empty prefix, which matches everything.
      if (entry.rfind(extra.substr(0, extra.find('=') + 1), 0) == 0) return true;
    }
    return false;
  };
  for (char** e = environ; *e; ++e) {
    if (!replaced(*e)) environment.push_back(*e);
  }
  environment.push_back("DISPLAY=" + display);
  environment.insert(environment.end(), extraEnvironment.begin(), extraEnvironment.end());
  std::vector<char*> envp;
  // envp points into environment, which must be complete by now. Both arrays are built before the
  // fork so that the child allocates nothing.
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::vector<std::string> words{executable};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_ = fork();
  if (pid_ < 0) throw DriverError("fork failed");
  if (pid_ == 0) {
    dieWithParent();
    redirect(STDOUT_FILENO, "/dev/null", O_WRONLY);
    redirect(STDERR_FILENO, path, O_WRONLY | O_TRUNC);
    // execve searches no PATH, so the executable has to be given as a path. If it cannot be run,
    // the caller sees exit code 127.
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
}

Process::~Process() {
  // The program must be gone before its error file is removed; for one that has already ended this
  // does nothing.
  kill();
  std::remove(stderrPath_.c_str());
}

// Records how the program ended. A signal also sets an exit code, 128 plus its number as shells
// do, so SIGKILL (9) gives 137. A set exitCode_ is what marks the process as ended elsewhere.
void Process::reap(int status) {
  if (WIFEXITED(status)) {
    exitCode_ = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    signal_ = WTERMSIG(status);
    exitCode_ = 128 + *signal_;
  }
}

// Asks without blocking and collects the child if it has ended, so a mere question can change the
// state. Once collected, the pid may belong to another process, hence the early return on a known
// exit code.
bool Process::alive() {
  if (exitCode_) return false;
  int status = 0;
  const pid_t r = waitpid(pid_, &status, WNOHANG);
  if (r == pid_) {
    reap(status);
    return false;
  }
  return true;
}

// alive() stores the exit code as soon as it sees the end, so the code is there when the wait
// succeeds. A timeout gives nullopt and leaves the program running.
std::optional<int> Process::waitExit(double timeoutMs) {
  if (!waitFor(
          timeoutMs, [this] { return !alive(); }, 5))
    return std::nullopt;
  return exitCode_;
}

void Process::kill() {
  // alive() comes first so that the signal cannot hit a pid that was already collected. SIGKILL
  // cannot be caught, so the blocking wait below comes to an end.
  if (pid_ > 0 && alive()) {
    ::kill(pid_, SIGKILL);
    int status = 0;
    if (waitpid(pid_, &status, 0) == pid_) reap(status);
  }
}

// Reads the file anew at each call, so on a running program it gives what has been written so far.
std::string Process::standardError() const { return readFile(stderrPath_); }

std::string Process::describeEnd() const {
  std::string text;
  // The signal is asked first because reap() sets an exit code for a signal too.
  if (signal_) {
    text = "killed by signal " + std::to_string(*signal_) + " (" + strsignal(*signal_) + ")";
  } else if (exitCode_) {
    text = "exit code " + std::to_string(*exitCode_);
  } else {
    text = "still running";
  }
  // A sanitizer's report can run to thousands of lines: its head says what,
  // its last lines sum it up.
  std::vector<std::string> lines;
  std::stringstream err(standardError());
  for (std::string line; std::getline(err, line);) lines.push_back(line);
  if (lines.empty()) return text;
  text += "; its standard error:";
  constexpr size_t kHead = 120, kTail = 10;
  for (size_t i = 0; i < lines.size(); ++i) {
    // With 500 lines, 0 to 119 are printed, then a note about 370 left out, and i jumps to 490 for
    // the last ten. Up to 130 lines are printed whole.
    if (i == kHead && lines.size() > kHead + kTail) {
      text += "\n[... " + std::to_string(lines.size() - kHead - kTail) + " lines ...]";
      i = lines.size() - kTail;
    }
    text += "\n" + lines[i];
  }
  return text;
}

// ---------------------------------------------------------------- /proc

Memory readMemory(pid_t pid) {
  // Fields whose line is absent keep their initial value; so do all of them if the process is gone
  // and the file cannot be opened.
  Memory m;
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line)) {
    // atol skips the blanks after the label and stops at the unit, so "VmRSS:   5120 kB" gives
    // 5120.
    if (line.rfind("VmRSS:", 0) == 0) m.rssKiB = std::atol(line.c_str() + 6);
    if (line.rfind("VmHWM:", 0) == 0) m.peakKiB = std::atol(line.c_str() + 6);
    if (line.rfind("RssAnon:", 0) == 0) m.anonKiB = std::atol(line.c_str() + 8);
    if (line.rfind("RssFile:", 0) == 0) m.fileKiB = std::atol(line.c_str() + 8);
    if (line.rfind("RssShmem:", 0) == 0) m.sharedKiB = std::atol(line.c_str() + 9);
  }
  return m;
}

// ---------------------------------------------------------------- windows

const char* kindName(WindowKind kind) {
  switch (kind) {
    case WindowKind::Normal:
      return "normal";
    case WindowKind::Dialog:
      return "dialog";
    case WindowKind::PopupMenu:
      return "popup menu";
    case WindowKind::Tooltip:
      return "tooltip";
    case WindowKind::Other:
      return "other";
  }
  return "?";
}

XConnection::XConnection(const std::string& display) {
  // Both handlers belong to the whole process, not to this connection. Xlib's default error
  // handler would end the driver at the first request about a vanished window.
  XSetErrorHandler(ignoreXError);
  XSetIOErrorHandler(serverGone);
  display_ = XOpenDisplay(display.c_str());
  if (!display_) throw DriverError("cannot open X display " + display);
  int event = 0, error = 0, major = 0, minor = 0;
  // The keyboard and pointer methods below rest on XTest, so its absence is reported here and not
  // at the first key.
  if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) {
    throw DriverError("the X server has no XTest extension");
  }
  root_ = DefaultRootWindow(display_);
}

XConnection::~XConnection() {
  if (display_) XCloseDisplay(display_);
}

namespace {

// Reads one property: 32-bit items are returned, 8-bit text goes to bytes and leaves the result
// empty. A missing property or one of another type also gives an empty result, which callers use
// as a test for presence.
std::vector<unsigned long> property(Display* d, Window w, Atom name, Atom type, int& format,
                                    std::string* bytes = nullptr) {
  Atom actualType = 0;
  int actualFormat = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> values;
  // The length counts 32-bit units, so at most 4096 bytes of text are read and a longer value is
  // cut.
  if (XGetWindowProperty(d, w, name, 0, 1024, False, type, &actualType, &actualFormat, &count, &after, &data) !=
          Success ||
      !data) {
    return values;
  }
  format = actualFormat;
  if (actualFormat == 32) {
    // Xlib hands out format 32 as an array of long, even where long has 64 bits; reading it as
    // 32-bit integers would be wrong there.
    const auto* longs = reinterpret_cast<const unsigned long*>(data);
    values.assign(longs, longs + count);
  } else if (actualFormat == 8 && bytes) {
    bytes->assign(reinterpret_cast<const char*>(data), count);
  }
  XFree(data);
  return values;
}

}  // namespace

// Searches depth first and returns the window itself if no client is found, so the result is
// usable with and without a window manager.
unsigned long XConnection::clientIn(unsigned long window) {
  // A client is the window a window manager has set WM_STATE on; a frame
  // holds it a level or two down. Without a window manager no window has it.
  const Atom state = XInternAtom(display_, "WM_STATE", False);
  int format = 0;
  if (!property(display_, window, state, state, format).empty()) return window;
  Window rootReturn = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display_, window, &rootReturn, &parent, &children, &count)) return window;
  unsigned long found = window;
  for (unsigned i = 0; i < count && found == window; ++i) {
    const unsigned long inner = clientIn(children[i]);
    // The inner call also returns its own argument when it finds nothing, so the property is
    // checked again to tell a hit from a miss. If frame 10 holds 20 and that holds client 30, the
    // call for 20 returns 30, which passes.
    if (!property(display_, inner, state, state, format).empty()) found = inner;
  }
  XFree(children);
  return found;
}

QRect XConnection::rootGeometry(unsigned long window) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(display_, window, &a)) return {};
  int x = 0, y = 0;
  Window child = 0;
  // The attributes give a position relative to the parent, which may be a frame, so the window's
  // own corner is translated to root coordinates.
  XTranslateCoordinates(display_, window, root_, 0, 0, &x, &y, &child);
  return QRect(x, y, a.width, a.height);
}

QMargins XConnection::frameExtents(unsigned long window) {
  int format = 0;
  const auto v = property(display_, window, XInternAtom(display_, "_NET_FRAME_EXTENTS", False), XA_CARDINAL, format);
  if (v.size() != 4) return {};
  // The property lists left, right, top, bottom, but QMargins takes left, top, right, bottom.
  // Values 1, 2, 20, 3 become QMargins(1, 20, 2, 3).
  return QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]), static_cast<int>(v[3]));
}

// A window manager following the EWMH convention sets this property on the root; one that does not
// counts as absent here.
bool XConnection::windowManagerRuns() {
  int format = 0;
  return !property(display_, root_, XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False), XA_WINDOW, format)
              .empty();
}

Handled XConnection::waitWindowManagerHandled(double timeoutMs) {
  return wait_window_manager_handled(display_, timeoutMs) == WINDOW_HANDLED ? Handled::Yes : Handled::TimedOut;
}

void XConnection::raiseAndFocus(unsigned long window) {
  XRaiseWindow(display_, window);
  XSetInputFocus(display_, window, RevertToParent, CurrentTime);
  // The round trip makes sure the server has processed both requests on return; the program may
  // still have to react to them.
  XSync(display_, False);
}

void XConnection::moveWindow(unsigned long window, QPoint to) {
  XMoveWindow(display_, window, to.x(), to.y());
  XSync(display_, False);
}

// Looks among the viewable top-level windows only, so an unmapped or vanished window gives an
// empty rectangle.
QRect XConnection::geometryOf(unsigned long window) {
  for (const TopLevel& t : topLevels()) {
    if (t.id == window) return t.geometry;
  }
  return {};
}

// Lists the viewable children of the root from the bottom of the stack to the top, each replaced
// by the client inside it if there is one.
std::vector<TopLevel> XConnection::topLevels() {
  std::vector<TopLevel> result;
  Window rootReturn = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display_, root_, &rootReturn, &parent, &children, &count)) return result;
  const Atom netName = XInternAtom(display_, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
  const Atom type = XInternAtom(display_, "_NET_WM_WINDOW_TYPE", False);
  const Atom pidAtom = XInternAtom(display_, "_NET_WM_PID", False);
  struct Kind {
    const char* atom;
    WindowKind kind;
  };
  static constexpr Kind kinds[] = {
      {"_NET_WM_WINDOW_TYPE_NORMAL", WindowKind::Normal},
      {"_NET_WM_WINDOW_TYPE_DIALOG", WindowKind::Dialog},
      {"_NET_WM_WINDOW_TYPE_POPUP_MENU", WindowKind::PopupMenu},
      {"_NET_WM_WINDOW_TYPE_DROPDOWN_MENU", WindowKind::PopupMenu},
      {"_NET_WM_WINDOW_TYPE_TOOLTIP", WindowKind::Tooltip},
  };
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes a;
    // The window may have gone since the tree was read; such a one is skipped like an unmapped
    // one.
    if (!XGetWindowAttributes(display_, children[i], &a) || a.map_state != IsViewable) continue;
    TopLevel t;
    // Under a window manager the program's window stands inside a frame.
    t.id = clientIn(children[i]);
    t.geometry = t.id == children[i] ? QRect(a.x, a.y, a.width, a.height) : rootGeometry(t.id);
    // From here on the title, type and pid are read from the client, not from its frame.
    children[i] = t.id;
    int format = 0;
    std::string title;
    property(display_, children[i], netName, utf8, format, &title);
    // Falls back to the older title property for programs that set no UTF-8 one.
    if (title.empty()) property(display_, children[i], XA_WM_NAME, XA_STRING, format, &title);
    t.title = QString::fromUtf8(title);
    // A type list may name several types, most specific first; Qt has been
    // seen to map a menu it made anew as a plain "normal" window, so a window
    // that places itself (override-redirect) and is no tooltip counts as a
    // popup menu.
    const auto types = property(display_, children[i], type, XA_ATOM, format);
    for (unsigned long atom : types) {
      for (const Kind& k : kinds) {
        if (atom == XInternAtom(display_, k.atom, False)) {
          t.kind = k.kind;
          break;
        }
      }
      // Stops at the first type known to the table; unknown ones before it are passed over.
      if (t.kind != WindowKind::Other) break;
    }
    if (a.override_redirect && t.kind != WindowKind::Tooltip) t.kind = WindowKind::PopupMenu;
    const auto pids = property(display_, children[i], pidAtom, XA_CARDINAL, format);
    if (!pids.empty()) t.pid = static_cast<pid_t>(pids.front());
    result.push_back(t);
  }
  XFree(children);
  return result;
}

std::optional<TopLevel> XConnection::waitForWindow(pid_t pid, const QString& title, double timeoutMs) {
  return waitFor(
      timeoutMs,
      [&]() -> std::optional<TopLevel> {
        for (const TopLevel& t : topLevels()) {
          // A window that states no pid is accepted by its title alone.
          if (t.title == title && (t.pid == 0 || t.pid == pid)) return t;
        }
        return std::nullopt;
      },
      1);
}

// ---------------------------------------------------------------- input

unsigned XConnection::keycode(unsigned long keysym) {
  // The keycode names a physical key, so small and capital letters give the same one. Capitals
  // need withShift in key().
  const unsigned code = XKeysymToKeycode(display_, keysym);
  if (code == 0) throw DriverError("no key for keysym " + std::to_string(keysym));
  return code;
}

// The key stays down for the server until the matching keyUp, also across other calls.
void XConnection::keyDown(unsigned long keysym) {
  XTestFakeKeyEvent(display_, keycode(keysym), True, CurrentTime);
  XFlush(display_);
}

void XConnection::keyUp(unsigned long keysym) {
  XTestFakeKeyEvent(display_, keycode(keysym), False, CurrentTime);
  XFlush(display_);
}

void XConnection::key(unsigned long keysym, bool withShift) {
  // Shift goes down before the key and up after it, so that the program sees it held for both key
  // events.
  if (withShift) XTestFakeKeyEvent(display_, keycode(XK_Shift_L), True, CurrentTime);
  XTestFakeKeyEvent(display_, keycode(keysym), True, CurrentTime);
  XTestFakeKeyEvent(display_, keycode(keysym), False, CurrentTime);
  if (withShift) XTestFakeKeyEvent(display_, keycode(XK_Shift_L), False, CurrentTime);
  XFlush(display_);
}

void XConnection::keyWithControl(unsigned long keysym, bool withShift) {
  keyDown(XK_Control_L);
  key(keysym, withShift);
  keyUp(XK_Control_L);
}

void XConnection::moveTo(QPoint root) {
  // Screen -1 stands for the one the pointer is on.
  XTestFakeMotionEvent(display_, -1, root.x(), root.y(), CurrentTime);
  XFlush(display_);
}

void XConnection::buttonDown(int button) {
  XTestFakeButtonEvent(display_, static_cast<unsigned>(button), True, CurrentTime);
  XFlush(display_);
}

void XConnection::buttonUp(int button) {
  XTestFakeButtonEvent(display_, static_cast<unsigned>(button), False, CurrentTime);
  XFlush(display_);
}

void XConnection::click(QPoint root, int button, int holdMs) {
  moveTo(root);
  buttonDown(button);
  if (holdMs > 0) sleepMs(holdMs);
  buttonUp(button);
}

// Moves in equal steps with the button held. From (0, 0) to (100, 40) in 4 steps it passes (25,
// 10), (50, 20) and (75, 30) and ends exactly on the target. With no steps the button is released
// at the start.
void XConnection::drag(QPoint from, QPoint to, int steps, double stepMs) {
  moveTo(from);
  buttonDown(1);
  for (int i = 1; i <= steps; ++i) {
    sleepMs(stepMs);
    moveTo(from + (to - from) * i / steps);
  }
  sleepMs(stepMs);
  buttonUp(1);
}

void XConnection::wheel(QPoint root, int notches) {
  moveTo(root);
  // X reports the wheel as buttons, 4 for up and 5 for down, one press and release per notch. So 3
  // gives three clicks of button 4, -2 two of button 5, and 0 only moves the pointer.
  const int button = notches > 0 ? 4 : 5;
  for (int i = 0; i < std::abs(notches); ++i) {
    XTestFakeButtonEvent(display_, static_cast<unsigned>(button), True, CurrentTime);
    XTestFakeButtonEvent(display_, static_cast<unsigned>(button), False, CurrentTime);
  }
  XFlush(display_);
}

// Asks as a window manager does when its close button is pressed. The program may refuse or show a
// question first, so a return does not mean that the window is gone.
void XConnection::requestClose(unsigned long window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // An empty event mask sends the message to the client that created the window.
  XSendEvent(display_, window, False, NoEventMask, &event);
  XFlush(display_);
}

bool XConnection::waitPinged(unsigned long window, double timeoutMs) {
  // Shared by all connections, so each ping carries its own number and a late answer to an earlier
  // one is not taken for this one.
  static long serial = 0;
  const long asked = ++serial;
  // The answer comes as a message to the root window.
  XSelectInput(display_, root_, SubstructureNotifyMask);
  const Atom protocols = XInternAtom(display_, "WM_PROTOCOLS", False);
  const Atom ping = XInternAtom(display_, "_NET_WM_PING", False);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = protocols;
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(ping);
  // The protocol has a timestamp here, which the program sends back unchanged; the serial number
  // travels in its place.
  event.xclient.data.l[1] = asked;
  event.xclient.data.l[2] = static_cast<long>(window);
  XSendEvent(display_, window, False, NoEventMask, &event);
  XFlush(display_);
  const bool answered = waitFor(
      timeoutMs,
      [&] {
        XEvent answer;
        // Takes client messages out of the queue until the right one is found; others are dropped.
        while (XCheckTypedEvent(display_, ClientMessage, &answer)) {
          if (answer.xclient.message_type == protocols && answer.xclient.data.l[0] == static_cast<long>(ping) &&
              answer.xclient.data.l[1] == asked) {
            return true;
          }
        }
        return false;
      },
      1);
  // What else the root told meanwhile is of no interest.
  XSelectInput(display_, root_, NoEventMask);
  // Events sent before the mask was cleared may still be on their way. The round trip brings them
  // into the queue, where the loop below removes them.
  XSync(display_, False);
  XEvent other;
  while (XCheckMaskEvent(display_, SubstructureNotifyMask, &other)) {
  }
  return answered;
}

// Shows that the server has processed the requests, not that the program has handled their
// effects; waitHandled() is for that.
void XConnection::sync() { XSync(display_, False); }

void XConnection::unmapAndMap(unsigned long window) {
  XUnmapWindow(display_, window);
  XSync(display_, False);
  XMapWindow(display_, window);
  XSync(display_, False);
}

unsigned long XConnection::selectionOwner(const char* selection) {
  // Gives 0 when nobody owns the selection.
  return XGetSelectionOwner(display_, XInternAtom(display_, selection, False));
}

unsigned long XConnection::inputFocus() {
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(display_, &focus, &revert);
  // PointerRoot is a mode, not a window, so it is reported as 0, the same as no focus.
  return focus == PointerRoot ? 0 : focus;
}

bool XConnection::waitForFocus(unsigned long window, double timeoutMs) {
  // Needs the focus on exactly this window; on a child of it does not count.
  return waitFor(timeoutMs, [&] { return inputFocus() == window; });
}

const char* handledName(Handled handled) {
  switch (handled) {
    case Handled::Yes:
      return "handled";
    case Handled::TimedOut:
      return "did not catch up in time";
    case Handled::Gone:
      return "gone";
    case Handled::Covered:
      return "covered at every corner";
  }
  return "?";
}

Handled XConnection::waitHandled(unsigned long window, double timeoutMs) {
  switch (wait_window_handled(display_, window, timeoutMs)) {
    case WINDOW_HANDLED:
      return Handled::Yes;
    case WINDOW_TIMED_OUT:
      return Handled::TimedOut;
    case WINDOW_GONE:
      return Handled::Gone;
    case WINDOW_COVERED:
      return Handled::Covered;
  }
  // Reached only for a result outside the four above, which is treated as not handled.
  return Handled::TimedOut;
}

// ---------------------------------------------------------------- pixels

QImage XConnection::grab(unsigned long window, const QRect& area) {
  // The area is relative to the window. If it reaches outside, the server refuses the request, the
  // error is ignored and the null image becomes an empty QImage.
  XImage* image = XGetImage(display_, window, area.x(), area.y(), static_cast<unsigned>(area.width()),
                            static_cast<unsigned>(area.height()), AllPlanes, ZPixmap);
  if (!image) return {};
  QImage result(area.width(), area.height(), QImage::Format_RGB32);
  // True when the server's pixels already have the layout of Format_RGB32, so that whole pixels
  // can be taken over without splitting colours.
  const bool direct = image->bits_per_pixel == 32 && image->byte_order == LSBFirst && image->red_mask == 0xff0000 &&
                      image->green_mask == 0xff00 && image->blue_mask == 0xff;
  for (int y = 0; y < area.height(); ++y) {
    auto* out = reinterpret_cast<quint32*>(result.scanLine(y));
    if (direct) {
      // Rows may be padded, so each one starts at a multiple of bytes_per_line, not of the width.
      const auto* in = reinterpret_cast<const quint32*>(image->data + y * image->bytes_per_line);
      // The unused top byte is undefined from the server; setting it to 0xff makes images
      // comparable. 0x00336699 becomes 0xff336699.
      for (int x = 0; x < area.width(); ++x) out[x] = 0xff000000u | in[x];
    } else {
      for (int x = 0; x < area.width(); ++x) {
        const unsigned long p = XGetPixel(image, x, y);
        // Shifts each colour down by the zero bits below its mask. For a mask of 0xff00 that is 8,
        // so pixel 0x336699 gives 0x6600 and then 0x66.
        const unsigned r = (p & image->red_mask) >> __builtin_ctzl(image->red_mask);
        const unsigned g = (p & image->green_mask) >> __builtin_ctzl(image->green_mask);
        const unsigned b = (p & image->blue_mask) >> __builtin_ctzl(image->blue_mask);
        out[x] = qRgb(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b));
      }
    }
  }
  // Frees the pixel data along with the structure, so nothing may point into it afterwards.
  XDestroyImage(image);
  return result;
}

// The area is in root coordinates, as rootGeometry() and topLevels() give them.
QImage XConnection::grabRoot(const QRect& area) { return grab(root_, area); }

QRect XConnection::screen() const {
  const int s = DefaultScreen(display_);
  // These are Xlib's own values for the connection; no request goes to the server.
  return QRect(0, 0, DisplayWidth(display_, s), DisplayHeight(display_, s));
}

std::string savePng(const QImage& image, const std::string& name) {
  // Beside the driver's executable, which lives in the build tree, wherever
  // it was started from.
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  // If the link cannot be read, the name is taken relative to the current directory. The full path
  // is returned so that a message can name the picture.
  const std::string path = (error ? std::filesystem::absolute(name) : exe.parent_path() / name).string();
  image.save(QString::fromStdString(path), "PNG");
  return path;
}

}  // namespace xdrive
