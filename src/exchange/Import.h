#pragma once

#include "app/Workspace.h"

#include <cstddef>
#include <cstdint>
#include <string>

// File > Import: replaces the table with a comma, semicolon or tab separated text file
// chosen in `ws.OpenDialogInEx`. The file is checked as a whole first, so a rejected file
// leaves the table, its name and its Modified flag as they were.
// A successful import reports in `lost` the characters that Windows-1252 could not hold
// (they became "?"): how many, and the record (0: the field names) and field of the first.
struct ImportLoss {
    std::size_t count = 0;
    std::int64_t record = 0;
    std::int64_t field = 0;
};
void ImportDelimitedText(Workspace& ws, ImportLoss* lost = nullptr);

// "3 characters could not be stored and became ? (the first in record 2, field 1)".
std::string ImportLossText(const ImportLoss& lost);

// The filter list of the import dialog and its default extension for a filter index.
extern const char* const ImportFilter;
std::string ImportDefaultExt(int filterIndex);
