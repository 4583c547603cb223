#!/usr/bin/env python3
"""Reads and writes CSV with Python's csv module and its default dialect, for the tests that
check Tabrix's RFC 4180 files against it.

Tables travel on standard input and output as one line per row, each cell as "x" followed by
the hex digits of its UTF-8 bytes, cells separated by a space. Several tables on standard
output are separated by a line holding "=".

  python_csv.py write ENCODING FILE [ENCODING FILE]...
      writes the table on standard input into each FILE
  python_csv.py read ENCODING comma|semicolon|tab FILE [ENCODING DELIMITER FILE]...
      prints each FILE as a table
"""
import csv
import sys

DELIMITERS = {"comma": ",", "semicolon": ";", "tab": "\t"}


def encode_row(row):
    return " ".join("x" + cell.encode("utf-8").hex() for cell in row)


def decode_row(line):
    return [bytes.fromhex(cell[1:]).decode("utf-8") for cell in line.split(" ")]


def write(arguments):
    rows = [decode_row(line) for line in sys.stdin.read().splitlines()]
    for i in range(0, len(arguments), 2):
        encoding, path = arguments[i : i + 2]
        with open(path, "w", encoding=encoding, newline="") as file:
            csv.writer(file).writerows(rows)


def read(arguments):
    for i in range(0, len(arguments), 3):
        encoding, delimiter, path = arguments[i : i + 3]
        if i > 0:
            print("=")
        with open(path, encoding=encoding, newline="") as file:
            for row in csv.reader(file, delimiter=DELIMITERS[delimiter]):
                print(encode_row(row))


def main():
    command = sys.argv[1]
    if command == "write" and len(sys.argv) % 2 == 0:
        write(sys.argv[2:])
    elif command == "read" and len(sys.argv) % 3 == 2:
        read(sys.argv[2:])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
