#pragma once

#include <QString>
#include <QStringList>

// Where the program keeps what it keeps for its user, where an
// administrator sets defaults for every user, and how the user says where
// a file goes.
namespace platform {

// The settings file: $XDG_CONFIG_HOME/lumora/lumora.conf
// (~/.config/lumora/lumora.conf) on Linux, %APPDATA%\Lumora\lumora.ini on
// Windows.
QString settingsPath();

// The administrator's defaults for every user, read after the user's own
// file and never written by the program, most important first: on Linux
// lumora/lumora.conf in each folder of $XDG_CONFIG_DIRS (/etc/xdg when it
// is unset or empty; a relative folder is no folder), on Windows
// %ProgramData%\Lumora\lumora.ini, which the machine-wide installer writes.
QStringList defaultsPaths();

// Whether the save dialog is the system's own: on Windows, as in every
// other program there; on Linux Qt's, the same on every desktop.
bool systemFileDialog();

// Whether the print dialog, the system's own, prints to installed printers
// only: on Windows; on Linux Qt's dialog also prints to a PDF file.
bool printsOnlyToPrinters();

}  // namespace platform
