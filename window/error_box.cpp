/*
 * Shows error texts in modal boxes run later from the event loop, with a shared set of pending or
 * open texts to drop repeats.
 */
#include "window/error_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QSet>

#include "platform/standard_error.h"
#include "window/qt_texts.h"

namespace window {

namespace {
QSet<QString>& openMessages() {
  static QSet<QString> messages;
  return messages;
}
}  // namespace

QString internalErrorMessage(const char* detail) {
  // Null comes from guarded's catch-all, which has no text to log.
  if (detail != nullptr)
    platform::reportOnStandardError(QStringLiteral("błąd wewnętrzny: %1").arg(QString::fromUtf8(detail)));
  return QStringLiteral("Wystąpił nieoczekiwany błąd wewnętrzny programu. Program działa dalej.");
}

void reportError(const QString& message) {
  if (openMessages().contains(message)) return;
  // Entered before queuing, so repeats are dropped even while the box still waits to open.
  openMessages().insert(message);
  // Queued: a modal loop must not start inside a paint or a scroll handler.
  QMetaObject::invokeMethod(
      qApp,
      [message] {
        useQtsPolishTexts();
        QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), message, QMessageBox::Ok,
                        QApplication::activeWindow());
        box.exec();
        // Reached once the box closes; the same message can then be shown again.
        openMessages().remove(message);
      },
      Qt::QueuedConnection);
}

}  // namespace window
