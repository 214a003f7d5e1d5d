#pragma once
// What the jobs of lumora_random_use share: the running program, the
// connection it is driven through, the log of the last events, and the
// Help windows, which more than one job opens.

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "i18n/language.h"
#include "tests/xdrive/lumora_window.h"
#include "tests/xdrive/xdrive.h"

namespace xdrive {

// A finding about the program under test, as opposed to a DriverError.
struct Finding : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Session {
 public:
  Session(XConnection& x, LumoraWindow& lumora, bool trace) : x(x), lumora(lumora), trace_(trace) {}

  XConnection& x;
  LumoraWindow& lumora;
  long event = 0;  // the event being sent; -1 for the final steps
  // The Windows edition under wine: the program's catching up is asked by
  // _NET_WM_PING (XConnection::waitPinged), three rounds of it, and what it
  // shows is waited for rather than read once.
  bool underWine = false;

  // What the events made of the program that its windows do not tell by
  // their size: the language it speaks, whether the orders of the fringes
  // are marked.
  i18n::Language language = i18n::Language::kPolish;
  bool ordersShown = false;
  // A text of the program's as it shows it now, in that language.
  QString spoken(const char* context, const char* polish) const;
  QString mainTitle() const { return spoken("window", "Lumora (dwie szczeliny)"); }

  void log(const std::string& what);
  void printRecent() const;

  // After an input: waits until the program has handled it, so that the
  // next input meets the state this one left.
  void pace();
  // Whether the window went away on the input sent so far; known once the
  // program has handled that input, not after some time.
  bool goneAfterInput(unsigned long window);

  // Whether the window has the keyboard, waited for. Under wine, which keeps
  // the focus among its windows itself, the X server does not tell: true.
  bool waitForFocus(unsigned long window, double timeoutMs = 10000);

  std::optional<TopLevel> findOwn(const std::function<bool(const TopLevel&)>& match);
  // Waits for such a window while the program lives.
  std::optional<TopLevel> waitForOwn(const std::function<bool(const TopLevel&)>& match, double timeoutMs);
  bool waitGone(unsigned long id, double timeoutMs);

  // Opens "Pomoc" on the menu bar and returns its popup, at the level and
  // in the language the program is at now.
  TopLevel openHelpMenu();
  // Opens "Opis programu" (description) or "O programie" through the Help
  // menu and returns it once it has the keyboard.
  TopLevel openHelpWindow(bool description);
  void closeHelpWindows();

 private:
  bool trace_;
  std::deque<std::string> recent_;
};

}  // namespace xdrive
