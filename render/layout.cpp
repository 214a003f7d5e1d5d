/*
 * Rounds millimetres, then shifts by kCentreColumn, so 2.5 gives kCentreColumn + 2.
 */
#include "render/layout.h"

#include <cmath>

namespace render {

int ScreenAxis::columnOf(double xMm) { return static_cast<int>(std::nearbyint(xMm)) + kCentreColumn; }

}  // namespace render
