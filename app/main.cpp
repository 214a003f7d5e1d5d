#include <QApplication>

#include "app/lambda.h"
#include "app/look.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  app::setUpApplication(application);

  TForm1 form;  // shows itself once built
  // 0 when the window is closed; "Koniec" leaves the loop with 1.
  return application.exec();
}
