#pragma once

#include <optional>

#include "optics/experiment.h"
#include "program/command_line.h"

namespace program {

// Writes the files the command line asks for instead of opening the window,
// with no widget at all: the client area's picture of the experiment (the
// command line's, an experiment file's or a task's, its hidden quantities
// with it) at the level asked, with the measuring tools when asked (the
// marks of the orders, and the cursor at cursorMm, where the experiment
// file keeps one); the intensity data; the series; the worksheet. Returns
// the exit code; a file that cannot be written is reported on standard
// error, and the files after it are not written.
int exportFiles(const CommandLine& commandLine, const optics::Experiment& experiment,
                std::optional<double> cursorMm = std::nullopt);

}  // namespace program
