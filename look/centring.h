#pragma once

class QWidget;

namespace look {

// Centres the window's frame on the available area of its screen when it is
// first shown. A window manager's frame is only known once the window is
// mapped, so the window is centred again when its frame appears, until it
// stands centred framed or the user takes it elsewhere.
void centreOnScreen(QWidget* window);

}  // namespace look
