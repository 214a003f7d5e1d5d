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

}  // namespace look
