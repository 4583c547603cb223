// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/CodePage.h"
#include "platform/File.h"
#include "table/TStringGrid.h"

#include <string>
#include <string_view>

namespace tabrix {

// Writes the table as an OpenDocument spreadsheet: one sheet named after the database
// (SheetNameFor), the field names as its first row, bold and frozen, every cell a text cell
// (so that "007" stays "007"), each line of a cell a paragraph of it, the columns as wide as
// the fields. The archive is built in memory (libzip) and written out whole. False when a
// write failed (`problem` says why when the archive could not be built).
bool WriteOdsTable(FileOutput& out, const TStringGrid& grid, std::string_view databaseName,
                   CodePage page, std::string& problem);

} // namespace tabrix
