#include "app/application.h"

#include <QApplication>
#include <QIcon>

#include "look/look.h"

namespace app {

void setUpApplication(QApplication& application) {
  QApplication::setApplicationName(QStringLiteral("Lumora"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/lumora/lumora.ico")));
  look::applyLook(application);
}

}  // namespace app
