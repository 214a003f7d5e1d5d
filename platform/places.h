#pragma once

#include <QString>

// Where the program keeps what it keeps for its user.
namespace platform {

// The settings file: $XDG_CONFIG_HOME/lumora/lumora.conf
// (~/.config/lumora/lumora.conf) on Linux.
QString settingsPath();

}  // namespace platform
