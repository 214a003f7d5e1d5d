#pragma once
// Whether the program still lives and shows only what it may: its main
// window, a tooltip, a Help window.

#include <vector>

#include "tests/xdrive/session.h"

namespace xdrive {

// Brings the program to rest with no menu open; returns its windows then.
std::vector<TopLevel> settle(Session& s);

// Throws a Finding, saying when, unless the program lives and shows one
// main window and otherwise only a tooltip or a Help window.
void checkWindows(Session& s, const char* when);

}  // namespace xdrive
