#pragma once

#include <QByteArray>
#include <QString>

// What the display checks ask of the system they run on; one file per
// system answers.
namespace platform::detail {

// The display as the user names it (DISPLAY, WAYLAND_DISPLAY), or empty
// where the system names none.
QString displayName();

// The platform Qt starts where QT_QPA_PLATFORM names none.
QByteArray defaultPlatform();

}  // namespace platform::detail
