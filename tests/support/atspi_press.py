#!/usr/bin/python3
"""Presses a command of a running program as assistive technology does,
through AT-SPI: finds the application by name, the menu item by its caption,
and runs its "Press" action. Works on any display server, Wayland's headless
compositor among them, where no input can be injected.

Usage: atspi_press.py APPLICATION CAPTION [SECONDS]
Exit code 0 when pressed, 1 when the item did not show up in time."""
import sys
import time

import pyatspi


def find_item(node, caption, depth=0):
    if node is None or depth > 20:
        return None
    if node.getRole() == pyatspi.ROLE_MENU_ITEM and node.name == caption:
        return node
    for i in range(node.childCount):
        found = find_item(node.getChildAtIndex(i), caption, depth + 1)
        if found is not None:
            return found
    return None


def main():
    application, caption = sys.argv[1], sys.argv[2]
    deadline = time.monotonic() + (float(sys.argv[3]) if len(sys.argv) > 3 else 30)
    desktop = pyatspi.Registry.getDesktop(0)
    while time.monotonic() < deadline:
        try:
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is None or app.name != application:
                    continue
                item = find_item(app, caption)
                if item is None:
                    continue
                action = item.queryAction()
                names = [action.getName(k) for k in range(action.nActions)]
                if "Press" not in names:
                    print(f"'{caption}' has the actions {names}, no Press", file=sys.stderr)
                    return 1
                try:
                    action.doAction(names.index("Press"))
                except Exception:  # the program may end before it answers
                    pass
                return 0
        except Exception:  # the tree changes while the program starts
            pass
        time.sleep(0.2)
    print(f"no menu item '{caption}' of '{application}' within the time", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
