// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/Export.h"
#include "exchange/TableFileFormats.h"
#include "platform/File.h"
#include "table/TStringGrid.h"

#include <string>
#include <string_view>

namespace tabrix {

// Export to the spreadsheet and script formats. The table's cells (and its name) go out
// converted from its code page `page` to UTF-8; a header row of field names (spreadsheets) or keys
// made of them (JSON, SQLite) goes with them; the number column is left out (SQLite keeps the
// record number in a column of its own).

struct TableExport {
    bool written = false;
    std::string notice;  // a change the user is told of: field names made unique (in the page)
    std::string problem; // why the content could not be made, when a library refused it
};

// Writes the table in `format` to an output (standard output, or the safe writer's file).
TableExport WriteTableFile(FileOutput& out, const TStringGrid& grid, std::string_view databaseName,
                           TableFileFormat format, CodePage page);

struct TableFileExport {
    WriteOutcome outcome = WriteOutcome::OpenFailed;
    WriteProblem written; // which file a failed write stumbled on, and why
    std::string notice;
    std::string problem;
};

// Writes the table to `path` through a temporary file renamed over it; a plain file it
// replaces is kept under the format's backup name unless `backup` is None. On a failure the
// file and its backup are as they were.
TableFileExport ExportTableFile(const std::string& path, const TStringGrid& grid,
                                std::string_view databaseName, TableFileFormat format,
                                CodePage page, ExportBackup backup = ExportBackup::Keep);

} // namespace tabrix
