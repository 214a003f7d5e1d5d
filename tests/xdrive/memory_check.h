#pragma once
// The program's resident set over a long run, and what the Help windows
// cost by themselves.

#include <functional>
#include <string>
#include <utility>

#include "tests/xdrive/random_events.h"
#include "tests/xdrive/session.h"

namespace xdrive {

// Reads the resident set after the warm-up events and warmUp, and at the
// end, each time with the program brought back to how it started by
// backToStart (a larger level holds larger pictures), and prints it every
// 1000 events.
class ResidentSetWatch {
 public:
  ResidentSetWatch(Session& s, long events, long warmup, long boundKiB, std::function<void()> warmUp,
                   std::function<void()> backToStart)
      : s_(s),
        events_(events),
        warmup_(warmup),
        boundKiB_(boundKiB),
        warmUp_(std::move(warmUp)),
        backToStart_(std::move(backToStart)) {}

  void afterEvent(long event, long helpWindowsOpened);
  // Prints the growth since the warm-up; returns a finding when it is past
  // the bound, else nothing.
  std::string finish(long helpWindowsOpened);

 private:
  Session& s_;
  long events_, warmup_, boundKiB_;
  std::function<void()> warmUp_, backToStart_;
  long atWarmupKiB_ = 0;
  long helpAtWarmup_ = 0;
  std::string warmupParts_;
};

// Opens and closes each Help window the given number of times, apart from
// the random events, and prints the resident set before and after.
void measureHelpWindows(Session& s, int times);

// Repeats each of the creeping actions the given number of times to warm
// up and as many again, and prints what the second round added to the
// resident set. Figures, as measureHelpWindows prints: from outside, a
// heap that grows by a step now and then shows in them; the bound is held
// in process by window_memory_test, which gives the heap back first.
void measureActions(Session& s, RandomEvents& events, int times);

}  // namespace xdrive
