// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/commands/Session.h"

#include <string>

namespace tabrix {

// File > Save: writes the table to the document's file (its extension made ".pdb"), or
// through the Save As dialog when there is none; the previous file is kept as ".pd_".
// Returns true when the file was written completely; false when the dialog was cancelled
// or the save failed ("Save Error").
bool SaveDatabase(Session& session);

// File > Save As: the same, always through the dialog.
bool SaveDatabaseAs(Session& session);

// Writes a copy of the table to exactly `path`, with no dialog and no backup, leaving the
// document's file name and its unsaved-changes mark alone (Install's copy).
bool SaveDatabaseCopy(Session& session, const std::string& path);

} // namespace tabrix
