"""The main window as a screen reader meets it over AT-SPI.

Usage (inside tests/atspi_session.sh, with Debian's python3 and pyatspi):
  atspi_tree.py dump  <lumora>   print the accessible tree: roles, names, values, descriptions
  atspi_tree.py check <lumora>   read the bars, the read-outs and the picture; change the
                                 wavelength through the Value interface and with a key; read again
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

WINDOW_TITLE = "Lumora (dwie szczeliny)"
BARS = ["długość fali λ", "odległość szczelin d", "odległość od ekranu L", "szerokość szczelin a"]
PICTURE = "Obraz doświadczenia"

failures = []


def fail(message):
    print("FAIL: " + message)
    failures.append(message)


def pump(seconds):
    """Lets events arrive for a while."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if not context.iteration(False):
            time.sleep(0.02)


def wait_for(what, seconds=10):
    """The first true result of what(), retried while events arrive; None after the time."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            result = what()
        except Exception:  # the application is still registering its objects
            result = None
        if result or time.monotonic() >= deadline:
            return result
        pump(0.1)


def find_window(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None or app.get_process_id() != pid:
            continue
        for j in range(app.childCount):
            frame = app.getChildAtIndex(j)
            if frame is not None and frame.name == WINDOW_TITLE and frame.childCount > 0:
                return frame
    return None


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def value_of(node):
    try:
        v = node.queryValue()
    except NotImplementedError:
        return None
    return (v.currentValue, v.minimumValue, v.maximumValue, v.minimumIncrement)


def describe(node, depth=0):
    line = "  " * depth + "%s %r" % (node.getRoleName(), node.name)
    if node.description:
        line += " description=%r" % node.description
    value = value_of(node)
    if value is not None:
        line += " value=%g (%g..%g, step %g)" % value
    return line


def dump(window):
    def lines(node, depth):
        yield describe(node, depth)
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                yield from lines(child, depth + 1)

    return "\n".join(lines(window, 0))


def named(window, role, name):
    for node in walk(window):
        if node.getRole() == role and node.name == name:
            return node
    return None


def labels(window):
    return {node.name: node for node in walk(window) if node.getRole() == pyatspi.ROLE_LABEL}


def expect(condition, message):
    if not condition:
        fail(message)


def check_state(window, wavelength, readout, colour, fringes):
    """The wavelength slider, its read-out and the picture agree with a wavelength in nm."""
    bar = named(window, pyatspi.ROLE_SLIDER, BARS[0])
    got = wait_for(lambda: value_of(bar)[0] == wavelength and bar.description == "%d nm" % wavelength)
    expect(got, "wavelength slider: value %r, description %r; expected %d and '%d nm'"
           % (value_of(bar), bar.description, wavelength, wavelength))
    expect(wait_for(lambda: readout in labels(window)), "no read-out %r among %r" % (readout, list(labels(window))))
    picture = named(window, pyatspi.ROLE_IMAGE, PICTURE)
    text = wait_for(lambda: picture.description.startswith("Światło jest %s." % colour) and picture.description)
    expect(text and ("co %s cm" % fringes) in text,
           "picture description %r: expected %s light, fringes every %s cm" % (picture.description, colour, fringes))


def check(window, events):
    print(dump(window))
    expected = [
        (BARS[0], (380, 380, 760, 1), "380 nm"),
        (BARS[1], (0.02, 0.02, 0.04, 0.001), "0.020 mm"),
        (BARS[2], (1.5, 1.5, 2.0, 0.01), "1.50 m"),
        (BARS[3], (1000, 1000, 10000, 100), "1000 nm"),
    ]
    for name, value, description in expected:
        bar = named(window, pyatspi.ROLE_SLIDER, name)
        if bar is None:
            fail("no slider named %r" % name)
            continue
        got = value_of(bar)
        expect(got is not None and all(abs(a - b) < 1e-12 for a, b in zip(got, value)),
               "%s: value %r, expected %r" % (name, got, value))
        expect(bar.description == description, "%s: description %r, expected %r" % (name, bar.description, description))
    shown = labels(window)
    for text, quantity in zip(["380 [nm]", "0.020 [mm]", "1.50 [m]", "1000 [nm]"], BARS):
        expect(text in shown and shown[text].description == quantity,
               "read-out %r of %s not found among %r" % (text, quantity, list(shown)))
    pictures = [n for n in walk(window) if n.getRole() == pyatspi.ROLE_IMAGE]
    expect(len(pictures) == 1 and pictures[0].name == PICTURE, "pictures: %r" % [p.name for p in pictures])
    check_state(window, 380, "380 [nm]", "fioletowe", "2.8")

    # Switch access: set the value, as a screen reader's own command does.
    events.clear()
    named(window, pyatspi.ROLE_SLIDER, BARS[0]).queryValue().currentValue = 500.0
    check_state(window, 500, "500 [nm]", "zielone", "3.8")
    announced = [("accessible-value", BARS[0]), ("accessible-description", PICTURE), ("accessible-name", "500 [nm]")]
    wait_for(lambda: all(event in events for event in announced))
    print("announced: %r" % events)
    expect(("accessible-value", BARS[0]) in events, "no value change announced: %r" % events)
    expect(("accessible-description", PICTURE) in events, "no new description of the picture announced: %r" % events)
    expect(("accessible-name", "500 [nm]") in events, "no read-out change announced: %r" % events)

    # The keyboard: the wavelength bar has the focus from the start.
    subprocess.run(["xdotool", "key", "End"], check=False)
    check_state(window, 760, "760 [nm]", "czerwone", "5.7")
    print("\nafter setting 500 nm through AT-SPI and pressing End:")
    print(dump(window))

    # Undo is told as any other change: the bar's value, the read-out, the picture.
    events.clear()
    subprocess.run(["xdotool", "key", "ctrl+z"], check=False)
    check_state(window, 500, "500 [nm]", "zielone", "3.8")
    wait_for(lambda: all(event in events for event in announced))
    print("announced after undo: %r" % events)
    for event in announced:
        expect(event in events, "undo did not announce %r: %r" % (event, events))


def main():
    mode, program = sys.argv[1], sys.argv[2]
    events = []

    def on_event(event):
        events.append((event.type.minor or event.type.major, event.source.name if event.source else None))

    # What a screen reader listens to for these controls.
    pyatspi.Registry.registerEventListener(on_event, "object:property-change", "object:value-changed",
                                           "object:property-change:accessible-value")
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    app = subprocess.Popen([program], env=env)
    try:
        window = wait_for(lambda: find_window(app.pid), 30)
        if window is None:
            fail("the program's window never appeared on the accessibility bus")
        elif mode == "dump":
            print(dump(window))
        else:
            check(window, events)
    finally:
        app.terminate()
        try:
            app.wait(10)
        except subprocess.TimeoutExpired:
            app.kill()
            app.wait()
    if mode == "check":
        print("%d failed" % len(failures) if failures else "all checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
