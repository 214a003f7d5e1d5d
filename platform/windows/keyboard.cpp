/*
 * Tells the shared code that Alt alone opens the menu bar.
 */
#include "platform/keyboard.h"

namespace platform {

bool altAloneOpensMenuBar() { return true; }

}  // namespace platform
