#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs two builds of tabrix over the same generated and corrupted files and compares every
output: exit code, standard output, standard error and the files left behind, with the
header's dates masked. A change that should not touch what the command-line tool does
(a refactoring) must leave no difference.

Usage: compare-cli-output.py BEFORE_TABRIX AFTER_TABRIX [SEED]
"""
import os
import random
import shutil
import subprocess
import sys
import tempfile

DATES = slice(36, 44)  # creation and modification seconds of the database header


def mask(data):
    if len(data) >= DATES.stop:
        data = data[:DATES.start] + b"\0" * (DATES.stop - DATES.start) + data[DATES.stop:]
    return data


def random_csv(rnd):
    fields = rnd.randint(1, 22)
    letters = b"abcXYZ 019\xe9\x80"
    lines = [
        b",".join(bytes(rnd.choice(letters) for _ in range(rnd.randint(0, 12)))
                  for _ in range(fields))
        for _ in range(rnd.randint(0, 40) + 1)
    ]
    data = bytearray(b"\r\n".join(lines))
    if data and rnd.random() < 0.3:
        for _ in range(rnd.randint(1, 5)):
            data[rnd.randrange(len(data))] = rnd.choice(b'abcXYZ 019,;\t"\r\n\xe9\x80\x00\x1a')
    return bytes(data)


def corrupted(rnd, data):
    data = bytearray(data)
    kind = rnd.random()
    if kind < 0.4 and data:
        for _ in range(rnd.randint(1, 6)):
            data[rnd.randrange(len(data))] = rnd.randrange(256)
    elif kind < 0.7 and data:
        data = data[:rnd.randrange(len(data))]
    else:
        data += bytes(rnd.randrange(256) for _ in range(rnd.randint(1, 50)))
    return bytes(data)


class Comparison:
    def __init__(self, before, after, work):
        self.programs = {"before": before, "after": after}
        self.work = work
        self.cases = 0
        self.differences = 0

    def run(self, label, args, files):
        """Runs `args` with both programs in a folder holding `files`; returns the files the
        second one left."""
        results = {}
        for side, program in self.programs.items():
            folder = os.path.join(self.work, side)
            shutil.rmtree(folder, ignore_errors=True)
            os.makedirs(folder)
            for name, content in files.items():
                with open(os.path.join(folder, name), "wb") as f:
                    f.write(content)
            done = subprocess.run([program] + args, cwd=folder, capture_output=True, timeout=60)
            left = {}
            for name in sorted(os.listdir(folder)):
                with open(os.path.join(folder, name), "rb") as f:
                    content = f.read()
                left[name] = mask(content) if name.endswith((".pdb", ".pd_")) else content
            out = mask(done.stdout) if args[-1] == "-" else done.stdout
            results[side] = (done.returncode, out, done.stderr.replace(folder.encode(), b"DIR"),
                             left)
        self.cases += 1
        if results["before"] != results["after"]:
            self.differences += 1
            print("DIFFERENT", label, args, results["before"][:3], results["after"][:3])
        return results["after"][3]


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    rnd = random.Random(int(sys.argv[3]) if len(sys.argv) == 4 else 28)
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    with tempfile.TemporaryDirectory() as work:
        comparison = Comparison(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), work)
        tables = []
        corpus = os.path.join(root, "fuzz", "corpus", "fuzz_pdb_reader")
        for name in sorted(os.listdir(corpus)):
            with open(os.path.join(corpus, name), "rb") as f:
                tables.append(f.read())
        for i in range(120):
            left = comparison.run("import%d" % i, ["import", "in.csv", "out.pdb"],
                                  {"in.csv": random_csv(rnd)})
            if "out.pdb" in left:
                tables.append(left["out.pdb"])
        files = tables + [corrupted(rnd, t) for t in tables for _ in range(3)]
        for i, table in enumerate(files):
            given = {"t.pdb": table, "old.pdb": b"previous"}
            for label, args in (("info", ["info", "t.pdb"]),
                                ("json", ["info", "t.pdb", "--json"]),
                                ("copy", ["copy", "t.pdb", "old.pdb"]),
                                ("copy-no-backup", ["copy", "t.pdb", "n.pdb", "--no-backup"]),
                                ("export", ["export", "t.pdb", "out.csv"]),
                                ("stdout", ["copy", "t.pdb", "-"])):
                comparison.run("%s%d" % (label, i), args, given)
        print("files %d, cases %d, different %d" %
              (len(files), comparison.cases, comparison.differences))
        sys.exit(1 if comparison.differences else 0)


if __name__ == "__main__":
    main()
