#include "program/application.h"

#include <QApplication>
#include <QIcon>

#include "i18n/translation.h"
#include "look/look.h"
#include "window/error_box.h"

namespace program {

bool Application::notify(QObject* receiver, QEvent* event) {
  bool handled = false;
  window::runGuarded([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}

void setUpApplication(QApplication& application) {
  QApplication::setApplicationName(QStringLiteral("Lumora"));
  QApplication::setApplicationVersion(QStringLiteral(LUMORA_VERSION));
  // Ties the windows to the installed desktop entry (and its icon) on
  // desktops that match them by it, Wayland's among them.
  QGuiApplication::setDesktopFileName(QStringLiteral("example.lumora.Lumora"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/lumora/lumora.ico")));
  look::applyLook(application);
  i18n::installInApplication();
}

}  // namespace program
