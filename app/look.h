#pragma once

class QApplication;

namespace app {

// Fixes the program's own look instead of taking the desktop theme's: the
// Fusion style, a palette built on the one button-face grey, the default
// font, and scroll bars that step by a page on a trough click.
void applyLook(QApplication& application);

// Names the program for the desktop and applies its look.
void setUpApplication(QApplication& application);

}  // namespace app
