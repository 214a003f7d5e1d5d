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
  // Above the buffers a change draws into and frees at once (the figure's,
  // 372 KiB), which the heap hands back without a page fault: mapped anew
  // on every change they cost a third of the changes drawn per second.
  // Below the pictures of any level above 1 (1.4 MB at 1.125). Setting it
  // at all stops it from moving. Refused (another allocator, as under the
  // sanitizers), it stays as it was: nothing to be said.
  constexpr int kOwnMappingFromBytes = 1024 * 1024;
  (void)mallopt(M_MMAP_THRESHOLD, kOwnMappingFromBytes);
  // A fixed threshold fixes the trim threshold too, at 128 KiB: the heap's
  // top, where such a buffer lies, would go back to the system and be
  // faulted in again on every change. Twice the mapping size, as glibc
  // itself keeps it when it moves them.
  (void)mallopt(M_TRIM_THRESHOLD, 2 * kOwnMappingFromBytes);
}

}  // namespace platform
