#pragma once

// Qt's own dialogs and menus (the file dialog, a text's context menu, a
// message box) speak Polish as the program does, whatever the desktop's
// language. Call before showing any of them.
namespace window {

void useQtsPolishTexts();

}  // namespace window
