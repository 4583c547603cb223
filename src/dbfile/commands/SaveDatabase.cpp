// SPDX-License-Identifier: GPL-3.0-or-later
#include "dbfile/commands/SaveDatabase.h"

#include "dbfile/DatabaseWriter.h"
#include "platform/File.h"
#include "platform/Paths.h"
#include "platform/Texts.h"

namespace tabrix {

namespace {

void ShowSaveError(Session& ws) {
    // The message as it always reads; which file and why below it.
    const WriteProblem& problem = LastWriteProblem();
    if (problem.error != 0 && !problem.path.empty()) {
        ws.platform.messages.ShowWithDetails(SaveErrorText, CaptionSaveError, MB_ICONERROR,
                                             FileProblemText(problem.path, problem.error));
    } else {
        ws.platform.messages.Show(SaveErrorText, CaptionSaveError, MB_ICONERROR);
    }
}

// The file the Save As dialog picks, with the extension made ".pdb"; empty when cancelled.
std::string AskForTarget(Session& ws) {
    FileDialogState& dialog = ws.SaveDialog;
    dialog.Title = "Save Tabrix database";
    dialog.Filter = "Tabrix database (*.pdb)|*.pdb";
    dialog.DefaultExt = "pdb";
    dialog.InitialDir = ExtractFileDir(ws.DB.FileName);
    dialog.FileName = ChangeFileExt(ws.DB.FileName, ".pdb");
    if (!ws.platform.fileDialogs.Execute(FileDialogKind::Save, dialog)) {
        return {};
    }
    return ChangeFileExt(dialog.FileName, ".pdb");
}

enum class SaveKind { DocumentFile, Copy };

bool SaveTo(Session& ws, const std::string& path, SaveKind kind) {
    const bool documentFile = kind == SaveKind::DocumentFile;
    // The table goes to a temporary file beside the target first; only when all of it is on
    // the disk does it replace the target, and the previous file becomes the backup in the
    // same moment (the document's own file only). A failure leaves the file and its backup
    // as they were. A copy replaces whatever is at its path (a link, a special file) by the
    // rename and never writes where it points.
    SaveOptions options;
    options.keepBackup = documentFile;
    options.followLinks = documentFile;
    const TDateTime now = ws.platform.clock.Now();
    WriteOutcome outcome = WriteOutcome::OpenFailed;
    {
        HourglassScope hourglass(ws.platform.cursor);
        outcome = SaveDatabaseFile(path, ws.StringGrid, ws.DB.Name, now, ws.AppInfo, options, [&] {
            // The target could be opened: from here on the save counts as begun.
            if (documentFile) {
                ws.DB.FileName = path;
            }
            ws.DB.Date = now;
            NameUnnamedFields(ws.StringGrid);
        });
    }
    if (outcome != WriteOutcome::Written) {
        ShowSaveError(ws);
        return false;
    }
    // A copy written elsewhere (Install) leaves the document's own file unsaved.
    if (documentFile) {
        ws.DB.Modified = false;
        ws.FileNameOnly = false;
    }
    return true;
}

} // namespace

bool SaveDatabase(Session& ws) {
    if (ws.DB.FileName.empty()) {
        return SaveDatabaseAs(ws);
    }
    const std::string path = ChangeFileExt(ws.DB.FileName, ".pdb");
    // A name that came without a file (New, Export) may be that of another table in the
    // current folder: that one is not replaced unasked, the user picks the target.
    if (ws.FileNameOnly && PathTaken(path)) {
        return SaveDatabaseAs(ws);
    }
    return SaveTo(ws, path, SaveKind::DocumentFile);
}

bool SaveDatabaseAs(Session& ws) {
    const std::string path = AskForTarget(ws);
    return !path.empty() && SaveTo(ws, path, SaveKind::DocumentFile);
}

bool SaveDatabaseCopy(Session& ws, const std::string& path) {
    return SaveTo(ws, path, SaveKind::Copy);
}

} // namespace tabrix
