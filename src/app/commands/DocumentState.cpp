// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/DocumentState.h"
#include "platform/Texts.h"

namespace tabrix {

bool ConfirmDiscardChanges(Session& ws) {
    if (!ws.DB.Modified) {
        return false;
    }
    // Enter keeps the changes: losing them takes the deliberate Yes.
    return ws.platform.messages.Show(UnsavedChangesText, CaptionInformation,
                                     MB_ICONWARNING | MB_YESNO | MB_DEFBUTTON2) == IDNO;
}

void SetDocumentOpen(Session& ws, bool open) {
    if (!open) {
        ws.DB.FileName.clear();
    }
    ws.DocumentOpen = open;
    ws.FileNameOnly = false;
    // A table that opens (New, Open, Import) or closes starts a fresh history.
    ws.History.Clear();
    if (ws.shell) {
        ws.shell->DocumentStateChanged(open);
    }
}

void CloseDocument(Session& ws) {
    ws.DB.Name.clear();
    // A closed document holds no memory: its rows (and the file image they point into) and
    // its history go; the next New, Open or Import builds a table afresh.
    ws.StringGrid.Clear();
    SetDocumentOpen(ws, false);
    ws.DB.Modified = false;
}

} // namespace tabrix
