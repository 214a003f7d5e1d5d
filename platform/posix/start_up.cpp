#include "platform/start_up.h"

#include <fcntl.h>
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

}  // namespace platform
