#include "platform/start_up.h"

namespace platform {

// Windows hands out handles, not the lowest free number: a closed standard
// handle is never taken by a file opened later.
void fillClosedStandardDescriptors() {}

// The system's heap gives large blocks back on its own.
void keepLargeBuffersApart() {}

}  // namespace platform
