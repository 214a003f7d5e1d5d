#pragma once

class QWidget;

namespace platform {

// Centres the window's frame on the available area of its screen when it is
// first shown. A window manager's frame is only known once the window is
// mapped, so the window is centred again when its frame appears, until it
// stands centred framed or the user takes it elsewhere.
void centreOnScreen(QWidget* window);

// Centres the shown window's frame on the available area of its screen now,
// at its present size, and again as the window manager's frame comes, as at
// the first show; a window not shown yet is left to its first show.
void centreNow(QWidget* window);

}  // namespace platform
