#include "program/export.h"

#include <QLocale>

#include "optics/experiment.h"
#include "platform/file_output.h"
#include "platform/standard_error.h"
#include "program/exit_codes.h"
#include "render/data_files.h"
#include "render/picture.h"

namespace program {

int exportFiles(const CommandLine& commandLine, const optics::ControlPositions& positions) {
  const render::Frame frame = render::frameOf(optics::Experiment(positions, commandLine.light), QLocale());
  platform::Outcome written = platform::Done{};
  if (!commandLine.exportPng.isEmpty()) {
    const std::optional<QByteArray> png = render::pngOf(render::clientPicture(frame));
    written = png ? platform::writeFile(commandLine.exportPng, *png) : platform::Failure{render::pngFailure()};
  }
  if (written && !commandLine.exportCsv.isEmpty())
    written = platform::writeFile(commandLine.exportCsv, render::csvOf(frame));
  if (!written) {
    platform::reportOnStandardError(written.reason());
    return kExitUsage;
  }
  return kExitClosed;
}

}  // namespace program
