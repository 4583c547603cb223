// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/Import.h"
#include "exchange/TableFileFormats.h"
#include "platform/CodePage.h"

#include <optional>
#include <string>
#include <string_view>

namespace tabrix {

// Importing a sheet of an OpenDocument spreadsheet (.ods) or an Excel workbook (.xlsx). The
// first row that holds a cell gives the field names, every later row up to the last that
// holds one a record (empty rows between records stay, as empty records); columns run from
// the first to the last that holds a cell. The limits and messages are those of every import:
// 20 fields, 50000 records, a cell's first 1000 characters (with the notice of cut fields),
// and here field names are cut to their first 20 characters.

// The most of a spreadsheet file that is read.
inline constexpr std::uint64_t MaxSpreadsheetFile = std::uint64_t{256} << 20;

struct SpreadsheetRequest {
    std::optional<TableFileFormat> format; // what the user asked for (ods or xlsx), if anything
    std::string sheet;                     // a sheet's name or number from 1; empty: the first
    std::string displayName;               // the file as messages name it
    std::string path;                      // its path, whose extension says what it should be
    CodePage page;                         // the new table's code page
};

// The spreadsheet format a file's name gives (.ods, .ots; .xlsx, .xlsm), if any.
std::optional<TableFileFormat> SpreadsheetFormatNamedBy(const std::string& path);

// Whether a file goes to the spreadsheet import rather than the delimited one: asked for, or
// named .ods or .xlsx, or its first bytes are those of a zip archive.
bool IsSpreadsheetImport(const SpreadsheetRequest& request, std::string_view firstBytes);

// Reads the sheet from the file's bytes into `grid`, which is changed only when it loads. A
// file that is not what it was asked or named as, or not a spreadsheet at all, or damaged,
// is refused (FormatProblem) with a message naming it and the reason.
ImportOutcome ReadSpreadsheetBytes(std::string bytes, const SpreadsheetRequest& request,
                                   TStringGrid& grid);

// The same for an opened file; a loaded outcome carries its date and name.
ImportOutcome ReadSpreadsheetFile(ImportSource& source, const SpreadsheetRequest& request,
                                  TStringGrid& grid);

// "2 field names were longer than 20 characters and were cut to 20" (of ImportOutcome::namesCut).
std::string NamesCutText(std::size_t count);
Sentence NamesCutSentence(std::size_t count);

} // namespace tabrix
