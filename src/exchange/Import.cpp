// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/Import.h"

#include "platform/TextsNotices.h"

#include "exchange/ImportPasses.h"
#include "exchange/Rfc4180Reader.h"
#include "exchange/WrapMessage.h"
#include "platform/Ansi.h"
#include "platform/File.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "table/DateTime.h"

#include <new>
#include <stdexcept>

namespace tabrix {

std::optional<ImportSource> OpenImportFile(const std::string& path) {
    // Only a plain file can be read to its end: a folder, a device or a pipe is refused
    // like a file that cannot be opened.
    ImportSource source{path, {}};
    if (OpenForReading(path, source.file) != OpenStatus::Opened) {
        return std::nullopt;
    }
    return source;
}

ImportOutcome ImportReadFailure() {
    ImportOutcome failed;
    failed.kind = ImportOutcome::ReadFailed;
    failed.message = ReadErrorText;
    failed.unwrapped = ReadErrorText;
    return failed;
}

namespace {

// A file the checks refused: its message as a message box shows it (wrapped) and as it is.
ImportOutcome Refused(const std::string& text) {
    ImportOutcome refused;
    refused.kind = ImportOutcome::FormatProblem;
    refused.message = WrapMessage(text, "\r\n", "\t -.", 80);
    refused.unwrapped = text;
    return refused;
}

ImportOutcome ReadTabrixText(std::string bytes, bool readComplete,
                             const DelimitedTextOptions& options, TStringGrid& grid) {
    const char delimiter = options.delimiter;
    ImportText text;
    ImportCheck check;
    try {
        text = PrepareImportText(std::move(bytes), options.encoding, options.page);
        check = CheckDelimitedText(text, delimiter);
    } catch (const std::bad_alloc&) {
        // A file too big to hold in memory cannot be read.
        return ImportReadFailure();
    } catch (const std::length_error&) {
        return ImportReadFailure();
    }
    if (check.problem == ImportProblem::OpenQuote ||
        check.problem == ImportProblem::TooManyColumns) {
        return Refused(ImportProblemText(check));
    }
    if (!readComplete) {
        return ImportReadFailure();
    }
    if (check.problem == ImportProblem::Limits) {
        return Refused(ImportProblemText(check));
    }

    ImportOutcome loaded;
    if (text.lost > 0) {
        const ImportedCell cell = LocateImportedCell(text, delimiter, check, text.firstLost);
        loaded.lost = {text.lost, cell.record, cell.field};
    }
    try {
        const CutFields cut = LoadDelimitedText(std::move(text), delimiter, check, grid);
        loaded.cut = {cut.count, cut.first.record, cut.first.field};
    } catch (const std::bad_alloc&) {
        // The grid keeps what was loaded; the document is left as it was.
        return ImportReadFailure();
    }
    loaded.kind = ImportOutcome::Loaded;
    return loaded;
}

ImportOutcome ReadRfc4180Text(std::string bytes, bool readComplete,
                              const DelimitedTextOptions& options, TStringGrid& grid) {
    ImportText text;
    Rfc4180Check check;
    try {
        text = PrepareImportText(std::move(bytes), options.encoding, options.page);
        // The reader changes the table only for a file that passed; a file not read to its
        // end is refused all the same, so it goes to a scratch table.
        TStringGrid scratch;
        check = ReadRfc4180Text(text, options.delimiter, readComplete ? grid : scratch);
    } catch (const std::bad_alloc&) {
        return ImportReadFailure();
    } catch (const std::length_error&) {
        return ImportReadFailure();
    }
    // A format error in the part read is worth more than the read error; the limits are
    // judged on the whole file only.
    if (check.problem != Rfc4180Problem::None &&
        (readComplete || check.problem != Rfc4180Problem::Limits)) {
        return Refused(Rfc4180ProblemText(check));
    }
    if (!readComplete) {
        return ImportReadFailure();
    }
    ImportOutcome loaded;
    loaded.kind = ImportOutcome::Loaded;
    if (text.lost > 0) {
        loaded.lost = {text.lost, check.firstLost.record, check.firstLost.field};
    }
    loaded.cut = {check.cut.count, check.cut.first.record, check.cut.first.field};
    return loaded;
}

} // namespace

ImportOutcome ReadDelimitedText(std::string bytes, bool readComplete,
                                const DelimitedTextOptions& options, TStringGrid& grid) {
    ImportOutcome outcome = options.format == ExchangeFormat::Rfc4180
                                ? ReadRfc4180Text(std::move(bytes), readComplete, options, grid)
                                : ReadTabrixText(std::move(bytes), readComplete, options, grid);
    if (outcome.kind == ImportOutcome::Loaded) {
        grid.SetColWidth(0, NumberColumnWidth);
        for (int c = 1; c < grid.ColCount(); ++c) {
            grid.SetColWidth(c, NewFieldWidth);
        }
        grid.SetCol(1);
        grid.SetRow(1);
    }
    return outcome;
}

ImportOutcome ReadDelimitedFile(ImportSource& source, const DelimitedTextOptions& options,
                                TStringGrid& grid) {
    // No more than the file held when it was opened: another program appending to it
    // meanwhile cannot make the import go on for ever.
    std::string bytes;
    bool readOk = false;
    try {
        readOk = ReadToSizeAtOpen(source.file, bytes) == 0;
    } catch (const std::bad_alloc&) {
        return ImportReadFailure();
    } catch (const std::length_error&) {
        return ImportReadFailure();
    }
    ImportOutcome outcome = ReadDelimitedText(std::move(bytes), readOk, options, grid);
    if (outcome.kind == ImportOutcome::Loaded) {
        outcome.date = LocalDateTimeFromTimeT(source.file.modified);
        outcome.name = ImportedDatabaseName(source.path, options.page);
    }
    return outcome;
}

std::string ImportedDatabaseName(const std::string& path, CodePage page) {
    return page.FromUtf8(ChangeFileExt(ExtractFileName(path), ""));
}

std::string ImportLossText(const ImportLoss& lost) {
    const std::string where =
        lost.record == 0 ? "the field names" : "record " + std::to_string(lost.record);
    return LostCharactersMessage(lost.count) + " (the first in " + where + ", field " +
           std::to_string(lost.field) + ")";
}

Sentence ImportCutSentence(const ImportLoss& cut) {
    const auto count = static_cast<long long>(cut.count);
    const auto limit = static_cast<long long>(MaxTypedCellLength);
    const auto field = static_cast<long long>(cut.field);
    if (cut.record == 0) {
        return MakeCountSentence(Text1FieldWasLongerInTheFieldNames,
                                 TextNFieldsWereLongerInTheFieldNames, count, {limit, field});
    }
    return MakeCountSentence(Text1FieldWasLongerInRecord, TextNFieldsWereLongerInRecord, count,
                             {limit, static_cast<long long>(cut.record), field});
}

std::string ImportCutText(const ImportLoss& cut) {
    return ImportCutSentence(cut).text;
}

} // namespace tabrix
