#include "platform/display_check.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPaintDevice>
#include <QPluginLoader>
#include <QScreen>
#include <QStringList>
#include <QWindow>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "i18n/translation.h"
#include "platform/display_system.h"
#include "platform/printable.h"
#include "platform/standard_error.h"
#include "platform/start_up.h"

namespace platform {

namespace {

struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};

QtMessageHandler previousHandler = nullptr;
int failureExitCode = 2;
std::mutex heldMutex;
std::vector<HeldMessage> held;

// The platform names QT_QPA_PLATFORM asks for, without their arguments
// ("linuxfb:fb=/dev/fb1" asks for linuxfb).
QStringList requestedPlatforms() {
  QStringList names;
  for (const QString& entry : qEnvironmentVariable("QT_QPA_PLATFORM").split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    names << entry.section(QLatin1Char(':'), 0, 0);
  }
  return names;
}

// The names of the platform plugins Qt can find, read from the plugins'
// metadata without loading them.
QStringList availablePlatforms() {
  QStringList folders =
      qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
  for (const QString& path : QCoreApplication::libraryPaths()) folders << path + QStringLiteral("/platforms");
  QStringList keys;
  for (const QString& folder : folders) {
    const QDir dir(folder);
    for (const QString& file : dir.entryList(QDir::Files)) {
      const QJsonObject meta = QPluginLoader(dir.filePath(file)).metaData();
      for (const auto key : meta.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray()) {
        if (!keys.contains(key.toString(), Qt::CaseInsensitive)) keys << key.toString();
      }
    }
  }
  keys.sort();
  return keys;
}

// Qt's fatal message while the platform starts: it gives up. Say why in one
// line and leave without the abort (and the core dump) that would follow.
[[noreturn]] void platformFailed() {
  const QStringList requested = requestedPlatforms();
  if (!requested.isEmpty()) {
    const QStringList available = availablePlatforms();
    QStringList unknown;
    for (const QString& name : requested) {
      if (!available.contains(name, Qt::CaseInsensitive)) unknown << printable(name.toUtf8());
    }
    if (unknown.size() == requested.size()) {
      reportOnStandardError(
          i18n::translate("platform", "nie ma platformy „%1” z QT_QPA_PLATFORM; dostępne: %2.")
              .arg(unknown.join(i18n::translate("platform", "”, „")), available.join(QStringLiteral(", "))));
      std::_Exit(failureExitCode);
    }
  }
  const QString display = detail::displayName();
  if (!display.isEmpty()) {
    reportOnStandardError(
        i18n::translate("platform", "nie można połączyć się z ekranem „%1”.").arg(printable(display.toUtf8())));
  } else {
    reportOnStandardError(
        i18n::translate("platform", "platforma „%1” nie może się uruchomić.")
            .arg(printable(requested.isEmpty() ? detail::defaultPlatform() : requested.first().toUtf8())));
  }
  std::_Exit(failureExitCode);
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) platformFailed();
  endIfThreadDidNotStart(message);
  const std::lock_guard lock(heldMutex);
  held.push_back({type, QByteArray(context.category), message});
}

}  // namespace

DisplayFailureGuard::DisplayFailureGuard(int exitCode) {
  failureExitCode = exitCode;
  previousHandler = qInstallMessageHandler(holdMessage);
}

DisplayFailureGuard::~DisplayFailureGuard() {
  qInstallMessageHandler(previousHandler);
  std::vector<HeldMessage> messages;
  {
    const std::lock_guard lock(heldMutex);
    messages.swap(held);
  }
  for (const HeldMessage& m : messages) {
    // The platform's own account of a failure it then recovers from.
    if (m.category.startsWith("qt.qpa.")) continue;
    const QMessageLogContext context(nullptr, 0, nullptr, m.category.isEmpty() ? nullptr : m.category.constData());
    qt_message_output(m.type, context, m.text);
  }
}

std::optional<QString> unusableDisplay() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) {
    return i18n::translate("platform", "platforma „%1” nie ma żadnego ekranu; okno nie ma gdzie się otworzyć.")
        .arg(printable(QGuiApplication::platformName().toUtf8()));
  }
  // The window paints into its backing store: a store no painter can work
  // on (an X screen of 8 bits per pixel gives one) would show a black
  // window. On a screen of few colours a store of one pixel, never shown,
  // answers for it; deeper screens are spared the cost at every start.
  if (screen->depth() >= 16) return std::nullopt;
  QWindow probe;
  probe.setSurfaceType(QSurface::RasterSurface);
  probe.resize(1, 1);
  probe.create();
  QBackingStore store(&probe);
  store.resize(QSize(1, 1));
  store.beginPaint(QRegion(0, 0, 1, 1));
  const QPaintDevice* device = store.paintDevice();
  const bool paints = device != nullptr && device->paintEngine() != nullptr;
  store.endPaint();
  if (paints) return std::nullopt;
  const QString name = detail::displayName().isEmpty() ? screen->name() : detail::displayName();
  return i18n::translate("platform",
                         "na ekranie „%1” o głębi kolorów %2 bit/piksel program nie może rysować; "
                         "potrzeba co najmniej 15 bit/piksel.")
      .arg(printable(name.toUtf8()))
      .arg(screen->depth());
}

}  // namespace platform
