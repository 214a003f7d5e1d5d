// What a user feels, measured from outside the program: the real executable
// in a private Xvfb, keys sent with XTest, pixels read back from the server.
// Prints figures; it passes or fails nothing.
//
//   lumora_feel_bench <lumora> <minimal_window> [--presses N] [--pairs N] [--zoom-changes N]
//                     [--level-starts N]
//
// Targets: key to pixels <= 1.0 ms median; >= 2000 changes drawn per
// second; start-up to the first painted frame <= 1.0x and peak resident
// set <= 1.10x those of the minimal Qt Widgets window, which also gives the
// floor under key to pixels on this X server at 1 and 3. Shown 3 times
// larger, on a screen of 2560 x 1440: key to pixels within 1.5x of the
// figure at 1 in the same run, and at the fitted level too, and >= 2000
// changes per second; a change of zoom level on the screen in <= 50 ms
// median; start-up to the first right frame at every level within 1.5x of
// level 1's.

#include <X11/keysym.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "look/color.h"
#include "optics/experiment.h"
#include "render/frame.h"
#include "render/layout.h"
#include "tests/xdrive/expected.h"
#include "tests/xdrive/lumora_window.h"
#include "tests/xdrive/xdrive.h"

using namespace xdrive;

namespace {

constexpr QRgb kMinimalFill = 0xff0a78c8;  // what minimal_window paints

struct Quartiles {
  double q1, median, q3, min, max;
};

Quartiles quartiles(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  auto at = [&](double f) {
    const double i = f * static_cast<double>(v.size() - 1);
    const auto lo = static_cast<size_t>(i);
    const size_t hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (i - static_cast<double>(lo));
  };
  return {at(0.25), at(0.5), at(0.75), v.front(), v.back()};
}

double median(const std::vector<double>& v) { return quartiles(v).median; }

QRgb centreColour(int row) {
  Setting s;
  s.wavelengthRow = row;
  return expectedStripCentre(s);
}

// Polls one pixel of the window until it shows the colour, pausing pollMs
// between reads (none: each read is a round trip to the server anyway).
bool waitForPixel(XConnection& x, unsigned long window, QPoint at, QRgb colour, double timeoutMs, double pollMs = 0) {
  return waitFor(
      timeoutMs,
      [&] {
        const QImage p = x.grab(window, QRect(at, QSize(1, 1)));
        return !p.isNull() && p.pixel(0, 0) == colour;
      },
      pollMs);
}

// The process's top-level window of this title, once it shows. Polled
// every millisecond: often enough for figures of a few hundred
// milliseconds, and no busy loop taking the CPU from the start-up.
std::optional<TopLevel> waitForTopLevel(XConnection& x, const QString& title, pid_t pid) {
  return waitFor(
      60000,
      [&]() -> std::optional<TopLevel> {
        for (const TopLevel& t : x.topLevels()) {
          if (t.title == title && t.pid == pid) return t;
        }
        return std::nullopt;
      },
      1);
}

// Where the strip's centre shows in the window: a pixel of the strip in the
// light's own colour.
QPoint stripCentreIn(const LumoraWindow& lumora) { return lumora.inWindow(kStripCentre.topLeft() + QPoint(0, 15)); }

// Focus on the wavelength bar at 380 nm, the program at rest.
void toStart(XConnection& x, LumoraWindow& lumora) {
  x.click(lumora.atClient(leftArrow(kWavelengthBar)));
  x.key(XK_Home);
  x.moveTo(lumora.atClient({400, 425}));
  x.sync();
  const QPoint centre = stripCentreIn(lumora);
  if (!waitForPixel(x, lumora.id(), centre, centreColour(1), 10000)) {
    throw DriverError("the wavelength bar did not go to 380 nm");
  }
  x.waitHandled(lumora.id());
}

double keyToPixels(XConnection& x, LumoraWindow& lumora, int presses) {
  toStart(x, lumora);
  const QPoint centre = stripCentreIn(lumora);
  std::vector<double> times;
  int row = 1;
  int direction = 1;
  int missed = 0;
  for (int i = 0; i < presses; ++i) {
    if (row + direction < 1 || row + direction > 381) direction = -direction;
    const int next = row + direction;
    const QRgb expected = centreColour(next);
    const bool distinct = expected != centreColour(row);
    const unsigned long key = direction > 0 ? XK_Right : XK_Left;
    const auto t0 = Clock::now();
    x.keyDown(key);
    const bool shown = waitForPixel(x, lumora.id(), centre, expected, 5000);
    const auto t1 = Clock::now();
    x.keyUp(key);
    if (!shown) ++missed;
    if (shown && distinct) times.push_back(Ms(t1 - t0).count());
    row = next;
    x.waitHandled(lumora.id());
  }
  if (times.empty()) throw DriverError("no key press showed on the screen");
  const Quartiles q = quartiles(times);
  std::printf(
      "key to pixels at zoom %g (key press -> strip centre in the new colour, read back with XGetImage), %zu "
      "presses timed (a press whose colour equals the last, 589 to 590 nm, is not): median %.2f "
      "ms, quartiles %.2f / %.2f ms, min %.2f ms, max %.2f ms%s\n",
      lumora.zoomLevel(), times.size(), q.median, q.q1, q.q3, q.min, q.max,
      missed ? (", " + std::to_string(missed) + " presses never showed").c_str() : "");
  return q.median;
}

// White light at the window's level: the spacing bar's keys between 0.020
// and 0.021 mm, timed to a pixel of the strip that the two settings colour
// apart (the centre is white in both).
double whiteKeyToPixels(XConnection& x, LumoraWindow& lumora, int presses) {
  const auto colourAt = [](int spacing, int column) {
    const optics::Experiment e({1, spacing, 170, 10}, optics::Light::kWhiteD65);
    return render::frameOf(e, QLocale::c()).strip[static_cast<std::size_t>(column)].toQRgb();
  };
  int column = render::kCentreColumn + 1;
  while (column + 1 < render::kScreenColumns && colourAt(20, column) == colourAt(21, column)) ++column;
  const QRgb colours[2] = {colourAt(20, column), colourAt(21, column)};
  const QPoint at = lumora.inWindow(QPoint(kStripArea.left() + column, kStripArea.top() + 10));
  x.click(lumora.atClient(leftArrow(kSpacingBar)));
  x.key(XK_Home);
  x.moveTo(lumora.atClient({400, 425}));
  if (!waitForPixel(x, lumora.id(), at, colours[0], 10000)) throw DriverError("the spacing bar did not go to 0.020 mm");
  x.waitHandled(lumora.id());
  std::vector<double> times;
  for (int i = 0; i < presses; ++i) {
    const bool up = i % 2 == 0;
    const unsigned long key = up ? XK_Right : XK_Left;
    const auto t0 = Clock::now();
    x.keyDown(key);
    const bool shown = waitForPixel(x, lumora.id(), at, colours[up ? 1 : 0], 5000);
    const auto t1 = Clock::now();
    x.keyUp(key);
    if (shown) times.push_back(Ms(t1 - t0).count());
    x.waitHandled(lumora.id());
  }
  if (times.empty()) throw DriverError("no key press showed on the screen in white light");
  const Quartiles q = quartiles(times);
  std::printf(
      "key to pixels in white light at zoom %g (spacing 0.020 <-> 0.021 mm -> strip column %d), %zu presses: "
      "median %.2f ms, quartiles %.2f / %.2f ms, min %.2f ms, max %.2f ms\n",
      lumora.zoomLevel(), column, times.size(), q.median, q.q1, q.q3, q.min, q.max);
  return q.median;
}

// The floor under key to pixels: the minimal window at the same scale,
// repainting the place of the three pictures in the other of two colours on
// each key, timed as Lumora is. What Lumora takes above it is its own.
double minimalKeyToPixels(XConnection& x, const std::string& display, const std::string& minimal, double scale,
                          int presses) {
  Process process(minimal, display, {"--scale", QString::number(scale).toStdString()});
  const std::optional<TopLevel> window = waitForTopLevel(x, QStringLiteral("Minimal"), process.pid());
  if (!window) throw DriverError("the minimal window did not show");
  const int menu = window->geometry.height() - static_cast<int>(std::ceil(kClientHeight * scale));
  const QPoint probe = QPoint(static_cast<int>(std::ceil(kStripCentre.left() * scale)),
                              static_cast<int>(std::ceil((kStripCentre.top() + 15) * scale)) + menu);
  const QRgb colours[2] = {qRgb(10, 200, 60), qRgb(200, 60, 10)};
  x.moveTo(window->geometry.center());
  if (!waitForPixel(x, window->id, probe, colours[0], 30000, 1)) throw DriverError("the minimal window never painted");
  x.waitHandled(window->id);
  std::vector<double> times;
  for (int i = 0; i < presses; ++i) {
    const auto t0 = Clock::now();
    x.keyDown(XK_Right);
    const bool shown = waitForPixel(x, window->id, probe, colours[(i + 1) % 2], 5000);
    const auto t1 = Clock::now();
    x.keyUp(XK_Right);
    if (!shown) throw DriverError("a key press never showed in the minimal window");
    times.push_back(Ms(t1 - t0).count());
    x.waitHandled(window->id);
  }
  x.requestClose(window->id);
  if (!process.waitExit(20000)) process.kill();
  const Quartiles q = quartiles(times);
  std::printf(
      "floor of key to pixels at %g (a bare Qt window repainting the pictures' place in one colour on each "
      "key, read back as above), %d presses: median %.2f ms, quartiles %.2f / %.2f ms, min %.2f ms\n",
      scale, presses, q.median, q.q1, q.q3, q.min);
  return q.median;
}

void changesPerSecond(XConnection& x, LumoraWindow& lumora, int bursts) {
  const QPoint centre = stripCentreIn(lumora);
  const QRgb last = centreColour(381);
  std::vector<double> rates;
  for (int b = 0; b < bursts; ++b) {
    toStart(x, lumora);
    const auto t0 = Clock::now();
    for (int i = 0; i < 380; ++i) {
      x.keyDown(XK_Right);
      x.keyUp(XK_Right);
    }
    x.sync();
    if (!waitForPixel(x, lumora.id(), centre, last, 60000)) {
      throw DriverError("760 nm never showed after 380 Right presses");
    }
    const double ms = Ms(Clock::now() - t0).count();
    rates.push_back(380 / (ms / 1000));
  }
  std::string each;
  for (double r : rates) each += (each.empty() ? "" : ", ") + std::to_string(static_cast<int>(r));
  std::printf(
      "changes per second at zoom %g (380 Right presses in one burst from 380 nm until 760 nm is on screen), "
      "%d bursts: median %.0f per second (%s)\n",
      lumora.zoomLevel(), bursts, median(rates), each.c_str());
}

// From Ctrl+minus or Ctrl+= to the window at its new size with the strip
// shown where the new level puts it, alternately 3 -> 2 and 2 -> 3.
void zoomChanges(XConnection& x, LumoraWindow& lumora, int changes) {
  toStart(x, lumora);
  const QRgb light = centreColour(1);
  // The strip's centre, a little below its top, at a level whose menu bar is
  // menu pixels high: at either level the other level's picture shows
  // something else there.
  const auto probe = [](int level, int menu) {
    return QPoint(0, menu) + (kStripCentre.topLeft() + QPoint(0, 25)) * level;
  };
  std::vector<double> times;
  int level = static_cast<int>(lumora.zoomLevel());
  for (int i = 0; i < changes; ++i) {
    const int next = level == 3 ? 2 : 3;
    const auto t0 = Clock::now();
    x.keyWithControl(next > level ? XK_equal : XK_minus);
    // Polled without a pause: each look is a round trip to the server.
    const bool shown = waitFor(
        5000,
        [&] {
          const QRect window = x.geometryOf(lumora.id());
          if (window.width() != kClientWidth * next) return false;
          const QImage p = x.grab(lumora.id(), QRect(probe(next, window.height() - kClientHeight * next), QSize(1, 1)));
          return !p.isNull() && p.pixel(0, 0) == light;
        },
        0);
    if (!shown) throw DriverError("zoom " + std::to_string(next) + " never showed");
    times.push_back(Ms(Clock::now() - t0).count());
    level = next;
    x.waitHandled(lumora.id());
  }
  const Quartiles q = quartiles(times);
  std::printf(
      "zoom change (Ctrl+= or Ctrl+minus between 2 and 3 -> the window at the new size with the strip where the "
      "new level puts it), %zu changes: median %.1f ms, quartiles %.1f / %.1f ms, max %.1f ms\n",
      times.size(), q.median, q.q1, q.q3, q.max);
}

struct StartFigures {
  double firstFrameMs = 0;
  long peakKiB = 0;
};

// From fork to the first frame on screen, then the peak resident set once
// it has settled; then the window is closed.
StartFigures startOnce(XConnection& x, const std::string& display, const std::string& executable, const QString& title,
                       QPoint probe, QRgb colour) {
  const auto t0 = Clock::now();
  Process process(executable, display);
  const std::optional<TopLevel> window = waitForTopLevel(x, title, process.pid());
  if (!window) throw DriverError(title.toStdString() + " showed no window");
  const int menu = window->geometry.height() - kClientHeight;
  if (!waitForPixel(x, window->id, probe + QPoint(0, menu), colour, 30000, 1)) {
    throw DriverError(title.toStdString() + " never painted its first frame");
  }
  StartFigures f;
  f.firstFrameMs = Ms(Clock::now() - t0).count();
  sleepMs(300);
  x.waitHandled(window->id);
  f.peakKiB = readMemory(process.pid()).peakKiB;
  x.requestClose(window->id);
  if (!process.waitExit(20000)) process.kill();
  return f;
}

void startUp(XConnection& x, const std::string& display, const std::string& lumora, const std::string& minimal,
             int pairs) {
  std::vector<double> lumoraMs, minimalMs, lumoraKiB, minimalKiB, frameRatios, peakRatios;
  const QPoint stripProbe = kStripCentre.topLeft() + QPoint(0, 15);
  const QRgb startColour = centreColour(1);
  for (int i = 0; i < pairs; ++i) {
    // Alternating which goes first, so neither always meets a warmer cache.
    StartFigures l, m;
    if (i % 2 == 0) {
      l = startOnce(x, display, lumora, kMainTitle, stripProbe, startColour);
      m = startOnce(x, display, minimal, QStringLiteral("Minimal"), {316, 217}, kMinimalFill);
    } else {
      m = startOnce(x, display, minimal, QStringLiteral("Minimal"), {316, 217}, kMinimalFill);
      l = startOnce(x, display, lumora, kMainTitle, stripProbe, startColour);
    }
    lumoraMs.push_back(l.firstFrameMs);
    minimalMs.push_back(m.firstFrameMs);
    lumoraKiB.push_back(static_cast<double>(l.peakKiB));
    minimalKiB.push_back(static_cast<double>(m.peakKiB));
    frameRatios.push_back(l.firstFrameMs / m.firstFrameMs);
    peakRatios.push_back(static_cast<double>(l.peakKiB) / static_cast<double>(m.peakKiB));
  }
  std::printf(
      "start-up to the first painted frame, %d alternating pairs: Lumora median %.1f ms, minimal "
      "window %.1f ms; ratio of medians %.2fx (median of pair ratios %.2fx)\n",
      pairs, median(lumoraMs), median(minimalMs), median(lumoraMs) / median(minimalMs), median(frameRatios));
  std::printf(
      "peak resident set (VmHWM) after start-up: Lumora median %.0f KiB, minimal window %.0f KiB; "
      "ratio of medians %.2fx (median of pair ratios %.2fx)\n",
      median(lumoraKiB), median(minimalKiB), median(lumoraKiB) / median(minimalKiB), median(peakRatios));
}

// From fork to the first frame that is right at its level: the strip's
// centre in the light's colour, the figure's black and the face grey of the
// client area's last pixel, each where the level puts it.
double firstCorrectFrame(XConnection& x, const std::string& display, const std::string& lumora,
                         const std::vector<std::string>& arguments, const std::string& configuration,
                         double* levelShown) {
  const auto t0 = Clock::now();
  LumoraWindow window(x, display, lumora, 60000, arguments, {"XDG_CONFIG_HOME=" + configuration});
  *levelShown = window.zoomLevel();
  const struct {
    QPoint client;
    QRgb colour;
  } probes[] = {{kStripCentre.topLeft() + QPoint(0, 15), centreColour(1)},
                {render::kFigureArea.topLeft() + QPoint(20, 250), qRgb(0, 0, 0)},
                {QPoint(kClientWidth - 1, kClientHeight - 1), look::kBtnFace.toQColor().rgb()}};
  for (const auto& p : probes) {
    if (!waitForPixel(x, window.id(), window.inWindow(p.client), p.colour, 30000, 1)) {
      throw DriverError("no right first frame at " + std::to_string(*levelShown));
    }
  }
  const double ms = Ms(Clock::now() - t0).count();
  x.requestClose(window.id());
  if (!window.process().waitExit(20000)) window.process().kill();
  return ms;
}

// Start-up to the first right frame at every level, each started `starts`
// times: 1 to 3 and the fitted level on the board, 4 on a screen of
// 3840 x 2160 (the board holds 3 at most).
void startAtLevels(XConnection& board, const std::string& boardName, const std::string& lumora, int starts) {
  std::map<std::string, std::vector<double>> times;
  std::map<std::string, double> shown;
  const auto measure = [&](XConnection& x, const std::string& display, const std::string& name,
                           const std::vector<std::string>& arguments, const QByteArray& kept) {
    for (int i = 0; i < starts; ++i) {
      QTemporaryDir configuration;
      if (!kept.isEmpty()) {
        QDir(configuration.path()).mkpath(QStringLiteral("lumora"));
        QFile file(configuration.filePath(QStringLiteral("lumora/lumora.conf")));
        if (file.open(QIODevice::WriteOnly)) file.write(kept);
      }
      times[name].push_back(
          firstCorrectFrame(x, display, lumora, arguments, configuration.path().toStdString(), &shown[name]));
    }
  };
  for (const int level : {1, 2, 3})
    measure(board, boardName, std::to_string(level), {"--zoom", std::to_string(level)}, {});
  measure(board, boardName, "fitted", {}, "[General]\nzoom=fit\n");
  {
    XServer large(3840, 2160);
    XConnection x(large.name());
    measure(x, large.name(), "4", {"--zoom", "4"}, {});
  }
  const double one = median(times["1"]);
  for (const std::string name : {"1", "2", "3", "4", "fitted"}) {
    const Quartiles q = quartiles(times[name]);
    std::printf(
        "start-up to the first right frame at %s (%.3f), %zu starts: median %.1f ms (max %.1f), %.2fx level 1's\n",
        name.c_str(), shown[name], times[name].size(), q.median, q.max, q.median / one);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: lumora_feel_bench <lumora> <minimal_window> [--presses N] [--pairs N]\n");
    return 2;
  }
  const std::string lumoraPath = argv[1];
  const std::string minimalPath = argv[2];
  int presses = 300;
  int pairs = 10;
  int zoomChangeCount = 40;
  int levelStarts = 8;
  for (int i = 3; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--presses") presses = std::stoi(argv[i + 1]);
    if (arg == "--pairs") pairs = std::stoi(argv[i + 1]);
    if (arg == "--zoom-changes") zoomChangeCount = std::stoi(argv[i + 1]);
    if (arg == "--level-starts") levelStarts = std::stoi(argv[i + 1]);
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  // Nothing kept from the user's own runs: an empty configuration folder.
  QTemporaryDir configuration;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuration.path()));
  try {
    // Large enough for the window at 3.
    XServer server(2560, 1440);
    XConnection x(server.name());
    std::printf("Lumora as a user feels it (Xvfb 24-bit 2560 x 1440, XTest, XGetImage):\n");
    // At 1, at 3 and at the fitted level (kept as such, as "Dopasuj do
    // ekranu" keeps it).
    double keyMedian[3] = {};
    double floor[3] = {};
    double levels[3] = {};
    QTemporaryDir fitted;
    QDir(fitted.path()).mkpath(QStringLiteral("lumora"));
    QFile fitFile(fitted.filePath(QStringLiteral("lumora/lumora.conf")));
    if (fitFile.open(QIODevice::WriteOnly)) fitFile.write("[General]\nzoom=fit\n");
    fitFile.close();
    for (int run = 0; run < 3; ++run) {
      const int level = run == 0 ? 1 : 3;
      std::vector<std::string> arguments{"--zoom", std::to_string(level)};
      std::vector<std::string> environment;
      if (run == 2) {
        arguments.clear();
        environment.push_back("XDG_CONFIG_HOME=" + fitted.path().toStdString());
      }
      LumoraWindow lumora(x, server.name(), lumoraPath, 60000, arguments, environment);
      x.waitHandled(lumora.id());
      keyMedian[run] = keyToPixels(x, lumora, presses);
      std::fflush(stdout);
      if (run == 0) {
        // The same window in white light, from the pictures' menu.
        LumoraWindow white(x, server.name(), lumoraPath, 60000, {"--zoom", "1", "--white-light"}, environment);
        x.waitHandled(white.id());
        const double whiteMedian = whiteKeyToPixels(x, white, presses);
        std::printf("key to pixels in white light / in monochromatic light at zoom 1: %.2fx\n",
                    whiteMedian / keyMedian[0]);
        x.requestClose(white.id());
        white.process().waitExit(20000);
      }
      levels[run] = lumora.zoomLevel();
      std::fflush(stdout);
      changesPerSecond(x, lumora, 5);
      std::fflush(stdout);
      if (run == 1) {
        zoomChanges(x, lumora, zoomChangeCount);
        std::fflush(stdout);
      }
      x.requestClose(lumora.id());
      lumora.process().waitExit(20000);
      // The floor right after the level it is the floor of, at the same load.
      floor[run] = minimalKeyToPixels(x, server.name(), minimalPath, levels[run], presses);
    }
    std::printf("key to pixels at zoom 3 / at zoom 1: %.2fx; at the fitted level / at zoom 1: %.2fx\n",
                keyMedian[1] / keyMedian[0], keyMedian[2] / keyMedian[0]);
    std::printf("key to pixels above the floor: %.2f ms at 1, %.2f ms at 3; the floor at 3 / at 1: %.2fx\n",
                keyMedian[0] - floor[0], keyMedian[1] - floor[1], floor[1] / floor[0]);
    std::printf("key to pixels / the bare window's at the same level: %.2fx at 1, %.2fx at 3, %.2fx at the fitted %g\n",
                keyMedian[0] / floor[0], keyMedian[1] / floor[1], keyMedian[2] / floor[2], levels[2]);
    // The zoom changes above kept a level: start-up begins from none.
    QTemporaryDir startConfiguration;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(startConfiguration.path()));
    startUp(x, server.name(), lumoraPath, minimalPath, pairs);
    startAtLevels(x, server.name(), lumoraPath, levelStarts);
  } catch (const std::exception& e) {
    std::printf("benchmark error: %s\n", e.what());
    return 2;
  }
  return 0;
}
