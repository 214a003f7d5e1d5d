/*
 * Tells how much resident memory the driven program gains from use: over a long run of random
 * events, from opening and closing Help windows, and from a few repeated actions. The figures held
 * against each other are read after settle, and a growth is the difference of two such readings.
 * ResidentSetWatch needs afterEvent to pass through the warm-up event before finish is called,
 * because that call stores the baseline finish subtracts. Growth past a bound is returned as text
 * there, while the other two measurements just print theirs.
 */
#include "tests/xdrive/memory_check.h"

#include <cstdio>

#include "tests/xdrive/window_check.h"

namespace xdrive {

namespace {

Memory atRest(Session& s) {
  settle(s);
  return readMemory(s.lumora.pid());
}

long residentAtRest(Session& s) { return atRest(s).rssKiB; }

std::string parts(const Memory& m) {
  return "private " + std::to_string(m.anonKiB) + ", files " + std::to_string(m.fileKiB) + ", shared " +
         std::to_string(m.sharedKiB);
}

}  // namespace

// The baseline is taken when the event number equals the warm-up count exactly. A caller that
// skips that number leaves it at 0, and finish would then count the whole resident set as growth.
void ResidentSetWatch::afterEvent(long event, long helpWindowsOpened) {
  if (event % 1000 == 0) {
    const Memory m = readMemory(s_.lumora.pid());
    std::printf("%ld events: resident set %ld KiB (%s)\n", event, m.rssKiB, parts(m).c_str());
    std::fflush(stdout);
  }
  if (event == warmup_) {
    checkWindows(s_, "after warm-up");
    // The tour runs before the reading, so what it makes the program keep belongs to the baseline
    // and not to the growth.
    warmUp_();
    const Memory m = atRest(s_);
    atWarmupKiB_ = m.rssKiB;
    warmupParts_ = parts(m);
    helpAtWarmup_ = helpWindowsOpened;
  }
}

std::string ResidentSetWatch::finish(long helpWindowsOpened) {
  backToStart_();
  const Memory end = atRest(s_);
  const long after = end.rssKiB;
  // Signed, so a set that shrank passes. From 50000 to 50400 KiB the growth is 400: a bound of 400
  // still holds, one of 399 gives a finding.
  const long growth = after - atWarmupKiB_;
  std::printf(
      "resident set: %ld KiB (%s) after %ld warm-up events and the tour, %ld KiB (%s) after %ld events; growth "
      "%ld KiB over %ld events with %ld Help windows opened (%s)\n",
      atWarmupKiB_, warmupParts_.c_str(), warmup_, after, parts(end).c_str(), events_, growth, events_ - warmup_,
      helpWindowsOpened - helpAtWarmup_,
      boundKiB_ > 0 ? ("bound " + std::to_string(boundKiB_) + " KiB").c_str() : "reported, no bound");
  std::fflush(stdout);
  // A bound of 0: the figures alone (the Windows edition under wine, whose
  // own heap is in them).
  if (boundKiB_ <= 0 || growth <= boundKiB_) return {};
  return "the resident set grew by " + std::to_string(growth) + " KiB, more than " + std::to_string(boundKiB_) + " KiB";
}

void measureHelpWindows(Session& s, int times) {
  const long before = residentAtRest(s);
  for (int i = 0; i < times; ++i) {
    for (bool description : {true, false}) {
      const TopLevel window = s.openHelpWindow(description);
      s.x.requestClose(window.id);
      // The next window is opened only once this one has gone, so the openings never overlap.
      if (!s.waitGone(window.id, 10000)) {
        throw Finding("\"" + window.title.toStdString() + "\" did not close on WM_DELETE_WINDOW");
      }
    }
  }
  // Each round opens two windows, hence the divisor: 200 KiB over 50 rounds is 2.0 KiB per
  // opening. The quotient needs times above 0.
  const long after = residentAtRest(s);
  std::printf(
      "Help windows: resident set %ld KiB before, %ld KiB after opening and closing each %d times: %.1f KiB "
      "per opening\n",
      before, after, times, static_cast<double>(after - before) / (times * 2));
  std::fflush(stdout);
}

}  // namespace xdrive

namespace xdrive {

void measureActions(Session& s, RandomEvents& events, int times) {
  // What the first uses fill once and keep, as many as are measured: the
  // save dialog's 300 openings after 100 grew the resident set by 428 KiB
  // in one run, its 900 after 100 by 444 KiB: a step once, not a creep.
  const int kWarmUp = times;
  struct Measured {
    RandomEvents::Action action;
    const char* name;
  };
  const Measured actions[] = {{RandomEvents::Action::kSaveDialog, "the save dialog opened and cancelled"},
                              {RandomEvents::Action::kLanguage, "the language switched"},
                              {RandomEvents::Action::kPictureMenu, "the pictures' menu opened and closed"}};
  for (const Measured& m : actions) {
    for (int i = 0; i < kWarmUp; ++i) events.once(m.action);
    // Both readings follow a return to the start, so their difference leaves out whatever state
    // the last action ended in.
    events.backToStart();
    const Memory start = atRest(s);
    for (int i = 0; i < times; ++i) events.once(m.action);
    events.backToStart();
    const Memory end = atRest(s);
    const long before = start.rssKiB, after = end.rssKiB;
    std::printf("%s %d times after %d: resident set %ld KiB (%s) before, %ld KiB (%s) after, %+ld KiB\n", m.name, times,
                kWarmUp, before, parts(start).c_str(), after, parts(end).c_str(), after - before);
    std::fflush(stdout);
  }
}

}  // namespace xdrive
