// Random use of the real program through the X server, as a person would use
// it: keys, clicks, drags and wheel turns in a seeded random order over
// every feature of the window (the controls, zoom by keys and in bursts,
// fit, full screen, the keys window and the Help windows, every measuring
// key and gesture, every command of the pictures' menu with the save dialog
// and the languages), with a check of the process and its windows every 100
// events, and at the end the displays compared with the drawing library's
// pictures at known settings. With --report-rss, after the warm-up events
// a tour of every feature in every language, then the resident set is read
// with the program back at its start, and again at the end.
//
//   lumora_random_use <lumora> [--seed S] [--events N] [--report-rss]
//                     [--rss-bound-kib B] [--warmup N] [--help-rss N] [--action-rss N]
//                     [--screen WxH] [--trace] [--without-help-windows]
//   lumora_random_use <wine> --wine <lumora.exe> [the same options]
//
// Under wine (the Windows edition, with the caller's WINEPREFIX) the save
// dialog is the system's own and is only cancelled, and the displays are
// held against the model outside their texts, which Windows draws.
//
// Exit code: 0 all well; 1 a finding about the program (printed with the
// seed to replay it); 2 the driver could not do its work.

#include <unistd.h>

#include <QGuiApplication>
#include <QSize>
#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tests/xdrive/display_check.h"
#include "tests/xdrive/memory_check.h"
#include "tests/xdrive/random_events.h"
#include "tests/xdrive/session.h"
#include "tests/xdrive/window_check.h"

using namespace xdrive;

namespace {

struct Options {
  std::string executable;
  std::uint64_t seed = 0;
  long events = 300;
  bool reportRss = false;
  long rssBoundKiB = 2048;
  long warmup = -1;                 // events before the first memory reading; -1: a tenth, at most 2000
  int helpRss = 0;                  // extra openings of each Help window, measured apart
  int actionRss = 0;                // extra repetitions of the creeping actions, measured apart
  bool trace = false;               // print every event as it is sent
  bool withoutHelpWindows = false;  // to tell their memory from the rest's
  // Room for level 2 and a fitted level between 2 and 3.
  QSize screen{1920, 1080};
  // The Windows edition's program, run by the executable given (wine).
  std::string windowsProgram;
};

void run(Session& s, const Options& options, const std::string& saveFolder) {
  checkWindows(s, "at start");
  compareDisplays(s, Setting{}, "start");

  RandomEvents events(s, options.seed, !options.withoutHelpWindows, saveFolder);
  std::optional<ResidentSetWatch> watch;
  if (options.reportRss) {
    const long warmup = options.warmup >= 0 ? options.warmup : std::min<long>(2000, options.events / 10);
    watch.emplace(
        s, options.events, warmup, options.rssBoundKiB, [&] { events.tour(); }, [&] { events.backToStart(); });
  }
  for (s.event = 1; s.event <= options.events; ++s.event) {
    events.next();
    if (s.event % 100 == 0) checkWindows(s, "every 100 events");
    if (watch) watch->afterEvent(s.event, events.helpWindowsOpened());
  }
  checkWindows(s, "after the random events");
  // Reported last, after everything else has run.
  const std::string rssFinding = watch ? watch->finish(events.helpWindowsOpened()) : std::string();
  if (options.helpRss > 0) measureHelpWindows(s, options.helpRss);
  if (options.actionRss > 0) measureActions(s, events, options.actionRss);
  const RandomEvents::Spread& spread = events.spread();
  std::printf(
      "of %ld events, %ld met the program full screen, %ld zoomed in a window, %ld in another language; "
      "%ld files written through the save dialog\n",
      options.events, spread.fullScreen, spread.zoomed, spread.otherLanguage, events.savesWritten());

  s.event = -1;
  events.backToStart();
  const Setting start{};
  const Setting far{381, 40, 220, 100, false};
  Setting farNarrow = far;
  farNarrow.narrowSlits = true;
  driveTo(s, start);
  compareDisplays(s, start, "start-corner");
  driveTo(s, far);
  compareDisplays(s, far, "far-corner");
  driveTo(s, farNarrow);
  compareDisplays(s, farNarrow, "far-corner-narrow");
  checkWindows(s, "after the comparisons");
  if (!rssFinding.empty()) throw Finding(rssFinding);
}

Options parse(int argc, char** argv) {
  Options o;
  bool seedGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw DriverError(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--seed") {
      o.seed = std::stoull(value());
      seedGiven = true;
    } else if (arg == "--events") {
      o.events = std::stol(value());
    } else if (arg == "--without-help-windows") {
      o.withoutHelpWindows = true;
    } else if (arg == "--trace") {
      o.trace = true;
    } else if (arg == "--report-rss") {
      o.reportRss = true;
    } else if (arg == "--rss-bound-kib") {
      o.rssBoundKiB = std::stol(value());
    } else if (arg == "--warmup") {
      o.warmup = std::stol(value());
    } else if (arg == "--help-rss") {
      o.helpRss = std::stoi(value());
    } else if (arg == "--action-rss") {
      o.actionRss = std::stoi(value());
    } else if (arg == "--wine") {
      o.windowsProgram = value();
    } else if (arg == "--screen") {
      const std::string size = value();
      const size_t by = size.find('x');
      if (by == std::string::npos) throw DriverError("--screen takes WIDTHxHEIGHT");
      o.screen = QSize(std::stoi(size.substr(0, by)), std::stoi(size.substr(by + 1)));
    } else if (o.executable.empty() && arg.rfind("--", 0) != 0) {
      o.executable = arg;
    } else {
      throw DriverError("unknown argument " + arg);
    }
  }
  if (o.executable.empty()) {
    throw DriverError(
        "usage: lumora_random_use <lumora> [--seed S] [--events N] [--report-rss] "
        "[--rss-bound-kib B] [--warmup N] [--help-rss N] [--action-rss N] [--screen WxH] [--trace] "
        "[--without-help-windows] [--wine LUMORA.EXE]");
  }
  if (!seedGiven) o.seed = std::random_device{}() * 0x100000000ull + std::random_device{}();
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  try {
    options = parse(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 2;
  }
  std::printf("seed %" PRIu64 "\n", options.seed);
  std::fflush(stdout);

  // The expected pictures are drawn off-screen, text included.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);

  const std::string replay = "replay with: lumora_random_use " + options.executable +
                             (options.windowsProgram.empty() ? "" : " --wine " + options.windowsProgram) + " --seed " +
                             std::to_string(options.seed) + " --events " + std::to_string(options.events);
  // The program's home of its own: its settings, Qt's file dialog's, and
  // the files saved through it, all gone at the end. Letters, digits and
  // signs the driver can type.
  const std::filesystem::path home = "/tmp/lumora-xdrive-" + std::to_string(::getpid());
  std::filesystem::create_directories(home / "config");
  struct Removed {
    std::filesystem::path path;
    ~Removed() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  } removed{home};
  const std::vector<std::string> environment{"HOME=" + home.string(), "XDG_CONFIG_HOME=" + (home / "config").string()};

  std::unique_ptr<XServer> server;
  std::unique_ptr<XConnection> x;
  std::unique_ptr<LumoraWindow> lumora;
  std::unique_ptr<Session> session;
  try {
    server = std::make_unique<XServer>(options.screen.width(), options.screen.height());
    x = std::make_unique<XConnection>(server->name());
    const bool underWine = !options.windowsProgram.empty();
    lumora = std::make_unique<LumoraWindow>(
        *x, server->name(), options.executable, underWine ? 120000 : 60000,
        underWine ? std::vector<std::string>{options.windowsProgram} : std::vector<std::string>{}, environment);
    session = std::make_unique<Session>(*x, *lumora, options.trace);
    session->underWine = underWine;
    lumora->waitsForPaint = underWine;
    run(*session, options, home.string());
  } catch (const Finding& f) {
    std::printf("FAIL: %s\n", f.what());
    if (session) session->printRecent();
    if (x) {
      std::printf("keyboard focus on 0x%lx; windows now:\n", x->inputFocus());
      for (const TopLevel& t : x->topLevels()) {
        std::printf("  0x%lx %s \"%s\" pid %d at %d,%d %dx%d\n", t.id, kindName(t.kind), t.title.toStdString().c_str(),
                    static_cast<int>(t.pid), t.geometry.x(), t.geometry.y(), t.geometry.width(), t.geometry.height());
      }
      std::printf("screen saved as %s\n", savePng(x->grabRoot(x->screen()), "xdrive-failure-screen.png").c_str());
    }
    if (lumora) {
      const std::string err = lumora->process().standardError();
      std::printf("the program's standard error ends:\n%s\n",
                  err.substr(err.size() > 3000 ? err.size() - 3000 : 0).c_str());
    }
    std::printf("%s\n", replay.c_str());
    return 1;
  } catch (const std::exception& e) {
    std::printf("driver error: %s\n", e.what());
    if (session) session->printRecent();
    std::printf("%s\n", replay.c_str());
    return 2;
  }

  // Last, the window's own close message: the program must end with 0.
  x->requestClose(lumora->id());
  const auto code = lumora->process().waitExit(60000);
  if (!code) {
    std::printf("FAIL: the program did not end after its main window was asked to close\n%s\n", replay.c_str());
    return 1;
  }
  if (*code != 0) {
    std::printf("FAIL: closing the main window ended the program with %s\n%s\n",
                lumora->process().describeEnd().c_str(), replay.c_str());
    return 1;
  }
  std::printf("%ld random events and the final comparisons passed; the program ended with 0\n", options.events);
  return 0;
}
