#include "tests/xdrive/random_events.h"

#include <X11/keysym.h>

#include <array>
#include <string>

#include "look/zoom.h"

namespace xdrive {

namespace {

const std::array<unsigned long, 13> kKeys{XK_Left,      XK_Right,  XK_Up,    XK_Down, XK_Page_Up,
                                          XK_Page_Down, XK_Home,   XK_End,   XK_Tab,  XK_ISO_Left_Tab,
                                          XK_space,     XK_Return, XK_Escape};
const char* keyName(unsigned long k) {
  switch (k) {
    case XK_Left:
      return "Left";
    case XK_Right:
      return "Right";
    case XK_Up:
      return "Up";
    case XK_Down:
      return "Down";
    case XK_Page_Up:
      return "PageUp";
    case XK_Page_Down:
      return "PageDown";
    case XK_Home:
      return "Home";
    case XK_End:
      return "End";
    case XK_Tab:
      return "Tab";
    case XK_ISO_Left_Tab:
      return "Shift+Tab";
    case XK_space:
      return "space";
    case XK_Return:
      return "Enter";
    case XK_Escape:
      return "Escape";
  }
  return "?";
}

const char* kBarNames[] = {"wavelength", "spacing", "distance", "width"};

// How long a click was held, for the event log.
std::string held(int holdMs) { return holdMs > 0 ? " held " + std::to_string(holdMs) + " ms" : ""; }

}  // namespace

void RandomEvents::next() {
  struct Kind {
    int weight;
    void (RandomEvents::*act)();
  };
  static constexpr Kind kinds[] = {
      {28, &RandomEvents::keys},
      {14, &RandomEvents::arrowClick},
      {10, &RandomEvents::troughClick},
      {8, &RandomEvents::thumbDrag},
      {8, &RandomEvents::wheelTurn},
      {5, &RandomEvents::optionClick},
      {5, &RandomEvents::pictureClick},
      {3, &RandomEvents::wander},
      {2, &RandomEvents::menuDismissed},
      {1, &RandomEvents::helpEpisode},
      {4, &RandomEvents::zoomKeys},
      {1, &RandomEvents::fullScreenKey},
      {1, &RandomEvents::keysWindow},
      {5, &RandomEvents::measuringKeys},
      {3, &RandomEvents::measuringGesture},
      {4, &RandomEvents::pictureMenuCommand},
  };
  auto weight = [this](const Kind& k) {
    const bool window = k.act == &RandomEvents::helpEpisode || k.act == &RandomEvents::keysWindow;
    return !withHelpWindows_ && window ? 0 : k.weight;
  };
  spread_.fullScreen += s_.lumora.fullScreen();
  spread_.zoomed += !s_.lumora.fullScreen() && s_.lumora.zoomLevel() > 1;
  spread_.otherLanguage += s_.language != i18n::Language::kPolish;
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

void RandomEvents::keys() {
  // Mostly one key; now and then a quick run of them, as fast as X takes them.
  const int count = chance(0.2) ? pick(2, 15) : 1;
  std::string names;
  for (int i = 0; i < count; ++i) {
    const unsigned long k = kKeys[static_cast<size_t>(pick(0, kKeys.size() - 1))];
    s_.x.key(k == XK_ISO_Left_Tab ? XK_Tab : k, k == XK_ISO_Left_Tab);
    names += std::string(i ? " " : "") + keyName(k);
  }
  s_.log("keys " + names);
  s_.pace();
}

void RandomEvents::arrowClick() {
  s_.lumora.follow();
  const Bar bar = anyBar();
  const bool right = chance(0.5);
  const QPoint at = s_.lumora.atClient(right ? rightArrow(bar) : leftArrow(bar));
  // Held now and then, so the arrow repeats.
  const int holdMs = chance(0.15) ? pick(200, 700) : 0;
  s_.log(std::string("click ") + (right ? "right" : "left") + " arrow of " + kBarNames[bar] + held(holdMs));
  s_.x.click(at, 1, holdMs);
  s_.pace();
}

void RandomEvents::troughClick() {
  s_.lumora.follow();
  const Bar bar = anyBar();
  const int x = pick(troughLeft(bar), troughRight(bar));
  const int holdMs = chance(0.15) ? pick(200, 700) : 0;
  s_.log(std::string("click trough of ") + kBarNames[bar] + " at " + std::to_string(x) + held(holdMs));
  s_.x.click(s_.lumora.atClient({x, barMiddle(bar)}), 1, holdMs);
  s_.pace();
}

void RandomEvents::thumbDrag() {
  s_.lumora.follow();
  const Bar bar = anyBar();
  // Past either end now and then, and a little off the bar's row.
  const int toX = pick(troughLeft(bar) - 30, troughRight(bar) + 30);
  const int toY = barMiddle(bar) + pick(-12, 12);
  const int steps = pick(1, 12);
  const auto thumb = s_.lumora.thumbCentre(bar);
  if (!thumb) {
    // A greyed bar shows no thumb.
    s_.log(std::string("no thumb on ") + kBarNames[bar]);
    return;
  }
  s_.log(std::string("drag thumb of ") + kBarNames[bar] + " from " + std::to_string(*thumb) + " to " +
         std::to_string(toX) + "," + std::to_string(toY) + " in " + std::to_string(steps) + " steps");
  s_.x.drag(s_.lumora.atClient({*thumb, barMiddle(bar)}), s_.lumora.atClient({toX, toY}), steps, 4);
  s_.pace();
}

void RandomEvents::wheelTurn() {
  s_.lumora.follow();
  const Bar bar = anyBar();
  int notches = pick(1, 4) * (chance(0.5) ? 1 : -1);
  const int x = pick(kBarPlaces[bar].left(), kBarPlaces[bar].right());
  s_.log(std::string("wheel ") + std::to_string(notches) + " over " + kBarNames[bar]);
  s_.x.wheel(s_.lumora.atClient({x, barMiddle(bar)}), notches);
  s_.pace();
}

void RandomEvents::optionClick() {
  s_.lumora.follow();
  const int option = pick(0, 1);
  s_.log("click option " + std::to_string(option));
  s_.x.click(s_.lumora.atClient(kOptionPlaces[static_cast<size_t>(option)]));
  s_.pace();
}

void RandomEvents::pictureClick() {
  s_.lumora.follow();
  const QRect& area = kPictureAreas[static_cast<size_t>(pick(0, 2))];
  const QPoint at(pick(area.left(), area.right()), pick(area.top(), area.bottom()));
  const int button = chance(0.8) ? 1 : 3;
  s_.log("click button " + std::to_string(button) + " on the pictures at " + std::to_string(at.x()) + "," +
         std::to_string(at.y()));
  s_.x.click(s_.lumora.atClient(at), button);
  // A menu mapped while the pacing round waits may cover the corner the
  // round reads: the menu is waited for instead.
  if (button != 3) s_.pace();
  // A left click gives the picture the keyboard; the Menu key then asks for
  // the same menu a right click opens.
  const bool menuKey = button == 1 && chance(0.3);
  if (menuKey) {
    s_.log("Menu key on the clicked picture");
    s_.x.key(XK_Menu);
  }
  if (button == 3 || menuKey) {
    const auto menu = s_.waitForOwn([](const TopLevel& t) { return t.kind == WindowKind::PopupMenu; }, 5000);
    if (!menu) throw Finding("the pictures' menu did not open");
    s_.x.key(XK_Escape);
    s_.pace();
    if (!s_.waitGone(menu->id, 5000)) throw Finding("the pictures' menu stayed open after Escape");
  }
}

void RandomEvents::wander() {
  s_.lumora.follow();
  const QPoint at(pick(0, kClientWidth - 1), pick(0, kClientHeight - 1));
  s_.log("pointer to " + std::to_string(at.x()) + "," + std::to_string(at.y()));
  s_.x.moveTo(s_.lumora.atClient(at));
  s_.pace();
}

void RandomEvents::menuDismissed() {
  const int how = pick(0, 2);
  const char* hows[] = {"Escape", "a click on \"Pomoc\"", "a click on the client area"};
  s_.log(std::string("open \"Pomoc\" and close it by ") + hows[how]);
  const TopLevel popup = s_.openHelpMenu();
  s_.pace();
  switch (how) {
    case 0:
      // The first Escape closes the menu and leaves the bar in keyboard mode;
      // the second leaves that mode, so arrows and Enter go to the controls
      // again and never reach "Koniec".
      s_.x.key(XK_Escape);
      s_.pace();
      s_.x.key(XK_Escape);
      break;
    case 1:
      s_.x.click(s_.lumora.menuCaption(LumoraWindow::Menu::kHelp));
      break;
    case 2:
      // Where the last look before the menu opened found the client area.
      s_.x.click(s_.lumora.atClient({pick(0, kClientWidth - 1), pick(100, kClientHeight - 1)}));
      break;
  }
  s_.pace();
  if (!s_.waitGone(popup.id, 5000)) throw Finding(std::string("the Help menu stayed open after ") + hows[how]);
}

void RandomEvents::helpEpisode() {
  ++helpWindowsOpened_;
  const bool description = chance(0.5);
  const QString title = description ? s_.spoken("info", "Opis programu") : s_.spoken("info", "O programie");
  const int closeBy = pick(0, 3);  // Enter, close message, the OK button, Escape then another way
  const int extras = pick(0, 3);
  s_.log("open \"" + title.toStdString() + "\"");
  const TopLevel dialog = s_.openHelpWindow(description);

  // The OK button has the focus when the window opens; a click on the text
  // or Tab may take it away, and then Enter stays with the text.
  bool focusMayHaveMoved = false;
  for (int i = 0; i < extras; ++i) {
    switch (pick(0, 4)) {
      case 0:
        s_.log("  Escape in \"" + title.toStdString() + "\"");
        s_.x.key(XK_Escape);
        if (s_.goneAfterInput(dialog.id)) throw Finding("Escape closed \"" + title.toStdString() + "\"");
        break;
      case 1: {
        // The right arrows lie beside the window, which stands in the middle
        // of the screen; a click that lands on it counts as one inside.
        const QPoint at = s_.lumora.atClient(rightArrow(anyBar()));
        s_.log("  click on the main window while \"" + title.toStdString() + "\" is open");
        s_.x.click(at);
        focusMayHaveMoved = focusMayHaveMoved || dialog.geometry.contains(at);
        s_.pace();
        break;
      }
      case 2:
        s_.log("  wheel over \"" + title.toStdString() + "\"");
        s_.x.wheel(dialog.geometry.center(), pick(-3, 3));
        s_.pace();
        break;
      case 3:
        s_.log("  click inside \"" + title.toStdString() + "\"");
        s_.x.click(dialog.geometry.topLeft() + QPoint(pick(70, 300), pick(110, 250)));
        focusMayHaveMoved = true;
        s_.pace();
        break;
      case 4:
        s_.log("  Tab in \"" + title.toStdString() + "\"");
        s_.x.key(XK_Tab);
        focusMayHaveMoved = true;
        s_.pace();
        break;
    }
  }

  const std::string name = "\"" + title.toStdString() + "\"";
  auto closeByMessage = [&] {
    s_.log("  close " + name + " by the close message");
    s_.x.requestClose(dialog.id);
    s_.pace();
    if (!s_.waitGone(dialog.id, 10000)) throw Finding(name + " did not close on WM_DELETE_WINDOW");
  };
  switch (closeBy) {
    case 0:
      // A click on the blocked main window may have taken the keyboard from
      // the Help window; then Enter is not its to close on.
      if (!s_.underWine && s_.x.inputFocus() != dialog.id) {
        s_.log("  " + name + " has lost the keyboard focus");
        focusMayHaveMoved = true;
      }
      s_.log("  Enter in " + name);
      s_.x.key(XK_Return);
      if (!s_.goneAfterInput(dialog.id)) {
        if (!focusMayHaveMoved) throw Finding("Enter did not close " + name);
        closeByMessage();
      }
      break;
    case 1:
      closeByMessage();
      break;
    case 2: {
      // The middle of the OK button, at the bottom right of both windows:
      // (351, 296, 75, 25) in the description, (319, 284, 75, 25) in the
      // About window, at the main window's level.
      const QPoint middle = description ? QPoint(388, 308) : QPoint(356, 296);
      const double level = s_.lumora.zoomLevel();
      const QPoint ok = dialog.geometry.topLeft() +
                        QPoint(look::zoomedCoordinate(middle.x(), level), look::zoomedCoordinate(middle.y(), level));
      s_.log("  click OK in " + name);
      s_.x.click(ok);
      s_.pace();
      if (!s_.waitGone(dialog.id, 10000)) throw Finding("clicking OK did not close " + name);
      break;
    }
    case 3:
      s_.log("  Escape in " + name);
      s_.x.key(XK_Escape);
      if (s_.goneAfterInput(dialog.id)) throw Finding("Escape closed " + name);
      closeByMessage();
      break;
  }
  if (!s_.lumora.process().alive()) throw Finding("the program ended while " + name + " closed");
}

}  // namespace xdrive
