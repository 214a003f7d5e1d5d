/*
 * Joins prefix, message and newline into one UTF-8 buffer, written by one call.
 */
#include "platform/standard_error.h"

#include "platform/standard_error_system.h"

namespace platform {

void reportOnStandardError(const QString& message) {
  detail::writeStandardError((QStringLiteral("lumora: ") + message + QLatin1Char('\n')).toUtf8());
}

}  // namespace platform
