#pragma once
// The displays at known settings, held pixel for pixel against the drawing
// library's pictures.

#include <string>

#include "tests/xdrive/expected.h"
#include "tests/xdrive/session.h"

namespace xdrive {

// Sets the controls to the setting through X input only: a click on a
// bar's left arrow gives it the keyboard, then Home or End and Right.
void driveTo(Session& s, const Setting& setting);

// Compares strip, chart and figure with the pictures for the setting;
// throws a Finding that names PNGs of both (saved as xdrive-NAME-*) when
// they differ.
void compareDisplays(Session& s, const Setting& setting, const std::string& name);

}  // namespace xdrive
