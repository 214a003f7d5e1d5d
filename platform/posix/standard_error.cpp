#include <unistd.h>

#include <cerrno>

#include "platform/standard_error_system.h"

namespace platform::detail {

void writeStandardError(QByteArrayView bytes) {
  const char* next = bytes.data();
  qsizetype left = bytes.size();
  // Nothing more can be said where standard error itself fails.
  while (left > 0) {
    const ssize_t n = ::write(STDERR_FILENO, next, static_cast<size_t>(left));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    next += n;
    left -= n;
  }
}

}  // namespace platform::detail
