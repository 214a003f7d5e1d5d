#pragma once

#include <csignal>

// The signals a write of a file meets, for platform/posix/file_output.cpp.
namespace platform::posix {

// While it lives: SIGXFSZ and SIGPIPE are ignored, so that a full file
// size limit or a reader gone is an error of the write (EFBIG, EPIPE) and
// not the end of the process half-way; and SIGTERM, SIGINT and SIGHUP, where
// they end the process, first remove the temporary file being
// written (createTemporary), then end it as they would have. A signal the process
// ignores or handles itself is left as it is.
class WriteSignals {
 public:
  WriteSignals();
  ~WriteSignals();
  WriteSignals(const WriteSignals&) = delete;
  WriteSignals& operator=(const WriteSignals&) = delete;

 private:
  static constexpr int kCount = 5;
  struct sigaction previous_[kCount] {};
  bool replaced_[kCount]{};
};

// The one temporary file being written, known to the signal handler; one
// at a time, as the program writes from one thread.
//
// Makes a new file in the folder (the descriptor, or -1 with errno) under
// a fresh name of the form .lumora-XXXXXXXX, mode 0666 less the umask, as
// any new file gets. A name in use (a stale temporary of a crash, another
// program's file) is passed over, never opened nor removed.
int createTemporary(int folder);
// The name the last createTemporary made.
const char* temporaryName();
// The file is gone (renamed over the target, or removed): a signal from now
// on removes nothing.
void forgetTemporary();

}  // namespace platform::posix
