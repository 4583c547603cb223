#pragma once

#include "app/commands/Session.h"

#include <string>

// File > Import: replaces the table with a comma, semicolon or tab separated text file
// chosen in `ws.OpenDialogInEx` (see ReadDelimitedFile). A rejected file leaves the table,
// its name and its Modified flag as they were.
void ImportDelimitedText(Session& ws);

// The filter list of the import dialog and its default extension for a filter index.
extern const char* const ImportFilter;
std::string ImportDefaultExt(int filterIndex);
