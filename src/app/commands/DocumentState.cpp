// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/DocumentState.h"
#include "platform/Texts.h"

namespace tabrix {

bool ConfirmDiscardChanges(Session& session) {
    if (!session.document.Modified()) {
        return false;
    }
    // Enter keeps the changes: losing them takes the deliberate Yes.
    return session.platform.messages.Show(UnsavedChangesText, CaptionInformation,
                                          MB_ICONWARNING | MB_YESNO | MB_DEFBUTTON2) == IDNO;
}

void SetDocumentOpen(Session& session, bool open) {
    if (!open) {
        session.document.SetFileName({});
    }
    session.document.SetOpen(open);
    session.document.SetFileNameOnly(false);
    // A table that opens (New, Open, Import) or closes starts a fresh history.
    session.document.StartAfresh();
    if (session.shell) {
        session.shell->DocumentStateChanged(open);
    }
}

void CloseDocument(Session& session) {
    session.document.Close();
    SetDocumentOpen(session, false);
}

} // namespace tabrix
