# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole round of work on a table by keys alone, as a user without a mouse does it, in
tabrix-pc under an X server and window manager of the test's own (keys sent by xdotool):
open the file named on the command line, move with the arrow keys, type over a cell, save
with Ctrl+S, find a record with the Find dialog, change the cell found, save again; then
the saved file is read here, byte by byte, without the program's own code.
Usage: keyboard_round.py BUILD_DIR   (TABRIX_SHOTS=FOLDER: a screenshot of the end there)"""
import os
import struct
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xsession  # noqa: E402

xsession.need_programs()
build = os.path.abspath(sys.argv[1])


def records(path):
    """The cells of each data record of the database, in the file's order. The record list
    follows the 78-byte header, 8 bytes an entry (offset, attributes, id); the low four bits
    of the attributes are the category, 2 for the data records. A data record is 7 bytes of
    its own, then per cell an index byte, the text and a NUL, then 0xFF."""
    data = open(path, "rb").read()
    count = struct.unpack(">H", data[76:78])[0]
    entries = [struct.unpack(">IB", data[78 + 8 * i:83 + 8 * i]) for i in range(count)]
    ends = [offset for offset, _ in entries[1:]] + [len(data)]
    rows = []
    for (start, attributes), end in zip(entries, ends):
        if attributes & 0x0F != 2:
            continue
        body, cells, at = data[start:end], [], 7
        while at < len(body) and body[at] != 0xFF:
            stop = body.index(b"\0", at + 1)
            cells.append(body[at + 1:stop].decode("cp1252"))
            at = stop + 1
        rows.append(cells)
    return rows


def saved_as(path, want, seconds=10):
    """The records of the file once they are `want`, or as they are after `seconds`."""
    end = time.monotonic() + seconds
    while True:
        got = records(path)
        if got == want or time.monotonic() > end:
            return got
        time.sleep(0.2)


def main():
    with xsession.Session() as s:
        table = os.path.join(s.work, "towns.pdb")
        text = os.path.join(s.work, "towns.txt")
        with open(text, "wb") as f:
            f.write(b'"Name","City"\r\n"Ann","Oslo"\r\n"Bob","Rome"\r\n"Cid","Lima"\r\n')
        subprocess.run([os.path.join(build, "tabrix"), "import", "--no-backup", text, table],
                       check=True)
        # The records keep their order: Ann, Bob, Cid.
        want_first = records(table)
        want_first[1][1] = "Paris"
        want_last = [row[:] for row in want_first]
        want_last[2][0] = "Cyd"

        s.start_app(os.path.join(build, "tabrix-pc"), table)
        main_window = s.window("^Tabrix-PC")
        s.focus(main_window)
        # The cursor starts on Ann's name: down to Bob, right to his city, type over it.
        s.keys("Down", "Right")
        s.type("Paris")
        s.keys("Return")
        s.keys("ctrl+s")
        after_save = saved_as(table, want_first)
        # Find Cid with the Find dialog, close it, and type over the name found.
        s.keys("ctrl+f")
        finder = s.window("^Find$")
        s.focus(finder)
        s.type("Cid")
        s.keys("Return")
        s.keys("Escape")
        s.focus(main_window)
        s.type("Cyd")
        s.keys("Return")
        s.keys("ctrl+s")
        saved = saved_as(table, want_last)
        if os.environ.get("TABRIX_SHOTS"):
            s.shot(os.path.join(os.environ["TABRIX_SHOTS"], "keyboard-round.png"))
        log = s.app_log()

    failures = 0
    for what, got, want in (("after Ctrl+S", after_save, want_first),
                            ("after Find and Ctrl+S", saved, want_last)):
        if got == want:
            print(f"keyboard_round: {what}: {got}")
        else:
            print(f"keyboard_round: {what}: saved {got}, not {want}", file=sys.stderr)
            failures += 1
    if failures:
        print(log, file=sys.stderr)
    return 1 if failures else 0


sys.exit(main())
