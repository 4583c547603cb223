#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes spreadsheet files of particular shapes and hostile ones, with Python's zipfile and
# openpyxl, for the import tests.
# Usage: make_sheet.py KIND OUT
import sys
import zipfile
import zlib

ODS_MIME = "application/vnd.oasis.opendocument.spreadsheet"
NS = ('xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
      'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
      'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"')


def ods(path, body, prolog=""):
    """An .ods whose content.xml holds `body` inside office:spreadsheet."""
    with zipfile.ZipFile(path, "w") as z:
        z.writestr(zipfile.ZipInfo("mimetype"), ODS_MIME, compress_type=zipfile.ZIP_STORED)
        z.writestr("content.xml", '<?xml version="1.0" encoding="UTF-8"?>' + prolog +
                   f"<office:document-content {NS}><office:body><office:spreadsheet>" + body +
                   "</office:spreadsheet></office:body></office:document-content>",
                   compress_type=zipfile.ZIP_DEFLATED)
        z.writestr("META-INF/manifest.xml", "<manifest/>")


def cell(text):
    return f'<table:table-cell office:value-type="string"><text:p>{text}</text:p></table:table-cell>'


def xlsx_with_sheet(path, sheet_xml_chunks):
    """An .xlsx whose one sheet's XML is streamed from `sheet_xml_chunks`."""
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("[Content_Types].xml", '<Types xmlns="http://schemas.openxmlformats.org/'
                   'package/2006/content-types"><Override PartName="/xl/workbook.xml" '
                   'ContentType="application/vnd.openxmlformats-officedocument.'
                   'spreadsheetml.sheet.main+xml"/></Types>')
        z.writestr("_rels/.rels", '<Relationships xmlns="http://schemas.openxmlformats.org/'
                   'package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.'
                   'openxmlformats.org/officeDocument/2006/relationships/officeDocument" '
                   'Target="xl/workbook.xml"/></Relationships>')
        z.writestr("xl/workbook.xml", '<workbook xmlns="http://schemas.openxmlformats.org/'
                   'spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/'
                   'officeDocument/2006/relationships"><sheets><sheet name="Big" sheetId="1" '
                   'r:id="rId1"/></sheets></workbook>')
        z.writestr("xl/_rels/workbook.xml.rels", '<Relationships xmlns="http://schemas.'
                   'openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" '
                   'Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/'
                   'worksheet" Target="worksheets/sheet1.xml"/></Relationships>')
        with z.open("xl/worksheets/sheet1.xml", "w", force_zip64=True) as f:
            f.write(b'<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/'
                    b'main"><sheetData>')
            for chunk in sheet_xml_chunks:
                f.write(chunk)
            f.write(b"</sheetData></worksheet>")


def shapes_xlsx(path):
    import openpyxl
    from openpyxl.styles import Font

    book = openpyxl.Workbook()
    first = book.active
    first.title = "Notes"
    first.append(["only", "a note"])
    second = book.create_sheet("People")
    second["B3"] = "Name"  # two empty rows and an empty column before the table
    second["C3"] = "A field name of more than twenty characters"
    second["B4"] = "Ann"
    second["C4"] = "x" * 1500
    second["B6"] = "Bob"  # an empty row between the records stays
    second.merge_cells("C6:D7")
    second["C6"] = "merged"
    second["F20"].font = Font(bold=True)  # a styled empty cell far away adds nothing
    book.save(path)


def main():
    kind, path = sys.argv[1], sys.argv[2]
    if kind == "shapes-xlsx":
        shapes_xlsx(path)
    elif kind == "shapes-ods":
        # Rows and columns repeated as LibreOffice writes them, a comment, spaces kept and
        # white space to fold.
        ods(path, '<table:table table:name="Sheet1"><table:table-column '
            'table:number-columns-repeated="1024"/><table:table-row>' + cell("A") +
            cell("B") + '<table:table-cell table:number-columns-repeated="1022"/>'
            '</table:table-row><table:table-row>' + cell("x<text:s text:c=\"2\"/>y") +
            '<table:table-cell office:value-type="float" office:value="0.5">'
            '<office:annotation><text:p>a comment</text:p></office:annotation>'
            '<text:p>50%</text:p></table:table-cell></table:table-row>'
            '<table:table-row>' + cell("  folded \n  text ") + '</table:table-row>'
            '<table:table-row table:number-rows-repeated="1048574"><table:table-cell '
            'table:number-columns-repeated="1024"/></table:table-row></table:table>')
    elif kind == "doctype-ods":
        laughs = '<!DOCTYPE d [<!ENTITY a "aaaaaaaaaa">' + "".join(
            f'<!ENTITY {chr(98 + i)} "' + f"&{chr(97 + i)};" * 10 + '">' for i in range(9)) + "]>"
        ods(path, '<table:table table:name="S"><table:table-row>' + cell("&j;") + cell("b") +
            "</table:table-row></table:table>", prolog=laughs)
    elif kind == "bomb-ods":
        # content.xml inflates to 300 MiB of spaces from about 300 KiB.
        with zipfile.ZipFile(path, "w") as z:
            z.writestr(zipfile.ZipInfo("mimetype"), ODS_MIME, compress_type=zipfile.ZIP_STORED)
            info = zipfile.ZipInfo("content.xml")
            info.compress_type = zipfile.ZIP_DEFLATED
            with z.open(info, "w", force_zip64=True) as f:
                f.write(f'<?xml version="1.0"?><office:document-content {NS}>'.encode())
                block = b" " * (1 << 20)
                for _ in range(300):
                    f.write(block)
                f.write(b"</office:document-content>")
    elif kind == "million-rows-xlsx":
        xlsx_with_sheet(path, (f'<row r="{r}"><c r="A{r}" t="inlineStr"><is><t>x</t></is></c>'
                               f"</row>".encode() for r in range(1, 1000001)))
    elif kind == "million-rows-ods":
        ods(path, '<table:table table:name="S"><table:table-row>' + cell("Name") +
            '</table:table-row><table:table-row table:number-rows-repeated="1000000">' +
            cell("x") + "</table:table-row></table:table>")
    elif kind == "big-cell-xlsx":
        # A cell of 100 MiB.
        def chunks():
            yield b'<row r="1"><c r="A1" t="inlineStr"><is><t>Name</t></is></c></row>'
            yield b'<row r="2"><c r="A2" t="inlineStr"><is><t>'
            block = b"x" * (1 << 20)
            for _ in range(100):
                yield block
            yield b"</t></is></c></row>"
        xlsx_with_sheet(path, chunks())
    elif kind.startswith("records-ods-"):
        # A header and N records, the records one row repeated.
        count = int(kind[len("records-ods-"):])
        ods(path, '<table:table table:name="S"><table:table-row>' + cell("Name") +
            f'</table:table-row><table:table-row table:number-rows-repeated="{count}">' +
            cell("x") + "</table:table-row></table:table>")
    elif kind == "wide-ods":
        ods(path, '<table:table table:name="S"><table:table-row>' +
            "".join(cell(f"F{i}") for i in range(21)) + '</table:table-row><table:table-row>' +
            cell("x") + "</table:table-row></table:table>")
    else:
        sys.exit("unknown kind " + kind)


main()
