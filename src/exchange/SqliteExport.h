// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/CodePage.h"
#include "platform/File.h"
#include "table/TStringGrid.h"

#include <string>
#include <string_view>

namespace tabrix {

// The name of the SQLite table written for a database name (in the code page): the name in
// UTF-8; "table" for an empty name; a name SQLite keeps for itself ("sqlite_...") gets "t_"
// before it.
std::string SqliteTableName(std::string_view databaseName, CodePage page);

// Writes an SQLite database file holding one table: a column "record" (the record number,
// INTEGER PRIMARY KEY) and one TEXT column per field, named after it (UniqueFieldKeys,
// letter case ignored as SQLite ignores it), one row per record. The database is built by
// SQLite's own library in memory and written out as one image. `notice` says which column
// names were made unique. False when SQLite or a write failed (`problem` then says why when
// SQLite did).
bool WriteSqliteTable(FileOutput& out, const TStringGrid& grid, std::string_view databaseName,
                      CodePage page, std::string& notice, std::string& problem);

} // namespace tabrix
