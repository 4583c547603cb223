// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/commands/Session.h"
#include "sync/HandheldChanges.h"

#include <optional>
#include <string>

namespace tabrix {

// A table read to be compared with the open one.
struct ComparedTable {
    std::string path;
    TableFromFile table;
};

// Reads the database at `path` for a comparison; nothing, with the reader's message shown,
// when it cannot be read.
std::optional<ComparedTable> ReadComparedTable(Session& session, const std::string& path);

// File > Compare with...: asks for the database to compare the open table with (in the
// open table's folder at first; `dialog` keeps the choice for the next time) and reads it.
// Nothing when the dialog is cancelled or the file cannot be read.
std::optional<ComparedTable> AskForComparedTable(Session& session, FileDialogState& dialog);

} // namespace tabrix
