#pragma once

#include <ostream>

#include "look/zoom.h"

// How a failed expectation shows a zoom choice: "2" or "fit".
namespace look {
inline void PrintTo(ZoomChoice choice, std::ostream* out) { *out << choice.text().toStdString(); }
}  // namespace look
