#include <QString>
#include <QtGlobal>
#include <cstdlib>
#include <exception>
#include <new>

#include "i18n/translation.h"
#include "platform/standard_error.h"
#include "platform/start_up.h"

namespace platform {

namespace {

int exitCodeOnFailure = 2;
QtMessageHandler previousHandler = nullptr;
std::terminate_handler previousTerminate = nullptr;

// Qt's own words when QThread::start could not make the thread, on Linux
// (pthread_create or its stack refused) and on Windows.
bool threadDidNotStart(const QString& message) {
  return message.startsWith(QLatin1String("QThread::start: Thread creation error")) ||
         message.startsWith(QLatin1String("QThread::start: Thread stack size error")) ||
         message.startsWith(QLatin1String("QThread::start: Failed to create thread"));
}

void watchMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  endIfThreadDidNotStart(message);
  previousHandler(type, context, message);
}

void onTerminate() {
  if (const std::exception_ptr escaped = std::current_exception()) {
    try {
      std::rethrow_exception(escaped);
    } catch (const std::bad_alloc&) {
      reportOnStandardError(lackOfMemoryText());
      std::_Exit(exitCodeOnFailure);
    } catch (...) {  // NOLINT(bugprone-empty-catch): any other goes on to the abort
    }
  }
  previousTerminate();
}

}  // namespace

void endOnExhaustion(int exitCode) {
  exitCodeOnFailure = exitCode;
  if (previousHandler == nullptr) previousHandler = qInstallMessageHandler(watchMessage);
  if (previousTerminate == nullptr) previousTerminate = std::set_terminate(onTerminate);
}

void endIfThreadDidNotStart(const QString& message) {
  if (!threadDidNotStart(message)) return;
  reportOnStandardError(i18n::translate(
      "platform", "system nie pozwala uruchomić kolejnego wątku (za mało pamięci albo limit procesów)."));
  // Nothing is unwound: the thread pool's lock is held by this very call.
  std::_Exit(exitCodeOnFailure);
}

QString lackOfMemoryText() { return i18n::translate("platform", "za mało pamięci; program kończy pracę."); }

}  // namespace platform
