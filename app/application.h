#pragma once

#include <QString>

class QApplication;

namespace app {

// Names the program for the desktop, gives it its icon and its own look.
void setUpApplication(QApplication& application);

// Qt's own dialogs and menus (the file dialog, a text's context menu, a
// message box) speak Polish as the program does, whatever the desktop's
// language. Call before showing any of them.
void useQtsPolishTexts();

}  // namespace app
