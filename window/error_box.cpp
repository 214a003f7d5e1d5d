/*
 * Words an error for the user and shows it in a modal box run from the event loop, with one set of
 * texts, shared by reportError and the lambda it queues, holding back repeats.
 */
#include "window/error_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QSet>
#include <QStringList>

#include "i18n/translation.h"
#include "platform/standard_error.h"
#include "window/modal.h"

namespace window {

namespace {
QSet<QString>& openMessages() {
  static QSet<QString> messages;
  return messages;
}
}  // namespace

QString internalErrorMessage(const char* detail) {
  if (detail != nullptr)
    platform::reportOnStandardError(i18n::translate("window", "błąd wewnętrzny: %1").arg(QString::fromUtf8(detail)));
  return i18n::translate("window", "Wystąpił nieoczekiwany błąd wewnętrzny programu. Program działa dalej.");
}

QString arithmeticErrorMessage(const optics::ArithmeticError& error) {
  // With no fault bits set there is nothing to translate, so the error's own text is shown.
  if (error.faults() == 0) return QString::fromUtf8(error.what());
  return QString::fromStdString(optics::faultMessage(
      error.faults(), [](const char* text) { return i18n::translate("optics", text).toStdString(); }));
}

void reportError(const QString& message) {
  if (openMessages().contains(message)) return;
  // Entered before the box is queued, so a repeat arriving while it still waits is dropped too;
  // the text leaves the set once its box has closed.
  openMessages().insert(message);
  // Queued: a modal loop must not start inside a paint or a scroll handler.
  QMetaObject::invokeMethod(
      qApp,
      [message] {
        i18n::useQtsTexts();
        QWidget* owner = QApplication::activeWindow();
        QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), message, QMessageBox::Ok, owner);
        execModal(box, owner);
        openMessages().remove(message);
      },
      Qt::QueuedConnection);
}

}  // namespace window
