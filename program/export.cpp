#include "program/export.h"

#include "optics/experiment.h"
#include "platform/file_output.h"
#include "platform/standard_error.h"
#include "program/exit_codes.h"
#include "render/data_files.h"
#include "window/client_area.h"

namespace program {

int exportFiles(const CommandLine& commandLine) {
  platform::Outcome written = platform::Done{};
  if (!commandLine.exportPng.isEmpty()) {
    written =
        platform::writeFile(commandLine.exportPng, render::pngOf(window::clientAreaPicture(commandLine.positions)));
  }
  if (written && !commandLine.exportCsv.isEmpty()) {
    written = platform::writeFile(commandLine.exportCsv, render::csvOf(optics::Experiment(commandLine.positions)));
  }
  if (!written) {
    platform::reportOnStandardError(written.reason());
    return kExitUsage;
  }
  return kExitClosed;
}

}  // namespace program
