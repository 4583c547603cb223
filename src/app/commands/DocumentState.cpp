// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/DocumentState.h"
#include "platform/Texts.h"

namespace tabrix {

bool ConfirmDiscardChanges(Session& session) {
    if (!session.DB.Modified) {
        return false;
    }
    // Enter keeps the changes: losing them takes the deliberate Yes.
    return session.platform.messages.Show(UnsavedChangesText, CaptionInformation,
                                          MB_ICONWARNING | MB_YESNO | MB_DEFBUTTON2) == IDNO;
}

void SetDocumentOpen(Session& session, bool open) {
    if (!open) {
        session.DB.FileName.clear();
    }
    session.DocumentOpen = open;
    session.FileNameOnly = false;
    // A table that opens (New, Open, Import) or closes starts a fresh history.
    session.History.Clear();
    if (session.shell) {
        session.shell->DocumentStateChanged(open);
    }
}

void CloseDocument(Session& session) {
    session.DB.Name.clear();
    // A closed document holds no memory: its rows (and the file image they point into) and
    // its history go; the next New, Open or Import builds a table afresh.
    session.StringGrid.Clear();
    SetDocumentOpen(session, false);
    session.DB.Modified = false;
}

} // namespace tabrix
