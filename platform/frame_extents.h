#pragma once

#include <QMargins>
#include <optional>

class QWidget;

// What the system says of the frame a window manager puts around a window.
namespace platform {

// The frame's margins as the window manager has announced them for the
// window; nothing when it has not (yet), or where the system announces none.
std::optional<QMargins> announcedFrame(QWidget* window);

// Whether the toolkit's own measure of a frame counts only once the frame is
// announced: on X11 a frame in the making measures as nonsense (1 × 1 at the
// screen's corner, for one).
bool framesCountOnceAnnounced();

}  // namespace platform
