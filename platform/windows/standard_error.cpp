#include "platform/standard_error.h"

#include "platform/windows/system.h"

namespace platform {

void reportOnStandardError(const QString& message) {
  // Nothing more can be said where standard error itself fails.
  windows::writeAll(windows::standardHandle(STD_ERROR_HANDLE),
                    (QStringLiteral("lumora: ") + message + QLatin1Char('\n')).toUtf8());
}

}  // namespace platform
