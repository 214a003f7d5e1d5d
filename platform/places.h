#pragma once

#include <QString>

// Where the program keeps what it keeps for its user, and how the user
// says where a file goes.
namespace platform {

// The settings file: $XDG_CONFIG_HOME/lumora/lumora.conf
// (~/.config/lumora/lumora.conf) on Linux, %APPDATA%\Lumora\lumora.ini on
// Windows.
QString settingsPath();

// Whether the save dialog is the system's own: on Windows, as in every
// other program there; on Linux Qt's, the same on every desktop.
bool systemFileDialog();

}  // namespace platform
