#ifndef LUMORA_TESTS_SUPPORT_HANDLED_H
#define LUMORA_TESTS_SUPPORT_HANDLED_H
/* Whether a program has caught up with the X server: a round trip through
   the program's own event handling, for waiting on it instead of sleeping. */
#include <X11/Xlib.h>

#ifdef __cplusplus
extern "C" {
#endif

enum WindowHandled {
  WINDOW_HANDLED = 0, /* caught up, and its pending painting is on screen */
  WINDOW_TIMED_OUT = 1,
  WINDOW_GONE = 2,    /* unmapped or destroyed, now or on the way */
  WINDOW_COVERED = 3, /* no corner of it that this window itself shows */
};

/* Waits until the program owning WINDOW has handled every event the server
   queued for it before this call and has put on the screen what those left
   to paint; at most timeout_ms.
   Two pixels on a row at a corner of the window that no other window
   covers are painted over, and an Expose for one of them is sent to the
   window. The program repaints that pixel only when it comes to the Expose,
   after everything queued before it, and by then it has painted everything
   due: Qt paints what is pending before it flushes an exposed area. The
   other pixel, still painted over, tells that repaint from a larger one
   that happened to cover both; such a round is tried again on a pixel of
   its own. Last, the kept pixel is given back by an Expose of its own, and
   one more round after it tells that it has been. */
enum WindowHandled wait_window_handled(Display* display, Window window, double timeout_ms);

/* Waits until the window manager has handled every request the server
   passed on to it before this call: a window manager handles the requests
   it is sent in turn, and it answers a request for the frame extents of a
   window of our own by setting them on it. TIMED_OUT with no window manager
   that answers. */
enum WindowHandled wait_window_manager_handled(Display* display, double timeout_ms);

#ifdef __cplusplus
}
#endif

#endif
