#pragma once

#include <QString>

// The one way the program speaks on standard error. Every message starts
// with the program's name ("lumora: "), which the reporter adds and no caller
// writes; lines after the first (a hint, say) stand as they are.
namespace platform {

void reportOnStandardError(const QString& message);

}  // namespace platform
