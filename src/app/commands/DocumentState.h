// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/commands/Session.h"

namespace tabrix {

// The document state: the unsaved-changes guard and the switch between the open and the
// closed state.

// True when the user declined to drop unsaved changes, so the caller must stop.
bool ConfirmDiscardChanges(Session& session);

// Switches the document state. Closing also empties the file name.
void SetDocumentOpen(Session& session, bool open);

// Closes the current table without asking.
void CloseDocument(Session& session);

} // namespace tabrix
