#include "platform/start_up.h"

namespace platform {

// Windows hands out handles, not the lowest free number: a closed standard
// handle is never taken by a file opened later.
void fillClosedStandardDescriptors() {}

}  // namespace platform
