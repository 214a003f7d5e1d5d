#pragma once

#include <optional>

#include "optics/experiment.h"
#include "program/command_line.h"

namespace program {

// Writes the files the command line asks for instead of opening the window,
// with no widget at all: the client area's picture of the task's
// experiment (the command line's, or an experiment file's; its hidden
// quantities "?") at the level asked, with the measuring tools when asked
// (the marks of the orders, and the cursor at cursorMm, where the
// experiment file keeps one); the intensity data; the series; the
// worksheet of the task; a class set's list drawn around it. Returns the
// exit code; a file that cannot be written is reported on standard error,
// and the files after it are not written.
int exportFiles(const CommandLine& commandLine, const lesson::Task& task,
                std::optional<double> cursorMm = std::nullopt);

}  // namespace program
