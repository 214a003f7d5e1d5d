/*
 * A fixed answer: Alt alone leaves the menu bar closed.
 */
#include "platform/keyboard.h"

namespace platform {

bool altAloneOpensMenuBar() { return false; }

}  // namespace platform
