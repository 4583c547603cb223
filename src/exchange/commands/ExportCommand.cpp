// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/commands/ExportCommand.h"

#include "exchange/DelimitedText.h"
#include "exchange/Export.h"
#include "exchange/TableExport.h"
#include "platform/File.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "platform/TextsExchange.h"

namespace tabrix {

// Asks for a file and format in the save dialog, writes the open table or the given records there,
// and reports how it went. The dialog's filter index chooses between two writers, one for table
// file formats and one for delimited text. Both results are brought down to the same few
// variables, so the steps after them need not know which writer ran. The document changes only
// once the writer has returned, first its name and then, after a full write, its saved state.
const char* const ExportFilter = TextCommaSeparatorCSVCSVSemicolonSeparator;

namespace {

// Table formats are asked for first; ExportFormatForFilter sees only an index that names none of
// them.
std::string DefaultExtFor(int filterIndex) {
    if (const std::optional<TableFileFormat> table = ExportTableFormatForFilter(filterIndex)) {
        return std::string(InfoOf(*table).defaultExt);
    }
    return std::string(ExportFormatForFilter(filterIndex).defaultExt);
}

} // namespace

std::string ExportDelimitedText(Session& session, const TStringGrid* records) {
    FileDialogState& dialog = session.SaveDialogInEx;
    dialog.Filter = ExportFilter;
    dialog.Title = TextExportDatabase;
    dialog.DefaultExt = DefaultExtFor(dialog.FilterIndex);
    // A spreadsheet or script format chosen in the dialog names the file after itself.
    dialog.OwnExtensionFrom = FirstTableExportFilter;
    dialog.FileName = ChangeFileExt(session.document.FileName(), "");
    // Cancelling returns the same empty string as a write with nothing to tell, and the document
    // stays untouched.
    if (!session.platform.fileDialogs.Execute(FileDialogKind::Save, dialog)) {
        return {};
    }
    const std::string path = dialog.FileName;
    const TStringGrid& table = records ? *records : session.document.Grid();
    WriteOutcome outcome = WriteOutcome::OpenFailed;
    WriteProblem written;
    std::string notice;
    std::string problem;
    if (const std::optional<TableFileFormat> format =
            ExportTableFormatForFilter(dialog.FilterIndex)) {
        const TableFileExport result =
            ExportTableFile(path, table, session.document.Name(), *format, session.document.Page());
        outcome = result.outcome;
        written = result.written;
        notice = result.notice;
        problem = result.problem;
    } else {
        DelimitedTextOptions options = ExportOptionsForFilter(dialog.FilterIndex);
        // The filter settles the text format, but the code page belongs to the document and has to
        // be added here.
        options.page = session.document.Page();
        const WriteResult result = ExportDelimitedFile(path, table, options);
        outcome = result.outcome;
        written = result.problem;
    }
    // A write that failed after the file was opened passes here too, so the document takes the new
    // name but stays unsaved.
    if (outcome != WriteOutcome::OpenFailed) {
        session.document.SetFileName(ExtractFileName(path));
        session.document.SetFileNameOnly(true);
    }
    // The most specific reason wins: the writer's own text, then the system error with its path,
    // then the bare message.
    if (outcome != WriteOutcome::Written) {
        // The message as it always reads; which file and why below it.
        if (!problem.empty()) {
            session.platform.messages.ShowWithDetails(SaveErrorText, CaptionError,
                                                      MB_ICONERROR | MB_OK, path + ": " + problem);
        } else if (written.error != 0 && !written.path.empty()) {
            session.platform.messages.ShowWithDetails(SaveErrorText, CaptionError,
                                                      MB_ICONERROR | MB_OK,
                                                      FileProblemText(written.path, written.error));
        } else {
            session.platform.messages.Show(SaveErrorText, CaptionError, MB_ICONERROR | MB_OK);
        }
        return {};
    }
    // Only a complete write gets this far.
    if (records == nullptr) {
        session.document.MarkSaved();
    }
    return notice;
}

} // namespace tabrix
