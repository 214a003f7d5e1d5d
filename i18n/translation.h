#pragma once

#include <QString>

#include "i18n/language.h"

// The program's texts in the language it speaks. Polish is the source: a
// Polish text is shown as the code writes it and never looked up. English
// and Ukrainian come from translations compiled into the program
// (i18n/lumora_<code>.ts), which lupdate gathers from every call of
// translate() and every text marked with QT_TRANSLATE_NOOP or, where Qt is
// not known, LUMORA_TEXT (optics/translatable.h).
namespace i18n {

// The text in the language spoken now. Works before the application exists
// (the command line's messages) as after. context is the room the text
// belongs to ("window"), as lupdate files it.
QString translate(const char* context, const char* source);

// Speaks the choice's language from now on: the program's texts, Qt's own
// dialogs and menus, and the numbers, whose decimal separator follows
// numberLocale(choice). Widgets made before keep their texts until they are
// told (the window retranslates itself).
void use(const Choice& choice);
const Choice& current();

// Puts the translations in use into the application, for tr() and Qt's
// own texts; the application calls it once it exists.
void installInApplication();

// Qt's own texts (the file dialog, a text's context menu, a message box)
// in the language spoken, loaded on first need: the window's first frame
// needs none of them. Call before showing any of them.
void useQtsTexts();

}  // namespace i18n
