// The real program under a window manager in a virtual X server: the main
// window's frame, not only its client area, is centred on the screen, and so
// is the frame of a Help window; a window the user moves stays where it was
// put.
//
//   lumora_window_manager <lumora>
//
// Exit code: 0 all well; 1 a finding about the program; 2 the driver could
// not do its work.

#include <X11/keysym.h>

#include <cstdio>
#include <string>
#include <vector>

#include "render/layout.h"
#include "tests/xdrive/lumora_window.h"
#include "tests/xdrive/xdrive.h"

using namespace xdrive;

namespace {

constexpr QSize kScreen{1024, 768};

std::vector<std::string> failures;

void expect(bool condition, const std::string& failure) {
  if (!condition) failures.push_back(failure);
}

std::string shown(const QRect& r) {
  return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" + std::to_string(r.x()) + "+" +
         std::to_string(r.y());
}

QRect frameOf(XConnection& x, unsigned long window) {
  return x.geometryOf(window).marginsAdded(x.frameExtents(window));
}

// The program moves the window's frame once the window manager's frame is
// known: it must end up centred.
QRect expectCentred(XConnection& x, unsigned long window, const std::string& name) {
  const auto centred = [&] {
    const QRect f = frameOf(x, window);
    return f.topLeft() == QPoint((kScreen.width() - f.width()) / 2, (kScreen.height() - f.height()) / 2);
  };
  waitFor(10000, centred, 50);
  const QRect frame = frameOf(x, window);
  expect(centred(), "the " + name + "'s frame stands at " + shown(frame) + ", not centred");
  std::printf("%s frame %s\n", name.c_str(), shown(frame).c_str());
  return frame;
}

void run(XConnection& x, const std::string& display, const char* lumora) {
  Process manager(findInPath("openbox"), display, {"--sm-disable"});
  if (!waitFor(20000, [&] { return x.windowManagerRuns(); })) throw DriverError("the window manager did not start");
  LumoraWindow window(x, display, lumora, 60000);
  const QRect frame = expectCentred(x, window.id(), "main window");
  expect(frame.height() > render::kClientSize.height() + 20, "main window frame " + shown(frame) + ": no title bar");

  // Moved through the window manager soon after start, as a title-bar drag
  // moves it: it stays where the user put it, once the program has seen the
  // move and the window manager has done whatever the program then asked.
  const QRect centred = x.geometryOf(window.id());
  x.moveWindow(window.id(), {40, 40});
  if (x.waitWindowManagerHandled() != Handled::Yes) throw DriverError("the window manager did not answer");
  const QRect moved = x.geometryOf(window.id());
  expect(moved != centred, "the window did not move");
  if (x.waitWindowManagerHandled() != Handled::Yes || x.waitHandled(window.id()) != Handled::Yes ||
      x.waitWindowManagerHandled() != Handled::Yes) {
    throw DriverError("the program or the window manager did not catch up");
  }
  expect(x.geometryOf(window.id()) == moved,
         "moved to " + shown(moved) + ", the window went back to " + shown(x.geometryOf(window.id())));

  // "Pomoc", then, once its menu is open, its first command.
  x.click(window.menuCaption(LumoraWindow::Menu::kHelp));
  if (x.waitHandled(window.id()) != Handled::Yes) throw DriverError("the main window did not catch up with a click");
  x.key(XK_Down);
  x.key(XK_Return);
  const auto help = x.waitForWindow(window.pid(), kDescriptionTitle, 60000);
  expect(help.has_value(), "the description window did not open");
  if (help) expectCentred(x, help->id, "description window");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: lumora_window_manager LUMORA\n");
    return 2;
  }
  try {
    XServer server(kScreen.width(), kScreen.height());
    XConnection x(server.name());
    run(x, server.name(), argv[1]);
  } catch (const std::exception& e) {
    std::printf("driver error: %s\n", e.what());
    return 2;
  }
  for (const std::string& f : failures) std::printf("FAIL: %s\n", f.c_str());
  return failures.empty() ? 0 : 1;
}
