#pragma once

// Marks a text of the physics for translation. Here it stays the Polish text
// it is, for optics knows no Qt; the program's translations
// (scripts/update-translations) gather it under its context, and the rooms
// that show it put it through i18n::translate(context, text).
#define LUMORA_TEXT(context, text) text
