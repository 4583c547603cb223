#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a form (src/*/ui/) or a command (src/*/commands/) holds a string literal a user
could see: such texts live as named constants in src/platform/Texts*.h, so that one place
holds every text to translate. A literal passes when it holds no word (two letters in a row),
when it is an object name, a key sequence or a style sheet by its context, or when
scripts/check-texts.allow lists it.
Usage: scripts/check-texts.py [FILE...]   (no files: every file of src/*/ui and src/*/commands)"""
import glob
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WORD = re.compile(r"[A-Za-z]{2}")
# Object names as the forms give them: B_Save, Label1, GroupBox2, MainForm.
OBJECT_NAME = re.compile(r"^(?:[A-Za-z]\w*_\w+|[A-Za-z]+\d+|[A-Z][a-z]+(?:[A-Z][a-z0-9]*)+)$")
# Calls whose literal argument names a thing for the program, not for the user.
KEY_CALLS = re.compile(
    r"(?:setObjectName|findChild<[^>]*>|setProperty|property|QKeySequence|setStyleSheet|"
    r"QSettings\w*|value|setValue|contains|remove)\s*\(\s*$")


def literal_runs(text):
    """Yields (start, end, line, value, prefix_start) for each run of adjacent string literals,
    skipping comments, character literals and preprocessor lines."""
    i, n, line = 0, len(text), 1
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
        elif text.startswith("//", i) or (c == "#" and text[:i].rstrip(" \t").endswith(("\n", ""))
                                         and (i == 0 or text[text.rfind("\n", 0, i) + 1:i].strip() == "")):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            line += text.count("\n", i, j)
            i = j
        elif c == "'":
            j = i + 1
            while j < n and text[j] != "'":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
        elif c == '"':
            start, start_line, parts = i, line, []
            while True:
                j = i + 1
                while text[j] != '"':
                    j += 2 if text[j] == "\\" else 1
                parts.append(text[i + 1:j])
                i = j + 1
                k = i
                while k < n and text[k] in " \t\n":
                    k += 1
                if k < n and text[k] == '"':
                    line += text.count("\n", i, k)
                    i = k
                    continue
                break
            yield start, i, start_line, "".join(parts)
        elif c.isalnum() or c == "_":
            j = i
            while j < n and (text[j].isalnum() or text[j] == "_"):
                j += 1
            i = j
        else:
            i += 1


def load_allow():
    allowed = []
    with open(os.path.join(ROOT, "scripts", "check-texts.allow"), encoding="utf-8") as f:
        for raw in f:
            raw = raw.rstrip("\n")
            if not raw.strip() or raw.startswith("#"):
                continue
            path, _, pattern = raw.partition("\t")
            allowed.append((path, re.compile(pattern)))
    return allowed


def regions(text, names):
    """Line ranges of the bodies of the named member functions."""
    out = []
    for name in names:
        m = re.search(r"^\S.*::" + name + r"\(\)[^;{]*\{", text, re.M)
        if not m:
            continue
        depth, i = 0, m.end() - 1
        while i < len(text):
            depth += {"{": 1, "}": -1}.get(text[i], 0)
            if depth == 0:
                break
            i += 1
        out.append((text.count("\n", 0, m.start()) + 1, text.count("\n", 0, i) + 1))
    return out


def user_visible(path, text, start, value, allowed):
    if not WORD.search(value):
        return False
    if OBJECT_NAME.match(value) and "ui/" in path:
        return False
    if KEY_CALLS.search(text[max(0, start - 60):start]):
        return False
    rel = os.path.relpath(path, ROOT)
    for glob_path, pattern in allowed:
        if (glob_path == "*" or glob_path == rel) and pattern.fullmatch(value):
            return False
    return True


def main(argv):
    files = argv or sorted(glob.glob(os.path.join(ROOT, "src/*/ui/*.[ch]*")) +
                           glob.glob(os.path.join(ROOT, "src/*/commands/*.[ch]*")))
    allowed = load_allow()
    found = 0
    for path in files:
        with open(path, encoding="latin-1") as f:
            text = f.read()
        skip = []
        for entry, pattern in allowed:
            if entry == os.path.relpath(path, ROOT) and pattern.pattern.startswith("@body "):
                skip += regions(text, pattern.pattern[6:].split())
        for start, _end, line, value in literal_runs(text):
            if any(a <= line <= b for a, b in skip):
                continue
            if user_visible(path, text, start, value, allowed):
                print(f"{os.path.relpath(path, ROOT)}:{line}: \"{value}\"")
                found += 1
    if found:
        print(f"check-texts: {found} text(s) outside src/platform/Texts*.h", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
