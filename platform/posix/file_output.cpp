#include "platform/file_output.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "i18n/translation.h"
#include "platform/posix/errors.h"
#include "platform/posix/write_signals.h"
#include "platform/printable.h"

namespace platform {

namespace {

using posix::kDanglingLink;
using posix::kFolderNotWritable;
using posix::reason;

// 0, or the errno of the write that failed.
int writeAll(int fd, QByteArrayView content) {
  const char* next = content.data();
  size_t left = static_cast<size_t>(content.size());
  while (left > 0) {
    const ssize_t n = ::write(fd, next, std::min<size_t>(left, SSIZE_MAX));
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        // A non-blocking descriptor handed to us: wait until it takes more.
        pollfd p{fd, POLLOUT, 0};
        if (::poll(&p, 1, -1) < 0 && errno != EINTR) return errno;
        continue;
      }
      return errno;
    }
    if (n == 0) return ENOSPC;
    next += n;
    left -= static_cast<size_t>(n);
  }
  return 0;
}

// fsync where the kind of file has nothing to sync is no failure.
int flush(int fd) { return ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP ? 0 : errno; }

int openForWriting(const QByteArray& path, int flags) {
  int fd;
  do {
    fd = ::open(path.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC | flags);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// Opening a FIFO for writing waits for a reader, for ever if none comes: it
// is asked without waiting, again and again for a few seconds, and then
// given up. Once open it is written as any pipe, waiting while it is full.
int openFifo(const QByteArray& path) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::seconds(posix::kFifoReaderWaitSeconds);
  for (;;) {
    const int fd = openForWriting(path, O_NONBLOCK);
    if (fd >= 0) {
      ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
      return fd;
    }
    if (errno != ENXIO) return -1;
    if (Clock::now() >= deadline) {
      errno = posix::kNoReader;
      return -1;
    }
    const timespec pause{0, 20'000'000};
    ::nanosleep(&pause, nullptr);
  }
}

// A device, FIFO or socket, written where it is, as cp does.
int writeInPlace(const QByteArray& path, bool fifo, QByteArrayView content) {
  const int fd = fifo ? openFifo(path) : openForWriting(path, 0);
  if (fd < 0) return errno;
  int error = writeAll(fd, content);
  if (error == 0) error = flush(fd);
  if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  return error;
}

class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now, for close's own error (a late write error on some file systems).
  int close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 || errno == EINTR ? 0 : errno;
  }

 private:
  int fd_;
};

// The folder a path's last name stands in.
QByteArray folderOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

// Writes a new file beside target and renames it over target. old is the
// file being replaced, or nullptr for a new name.
int replace(const QByteArray& target, const struct stat* old, QByteArrayView content) {
  if (target.endsWith('/')) return old == nullptr ? ENOTDIR : EISDIR;
  const QByteArray folderPath = folderOf(target);
  const QByteArray name = target.mid(target.lastIndexOf('/') + 1);

  const Descriptor folder(::open(folderPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() < 0) return errno;
  Descriptor file(posix::createTemporary(folder.get()));
  if (file.get() < 0) return errno == EACCES || errno == EPERM ? kFolderNotWritable : errno;
  const QByteArray temporary(posix::temporaryName());

  int error = 0;
  if (old != nullptr) {
    // Owner first: a change of owner clears the set-user-ID bits that the
    // mode then restores. Not everyone may give a file away; a member of
    // the group may still set the group.
    if ((old->st_uid != ::geteuid() || old->st_gid != ::getegid()) &&
        ::fchown(file.get(), old->st_uid, old->st_gid) != 0) {
      ::fchown(file.get(), static_cast<uid_t>(-1), old->st_gid);
    }
    if (::fchmod(file.get(), old->st_mode & 07777) != 0) error = errno;
  }
  if (error == 0) error = writeAll(file.get(), content);
  if (error == 0) error = ::fsync(file.get()) == 0 ? 0 : errno;
  if (error == 0) error = file.close();
  if (error == 0 && ::renameat(folder.get(), temporary.constData(), folder.get(), name.constData()) != 0) {
    error = errno;
  }
  if (error != 0) ::unlinkat(folder.get(), temporary.constData(), 0);
  posix::forgetTemporary();
  if (error != 0) return error;
  // The new name itself must last: it lives in the folder.
  return flush(folder.get());
}

// As the kernel's protected_symlinks: in a folder anyone may write to but
// only owners may delete from (/tmp, a class's shared folder), a link is
// followed only when it is the user's own or the folder owner's. Anyone
// else may have planted it there to have the user's file elsewhere
// overwritten under this name.
bool plantedLink(const QByteArray& path) {
  struct stat link {};
  if (::lstat(path.constData(), &link) != 0 || !S_ISLNK(link.st_mode) || link.st_uid == ::geteuid()) return false;
  struct stat folder {};
  if (::stat(folderOf(path).constData(), &folder) != 0) return false;
  const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
  return shared && link.st_uid != folder.st_uid;
}

int writeToPath(const QByteArray& path, QByteArrayView content) {
  if (path.isEmpty()) return ENOENT;
  if (plantedLink(path)) return posix::kPlantedLink;
  struct stat target {};
  if (::stat(path.constData(), &target) != 0) {
    if (errno != ENOENT) return errno;
    struct stat link {};
    if (::lstat(path.constData(), &link) == 0 && S_ISLNK(link.st_mode)) return kDanglingLink;
    return replace(path, nullptr, content);
  }
  if (S_ISDIR(target.st_mode)) return EISDIR;
  if (!S_ISREG(target.st_mode)) return writeInPlace(path, S_ISFIFO(target.st_mode), content);
  // As cp: a file that may not be written is not replaced either.
  if (::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) != 0) return errno;
  struct stat link {};
  if (::lstat(path.constData(), &link) == 0 && S_ISLNK(link.st_mode)) {
    // The link stays; the file it leads to is replaced.
    char* resolved = ::realpath(path.constData(), nullptr);
    if (resolved == nullptr) return errno;
    const QByteArray real(resolved);
    std::free(resolved);
    return replace(real, &target, content);
  }
  return replace(path, &target, content);
}

QString shownPath(const QByteArray& path) {
  if (path.startsWith('/')) return printable(path);
  char* cwd = ::getcwd(nullptr, 0);
  if (cwd == nullptr) return printable(path);
  QByteArray absolute(cwd);
  std::free(cwd);
  if (!absolute.endsWith('/')) absolute += '/';
  return printable(absolute + path);
}

}  // namespace

Outcome writeFile(const QByteArray& path, QByteArrayView content) {
  const posix::WriteSignals duringTheWrite;
  if (path == "-") {
    const int error = writeAll(STDOUT_FILENO, content);
    if (error == 0) return Done{};
    return Failure{i18n::translate("platform", "nie można pisać na standardowe wyjście: %1.").arg(reason(error))};
  }
  const int error = writeToPath(path, content);
  if (error == 0) return Done{};
  return Failure{i18n::translate("platform", "nie można zapisać pliku „%1”: %2.").arg(shownPath(path), reason(error))};
}

QByteArray pathBytes(const QString& path) { return QFile::encodeName(path); }

}  // namespace platform
