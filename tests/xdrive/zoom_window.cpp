// The real program shown larger, in a virtual X server of its own with no
// window manager, driven with the keys a teacher uses:
//
//   lumora_zoom_window <lumora> board    2560 × 1440: --zoom 4 falls back to
//                                        3, Ctrl+plus is refused there,
//                                        Ctrl+minus, a key still redraws,
//                                        F11 full screen at the fitted
//                                        level and Escape back
//   lumora_zoom_window <lumora> hidpi    3840 × 2160 with QT_SCALE_FACTOR=2:
//                                        level 2 is 4 device pixels a pixel
//   lumora_zoom_window <lumora> kept     the level kept from one run to the
//                                        next; a garbled file and a folder
//                                        that cannot be written mean 1
//   lumora_zoom_window <lumora> projector 1024 × 768 full screen at 1.5, the
//                                        note on leaving it, Tab's focus
//                                        seen on each scroll bar
//   lumora_zoom_window <lumora> settings a FIFO, a device node and a file of
//                                        100 MB as the settings: level 1 in
//                                        the normal time, no hang later
//   lumora_zoom_window <lumora> plugged  2560 × 1440 at 3, then xrandr makes
//                                        the screen 1024 × 768: level 1,
//                                        centred; back to 2560 × 1440: 3
//
// Every picture shown is held against the 1:1 surface the render library
// draws: outside the texts each pixel an exact block, the texts not blocks.
#include <X11/keysym.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "render/paint_programme.h"
#include "tests/support/enlarged_check.h"
#include "tests/xdrive/lumora_window.h"
#include "tests/xdrive/xdrive.h"

using namespace xdrive;

namespace {

int failures = 0;

void fail(const std::string& what) {
  std::printf("FAIL: %s\n", what.c_str());
  ++failures;
}

bool waitUntil(const std::function<bool()>& condition, double timeoutMs = 10000) {
  return waitFor(timeoutMs, condition, 20);
}

// Until the program has handled what it was sent and shown what it drew.
void settle(XConnection& x, unsigned long window) {
  const Handled handled = x.waitHandled(window);
  if (handled != Handled::Yes) throw DriverError(std::string("the window is ") + handledName(handled));
}

std::string text(const QRect& r) {
  return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" + std::to_string(r.x()) + "+" +
         std::to_string(r.y());
}

using Surface = testing_support::PaintedSurface;

// The client area as shown at factor device pixels a pixel, its top-left
// corner at origin in the window, against the surface.
void checkPictures(const std::string& what, XConnection& x, unsigned long window, QPoint origin, double factor,
                   const optics::ControlPositions& positions) {
  const Surface expected{optics::Experiment(positions)};
  const QImage shown = x.grab(window, QRect(origin, look::zoomed(render::kClientSize, factor)));
  if (shown.isNull()) {
    fail(what + ": cannot read the window");
    return;
  }
  if (factor == 1) {
    // At the real size the pictures are the surface's pixels, texts too.
    for (const QRect& area : render::kPictureAreas) {
      if (shown.copy(area) != expected.image().copy(area).convertToFormat(shown.format())) {
        fail(what + ": the picture at " + text(area) + " is not the surface's");
        std::printf("%s: shown as %s\n", what.c_str(), savePng(shown, "zoom-window-shown.png").c_str());
        return;
      }
    }
    std::printf("%s: the pictures are the surface's, pixel for pixel\n", what.c_str());
    return;
  }
  long compared = 0;
  const std::vector<std::string> faults =
      testing_support::enlargedFaults(shown, expected.image(), factor, expected.texts, &compared);
  for (const std::string& fault : faults) fail(what + ": " + fault);
  if (!faults.empty()) {
    std::printf("%s: shown as %s\n", what.c_str(), savePng(shown, "zoom-window-shown.png").c_str());
    return;
  }
  std::printf("%s: %ld device pixels of pictures match, %zu texts drawn at size\n", what.c_str(), compared,
              expected.texts.runs().size());
}

QRgb stripCentre(int wavelengthRow) {
  optics::ControlPositions p;
  p.wavelength = wavelengthRow;
  return Surface(optics::Experiment(p))
      .image()
      .pixel(render::kStripArea.x() + render::kCentreColumn, render::kStripArea.y() + 15);
}

// The levels set here are kept in a folder of the case's own.
std::string ownConfiguration(const QTemporaryDir& folder) { return "XDG_CONFIG_HOME=" + folder.path().toStdString(); }

void board(const std::string& lumora) {
  XServer server(2560, 1440);
  XConnection x(server.name());
  QTemporaryDir configuration;
  LumoraWindow window(x, server.name(), lumora, 60000, {"--zoom", "4"}, {ownConfiguration(configuration)});
  if (window.zoomLevel() != 3) fail("--zoom 4 on 2560 x 1440 opened at " + std::to_string(window.zoomLevel()));
  const int menu3 = window.menuHeight();
  settle(x, window.id());
  checkPictures("at 3", x, window.id(), window.inWindow({0, 0}), 3, {});

  const QRect at3 = x.geometryOf(window.id());
  x.keyWithControl(XK_equal, true);
  settle(x, window.id());
  if (x.geometryOf(window.id()) != at3) fail("Ctrl+plus at 3 changed the window to " + text(x.geometryOf(window.id())));

  x.keyWithControl(XK_minus);
  // The new size and the move to the centre are two requests: the window
  // is looked at once it stands at both.
  const auto centredAt2 = [](const QRect& r) {
    return r.width() == 1264 && r.x() == (2560 - 1264) / 2 && r.y() == (1440 - r.height()) / 2;
  };
  if (!waitUntil([&] { return centredAt2(x.geometryOf(window.id())); })) {
    fail("Ctrl+minus at 3 left the window at " + text(x.geometryOf(window.id())) + ", not centred at 2");
    return;
  }
  const QRect at2 = x.geometryOf(window.id());
  const int menu2 = at2.height() - 2 * 434;
  settle(x, window.id());
  checkPictures("at 2", x, window.id(), {0, menu2}, 2, {});

  // The wavelength bar keeps the focus: Right redraws.
  x.key(XK_Right);
  const QPoint centre(2 * (render::kStripArea.x() + render::kCentreColumn), menu2 + 2 * (render::kStripArea.y() + 15));
  if (!waitUntil([&] { return x.grab(window.id(), QRect(centre, QSize(1, 1))).pixel(0, 0) == stripCentre(2); })) {
    fail("Right at 2 did not redraw the strip");
  }
  settle(x, window.id());
  optics::ControlPositions moved;
  moved.wavelength = 2;
  checkPictures("at 2 after Right", x, window.id(), {0, menu2}, 2, moved);

  // Full screen: the fitted level, the largest eighth that fits the whole
  // screen (3.125 here), centred under the menu bar; Escape goes back to 2.
  x.key(XK_F11);
  if (!waitUntil([&] { return x.geometryOf(window.id()) == QRect(0, 0, 2560, 1440); })) {
    fail("F11 left the window at " + text(x.geometryOf(window.id())));
  } else {
    settle(x, window.id());
    constexpr double kFitted = 3.125;
    const QSize content = look::zoomed(render::kClientSize, kFitted);
    // The content's top stands where the chart's black top edge is found,
    // right of the menu's captions.
    const int column = (2560 - content.width()) / 2 + look::zoomedCoordinate(300, kFitted);
    const QImage line = x.grab(window.id(), QRect(column, 0, 1, 1440));
    int top = -1;
    for (int y = menu3; y < line.height() && top < 0; ++y) {
      if (qGray(line.pixel(0, y)) < 40) top = y - look::zoomedCoordinate(render::kChartArea.top(), kFitted);
    }
    const QPoint origin((2560 - content.width()) / 2, top);
    if (top < menu3 || std::abs(top - (1440 - content.height() + menu3) / 2) > 40) {
      fail("full screen shows no content centred under the menu bar (top " + std::to_string(top) + ")");
    }
    checkPictures("full screen fitted", x, window.id(), origin, kFitted, moved);
    const QImage corner = x.grab(window.id(), QRect(0, 1439, 1, 1));
    if (corner.isNull() || look::Color::fromQRgb(corner.pixel(0, 0)) != look::kBtnFace) {
      fail("full screen is not on the face grey around the picture");
    }
  }
  x.key(XK_Escape);
  if (!waitUntil([&] { return x.geometryOf(window.id()) == at2; })) {
    fail("Escape left full screen to " + text(x.geometryOf(window.id())) + ", not " + text(at2));
  }
  x.requestClose(window.id());
  const auto code = window.process().waitExit(20000);
  if (code != 0) fail("closing ended the program with " + window.process().describeEnd());
}

void hidpi(const std::string& lumora) {
  XServer server(3840, 2160);
  XConnection x(server.name());
  QTemporaryDir configuration;
  LumoraWindow window(x, server.name(), lumora, 60000, {"--zoom", "2"},
                      {"QT_SCALE_FACTOR=2", ownConfiguration(configuration)});
  if (window.zoomLevel() != 4) {
    fail("level 2 on a screen scaled by 2 shows " + std::to_string(window.zoomLevel()) + " device pixels a pixel");
    return;
  }
  settle(x, window.id());
  checkPictures("level 2 at scale 2", x, window.id(), window.inWindow({0, 0}), 4, {});
  x.requestClose(window.id());
  window.process().waitExit(20000);
}

void kept(const std::string& lumora) {
  XServer server(1920, 1080);
  XConnection x(server.name());
  QTemporaryDir home;
  QTemporaryDir session;  // a desktop's runtime folder, so that Qt says nothing of its own
  const std::string config = ownConfiguration(home);
  const std::string runtime = "XDG_RUNTIME_DIR=" + session.path().toStdString();
  const QString file = home.filePath(QStringLiteral("lumora/lumora.conf"));
  // One run: the level it opens at, then a change by keys, then its close;
  // it must say nothing.
  const auto run = [&](const std::string& what, std::vector<std::string> arguments, int opensAt, bool zoomIn) {
    LumoraWindow window(x, server.name(), lumora, 60000, arguments, {config, runtime});
    if (window.zoomLevel() != opensAt) {
      fail(what + ": opened at " + std::to_string(window.zoomLevel()) + ", expected " + std::to_string(opensAt));
    }
    if (zoomIn) {
      settle(x, window.id());
      x.keyWithControl(XK_equal);
      if (!waitUntil([&] { return x.geometryOf(window.id()).width() == 632 * (opensAt + 1); })) {
        fail(what + ": Ctrl+= did not zoom in");
      }
    }
    x.requestClose(window.id());
    const auto code = window.process().waitExit(20000);
    if (code != 0) fail(what + ": " + window.process().describeEnd());
    if (!window.process().standardError().empty()) fail(what + ": said " + window.process().standardError());
  };
  run("first run", {}, 1, true);
  QFile written(file);
  if (!written.open(QIODevice::ReadOnly) || !written.readAll().contains("zoom=2")) fail("the level was not kept");
  written.close();
  run("second run", {}, 2, false);
  run("--zoom over the kept level", {"--zoom", "1"}, 1, false);
  written.open(QIODevice::WriteOnly | QIODevice::Truncate);
  written.write(QByteArray("\x01\xff[General\nzoom=\x80\x80", 18));
  written.close();
  run("a garbled file", {}, 1, false);
  // A file where the program's folder belongs: nothing can be kept there.
  QDir(home.path()).removeRecursively();
  QDir().mkpath(home.path());
  QFile blocker(home.filePath(QStringLiteral("lumora")));
  blocker.open(QIODevice::WriteOnly);
  blocker.close();
  run("a folder that cannot be written", {}, 1, true);
  run("after it", {}, 1, false);
}

// The most common classroom projector: full screen fills it at the fitted
// level, 1.5, the pictures exact, the note on how to leave over the face
// grey; Tab then shows the focus on each scroll bar at that level.
void projector(const std::string& lumora) {
  XServer server(1024, 768);
  XConnection x(server.name());
  QTemporaryDir configuration;
  LumoraWindow window(x, server.name(), lumora, 60000, {"--full-screen"}, {ownConfiguration(configuration)});
  if (!waitUntil([&] { return x.geometryOf(window.id()) == QRect(0, 0, 1024, 768); })) {
    fail("--full-screen on 1024 x 768 left the window at " + text(x.geometryOf(window.id())));
    return;
  }
  settle(x, window.id());
  constexpr double kFitted = 1.5;
  const QSize content = look::zoomed(render::kClientSize, kFitted);
  if (content.width() < 0.85 * 1024 && content.height() < 0.85 * 768) fail("full screen fills less than 85 %");
  // Centred under the menu bar: the menu bar's height from the window's
  // own height at 1 is not known here, so the top is where the chart's top
  // edge stands.
  const int column = (1024 - content.width()) / 2 + look::zoomedCoordinate(300, kFitted);
  const QImage line = x.grab(window.id(), QRect(column, 0, 1, 768));
  int top = -1;
  for (int y = 10; y < line.height() && top < 0; ++y) {
    if (qGray(line.pixel(0, y)) < 40) top = y - look::zoomedCoordinate(render::kChartArea.top(), kFitted);
  }
  const QPoint origin((1024 - content.width()) / 2, top);
  checkPictures("full screen on 1024 x 768", x, window.id(), origin, kFitted, {});
  const QRect note = look::zoomed(render::kNoteArea, kFitted).translated(origin);
  const QImage hint = x.grab(window.id(), note);
  int ink = 0;
  for (int yy = 0; yy < hint.height(); ++yy) {
    for (int xx = 0; xx < hint.width(); ++xx) ink += qGray(hint.pixel(xx, yy)) < 100;
  }
  if (ink < 50) fail("no note on how to leave full screen");

  // The wavelength bar has the focus from the start, and shows it: Tab
  // takes it to the next bar, and both change their look.
  const auto barArea = [&](optics::Control c) {
    return look::zoomed(render::placeOf(c).bar, kFitted).translated(origin).adjusted(-2, -2, 2, 2);
  };
  const auto grabBars = [&] {
    std::vector<QImage> bars;
    for (const render::ControlPlace& c : render::kControlPlaces)
      bars.push_back(x.grab(window.id(), barArea(c.control)));
    return bars;
  };
  const std::vector<QImage> atStart = grabBars();
  x.key(XK_Tab);
  settle(x, window.id());
  std::vector<QImage> unfocused = grabBars();
  if (unfocused[0] == atStart[0]) fail("the wavelength bar showed no focus at the start");
  if (unfocused[1] == atStart[1]) fail("Tab showed no focus on the next bar");
  // Each bar's look without the focus: the wavelength bar's now, the
  // others' at the start.
  for (std::size_t i = 1; i < unfocused.size(); ++i) unfocused[i] = atStart[i];
  // Shift+Tab: the focus comes back to the wavelength bar by keys.
  x.key(XK_Tab, true);
  settle(x, window.id());
  std::vector<bool> seen(render::kControlPlaces.size(), false);
  for (int press = 0; press < 8; ++press) {
    for (std::size_t i = 0; i < render::kControlPlaces.size(); ++i) {
      if (x.grab(window.id(), barArea(render::kControlPlaces[i].control)) != unfocused[i]) seen[i] = true;
    }
    x.key(XK_Tab);
    settle(x, window.id());
  }
  for (std::size_t i = 0; i < seen.size(); ++i) {
    // The slit width's bar is greyed with narrow slits only; it is a stop here.
    if (!seen[i]) fail(std::string("Tab showed no focus on the ") + render::kControlPlaces[i].name + " bar");
  }
  // Back on the wavelength bar (ten stops after it), then a Help window
  // opened and closed from the keyboard: with no window manager to give
  // the window back its keyboard, the bar shows its focus again.
  x.key(XK_Tab);
  x.key(XK_Tab);
  settle(x, window.id());
  const QImage focusedBar = x.grab(window.id(), barArea(optics::Control::kWavelength));
  if (focusedBar == unfocused[0]) fail("ten Tabs did not come back to the wavelength bar");
  const auto dialogShown = [&] {
    const std::vector<TopLevel> all = x.topLevels();
    return std::any_of(all.begin(), all.end(), [](const TopLevel& t) { return t.kind == WindowKind::Dialog; });
  };
  x.key(XK_F1);
  if (!waitUntil(dialogShown)) fail("F1 showed no keys' window");
  x.key(XK_Return);
  // The keyboard comes back through the X server: the frame shows once the
  // window has heard it has the focus again.
  if (!waitUntil(
          [&] { return !dialogShown() && x.grab(window.id(), barArea(optics::Control::kWavelength)) == focusedBar; }))
    fail("after the keys' window the wavelength bar showed no focus");
  std::printf("projector: full screen at 1.5, %d × %d of 1024 × 768, focus seen on every bar\n", content.width(),
              content.height());
  x.key(XK_Escape);
  x.requestClose(window.id());
  window.process().waitExit(20000);
}

// A projector plugged in under a window at 3: the screen shrinks to
// 1024 × 768, the window drops to the largest level that fits there and is
// centred on it; zooming out is not refused; the choice comes back with
// the large screen.
void plugged(const std::string& lumora) {
  ResizableXServer server(2560, 1440);
  XConnection x(server.name());
  QTemporaryDir configuration;
  LumoraWindow window(x, server.name(), lumora, 60000, {"--zoom", "3"}, {ownConfiguration(configuration)});
  if (window.zoomLevel() != 3) fail("--zoom 3 on 2560 x 1440 opened at " + std::to_string(window.zoomLevel()));
  settle(x, window.id());
  const QRect at3 = x.geometryOf(window.id());
  if (!server.resize(1024, 768)) throw DriverError("xrandr cannot make the screen 1024 x 768");
  const auto centredAt1 = [](const QRect& r) {
    return r.width() == 632 && r.height() < 768 && r.x() == (1024 - 632) / 2 && r.y() == (768 - r.height()) / 2;
  };
  if (!waitUntil([&] { return centredAt1(x.geometryOf(window.id())); })) {
    fail("the screen shrunk to 1024 x 768 left the window at " + text(x.geometryOf(window.id())) +
         ", not centred at 1");
    return;
  }
  settle(x, window.id());
  const int menu1 = x.geometryOf(window.id()).height() - 434;
  checkPictures("at 1 on the shrunk screen", x, window.id(), {0, menu1}, 1, {});
  // Ctrl+minus at 1 is no error and leaves the window as it is; a key
  // still changes the experiment.
  x.keyWithControl(XK_minus);
  x.key(XK_Right);
  settle(x, window.id());
  optics::ControlPositions moved;
  moved.wavelength = 2;
  checkPictures("at 1 after Ctrl+minus and Right", x, window.id(), {0, menu1}, 1, moved);
  if (!server.resize(2560, 1440)) throw DriverError("xrandr cannot make the screen 2560 x 1440 again");
  if (!waitUntil([&] { return x.geometryOf(window.id()).size() == at3.size(); })) {
    fail("back on 2560 x 1440 the window is " + text(x.geometryOf(window.id())) + ", not at 3 again");
  }
  std::printf("plugged: %s at 3, centred at 1 on 1024 x 768, %s again\n", text(at3).c_str(),
              text(x.geometryOf(window.id())).c_str());
  x.requestClose(window.id());
  const auto code = window.process().waitExit(20000);
  if (code != 0) fail("closing ended the program with " + window.process().describeEnd());
}

// A settings file that is no regular file, or a huge one: the program
// neither reads it nor writes into it, starts in about its normal time at
// level 1, and a change of level later does not hang on it either.
void strangeSettings(const std::string& lumora) {
  XServer server(1920, 1080);
  XConnection x(server.name());
  QTemporaryDir home;
  const std::string config = ownConfiguration(home);
  const QString folder = home.filePath(QStringLiteral("lumora"));
  const QByteArray file = QFile::encodeName(folder + QStringLiteral("/lumora.conf"));
  // The time from start to a window at level 1, zoomed in and closed.
  const auto run = [&](const std::string& what) -> double {
    const auto start = std::chrono::steady_clock::now();
    LumoraWindow window(x, server.name(), lumora, 60000, {}, {config});
    const double started = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (window.zoomLevel() != 1) fail(what + ": opened at " + std::to_string(window.zoomLevel()));
    settle(x, window.id());
    x.keyWithControl(XK_equal);
    if (!waitUntil([&] { return x.geometryOf(window.id()).width() == 632 * 2; })) fail(what + ": Ctrl+= hung");
    x.requestClose(window.id());
    const auto code = window.process().waitExit(20000);
    if (code != 0) fail(what + ": " + window.process().describeEnd());
    std::printf("%s: window in %.0f ms\n", what.c_str(), started);
    return started;
  };
  const double normal = run("no settings file");
  struct Case {
    const char* what;
    std::function<bool()> make;
    mode_t kind;
  };
  const Case cases[] = {
      {"a FIFO", [&] { return ::mkfifo(file.constData(), 0600) == 0; }, S_IFIFO},
      // The kernel's endless source of zeros under another name.
      {"a device node", [&] { return ::mknod(file.constData(), S_IFCHR | 0600, makedev(1, 5)) == 0; }, S_IFCHR},
      {"a file of 100 MB",
       [&] {
         QFile big(QString::fromLocal8Bit(file));
         return big.open(QIODevice::WriteOnly) && big.write("[General]\nzoom=3\n") > 0 && big.resize(100 << 20);
       },
       S_IFREG},
  };
  for (const Case& c : cases) {
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    if (!c.make()) {
      std::printf("%s: cannot be made here (%s), not tried\n", c.what, std::strerror(errno));
      continue;
    }
    const double took = run(c.what);
    if (took > std::max(2 * normal, normal + 1500)) {
      fail(std::string(c.what) + ": the window took " + std::to_string(took) + " ms against " + std::to_string(normal));
    }
    struct stat after {};
    if (::lstat(file.constData(), &after) != 0 || (after.st_mode & S_IFMT) != c.kind) {
      fail(std::string(c.what) + ": the settings file changed its kind");
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: lumora_zoom_window <lumora> board|hidpi|kept|settings|projector|plugged\n");
    return 2;
  }
  // The expected pictures are drawn off-screen, text included.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  const std::string lumora = argv[1];
  const std::string what = argv[2];
  try {
    if (what == "board") {
      board(lumora);
    } else if (what == "hidpi") {
      hidpi(lumora);
    } else if (what == "kept") {
      kept(lumora);
    } else if (what == "projector") {
      projector(lumora);
    } else if (what == "settings") {
      strangeSettings(lumora);
    } else if (what == "plugged") {
      plugged(lumora);
    } else {
      std::fprintf(stderr, "unknown case %s\n", what.c_str());
      return 2;
    }
  } catch (const std::exception& e) {
    std::printf("driver error: %s\n", e.what());
    return 2;
  }
  if (failures == 0) std::printf("%s: passed\n", what.c_str());
  return failures == 0 ? 0 : 1;
}
