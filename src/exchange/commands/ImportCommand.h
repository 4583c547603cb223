// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/commands/Session.h"
#include "exchange/Import.h"

#include <cstddef>
#include <string>

namespace tabrix {

// File > Import: replaces the table with a delimited text file in the filter's format
// chosen in `session.OpenDialogInEx` (see ReadDelimitedFile), or with the first sheet of a
// spreadsheet (.ods, .xlsx; see ReadSpreadsheetFile), which is recognised by its content
// whichever filter chose it. A rejected file leaves the table,
// its name and its Modified flag as they were.
// Returns what the table lost on the way: characters that became "?" and fields cut to the
// length a cell holds (none when nothing was imported), for the status line.
struct ImportNotices {
    std::size_t lostCharacters = 0;
    ImportLoss cutFields;
    std::size_t namesCut = 0; // field names cut to the length of a name (spreadsheets)
};
ImportNotices ImportDelimitedText(Session& session);

// The filter list of the import dialog (comma, semicolon, tab and comma with any extension in
// the Tabrix format, standard CSV, then .ods and .xlsx) and its default extension for a
// filter index.
extern const char* const ImportFilter;
std::string ImportDefaultExt(int filterIndex);

} // namespace tabrix
