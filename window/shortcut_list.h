#pragma once

#include <vector>

#include "info/shortcuts_window.h"

namespace window {

// What "Skróty i pomiary" lists, read from what the window binds: the
// table of commands (window/commands.h) with their keys, the scroll bars'
// keys, the measuring tools' keys and gestures, the pictures' menu.
std::vector<info::ShortcutSection> shortcutSections();

// A key as the list writes it: as printed on the keyboard ("Ctrl+M",
// "Shift+→", "Home", "Spacja"), not in words of the system's translation.
QString keyText(const QKeySequence& keys);

}  // namespace window
