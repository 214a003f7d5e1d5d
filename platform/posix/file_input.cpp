#include "platform/file_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

std::optional<QByteArray> readSmallFile(const QByteArray& path, qint64 maxBytes) {
  // stat opens nothing: a FIFO or a device is turned away before any open
  // could wait on it or touch the hardware.
  struct stat before {};
  if (path.isEmpty() || ::stat(path.constData(), &before) != 0 || !S_ISREG(before.st_mode) ||
      before.st_size > maxBytes) {
    return std::nullopt;
  }
  // Non-blocking, should the name have become a FIFO since.
  int fd;
  do {
    fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return std::nullopt;
  struct stat opened {};
  std::optional<QByteArray> content;
  if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_size <= maxBytes) {
    QByteArray bytes(static_cast<qsizetype>(maxBytes) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        if (n == 0) content = bytes.left(got);
        break;
      }
      got += n;
    }
    // Grown past the limit while read: as too large.
    if (content && content->size() > maxBytes) content.reset();
  }
  ::close(fd);
  return content;
}

bool replacesWhole(const QByteArray& path) {
  struct stat target {};
  if (::stat(path.constData(), &target) != 0) return errno == ENOENT;
  return S_ISREG(target.st_mode);
}

}  // namespace platform
