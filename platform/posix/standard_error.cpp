#include "platform/standard_error.h"

#include <unistd.h>

#include <cerrno>

namespace platform {

void reportOnStandardError(const QString& message) {
  const QByteArray bytes = (QStringLiteral("lumora: ") + message + QLatin1Char('\n')).toUtf8();
  const char* next = bytes.constData();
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

}  // namespace platform
