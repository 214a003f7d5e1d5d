#pragma once

#include "program/command_line.h"

namespace program {

// Writes the files the command line asks for instead of opening the window,
// with no widget at all:
// the client area's picture of the task's experiment (the command line's,
// or an experiment file's; its hidden quantities "?"), then the intensity
// data, then a class set's list drawn around it. Returns the exit code; a
// file that cannot be written is reported on standard error.
int exportFiles(const CommandLine& commandLine, const lesson::Task& task);

}  // namespace program
