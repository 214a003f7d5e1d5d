// The real program in a virtual X server: the window's size and place, the
// exit codes of "Koniec" (1) and of the close box (0), and that hovering,
// pressing, focus changes and uncovering draw nothing while a change does.
// The program names each handler and drawing it runs on its logging
// category lumora.drawing, which is read from its standard error.
//
//   lumora_real_window <lumora>
//
// Exit code: 0 all well; 1 a finding about the program; 2 the driver could
// not do its work.

#include <X11/keysym.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "tests/xdrive/lumora_window.h"
#include "tests/xdrive/xdrive.h"

using namespace xdrive;

namespace {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr double kStartMs = 60000;

std::vector<std::string> failures;

void expect(bool condition, const std::string& failure) {
  if (!condition) failures.push_back(failure);
}

// The names the program traced, in order.
std::vector<std::string> traced(Process& process) {
  std::vector<std::string> names;
  std::istringstream lines(process.standardError());
  const std::string prefix = "lumora.drawing: ";
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(prefix, 0) == 0) names.push_back(line.substr(prefix.size()));
  }
  return names;
}

std::string joined(const std::vector<std::string>& names, std::size_t from = 0) {
  std::string text;
  for (std::size_t i = from; i < names.size(); ++i) text += (text.empty() ? "" : " ") + names[i];
  return text;
}

void handled(XConnection& x, LumoraWindow& window, const std::string& after) {
  if (x.waitHandled(window.id()) != Handled::Yes) throw DriverError("the window did not catch up " + after);
}

void geometryAndKoniec(XConnection& x, const std::string& display, const char* lumora) {
  LumoraWindow window(x, display, lumora, kStartMs);
  handled(x, window, "with its first paint");
  const QRect g = x.geometryOf(window.id());
  expect(g.width() == kClientWidth, "window width " + std::to_string(g.width()) + ", expected 632");
  expect(g.x() == (kScreenWidth - g.width()) / 2 && g.y() == (kScreenHeight - g.height()) / 2,
         "window at " + std::to_string(g.x()) + "," + std::to_string(g.y()) + ": not centred");
  x.click(window.menuCaption(LumoraWindow::Menu::kQuit));
  const auto code = window.process().waitExit(20000);
  expect(code == 1, "Koniec ended the program with " + window.process().describeEnd() + ", expected 1");
}

void closeBox(XConnection& x, const std::string& display, const char* lumora) {
  LumoraWindow window(x, display, lumora, kStartMs);
  x.requestClose(window.id());
  const auto code = window.process().waitExit(20000);
  expect(code == 0, "closing the window ended the program with " + window.process().describeEnd() + ", expected 0");
}

void drawingOnlyOnChange(XConnection& x, const std::string& display, const char* lumora) {
  LumoraWindow window(x, display, lumora, kStartMs, {}, {"QT_LOGGING_RULES=lumora.drawing.debug=true"});
  handled(x, window, "with its first paint");
  const std::size_t fullPaint = traced(window.process()).size();
  expect(fullPaint == 6, "first show ran " + std::to_string(fullPaint) + " routines, expected the 6 of the full paint");

  // A press on the wavelength bar's thumb, held until the program has taken
  // it, as a hand holds it; a hover; focus away and back; uncovering.
  const auto thumb = window.thumbCentre(kWavelengthBar);
  if (!thumb) throw DriverError("cannot find the wavelength bar's thumb");
  x.moveTo(window.atClient({*thumb, barMiddle(kWavelengthBar)}));
  x.buttonDown(1);
  handled(x, window, "with the press on the thumb");
  x.buttonUp(1);
  x.moveTo(window.atClient({300, 300}));
  x.key(XK_Tab);
  x.key(XK_Tab, true);
  x.unmapAndMap(window.id());
  if (!waitFor(20000, [&] { return !x.geometryOf(window.id()).isNull(); })) {
    throw DriverError("the window did not come back after being mapped again");
  }
  handled(x, window, "after hover, press, focus and uncovering");
  const std::vector<std::string> quiet = traced(window.process());
  expect(quiet.size() == fullPaint, "hover, press, focus or uncovering ran: " + joined(quiet, fullPaint));

  x.key(XK_Right);
  handled(x, window, "after a key press");
  const std::string change = joined(traced(window.process()), fullPaint);
  expect(change == "onWavelengthChanged drawScreen drawChart drawApparatus", "a key press ran: " + change);
  x.requestClose(window.id());
  window.process().waitExit(20000);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: lumora_real_window LUMORA\n");
    return 2;
  }
  try {
    XServer server(kScreenWidth, kScreenHeight);
    XConnection x(server.name());
    geometryAndKoniec(x, server.name(), argv[1]);
    closeBox(x, server.name(), argv[1]);
    drawingOnlyOnChange(x, server.name(), argv[1]);
  } catch (const std::exception& e) {
    std::printf("driver error: %s\n", e.what());
    return 2;
  }
  for (const std::string& f : failures) std::printf("FAIL: %s\n", f.c_str());
  if (!failures.empty()) return 1;
  std::printf("real window: centred, Koniec -> 1, close -> 0, no drawing without a change\n");
  return 0;
}
