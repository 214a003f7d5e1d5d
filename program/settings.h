#pragma once

#include <optional>

#include "i18n/language.h"

// What the program keeps for its user from one run to the next: the zoom
// level, and nothing of the experiment, in the settings file of
// platform/places.h. A file that is missing, unreadable or garbled means
// level 1; a folder that cannot be written keeps nothing. Neither is an
// error, nor says a word.
namespace program {

// The level kept last, 1 to 4; 1 when none can be read.
int keptZoomLevel();
// Keeps the level for the next run, if the file can be written.
void keepZoomLevel(int level);

// The language last chosen in the window's menu; nothing when none was, or
// the file names none the program speaks. Kept as "language" beside the
// level, as --language writes it.
std::optional<i18n::Language> keptLanguage();
void keepLanguage(i18n::Language language);

}  // namespace program
