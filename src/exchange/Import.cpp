#include "exchange/Import.h"

#include "exchange/ImportPasses.h"
#include "exchange/WrapMessage.h"
#include "platform/Ansi.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "table/DateTime.h"

#include <cerrno>
#include <fcntl.h>
#include <new>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {} // namespace

std::optional<ImportSource> OpenImportFile(const std::string& path) {
    // Only a plain file can be read to its end: a folder, a device or a pipe is refused
    // like a file that cannot be opened.
    ImportSource source{
        path, FileDescriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)), {}};
    if (!source.file.valid() || ::fstat(source.file.get(), &source.status) != 0 ||
        !S_ISREG(source.status.st_mode)) {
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
        std::string bytes;
        readOk = ReadToEnd(source.file.get(), source.status.st_size, bytes);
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

    ImportOutcome loaded;
    loaded.kind = ImportOutcome::Loaded;
    loaded.date = LocalDateTimeFromTimeT(source.status.st_mtime);
    loaded.name = Utf8ToAnsi(ChangeFileExt(ExtractFileName(source.path), ""));
    return loaded;
}
