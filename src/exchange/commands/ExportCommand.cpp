// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/commands/ExportCommand.h"

#include "exchange/DelimitedText.h"
#include "exchange/Export.h"
#include "platform/File.h"
#include "platform/Paths.h"
#include "platform/Texts.h"

namespace tabrix {

// Runs the export dialog and writes the open table, or the records given, to the chosen file. The
// filter index kept in the session's dialog state picks the default extension before the dialog
// and the write options after it, so the order of this list must match what the functions taking
// that index expect. The write outcome then decides about the document's file name, the error
// message and the saved state.
const char* const ExportFilter = "Comma Separator (*.CSV)|*.CSV|Semicolon Separator "
                                 "(*.csv)|*.csv|Tab Separator (*.TXT)|*.TXT|"
                                 "CSV UTF-8 (RFC 4180)|*.csv|";

void ExportDelimitedText(Session& session, const TStringGrid* records) {
    FileDialogState& dialog = session.SaveDialogInEx;
    dialog.Filter = ExportFilter;
    dialog.Title = "Export database";
    dialog.DefaultExt = std::string(ExportFormatForFilter(dialog.FilterIndex).defaultExt);
    dialog.FileName = ChangeFileExt(session.document.FileName(), "");
    if (!session.platform.fileDialogs.Execute(FileDialogKind::Save, dialog)) {
        return;
    }
    const std::string path = dialog.FileName;
    const WriteOutcome outcome =
        ExportDelimitedFile(path, records ? *records : session.document.Grid(),
                            ExportOptionsForFilter(dialog.FilterIndex));
    // A write that fails after the file was opened still renames the document, and so does an
    // export of `records` alone.
    if (outcome != WriteOutcome::OpenFailed) {
        session.document.SetFileName(ExtractFileName(path));
        session.FileNameOnly = true;
    }
    if (outcome != WriteOutcome::Written) {
        // The message as it always reads; which file and why below it.
        const WriteProblem& problem = LastWriteProblem();
        // Details need both an error number and a path; otherwise the message stands alone.
        if (problem.error != 0 && !problem.path.empty()) {
            session.platform.messages.ShowWithDetails(SaveErrorText, CaptionError,
                                                      MB_ICONERROR | MB_OK,
                                                      FileProblemText(problem.path, problem.error));
        } else {
            session.platform.messages.Show(SaveErrorText, CaptionError, MB_ICONERROR | MB_OK);
        }
        return;
    }
    if (records == nullptr) {
        session.document.MarkSaved();
    }
}

} // namespace tabrix
