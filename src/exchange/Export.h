// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/TextOptions.h"
#include "platform/File.h"
#include "table/RecordRows.h"
#include "table/TStringGrid.h"

#include <string>
#include <string_view>

namespace tabrix {

// The line format of an export filter (1 comma, 2 semicolon, 3 tab; 4 RFC 4180 with commas,
// whose quote goes only around the fields that need it).
struct ExportFormat {
    char delimiter;
    std::string_view quote; // written before and after every cell
    std::string_view defaultExt;
    std::string_view backupExt;
};
ExportFormat ExportFormatForFilter(int filterIndex);

// Writes every row of the grid as one line ended by CR LF, the cell texts byte for byte and
// nothing escaped, to a file output. Returns false when any write failed.
bool WriteDelimitedText(FileOutput& out, const TStringGrid& grid, const ExportFormat& format);

// The same with the record rows taken from `rows` (the grid gives the header row and the
// number of rows, and its record rows are not looked at).
bool WriteDelimitedText(FileOutput& out, const TStringGrid& grid, const RecordRows& rows,
                        const ExportFormat& format);

// Whether the chosen format writes the cells' bytes as they are stored (the Tabrix format in
// the table's code page), so that the rows can be written straight from a file's bytes.
bool WritesStoredBytes(const DelimitedTextOptions& options);

// Writes the table (header row first, number column left out) in the chosen format to a file
// output: the Tabrix format through WriteDelimitedText, its cells converted for UTF-8;
// RFC 4180 through FormatRfc4180. False when any write failed.
bool WriteDelimitedTable(FileOutput& out, const TStringGrid& grid,
                         const DelimitedTextOptions& options);
// The same with the record rows taken from `rows`.
bool WriteDelimitedTable(FileOutput& out, const TStringGrid& grid, const RecordRows& rows,
                         const DelimitedTextOptions& options);

// How many cells the tab-delimited Tabrix text writes so that no reader can split them back:
// those holding a tab or a line break, written as they are. 0 for every other format.
std::size_t CellsTabTextCannotKeep(const TStringGrid& grid, const DelimitedTextOptions& options);
std::size_t CellsTabTextCannotKeep(const TStringGrid& grid, const RecordRows& rows,
                                   const DelimitedTextOptions& options);

// Whether an export keeps the file it replaces: File > Export always does; a script can do
// without the backup (tabrix export --no-backup).
enum class ExportBackup { Keep, None };

// Writes the table as delimited text to `path` through a temporary file renamed over it. A
// plain file it replaces is kept under the backup name of the format's export filter (.CS_,
// .cs_ or .TX_), replacing an older backup, unless `backup` is None; a device or pipe is
// written directly and keeps its name. On a failure the file and its backup are as they
// were.
WriteResult ExportDelimitedFile(const std::string& path, const TStringGrid& grid,
                                const DelimitedTextOptions& options,
                                ExportBackup backup = ExportBackup::Keep);
// The same with the record rows taken from `rows`.
WriteResult ExportDelimitedFile(const std::string& path, const TStringGrid& grid,
                                const RecordRows& rows, const DelimitedTextOptions& options,
                                ExportBackup backup = ExportBackup::Keep);

} // namespace tabrix
