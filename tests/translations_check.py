"""Every text the program speaks has its translation in every language it has
(i18n/lumora_<code>.ts: English and Ukrainian).

Usage: translations_check.py SOURCE_DIR

Gathers the texts from the sources anew (scripts/update-translations, into
copies of i18n/lumora_*.ts) and checks that
- the files in the repository hold every text the sources have and no other,
  so that a new text cannot go untranslated unnoticed;
- every translation is finished and not empty;
- it keeps the placeholders (%1, %L2 …) of its source, the spaces it starts
  with and the line breaks it ends with, as the program joins texts;
- it names no mnemonic (&), as no text of the program does.
"""

import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%L?\d+|%n")


def messages(path):
    """(context, source) -> (translation text, type) of one .ts file."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            found[(name, message.findtext("source"))] = (translation.text or "", translation.get("type"))
    return found


def edges(text):
    """The whitespace a text starts with and the line breaks it ends with."""
    return re.match(r"^\s*", text).group(0), re.search(r"\n*$", text).group(0)


def main():
    source = sys.argv[1]
    failures = []
    with tempfile.TemporaryDirectory() as work:
        result = subprocess.run([os.path.join(source, "scripts", "update-translations"), work],
                                capture_output=True, text=True)
        if result.returncode != 0:
            print(result.stdout + result.stderr)
            print("FAIL: scripts/update-translations could not gather the texts")
            return 1
        names = sorted(n for n in os.listdir(os.path.join(source, "i18n")) if re.fullmatch(r"lumora_\w+\.ts", n))
        if not names:
            failures.append("no translations in i18n/")
        for name in names:
            committed = messages(os.path.join(source, "i18n", name))
            gathered = messages(os.path.join(work, name))
            for key in sorted(set(gathered) - set(committed)):
                failures.append("%s: %s: a text of the sources is not in the file (run "
                                "scripts/update-translations and translate it): %r" % (name, key[0], key[1]))
            for key in sorted(set(committed) - set(gathered)):
                failures.append("%s: %s: no source has this text any more: %r" % (name, key[0], key[1]))
            for (context, text), (translation, kind) in sorted(gathered.items()):
                where = "%s: %s: %r" % (name, context, text[:60])
                if kind in ("unfinished", "vanished", "obsolete") or not translation.strip():
                    failures.append("%s: not translated (%s)" % (where, kind or "empty"))
                    continue
                if sorted(set(PLACEHOLDER.findall(text))) != sorted(set(PLACEHOLDER.findall(translation))):
                    failures.append("%s: placeholders %s, translated with %s" % (
                        where, sorted(set(PLACEHOLDER.findall(text))), sorted(set(PLACEHOLDER.findall(translation)))))
                if edges(text) != edges(translation):
                    failures.append("%s: starts and ends with %r, translated with %r" % (
                        where, edges(text), edges(translation)))
                if "&" in translation and "&" not in text:
                    failures.append("%s: a mnemonic in %r" % (where, translation))
    for f in failures:
        print("FAIL: " + f)
    if not failures:
        print("every text has its translation in %s" % ", ".join(names))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
