#pragma once

#include "app/Workspace.h"
#include "dbfile/AppInfoBlock.h"
#include "table/TDB.h"
#include "table/TStringGrid.h"

#include <cstddef>
#include <string>
#include <string_view>

// Writes the table as a database file. `target` selects the mode:
//   ""  Save: to the document's file (its extension made ".pdb"), or through the Save As
//       dialog when there is none; the previous file is kept as ".pd_".
//   "?" Save As: always through the dialog; the previous file is kept as ".pd_".
//   anything of two or more characters: exactly that path, with no dialog and no backup,
//       leaving the document's file name and its unsaved-changes mark alone.
// A one-character target other than "?" counts as "". Returns true when the file was
// written completely; false when the dialog was cancelled or the save failed ("Save Error").
bool SaveDatabase(Workspace& ws, const std::string& target);

// An explicit-path save that replaces whatever is at `path` (a link, a special file) by a
// rename and never writes where it points: Install's copy, which must stay in its folder.
bool SaveDatabaseCopy(Workspace& ws, const std::string& path);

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

// The text stored for an empty field name.
std::string DefaultFieldName(int field);
