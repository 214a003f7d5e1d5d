#include "program/export.h"

#include <QLocale>
#include <QRandomGenerator>

#include "lesson/task_list.h"
#include "optics/experiment.h"
#include "platform/file_output.h"
#include "platform/standard_error.h"
#include "program/exit_codes.h"
#include "render/data_files.h"
#include "render/picture.h"

namespace program {

namespace {

// The class set the command line asks for around the task's experiment.
QByteArray classSetList(const CommandLine& commandLine, const lesson::Task& task) {
  lesson::ClassSetRequest request;
  request.experiment = optics::Experiment(task.experiment.positions());
  request.hidden = commandLine.hidden;
  request.tolerancePermille = task.tolerancePermille;
  request.seed = commandLine.seed.value_or(QRandomGenerator::global()->bounded(1U, 1000000U));
  request.count = commandLine.pupils;
  // The command line has checked all a class set needs.
  return lesson::taskListCsv(lesson::classSet(request).value());
}

}  // namespace

int exportFiles(const CommandLine& commandLine, const lesson::Task& task) {
  const render::Frame frame = render::frameOf(task.experiment, QLocale());
  platform::Outcome written = platform::Done{};
  if (!commandLine.exportPng.isEmpty()) {
    const std::optional<QByteArray> png = render::pngOf(render::clientPicture(frame));
    written = png ? platform::writeFile(commandLine.exportPng, *png) : platform::Failure{render::pngFailure()};
  }
  if (written && !commandLine.exportCsv.isEmpty())
    written = platform::writeFile(commandLine.exportCsv, render::csvOf(frame));
  if (written && !commandLine.exportClassSet.isEmpty())
    written = platform::writeFile(commandLine.exportClassSet, classSetList(commandLine, task));
  if (!written) {
    platform::reportOnStandardError(written.reason());
    return kExitUsage;
  }
  return kExitClosed;
}

}  // namespace program
