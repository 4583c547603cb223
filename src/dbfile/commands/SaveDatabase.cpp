// SPDX-License-Identifier: GPL-3.0-or-later
#include "dbfile/commands/SaveDatabase.h"

#include "dbfile/DatabaseWriter.h"
#include "platform/File.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "platform/TextsDbFile.h"

namespace tabrix {

namespace {

void ShowSaveError(Session& session, const WriteProblem& problem) {
    // The message as it always reads; which file and why below it.
    if (problem.error != 0 && !problem.path.empty()) {
        session.platform.messages.ShowWithDetails(SaveErrorText, CaptionSaveError, MB_ICONERROR,
                                                  FileProblemText(problem.path, problem.error));
    } else {
        session.platform.messages.Show(SaveErrorText, CaptionSaveError, MB_ICONERROR);
    }
}

// The file the Save As dialog picks, with the extension made ".pdb"; empty when cancelled.
std::string AskForTarget(Session& session) {
    FileDialogState& dialog = session.SaveDialog;
    dialog.Title = TextSaveTabrixDatabase;
    dialog.Filter = TextTabrixDatabasePdbPdb;
    dialog.DefaultExt = "pdb";
    dialog.InitialDir = ExtractFileDir(session.document.FileName());
    dialog.FileName = ChangeFileExt(session.document.FileName(), ".pdb");
    if (!session.platform.fileDialogs.Execute(FileDialogKind::Save, dialog)) {
        return {};
    }
    return ChangeFileExt(dialog.FileName, ".pdb");
}

enum class SaveKind { DocumentFile, Copy };

bool SaveTo(Session& session, const std::string& path, SaveKind kind) {
    const bool documentFile = kind == SaveKind::DocumentFile;
    // The table goes to a temporary file beside the target first; only when all of it is on
    // the disk does it replace the target, and the previous file becomes the backup in the
    // same moment (the document's own file only). A failure leaves the file and its backup
    // as they were. A copy replaces whatever is at its path (a link, a special file) by the
    // rename and never writes where it points.
    SaveOptions options;
    options.keepBackup = documentFile;
    options.followLinks = documentFile;
    options.page = session.document.Page();
    const TDateTime now = session.platform.clock.Now();
    WriteResult outcome;
    {
        HourglassScope hourglass(session.platform.cursor);
        outcome = SaveDatabaseFile(path, session.document.Grid(), session.document.Name(), now,
                                   session.document.AppInfo(), options, [&] {
                                       // The target could be opened: from here on the save counts
                                       // as begun.
                                       if (documentFile) {
                                           session.document.SetFileName(path);
                                       }
                                       session.document.SetDate(now);
                                   });
    }
    // A save that began shows each unnamed field under the name its file stores ("Field n").
    // The writer holds the table unchanged; this is a step of its own after it. It is no
    // undo step: the file stores the same names either way, so undoing it would bring back
    // nothing a save could keep, and it must not turn a clean document into a changed one.
    if (outcome.outcome != WriteOutcome::OpenFailed) {
        NameUnnamedFields(session.document.Grid());
    }
    if (!outcome.Written()) {
        ShowSaveError(session, outcome.problem);
        return false;
    }
    // A copy written elsewhere (Install) leaves the document's own file unsaved.
    if (documentFile) {
        session.document.MarkSaved();
        session.document.SetFileNameOnly(false);
    }
    return true;
}

} // namespace

bool SaveDatabase(Session& session) {
    if (session.document.FileName().empty()) {
        return SaveDatabaseAs(session);
    }
    const std::string path = ChangeFileExt(session.document.FileName(), ".pdb");
    // A name that came without a file (New, Export) may be that of another table in the
    // current folder: that one is not replaced unasked, the user picks the target.
    if (session.document.FileNameOnly() && PathTaken(path)) {
        return SaveDatabaseAs(session);
    }
    return SaveTo(session, path, SaveKind::DocumentFile);
}

bool SaveDatabaseAs(Session& session) {
    const std::string path = AskForTarget(session);
    return !path.empty() && SaveTo(session, path, SaveKind::DocumentFile);
}

bool SaveDatabaseCopy(Session& session, const std::string& path) {
    return SaveTo(session, path, SaveKind::Copy);
}

} // namespace tabrix
