// The Windows edition's real program under wine, in a virtual X server of
// its own with no window manager, driven as a person would and held
// against the pictures the Linux build draws:
//
//   lumora_windows_window WINE LUMORA.EXE window
//       the start, keys, clicks, zoom by keys; the close box ends it with 0,
//       Koniec with 1
//   lumora_windows_window WINE LUMORA.EXE hidpi
//       on a screen of 192 DPI (the caller sets wine's LogPixels): level 2
//       is 4 device pixels a pixel
//   lumora_windows_window WINE LUMORA.EXE scaled DPI
//       on a screen of 120 or 144 DPI (the caller sets LogPixels): level 1
//       is 1.25 or 1.5 device pixels a pixel, the drawings show their
//       pixels outside the texts, and every text is drawn anew at the
//       device's resolution, once, not the text at 1 stretched
//   lumora_windows_window WINE LUMORA.EXE shortcut LINK.lnk
//       the Start menu's "Pełny ekran (rzutnik)" opens the window full screen
//   lumora_windows_window WINE LUMORA.EXE opens LANGUAGE ZOOM
//       the window opens in that language (pl, en, uk: its title) and at
//       that level (1-4 on a screen where 4 fits, fit on 1024 x 768), as
//       the settings and the administrator's defaults say
//   lumora_windows_window WINE LUMORA.EXE print|noprinter
//       Ctrl+P brings up Windows' print dialog (wine's) over the window, on
//       the printer the caller added (add_printer.exe), or with none the
//       program's message box that says so; Escape closes it, and the
//       program goes on
//   lumora_windows_window export LINUX.png WINDOWS.png [OPTION...]
//       two exports of the setting the program's options give: the same
//       size, the same pixels outside the texts (no wine or X server here)
//
// The client area shown must be the Linux build's export of the same
// setting, pixel for pixel, outside its texts; the texts are counted and
// reported, as how close they come. wine hands the program's own
// repainting of an exposed pixel to its copy of the window, so instead of
// the round trip of the Linux tests the driver waits for what it expects
// to show. The environment (WINEPREFIX and the rest) is the caller's.
//
// Exit code: 0 all well; 1 a finding about the program; 2 the driver could
// not do its work.
#include <X11/keysym.h>

#include <QApplication>
#include <QColor>
#include <QLocale>
#include <QRegion>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "i18n/language.h"
#include "i18n/translation.h"
#include "program/command_line.h"
#include "render/layout.h"
#include "render/picture.h"
#include "tests/support/enlarged_check.h"
#include "tests/xdrive/lumora_window.h"
#include "tests/xdrive/pictures.h"
#include "tests/xdrive/xdrive.h"
#include "window/client_area.h"

using namespace xdrive;

namespace {

int failures = 0;

void fail(const std::string& what) {
  std::printf("FAIL: %s\n", what.c_str());
  ++failures;
}

constexpr double kStartMs = 90000;
constexpr double kShowMs = 20000;

// The parts of the client area that hold text: the drawings' texts, the
// captions and option labels (widgets), the read-outs' rows.
QRegion textRegion(const optics::ControlPositions& positions) {
  const testing_support::PaintedSurface painted{optics::Experiment(positions)};
  QRegion texts = testing_support::textCells(painted.texts);
  texts += render::kWavelengthSymbolArea;
  texts += render::kSlitWidthOptionArea;
  texts += render::kNarrowSlitSymbolArea;
  for (const render::ControlPlace& control : render::kControlPlaces) {
    texts += control.captionArea;
    texts += QRect(control.readout.x(), control.readout.y(), render::kClientSize.width() - control.readout.x(), 16);
  }
  return texts;
}

struct Comparison {
  long outside = 0, outsideDiffering = 0;  // device pixels of the pictures outside the texts
  long inside = 0, insideDiffering = 0;    // and within the texts
  int largestChannelDifference = 0;        // within the texts
  QString firstOutside;                    // where outside the texts, if anywhere
};

int channelDifference(QRgb a, QRgb b) {
  int largest = 0;
  for (int shift : {0, 8, 16})
    largest = std::max(largest, std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)));
  return largest;
}

// The shown client area, level device pixels a pixel, against the Linux
// picture of the same setting, over the drawings (the controls are widgets
// that show focus and hover, which no export has).
Comparison compare(const QImage& shown, const QImage& linux, int level, const QRegion& texts) {
  QRegion widgets;
  for (const QRect& r : testing_support::widgetAreas()) widgets += r;
  Comparison c;
  for (int y = 0; y < linux.height(); ++y) {
    for (int x = 0; x < linux.width(); ++x) {
      if (widgets.contains(QPoint(x, y))) continue;
      const bool text = texts.contains(QPoint(x, y));
      const QRgb want = linux.pixel(x, y);
      for (int dy = 0; dy < level; ++dy) {
        for (int dx = 0; dx < level; ++dx) {
          const QRgb got = shown.pixel(x * level + dx, y * level + dy);
          (text ? c.inside : c.outside) += 1;
          if (got == want) continue;
          if (text) {
            ++c.insideDiffering;
            c.largestChannelDifference = std::max(c.largestChannelDifference, channelDifference(got, want));
          } else if (c.outsideDiffering++ == 0) {
            c.firstOutside = QStringLiteral("client (%1,%2): %3, Linux %4")
                                 .arg(x)
                                 .arg(y)
                                 .arg(QColor(got).name(), QColor(want).name());
          }
        }
      }
    }
  }
  return c;
}

// Waits until the window shows the setting's pictures outside the texts;
// then reports how close its texts come.
void expectPictures(const std::string& what, LumoraWindow& window, const optics::ControlPositions& positions) {
  const QImage linux = render::clientPicture(render::frameOf(optics::Experiment(positions), QLocale()));
  const QRegion texts = textRegion(positions);
  const int level = window.zoomLevel();
  QImage shown;
  Comparison c;
  waitFor(
      kShowMs,
      [&] {
        shown = window.grabClient(QRect(QPoint(0, 0), render::kClientSize));
        if (shown.isNull()) return false;
        c = compare(shown, linux, level, texts);
        return c.outsideDiffering == 0;
      },
      50);
  if (shown.isNull()) {
    fail(what + ": cannot read the window");
    return;
  }
  if (c.outsideDiffering != 0) {
    fail(what + ": " + std::to_string(c.outsideDiffering) + " of " + std::to_string(c.outside) +
         " device pixels of the pictures outside the texts differ from Linux's, first at " +
         c.firstOutside.toStdString() + "; shown as " + savePng(shown, "windows-window-shown.png") + ", Linux's as " +
         savePng(linux, "windows-window-linux.png"));
    return;
  }
  std::printf(
      "%s: outside the texts all %ld device pixels of the pictures are Linux's; within the texts %ld of %ld differ "
      "(%.2f%%), by at most %d of 255\n",
      what.c_str(), c.outside, c.insideDiffering, c.inside, 100.0 * double(c.insideDiffering) / double(c.inside),
      c.largestChannelDifference);
}

// The Windows export against the Linux one of the same setting.
void exports(const char* linuxFile, const char* windowsFile, const QByteArrayList& options) {
  const program::CommandLine line = program::parseCommandLine(QByteArrayList{"lumora"} + options);
  if (line.action != program::CommandLine::Action::Run)
    throw DriverError("not a setting: " + program::complaintText(*line.complaint).toStdString());
  const QImage linux(QString::fromLocal8Bit(linuxFile));
  const QImage windows(QString::fromLocal8Bit(windowsFile));
  if (linux.isNull() || windows.isNull()) throw DriverError("cannot read both pictures");
  if (windows.size() != linux.size()) {
    fail("the Windows export is " + std::to_string(windows.width()) + " x " + std::to_string(windows.height()));
    return;
  }
  const Comparison c = compare(windows.convertToFormat(QImage::Format_RGB32),
                               linux.convertToFormat(QImage::Format_RGB32), 1, textRegion(line.positions));
  if (c.outsideDiffering != 0) {
    fail(std::to_string(c.outsideDiffering) + " pixels outside the texts differ, first at " +
         c.firstOutside.toStdString());
    return;
  }
  std::printf(
      "outside the texts all %ld pixels are Linux's; within the texts %ld of %ld differ (%.2f%%), by at most %d "
      "of 255\n",
      c.outside, c.insideDiffering, c.inside, 100.0 * double(c.insideDiffering) / double(c.inside),
      c.largestChannelDifference);
}

void expectExit(Process& process, int expected, const std::string& what) {
  const auto code = process.waitExit(30000);
  if (code != expected) {
    fail(what + " ended the program with " + process.describeEnd() + ", expected exit code " +
         std::to_string(expected));
  }
}

void mainWindow(const std::string& wine, const std::string& lumora) {
  // Large enough for level 2.
  XServer server(1920, 1080);
  XConnection x(server.name());
  {
    LumoraWindow window(x, server.name(), wine, kStartMs, {lumora});
    if (window.zoomLevel() != 1) fail("opened at level " + std::to_string(window.zoomLevel()));
    const QRect g = x.geometryOf(window.id());
    if (!QRect(0, 0, 1920, 1080).contains(g)) fail("the window is not on the screen");
    optics::ControlPositions p;
    expectPictures("at the start", window, p);
    savePng(x.grabRoot(QRect(0, 0, 1920, 1080)), "windows-window-screen.png");

    // The keyboard starts on the wavelength bar.
    x.moveTo(window.atClient({300, 300}));
    x.key(XK_Right);
    p.wavelength += 1;
    expectPictures("after Right", window, p);
    x.key(XK_End);
    p.wavelength = optics::kWavelength.control.max;
    expectPictures("after End", window, p);
    x.key(XK_Tab);
    x.key(XK_Right);
    x.key(XK_Right);
    p.spacing += 2;
    expectPictures("after Tab and Right twice", window, p);

    // A click on the option "a <<" and on the distance bar's right arrow.
    x.click(window.atClient(kOptionPlaces[1]));
    p.narrowSlits = true;
    expectPictures("after a click on \"a <<\"", window, p);
    x.click(window.atClient(rightArrow(kDistanceBar)));
    p.distance += 1;
    expectPictures("after a click on the distance bar's arrow", window, p);

    // Ctrl+plus: twice as large, the pictures exact blocks, the texts drawn
    // at size; Ctrl+0 back.
    x.keyWithControl(XK_equal, true);
    if (!waitFor(
            kShowMs, [&] { return x.geometryOf(window.id()).width() == 2 * 632; }, 20)) {
      fail("Ctrl+plus did not zoom in: " + std::to_string(x.geometryOf(window.id()).width()) + " wide");
    } else {
      const testing_support::PaintedSurface surface{optics::Experiment(p)};
      std::vector<std::string> faults;
      waitFor(
          kShowMs,
          [&] {
            // The client area stands under the menu bar, at the bottom.
            const QRect g = x.geometryOf(window.id());
            const QImage shown = x.grab(window.id(), QRect(0, g.height() - 2 * 434, 2 * 632, 2 * 434));
            faults = testing_support::enlargedFaults(shown, surface.image(), 2, surface.texts);
            return faults.empty();
          },
          50);
      for (const std::string& f : faults) fail("at 2: " + f);
      if (faults.empty()) std::printf("at 2: the pictures are exact 2 x 2 blocks, the texts drawn at size\n");
    }
    x.keyWithControl(XK_0);
    if (!waitFor(
            kShowMs, [&] { return x.geometryOf(window.id()).width() == 632; }, 20)) {
      fail("Ctrl+0 did not go back to the real size");
    }

    x.requestClose(window.id());
    expectExit(window.process(), 0, "the close box");
  }
  {
    LumoraWindow window(x, server.name(), wine, kStartMs, {lumora});
    // Mapped is not yet painted under wine: the menu bar is read once the
    // pictures show.
    expectPictures("at the second start", window, optics::ControlPositions{});
    x.click(window.menuCaption(LumoraWindow::Menu::kQuit));
    expectExit(window.process(), 1, "Koniec");
  }
}

void hidpi(const std::string& wine, const std::string& lumora) {
  XServer server(2600, 1900);
  XConnection x(server.name());
  LumoraWindow window(x, server.name(), wine, kStartMs, {lumora, "--zoom", "2"});
  if (window.zoomLevel() != 4) {
    fail("level 2 at 192 DPI shows " + std::to_string(window.zoomLevel()) + " device pixels a pixel, expected 4");
  } else {
    const testing_support::PaintedSurface surface{optics::Experiment(optics::ControlPositions{})};
    std::vector<std::string> faults;
    waitFor(
        kShowMs,
        [&] {
          faults = testing_support::enlargedFaults(window.grabClient(QRect(QPoint(0, 0), render::kClientSize)),
                                                   surface.image(), 4, surface.texts);
          return faults.empty();
        },
        50);
    for (const std::string& f : faults) fail("level 2 at 192 DPI: " + f);
    if (faults.empty()) std::printf("level 2 at 192 DPI: the pictures are exact 4 x 4 blocks, the texts at size\n");
    savePng(x.grabRoot(QRect(0, 0, 2600, 1900)), "windows-window-hidpi.png");
  }
  x.requestClose(window.id());
  expectExit(window.process(), 0, "the close box");
}

// The start's client area as the Linux build draws it, its read-outs with
// the comma of the Polish Windows the prefix is.
xdrive::DrawnClient drawnInPolish() {
  const render::Frame frame = render::frameOf(optics::Experiment(optics::ControlPositions{}), QLocale(QLocale::C));
  std::array<QString, 4> readouts;
  for (std::size_t i = 0; i < readouts.size(); ++i) {
    readouts[i] = frame.readouts[i].text;
    readouts[i].replace(QLatin1Char('.'), QLatin1Char(','));
  }
  return xdrive::drawnClient({}, readouts);
}

void scaled(const std::string& wine, const std::string& lumora, int dpi) {
  const double scale = dpi / 96.0;
  XServer server(1600, 1200);
  XConnection x(server.name());
  LumoraWindow window(x, server.name(), wine, kStartMs, {lumora, "--zoom", "1"});
  const std::string name = "at " + std::to_string(dpi) + " DPI";
  if (window.zoomLevel() != scale) {
    fail(name + ": level 1 shows " + std::to_string(window.zoomLevel()) + " device pixels a pixel");
  } else {
    const xdrive::DrawnClient drawn = drawnInPolish();
    // A device pixel between two logical ones may show the text's.
    std::vector<QRect> texts = drawn.textCells;
    for (QRect& r : texts) r.adjust(-1, -1, 1, 1);
    const std::vector<QRect> drawings{render::kStripShownArea, render::kChartArea, render::kFigureArea};
    QImage client;
    std::string first;
    const bool exact = waitFor(
        kShowMs,
        [&] {
          const QRect g = x.geometryOf(window.id());
          client = xdrive::clientOf(x.grab(window.id(), QRect(QPoint(), g.size())), scale);
          first.clear();
          for (const QRect& region : drawings) {
            const xdrive::Comparison c = xdrive::compareClient(client, drawn.image, scale, region, texts);
            if (!c.matches() && first.empty()) first = c.first;
          }
          return !client.isNull() && first.empty();
        },
        50);
    if (!exact) fail(name + ": the drawings outside their texts differ, " + first);
    int anew = 0;
    for (const QRect& cell : drawn.textCells) {
      const QRect shown = cell & QRect(QPoint(), render::kClientSize);
      if (shown.width() < 12 || shown.height() < 10) continue;  // a lone letter or a blank
      const xdrive::Comparison c = xdrive::compareClient(client, drawn.image, scale, shown);
      if (c.differing * 10 < c.compared) {
        fail(name + ": the text at " + std::to_string(cell.x()) + "," + std::to_string(cell.y()) +
             " is the text at 1 stretched (" + std::to_string(c.differing) + " of " + std::to_string(c.compared) +
             " device pixels drawn anew); see " + savePng(client, "windows-window-scaled.png"));
      } else {
        ++anew;
      }
    }
    if (exact && anew > 0) {
      std::printf("%s: the drawings exact outside their texts, %d texts drawn anew at the device's pixels\n",
                  name.c_str(), anew);
    }
  }
  x.requestClose(window.id());
  expectExit(window.process(), 0, "the close box");
}

void shortcut(const std::string& wine, const std::string& link) {
  XServer server(1024, 768);
  XConnection x(server.name());
  // start /wait opens the link as Explorer does and waits for the program.
  Process start(wine, server.name(), {"start", "/wait", "/unix", link});
  const auto found = waitFor(
      kStartMs,
      [&]() -> std::optional<TopLevel> {
        for (const TopLevel& t : x.topLevels()) {
          if (t.title == kMainTitle) return t;
        }
        return std::nullopt;
      },
      50);
  if (!found) throw DriverError("no main window came from the link: " + start.describeEnd());
  if (!waitFor(
          kShowMs, [&] { return x.geometryOf(found->id) == QRect(0, 0, 1024, 768); }, 50)) {
    const QRect g = x.geometryOf(found->id);
    fail("the link opened the window at " + std::to_string(g.width()) + "x" + std::to_string(g.height()) +
         ", not full screen");
  } else {
    std::printf("the link opened the window full screen\n");
  }
  x.requestClose(found->id);
  expectExit(start, 0, "the close box");
}

// The main window's title in each language the program speaks.
std::map<QString, i18n::Language> titles() {
  std::map<QString, i18n::Language> all;
  for (const i18n::LanguageEntry& entry : i18n::kLanguages) {
    i18n::use({entry.language, true});
    all[i18n::translate("window", "Lumora (dwie szczeliny)")] = entry.language;
  }
  i18n::use({});
  return all;
}

void opens(const std::string& wine, const std::string& lumora, const std::string& language, const std::string& zoom) {
  const std::optional<i18n::Language> expected = i18n::languageOfCode(QString::fromStdString(language));
  const bool fitted = zoom == "fit";
  const int level = fitted ? 0 : std::atoi(zoom.c_str());
  if (!expected || (!fitted && (level < 1 || level > 4)))
    throw DriverError("not a language and a level: " + language + " " + zoom);
  const std::map<QString, i18n::Language> known = titles();
  // Level 4 with its menu bar, and a screen on which a fitted level is no
  // whole one.
  XServer server(fitted ? 1024 : 2600, fitted ? 768 : 1900);
  XConnection x(server.name());
  Process program(wine, server.name(), {lumora});
  const auto found = waitFor(
      kStartMs,
      [&]() -> std::optional<TopLevel> {
        for (const TopLevel& t : x.topLevels()) {
          if (known.count(t.title) != 0) return t;
        }
        return std::nullopt;
      },
      50);
  if (!found) throw DriverError("no main window appeared: " + program.describeEnd());
  const i18n::Language shown = known.at(found->title);
  if (shown != *expected) {
    fail("the window speaks " + std::string(i18n::entryOf(shown).code) + ", not " + language + ": \"" +
         found->title.toStdString() + "\"");
  }
  // A whole level or a fitted one, in eighths.
  const double opened = std::round(found->geometry.width() * 8.0 / render::kClientSize.width()) / 8;
  if (fitted ? opened <= 1 || opened == std::floor(opened) : opened != level) {
    fail("the window opened at " + std::to_string(opened) + ", not at " + zoom);
  }
  std::printf("the window opened in %s at %g: \"%s\"\n", i18n::entryOf(shown).code, opened,
              found->title.toUtf8().constData());
  x.requestClose(found->id);
  expectExit(program, 0, "the close box");
}

// The windows shown beside the main one: a dialog, a message box.
std::vector<TopLevel> besideMain(XConnection& x, unsigned long main) {
  std::vector<TopLevel> found;
  for (const TopLevel& t : x.topLevels()) {
    if (t.id != main && t.kind != WindowKind::Tooltip && t.geometry.width() >= 150 && t.geometry.height() >= 60)
      found.push_back(t);
  }
  return found;
}

void printDialog(const std::string& wine, const std::string& lumora, bool printer) {
  XServer server(1280, 1024);
  XConnection x(server.name());
  LumoraWindow window(x, server.name(), wine, kStartMs, {lumora});
  expectPictures("before printing", window, optics::ControlPositions{});
  if (!besideMain(x, window.id()).empty()) throw DriverError("a window stands beside the main one before Ctrl+P");
  // A click on the face grey, where nothing reads the pointer, gives the
  // window the keyboard.
  x.click(window.atClient(render::kNoteArea.center()));
  x.keyWithControl(XK_p);
  const auto dialog = waitFor(
      kShowMs,
      [&]() -> std::optional<TopLevel> {
        const std::vector<TopLevel> shown = besideMain(x, window.id());
        return shown.empty() ? std::nullopt : std::optional(shown.front());
      },
      50);
  // The program's message boxes bear its name; the system's dialog its own.
  const QString messageBox = QStringLiteral("Lumora");
  if (!dialog) {
    fail("Ctrl+P brought up no window");
  } else if ((dialog->title == messageBox) == printer) {
    fail("Ctrl+P brought up \"" + dialog->title.toStdString() + "\", not " +
         (printer ? "the print dialog" : "the message that there is no printer"));
  } else {
    std::printf("Ctrl+P: \"%s\", %d x %d\n", dialog->title.toUtf8().constData(), dialog->geometry.width(),
                dialog->geometry.height());
    // Kept for a look once it is drawn: when two looks a moment apart agree.
    QImage last;
    waitFor(
        kShowMs,
        [&] {
          const QImage now = x.grabRoot(dialog->geometry);
          const bool settled = !now.isNull() && now == last;
          last = now;
          return settled;
        },
        250);
    savePng(x.grabRoot(QRect(0, 0, 1280, 1024)), printer ? "windows-print-dialog.png" : "windows-no-printer.png");
    x.key(XK_Escape);
    if (!waitFor(
            kShowMs, [&] { return besideMain(x, window.id()).empty(); }, 50)) {
      fail("Escape left it open");
    }
  }
  // Still there, drawing as before.
  expectPictures("after the print dialog", window, optics::ControlPositions{});
  x.requestClose(window.id());
  expectExit(window.process(), 0, "the close box");
}

}  // namespace

int main(int argc, char** argv) {
  const bool comparesExports = argc >= 4 && std::string(argv[1]) == "export";
  const std::string what = comparesExports ? "export" : argc >= 4 ? argv[3] : "";
  const int arguments = what == "shortcut" || what == "scaled" ? 5 : what == "opens" ? 6 : 4;
  if (argc < 4 || (!comparesExports && argc != arguments)) {
    std::fprintf(
        stderr,
        "usage: lumora_windows_window WINE LUMORA.EXE window|hidpi|print|noprinter|scaled DPI|shortcut [LINK.lnk]\n"
        "       lumora_windows_window WINE LUMORA.EXE opens LANGUAGE ZOOM\n"
        "       lumora_windows_window export LINUX.png WINDOWS.png [OPTION...]\n");
    return 2;
  }
  // The Linux pictures are drawn off-screen, text included.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  try {
    if (comparesExports) {
      QByteArrayList options;
      for (int i = 4; i < argc; ++i) options.append(argv[i]);
      exports(argv[2], argv[3], options);
    } else if (what == "window") {
      mainWindow(argv[1], argv[2]);
    } else if (what == "hidpi") {
      hidpi(argv[1], argv[2]);
    } else if (what == "scaled") {
      scaled(argv[1], argv[2], std::atoi(argv[4]));
    } else if (what == "shortcut") {
      shortcut(argv[1], argv[4]);
    } else if (what == "opens") {
      opens(argv[1], argv[2], argv[4], argv[5]);
    } else if (what == "print" || what == "noprinter") {
      printDialog(argv[1], argv[2], what == "print");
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
