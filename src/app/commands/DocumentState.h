// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/commands/Session.h"

namespace tabrix {

// The document state: the unsaved-changes guard and the switch between the open and the
// closed state.

// True when the user declined to drop unsaved changes, so the caller must stop.
bool ConfirmDiscardChanges(Session& ws);

// Switches the document state. Closing also empties the file name.
void SetDocumentOpen(Session& ws, bool open);

// Closes the current table without asking.
void CloseDocument(Session& ws);

} // namespace tabrix
