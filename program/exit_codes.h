#pragma once

#include "window/main_window.h"

// How the process ends: the window closed (or the exports written),
// "Koniec", and a command line, a display or a file the program cannot work
// with.
namespace program {

inline constexpr int kExitClosed = 0;
inline constexpr int kExitQuit = window::MainWindow::kQuitExitCode;
inline constexpr int kExitUsage = 2;

}  // namespace program
