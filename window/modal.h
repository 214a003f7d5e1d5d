#pragma once

#include <QDialog>
#include <QPointer>
#include <QWidget>

namespace window {

// Runs a modal window, then gives its owner the keyboard again: without a
// window manager nothing hands it back, and the keys would reach the
// focused bar while it showed no focus.
inline int execModal(QDialog& dialog, QWidget* owner) {
  const QPointer<QWidget> kept = owner;
  const int result = dialog.exec();
  if (kept != nullptr) kept->activateWindow();
  return result;
}

}  // namespace window
