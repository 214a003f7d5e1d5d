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
        std::printf("%-16s %8.1f us = %6.1f x a plain fill of its memory (%.1f us)\n", name, t->second, t->second / fill->second,
                    fill->second);
      }
    }
  }
  benchmark::Shutdown();
  return 0;
}
