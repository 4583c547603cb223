// SPDX-License-Identifier: GPL-3.0-or-later
#include "dbfile/commands/OpenDatabase.h"

#include "app/commands/DocumentState.h"
#include "dbfile/DatabaseReader.h"
#include "platform/File.h"
#include "platform/Texts.h"

namespace tabrix {

void OpenDatabase(Session& ws, const std::string& path) {
    if (ConfirmDiscardChanges(ws)) {
        return;
    }
    std::string file = path;
    if (file.empty()) {
        FileDialogState& dialog = ws.OpenDialog;
        dialog.Title = "Open Tabrix database";
        dialog.Filter = "Tabrix database (*.pdb)|*.pdb|All Files (*.*)|*.*";
        dialog.DefaultExt = "pdb";
        dialog.FileName.clear();
        if (!ws.platform.fileDialogs.Execute(FileDialogKind::Open, dialog)) {
            return;
        }
        file = dialog.FileName;
        AddRecentFile(ws, file); // before the file is even opened
    }
    LoadDatabaseFile(ws, file);
}

void OpenDatabaseAsChosen(Session& ws, const std::string& path) {
    if (ConfirmDiscardChanges(ws)) {
        return;
    }
    AddRecentFile(ws, path);
    LoadDatabaseFile(ws, path);
}

void LoadDatabaseFile(Session& ws, const std::string& file) {
    ReadableFile handle;
    if (!OpenDatabaseFile(file, handle)) {
        // The message as it always reads; which file and why below it.
        const std::string reason = UnreadableReason(file);
        if (reason.empty()) {
            ws.platform.messages.Show(OpenErrorText, CaptionError, MB_ICONERROR);
        } else {
            ws.platform.messages.ShowWithDetails(OpenErrorText, CaptionError, MB_ICONERROR,
                                                 file + ": " + reason);
        }
        return;
    }

    int ioError = 0;
    std::string problem;
    std::string reason;
    {
        HourglassScope hourglass(ws.platform.cursor);
        const DatabaseImage image = ReadDatabaseFile(handle);
        // The whole file has been checked before anything of the session changes; what is
        // left, reading the rows' cells, cannot fail.
        if (image.Ok()) {
            LoadDatabase(image, file, ws.DB, ws.AppInfo, ws.StringGrid);
        } else {
            ioError = image.ioError;
            problem = image.ProblemMessage();
            reason = ioError != 0 ? FileProblemText(file, ioError)
                                  : file + ": " + ReadErrorReason(image.error);
        }
    }
    if (!problem.empty()) {
        ws.platform.messages.ShowWithDetails(
            problem, ioError != 0 ? ApplicationTitle : CaptionInformation, MB_ICONERROR, reason);
        return;
    }
    SetDocumentOpen(ws, true);
    ws.DB.Modified = false;
}

} // namespace tabrix
