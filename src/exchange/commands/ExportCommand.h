// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/commands/Session.h"

namespace tabrix {

// The filter list of the export dialog: comma, semicolon and tab separated text in the
// Tabrix format, then standard CSV (RFC 4180) in UTF-8.
extern const char* const ExportFilter;

// File > Export: writes the open table as delimited text in the filter's format to a file
// chosen in `session.SaveDialogInEx` (see ExportDelimitedFile). Counts as saving the table: the
// file name becomes the export's, and Modified is cleared when every byte was written.
void ExportDelimitedText(Session& session);

} // namespace tabrix
