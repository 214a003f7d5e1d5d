#include <QApplication>

#include "app/application.h"
#include "app/main_window.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  app::setUpApplication(application);

  MainWindow window;
  window.show();
  // 0 when the window is closed; "Koniec" leaves the loop with 1.
  return application.exec();
}
