// Runs the real program where the surroundings are against it, each case in
// a virtual X server of its own, and looks at it from outside: its windows,
// their pictures, its exit codes and what it writes to standard error. The
// program must work there, or say why and end; it never crashes (nor, in the
// sanitizer build, makes a sanitizer report).
//
//   lumora_hostile CASE [ARGUMENT] LUMORA
//     no-fonts          a font configuration that lists no fonts at all
//     locale NAME       LC_ALL=NAME with the locale generated on the spot
//     scale             QT_SCALE_FACTOR 1, 2, 1.25 and 1.5
//     small-screen WxH  a screen of that size, with no window manager and
//                       under one
//     two-instances     two programs at once
//     help-open         the main window closed while a Help window is open
//
// Exit code: 0 all well; 1 a finding about the program; 2 the driver could
// not do its work.

#include <X11/keysym.h>
#include <stdlib.h>

#include <QGuiApplication>
#include <QSet>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "render/layout.h"
#include "tests/xdrive/lumora_window.h"
#include "tests/xdrive/pictures.h"
#include "tests/xdrive/xdrive.h"

using namespace xdrive;

namespace {

constexpr double kStartMs = 60000;
constexpr double kEndMs = 30000;

std::vector<std::string> failures;

void fail(const std::string& failure) { failures.push_back(failure); }
void expect(bool condition, const std::string& failure) {
  if (!condition) fail(failure);
}

std::string run(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    pclose(pipe);
  }
  return out;
}

void noSanitizerReport(const std::string& name, Process& process) {
  const std::string log = process.standardError();
  for (const char* mark : {"Sanitizer", "runtime error:"}) {
    if (log.find(mark) != std::string::npos) fail(name + ": sanitizer report:\n" + log.substr(0, 4000));
  }
}

// Waits for the program to end; fails unless it ends with the code.
void expectEnd(const std::string& name, Process& process, int code, const std::string& how) {
  const auto got = process.waitExit(kEndMs);
  expect(got == code,
         name + ": " + how + " ended the program with " + process.describeEnd() + ", expected " + std::to_string(code));
  noSanitizerReport(name, process);
}

void handled(XConnection& x, unsigned long window, const std::string& name) {
  const Handled h = x.waitHandled(window);
  if (h != Handled::Yes) fail(name + ": the program did not catch up with its input (" + handledName(h) + ")");
}

std::size_t traced(Process& process) {
  std::istringstream lines(process.standardError());
  std::size_t count = 0;
  for (std::string line; std::getline(lines, line);) count += line.rfind("lumora.drawing: ", 0) == 0;
  return count;
}

// A started program whose window is up and painted.
std::unique_ptr<LumoraWindow> start(XConnection& x, const std::string& display, const char* lumora,
                                    const std::string& name, const std::vector<std::string>& environment = {}) {
  auto window = std::make_unique<LumoraWindow>(x, display, lumora, kStartMs, std::vector<std::string>{}, environment);
  handled(x, window->id(), name + " (first paint)");
  return window;
}

QImage grabWindow(XConnection& x, unsigned long window) {
  const QRect g = x.geometryOf(window);
  return x.grab(window, QRect(QPoint(0, 0), g.size()));
}

void compare(const std::string& what, const QImage& grabbed, const QImage& expected, double scale,
             const std::vector<QRect>& regions, const std::vector<QRect>& ignored = {}) {
  if (grabbed.isNull()) return fail(what + ": no client area in the window's picture");
  for (const QRect& region : regions) {
    const Comparison c = compareClient(grabbed, expected, scale, region, ignored);
    if (!c.matches()) {
      fail(what + ": " + std::to_string(c.differing) + " of " + std::to_string(c.compared) +
           " device pixels differ in the region at " + std::to_string(region.x()) + "," + std::to_string(region.y()) +
           ", " + c.first + "; see " + savePng(grabbed, "hostile-grab.png"));
      return;
    }
  }
}

const std::vector<QRect> kDrawings{render::kStripShownArea, render::kChartArea, render::kFigureArea};
const QRect kClient{QPoint(0, 0), render::kClientSize};

// With no fonts the program falls back to the face it carries, which is the
// face it uses everywhere else: the whole client area is what a normal run
// shows, text included, except the two λ labels in the serif face the
// program does not carry.
void noFonts(XConnection& x, const std::string& display, const char* lumora) {
  const std::string conf = LUMORA_TESTS_DIR "/support/no_fonts.conf";
  const std::string listed = run("FONTCONFIG_FILE='" + conf + "' fc-list");
  expect(listed.empty(), "the empty font configuration still lists fonts:\n" + listed);

  auto normal = start(x, display, lumora, "normal");
  const QImage withFonts = grabWindow(x, normal->id());
  x.requestClose(normal->id());
  expectEnd("normal", normal->process(), 0, "closing the window");

  auto bare = start(x, display, lumora, "bare", {"FONTCONFIG_FILE=" + conf});
  const QImage withoutFonts = grabWindow(x, bare->id());
  expect(withoutFonts.size() == withFonts.size(), "the window differs in size without fonts: the menu bar's font");
  const std::vector<QRect> symbols{render::kWavelengthSymbolArea, render::kNarrowSlitSymbolArea};
  compare("client area without fonts against a normal run", clientOf(withoutFonts, 1), clientOf(withFonts, 1), 1,
          {kClient}, symbols);
  // The λ labels show a letter, not nothing.
  const QImage label = clientOf(withoutFonts, 1).copy(render::kWavelengthSymbolArea);
  QSet<QRgb> colours;
  for (int y = 0; y < label.height(); ++y) {
    for (int px = 0; px < label.width(); ++px) colours.insert(label.pixel(px, y));
  }
  expect(colours.size() > 2,
         "the λ label beside the wavelength shows only " + std::to_string(colours.size()) + " colours");
  x.requestClose(bare->id());
  expectEnd("bare", bare->process(), 0, "closing the window without fonts");
}

// The read-outs after moving every bar, so that they hold all ten digits:
// 758 nm, 0.039 mm, 1.62 m, 4000 nm. Only the separator is the locale's.
void locale(XConnection& x, const std::string& display, const char* lumora, const std::string& name) {
  static const std::map<std::string, QString> separators{{"C", "."},     {"pl_PL", ","}, {"de_CH", "."}, {"ar_EG", "٫"},
                                                         {"fa_IR", "٫"}, {"hi_IN", "."}, {"th_TH", "."}};
  const auto known = separators.find(name);
  if (known == separators.end()) throw DriverError("no expected separator for locale " + name);
  const QString sep = known->second;
  QTemporaryDir locales;
  std::string localeName = "C";
  if (name != "C") {
    localeName = name + ".UTF-8";
    const std::string path = locales.path().toStdString() + "/" + localeName;
    if (std::system(("localedef -i " + name + " -f UTF-8 '" + path + "' >/dev/null 2>&1").c_str()) != 0) {
      throw DriverError("localedef could not generate " + localeName);
    }
  }
  const std::string env = "LOCPATH='" + locales.path().toStdString() + "' LC_ALL=" + localeName;
  // The C library sets it too (its separators need not be the program's).
  const std::string complaint = run(env + " locale 2>&1 >/dev/null");
  expect(complaint.empty(), "the C library cannot set " + localeName + ": " + complaint);

  auto window = start(x, display, lumora, name, {"LOCPATH=" + locales.path().toStdString(), "LC_ALL=" + localeName});
  // Each thumb, at its left end, takes the focus when clicked.
  const auto press = [&](Bar bar, std::vector<unsigned long> keys) {
    const auto thumb = window->thumbCentre(bar);
    if (!thumb) throw DriverError("cannot find a bar's thumb");
    x.click(window->atClient({*thumb, barMiddle(bar)}));
    for (const unsigned long key : keys) x.key(key);
  };
  press(kWavelengthBar, {XK_End, XK_Left, XK_Left});
  press(kSpacingBar, {XK_End, XK_Left});
  press(kDistanceBar, std::vector<unsigned long>(12, XK_Right));
  press(kWidthBar, {XK_Page_Down, XK_Page_Down, XK_Page_Down});
  handled(x, window->id(), name);

  const optics::ControlPositions moved{379, 39, 182, 40, false};
  const auto withSeparator = [&](const QString& s) {
    return drawnClient(moved,
                       std::array<QString, 4>{"758 [nm]", "0" + s + "039 [mm]", "1" + s + "62 [m]", "4000 [nm]  "});
  };
  const DrawnClient expected = withSeparator(sep);
  const QImage shown = clientOf(grabWindow(x, window->id()), 1);
  std::vector<QRect> regions = kDrawings;
  // The λ label, a widget over the client image, covers the first column
  // of the wavelength's read-out.
  regions.push_back(expected.readoutCells[0].adjusted(1, 0, 0, 0));
  regions.insert(regions.end(), expected.readoutCells.begin() + 1, expected.readoutCells.end());
  compare(name + ": read-outs and drawings", shown, expected.image, 1, regions);
  // The comparison tells the separators apart.
  const DrawnClient other = withSeparator(sep == "." ? "," : ".");
  expect(!compareClient(shown, other.image, 1, expected.readoutCells[1]).matches(),
         name + ": the read-outs match the other separator as well");
  x.requestClose(window->id());
  expectEnd(name, window->process(), 0, "closing the window");
}

// Text cells with the logical pixel around them that a device pixel
// between two may show.
std::vector<QRect> grown(std::vector<QRect> cells) {
  for (QRect& r : cells) r.adjust(-1, -1, 1, 1);
  return cells;
}

// The texts of the drawings at a scale that is not whole: drawn anew at the
// device's resolution, not the texts at 1 stretched by the screen, which
// shows every stroke in one or two device pixels of its colour at 1 (and so
// each glyph twice, offset). A text drawn anew has shades that no pixel at
// 1 near it has, in a good part of its pixels; a stretched one has none.
void expectTextsDrawnAnew(const std::string& what, const QImage& client, const xdrive::DrawnClient& drawn,
                          double scale) {
  for (const QRect& cell : drawn.textCells) {
    const QRect shown = cell & QRect(QPoint(), render::kClientSize);
    if (shown.width() < 12 || shown.height() < 10) continue;  // a lone letter or a blank
    const xdrive::Comparison c = xdrive::compareClient(client, drawn.image, scale, shown, {});
    expect(c.differing * 10 >= c.compared,
           what + ": the text at " + std::to_string(cell.x()) + "," + std::to_string(cell.y()) +
               " is the text at 1 stretched (" + std::to_string(c.differing) + " of " + std::to_string(c.compared) +
               " device pixels drawn anew); see " + savePng(client, "hostile-texts.png"));
  }
}

// At 1 the drawings are the render library's; at 2 the client area is an
// exact 2x enlargement of the one at 1 outside its texts, which are drawn at
// the screen's resolution; at 1.25 and 1.5 every device pixel outside the
// texts shows one of the logical pixels next to where it falls, so no part
// is black, empty or stale, and the texts are drawn there once, crisp. End on the focused wavelength bar (380 -> 760
// nm) redraws them at every factor.
void scale(XConnection& x, const std::string& display, const char* lumora) {
  const DrawnClient drawnStart = drawnClient({1, 20, 170, 10, false});
  const QImage& start = drawnStart.image;
  const DrawnClient drawnEnd = drawnClient({381, 20, 170, 10, false});
  QImage atOne;
  int heightAtOne = 0;
  for (const double factor : {1.0, 2.0, 1.25, 1.5}) {
    const std::string name = "at " + QString::number(factor).toStdString();
    Process process(lumora, display, {}, {"QT_SCALE_FACTOR=" + QString::number(factor).toStdString()});
    const auto window = x.waitForWindow(process.pid(), kMainTitle, kStartMs);
    if (!window) {
      fail(name + ": no main window: " + process.describeEnd());
      continue;
    }
    handled(x, window->id, name);
    const QImage picture = grabWindow(x, window->id);
    expect(picture.width() == static_cast<int>(kClientWidth * factor + 0.5),
           name + ": the window is " + std::to_string(picture.width()) + " wide");
    const QImage client = clientOf(picture, factor);
    if (factor == 1.0) {
      atOne = client;
      heightAtOne = picture.height();
      compare(name + ", first paint", client, start, 1, kDrawings);
    } else if (factor == 2.0) {
      // The menu bar grows with the rest: the whole window is twice as high.
      expect(picture.height() == 2 * heightAtOne, name + ": the window is " + std::to_string(picture.height()) +
                                                      " high, at 1 " + std::to_string(heightAtOne));
      compare(name + ", first paint against the picture at 1", client, atOne, 2, kDrawings, drawnStart.textCells);
    } else {
      compare(name + ", first paint", client, start, factor, kDrawings, grown(drawnStart.textCells));
      expectTextsDrawnAnew(name + ", first paint", client, drawnStart, factor);
    }
    x.key(XK_End);
    handled(x, window->id, name);
    const std::vector<QRect> texts = factor == 2.0 ? drawnEnd.textCells : grown(drawnEnd.textCells);
    compare(name + ", after End", clientOf(grabWindow(x, window->id), factor), drawnEnd.image, factor, kDrawings,
            texts);
    x.requestClose(window->id);
    expectEnd(name, process, 0, "closing the window");
  }
}

// Where a frame belongs on a screen: centred where it fits, its top-left
// corner at the screen's where it does not.
QPoint centredOrCorner(const QSize& frame, const QSize& screen) {
  return {std::max(0, (screen.width() - frame.width()) / 2), std::max(0, (screen.height() - frame.height()) / 2)};
}

// The window's top-left corner stays on the screen. Without a window manager
// the client is the frame; under one the frame with its title bar must stay
// on screen.
void smallScreen(XConnection& x, const std::string& display, const char* lumora) {
  const QSize screen = x.screen().size();
  {
    auto bare = start(x, display, lumora, "bare");
    const QRect g = x.geometryOf(bare->id());
    expect(g.topLeft() == centredOrCorner(g.size(), screen),
           "the window stands at " + std::to_string(g.x()) + "," + std::to_string(g.y()) + " without a window manager");
    // The menu bar is within reach.
    x.click(bare->menuCaption(LumoraWindow::Menu::kQuit));
    expectEnd("bare", bare->process(), 1, "Koniec");
  }
  Process manager(findInPath("openbox"), display, {"--sm-disable"});
  if (!waitFor(20000, [&] { return x.windowManagerRuns(); })) throw DriverError("the window manager did not start");
  auto managed = start(x, display, lumora, "managed");
  QRect frame;
  const auto placed = [&] {
    frame = x.geometryOf(managed->id()).marginsAdded(x.frameExtents(managed->id()));
    return frame.topLeft() == centredOrCorner(frame.size(), screen);
  };
  // The program moves the frame once it knows it.
  waitFor(10000, placed, 50);
  expect(placed(), "the frame " + std::to_string(frame.width()) + "x" + std::to_string(frame.height()) + " stands at " +
                       std::to_string(frame.x()) + "," + std::to_string(frame.y()));
  x.requestClose(managed->id());
  expectEnd("managed", managed->process(), 0, "closing under a window manager");
}

// Both open, both answer keys with their own drawings, and each ends with
// its own code: the first by "Koniec" (1) while the second goes on, the
// second by its close box (0).
void twoInstances(XConnection& x, const std::string& display, const char* lumora) {
  const std::vector<std::string> tracing{"QT_LOGGING_RULES=lumora.drawing.debug=true"};
  auto first = start(x, display, lumora, "first", tracing);
  auto second = start(x, display, lumora, "second", tracing);
  expect(first->id() != second->id(), "both programs show the same window");
  for (const auto& [run, other] : {std::pair{first.get(), second.get()}, std::pair{second.get(), first.get()}}) {
    const std::string name = run == first.get() ? "first" : "second";
    const std::size_t before = traced(run->process());
    const std::size_t otherBefore = traced(other->process());
    x.raiseAndFocus(run->id());
    x.key(XK_Right);
    handled(x, run->id(), name);
    // The windows stand one over the other; the one below is raised to be
    // seen catching up, which draws nothing.
    x.raiseAndFocus(other->id());
    handled(x, other->id(), name + "'s neighbour");
    expect(traced(run->process()) > before, "the " + name + " program drew nothing on a key press");
    expect(traced(other->process()) == otherBefore, "a key press for the " + name + " program made the other draw");
  }
  x.raiseAndFocus(first->id());
  x.click(first->menuCaption(LumoraWindow::Menu::kQuit));
  expectEnd("first", first->process(), 1, "Koniec");
  expect(second->process().alive(), "the second program ended with the first");
  x.requestClose(second->id());
  expectEnd("second", second->process(), 0, "closing its window");
}

// A Help window is modal: while it is open the main window's close is
// refused, the Help window closes on its own close box, and then the main
// window answers again and closes with 0.
void helpOpen(XConnection& x, const std::string& display, const char* lumora) {
  struct Help {
    QString title;
    int downs;  // in the "Pomoc" menu
  };
  for (const Help& help : {Help{"Opis programu", 1}, Help{"O programie", 2}}) {
    for (const bool mainFirst : {true, false}) {
      const std::string name = help.title.toStdString() + (mainFirst ? ", main window closed first" : "");
      auto window = start(x, display, lumora, name, {"QT_LOGGING_RULES=lumora.drawing.debug=true"});
      x.click(window->menuCaption(LumoraWindow::Menu::kHelp));
      handled(x, window->id(), name + ", the menu opened");
      for (int i = 0; i < help.downs; ++i) x.key(XK_Down);
      x.key(XK_Return);
      const auto shown = x.waitForWindow(window->pid(), help.title, kStartMs);
      if (!shown) {
        fail(name + ": the Help window did not open");
        continue;
      }
      // Seen before it is closed, as a person sees it: closed within a few
      // milliseconds of being mapped, the program's main window no longer
      // answers the synthetic Expose of the round trip, though it repaints
      // what the X server itself exposes.
      handled(x, shown->id, name + ", the Help window shown");
      if (mainFirst) {
        x.requestClose(window->id());
        handled(x, window->id(), name + ", the main window asked to close");
        expect(window->process().alive(), name + ": the program ended on the main window's close");
        expect(!x.geometryOf(shown->id).isNull(), name + ": the main window's close closed the Help window");
      }
      x.requestClose(shown->id);
      expect(waitFor(
                 5000, [&] { return x.geometryOf(shown->id).isNull(); }, 20),
             name + ": the Help window did not close on its close box");
      expect(window->process().alive(), name + ": the program ended with the Help window");
      handled(x, window->id(), name + ", the Help window closed");
      const std::size_t before = traced(window->process());
      x.raiseAndFocus(window->id());
      x.key(XK_Right);
      handled(x, window->id(), name + ", a key after the Help window");
      expect(traced(window->process()) > before, name + ": no drawing on a key press after the Help window closed");
      x.requestClose(window->id());
      expectEnd(name, window->process(), 0, "closing the main window");
    }
  }
}

QSize screenFor(const std::string& what, const std::string& argument) {
  if (what == "scale") return {2560, 1600};  // the window at 2 fits on it
  if (what == "small-screen") {
    const auto at = argument.find('x');
    return {std::stoi(argument.substr(0, at)), std::stoi(argument.substr(at + 1))};
  }
  return {1024, 768};
}

}  // namespace

int main(int argc, char** argv) {
  const std::string what = argc > 2 ? argv[1] : "";
  const bool withArgument = what == "locale" || what == "small-screen";
  if (argc != (withArgument ? 4 : 3)) {
    std::fprintf(stderr, "usage: lumora_hostile CASE [ARGUMENT] LUMORA\n");
    return 2;
  }
  const std::string argument = withArgument ? argv[2] : "";
  const char* lumora = argv[argc - 1];
  // The program's surroundings as a plain session has them, whatever the
  // test runner's; the expected pictures are drawn off-screen.
  for (const char* name : {"QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "LANG", "LANGUAGE", "LC_NUMERIC"}) unsetenv(name);
  setenv("LC_ALL", "C.UTF-8", 1);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  unsetenv("QT_QPA_PLATFORM");
  try {
    const QSize size = screenFor(what, argument);
    XServer server(size.width(), size.height());
    XConnection x(server.name());
    if (what == "no-fonts") {
      noFonts(x, server.name(), lumora);
    } else if (what == "locale") {
      locale(x, server.name(), lumora, argument);
    } else if (what == "scale") {
      scale(x, server.name(), lumora);
    } else if (what == "small-screen") {
      smallScreen(x, server.name(), lumora);
    } else if (what == "two-instances") {
      twoInstances(x, server.name(), lumora);
    } else if (what == "help-open") {
      helpOpen(x, server.name(), lumora);
    } else {
      std::fprintf(stderr, "unknown case %s\n", what.c_str());
      return 2;
    }
  } catch (const std::exception& e) {
    std::printf("driver error: %s\n", e.what());
    return 2;
  }
  for (const std::string& f : failures) std::printf("FAIL: %s\n", f.c_str());
  if (!failures.empty()) return 1;
  std::printf("%s%s: passed\n", what.c_str(), argument.empty() ? "" : (" " + argument).c_str());
  return 0;
}
