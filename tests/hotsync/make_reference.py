#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Turns a plain table file into the handheld's copy of it as a fetch must write it: every
# header field the handheld keeps set to a value of its own, a sort block, records with
# unique ids and flags, the seed the largest id. Written with Python's struct, not with
# the program's code, so that the test can disagree with it.
import struct
import sys

src, dst = sys.argv[1], sys.argv[2]
data = open(src, "rb").read()
count = struct.unpack(">H", data[76:78])[0]
entries = [struct.unpack(">IB3s", data[78 + 8 * i:86 + 8 * i]) for i in range(count)]
app_at = struct.unpack(">I", data[52:56])[0]
first_record = entries[0][0] if entries else len(data)
app = data[app_at:first_record]
records = []
for i, (offset, attr, _) in enumerate(entries):
    end = entries[i + 1][0] if i + 1 < count else len(data)
    records.append((attr, data[offset:end]))

sort = b"SORT\x00\x01\x02\x03"
ids = [0x00A00001 + 7 * i for i in range(count)]
# The last row is secret and dirty (0x10 | 0x40), its category kept.
flags = [attr | (0x50 if i == count - 1 else 0) for i, (attr, _) in enumerate(records)]

def seconds(year, month, day, hour, minute, second):
    # A Tabrix header date counts from 1970-01-01 01:00:00 local wall clock.
    import calendar
    return calendar.timegm((year, month, day, hour, minute, second)) - 3600

header = bytearray(data[:78])
struct.pack_into(">HH", header, 32, 0x0008 | 0x0010, 3)  # backup, OK to install newer; version 3
struct.pack_into(">IIII", header, 36, seconds(2025, 3, 4, 5, 6, 7),
                 seconds(2026, 11, 30, 23, 59, 58), seconds(2026, 12, 1, 8, 0, 0), 42)
list_end = 78 + 8 * count + 2
struct.pack_into(">II", header, 52, list_end, list_end + len(app))
struct.pack_into(">I", header, 68, max(ids) if ids else 0)
out = bytes(header)
at = list_end + len(app) + len(sort)
for (attr, body), uid, flag in zip(records, ids, flags):
    out += struct.pack(">IB", at, flag) + uid.to_bytes(3, "big")
    at += len(body)
out += b"\x00\x00" + app + sort + b"".join(body for _, body in records)
open(dst, "wb").write(out)
