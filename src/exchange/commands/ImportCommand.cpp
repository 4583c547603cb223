// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/commands/ImportCommand.h"

#include "app/commands/DocumentState.h"
#include "exchange/DelimitedText.h"
#include "exchange/Import.h"
#include "exchange/SpreadsheetImport.h"
#include "platform/File.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "platform/TextsExchange.h"

namespace tabrix {

const char* const ImportFilter = TextCommaSeparatorCSVCSVSemicolonSeparator2;

std::string ImportDefaultExt(int filterIndex) {
    switch (filterIndex) {
    case 2:
        return "csv";
    case 3:
        return "TXT";
    case 4:
        return "*.*";
    case 5:
        return "csv";
    case 6:
        return "ods";
    case 7:
        return "xlsx";
    default:
        return "CSV";
    }
}

namespace {

// The import filter of standard CSV.
constexpr int StandardCsvFilter = 5;

// Whether the file reads as standard CSV; read again into a table of its own, so that only
// a file a Tabrix filter refused pays for it.
bool ReadsAsStandardCsv(const std::string& path) {
    std::optional<ImportSource> again = OpenImportFile(path);
    if (!again) {
        return false;
    }
    TStringGrid scratch;
    return ReadDelimitedFile(*again, ImportOptionsForFilter(StandardCsvFilter), scratch).kind ==
           ImportOutcome::Loaded;
}

} // namespace

ImportNotices ImportDelimitedText(Session& session) {
    if (ConfirmDiscardChanges(session)) {
        return {};
    }
    FileDialogState& dialog = session.OpenDialogInEx;
    dialog.Filter = ImportFilter;
    dialog.Title = TextImport;
    dialog.DefaultExt = ImportDefaultExt(dialog.FilterIndex);
    if (!session.platform.fileDialogs.Execute(FileDialogKind::Open, dialog)) {
        return {};
    }
    const std::string path = dialog.FileName;
    std::optional<ImportSource> source = OpenImportFile(path);
    if (!source) {
        const std::string reason = UnreadableReason(path);
        if (reason.empty()) {
            session.platform.messages.Show(OpenErrorText, CaptionError, MB_ICONERROR | MB_OK);
        } else {
            session.platform.messages.ShowWithDetails(OpenErrorText, CaptionError,
                                                      MB_ICONERROR | MB_OK, path + ": " + reason);
        }
        return {};
    }
    // The new table's code page, which UTF-8 and UTF-16 text is converted to.
    const CodePage page = session.PageFor(path);
    DelimitedTextOptions options = ImportOptionsForFilter(dialog.FilterIndex);
    options.page = page;
    // A spreadsheet is read as one whichever filter chose it; one of the spreadsheet
    // filters, or its name, says what it must be.
    const SpreadsheetRequest request{ImportTableFormatForFilter(dialog.FilterIndex), "",
                                     "\"" + ExtractFileName(path) + "\"", path, page};
    std::string head;
    ReadAt(source->file, 0, 4, head);
    const bool spreadsheet = IsSpreadsheetImport(request, head);
    ImportOutcome outcome;
    {
        HourglassScope hourglass(session.platform.cursor);
        outcome = spreadsheet ? ReadSpreadsheetFile(*source, request, session.document.Grid())
                              : ReadDelimitedFile(*source, options, session.document.Grid());
    }
    if (outcome.kind != ImportOutcome::Loaded) {
        const unsigned icon =
            outcome.kind == ImportOutcome::FormatProblem ? MB_ICONWARNING : MB_ICONERROR;
        // The message stays as it is; the details say which choice reads the file.
        if (outcome.kind == ImportOutcome::FormatProblem && !spreadsheet &&
            ImportOptionsForFilter(dialog.FilterIndex).format == ExchangeFormat::Tabrix &&
            ReadsAsStandardCsv(path)) {
            session.platform.messages.ShowWithDetails(outcome.message, CaptionError, icon | MB_OK,
                                                      ReadsAsStandardCsvText);
            return {};
        }
        session.platform.messages.Show(outcome.message, CaptionError, icon | MB_OK);
        return {};
    }
    session.document.Loaded({.Name = outcome.name, .FileName = path, .Date = outcome.date});
    session.document.SetPage(page);
    SetDocumentOpen(session, true);
    // A table read as standard CSV goes back out as standard CSV unless the user picks
    // another format; the other filters leave the export dialog on the last export's.
    if (!spreadsheet &&
        ImportOptionsForFilter(dialog.FilterIndex).format == ExchangeFormat::Rfc4180) {
        session.SaveDialogInEx.FilterIndex =
            ExportFilterFor(ImportOptionsForFilter(dialog.FilterIndex));
    }
    return {outcome.lost.count, outcome.cut, outcome.namesCut};
}

} // namespace tabrix
