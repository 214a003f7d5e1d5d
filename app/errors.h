#pragma once

#include <QString>
#include <exception>
#include <utility>

namespace app {

// The application-level error handler: shows the message of an error that
// escaped an event handler in a message box, after the handler has unwound,
// and lets the program go on. While one box is open the same message is not
// stacked again (a failing paint would otherwise queue one per repaint).
void reportError(const QString& message);

// Runs an event handler, sending whatever escapes it to reportError.
template <class F>
void guarded(F&& handler) {
  try {
    std::forward<F>(handler)();
  } catch (const std::exception& e) {
    reportError(QString::fromUtf8(e.what()));
  } catch (...) {
    reportError(QStringLiteral("Wystąpił nieoczekiwany błąd."));
  }
}

}  // namespace app
