#pragma once

#include <QPalette>

class QApplication;
class QWidget;

// The program's own look, shared by the main window and the information
// windows: one face grey, fixed fonts, a fixed style, windows centred on the
// screen. Nothing of the desktop's theme leaks in.
namespace look {

// A style's palette with every face and ground in kBtnFace and text in
// kWindowText.
QPalette facePalette(QPalette base);

// The Fusion style (predictable everywhere), with scroll bars that page on a
// trough click instead of jumping, the face palette and the default font.
void applyLook(QApplication& application);

// Centres the window's frame on the available area of its screen when it is
// first shown. A window manager's frame is only known once the window is
// mapped, so the window is centred again, once, when its frame appears.
void centreOnScreen(QWidget* window);

}  // namespace look
