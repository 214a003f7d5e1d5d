#include "platform/frame_extents.h"

namespace platform {

// Windows gives a window its frame as it is made, and Qt knows the frame's
// measure from then on: nothing is announced later.
std::optional<QMargins> announcedFrame(QWidget*) { return std::nullopt; }

bool framesCountOnceAnnounced() { return false; }

}  // namespace platform
