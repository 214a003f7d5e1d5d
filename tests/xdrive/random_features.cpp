// The random events for the window's features beyond its controls: zoom by
// keys and in bursts, full screen, the keys window, the measuring tools'
// keys and gestures, and every command of the pictures' menu, its save
// dialog and its languages among them.
#include <X11/keysym.h>

#include <QFileInfo>
#include <array>
#include <span>
#include <string>

#include "tests/xdrive/random_events.h"
#include "tests/xdrive/window_check.h"
#include "window/commands.h"

namespace xdrive {

namespace {

struct NamedKey {
  unsigned long keysym;
  bool shift;
  bool control;
  const char* name;
};

// The zoom's keys: Ctrl+plus is Ctrl+Shift+= on Xvfb's keyboard.
const std::array<NamedKey, 6> kZoomKeys{{{XK_equal, true, true, "Ctrl+plus"},
                                         {XK_KP_Add, false, true, "Ctrl+keypad plus"},
                                         {XK_minus, false, true, "Ctrl+minus"},
                                         {XK_KP_Subtract, false, true, "Ctrl+keypad minus"},
                                         {XK_0, false, true, "Ctrl+0"},
                                         {XK_9, false, true, "Ctrl+9"}}};

// The measuring cursor's keys, once Ctrl+M has brought it.
const std::array<NamedKey, 10> kCursorKeys{{{XK_Left, false, false, "Left"},
                                            {XK_Right, false, false, "Right"},
                                            {XK_Left, true, false, "Shift+Left"},
                                            {XK_Right, true, false, "Shift+Right"},
                                            {XK_Home, false, false, "Home"},
                                            {XK_End, false, false, "End"},
                                            {XK_Left, false, true, "Ctrl+Left"},
                                            {XK_Right, false, true, "Ctrl+Right"},
                                            {XK_space, false, false, "space"},
                                            {XK_Escape, false, false, "Escape"}}};

void send(XConnection& x, const NamedKey& k) {
  if (k.control) {
    x.keyWithControl(k.keysym, k.shift);
  } else {
    x.key(k.keysym, k.shift);
  }
}

// The keysym that types c, for the letters, digits and signs of a path.
unsigned long keysymOf(char c) {
  if (c >= 'a' && c <= 'z') return XK_a + static_cast<unsigned long>(c - 'a');
  if (c >= '0' && c <= '9') return XK_0 + static_cast<unsigned long>(c - '0');
  switch (c) {
    case '/':
      return XK_slash;
    case '.':
      return XK_period;
    case '-':
      return XK_minus;
  }
  throw DriverError(std::string("cannot type ") + c);
}

bool isMenu(const TopLevel& t) { return t.kind == WindowKind::PopupMenu; }

// The Down keys that reach a command of the pictures' menu's sections of
// files and tools, every command before it always enabled: its place in the
// table of menus, the separators skipped.
std::vector<unsigned long> downTo(window::Command command) {
  std::size_t index = 0;
  for (const std::span<const window::Command> section : window::kPictureMenu) {
    for (const window::Command c : section) {
      if (c == command) return std::vector<unsigned long>(index + 1, XK_Down);
      ++index;
    }
  }
  throw DriverError("the command is not in the pictures' menu");
}

}  // namespace

void RandomEvents::zoomKeys() {
  // Mostly one key; now and then a burst of them, as fast as X takes them.
  const int count = chance(0.25) ? pick(2, 8) : 1;
  std::string names;
  for (int i = 0; i < count; ++i) {
    const NamedKey& k = kZoomKeys[static_cast<size_t>(pick(0, kZoomKeys.size() - 1))];
    send(s_.x, k);
    names += std::string(i ? " " : "") + k.name;
  }
  s_.log("zoom keys " + names);
  s_.pace();
  s_.lumora.follow();
}

void RandomEvents::fullScreenKey() {
  s_.lumora.follow();
  const bool wasFull = s_.lumora.fullScreen();
  const bool escape = wasFull && chance(0.5);
  s_.log(escape ? "Escape in full screen" : "F11");
  s_.x.key(escape ? XK_Escape : XK_F11);
  s_.pace();
  s_.lumora.follow();
  // Escape takes a measuring tool away before it leaves full screen.
  if (!escape && s_.lumora.fullScreen() == wasFull) {
    throw Finding(std::string("F11 did not ") + (wasFull ? "leave" : "enter") + " full screen");
  }
}

void RandomEvents::keysWindow() {
  ++helpWindowsOpened_;
  const QString title = s_.spoken("info", "Skróty i pomiary");
  s_.log("F1: \"" + title.toStdString() + "\"");
  s_.x.key(XK_F1);
  const auto dialog =
      s_.waitForOwn([&](const TopLevel& t) { return t.kind == WindowKind::Dialog && t.title == title; }, 20000);
  if (!dialog) throw Finding("F1 opened no \"" + title.toStdString() + "\"");
  if (!s_.waitForFocus(dialog->id)) throw Finding("the keys window opened without the keyboard focus");
  s_.pace();
  if (chance(0.5)) {
    // The keys window closes with Escape, as a list one only reads does.
    s_.log("  wheel and Escape in it");
    s_.x.wheel(dialog->geometry.center(), pick(-5, 5));
    s_.x.key(XK_Escape);
    if (!s_.waitGone(dialog->id, 10000)) throw Finding("Escape did not close the keys window");
  } else {
    s_.log("  close it by the close message");
    s_.x.requestClose(dialog->id);
    if (!s_.waitGone(dialog->id, 10000)) throw Finding("the keys window did not close on WM_DELETE_WINDOW");
  }
  s_.pace();
}

void RandomEvents::measuringKeys() {
  std::string names = "Ctrl+M";
  s_.x.keyWithControl(XK_m);
  for (int i = pick(1, 10); i > 0; --i) {
    const NamedKey& k = kCursorKeys[static_cast<size_t>(pick(0, kCursorKeys.size() - 1))];
    send(s_.x, k);
    names += std::string(" ") + k.name;
  }
  s_.log("measuring keys " + names);
  s_.pace();
  // Escape may have left full screen.
  s_.lumora.follow();
}

void RandomEvents::measuringGesture() {
  s_.lumora.follow();
  const QRect& chart = render::kChartArea;
  const auto onChart = [&] { return QPoint(pick(chart.left(), chart.right()), pick(chart.top(), chart.bottom())); };
  const QPoint from = onChart();
  switch (pick(0, 4)) {
    case 0:
    case 1: {
      const bool snapped = chance(0.5);
      const QPoint to = onChart();
      s_.log(std::string(snapped ? "Shift+drag" : "drag") + " a ruler on the chart from " + std::to_string(from.x()) +
             " to " + std::to_string(to.x()));
      if (snapped) s_.x.keyDown(XK_Shift_L);
      s_.x.drag(s_.lumora.atClient(from), s_.lumora.atClient(to), pick(2, 8), 4);
      if (snapped) s_.x.keyUp(XK_Shift_L);
      break;
    }
    case 2:
    case 3: {
      const bool snapped = chance(0.5);
      s_.log(std::string(snapped ? "Ctrl+Shift+click" : "Ctrl+click") + " on the chart at " + std::to_string(from.x()));
      s_.x.keyDown(XK_Control_L);
      if (snapped) s_.x.keyDown(XK_Shift_L);
      s_.x.click(s_.lumora.atClient(from));
      if (snapped) s_.x.keyUp(XK_Shift_L);
      s_.x.keyUp(XK_Control_L);
      break;
    }
    default: {
      // Between the figure and the read-outs: on the client area, on no
      // picture and no control.
      const QPoint beside(render::kFigureArea.right() + 6, pick(150, 350));
      s_.log("click beside the pictures at " + std::to_string(beside.y()));
      s_.x.click(s_.lumora.atClient(beside));
      break;
    }
  }
  s_.pace();
}

TopLevel RandomEvents::openPictureMenu() {
  s_.lumora.follow();
  const QRect& area = kPictureAreas[static_cast<size_t>(pick(0, 2))];
  const QPoint at(pick(area.left() + 1, area.right() - 1), pick(area.top() + 1, area.bottom() - 1));
  s_.log("right click on the pictures at " + std::to_string(at.x()) + "," + std::to_string(at.y()));
  s_.x.click(s_.lumora.atClient(at), 3);
  const auto menu = s_.waitForOwn(isMenu, 5000);
  if (!menu) throw Finding("a right click on the pictures opened no menu");
  s_.pace();
  return *menu;
}

void RandomEvents::chooseInMenu(const TopLevel& menu, const std::vector<unsigned long>& keys, const std::string& what) {
  s_.log("  choose " + what);
  for (const unsigned long k : keys) s_.x.key(k);
  s_.x.key(XK_Return);
  if (!s_.waitGone(menu.id, 5000)) throw Finding("the pictures' menu stayed open after choosing " + what);
  if (!waitFor(
          5000, [&] { return !s_.findOwn(isMenu) || !s_.lumora.process().alive(); }, 5)) {
    throw Finding("a menu stayed open after choosing " + what);
  }
}

void RandomEvents::waitTitle(const QString& title, const std::string& after) {
  const bool shown =
      waitFor(
          10000,
          [&] { return s_.findOwn([&](const TopLevel& t) { return t.id == s_.lumora.id() && t.title == title; }); }, 5)
          .has_value();
  if (!shown) throw Finding("the main window is not titled \"" + title.toStdString() + "\" after " + after);
}

void RandomEvents::chooseLanguage(int index) {
  const TopLevel menu = openPictureMenu();
  const i18n::LanguageEntry& entry = i18n::kLanguages[static_cast<size_t>(index)];
  // The languages are the menu's last item, a submenu: Right opens it at
  // its first language.
  std::vector<unsigned long> keys{XK_Up, XK_Right};
  for (int i = 0; i < index; ++i) keys.push_back(XK_Down);
  chooseInMenu(menu, keys, std::string("the language ") + entry.code);
  s_.language = entry.language;
  s_.pace();
  waitTitle(s_.mainTitle(), std::string("choosing ") + entry.code);
  // Its captions are other words now.
  s_.lumora.forgetMenuBar();
}

void RandomEvents::toggleOrders() {
  const TopLevel menu = openPictureMenu();
  chooseInMenu(menu, downTo(window::Command::kOrders), "the orders of the fringes");
  s_.ordersShown = !s_.ordersShown;
  s_.pace();
}

void RandomEvents::saveThroughDialog(bool picture, bool write) {
  const QString title = s_.spoken("window", picture ? "Zapisz obraz" : "Zapisz dane");
  // Windows' own dialog is no dialog to wine's window types.
  const auto dialog = s_.waitForOwn(
      [&](const TopLevel& t) { return (t.kind == WindowKind::Dialog || s_.underWine) && t.title == title; }, 20000);
  if (!dialog) throw Finding("no \"" + title.toStdString() + "\" dialog opened");
  if (!s_.waitForFocus(dialog->id)) throw Finding("the save dialog opened without the keyboard focus");
  s_.pace();
  std::string path;
  if (!write) {
    s_.log("  Escape in the save dialog");
    s_.x.key(XK_Escape);
  } else {
    // A name of its own each time: an old one would ask whether to replace it.
    path = saveFolder_ + "/save" + std::to_string(++savesWritten_) + (picture ? ".png" : ".csv");
    s_.log("  type " + path + " and Enter");
    s_.x.keyWithControl(XK_a);
    for (const char c : path) s_.x.key(keysymOf(c));
    s_.x.key(XK_Return);
  }
  if (!s_.waitGone(dialog->id, 10000)) throw Finding("the save dialog did not close");
  s_.pace();
  if (!path.empty() && !waitFor(
                           10000, [&] { return QFileInfo(QString::fromStdString(path)).size() > 0; }, 5)) {
    throw Finding("the save dialog wrote no " + path);
  }
}

void RandomEvents::pictureMenuCommand() {
  const int which = pick(0, 10);
  if (which >= 9) {
    chooseLanguage(pick(0, static_cast<int>(i18n::kLanguages.size()) - 1));
    return;
  }
  if (which == 4) {
    toggleOrders();
    return;
  }
  const TopLevel menu = openPictureMenu();
  // Copy, save picture, save data, measure, orders, readings from the top;
  // then, past the light's commands (those of a kept pattern disabled, as
  // no event keeps one), the first zoom command that can be given; fit and
  // full screen from the bottom, above the languages.
  static const char* const kNames[] = {
      "\"Kopiuj obraz\"",           "\"Zapisz obraz…\"", "\"Zapisz dane…\"",      "\"Pomiar\"",     "",
      "\"Odczyt pod wskaźnikiem\"", "a zoom command",    "\"Dopasuj do ekranu\"", "\"Pełny ekran\""};
  using C = window::Command;
  static constexpr C kFromTheTop[] = {C::kCopyPicture, C::kSavePicture, C::kSaveData,
                                      C::kMeasure,     C::kOrders,      C::kReadings};
  std::vector<unsigned long> keys;
  if (which <= 5) {
    keys = downTo(kFromTheTop[which]);
  } else if (which == 6) {
    keys = downTo(C::kKeepReference);
    keys.push_back(XK_Down);
  } else {
    keys.assign(static_cast<size_t>(10 - which), XK_Up);
  }
  chooseInMenu(menu, keys, kNames[which]);
  // The system's save dialog of the Windows edition is only cancelled.
  if (which == 1 || which == 2) saveThroughDialog(which == 1, chance(0.3) && !s_.underWine);
  s_.pace();
  s_.lumora.follow();
}

void RandomEvents::tour() {
  s_.log("tour: every feature in every language");
  const auto key = [&](const NamedKey& k) {
    s_.log(std::string("tour: ") + k.name);
    send(s_.x, k);
    s_.pace();
    s_.lumora.follow();
  };
  const NamedKey f11{XK_F11, false, false, "F11"};
  for (int language = 0; language < static_cast<int>(i18n::kLanguages.size()); ++language) {
    chooseLanguage(language);
    for (const NamedKey& k : kZoomKeys) key(k);
    for (const NamedKey& k : {f11, kZoomKeys[2], kZoomKeys[0], f11, kZoomKeys[4]}) key(k);
    for (const bool picture : {true, false}) {
      chooseInMenu(openPictureMenu(), downTo(picture ? window::Command::kSavePicture : window::Command::kSaveData),
                   picture ? "\"Zapisz obraz…\"" : "\"Zapisz dane…\"");
      saveThroughDialog(picture, false);
    }
    chooseInMenu(openPictureMenu(), downTo(window::Command::kCopyPicture), "\"Kopiuj obraz\"");
    keysWindow();
    for (const bool description : {true, false}) {
      const TopLevel window = s_.openHelpWindow(description);
      ++helpWindowsOpened_;
      s_.x.requestClose(window.id);
      if (!s_.waitGone(window.id, 10000)) throw Finding("a Help window did not close on WM_DELETE_WINDOW");
    }
    for (const NamedKey& k : {NamedKey{XK_m, false, true, "Ctrl+M"}, kCursorKeys[1], kCursorKeys[8], kCursorKeys[5],
                              kCursorKeys[8], kCursorKeys[9], kCursorKeys[9]}) {
      key(k);
    }
    toggleOrders();
    toggleOrders();
  }
  backToStart();
}

void RandomEvents::once(Action action) {
  switch (action) {
    case Action::kSaveDialog:
      chooseInMenu(openPictureMenu(), downTo(window::Command::kSavePicture), "\"Zapisz obraz…\"");
      saveThroughDialog(true, false);
      break;
    case Action::kLanguage:
      chooseLanguage(s_.language == i18n::Language::kPolish ? 1 : 0);
      break;
    case Action::kPictureMenu: {
      const TopLevel menu = openPictureMenu();
      s_.x.key(XK_Escape);
      if (!s_.waitGone(menu.id, 5000)) throw Finding("the pictures' menu stayed open after Escape");
      s_.pace();
      break;
    }
  }
}

void RandomEvents::backToStart() {
  settle(s_);
  s_.closeHelpWindows();
  s_.lumora.follow();
  if (s_.lumora.fullScreen()) {
    s_.log("back to the start: F11");
    s_.x.key(XK_F11);
    s_.pace();
    s_.lumora.follow();
    if (s_.lumora.fullScreen()) throw Finding("F11 did not leave full screen");
  }
  if (s_.lumora.zoomLevel() != 1) {
    s_.log("back to the start: Ctrl+0");
    s_.x.keyWithControl(XK_0);
    s_.pace();
    s_.lumora.follow();
    if (s_.lumora.zoomLevel() != 1) throw Finding("Ctrl+0 did not bring the window back to level 1");
  }
  if (s_.language != i18n::Language::kPolish) chooseLanguage(0);
  if (s_.ordersShown) toggleOrders();
  // The ruler, then the cursor.
  s_.log("back to the start: Escape twice");
  s_.x.key(XK_Escape);
  s_.x.key(XK_Escape);
  s_.pace();
  s_.lumora.follow();
  if (s_.lumora.fullScreen() || s_.lumora.zoomLevel() != 1) throw Finding("Escape left the window changed");
}

}  // namespace xdrive
