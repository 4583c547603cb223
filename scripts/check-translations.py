#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the translations of translations/tabrix-pc_LANG.ts.

Every translated entry of every .ts file must keep the places of its text: each %1 .. %99 of
the source, %n (or %Ln) in every plural form of a text with %n, and as many "|" as the
source (a file type list is split at them). The languages named with --complete must also
be complete against the sources: the .ts file is refreshed in a temporary copy (as
scripts/update-translations.sh does, keeping what it would drop) and may then hold no
unfinished entry and no obsolete one.

Usage: scripts/check-translations.py [--complete LANG...]
       scripts/check-translations.py --file TS...   (each file as it is, as if complete)"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PLACE = re.compile(r"%(\d{1,2})")
COUNT = re.compile(r"%L?n")
LUPDATE_ALIASES = ("QT_TR_NOOP+=TABRIX_TEXT,QT_TR_N_NOOP+=TABRIX_TEXT_N,"
                   "Q_DECLARE_TR_FUNCTIONS+=TABRIX_TEXTS_CONTEXT")


def lupdate():
    tool = "/usr/lib/qt6/bin/lupdate"
    return tool if os.access(tool, os.X_OK) else shutil.which("lupdate") or tool


def text_of(element):
    """An element's whole text: a line break is a <byte> element, and the text goes on after it."""
    return "".join(element.itertext()) if element is not None else ""


def forms(translation):
    """The texts of a translation: its plural forms, or itself."""
    numerus = translation.findall("numerusform")
    if numerus:
        return [text_of(f) for f in numerus]
    return [text_of(translation)]


def place_faults(source, numerus, translation):
    faults = []
    wanted = sorted(set(PLACE.findall(source)), key=int)
    for i, text in enumerate(forms(translation)):
        which = f" (plural form {i + 1})" if numerus else ""
        if not text:
            continue
        lost = [f"%{p}" for p in wanted if p not in PLACE.findall(text)]
        if lost:
            faults.append(f"drops {', '.join(lost)}{which}")
        if numerus and COUNT.search(source) and not COUNT.search(text):
            faults.append(f"drops %n{which}")
        if source.count("|") != text.count("|"):
            faults.append(f"has {text.count('|')} \"|\" where the text has {source.count('|')}{which}")
    return faults


def check(path, complete):
    problems = []
    tree = ET.parse(path)
    for context in tree.getroot().iter("context"):
        for message in context.iter("message"):
            source = text_of(message.find("source"))
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "unfinished"
            shown = source if len(source) <= 60 else source[:57] + "..."
            if kind in ("obsolete", "vanished"):
                if complete:
                    problems.append(f"obsolete: \"{shown}\"")
                continue
            if kind == "unfinished" or translation is None:
                if complete:
                    problems.append(f"unfinished: \"{shown}\"")
                continue
            numerus = message.get("numerus") == "yes"
            if not any(forms(translation)):
                problems.append(f"empty: \"{shown}\"")
            for fault in place_faults(source, numerus, translation):
                problems.append(f"\"{shown}\" {fault}")
    return problems


def refreshed_copy(path, folder):
    copy = os.path.join(folder, os.path.basename(path))
    shutil.copyfile(path, copy)
    subprocess.run([lupdate(), "-silent", "-locations", "none", "-tr-function-alias",
                    LUPDATE_ALIASES, "-extensions", "h", os.path.join(ROOT, "src", "platform"),
                    "-ts", copy], check=True)
    return copy


def main(argv):
    complete = []
    if argv[:1] == ["--file"] and len(argv) > 1:
        failed = False
        for path in argv[1:]:
            for problem in check(path, True):
                print(f"{path}: {problem}")
                failed = True
        return 1 if failed else 0
    if argv[:1] == ["--complete"]:
        complete = argv[1:]
    elif argv:
        print(__doc__, file=sys.stderr)
        return 2
    files = sorted(glob.glob(os.path.join(ROOT, "translations", "tabrix-pc_*.ts")))
    known = {os.path.basename(f)[len("tabrix-pc_"):-len(".ts")]: f for f in files}
    failed = False
    for language in complete:
        if language not in known:
            print(f"check-translations: no translations/tabrix-pc_{language}.ts", file=sys.stderr)
            failed = True
    with tempfile.TemporaryDirectory() as folder:
        for language, path in known.items():
            if language in complete:
                problems = check(refreshed_copy(path, folder), True)
            else:
                problems = check(path, False)
            for problem in problems:
                print(f"{os.path.relpath(path, ROOT)}: {problem}")
            failed = failed or bool(problems)
            state = "complete" if language in complete else "places kept"
            if not problems:
                print(f"check-translations: {language}: {state}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
