#pragma once

#include "platform/File.h"
#include "table/TStringGrid.h"

#include <string>
#include <string_view>

// The line format of an export filter (1 comma, 2 semicolon, 3 tab).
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

// Writes the table as delimited text to `path`, the header row first and the number column
// left out, through a temporary file renamed over it. A plain file it replaces is kept under
// the format's backup name (.CS_, .cs_ or .TX_), replacing an older backup; a device or pipe
// is written directly and keeps its name. On a failure the file and its backup are as they
// were.
WriteOutcome ExportDelimitedFile(const std::string& path, const TStringGrid& grid,
                                 const ExportFormat& format);
