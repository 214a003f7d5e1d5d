#pragma once

#include <QDialog>
#include <QTimer>
#include <functional>

namespace testing_support {

// The result exec() gives when the dialog was still open after the action.
inline constexpr int kStillOpen = 4242;

// Runs dialog.exec() and, once its modal loop runs, calls act(); a dialog
// that act() left open is then closed with kStillOpen. Returns exec()'s result.
inline int execAndAct(QDialog& dialog, const std::function<void()>& act) {
  QTimer::singleShot(0, &dialog, [&dialog, act] {
    act();
    if (dialog.isVisible()) {
      dialog.done(kStillOpen);
    }
  });
  return dialog.exec();
}

}  // namespace testing_support
