#include "exchange/Import.h"

#include "exchange/ImportPasses.h"
#include "exchange/WrapMessage.h"
#include "platform/Ansi.h"
#include "platform/File.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "table/DateTime.h"

#include <new>
#include <stdexcept>

std::optional<ImportSource> OpenImportFile(const std::string& path) {
    // Only a plain file can be read to its end: a folder, a device or a pipe is refused
    // like a file that cannot be opened.
    ImportSource source{path, {}};
    if (OpenForReading(path, source.file) != OpenStatus::Opened) {
        return std::nullopt;
    }
    return source;
}

ImportOutcome ReadDelimitedFile(ImportSource& source, char delimiter, TStringGrid& grid) {
    auto formatError = [](const ImportCheck& check) {
        ImportOutcome refused;
        refused.kind = ImportOutcome::FormatProblem;
        refused.message = WrapMessage(ImportProblemText(check), "\r\n", "\t -.", 80);
        return refused;
    };
    ImportOutcome readError;
    readError.kind = ImportOutcome::ReadFailed;
    readError.message = ReadErrorText;

    ImportText text;
    ImportCheck check;
    bool readOk = false;
    try {
        // No more than the file held when it was opened: another program appending to it
        // meanwhile cannot make the import go on for ever.
        std::string bytes;
        readOk = ReadToSizeAtOpen(source.file, bytes) == 0;
        text = PrepareImportText(std::move(bytes));
        check = CheckDelimitedText(text, delimiter);
    } catch (const std::bad_alloc&) {
        // A file too big to hold in memory cannot be read.
        return readError;
    } catch (const std::length_error&) {
        return readError;
    }
    if (check.problem == ImportProblem::OpenQuote ||
        check.problem == ImportProblem::TooManyColumns) {
        return formatError(check);
    }
    if (!readOk) {
        return readError;
    }
    if (check.problem == ImportProblem::Limits) {
        return formatError(check);
    }

    ImportOutcome loaded;
    if (text.lost > 0) {
        const ImportedCell cell = LocateImportedCell(text, delimiter, check, text.firstLost);
        loaded.lost = {text.lost, cell.record, cell.field};
    }
    try {
        LoadDelimitedText(text, delimiter, check, grid);
    } catch (const std::bad_alloc&) {
        // The grid keeps what was loaded; the document is left as it was.
        return readError;
    }
    grid.SetColWidth(0, NumberColumnWidth);
    for (int c = 1; c < grid.ColCount(); ++c) {
        grid.SetColWidth(c, NewFieldWidth);
    }
    grid.SetCol(1);
    grid.SetRow(1);

    loaded.kind = ImportOutcome::Loaded;
    loaded.date = LocalDateTimeFromTimeT(source.file.modified);
    loaded.name = Utf8ToAnsi(ChangeFileExt(ExtractFileName(source.path), ""));
    return loaded;
}

std::string ImportLossText(const ImportLoss& lost) {
    const std::string where =
        lost.record == 0 ? "the field names" : "record " + std::to_string(lost.record);
    return LostCharactersMessage(lost.count) + " (the first in " + where + ", field " +
           std::to_string(lost.field) + ")";
}
