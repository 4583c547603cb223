// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/SpreadsheetImport.h"

#include "exchange/CellText.h"
#include "exchange/ImportPasses.h"
#include "exchange/SpreadsheetReaders.h"
#include "exchange/WrapMessage.h"
#include "platform/Paths.h"
#include "table/DateTime.h"
#include "table/TDB.h"

#include <algorithm>
#include <new>

namespace tabrix {

namespace {

// Turns the bytes of a zip-packed spreadsheet into the rows of a grid. ReadSpreadsheetFile reads
// the file and passes the bytes to ReadSpreadsheetBytes, which looks at the leading bytes, opens
// the archive and has ContentOf tell its kind. ReadArchive then lets the format's reader fill a
// SheetCells, and LoadSheet converts that to the code page and puts it in the grid. The grid is
// changed only in the last steps of LoadSheet, so every refusal before them leaves it as it was.
constexpr std::string_view OdsMimeType = "application/vnd.oasis.opendocument.spreadsheet";

// Ods and Xlsx go on to a reader; each of the other three ends in a refusal with its own wording.
enum class Content { Ods, Xlsx, OtherOpenDocument, OtherOffice, OtherZip };

const char* Described(TableFileFormat format) {
    return format == TableFileFormat::Ods ? "an OpenDocument spreadsheet (.ods)"
                                          : "an Excel workbook (.xlsx)";
}

// The longer spreadsheet prefix is tested before the general OpenDocument one, which it also
// begins with. When the mimetype entry cannot be read or names something else, the Office parts
// decide.
Content ContentOf(const ZipArchive& archive) {
    std::string mimeType;
    if (archive.ReadAll("mimetype", 256, mimeType) == ZipArchive::Read::Done) {
        if (mimeType.rfind(OdsMimeType, 0) == 0) {
            return Content::Ods; // a template (…spreadsheet-template) reads the same
        }
        if (mimeType.rfind("application/vnd.oasis.opendocument.", 0) == 0) {
            return Content::OtherOpenDocument;
        }
    }
    if (archive.Has("xl/workbook.xml")) {
        return Content::Xlsx;
    }
    // Reached when no workbook part lies at the usual path: the list of content types can still
    // name one stored elsewhere. A list that cannot be read counts as another Office file.
    if (archive.Has("[Content_Types].xml")) {
        std::string types;
        if (archive.ReadAll("[Content_Types].xml", 1 << 20, types) == ZipArchive::Read::Done &&
            types.find("spreadsheetml.sheet.main") != std::string::npos) {
            return Content::Xlsx;
        }
        return Content::OtherOffice;
    }
    return Content::OtherZip;
}

// The reason is a clause without a full stop, as the sentence is closed here. The text is kept
// both wrapped, for a message box, and in one line.
ImportOutcome Refused(const SpreadsheetRequest& request, const std::string& reason) {
    const std::string text = "Import cannot read " + request.displayName + ": " + reason + ".";
    ImportOutcome refused;
    refused.kind = ImportOutcome::FormatProblem;
    refused.message = WrapMessage(text, "\r\n", "\t -.", 80);
    refused.unwrapped = text;
    return refused;
}

// At most `limit` characters (code points) of a cell, line breaks as CR LF, never half of
// one; true when it was longer.
bool KeepCharacters(std::string_view utf8, std::size_t limit, std::string& kept) {
    kept.clear();
    std::size_t characters = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') {
                ++i;
            }
            // A line break counts as two characters and goes in whole or not at all: with a limit
            // of 20 and 19 kept, 19 + 2 is over, so the text ends before the break.
            if (characters + 2 > limit) {
                return true;
            }
            kept += "\r\n";
            characters += 2;
            continue;
        }
        // Only the first byte of a code point is counted and tested against the limit. If the 20th
        // of 20 characters is C3 A9, C3 raises the count to 20, A9 is still appended, and the next
        // first byte ends the text.
        const bool starts = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        if (starts) {
            if (characters == limit) {
                return true;
            }
            ++characters;
        }
        kept += c;
    }
    return false;
}

// Works in two passes: all cells are converted into packed rows first, and only then is the grid
// resized and filled, so running out of memory while converting does not leave a half-filled
// table.
ImportOutcome LoadSheet(const SheetCells& cells, CodePage page, TStringGrid& grid) {
    const std::int64_t rows = cells.RowCount();
    const std::int64_t fields = cells.ColumnCount();
    // The row of field names is counted too: at least one record must follow it, and the upper
    // limit is one more than MaxRecords.
    if (rows < 2 || fields > MaxFields || rows > MaxRecords + 1) {
        ImportCheck check;
        check.problem = ImportProblem::Limits;
        check.expected = fields - 1;
        check.rows = rows;
        const std::string text = ImportProblemText(check);
        ImportOutcome refused;
        refused.kind = ImportOutcome::FormatProblem;
        refused.message = WrapMessage(text, "\r\n", "\t -.", 80);
        refused.unwrapped = text;
        return refused;
    }
    ImportOutcome loaded;
    loaded.kind = ImportOutcome::Loaded;
    std::vector<PackedRow> packed;
    packed.reserve(static_cast<std::size_t>(rows));
    // Entry 0 belongs to the grid's number column and stays empty, so sheet column c, counted from
    // 0, goes to entry c + 1.
    std::vector<std::string> texts(static_cast<std::size_t>(fields) + 1);
    std::vector<std::string_view> views(texts.size());
    std::string kept;
    for (std::int64_t r = 0; r < rows; ++r) {
        for (std::int64_t c = 0; c < fields; ++c) {
            const std::string_view utf8 =
                cells.Text(static_cast<std::size_t>(r), static_cast<std::size_t>(c));
            const bool names = r == 0;
            const std::size_t limit = names ? MaxFieldNameLength : MaxTypedCellLength;
            bool cut = KeepCharacters(utf8, limit, kept);
            AnsiConversion converted = CellFromUtf8(kept, page);
            // KeepCharacters counted characters, this counts bytes: a field name of 20 two-byte
            // characters comes to 40 bytes, and about half of them stay.
            if (converted.text.size() > limit) {
                // A character of a double-byte page takes two bytes: the cell keeps what
                // fits, never half a character or half a line break.
                std::size_t fit = page.FittingLength(converted.text, limit);
                // With a limit of 1000, a CR at index 999 and its LF at 1000, fit drops to 999 so
                // that no lone CR ends the cell.
                if (fit > 0 && converted.text[fit - 1] == '\r' && fit < converted.text.size() &&
                    converted.text[fit] == '\n') {
                    --fit;
                }
                converted.text.resize(fit);
                cut = true;
            }
            if (cut) {
                if (names) {
                    ++loaded.namesCut;
                } else if (loaded.cut.count++ == 0) {
                    loaded.cut.record = r;
                    loaded.cut.field = c + 1;
                }
            }
            // Has to come before the count is raised below, since a count of zero is the sign that
            // no earlier cell lost a character.
            if (converted.lost > 0 && loaded.lost.count == 0) {
                loaded.lost.record = r;
                loaded.lost.field = c + 1;
            }
            loaded.lost.count += converted.lost;
            texts[static_cast<std::size_t>(c) + 1] = std::move(converted.text);
            // Taken only after the move, so that it points into the string that now owns the text.
            views[static_cast<std::size_t>(c) + 1] = texts[static_cast<std::size_t>(c) + 1];
        }
        packed.push_back(PackedRow::FromCells(views));
    }
    const TableChangeBatch batch(grid); // a new table: told once
    grid.SetRowCount(0);
    // One column more than the sheet has, to match the fields + 1 cells of each packed row. The
    // limits checked at the start keep both counts within an int.
    grid.SetColCount(static_cast<int>(fields) + 1);
    grid.SetRowCount(static_cast<int>(rows));
    for (std::int64_t r = 0; r < rows; ++r) {
        grid.ReplaceRow(static_cast<int>(r), std::move(packed[static_cast<std::size_t>(r)]));
    }
    grid.SetColWidth(0, NumberColumnWidth);
    for (int c = 1; c < grid.ColCount(); ++c) {
        grid.SetColWidth(c, NewFieldWidth);
    }
    // Record 1 exists, as a sheet of fewer than two rows was refused above.
    grid.SetCol(1);
    grid.SetRow(1);
    return loaded;
}

ImportOutcome ReadArchive(const ZipArchive& archive, const SpreadsheetRequest& request,
                          TableFileFormat format, TStringGrid& grid) {
    SheetCells cells;
    // An empty text from a reader means success. The format has to be Ods or Xlsx, because any
    // other value would go to the workbook reader.
    const std::string problem = format == TableFileFormat::Ods
                                    ? ReadOdsSheet(archive, request.sheet, cells)
                                    : ReadXlsxSheet(archive, request.sheet, cells);
    if (!problem.empty()) {
        return Refused(request, problem);
    }
    if (cells.OutOfOrder()) {
        return Refused(request, "its rows are out of order");
    }
    return LoadSheet(cells, request.page, grid);
}

} // namespace

// Returns an index from 0. A number within range wins over a sheet of that name; out of range it
// is tried as a name, so "2024" finds the sheet called 2024 in a workbook of five.
int ChooseSheet(const std::vector<std::string>& names, const std::string& asked) {
    if (asked.empty()) {
        return names.empty() ? -1 : 0;
    }
    // At most nine digits, so the largest value, 999999999, fits an int and std::stoi cannot
    // throw.
    if (asked.size() < 10 &&
        std::all_of(asked.begin(), asked.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        const int place = std::stoi(asked);
        if (place >= 1 && place <= static_cast<int>(names.size())) {
            return place - 1;
        }
    }
    const auto named = std::find(names.begin(), names.end(), asked);
    return named == names.end() ? -1 : static_cast<int>(named - names.begin());
}

std::string NoSuchSheet(const std::vector<std::string>& names, const std::string& asked) {
    std::string list;
    for (std::size_t i = 0; i < names.size() && i < 10; ++i) {
        list += (i > 0 ? ", \"" : "\"") + names[i] + "\"";
    }
    if (names.size() > 10) {
        list += " ...";
    }
    return "it has no sheet \"" + asked + "\" (its sheets: " + list + ")";
}

ImportOutcome ReadSpreadsheetBytes(std::string bytes, const SpreadsheetRequest& request,
                                   TStringGrid& grid) {
    // The format asked for goes before the one the extension names. With neither, both kinds of
    // spreadsheet are accepted.
    const std::optional<TableFileFormat> expected =
        request.format ? request.format : SpreadsheetFormatNamedBy(request.path);
    const std::string expectedText =
        expected ? std::string(Described(*expected)) : std::string("a spreadsheet");
    if (bytes.size() > MaxSpreadsheetFile) {
        return Refused(request,
                       "it is larger than " + std::to_string(MaxSpreadsheetFile >> 20) + " MiB");
    }
    // Tested before the zip signature, or these files would get the less helpful message that they
    // are no zip archive.
    if (bytes.rfind("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 0) == 0) {
        return Refused(request, "it is not " + expectedText +
                                    " but an older or encrypted Office file, which cannot be read");
    }
    if (bytes.rfind("PK", 0) != 0) {
        return Refused(request, "it is not " + expectedText + ": it is no zip archive");
    }
    try {
        std::string problem;
        const std::optional<ZipArchive> archive = ZipArchive::Open(std::move(bytes), problem);
        if (!archive) {
            return Refused(request, problem);
        }
        // Set whenever the switch is left by a break; the other cases return, so it can be
        // dereferenced below.
        std::optional<TableFileFormat> found;
        switch (ContentOf(*archive)) {
        case Content::Ods:
            found = TableFileFormat::Ods;
            break;
        case Content::Xlsx:
            found = TableFileFormat::Xlsx;
            break;
        case Content::OtherOpenDocument:
            return Refused(request, "it is not " + expectedText +
                                        " but another OpenDocument file (a text or drawing?)");
        case Content::OtherOffice:
            return Refused(request, "it is not " + expectedText +
                                        " but another Office file (a document or presentation?)");
        case Content::OtherZip:
            return Refused(request, "it is not " + expectedText +
                                        ": it is a zip archive that holds no spreadsheet");
        }
        if (expected && *found != *expected) {
            return Refused(request, "it is " + std::string(Described(*found)) + ", not " +
                                        Described(*expected));
        }
        ImportOutcome outcome = ReadArchive(*archive, request, *found, grid);
        return outcome;
    } catch (const std::bad_alloc&) {
        return ImportReadFailure();
    }
}

ImportOutcome ReadSpreadsheetFile(ImportSource& source, const SpreadsheetRequest& request,
                                  TStringGrid& grid) {
    // Checked before reading, so that an oversized file is not first loaded into memory.
    // ReadSpreadsheetBytes repeats the test for callers that bring their own bytes.
    if (source.file.size > MaxSpreadsheetFile) {
        return Refused(request,
                       "it is larger than " + std::to_string(MaxSpreadsheetFile >> 20) + " MiB");
    }
    std::string bytes;
    try {
        if (ReadToSizeAtOpen(source.file, bytes) != 0) {
            return ImportReadFailure();
        }
    } catch (const std::bad_alloc&) {
        return ImportReadFailure();
    }
    ImportOutcome outcome = ReadSpreadsheetBytes(std::move(bytes), request, grid);
    if (outcome.kind == ImportOutcome::Loaded) {
        outcome.date = LocalDateTimeFromTimeT(source.file.modified);
        outcome.name = ImportedDatabaseName(source.path, request.page);
    }
    return outcome;
}

} // namespace tabrix
