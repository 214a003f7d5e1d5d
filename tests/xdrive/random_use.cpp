// Random use of the real program through the X server, as a person would use
// it: keys, clicks, drags and wheel turns in a seeded random order, with a
// check of the process and its windows every 100 events, and at the end the
// displays compared with the drawing library's pictures at known settings.
//
//   lumora_random_use <lumora> [--seed S] [--events N] [--report-rss]
//                     [--rss-bound-kib B] [--warmup N] [--help-rss N] [--trace]
//                     [--without-help-windows]
//
// Exit code: 0 all well; 1 a finding about the program (printed with the
// seed to replay it); 2 the driver could not do its work.

#include <X11/keysym.h>

#include <QGuiApplication>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <random>
#include <string>

#include "tests/xdrive/expected.h"
#include "tests/xdrive/lumora_window.h"
#include "tests/xdrive/xdrive.h"

using namespace xdrive;

namespace {

struct Options {
  std::string executable;
  std::uint64_t seed = 0;
  long events = 300;
  bool reportRss = false;
  long rssBoundKiB = 2048;
  long warmup = -1;  // events before the first memory reading; -1: a tenth, at most 2000
  int helpRss = 0;   // extra openings of each Help window, measured apart
  bool trace = false;  // print every event as it is sent
  bool withoutHelpWindows = false;  // to tell their memory from the rest's
};

// A finding about the program under test.
struct Finding : std::runtime_error {
  using std::runtime_error::runtime_error;
};

const std::array<unsigned long, 13> kKeys{XK_Left,  XK_Right, XK_Up,    XK_Down,   XK_Page_Up,
                                          XK_Page_Down, XK_Home, XK_End, XK_Tab,   XK_ISO_Left_Tab,
                                          XK_space, XK_Return, XK_Escape};
const char* keyName(unsigned long k) {
  switch (k) {
    case XK_Left: return "Left";
    case XK_Right: return "Right";
    case XK_Up: return "Up";
    case XK_Down: return "Down";
    case XK_Page_Up: return "PageUp";
    case XK_Page_Down: return "PageDown";
    case XK_Home: return "Home";
    case XK_End: return "End";
    case XK_Tab: return "Tab";
    case XK_ISO_Left_Tab: return "Shift+Tab";
    case XK_space: return "space";
    case XK_Return: return "Enter";
    case XK_Escape: return "Escape";
  }
  return "?";
}

const char* kBarNames[] = {"wavelength", "spacing", "distance", "width"};

// How long a click was held, for the event log.
std::string held(int holdMs) { return holdMs > 0 ? " held " + std::to_string(holdMs) + " ms" : ""; }

class RandomUse {
 public:
  RandomUse(const Options& options, XConnection& x, LumoraWindow& lumora)
      : options_(options), x_(x), lumora_(lumora), rng_(options.seed) {}

  void run();

 private:
  // Randomness.
  int pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(rng_); }
  bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
  Bar anyBar() { return static_cast<Bar>(pick(0, 3)); }

  void log(const std::string& what) {
    if (options_.trace) std::printf("%ld: %s\n", event_, what.c_str());
    recent_.push_back(std::to_string(event_) + ": " + what);
    if (recent_.size() > 25) recent_.pop_front();
  }
  // After each input: let the program take it before the next one comes.
  void pace() {
    x_.sync();
    waitIdle(lumora_.pid(), 3, 2000);
  }

  void randomEvent();
  void keys();
  void arrowClick();
  void troughClick();
  void thumbDrag();
  void wheelTurn();
  void optionClick();
  void pictureClick();
  void wander();
  void menuDismissed();
  void helpEpisode();

  // Opens "Pomoc" and returns its popup, or fails.
  TopLevel openHelpMenu();
  std::optional<TopLevel> findOwn(const std::function<bool(const TopLevel&)>& match);
  bool waitGone(unsigned long id, double timeoutMs);

  std::vector<TopLevel> settle();
  void check(const char* when);
  void closeHelpWindows();

  void driveTo(const Setting& s);
  void compareDisplays(const Setting& s, const std::string& name);

  long rssNow();
  void helpRss();

  Options options_;
  XConnection& x_;
  LumoraWindow& lumora_;
  std::mt19937_64 rng_;
  long event_ = 0;
  long helpEpisodes_ = 0;
  std::deque<std::string> recent_;

 public:
  void printRecent() const {
    std::printf("last events:\n");
    for (const auto& line : recent_) std::printf("  %s\n", line.c_str());
  }
};

void RandomUse::run() {
  check("at start");
  compareDisplays(Setting{}, "start");

  const long warmup =
      options_.warmup >= 0 ? options_.warmup : std::min<long>(2000, options_.events / 10);
  long rssBefore = 0;
  long helpAtWarmup = 0;
  std::string rssFinding;  // reported last, after everything else has run
  for (event_ = 1; event_ <= options_.events; ++event_) {
    randomEvent();
    if (event_ % 100 == 0) check("every 100 events");
    if (options_.reportRss && event_ % 2000 == 0) {
      std::printf("%ld events: resident set %ld KiB\n", event_, readMemory(lumora_.pid()).rssKiB);
      std::fflush(stdout);
    }
    if (options_.reportRss && event_ == warmup) {
      check("after warm-up");
      rssBefore = rssNow();
      helpAtWarmup = helpEpisodes_;
    }
  }
  check("after the random events");
  if (options_.reportRss) {
    const long rssAfter = rssNow();
    const long growth = rssAfter - rssBefore;
    std::printf(
        "resident set: %ld KiB after %ld warm-up events, %ld KiB after %ld events; growth %ld KiB "
        "over %ld events with %ld Help windows opened (bound %ld KiB)\n",
        rssBefore, warmup, rssAfter, options_.events, growth, options_.events - warmup,
        helpEpisodes_ - helpAtWarmup, options_.rssBoundKiB);
    std::fflush(stdout);
    if (growth > options_.rssBoundKiB) {
      rssFinding = "the resident set grew by " + std::to_string(growth) + " KiB, more than " +
                   std::to_string(options_.rssBoundKiB) + " KiB";
    }
  }
  if (options_.helpRss > 0) helpRss();

  event_ = -1;  // the final steps
  const Setting start{};
  const Setting far{381, 40, 220, 100, false};
  Setting farNarrow = far;
  farNarrow.narrowSlits = true;
  driveTo(start);
  compareDisplays(start, "start-corner");
  driveTo(far);
  compareDisplays(far, "far-corner");
  driveTo(farNarrow);
  compareDisplays(farNarrow, "far-corner-narrow");
  check("after the comparisons");
  if (!rssFinding.empty()) throw Finding(rssFinding);
}

void RandomUse::randomEvent() {
  struct Kind {
    int weight;
    void (RandomUse::*act)();
  };
  static constexpr Kind kinds[] = {
      {28, &RandomUse::keys},        {14, &RandomUse::arrowClick},   {10, &RandomUse::troughClick},
      {8, &RandomUse::thumbDrag},    {8, &RandomUse::wheelTurn},     {5, &RandomUse::optionClick},
      {5, &RandomUse::pictureClick}, {3, &RandomUse::wander},        {2, &RandomUse::menuDismissed},
      {1, &RandomUse::helpEpisode},
  };
  auto weight = [this](const Kind& k) {
    return options_.withoutHelpWindows && k.act == &RandomUse::helpEpisode ? 0 : k.weight;
  };
  int total = 0;
  for (const Kind& k : kinds) total += weight(k);
  int r = pick(0, total - 1);
  for (const Kind& k : kinds) {
    if (r < weight(k)) {
      (this->*k.act)();
      return;
    }
    r -= weight(k);
  }
}

void RandomUse::keys() {
  // Mostly one key; now and then a quick run of them, as fast as X takes them.
  const int count = chance(0.2) ? pick(2, 15) : 1;
  std::string names;
  for (int i = 0; i < count; ++i) {
    const unsigned long k = kKeys[static_cast<size_t>(pick(0, kKeys.size() - 1))];
    x_.key(k == XK_ISO_Left_Tab ? XK_Tab : k, k == XK_ISO_Left_Tab);
    names += std::string(i ? " " : "") + keyName(k);
  }
  log("keys " + names);
  pace();
}

void RandomUse::arrowClick() {
  const Bar bar = anyBar();
  const bool right = chance(0.5);
  const QPoint at = lumora_.atClient(right ? rightArrow(bar) : leftArrow(bar));
  // Held now and then, so the arrow repeats.
  const int holdMs = chance(0.15) ? pick(200, 700) : 0;
  log(std::string("click ") + (right ? "right" : "left") + " arrow of " + kBarNames[bar] + held(holdMs));
  x_.click(at, 1, holdMs);
  pace();
}

void RandomUse::troughClick() {
  const Bar bar = anyBar();
  const int x = pick(troughLeft(bar), troughRight(bar));
  const int holdMs = chance(0.15) ? pick(200, 700) : 0;
  log(std::string("click trough of ") + kBarNames[bar] + " at " + std::to_string(x) + held(holdMs));
  x_.click(lumora_.atClient({x, barMiddle(bar)}), 1, holdMs);
  pace();
}

void RandomUse::thumbDrag() {
  const Bar bar = anyBar();
  // Past either end now and then, and a little off the bar's row.
  const int toX = pick(troughLeft(bar) - 30, troughRight(bar) + 30);
  const int toY = barMiddle(bar) + pick(-12, 12);
  const int steps = pick(1, 12);
  const auto thumb = lumora_.thumbCentre(bar);
  if (!thumb) {
    // A greyed bar shows no thumb.
    log(std::string("no thumb on ") + kBarNames[bar]);
    return;
  }
  log(std::string("drag thumb of ") + kBarNames[bar] + " from " + std::to_string(*thumb) + " to " +
      std::to_string(toX) + "," + std::to_string(toY) + " in " + std::to_string(steps) + " steps");
  x_.drag(lumora_.atClient({*thumb, barMiddle(bar)}), lumora_.atClient({toX, toY}), steps, 4);
  pace();
}

void RandomUse::wheelTurn() {
  const Bar bar = anyBar();
  int notches = pick(1, 4) * (chance(0.5) ? 1 : -1);
  const int x = pick(kBarPlaces[bar].left(), kBarPlaces[bar].right());
  log(std::string("wheel ") + std::to_string(notches) + " over " + kBarNames[bar]);
  x_.wheel(lumora_.atClient({x, barMiddle(bar)}), notches);
  pace();
}

void RandomUse::optionClick() {
  const int option = pick(0, 1);
  log("click option " + std::to_string(option));
  x_.click(lumora_.atClient(kOptionPlaces[static_cast<size_t>(option)]));
  pace();
}

void RandomUse::pictureClick() {
  const QRect& area = kPictureAreas[static_cast<size_t>(pick(0, 2))];
  const QPoint at(pick(area.left(), area.right()), pick(area.top(), area.bottom()));
  const int button = chance(0.8) ? 1 : 3;
  log("click button " + std::to_string(button) + " on the pictures at " + std::to_string(at.x()) +
      "," + std::to_string(at.y()));
  x_.click(lumora_.atClient(at), button);
  pace();
  // A left click gives the picture the keyboard; the Menu key then asks for
  // the same menu a right click opens.
  const bool menuKey = button == 1 && chance(0.3);
  if (menuKey) {
    log("Menu key on the clicked picture");
    x_.key(XK_Menu);
    pace();
  }
  if (button == 3 || menuKey) {
    std::optional<TopLevel> menu;
    const auto deadline = Clock::now() + Ms(5000);
    while (!menu && Clock::now() < deadline) {
      menu = findOwn([](const TopLevel& t) { return t.kind == WindowKind::PopupMenu; });
      if (!menu) xdrive::sleepMs(20);
    }
    if (!menu) throw Finding("the pictures' menu did not open");
    x_.key(XK_Escape);
    pace();
    if (!waitGone(menu->id, 5000)) throw Finding("the pictures' menu stayed open after Escape");
  }
}

void RandomUse::wander() {
  const QPoint at(pick(0, kClientWidth - 1), pick(0, kClientHeight - 1));
  log("pointer to " + std::to_string(at.x()) + "," + std::to_string(at.y()));
  x_.moveTo(lumora_.atClient(at));
  pace();
}

std::optional<TopLevel> RandomUse::findOwn(const std::function<bool(const TopLevel&)>& match) {
  for (const TopLevel& t : lumora_.ownWindows()) {
    if (match(t)) return t;
  }
  return std::nullopt;
}

bool RandomUse::waitGone(unsigned long id, double timeoutMs) {
  const auto deadline = Clock::now() + Ms(timeoutMs);
  while (Clock::now() < deadline) {
    if (!findOwn([id](const TopLevel& t) { return t.id == id; })) return true;
    if (!lumora_.process().alive()) return true;
    sleepMs(5);
  }
  return false;
}

TopLevel RandomUse::openHelpMenu() {
  x_.click(lumora_.menuCaption(1));
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  while (Clock::now() < deadline) {
    if (auto popup = findOwn([](const TopLevel& t) { return t.kind == WindowKind::PopupMenu; })) {
      return *popup;
    }
    if (!lumora_.process().alive()) break;
    sleepMs(5);
  }
  throw Finding("clicking \"Pomoc\" opened no menu");
}

void RandomUse::menuDismissed() {
  const int how = pick(0, 2);
  const char* hows[] = {"Escape", "a click on \"Pomoc\"", "a click on the client area"};
  log(std::string("open \"Pomoc\" and close it by ") + hows[how]);
  const TopLevel popup = openHelpMenu();
  pace();
  switch (how) {
    case 0:
      // The first Escape closes the menu and leaves the bar in keyboard mode;
      // the second leaves that mode, so arrows and Enter go to the controls
      // again and never reach "Koniec".
      x_.key(XK_Escape);
      pace();
      x_.key(XK_Escape);
      break;
    case 1:
      x_.click(lumora_.menuCaption(1));
      break;
    case 2:
      x_.click(lumora_.atClient({pick(0, kClientWidth - 1), pick(100, kClientHeight - 1)}));
      break;
  }
  pace();
  if (!waitGone(popup.id, 5000)) throw Finding(std::string("the Help menu stayed open after ") + hows[how]);
}

void RandomUse::helpEpisode() {
  ++helpEpisodes_;
  const bool description = chance(0.5);
  const QString& title = description ? kDescriptionTitle : kAboutTitle;
  const int closeBy = pick(0, 3);  // Enter, close message, the OK button, Escape then another way
  const int extras = pick(0, 3);
  log("open \"" + title.toStdString() + "\"");
  const TopLevel popup = openHelpMenu();
  pace();
  const QRect& g = popup.geometry;
  x_.click({g.center().x(), g.top() + (description ? g.height() / 4 : g.height() * 3 / 4)});
  const auto deadline = Clock::now() + std::chrono::seconds(20);
  std::optional<TopLevel> dialog;
  while (!dialog && Clock::now() < deadline && lumora_.process().alive()) {
    dialog = findOwn([](const TopLevel& t) { return t.kind == WindowKind::Dialog; });
    if (!dialog) sleepMs(5);
  }
  if (!dialog) throw Finding("\"" + title.toStdString() + "\" did not open from the Help menu");
  if (dialog->title != title) {
    throw Finding("the Help menu opened a window titled \"" + dialog->title.toStdString() +
                  "\" instead of \"" + title.toStdString() + "\"");
  }
  // Keys typed before the window has the keyboard would go elsewhere.
  if (!x_.waitForFocus(dialog->id, 10000)) {
    throw Finding("\"" + title.toStdString() + "\" opened without the keyboard focus");
  }
  pace();

  // Whether the window went away on its own after the last input.
  auto closedBy = [&] {
    x_.sync();
    waitIdle(lumora_.pid(), 30, 5000);
    return waitGone(dialog->id, 100);
  };
  // The OK button has the focus when the window opens; a click on the text
  // or Tab may take it away, and then Enter stays with the text.
  bool focusMayHaveMoved = false;
  for (int i = 0; i < extras; ++i) {
    switch (pick(0, 4)) {
      case 0:
        log("  Escape in \"" + title.toStdString() + "\"");
        x_.key(XK_Escape);
        if (closedBy()) throw Finding("Escape closed \"" + title.toStdString() + "\"");
        break;
      case 1: {
        // The right arrows lie beside the window, which stands in the middle
        // of the screen; a click that lands on it counts as one inside.
        const QPoint at = lumora_.atClient(rightArrow(anyBar()));
        log("  click on the main window while \"" + title.toStdString() + "\" is open");
        x_.click(at);
        focusMayHaveMoved = focusMayHaveMoved || dialog->geometry.contains(at);
        pace();
        break;
      }
      case 2:
        log("  wheel over \"" + title.toStdString() + "\"");
        x_.wheel(dialog->geometry.center(), pick(-3, 3));
        pace();
        break;
      case 3:
        log("  click inside \"" + title.toStdString() + "\"");
        x_.click(dialog->geometry.topLeft() + QPoint(pick(70, 300), pick(110, 250)));
        focusMayHaveMoved = true;
        pace();
        break;
      case 4:
        log("  Tab in \"" + title.toStdString() + "\"");
        x_.key(XK_Tab);
        focusMayHaveMoved = true;
        pace();
        break;
    }
  }

  const std::string name = "\"" + title.toStdString() + "\"";
  auto closeByMessage = [&] {
    log("  close " + name + " by the close message");
    x_.requestClose(dialog->id);
    pace();
    if (!waitGone(dialog->id, 10000)) throw Finding(name + " did not close on WM_DELETE_WINDOW");
  };
  switch (closeBy) {
    case 0:
      // A click on the blocked main window may have taken the keyboard from
      // the Help window; then Enter is not its to close on.
      if (!x_.waitForFocus(dialog->id, 2000)) {
        log("  " + name + " has lost the keyboard focus");
        focusMayHaveMoved = true;
      }
      log("  Enter in " + name);
      x_.key(XK_Return);
      pace();
      if (!waitGone(dialog->id, focusMayHaveMoved ? 500 : 10000)) {
        if (!focusMayHaveMoved) throw Finding("Enter did not close " + name);
        closeByMessage();
      }
      break;
    case 1:
      closeByMessage();
      break;
    case 2: {
      // The OK button stands at the bottom right of both windows.
      const QPoint ok = dialog->geometry.bottomRight() - QPoint(40, 20);
      log("  click OK in " + name);
      x_.click(ok);
      pace();
      if (!waitGone(dialog->id, 10000)) throw Finding("clicking OK did not close " + name);
      break;
    }
    case 3:
      log("  Escape in " + name);
      x_.key(XK_Escape);
      if (closedBy()) throw Finding("Escape closed " + name);
      closeByMessage();
      break;
  }
  if (!lumora_.process().alive()) throw Finding("the program ended while " + name + " closed");
}

// Brings the program to rest with no menu open; returns its windows then.
std::vector<TopLevel> RandomUse::settle() {
  for (int attempt = 0; attempt < 5; ++attempt) {
    x_.sync();
    waitIdle(lumora_.pid(), 20, 5000);
    auto windows = lumora_.ownWindows();
    bool menuOpen = false;
    for (const TopLevel& t : windows) menuOpen = menuOpen || t.kind == WindowKind::PopupMenu;
    if (!menuOpen) return windows;
    log("settle: Escape twice to close a menu");
    x_.key(XK_Escape);
    pace();
    x_.key(XK_Escape);
  }
  return lumora_.ownWindows();
}

void RandomUse::check(const char* when) {
  if (!lumora_.process().alive()) {
    throw Finding(std::string("the program ended (") + when + "): " + lumora_.process().describeEnd());
  }
  const auto windows = settle();
  int mains = 0;
  for (const TopLevel& t : windows) {
    if (t.title == kMainTitle && t.kind == WindowKind::Normal) {
      ++mains;
    } else if (t.kind == WindowKind::Tooltip) {
      // A tooltip is no fault.
    } else if (t.kind == WindowKind::Dialog && (t.title == kDescriptionTitle || t.title == kAboutTitle)) {
      // An open Help window is allowed.
    } else {
      throw Finding(std::string("an unexpected window (") + when + "): " + kindName(t.kind) +
                    " titled \"" + t.title.toStdString() + "\"");
    }
  }
  if (mains != 1) {
    throw Finding(std::string("expected one main window (") + when + "), found " + std::to_string(mains));
  }
  if (!lumora_.process().alive()) {
    throw Finding(std::string("the program ended (") + when + "): " + lumora_.process().describeEnd());
  }
}

void RandomUse::closeHelpWindows() {
  for (const TopLevel& t : lumora_.ownWindows()) {
    if (t.kind == WindowKind::Dialog) {
      x_.requestClose(t.id);
      if (!waitGone(t.id, 10000)) throw Finding("\"" + t.title.toStdString() + "\" did not close");
    }
  }
}

// Only through X input: a click on a bar's left arrow gives it the focus,
// then Home or End and Right presses bring it where it must be.
void RandomUse::driveTo(const Setting& s) {
  settle();
  closeHelpWindows();
  log("drive to " + std::to_string(s.wavelengthRow) + "/" + std::to_string(s.spacing) + "/" +
      std::to_string(s.distance) + "/" + std::to_string(s.width) + (s.narrowSlits ? " narrow" : ""));
  x_.click(lumora_.atClient(kOptionPlaces[0]));
  pace();
  const std::array<std::pair<int, int>, 4> targets{
      std::pair{s.wavelengthRow - 1, 380}, std::pair{s.spacing - 20, 20},
      std::pair{s.distance - 170, 50}, std::pair{s.width - 10, 90}};
  for (int bar = 0; bar < 4; ++bar) {
    const auto [steps, span] = targets[static_cast<size_t>(bar)];
    x_.click(lumora_.atClient(leftArrow(static_cast<Bar>(bar))));
    pace();
    if (!x_.waitForFocus(lumora_.id(), 10000)) {
      throw Finding("a click on the main window did not give it the keyboard focus");
    }
    if (steps == span) {
      x_.key(XK_End);
    } else {
      x_.key(XK_Home);
      for (int i = 0; i < steps; ++i) x_.key(XK_Right);
    }
    pace();
  }
  if (s.narrowSlits) {
    x_.click(lumora_.atClient(kOptionPlaces[1]));
    pace();
  }
  // Away from every control, so nothing shows a hover.
  x_.moveTo(lumora_.atClient({400, 425}));
  settle();
}

void RandomUse::compareDisplays(const Setting& s, const std::string& name) {
  const Displays expected = expectedDisplays(s);
  Displays actual;
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  for (;;) {
    actual = {lumora_.grabClient(kChartArea), lumora_.grabClient(kStripArea),
              lumora_.grabClient(kFigureArea)};
    if (actual.chart == expected.chart && actual.strip == expected.strip &&
        actual.figure == expected.figure) {
      std::printf("%s: strip, chart and figure match the model\n", name.c_str());
      std::fflush(stdout);
      return;
    }
    if (Clock::now() > deadline) break;
    sleepMs(50);
  }
  std::string report = name + ": the displays differ from the model;";
  const std::pair<const char*, std::pair<const QImage*, const QImage*>> parts[] = {
      {"chart", {&expected.chart, &actual.chart}},
      {"strip", {&expected.strip, &actual.strip}},
      {"figure", {&expected.figure, &actual.figure}}};
  for (const auto& [part, images] : parts) {
    const QImage& e = *images.first;
    const QImage& a = *images.second;
    long differing = 0;
    for (int y = 0; y < e.height() && !a.isNull(); ++y) {
      for (int x = 0; x < e.width(); ++x) differing += e.pixel(x, y) != a.pixel(x, y);
    }
    report += std::string(" ") + part + ": " + std::to_string(differing) + " pixels differ (" +
              savePng(e, "xdrive-" + name + "-" + part + "-expected.png") + ", " +
              savePng(a, "xdrive-" + name + "-" + part + "-actual.png") + ")";
  }
  throw Finding(report);
}

long RandomUse::rssNow() {
  settle();
  sleepMs(200);
  return readMemory(lumora_.pid()).rssKiB;
}

// Each Help window opened and closed many times, apart from the random run,
// so its cost in memory shows by itself.
void RandomUse::helpRss() {
  const long before = rssNow();
  for (int i = 0; i < options_.helpRss; ++i) {
    for (int which = 0; which < 2; ++which) {
      const TopLevel popup = openHelpMenu();
      pace();
      x_.click({popup.geometry.center().x(),
                popup.geometry.top() + (which == 0 ? popup.geometry.height() / 4 : popup.geometry.height() * 3 / 4)});
      std::optional<TopLevel> dialog;
      const auto deadline = Clock::now() + std::chrono::seconds(20);
      while (!dialog && Clock::now() < deadline) {
        dialog = findOwn([](const TopLevel& t) { return t.kind == WindowKind::Dialog; });
        if (!dialog) sleepMs(5);
      }
      if (!dialog) throw Finding("a Help window did not open");
      if (!x_.waitForFocus(dialog->id, 10000)) {
        throw Finding("\"" + dialog->title.toStdString() + "\" opened without the keyboard focus");
      }
      pace();
      x_.requestClose(dialog->id);
      if (!waitGone(dialog->id, 10000)) throw Finding("a Help window did not close");
    }
  }
  const long after = rssNow();
  std::printf("Help windows: resident set %ld KiB before, %ld KiB after opening and closing each %d "
              "times: %.1f KiB per opening\n",
              before, after, options_.helpRss, static_cast<double>(after - before) / (options_.helpRss * 2));
  std::fflush(stdout);
}

Options parse(int argc, char** argv) {
  Options o;
  bool seedGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw DriverError(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--seed") {
      o.seed = std::stoull(value());
      seedGiven = true;
    } else if (arg == "--events") {
      o.events = std::stol(value());
    } else if (arg == "--without-help-windows") {
      o.withoutHelpWindows = true;
    } else if (arg == "--trace") {
      o.trace = true;
    } else if (arg == "--report-rss") {
      o.reportRss = true;
    } else if (arg == "--rss-bound-kib") {
      o.rssBoundKiB = std::stol(value());
    } else if (arg == "--warmup") {
      o.warmup = std::stol(value());
    } else if (arg == "--help-rss") {
      o.helpRss = std::stoi(value());
    } else if (o.executable.empty() && arg.rfind("--", 0) != 0) {
      o.executable = arg;
    } else {
      throw DriverError("unknown argument " + arg);
    }
  }
  if (o.executable.empty()) {
    throw DriverError(
        "usage: lumora_random_use <lumora> [--seed S] [--events N] [--report-rss] "
        "[--rss-bound-kib B] [--warmup N] [--help-rss N] [--trace] [--without-help-windows]");
  }
  if (!seedGiven) o.seed = std::random_device{}() * 0x100000000ull + std::random_device{}();
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  try {
    options = parse(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 2;
  }
  std::printf("seed %" PRIu64 "\n", options.seed);
  std::fflush(stdout);

  // The expected pictures are drawn off-screen, text included.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);

  const std::string replay = "replay with: lumora_random_use " + options.executable + " --seed " +
                             std::to_string(options.seed) + " --events " + std::to_string(options.events);
  std::unique_ptr<XServer> server;
  std::unique_ptr<XConnection> x;
  std::unique_ptr<LumoraWindow> lumora;
  std::unique_ptr<RandomUse> use;
  try {
    server = std::make_unique<XServer>();
    x = std::make_unique<XConnection>(server->name());
    lumora = std::make_unique<LumoraWindow>(*x, server->name(), options.executable, 60000);
    use = std::make_unique<RandomUse>(options, *x, *lumora);
    use->run();
  } catch (const Finding& f) {
    std::printf("FAIL: %s\n", f.what());
    if (use) use->printRecent();
    if (x) {
      std::printf("keyboard focus on 0x%lx; windows now:\n", x->inputFocus());
      for (const TopLevel& t : x->topLevels()) {
        std::printf("  0x%lx %s \"%s\" pid %d at %d,%d %dx%d\n", t.id, kindName(t.kind),
                    t.title.toStdString().c_str(), static_cast<int>(t.pid), t.geometry.x(),
                    t.geometry.y(), t.geometry.width(), t.geometry.height());
      }
      std::printf("screen saved as %s\n",
                  savePng(x->grabRoot(x->screen()), "xdrive-failure-screen.png").c_str());
    }
    std::printf("%s\n", replay.c_str());
    return 1;
  } catch (const std::exception& e) {
    std::printf("driver error: %s\n", e.what());
    if (use) use->printRecent();
    std::printf("%s\n", replay.c_str());
    return 2;
  }

  // Last, the window's own close message: the program must end with 0.
  x->requestClose(lumora->id());
  const auto code = lumora->process().waitExit(60000);
  if (!code) {
    std::printf("FAIL: the program did not end after its main window was asked to close\n%s\n",
                replay.c_str());
    return 1;
  }
  if (*code != 0) {
    std::printf("FAIL: closing the main window ended the program with %s\n%s\n",
                lumora->process().describeEnd().c_str(), replay.c_str());
    return 1;
  }
  std::printf("%ld random events and the final comparisons passed; the program ended with 0\n",
              options.events);
  return 0;
}
