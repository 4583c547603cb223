#include "app/commands/DocumentState.h"

namespace tabrix {

bool ConfirmDiscardChanges(Session& ws) {
    if (!ws.DB.Modified) {
        return false;
    }
    const std::string text =
        "You have not saved the changes to this file and you will lose the changes if you "
        "close this file.\rAre sure that you want to close this file?";
    return ws.platform.messages.Show(text, "Information", MB_ICONWARNING | MB_YESNO) == IDNO;
}

void SetDocumentOpen(Session& ws, bool open) {
    if (!open) {
        ws.DB.FileName.clear();
    }
    ws.DocumentOpen = open;
    // A table that opens (New, Open, Import) or closes starts a fresh history.
    ws.History.Clear();
    if (ws.shell) {
        ws.shell->DocumentStateChanged(open);
    }
}

void CloseDocument(Session& ws) {
    ws.DB.Name.clear();
    SetDocumentOpen(ws, false);
    ws.DB.Modified = false;
}

} // namespace tabrix
