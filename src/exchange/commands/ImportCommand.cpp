#include "exchange/commands/ImportCommand.h"

#include "app/commands/DocumentState.h"
#include "exchange/Import.h"
#include "exchange/ImportPasses.h"
#include "platform/Texts.h"

const char* const ImportFilter =
    "Comma Separator (*.CSV)|*.CSV|Semicolon Separator (*.csv)|*.csv|Tab Separator "
    "(*.TXT)|*.TXT|Comma Separator (*.*)|*.*|";

std::string ImportDefaultExt(int filterIndex) {
    switch (filterIndex) {
    case 2:
        return "csv";
    case 3:
        return "TXT";
    case 4:
        return "*.*";
    default:
        return "CSV";
    }
}

void ImportDelimitedText(Session& ws) {
    if (ConfirmDiscardChanges(ws)) {
        return;
    }
    FileDialogState& dialog = ws.OpenDialogInEx;
    dialog.Filter = ImportFilter;
    dialog.Title = "Import";
    dialog.DefaultExt = ImportDefaultExt(dialog.FilterIndex);
    if (!ws.platform.fileDialogs.Execute(FileDialogKind::Open, dialog)) {
        return;
    }
    const std::string path = dialog.FileName;
    std::optional<ImportSource> source = OpenImportFile(path);
    if (!source) {
        ws.platform.messages.Show(OpenErrorText, CaptionError, MB_ICONERROR | MB_OK);
        return;
    }
    ImportOutcome outcome;
    {
        HourglassScope hourglass(ws.platform.cursor);
        outcome = ReadDelimitedFile(*source, ImportDelimiter(dialog.FilterIndex), ws.StringGrid);
    }
    if (outcome.kind != ImportOutcome::Loaded) {
        const unsigned icon =
            outcome.kind == ImportOutcome::FormatProblem ? MB_ICONWARNING : MB_ICONERROR;
        ws.platform.messages.Show(outcome.message, CaptionError, icon | MB_OK);
        return;
    }
    TDB& db = ws.DB;
    db.Date = outcome.date;
    db.FileName = path;
    db.Name = outcome.name;
    SetDocumentOpen(ws, true);
    db.Modified = false;
}
