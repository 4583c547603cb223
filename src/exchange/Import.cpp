#include "exchange/Import.h"

#include "app/Document.h"
#include "exchange/ImportPasses.h"
#include "exchange/WrapMessage.h"
#include "platform/Ansi.h"
#include "platform/Paths.h"
#include "platform/SafeFile.h"
#include "table/DateTime.h"

#include <new>
#include <stdexcept>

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

namespace {

constexpr const char* OpenErrorText =
    "There was an error opening the file. This may caused by an invalid filename or path, or "
    "the file may be in use by another application.";
constexpr const char* ReadErrorText = "Read Error.";

} // namespace

void ImportDelimitedText(Workspace& ws) {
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
    const char delimiter = ImportDelimiter(dialog.FilterIndex);
    const std::string path = dialog.FileName;
    MessageBoxes& messages = ws.platform.messages;

    // Only a plain file can be read to its end: a folder, a device or a pipe is refused
    // like a file that cannot be opened.
    ReadableFile file;
    if (OpenForReading(path, file) != OpenStatus::Opened) {
        messages.Show(OpenErrorText, "Error", MB_ICONERROR | MB_OK);
        return;
    }

    HourglassScope hourglass(ws.platform.cursor);
    auto fail = [&](const std::string& text, unsigned icon) {
        ws.platform.cursor.SetHourglass(false);
        messages.Show(text, "Error", icon | MB_OK);
    };
    auto formatError = [&](const ImportCheck& check) {
        fail(WrapMessage(ImportProblemText(check), "\r\n", "\t -.", 80), MB_ICONWARNING);
    };

    ImportText text;
    ImportCheck check;
    bool readOk = false;
    try {
        // No more than the file held when it was opened: another program appending to it
        // meanwhile cannot make the import go on for ever.
        std::string bytes;
        readOk = ReadToSizeAtOpen(file, bytes) == 0;
        text = PrepareImportText(std::move(bytes));
        check = CheckDelimitedText(text, delimiter);
    } catch (const std::bad_alloc&) {
        // A file too big to hold in memory cannot be read.
        fail(ReadErrorText, MB_ICONERROR);
        return;
    } catch (const std::length_error&) {
        fail(ReadErrorText, MB_ICONERROR);
        return;
    }
    if (check.problem == ImportProblem::OpenQuote ||
        check.problem == ImportProblem::TooManyColumns) {
        formatError(check);
        return;
    }
    if (!readOk) {
        fail(ReadErrorText, MB_ICONERROR);
        return;
    }
    if (check.problem == ImportProblem::Limits) {
        formatError(check);
        return;
    }

    try {
        LoadDelimitedText(text, delimiter, check, ws.StringGrid);
    } catch (const std::bad_alloc&) {
        // The grid keeps what was loaded; the document is left as it was.
        fail(ReadErrorText, MB_ICONERROR);
        return;
    }
    text = ImportText();
    ws.platform.cursor.SetHourglass(false);

    TDB& db = ws.DB;
    db.Date = LocalDateTimeFromTimeT(file.modified);
    db.FileName = path;
    db.Name = Utf8ToAnsi(ChangeFileExt(ExtractFileName(path), ""));

    TStringGrid& grid = ws.StringGrid;
    grid.SetColWidth(0, NumberColumnWidth);
    for (int c = 1; c < grid.ColCount(); ++c) {
        grid.SetColWidth(c, NewFieldWidth);
    }
    grid.SetCol(1);
    grid.SetRow(1);
    SetDocumentOpen(ws, true);
    db.Modified = false;
}
