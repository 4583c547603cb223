#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# What Python's codecs make of a code page's bytes, the reference the code-page tests hold
# the program's conversion against.
#
#   python_codecs.py CODEC          every byte and (for a double-byte codec) every pair from
#                                   0x81..0xFE and 0x40..0xFE, one a line: "HEX CODEPOINT"
#                                   (hexadecimal), or "HEX -" when the codec rejects it
#   python_codecs.py CODEC encode   reads UTF-8 text lines from stdin, writes each line's
#                                   bytes in hex ("-" when the codec cannot hold all of it)
import sys

codec = sys.argv[1]
if len(sys.argv) > 2 and sys.argv[2] == "encode":
    for line in sys.stdin.buffer.read().decode("utf-8").split("\n"):
        if not line:
            continue
        try:
            print(line.encode(codec).hex())
        except UnicodeEncodeError:
            print("-")
    sys.exit(0)

double = codec in ("cp932", "gbk", "cp949", "cp950")
sequences = [bytes([b]) for b in range(256)]
if double:
    sequences += [bytes([a, b]) for a in range(0x81, 0xFF) for b in range(0x40, 0xFF)]
out = []
for s in sequences:
    try:
        text = s.decode(codec)
    except UnicodeDecodeError:
        out.append(s.hex() + " -")
        continue
    if len(text) == 1:
        out.append("%s %x" % (s.hex(), ord(text)))
sys.stdout.write("\n".join(out) + "\n")
