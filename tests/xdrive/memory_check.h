#pragma once
// The program's resident set over a long run, and what the Help windows
// cost by themselves.

#include <string>

#include "tests/xdrive/session.h"

namespace xdrive {

// Reads the resident set after the warm-up events and at the end, and
// prints it every 2000 events.
class ResidentSetWatch {
 public:
  ResidentSetWatch(Session& s, long events, long warmup, long boundKiB)
      : s_(s), events_(events), warmup_(warmup), boundKiB_(boundKiB) {}

  void afterEvent(long event, long helpWindowsOpened);
  // Prints the growth since the warm-up; returns a finding when it is past
  // the bound, else nothing.
  std::string finish(long helpWindowsOpened);

 private:
  Session& s_;
  long events_, warmup_, boundKiB_;
  long atWarmupKiB_ = 0;
  long helpAtWarmup_ = 0;
};

// Opens and closes each Help window the given number of times, apart from
// the random events, and prints the resident set before and after.
void measureHelpWindows(Session& s, int times);

}  // namespace xdrive
