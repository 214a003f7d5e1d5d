#include "platform/display_check.h"

#include <QtGlobal>

#include "platform/display_system.h"

namespace platform {

namespace detail {

QString displayName() { return {}; }

QByteArray defaultPlatform() { return QByteArrayLiteral("windows"); }

}  // namespace detail

// Every session of Windows a person can start the program in has a desktop.
std::optional<QString> missingDisplay() { return std::nullopt; }

void chooseToolkitOptions() {
  // FreeType draws the texts, from the faces the program carries, as on
  // Linux: the same glyphs as there, not the system's own rendering of
  // them. A platform the user names is left as it is.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
}

}  // namespace platform
