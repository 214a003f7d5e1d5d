#include "platform/file_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "i18n/translation.h"
#include "platform/posix/errors.h"

namespace platform {

namespace {

Failure notRegular() { return {i18n::translate("platform", "to nie jest zwykły plik")}; }

Failure tooLarge(qint64 maxBytes) {
  return {i18n::translate("platform", "plik jest większy niż %1 KiB").arg((maxBytes + 1023) / 1024)};
}

Failure failed(int error) {
  if (error == ENOENT) return {i18n::translate("platform", "nie ma takiego pliku"), true};
  return {posix::reason(error)};
}

}  // namespace

Result<QByteArray> readSmallFile(const QByteArray& path, qint64 maxBytes) {
  // stat opens nothing: a FIFO or a device is turned away before any open
  // could wait on it or touch the hardware.
  struct stat before {};
  if (path.isEmpty()) return failed(ENOENT);
  if (::stat(path.constData(), &before) != 0) return failed(errno);
  if (!S_ISREG(before.st_mode)) return notRegular();
  if (before.st_size > maxBytes) return tooLarge(maxBytes);
  // Non-blocking, should the name have become a FIFO since.
  int fd;
  do {
    fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return failed(errno);
  const auto read = [&]() -> Result<QByteArray> {
    struct stat opened {};
    if (::fstat(fd, &opened) != 0) return failed(errno);
    if (!S_ISREG(opened.st_mode)) return notRegular();
    if (opened.st_size > maxBytes) return tooLarge(maxBytes);
    QByteArray bytes(static_cast<qsizetype>(maxBytes) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return failed(errno);
      if (n == 0) break;
      got += n;
    }
    // Grown past the limit while read: as too large.
    if (got > maxBytes) return tooLarge(maxBytes);
    bytes.truncate(got);
    return bytes;
  };
  Result<QByteArray> content = read();
  ::close(fd);
  return content;
}

bool replacesWhole(const QByteArray& path) {
  struct stat target {};
  if (::stat(path.constData(), &target) != 0) return errno == ENOENT;
  return S_ISREG(target.st_mode);
}

}  // namespace platform
