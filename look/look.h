#pragma once

#include <QPalette>

class QApplication;

// The program's own look, shared by the main window and the information
// windows: one face grey, fixed fonts, a fixed style. Nothing of the
// desktop's theme leaks in.
namespace look {

// A style's palette with every face and ground in kBtnFace and text in
// kWindowText.
QPalette facePalette(QPalette base);

// The Fusion style (predictable everywhere), with scroll bars that page on a
// trough click instead of jumping, the face palette and the default font.
void applyLook(QApplication& application);

// While one lives, what the style draws for no widget (look/drawn_controls.h)
// is drawn at level, as for a widget of a window at that level; at 1
// otherwise.
class WidgetlessLevel {
 public:
  explicit WidgetlessLevel(double level);
  ~WidgetlessLevel();
  WidgetlessLevel(const WidgetlessLevel&) = delete;
  WidgetlessLevel& operator=(const WidgetlessLevel&) = delete;

 private:
  double previous_;
};

}  // namespace look
