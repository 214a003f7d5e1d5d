#include "program/export.h"

#include <QLocale>
#include <QRandomGenerator>

#include "lesson/task_list.h"
#include "optics/experiment.h"
#include "platform/file_output.h"
#include "platform/standard_error.h"
#include "program/exit_codes.h"
#include "render/data_files.h"
#include "sheet/pictures.h"
#include "sheet/series.h"
#include "sheet/worksheet.h"

namespace program {

namespace {

// What --with-tools draws: the marks of the orders, and the cursor where
// the file keeps one; nothing without it.
measuring::State toolsAsked(const CommandLine& commandLine, std::optional<double> cursorMm) {
  measuring::State tools;
  if (!commandLine.withTools) return tools;
  tools.orders = true;
  tools.cursorMm = cursorMm;
  return tools;
}

platform::Outcome writePicture(const CommandLine& commandLine, const render::Frame& frame,
                               const measuring::State& tools) {
  const QImage picture =
      sheet::pictureWithTools(frame, commandLine.exportLevel, sheet::toolsToKeep(tools, frame, QLocale()));
  const std::optional<QByteArray> png = render::pngOf(picture);
  return png ? platform::writeFile(commandLine.exportPng, *png) : platform::Failure{render::pngFailure()};
}

// The class set the command line asks for around the task's experiment.
std::vector<lesson::Task> classSetOf(const CommandLine& commandLine, const lesson::Task& task) {
  lesson::ClassSetRequest request;
  request.experiment = optics::Experiment(task.experiment.positions());
  request.hidden = commandLine.hidden;
  request.tolerancePermille = task.tolerancePermille;
  request.seed = commandLine.seed.value_or(QRandomGenerator::global()->bounded(1U, 1000000U));
  request.count = commandLine.pupils;
  // The command line has checked all a class set needs.
  return lesson::classSet(request).value();
}

}  // namespace

int exportFiles(const CommandLine& commandLine, const lesson::Task& task, std::optional<double> cursorMm) {
  const render::Frame frame = render::frameOf(task.experiment, QLocale());
  const measuring::State tools = toolsAsked(commandLine, cursorMm);
  platform::Outcome written = platform::Done{};
  if (!commandLine.exportPng.isEmpty()) written = writePicture(commandLine, frame, tools);
  if (written && !commandLine.exportCsv.isEmpty())
    written = platform::writeFile(commandLine.exportCsv, render::csvOf(frame));
  if (written && commandLine.seriesSwept)
    written =
        platform::writeFile(commandLine.exportSeries, sheet::seriesCsv(task.experiment, *commandLine.seriesSwept));
  // One draw of the class set: its list and its worksheets hold the same codes.
  const std::vector<lesson::Task> classSet =
      commandLine.exportClassSet.isEmpty() ? std::vector<lesson::Task>{} : classSetOf(commandLine, task);
  if (written && !commandLine.exportWorksheet.isEmpty())
    written =
        sheet::writeWorksheet(commandLine.exportWorksheet, classSet.empty() ? std::vector{task} : classSet, tools);
  if (written && !classSet.empty())
    written = platform::writeFile(commandLine.exportClassSet, lesson::taskListCsv(classSet));
  if (!written) {
    platform::reportOnStandardError(written.reason());
    return kExitUsage;
  }
  return kExitClosed;
}

}  // namespace program
