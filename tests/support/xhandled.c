/* Waits until the program that owns an X11 window has handled everything
   sent to it so far and painted what that left to paint, or, with
   --window-manager, until the window manager has handled what it was sent
   (see handled.h).
   Usage: xhandled <window id | --window-manager> [seconds, default 20]
   Exit code: 0 handled; 1 not within the time; 2 the window is gone;
   3 every corner of it covered; 4 no display or a wrong argument. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "tests/support/handled.h"

/* A window that goes away while we look at it is an answer, not a fault. */
static int ignore_error(Display* display, XErrorEvent* error) {
  (void)display;
  (void)error;
  return 0;
}

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    fprintf(stderr, "usage: xhandled <window id | --window-manager> [seconds]\n");
    return 4;
  }
  const int manager = strcmp(argv[1], "--window-manager") == 0;
  const Window window = manager ? 0 : (Window)strtoul(argv[1], NULL, 0);
  const double seconds = argc > 2 ? atof(argv[2]) : 20;
  Display* display = XOpenDisplay(NULL);
  if (!display) {
    fprintf(stderr, "xhandled: cannot open display\n");
    return 4;
  }
  XSetErrorHandler(ignore_error);
  const enum WindowHandled result = manager ? wait_window_manager_handled(display, seconds * 1000)
                                            : wait_window_handled(display, window, seconds * 1000);
  XCloseDisplay(display);
  switch (result) {
    case WINDOW_HANDLED:
      break;
    case WINDOW_TIMED_OUT:
      if (manager) {
        fprintf(stderr, "xhandled: no window manager answered within %g s\n", seconds);
      } else {
        fprintf(stderr, "xhandled: window 0x%lx did not catch up within %g s\n", window, seconds);
      }
      break;
    case WINDOW_GONE:
      fprintf(stderr, "xhandled: window 0x%lx is gone\n", window);
      break;
    case WINDOW_COVERED:
      fprintf(stderr, "xhandled: every corner of window 0x%lx is covered\n", window);
      break;
  }
  return (int)result;
}
