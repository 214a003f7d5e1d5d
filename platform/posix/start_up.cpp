#include "platform/start_up.h"

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

void fillClosedStandardDescriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free number: fd itself, as those below it are open.
    const int opened = ::open("/dev/null", O_RDONLY | O_NOCTTY);
    // Without /dev/null (a bare chroot) the next file opened may take the
    // number, as before; nothing better can be done here.
    if (opened >= 0 && opened != fd) ::close(opened);
  }
}

void keepLargeBuffersApart() {
  // glibc's own starting size; setting it at all stops it from moving.
  // Refused (another allocator, as under the sanitizers), it stays as it
  // was: nothing to be said.
  constexpr int kOwnMappingFromBytes = 128 * 1024;
  (void)mallopt(M_MMAP_THRESHOLD, kOwnMappingFromBytes);
}

}  // namespace platform
