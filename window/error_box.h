#pragma once

#include <QObject>
#include <QString>
#include <exception>
#include <stdexcept>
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

// An error whose message is written for the user in the language spoken,
// shown as it stands.
class ShownError : public std::runtime_error {
 public:
  explicit ShownError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// The one guard: runs a handler, sending whatever escapes it to
// reportError, and the program goes on. Only the model's arithmetic errors
// speak the user's language; anything else is reported as an internal
// error. It stands where the program is entered, and nowhere else: at
// program::Application::notify for every event, and where a Qt signal calls
// a handler of the window's (the commands, onSignal). Debian's Qt Gui and
// Widgets are built without exceptions, so nothing may unwind through their
// frames from a slot: it would skip their cleanups.
template <class F>
void runGuarded(F&& handler) {
  try {
    std::forward<F>(handler)();
  } catch (const optics::ArithmeticError& e) {
    reportError(arithmeticErrorMessage(e));
  } catch (const ShownError& e) {
    reportError(QString::fromStdString(e.what()));
  } catch (const std::exception& e) {
    reportError(internalErrorMessage(e.what()));
  } catch (...) {
    reportError(internalErrorMessage(nullptr));
  }
}

// Connects a signal to a handler that takes nothing, run under the guard.
template <class Sender, class Signal, class Handler>
QMetaObject::Connection onSignal(const Sender* sender, Signal signal, const QObject* context, Handler handler) {
  return QObject::connect(sender, signal, context, [handler = std::move(handler)] { runGuarded(handler); });
}

}  // namespace window
