/*
 * Drives the running program through its menus and Help windows, and turns what it fails to do
 * into Findings. goneAfterInput is the base step: it holds the driver until the input sent so far
 * has been handled, and pace applies it to the main window between actions. The window searches
 * poll findOwn and give up early once the process has ended. openHelpWindow builds on
 * openHelpMenu, and its title check needs language to match what the program shows.
 */
#include "tests/xdrive/session.h"

#include <cstdio>

#include "i18n/translation.h"

namespace xdrive {

QString Session::spoken(const char* context, const char* polish) const {
  if (language == i18n::Language::kPolish) return QString::fromUtf8(polish);
  // The translation language is shared by this whole process, so it is switched for one lookup and
  // then put back.
  const i18n::Choice was = i18n::current();
  i18n::use({language, true});
  const QString text = i18n::translate(context, polish);
  i18n::use(was);
  return text;
}

void Session::log(const std::string& what) {
  if (trace_) std::printf("%ld: %s\n", event, what.c_str());
  recent_.push_back(std::to_string(event) + ": " + what);
  // The 26th line pushes out the oldest, so a long run keeps only its latest 25, whether or not
  // tracing is on.
  if (recent_.size() > 25) recent_.pop_front();
}

void Session::printRecent() const {
  std::printf("last events:\n");
  for (const auto& line : recent_) std::printf("  %s\n", line.c_str());
}

bool Session::goneAfterInput(unsigned long window) {
  if (underWine) {
    // Each round is one more look of the program's thread at its messages:
    // the input's several messages (press, release, the character) are
    // taken by then.
    for (int round = 0; round < 3; ++round) {
      if (!x.waitPinged(lumora.id())) {
        // An unanswered ping means the window is gone only if the process has ended; a living
        // program that stays silent is a Finding.
        if (!lumora.process().alive()) return true;
        throw Finding("the program did not answer _NET_WM_PING within 20 s");
      }
    }
    // The pings went to the main window, so whether the window asked about still stands is read
    // from its own geometry.
    return x.geometryOf(window).isNull();
  }
  switch (x.waitHandled(window)) {
    case Handled::Yes:
      return false;
    case Handled::Gone:
      return true;
    case Handled::TimedOut:
      throw Finding("the program did not catch up with its input within 20 s");
    case Handled::Covered:
      throw DriverError("every corner of the window is covered");
  }
  return false;
}

// A main window gone is for the next check to report.
void Session::pace() { (void)goneAfterInput(lumora.id()); }

bool Session::waitForFocus(unsigned long window, double timeoutMs) {
  return underWine || x.waitForFocus(window, timeoutMs);
}

std::optional<TopLevel> Session::findOwn(const std::function<bool(const TopLevel&)>& match) {
  for (const TopLevel& t : lumora.ownWindows()) {
    if (match(t)) return t;
  }
  return std::nullopt;
}

// Also true when the program has ended, so a true result does not prove that it still lives.
bool Session::waitGone(unsigned long id, double timeoutMs) {
  return waitFor(
      timeoutMs, [&] { return !findOwn([id](const TopLevel& t) { return t.id == id; }) || !lumora.process().alive(); },
      5);
}

std::optional<TopLevel> Session::waitForOwn(const std::function<bool(const TopLevel&)>& match, double timeoutMs) {
  std::optional<TopLevel> found;
  waitFor(
      timeoutMs,
      [&] {
        found = findOwn(match);
        return found || !lumora.process().alive();
      },
      5);
  return found;
}

TopLevel Session::openHelpMenu() {
  lumora.follow();
  x.click(lumora.menuCaption(LumoraWindow::Menu::kHelp));
  const auto popup = waitForOwn([](const TopLevel& t) { return t.kind == WindowKind::PopupMenu; }, 10000);
  if (!popup) throw Finding("clicking \"Pomoc\" opened no menu");
  return *popup;
}

TopLevel Session::openHelpWindow(bool description) {
  const QString title = description ? spoken("info", "Opis programu") : spoken("info", "O programie");
  const std::string name = "\"" + title.toStdString() + "\"";
  const TopLevel popup = openHelpMenu();
  pace();
  // The description is the menu's first command, the About window its
  // second, of three.
  const QRect& g = popup.geometry;
  // In a popup 90 high the click lands 15 below the top, mid-way down the first of three equal
  // rows, or 45 below it, mid-way down the second.
  x.click({g.center().x(), g.top() + (description ? g.height() / 6 : g.height() / 2)});
  const auto dialog = waitForOwn([](const TopLevel& t) { return t.kind == WindowKind::Dialog; }, 20000);
  if (!dialog) throw Finding(name + " did not open from the Help menu");
  if (dialog->title != title) {
    throw Finding("the Help menu opened a window titled \"" + dialog->title.toStdString() + "\" instead of " + name);
  }
  // Keys typed before the window has the keyboard would go elsewhere.
  if (!waitForFocus(dialog->id)) throw Finding(name + " opened without the keyboard focus");
  pace();
  return *dialog;
}

void Session::closeHelpWindows() {
  for (const TopLevel& t : lumora.ownWindows()) {
    if (t.kind == WindowKind::Dialog) {
      x.requestClose(t.id);
      if (!waitGone(t.id, 10000)) throw Finding("\"" + t.title.toStdString() + "\" did not close");
    }
  }
}

}  // namespace xdrive
