// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/commands/CompareWith.h"

#include "platform/Ansi.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "platform/TextsSync.h"

namespace tabrix {

// Reads a second table from disk for a comparison, from a path that is given or picked in an open
// dialog. The dialog hands its choice to the same reader, so a failed read is reported in one
// place, and callers get an empty result for a cancelled dialog as well as for a failed read.
std::optional<ComparedTable> ReadComparedTable(Session& session, const std::string& path) {
    std::string problem;
    std::optional<TableFromFile> table;
    {
        // The scope closes before the message box, so the hourglass is gone while the user reads
        // it.
        HourglassScope hourglass(session.platform.cursor);
        table = ReadTableFile(path, problem);
    }
    if (!table) {
        session.platform.messages.ShowWithDetails(problem, CaptionError, MB_ICONERROR, path);
        return std::nullopt;
    }
    return ComparedTable{path, std::move(*table)};
}

std::optional<ComparedTable> AskForComparedTable(Session& session, FileDialogState& dialog) {
    dialog.Title = TextCompareWith;
    dialog.Filter = TextTabrixDatabasePdbPdbAllFiles2;
    dialog.DefaultExt = "pdb";
    dialog.Options = ofHideReadOnly | ofPathMustExist | ofFileMustExist;
    // A remembered file name keeps the folder already in the dialog state.
    if (dialog.FileName.empty()) {
        dialog.InitialDir = ExtractFileDir(session.document.FileName());
    }
    if (!session.platform.fileDialogs.Execute(FileDialogKind::Open, dialog)) {
        return std::nullopt;
    }
    return ReadComparedTable(session, dialog.FileName);
}

} // namespace tabrix
