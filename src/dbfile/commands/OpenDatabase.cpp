// SPDX-License-Identifier: GPL-3.0-or-later
#include "dbfile/commands/OpenDatabase.h"

#include "app/commands/DocumentState.h"
#include "dbfile/DatabaseReader.h"
#include "platform/File.h"
#include "platform/Texts.h"
#include "platform/TextsDbFile.h"

namespace tabrix {

void OpenDatabase(Session& session, const std::string& path) {
    if (ConfirmDiscardChanges(session)) {
        return;
    }
    std::string file = path;
    if (file.empty()) {
        FileDialogState& dialog = session.OpenDialog;
        dialog.Title = TextOpenTabrixDatabase;
        dialog.Filter = TextTabrixDatabasePdbPdbAllFiles;
        dialog.DefaultExt = "pdb";
        dialog.FileName.clear();
        if (!session.platform.fileDialogs.Execute(FileDialogKind::Open, dialog)) {
            return;
        }
        file = dialog.FileName;
        AddRecentFile(session, file); // before the file is even opened
    }
    LoadDatabaseFile(session, file);
}

void OpenDatabaseAsChosen(Session& session, const std::string& path) {
    if (ConfirmDiscardChanges(session)) {
        return;
    }
    AddRecentFile(session, path);
    LoadDatabaseFile(session, path);
}

void LoadDatabaseFile(Session& session, const std::string& file) {
    ReadableFile handle;
    if (!OpenDatabaseFile(file, handle)) {
        // The message as it always reads; which file and why below it.
        const std::string reason = UnreadableReason(file);
        if (reason.empty()) {
            session.platform.messages.Show(OpenErrorText, CaptionError, MB_ICONERROR);
        } else {
            session.platform.messages.ShowWithDetails(OpenErrorText, CaptionError, MB_ICONERROR,
                                                      file + ": " + reason);
        }
        return;
    }

    int ioError = 0;
    TDB header;
    // A file without a block of its own keeps the one the program holds.
    AppInfoBlock appInfo = session.document.AppInfo();
    std::string problem;
    std::string reason;
    {
        HourglassScope hourglass(session.platform.cursor);
        const DatabaseImage image = ReadDatabaseFile(handle);
        // The whole file has been checked before anything of the session changes; what is
        // left, reading the rows' cells, cannot fail.
        if (image.Ok()) {
            LoadDatabase(image, file, header, appInfo, session.document.Grid());
        } else {
            ioError = image.ioError;
            problem = image.ProblemMessage();
            reason = ioError != 0 ? FileProblemText(file, ioError)
                                  : file + ": " + ReadErrorReason(image.error);
        }
    }
    if (!problem.empty()) {
        session.platform.messages.ShowWithDetails(
            problem, ioError != 0 ? ApplicationTitle : CaptionInformation, MB_ICONERROR, reason);
        return;
    }
    session.document.Loaded(std::move(header), appInfo);
    session.document.SetPage(session.PageFor(file));
    SetDocumentOpen(session, true);
}

} // namespace tabrix
