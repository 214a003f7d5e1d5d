/*
 * Answers the display checks on Linux from environment variables alone, so missingDisplay can run
 * before Qt connects to anything.
 */
#include "platform/display_check.h"

#include <QtGlobal>

#include "i18n/translation.h"
#include "platform/display_system.h"

namespace platform {

namespace detail {

QString displayName() {
  QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
  const QString x = qEnvironmentVariable("DISPLAY");
  if (qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("wayland")) && !wayland.isEmpty()) {
    return wayland;
  }
  // With DISPLAY=:0 and WAYLAND_DISPLAY=wayland-0 both set the answer is :0, unless
  // QT_QPA_PLATFORM starts with wayland; with neither set it is empty.
  return x.isEmpty() ? wayland : x;
}

QByteArray defaultPlatform() { return QByteArrayLiteral("xcb"); }

}  // namespace detail

std::optional<QString> missingDisplay() {
  const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
  // A platform such as offscreen or linuxfb needs neither variable and passes.
  const bool needsDisplay =
      platform.isEmpty() || platform.startsWith(QLatin1String("xcb")) || platform.startsWith(QLatin1String("wayland"));
  if (needsDisplay && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    return i18n::translate("platform",
                           "brak ekranu: zmienne DISPLAY i WAYLAND_DISPLAY są puste; okno nie ma gdzie się otworzyć.");
  }
  return std::nullopt;
}

void chooseToolkitOptions() {}

}  // namespace platform
