#pragma once

#include "info/info_window.h"

namespace info {

// The About window "O programie": the program's name, the freeware mark and
// the distribution terms. Create it with the main window as owner, exec()
// it, destroy it.
class AboutWindow : public InfoWindow {
 public:
  explicit AboutWindow(QWidget* owner);
};

}  // namespace info
