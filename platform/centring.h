#pragma once

#include <QMargins>
#include <QPoint>
#include <optional>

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

// Places the shown window's frame with its top-left corner at corner now,
// moved as little as it takes to stand wholly on the available area of its
// screen, and again as the window manager's frame comes, as centreNow does.
void placeNow(QWidget* window, QPoint corner);

// The frame around the window as far as it is known for sure: none when it
// stands unframed, nothing while a window manager builds it. On X11 a frame
// counts once the window manager has announced it; elsewhere the toolkit's
// own measure.
std::optional<QMargins> knownFrame(QWidget* window);
// Where the top-left corner of the window's frame stands on the screen now,
// as the display server has it.
QPoint frameCorner(QWidget* window);

}  // namespace platform
