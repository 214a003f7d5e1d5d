#pragma once

#include <vector>

#include "info/shortcuts_window.h"

namespace measuring {
class Tools;
}

namespace window {

class MainWindow;

// What "Skróty i pomiary" lists, read from what the window binds: its
// actions with their keys and the Escape key, the scroll bars' keys, the
// measuring tools' keys and gestures, the pictures' menu.
std::vector<info::ShortcutSection> shortcutSections(const MainWindow& window, const measuring::Tools& tools);

// A key as the list writes it: as printed on the keyboard ("Ctrl+M",
// "Shift+→", "Home", "Spacja"), not in words of the system's translation.
QString keyText(const QKeySequence& keys);

}  // namespace window
