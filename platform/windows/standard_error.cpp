#include "platform/standard_error_system.h"
#include "platform/windows/system.h"

namespace platform::detail {

void writeStandardError(QByteArrayView bytes) {
  // Nothing more can be said where standard error itself fails.
  windows::writeAll(windows::standardHandle(STD_ERROR_HANDLE), bytes);
}

}  // namespace platform::detail
