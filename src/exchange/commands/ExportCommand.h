#pragma once

#include "app/commands/Session.h"

// The filter list of the export dialog: comma, semicolon and tab separated text.
extern const char* const ExportFilter;

// File > Export: writes the open table as comma, semicolon or tab separated text to a file
// chosen in `ws.SaveDialogInEx` (see ExportDelimitedFile). Counts as saving the table: the
// file name becomes the export's, and Modified is cleared when every byte was written.
void ExportDelimitedText(Session& ws);
