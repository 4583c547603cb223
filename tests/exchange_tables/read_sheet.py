#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads a spreadsheet or CSV file with readers that are not Tabrix-PC's (openpyxl, odfpy,
# Python's csv) and prints its first sheet as JSON: {"rows": [[cell, ...], ...], "meta": {...}}
# with every cell as a string ("" for an empty one) and line breaks inside cells as LF.
# Usage: read_sheet.py xlsx|ods|csv FILE
import csv
import json
import sys
import zipfile


def read_xlsx(path):
    import openpyxl

    book = openpyxl.load_workbook(path)
    sheet = book.worksheets[0]
    rows = [["" if c.value is None else str(c.value) for c in row] for row in sheet.iter_rows()]
    header = [c for c in next(sheet.iter_rows(), []) if c.value is not None]
    types = sorted({c.data_type for row in sheet.iter_rows() for c in row if c.value is not None})
    letters = [openpyxl.utils.get_column_letter(i + 1) for i in range(sheet.max_column)]
    meta = {
        "sheet": sheet.title,
        "widths": [sheet.column_dimensions[letter].width for letter in letters],
        "frozen": sheet.freeze_panes,
        "header_bold": all(c.font.b for c in header),
        "types": types,
    }
    return rows, meta


def read_ods(path):
    from odf import table, teletype, text
    from odf.namespaces import FONS, OFFICENS, STYLENS, TABLENS
    from odf.opendocument import load

    document = load(path)
    sheet = document.spreadsheet.getElementsByType(table.Table)[0]
    bold_styles = set()
    for style in document.automaticstyles.childNodes:
        for props in style.childNodes:
            if props.attributes.get((FONS, "font-weight")) == "bold":
                bold_styles.add(style.getAttribute("name"))
    widths = {}
    for style in document.automaticstyles.childNodes:
        for props in style.childNodes:
            width = props.attributes.get((STYLENS, "column-width"))
            if width:
                widths[style.getAttribute("name")] = float(width.rstrip("in"))
    columns = [widths.get(c.getAttribute("stylename"))
               for c in sheet.getElementsByType(table.TableColumn)]
    rows = []
    header_bold = True
    types = set()
    for row in sheet.getElementsByType(table.TableRow):
        cells = []
        for cell in row.getElementsByType(table.TableCell):
            lines = [teletype.extractText(p) for p in cell.getElementsByType(text.P)]
            repeat = int(cell.attributes.get((TABLENS, "number-columns-repeated"), 1))
            value_type = cell.attributes.get((OFFICENS, "value-type"))
            if lines:
                types.add(value_type)
            if not rows and lines and cell.getAttribute("stylename") not in bold_styles:
                header_bold = False
            cells.extend(["\n".join(lines)] * repeat)
        rows.append(cells)
    settings = zipfile.ZipFile(path).read("settings.xml").decode()
    meta = {
        "sheet": sheet.getAttribute("name"),
        "widths": columns,
        "frozen": 'config:name="VerticalSplitPosition" config:type="int">1<' in settings,
        "header_bold": header_bold,
        "types": sorted(types),
    }
    return rows, meta


def read_csv(path):
    with open(path, newline="", encoding="utf-8") as f:
        return [[cell.replace("\r\n", "\n") for cell in row] for row in csv.reader(f)], {}


kind, path = sys.argv[1], sys.argv[2]
rows, meta = {"xlsx": read_xlsx, "ods": read_ods, "csv": read_csv}[kind](path)
print(json.dumps({"rows": rows, "meta": meta}))
