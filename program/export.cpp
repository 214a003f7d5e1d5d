/*
 * Turns the control positions into the requested files and an exit code. An empty path counts as
 * not asked for, and a failed picture write skips the data file, so at most one error is reported.
 */
#include "program/export.h"

#include "optics/experiment.h"
#include "platform/file_output.h"
#include "platform/standard_error.h"
#include "program/exit_codes.h"
#include "render/data_files.h"
#include "window/client_area.h"

namespace program {

int exportFiles(const CommandLine& commandLine) {
  std::optional<QString> error;
  if (!commandLine.exportPng.isEmpty()) {
    error = platform::writeFile(commandLine.exportPng, render::pngOf(window::clientAreaPicture(commandLine.positions)));
  }
  if (!error && !commandLine.exportCsv.isEmpty()) {
    error = platform::writeFile(commandLine.exportCsv, render::csvOf(optics::Experiment(commandLine.positions)));
  }
  if (error) {
    platform::reportOnStandardError(*error);
    return kExitUsage;
  }
  return kExitClosed;
}

}  // namespace program
