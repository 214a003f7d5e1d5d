#pragma once

class QApplication;

namespace program {

// Names the program for the desktop, gives it its icon and its own look.
void setUpApplication(QApplication& application);

}  // namespace program
