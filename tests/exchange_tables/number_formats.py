#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes an .xlsx (with openpyxl) whose rows hold a number format code and a number shown in
# that format, for LibreOffice to say which text each shows.
# Usage: number_formats.py OUT.xlsx
import sys

import openpyxl

CASES = [
    ("General", 0.5), ("General", 1234567), ("General", 1 / 3), ("General", 1e20),
    ("General", -2.5), ("General", 1e-7), ("General", 123456789012345678),
    ("0", 2.5), ("0", -2.5), ("0.00", 3.14159), ("#,##0", 1234567.891),
    ("#,##0.00", -1234.5), ("0%", 0.125), ("0.00%", 0.5), ("0.00E+00", 12345),
    ("0.00E+00", 0.000123), ("##0.0E+0", 12345), ("# ?/?", 1.5), ("# ??/??", 0.3333),
    ("?/8", 0.375), ("yyyy-mm-dd", 46391), ("m/d/yyyy", 46391), ("d-mmm-yy", 46391),
    ("mmmm d, yyyy", 46391), ("dddd", 46391), ("ddd dd mmm", 46391), ("h:mm AM/PM", 0.65625),
    ("h:mm:ss", 0.5001), ("[h]:mm:ss", 1.5), ("mm:ss.0", 0.000123), ("yyyy-mm-dd hh:mm", 46391.5),
    ('"$"#,##0.00', 1234.5), ("#,##0.00 [$€-407]", 1234.5), ("0.00;[Red]-0.00", -3),
    ('0;(0);"zero"', 0), ('0;(0);"zero"', -7), ("000-00-0000", 123456789), ("@", 5),
    ("0.0,,", 1234567), ("#.##", 0.5), ("00000", 42), ("0.0", 0.05), ("0.000", -0.0004),
    ('[<1000]0;#,##0', 123456), ("#,##0_);(#,##0)", -1234), ("dd/mm/yy", 45000.25),
]

book = openpyxl.Workbook()
sheet = book.active
sheet.append(["Format", "Shown"])
for row, (code, value) in enumerate(CASES, start=2):
    sheet.cell(row=row, column=1, value=code).number_format = "@"
    cell = sheet.cell(row=row, column=2, value=value)
    cell.number_format = code
book.save(sys.argv[1])
