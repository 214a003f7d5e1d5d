/*
 * Judges the program's memory by the difference between two resident set readings, each taken
 * after the session has settled. Over a long run the baseline is read at the end of the warm-up
 * and the last reading is held against a bound; a separate measurement opens and closes Help
 * windows alone to show what they cost.
 */
#include "tests/xdrive/memory_check.h"

#include <cstdio>

#include "tests/xdrive/window_check.h"

namespace xdrive {

namespace {

long residentAtRest(Session& s) {
  settle(s);
  return readMemory(s.lumora.pid()).rssKiB;
}

}  // namespace

void ResidentSetWatch::afterEvent(long event, long helpWindowsOpened) {
  if (event % 2000 == 0) {
    std::printf("%ld events: resident set %ld KiB\n", event, readMemory(s_.lumora.pid()).rssKiB);
    std::fflush(stdout);
  }
  // The baseline needs a call with exactly this count; without one it stays 0 and finish() takes
  // the whole resident set for growth.
  if (event == warmup_) {
    checkWindows(s_, "after warm-up");
    atWarmupKiB_ = residentAtRest(s_);
    helpAtWarmup_ = helpWindowsOpened;
  }
}

std::string ResidentSetWatch::finish(long helpWindowsOpened) {
  const long after = residentAtRest(s_);
  const long growth = after - atWarmupKiB_;
  std::printf(
      "resident set: %ld KiB after %ld warm-up events, %ld KiB after %ld events; growth %ld KiB "
      "over %ld events with %ld Help windows opened (bound %ld KiB)\n",
      atWarmupKiB_, warmup_, after, events_, growth, events_ - warmup_, helpWindowsOpened - helpAtWarmup_, boundKiB_);
  std::fflush(stdout);
  if (growth <= boundKiB_) return {};
  return "the resident set grew by " + std::to_string(growth) + " KiB, more than " + std::to_string(boundKiB_) + " KiB";
}

void measureHelpWindows(Session& s, int times) {
  const long before = residentAtRest(s);
  for (int i = 0; i < times; ++i) {
    for (bool description : {true, false}) {
      const TopLevel window = s.openHelpWindow(description);
      s.x.requestClose(window.id);
      // Waiting here keeps one window from overlapping the next.
      if (!s.waitGone(window.id, 10000)) {
        throw Finding("\"" + window.title.toStdString() + "\" did not close on WM_DELETE_WINDOW");
      }
    }
  }
  const long after = residentAtRest(s);
  // Each round opens two windows: 400 KiB over 10 rounds is 20.0 KiB per opening.
  std::printf(
      "Help windows: resident set %ld KiB before, %ld KiB after opening and closing each %d times: %.1f KiB "
      "per opening\n",
      before, after, times, static_cast<double>(after - before) / (times * 2));
  std::fflush(stdout);
}

}  // namespace xdrive
