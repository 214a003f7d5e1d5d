#pragma once

// What the system's users expect of the keyboard.
namespace platform {

// Whether Alt pressed and let go alone takes the keyboard to the menu bar,
// as on Windows. Elsewhere it is the window manager's (moving a window with
// Alt held, switching windows with Alt+Tab) and opens nothing; F10 does.
bool altAloneOpensMenuBar();

}  // namespace platform
