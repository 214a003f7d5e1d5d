#include "platform/posix/write_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <random>

namespace platform::posix {

namespace {

constexpr int kIgnored[] = {SIGXFSZ, SIGPIPE};
constexpr int kEnding[] = {SIGTERM, SIGINT, SIGHUP};

// What the handler may touch: lock-free atomics and plain data written
// before the state says it may be read.
enum State : int { kIdle, kCreating, kSignalledWhileCreating, kMade };
std::atomic<int> state{kIdle};
static_assert(std::atomic<int>::is_always_lock_free);
int folderFd = -1;
char currentName[32] = {};
volatile std::sig_atomic_t pendingSignal = 0;

// Ends the process by the signal, as its default action would have.
void endBy(int signal) {
  ::signal(signal, SIG_DFL);
  // Inside the handler the signal is blocked: it comes once the handler
  // returns.
  ::raise(signal);
}

void onEndingSignal(int signal) {
  const int savedErrno = errno;
  int seen = kCreating;
  if (state.compare_exchange_strong(seen, kSignalledWhileCreating)) {
    // The file is being made right now: the writer removes it and ends.
    pendingSignal = signal;
    errno = savedErrno;
    return;
  }
  if (seen == kMade) ::unlinkat(folderFd, currentName, 0);
  endBy(signal);
  errno = savedErrno;
}

}  // namespace

WriteSignals::WriteSignals() {
  int i = 0;
  for (const int signal : kIgnored) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    replaced_[i] = ::sigaction(signal, &ignore, &previous_[i]) == 0;
    ++i;
  }
  for (const int signal : kEnding) {
    struct sigaction handler {};
    handler.sa_handler = onEndingSignal;
    sigemptyset(&handler.sa_mask);
    for (const int other : kEnding) sigaddset(&handler.sa_mask, other);
    // Only where the signal would end the process.
    replaced_[i] = ::sigaction(signal, nullptr, &previous_[i]) == 0 && previous_[i].sa_handler == SIG_DFL &&
                   (previous_[i].sa_flags & SA_SIGINFO) == 0 && ::sigaction(signal, &handler, nullptr) == 0;
    ++i;
  }
}

WriteSignals::~WriteSignals() {
  int i = 0;
  for (const int signal : kIgnored) {
    if (replaced_[i]) ::sigaction(signal, &previous_[i], nullptr);
    ++i;
  }
  for (const int signal : kEnding) {
    if (replaced_[i]) ::sigaction(signal, &previous_[i], nullptr);
    ++i;
  }
}

int createTemporary(int folder) {
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char fresh[sizeof currentName] = ".lumora-";
    for (int i = 0; i < 8; ++i) fresh[8 + i] = kLetters[random() % (sizeof kLetters - 1)];
    // Written while no handler reads it.
    for (size_t i = 0; i < sizeof currentName; ++i) currentName[i] = fresh[i];
    folderFd = folder;
    state.store(kCreating);
    const int fd = ::openat(folder, currentName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    const int error = errno;
    int expected = kCreating;
    if (!state.compare_exchange_strong(expected, fd >= 0 ? kMade : kIdle)) {
      // A signal came while the file was made: it goes, and so does the
      // process.
      if (fd >= 0) ::unlinkat(folder, currentName, 0);
      state.store(kIdle);
      endBy(pendingSignal);
    }
    if (fd >= 0 || error != EEXIST) {
      errno = error;
      return fd;
    }
  }
  errno = EEXIST;
  return -1;
}

void forgetTemporary() { state.store(kIdle); }

const char* temporaryName() { return currentName; }

}  // namespace platform::posix
