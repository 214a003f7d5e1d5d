#pragma once

#include <QPalette>

#include "render/color.h"

namespace render {

// The program's own look on top of a style's palette: every face and ground
// in kBtnFace, text in kWindowText, so no desktop theme leaks in.
inline QPalette facePalette(QPalette p) {
  const QColor face = kBtnFace.toQColor();
  const QColor text = kWindowText.toQColor();
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(group, QPalette::Window, face);
    p.setColor(group, QPalette::Button, face);
  }
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(group, QPalette::WindowText, text);
    p.setColor(group, QPalette::ButtonText, text);
    p.setColor(group, QPalette::Base, Qt::white);
    p.setColor(group, QPalette::Text, text);
  }
  return p;
}

}  // namespace render
