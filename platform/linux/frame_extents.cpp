/*
 * Reads the frame widths announced around a window from a property held by the X server. Both
 * functions go through one connection lookup, so on a platform other than xcb one gives no margins
 * and the other answers false.
 */
#include "platform/frame_extents.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>

namespace platform {

namespace {

// The connection to the X server; none off X11 (the offscreen platform
// answers for X11 too, without one).
xcb_connection_t* xcbConnection() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

}  // namespace

// Read from the window's _NET_FRAME_EXTENTS.
std::optional<QMargins> announcedFrame(QWidget* window) {
  xcb_connection_t* connection = xcbConnection();
  if (connection == nullptr) return std::nullopt;
  // Looked up once per process and then reused. The 0 lets the server create the name if it is
  // unknown, so no atom here means the reply failed.
  static const xcb_atom_t extents = [connection] {
    const char name[] = "_NET_FRAME_EXTENTS";
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
  }();
  if (extents == xcb_atom_t{XCB_ATOM_NONE}) return std::nullopt;
  const auto id = static_cast<xcb_window_t>(window->winId());
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, id, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr);
  std::optional<QMargins> margins;
  // Four 32-bit values make 16 bytes; a missing or shorter property gives no margins. Values 1, 2,
  // 30, 4 become left 1, top 30, right 2, bottom 4.
  if (reply != nullptr && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
    const auto* v = static_cast<const quint32*>(xcb_get_property_value(reply));
    margins = QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                       static_cast<int>(v[3]));  // left, right, top, bottom
  }
  std::free(reply);
  return margins;
}

bool framesCountOnceAnnounced() { return xcbConnection() != nullptr; }

}  // namespace platform
