// SPDX-License-Identifier: GPL-3.0-or-later
// Saves a table as a database file: the one save that File > Save and the CLI both call.
#pragma once

#include "dbfile/AppInfoBlock.h"
#include "dbfile/DatabaseEncoder.h"
#include "platform/CodePage.h"
#include "platform/File.h"
#include "table/TDB.h"
#include "table/TStringGrid.h"

#include <functional>
#include <string>
#include <string_view>

namespace tabrix {

// How a save treats what is at its path, and the page of the table it writes.
struct SaveOptions {
    // True: the previous file is kept as its backup (see DatabaseBackupPath), beside the
    // file really written. False: no backup.
    bool keepBackup = false;
    // True: a link at the path is written through. False: it is replaced by the new file
    // through a rename and nothing is written where it points (Install's copy, which must
    // stay inside the desktop folder). Either way a device, a FIFO or a folder is never
    // replaced: it is written directly when it can be, else the save fails.
    bool followLinks = true;
    // The code page of the table's texts: a cell longer than the file stores is cut where a
    // character of it ends (see WriteDatabase).
    CodePage page = {};
};

// Saves the table to `path`: a temporary file beside it, flushed and renamed over it, the
// previous file kept as `options` say (a pipe or device is written directly). On any
// failure the file and its backup are as they were, and the result's problem says which
// file and why. `begun`, when given, runs once the target could be opened (the save counts as
// begun from there on) and before a byte is encoded; it must leave the table as it is.
WriteResult SaveDatabaseFile(const std::string& path, const TStringGrid& grid,
                             std::string_view name, TDateTime date, const AppInfoBlock& appInfo,
                             const SaveOptions& options = {},
                             const std::function<void()>& begun = {});

// The same with the record rows taken from `rows` (see WriteDatabase); `cut`, when given,
// is set to the cells the write cut.
WriteResult SaveDatabaseFile(const std::string& path, const TStringGrid& grid,
                             const RecordRows& rows, std::string_view name, TDateTime date,
                             const AppInfoBlock& appInfo, const SaveOptions& options,
                             CutCells* cut = nullptr);

// Encodes the table into an output already open (standard output). A seekable output takes
// the placeholders and then the real record positions; one that is written front to back
// only (a pipe) takes the finished encoding. False when the table cannot be encoded or a
// write failed.
bool WriteDatabaseTo(FileOutput& out, const TStringGrid& grid, std::string_view name,
                     TDateTime date, const AppInfoBlock& appInfo);
bool WriteDatabaseTo(FileOutput& out, const TStringGrid& grid, const RecordRows& rows,
                     std::string_view name, TDateTime date, const AppInfoBlock& appInfo,
                     CutCells* cut = nullptr, CodePage page = {});

// Where a save keeps the previous version of a database file: the extension made ".pd_".
std::string DatabaseBackupPath(const std::string& path);

} // namespace tabrix
