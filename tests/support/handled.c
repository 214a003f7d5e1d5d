#include "tests/support/handled.h"

#include <X11/Xutil.h>
#include <time.h>

/* Along one row at a corner: the pixel kept painted over at the far end,
   then, kGap on, one pixel to expose for each round. kGap keeps them apart
   where Qt widens an exposed pixel to whole pixels of a fractional screen
   scale; a round of its own pixel never mistakes the repaint of an earlier
   round's Expose, still on its way, for its own. */
enum { kGap = 8, kRounds = 8, kRow = kGap + kRounds };

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec * 1e3 + (double)t.tv_nsec / 1e6;
}

static void pause_ms(double ms) {
  struct timespec t = {0, (long)(ms * 1e6)};
  nanosleep(&t, NULL);
}

static int viewable(Display* display, Window window) {
  XWindowAttributes a;
  return XGetWindowAttributes(display, window, &a) && a.map_state == IsViewable;
}

/* Whether the row from (x, y), kRow long, shows this window's own pixels:
   on the screen, and under no other top-level window. */
static int row_shows_window(Display* display, Window window, int x, int y) {
  const Window root = DefaultRootWindow(display);
  int rx, ry;
  Window child;
  if (!XTranslateCoordinates(display, window, root, x, y, &rx, &ry, &child)) return 0;
  if (rx < 0 || ry < 0 || rx + kRow > DisplayWidth(display, DefaultScreen(display)) ||
      ry >= DisplayHeight(display, DefaultScreen(display))) {
    return 0;
  }
  /* The window's ancestor among the root's children: its own, or the
     window manager's frame around it. */
  Window top = window, parent = 0, root_return;
  Window* children = NULL;
  unsigned count = 0;
  for (;;) {
    if (!XQueryTree(display, top, &root_return, &parent, &children, &count)) return 0;
    if (children) XFree(children);
    if (parent == root || parent == 0) break;
    top = parent;
  }
  if (!XQueryTree(display, root, &root_return, &parent, &children, &count)) return 0;
  int above = 0, covered = 0;
  for (unsigned i = 0; i < count && !covered; ++i) { /* bottom to top */
    if (children[i] == top) {
      above = 1;
      continue;
    }
    XWindowAttributes a;
    if (!above || !XGetWindowAttributes(display, children[i], &a) || a.map_state != IsViewable) continue;
    const int right = a.x + a.width + 2 * a.border_width, bottom = a.y + a.height + 2 * a.border_width;
    covered = a.x < rx + kRow && rx < right && a.y <= ry && ry < bottom;
  }
  if (children) XFree(children);
  return !covered;
}

/* The row's pixels; 0 when the window cannot be read. */
static int read_row(Display* display, Window window, int x, int y, unsigned long pixels[kRow]) {
  XImage* image = XGetImage(display, window, x, y, kRow, 1, AllPlanes, ZPixmap);
  if (!image) return 0;
  for (int i = 0; i < kRow; ++i) pixels[i] = XGetPixel(image, i, 0);
  XDestroyImage(image);
  return 1;
}

static void send_expose(Display* display, Window window, int x, int y) {
  XEvent event = {0};
  event.xexpose.type = Expose;
  event.xexpose.window = window;
  event.xexpose.x = x;
  event.xexpose.y = y;
  event.xexpose.width = 1;
  event.xexpose.height = 1;
  event.xexpose.count = 0;
  XSendEvent(display, window, False, ExposureMask, &event);
}

/* Paints over the pixel at index i of the row with its opposite; returns
   the colour painted. */
static unsigned long paint_over(Display* display, Window window, GC gc, int x, int y, const unsigned long pixels[kRow],
                                int i, unsigned long all) {
  const unsigned long over = ~pixels[i] & all;
  XSetForeground(display, gc, over);
  XDrawPoint(display, window, gc, x + i, y);
  return over;
}

/* What a round tells besides the results of the header: the row could not
   be read while the window is still there, so it has shrunk or moved under
   the row (the program resized it, leaving full screen, say) and the
   corners are to be found again. */
enum { kMoved = -1 };

/* Waits until the pixel at index i of the row no longer shows `over`:
   1 repainted, 0 the time is up, kMoved the row cannot be read. */
static int await_repaint(Display* display, Window window, int x, int y, int i, unsigned long over, double deadline,
                         unsigned long pixels[kRow]) {
  while (now_ms() < deadline) {
    if (!read_row(display, window, x, y, pixels)) return kMoved;
    if (pixels[i] != over) return 1;
    pause_ms(0.5);
  }
  return 0;
}

/* A WindowHandled, or kMoved. */
static int at_row(Display* display, Window window, GC gc, int x, int y, int kept, int step, unsigned long all,
                  double deadline) {
  unsigned long pixels[kRow];
  for (int round = 0;; ++round) {
    if (!read_row(display, window, x, y, pixels)) return viewable(display, window) ? kMoved : WINDOW_GONE;
    const int exposed = kept + step * (kGap + round % kRounds);
    const unsigned long kept_over = paint_over(display, window, gc, x, y, pixels, kept, all);
    const unsigned long exposed_over = paint_over(display, window, gc, x, y, pixels, exposed, all);
    send_expose(display, window, x + exposed, y);
    XFlush(display);
    const int repainted = await_repaint(display, window, x, y, exposed, exposed_over, deadline, pixels);
    if (repainted != 1) {
      if (!viewable(display, window)) return WINDOW_GONE;
      return repainted == kMoved ? kMoved : WINDOW_TIMED_OUT;
    }
    if (pixels[kept] != kept_over) continue; /* a larger repaint came first */
    /* Handled. The kept pixel goes back through an Expose of its own; one
       more round, sent after it, tells when it has been repainted. */
    const int last = kept + step * (kGap + (round + 1) % kRounds);
    const unsigned long last_over = paint_over(display, window, gc, x, y, pixels, last, all);
    send_expose(display, window, x + kept, y);
    send_expose(display, window, x + last, y);
    XFlush(display);
    const int done = await_repaint(display, window, x, y, last, last_over, deadline, pixels);
    if (done == 1) return WINDOW_HANDLED;
    if (!viewable(display, window)) return WINDOW_GONE;
    return done == kMoved ? kMoved : WINDOW_TIMED_OUT;
  }
}

/* A WindowHandled, or kMoved. */
static int at_some_corner(Display* display, Window window, double deadline) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(display, window, &a) || a.map_state != IsViewable) return WINDOW_GONE;
  if (a.width < kRow) return WINDOW_COVERED;
  const unsigned long all = a.depth >= 32 ? ~0ul : (1ul << a.depth) - 1;
  /* Each corner's row, left end first, with its kept pixel at the end away
     from the corner and the exposed ones stepping towards the corner. */
  const struct {
    int x, y, kept, step;
  } rows[] = {
      {a.width - kRow, a.height - 1, 0, 1},
      {0, a.height - 1, kRow - 1, -1},
      {a.width - kRow, 0, 0, 1},
      {0, 0, kRow - 1, -1},
  };
  for (unsigned r = 0; r < sizeof rows / sizeof rows[0]; ++r) {
    if (!row_shows_window(display, window, rows[r].x, rows[r].y)) continue;
    GC gc = XCreateGC(display, window, 0, NULL);
    const int result = at_row(display, window, gc, rows[r].x, rows[r].y, rows[r].kept, rows[r].step, all, deadline);
    XFreeGC(display, gc);
    return result;
  }
  return viewable(display, window) ? WINDOW_COVERED : WINDOW_GONE;
}

enum WindowHandled wait_window_handled(Display* display, Window window, double timeout_ms) {
  const double deadline = now_ms() + timeout_ms;
  for (;;) {
    const int result = at_some_corner(display, window, deadline);
    if (result != kMoved) return (enum WindowHandled)result;
    if (now_ms() >= deadline) return WINDOW_TIMED_OUT;
  }
}

enum WindowHandled wait_window_manager_handled(Display* display, double timeout_ms) {
  const double deadline = now_ms() + timeout_ms;
  const Window root = DefaultRootWindow(display);
  const Window probe = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
  XSelectInput(display, probe, PropertyChangeMask);
  const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
  XEvent request = {0};
  request.xclient.type = ClientMessage;
  request.xclient.window = probe;
  request.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
  request.xclient.format = 32;
  XSendEvent(display, root, False, SubstructureNotifyMask | SubstructureRedirectMask, &request);
  XFlush(display);
  enum WindowHandled result = WINDOW_TIMED_OUT;
  while (result == WINDOW_TIMED_OUT && now_ms() < deadline) {
    XEvent event;
    while (XCheckTypedWindowEvent(display, probe, PropertyNotify, &event)) {
      if (event.xproperty.atom == extents) result = WINDOW_HANDLED;
    }
    if (result == WINDOW_TIMED_OUT) pause_ms(0.5);
  }
  XDestroyWindow(display, probe);
  XFlush(display);
  return result;
}
