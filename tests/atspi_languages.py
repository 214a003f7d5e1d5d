"""The main window in each language as a screen reader meets it over AT-SPI.

Usage (inside tests/atspi_session.sh, with Debian's python3 and pyatspi):
  atspi_languages.py <lumora>

Starts the program once per language, chosen by the locale's variables and
by --language, and reads the window's title, the sliders' names and
descriptions, the read-outs and the picture; then sets the wavelength
through the Value interface and reads the picture's new description.
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# Per language: how it is asked for, and what a screen reader reads.
LANGUAGES = [
    {
        "name": "Ukrainian from LANG",
        "env": {"LANG": "uk_UA.UTF-8"},
        "args": [],
        "title": "Lumora (дві щілини)",
        "sliders": [("довжина хвилі λ", "380 нм"), ("відстань між щілинами d", "0,020 мм"),
                    ("відстань до екрана L", "1,50 м"), ("ширина щілин a", "1000 нм")],
        "readouts": ["380 [нм]", "0,020 [мм]", "1,50 [м]", "1000 [нм]"],
        "picture": "Зображення досліду",
        "at_500": "Світло зелене. Світлі смуги, розділені темними, повторюються на екрані через кожні 3,8 см",
    },
    {
        "name": "English from --language",
        "env": {"LANG": "pl_PL.UTF-8"},
        "args": ["--language", "en"],
        "title": "Lumora (two slits)",
        "sliders": [("wavelength λ", "380 nm"), ("slit spacing d", "0.020 mm"),
                    ("distance to the screen L", "1.50 m"), ("slit width a", "1000 nm")],
        "readouts": ["380 [nm]", "0.020 [mm]", "1.50 [m]", "1000 [nm]"],
        "picture": "Picture of the experiment",
        "at_500": "The light is green. Bright fringes, separated by dark ones, repeat across the screen every 3.8 cm",
    },
    {
        "name": "Polish from LANGUAGE",
        "env": {"LANGUAGE": "pl", "LANG": "en_US.UTF-8"},
        "args": [],
        "title": "Lumora (dwie szczeliny)",
        "sliders": [("długość fali λ", "380 nm"), ("odległość szczelin d", "0,020 mm"),
                    ("odległość od ekranu L", "1,50 m"), ("szerokość szczelin a", "1000 nm")],
        "readouts": ["380 [nm]", "0,020 [mm]", "1,50 [m]", "1000 [nm]"],
        "picture": "Obraz doświadczenia",
        "at_500": "Światło jest zielone. Jasne prążki, przedzielone ciemnymi, powtarzają się na ekranie co 3,8 cm",
    },
]

failures = []


def fail(message):
    print("FAIL: " + message)
    failures.append(message)


def expect(condition, message):
    if not condition:
        fail(message)


def pump(seconds):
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


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find_window(pid, title):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None or app.get_process_id() != pid:
            continue
        for j in range(app.childCount):
            frame = app.getChildAtIndex(j)
            if frame is not None and frame.name == title and frame.childCount > 0:
                return frame
    return None


def check(window, language):
    for name, description in language["sliders"]:
        slider = next((n for n in walk(window) if n.getRole() == pyatspi.ROLE_SLIDER and n.name == name), None)
        if slider is None:
            fail("%s: no slider named %r among %r" % (language["name"], name,
                 [n.name for n in walk(window) if n.getRole() == pyatspi.ROLE_SLIDER]))
            continue
        expect(slider.description == description,
               "%s: slider %r described %r, expected %r" % (language["name"], name, slider.description, description))
    labels = {n.name: n.description for n in walk(window) if n.getRole() == pyatspi.ROLE_LABEL}
    for text, (quantity, _) in zip(language["readouts"], language["sliders"]):
        expect(labels.get(text) == quantity,
               "%s: read-out %r of %r not among %r" % (language["name"], text, quantity, labels))
    pictures = [n for n in walk(window) if n.getRole() == pyatspi.ROLE_IMAGE]
    expect(len(pictures) == 1 and pictures[0].name == language["picture"],
           "%s: pictures %r" % (language["name"], [p.name for p in pictures]))
    if not pictures:
        return
    wavelength = next(n for n in walk(window)
                      if n.getRole() == pyatspi.ROLE_SLIDER and n.name == language["sliders"][0][0])
    wavelength.queryValue().currentValue = 500.0
    said = wait_for(lambda: pictures[0].description.startswith(language["at_500"]) and pictures[0].description)
    expect(said, "%s: at 500 nm the picture is described %r" % (language["name"], pictures[0].description))


def main():
    program = sys.argv[1]
    for language in LANGUAGES:
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        for variable in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"):
            env.pop(variable, None)
        env.update(language["env"])
        app = subprocess.Popen([program] + language["args"], env=env)
        try:
            window = wait_for(lambda: find_window(app.pid, language["title"]), 30)
            if window is None:
                fail("%s: no window titled %r on the accessibility bus" % (language["name"], language["title"]))
            else:
                check(window, language)
        finally:
            app.terminate()
            try:
                app.wait(10)
            except subprocess.TimeoutExpired:
                app.kill()
                app.wait()
    print("%d failed" % len(failures) if failures else "all checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
