// Benchmark main: text drawing needs a GUI application, on the offscreen
// platform unless the environment chooses another. After the runs it prints
// the full paint and the change redraw as ratios to a plain fill of the
// memory they touch.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QtGlobal>
#include <cstdio>
#include <map>
#include <string>

namespace {

// The console's report, keeping each benchmark's time per iteration.
class Reporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.run_type == Run::RT_Iteration && r.iterations > 0) times[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto fill = reporter.times.find("BM_PlainFillOfTheSameMemory");
  if (fill != reporter.times.end() && fill->second > 0) {
    for (const char* name : {"BM_FullPaint", "BM_ChangeRedraw"}) {
      const auto t = reporter.times.find(name);
      if (t != reporter.times.end()) {
        std::printf("%-16s %8.1f us = %6.1f x a plain fill of its memory (%.1f us)\n", name, t->second,
                    t->second / fill->second, fill->second);
      }
    }
  }
  // The model's share of a change redraw, and what it was with the former
  // 80-bit evaluation in its place.
  const auto model = reporter.times.find("BM_ModelPerScreen");
  const auto redraw = reporter.times.find("BM_ChangeRedraw");
  if (model != reporter.times.end() && redraw != reporter.times.end() && redraw->second > 0) {
    std::printf("model per screen %8.1f us = %5.1f%% of a change redraw (%.1f us)\n", model->second,
                100 * model->second / redraw->second, redraw->second);
    const auto former = reporter.times.find("BM_ModelPerScreen_Former80Bit");
    if (former != reporter.times.end()) {
      const double formerRedraw = redraw->second - model->second + former->second;
      std::printf("former 80-bit   %8.1f us = %5.1f%% of a change redraw (%.1f us with it), %.0f x the double model\n",
                  former->second, 100 * former->second / formerRedraw, formerRedraw, former->second / model->second);
    }
  }
  // White light: its profile in place of the monochrome one in a change
  // redraw, against the redraw as it is.
  const auto white = reporter.times.find("BM_WhiteProfileD65");
  const auto mono = reporter.times.find("BM_MonochromeProfile");
  if (white != reporter.times.end() && mono != reporter.times.end() && redraw != reporter.times.end() &&
      redraw->second > 0) {
    const double whiteRedraw = redraw->second - mono->second + white->second;
    std::printf(
        "white profile   %8.1f us = %5.0f x the monochrome profile (%.1f us); a change redraw with it "
        "%.1f us = %.2f x a monochrome one\n",
        white->second, white->second / mono->second, mono->second, whiteRedraw, whiteRedraw / redraw->second);
  }
  // A change in white light against a monochrome one, both measured in
  // this run (the target: at most 2 x).
  for (const char* name : {"BM_ChangeRedrawWhite", "BM_ChangeRedrawWhiteBesideKept"}) {
    const auto t = reporter.times.find(name);
    if (t != reporter.times.end() && redraw != reporter.times.end() && redraw->second > 0) {
      std::printf("%-30s %8.1f us = %.2f x a monochrome change redraw (%.1f us)\n", name, t->second,
                  t->second / redraw->second, redraw->second);
    }
  }
  benchmark::Shutdown();
  return 0;
}
