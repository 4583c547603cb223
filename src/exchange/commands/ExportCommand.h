// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/commands/Session.h"

#include <string>

namespace tabrix {

// The filter list of the export dialog: comma, semicolon and tab separated text in the
// Tabrix format, standard CSV (RFC 4180) in UTF-8, then .ods, .xlsx, JSON, JSON lines and
// SQLite (TableFileFormats.h).
extern const char* const ExportFilter;

// File > Export: writes the open table as delimited text in the filter's format to a file
// chosen in `session.SaveDialogInEx` (see ExportDelimitedFile). Counts as saving the table: the
// file name becomes the export's, and Modified is cleared when every byte was written.
// `records`, when given, is written in place of the open table (the records a filter shows):
// the file then holds part of the table, and the table does not count as saved.
// Returns what the user should be told beside a written file (field names made unique for
// JSON or SQLite), in Windows-1252; empty for nothing.
std::string ExportDelimitedText(Session& session, const TStringGrid* records = nullptr);

} // namespace tabrix
