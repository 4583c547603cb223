// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dbfile/AppInfoBlock.h"
#include "platform/File.h"
#include "table/FieldName.h"
#include "table/TDB.h"
#include "table/TStringGrid.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tabrix {

// Where an encoded database goes.
class DatabaseSink {
  public:
    virtual ~DatabaseSink() = default;
    // Adds bytes at the end; false on an error.
    virtual bool Append(std::string_view bytes) = 0;
    // Rewrites bytes already added, from `position` on; false on an error.
    virtual bool Overwrite(std::size_t position, std::string_view bytes) = 0;
};

// Encodes the grid's table with its name, date and application-info block. An empty field
// name is written as "Field " and the field number (the grid itself is not changed). Stops
// at the first error of the sink and returns false; also refuses a table the format cannot
// hold (no field, more than 20 fields or more than 50000 rows).
bool WriteDatabase(const TStringGrid& grid, std::string_view name, TDateTime date,
                   const AppInfoBlock& appInfo, DatabaseSink& sink);

// The same into memory; empty when the table cannot be encoded.
std::string EncodeDatabase(const TStringGrid& grid, std::string_view name, TDateTime date,
                           const AppInfoBlock& appInfo);

// Writes the table to `path` with no backup, through a temporary file renamed over it (a
// link is written through; a pipe or device is written directly). On a failure the file
// is as it was.
WriteOutcome SaveDatabaseFile(const std::string& path, const TStringGrid& grid,
                              std::string_view name, TDateTime date, const AppInfoBlock& appInfo);

// Where Save keeps the previous version of a database file: the extension made ".pd_".
std::string DatabaseBackupPath(const std::string& path);

} // namespace tabrix
