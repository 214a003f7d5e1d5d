#pragma once

#include "info/info_window.h"

namespace info {

class RichText;

// The description window "Opis programu": the physics of the simulation in
// prose with its three formulas. Create it with the main window as owner,
// exec() it, destroy it; every instance writes the document anew.
class DescriptionWindow : public InfoWindow {
 public:
  explicit DescriptionWindow(QWidget* owner);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  RichText* text_;
};

// Writes the description at the caret of an empty control.
void writeDescription(RichText& text);

}  // namespace info
