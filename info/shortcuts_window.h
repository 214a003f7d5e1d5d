#pragma once

#include <QString>
#include <vector>

#include "info/info_window.h"

namespace info {

// One line of the list: the keys (or the gesture) and what they do.
struct ShortcutRow {
  QString keys;
  QString what;
};
struct ShortcutSection {
  QString title;
  std::vector<ShortcutRow> rows;
};

// "Skróty i pomiary": every key and mouse gesture of the main window, in
// sections, as the window that binds them lists them. Create it with the
// main window as owner, exec() it, destroy it. Unlike the other two
// information windows it closes with Escape as well as Enter: it is looked
// at for a moment, between two keys.
class ShortcutsWindow : public InfoWindow {
  Q_OBJECT

 public:
  ShortcutsWindow(QWidget* owner, const std::vector<ShortcutSection>& sections);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace info
