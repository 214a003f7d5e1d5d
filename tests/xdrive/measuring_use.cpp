// The measuring tools of the real program, driven through the X server as a
// pupil would use them: reading a point by hovering, a ruler dragged with
// Shift held, the keyboard's cursor and ruler, the orders from the pictures'
// menu. After each step the pictures on the screen must be the drawing
// library's pictures with the tools drawn over them exactly as the tools'
// own painting draws them, and with the tools gone the pictures alone.
//
//   lumora_measuring_use <lumora>
//
// Exit code: 0 all well; 1 a finding about the program; 2 the driver could
// not do its work.

#include <X11/keysym.h>

#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <cstdio>
#include <functional>
#include <span>
#include <string>

#include "measuring/readings.h"
#include "measuring/tools.h"
#include "optics/fringes.h"
#include "render/description.h"
#include "render/frame.h"
#include "render/peaks.h"
#include "tests/xdrive/expected.h"
#include "tests/xdrive/lumora_window.h"
#include "tests/xdrive/xdrive.h"
#include "window/commands.h"

using namespace xdrive;

namespace {

struct Finding : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The program starts at 380 nm, 0.020 mm, 1.50 m, 1000 nm: λL/d = 28.5 mm.
const optics::Experiment kStart;

// Where the drawn curve peaks in the fringe of order m, the place the tools
// snap and step to.
double peakMm(int order) {
  for (const render::Peak& p : render::frameOf(kStart, QLocale::c()).peaks) {
    if (p.order == order) return render::ScreenAxis::xMmOf(p.column);
  }
  return 0;
}

QPoint onChart(double xMm, int y = kChartArea.top() + 40) {
  return {kChartArea.left() + render::ScreenAxis::columnOf(xMm), y};
}
QPoint onStrip(double xMm) { return onChart(xMm, kStripArea.top() + 12); }

class MeasuringUse {
 public:
  MeasuringUse(XConnection& x, LumoraWindow& lumora) : x_(x), lumora_(lumora) {}

  void run() {
    pace();
    expect({}, "start");

    // Reading a point: over the chart with its hairline, over the strip,
    // then straight onto a control, where nothing of it stays behind.
    measuring::State hover;
    hover.pointer = onChart(10);
    moveTo(*hover.pointer);
    expect(hover, "hover-chart");
    hover.pointer = onStrip(-25);
    moveTo(*hover.pointer);
    expect(hover, "hover-strip");
    moveTo(render::placeOf(optics::Control::kWavelength).bar.center());
    expect({}, "hover-left");

    // A ruler with Shift held: from near the centre to near the second
    // maximum, each end on a maximum.
    x_.keyDown(XK_Shift_L);
    x_.drag(lumora_.atClient(onChart(2)), lumora_.atClient(onChart(55)), 6, 10);
    x_.keyUp(XK_Shift_L);
    pace();
    moveTo(render::kFigureArea.center());
    measuring::State ruler;
    ruler.ruler = measuring::State::Ruler{0.0, peakMm(2), onChart(2).y()};
    expect(ruler, "ruler-shift");
    // A click on the figure takes it away.
    x_.click(lumora_.atClient(render::kFigureArea.center()));
    pace();
    expect({}, "ruler-removed");

    // The keyboard: Ctrl+M, ten steps right (towards +18 cm on the axis),
    // the next maximum, Space, three maxima further, Space.
    x_.keyWithControl(XK_m);
    for (int i = 0; i < 10; ++i) x_.key(XK_Right);
    x_.keyWithControl(XK_Right);
    x_.key(XK_space);
    for (int i = 0; i < 3; ++i) x_.keyWithControl(XK_Right);
    x_.key(XK_space);
    pace();
    measuring::State keyboard;
    keyboard.cursorMm = peakMm(4);
    keyboard.ruler = measuring::State::Ruler{peakMm(1), peakMm(4), measuring::kKeyboardRulerRow};
    expect(keyboard, "keyboard-ruler");
    x_.key(XK_Escape);
    pace();
    keyboard.ruler.reset();
    expect(keyboard, "keyboard-escape-ruler");
    x_.key(XK_Escape);
    pace();
    expect({}, "keyboard-escape-cursor");

    // The pictures' menu: the orders on, then "Pomiar", after which the keys
    // reach the cursor.
    chooseFromPictureMenu(window::Command::kOrders);
    measuring::State orders;
    orders.orders = true;
    expect(orders, "orders");
    chooseFromPictureMenu(window::Command::kMeasure);
    x_.key(XK_Left);
    pace();
    orders.cursorMm = -1.0;
    expect(orders, "menu-cursor");
  }

 private:
  // Until the program has handled the input and shown what it drew for it.
  void pace() {
    const Handled handled = x_.waitHandled(lumora_.id());
    if (handled != Handled::Yes) throw Finding(std::string("after the input the window is ") + handledName(handled));
  }
  void moveTo(QPoint client) {
    x_.moveTo(lumora_.atClient(client));
    pace();
  }

  // Opens the pictures' menu on the figure and chooses the command there
  // (the separators count as none).
  static int indexInPictureMenu(window::Command command) {
    int index = 0;
    for (const std::span<const window::Command> section : window::kPictureMenu) {
      for (const window::Command c : section) {
        if (c == command) return index;
        ++index;
      }
    }
    throw Finding("the command is not in the pictures' menu");
  }
  void chooseFromPictureMenu(window::Command command) {
    const int index = indexInPictureMenu(command);
    x_.click(lumora_.atClient(render::kFigureArea.center()), 3);
    pace();
    const std::optional<TopLevel> menu = waitFor(5000, [&]() -> std::optional<TopLevel> {
      for (const TopLevel& t : lumora_.ownWindows()) {
        if (t.kind == WindowKind::PopupMenu) return t;
      }
      return std::nullopt;
    });
    if (!menu) throw Finding("the pictures' menu did not open");
    // From the keyboard: the first Down selects the first command, and the
    // separator is skipped.
    for (int i = 0; i <= index; ++i) x_.key(XK_Down);
    x_.key(XK_Return);
    pace();
  }

  // The pictures as they must stand: the drawing library's pictures with the
  // tools of this state drawn over them by their own painting.
  void expect(const measuring::State& state, const std::string& name) {
    const Displays plain = expectedDisplays(Setting{});
    QImage client(render::kClientSize, QImage::Format_RGB32);
    client.fill(Qt::white);
    {
      QPainter p(&client);
      p.drawImage(kChartArea.topLeft(), plain.chart);
      p.drawImage(kStripArea.topLeft(), plain.strip);
      p.drawImage(kFigureArea.topLeft(), plain.figure);
      measuring::paintOverlay(p, measuring::layOut(state, render::frameOf(kStart, QLocale()), QLocale()));
    }
    const Displays want{client.copy(kChartArea), client.copy(kStripArea), client.copy(kFigureArea)};
    // After pace() the program has drawn all it will; the pictures are read
    // as they stand.
    const Displays got{lumora_.grabClient(kChartArea), lumora_.grabClient(kStripArea), lumora_.grabClient(kFigureArea)};
    if (got.chart == want.chart && got.strip == want.strip && got.figure == want.figure) {
      std::printf("%s: the pictures with the tools are as drawn\n", name.c_str());
      std::fflush(stdout);
      return;
    }
    std::string report = name + ": the pictures differ;";
    const std::pair<const char*, std::pair<const QImage*, const QImage*>> parts[] = {
        {"chart", {&want.chart, &got.chart}},
        {"strip", {&want.strip, &got.strip}},
        {"figure", {&want.figure, &got.figure}}};
    for (const auto& [part, images] : parts) {
      if (*images.first == *images.second) continue;
      report += std::string(" ") + part + " (" +
                savePng(*images.first, "xdrive-" + name + "-" + part + "-expected.png") + ", " +
                savePng(*images.second, "xdrive-" + name + "-" + part + "-actual.png") + ")";
    }
    throw Finding(report);
  }

  XConnection& x_;
  LumoraWindow& lumora_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: lumora_measuring_use LUMORA\n");
    return 2;
  }
  // The expected pictures are drawn off-screen, text included.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  try {
    XServer server;
    XConnection x(server.name());
    LumoraWindow lumora(x, server.name(), argv[1], 60000);
    MeasuringUse(x, lumora).run();
    x.requestClose(lumora.id());
    const auto code = lumora.process().waitExit(60000);
    if (code != 0) {
      std::printf("FAIL: closing the window ended the program with %s\n", lumora.process().describeEnd().c_str());
      return 1;
    }
  } catch (const Finding& f) {
    std::printf("FAIL: %s\n", f.what());
    return 1;
  } catch (const std::exception& e) {
    std::printf("driver error: %s\n", e.what());
    return 2;
  }
  std::printf("hover, drag, keyboard and menu: all as drawn; the program ended with 0\n");
  return 0;
}
