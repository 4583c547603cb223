// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/commands/Session.h"

#include <string>

namespace tabrix {

// File > Open: asks for a file when `path` is empty, reads and checks the whole file, and
// only then replaces the grid, the TDB fields, the application-info block and the document
// state. A file that fails any check is reported and changes nothing.
void OpenDatabase(Session& session, const std::string& path);

// Opens `path` exactly as File > Open does once its dialog returned that path: the
// unsaved-changes question, the recent-files entry, then OpenDatabase's checks and
// messages. For a file named on the command line or dropped on the window.
void OpenDatabaseAsChosen(Session& session, const std::string& path);

// The reading step of both: reads and checks `file` and opens it, without asking anything.
void LoadDatabaseFile(Session& session, const std::string& file);

} // namespace tabrix
