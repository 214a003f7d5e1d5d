/*
 * Brings the program to rest, then holds each window it shows against the few kinds allowed.
 * settle closes open menus first, because checkWindows counts a popup left open as an unexpected
 * window. Titles are compared in the session's current language, so that must be up to date before
 * the check.
 */
#include "tests/xdrive/window_check.h"

#include <X11/keysym.h>

#include <algorithm>
#include <iterator>
#include <string>

namespace xdrive {

std::vector<TopLevel> settle(Session& s) {
  for (int attempt = 0; attempt < 5; ++attempt) {
    s.pace();
    auto windows = s.lumora.ownWindows();
    bool menuOpen = false;
    for (const TopLevel& t : windows) menuOpen = menuOpen || t.kind == WindowKind::PopupMenu;
    if (!menuOpen) return windows;
    s.log("settle: Escape twice to close a menu");
    s.x.key(XK_Escape);
    s.pace();
    s.x.key(XK_Escape);
  }
  // After five attempts the list is returned as it is, perhaps with a menu still open, which
  // checkWindows then reports.
  return s.lumora.ownWindows();
}

void checkWindows(Session& s, const char* when) {
  auto ended = [&] {
    return Finding(std::string("the program ended (") + when + "): " + s.lumora.process().describeEnd());
  };
  if (!s.lumora.process().alive()) throw ended();
  const auto windows = settle(s);
  int mains = 0;
  const QString helpTitles[] = {s.spoken("info", "Opis programu"), s.spoken("info", "O programie"),
                                s.spoken("info", "Skróty i pomiary")};
  for (const TopLevel& t : windows) {
    // Title and kind must both fit; a dialog bearing the main title is reported as unexpected.
    if (t.title == s.mainTitle() && t.kind == WindowKind::Normal) {
      ++mains;
    } else if (t.kind == WindowKind::Tooltip) {
      // A tooltip is no fault.
    } else if (t.kind == WindowKind::Dialog &&
               std::find(std::begin(helpTitles), std::end(helpTitles), t.title) != std::end(helpTitles)) {
      // An open Help window is allowed.
    } else {
      throw Finding(std::string("an unexpected window (") + when + "): " + kindName(t.kind) + " titled \"" +
                    t.title.toStdString() + "\"");
    }
  }
  if (mains != 1) {
    throw Finding(std::string("expected one main window (") + when + "), found " + std::to_string(mains));
  }
  // Asked again because the program may have ended after its windows were listed.
  if (!s.lumora.process().alive()) throw ended();
}

}  // namespace xdrive
