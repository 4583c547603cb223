// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dbfile/AppInfoBlock.h"
#include "platform/File.h"
#include "table/TDB.h"
#include "table/TStringGrid.h"

#include <string>
#include <string_view>

namespace tabrix {

// Encodes the table into a file output. A seekable output (the temporary file of a save)
// takes the placeholders and then the real record positions; one that is written front to
// back only (a pipe) takes the finished encoding. False when the table cannot be encoded
// or a write failed.
bool WriteDatabaseTo(FileOutput& out, const TStringGrid& grid, std::string_view name,
                     TDateTime date, const AppInfoBlock& appInfo);

// Saves the table to `path` through the file module: a temporary file beside it, flushed
// and renamed over it, the previous file kept under `options.backupExtension` (".pd_", or
// none). On any failure the file and its backup are as they were.
WriteOutcome WriteDatabaseSafely(const std::string& path, const WriteOptions& options,
                                 const TStringGrid& grid, std::string_view name, TDateTime date,
                                 const AppInfoBlock& appInfo);

} // namespace tabrix
