// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/commands/Session.h"

#include <cstddef>
#include <string>

namespace tabrix {

// File > Import: replaces the table with a delimited text file in the filter's format
// chosen in `ws.OpenDialogInEx` (see ReadDelimitedFile). A rejected file leaves the table,
// its name and its Modified flag as they were.
// Returns the count of characters that became "?" (0 when nothing was imported).
std::size_t ImportDelimitedText(Session& ws);

// The filter list of the import dialog (comma, semicolon, tab and comma with any extension in
// the Tabrix format, then standard CSV) and its default extension for a filter index.
extern const char* const ImportFilter;
std::string ImportDefaultExt(int filterIndex);

} // namespace tabrix
