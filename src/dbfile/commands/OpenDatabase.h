#pragma once

#include "app/commands/Session.h"

#include <string>

// File > Open: asks for a file when `path` is empty, reads and checks the whole file, and
// only then replaces the grid, the TDB fields, the application-info block and the document
// state. A file that fails any check is reported and changes nothing.
void OpenDatabase(Session& ws, const std::string& path);
