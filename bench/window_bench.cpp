// The main window in process, on the offscreen platform: what one change
// of a control costs there, and how often it evaluates the model. The
// model's entry points are wrapped at link time (CMakeLists.txt), so every
// evaluation is counted wherever it comes from: the pictures, the read-outs,
// the measuring tools, assistive technology. Prints figures; checks nothing.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPointF>
#include <QScrollBar>
#include <QTest>
#include <cstdint>
#include <cstdio>

#include "optics/model.h"
#include "program/application.h"
#include "render/layout.h"
#include "window/main_window.h"

namespace {
std::uint64_t evaluations = 0;
}  // namespace

// The linker sends every call of the model's entry points here first.
extern "C" {
optics::Evaluation __real__ZN6optics8evaluateEdRKNS_6ParamsE(double x, const optics::Params& p);
double __real__ZN6optics9intensityEdRKNS_6ParamsE(double x, const optics::Params& p);
optics::Evaluation __wrap__ZN6optics8evaluateEdRKNS_6ParamsE(double x, const optics::Params& p) {
  ++evaluations;
  return __real__ZN6optics8evaluateEdRKNS_6ParamsE(x, p);
}
double __wrap__ZN6optics9intensityEdRKNS_6ParamsE(double x, const optics::Params& p) {
  ++evaluations;
  return __real__ZN6optics9intensityEdRKNS_6ParamsE(x, p);
}
}

namespace {

// A shown window at a zoom level, its wavelength bar focused, with the
// measuring tools at work or not: the pointer's reading over the chart and
// the keyboard's cursor on it. In white light the wavelength bar is greyed:
// the spacing bar's key makes the change.
struct Window {
  Window(int level, bool tools, bool white = false) {
    if (white) window.setLight(optics::Light::kWhiteD65);
    window.showAt(look::ZoomChoice::whole(level), false);
    if (window.zoomLevel() != level) std::fprintf(stderr, "the screen does not hold level %d\n", level);
    if (!QTest::qWaitForWindowExposed(&window)) std::fprintf(stderr, "the window was not exposed\n");
    bar = window.findChild<QScrollBar*>(white ? QStringLiteral("spacingBar") : QStringLiteral("wavelengthBar"));
    QWidget* client = window.centralWidget();
    if (tools) {
      const QPoint chart = render::kChartArea.center();
      QTest::mouseMove(client, QPoint(chart.x() * level, chart.y() * level));
      QTest::keyClick(client, Qt::Key_M, Qt::ControlModifier);
    }
    bar->setFocus();
    QApplication::processEvents();
  }
  // One key press on the bar, handled, and what it changed painted.
  void change() {
    QTest::keyClick(bar, up ? Qt::Key_Right : Qt::Key_Left);
    up = !up;
    QApplication::processEvents();
  }
  window::MainWindow window;
  QScrollBar* bar = nullptr;
  bool up = true;
};

void BM_KeyPressInTheWindow(benchmark::State& state) {
  Window w(static_cast<int>(state.range(0)), state.range(1) != 0, state.range(2) != 0);
  for (auto _ : state) w.change();
}
BENCHMARK(BM_KeyPressInTheWindow)
    ->ArgNames({"level", "tools", "white"})
    ->Args({1, 0, 0})
    ->Args({1, 1, 0})
    ->Args({3, 0, 0})
    ->Args({3, 1, 0})
    ->Args({1, 0, 1})
    ->Args({1, 1, 1})
    ->Unit(benchmark::kMicrosecond);

// The model evaluations of one change, the mean over many.
void printEvaluations(bool tools) {
  Window w(1, tools);
  constexpr int kChanges = 100;
  evaluations = 0;
  for (int i = 0; i < kChanges; ++i) w.change();
  std::printf("model evaluations per change%s: %.1f (a screen is %d columns, %d evaluated)\n",
              tools ? ", pointer and cursor on the chart" : "", static_cast<double>(evaluations) / kChanges,
              render::kScreenColumns, render::kCentreColumn + 1);
}

}  // namespace

int main(int argc, char** argv) {
  // A screen that holds level 3.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" LUMORA_BENCH_SCREEN);
  }
  static int qtArgc = 1;
  QApplication application(qtArgc, argv);
  program::setUpApplication(application);
  printEvaluations(false);
  printEvaluations(true);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
