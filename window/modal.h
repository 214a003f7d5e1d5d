#pragma once

#include <QDialog>
#include <QFontMetrics>
#include <QPointer>
#include <QWidget>
#include <algorithm>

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

// Makes a dialog wide enough for its title beside the frame's icon and
// buttons, which a window manager cuts short otherwise.
inline void widenForTitle(QDialog& dialog) {
  // Title bars mostly write in bold, often larger than the dialog's text.
  QFont bold = dialog.font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  dialog.setMinimumWidth(
      std::max(dialog.minimumWidth(), metrics.horizontalAdvance(dialog.windowTitle()) * 5 / 4 + 10 * metrics.height()));
}

}  // namespace window
