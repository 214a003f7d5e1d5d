#pragma once

#include <QString>
#include <exception>
#include <utility>

#include "optics/model.h"

namespace window {

// The application-level error handler: shows the message of an error that
// escaped an event handler in a message box, after the handler has unwound,
// and lets the program go on. While one box is open the same message is not
// stacked again (a failing paint would otherwise queue one per repaint).
void reportError(const QString& message);

// What the user reads for an error whose own message is not written for
// them (a library's English text); that text goes to standard error instead.
QString internalErrorMessage(const char* detail);

// What the user reads for a fault of the model, in the language spoken now.
QString arithmeticErrorMessage(const optics::ArithmeticError& error);

// Runs an event handler, sending whatever escapes it to reportError. Only
// the model's arithmetic errors speak the user's language; anything else is
// reported as an internal error.
template <class F>
void guarded(F&& handler) {
  try {
    std::forward<F>(handler)();
  } catch (const optics::ArithmeticError& e) {
    reportError(arithmeticErrorMessage(e));
  } catch (const std::exception& e) {
    reportError(internalErrorMessage(e.what()));
  } catch (...) {
    reportError(internalErrorMessage(nullptr));
  }
}

}  // namespace window
