#pragma once

#include "program/command_line.h"

namespace program {

// Writes the files the command line asks for instead of opening the window,
// with no widget at all:
// the client area's picture of the experiment at positions (the command
// line's, or an experiment file's), then the intensity data. Returns the exit code;
// a file that cannot be written is reported on standard error.
int exportFiles(const CommandLine& commandLine, const optics::ControlPositions& positions);

}  // namespace program
