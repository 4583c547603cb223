#pragma once

#include "app/Workspace.h"
#include "platform/SafeFile.h"

#include <string>
#include <string_view>

// File > Export: writes the open table as comma, semicolon or tab separated text to a file
// chosen in `ws.SaveDialogInEx`, the header row first and the number column left out. A
// file it replaces is kept under a backup name (.CS_, .cs_ or .TX_). Counts as saving the
// table: Modified is cleared when every byte was written.
void ExportDelimitedText(Workspace& ws);

// The line format of an export filter (1 comma, 2 semicolon, 3 tab).
struct ExportFormat {
    char delimiter;
    std::string_view quote; // written before and after every cell
    std::string_view defaultExt;
    std::string_view backupExt;
};
ExportFormat ExportFormatForFilter(int filterIndex);

extern const char* const ExportFilter;

// Writes every row of the grid as one line ended by CR LF, the cell texts byte for byte and
// nothing escaped, to a file output. Returns false when any write failed.
bool WriteDelimitedText(FileOutput& out, const TStringGrid& grid, const ExportFormat& format);
