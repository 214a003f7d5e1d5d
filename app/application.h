#pragma once

class QApplication;

namespace app {

// Names the program for the desktop, gives it its icon and its own look.
void setUpApplication(QApplication& application);

}  // namespace app
