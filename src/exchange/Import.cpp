#include "exchange/Import.h"

#include "app/Document.h"
#include "exchange/ImportPasses.h"
#include "exchange/WrapMessage.h"
#include "platform/Ansi.h"
#include "platform/Paths.h"
#include "table/DateTime.h"

#include <cerrno>
#include <fcntl.h>
#include <new>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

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

// Closes a file descriptor at the end of a scope.
class FileHandle {
  public:
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

// Reads the whole file. On a read error it keeps what came before and returns false.
bool ReadAll(int fd, off_t sizeHint, std::string& bytes) {
    bytes.resize(static_cast<std::size_t>(std::max<off_t>(sizeHint, 0)) + 1);
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size()) {
            // The file grew, or reports no size (as files under /proc do).
            bytes.resize(bytes.size() * 2 + 65536);
        }
        const ssize_t got = ::read(fd, bytes.data() + used, bytes.size() - used);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            bytes.resize(used);
            return got == 0;
        }
        used += static_cast<std::size_t>(got);
    }
}

} // namespace

void ImportDelimitedText(Workspace& ws, ImportLoss* lost) {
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
    FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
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
        std::string bytes;
        readOk = ReadAll(file.get(), status.st_size, bytes);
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

    ImportLoss loss;
    if (text.lost > 0) {
        const ImportedCell cell = LocateImportedCell(text, delimiter, check, text.firstLost);
        loss = {text.lost, cell.record, cell.field};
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
    db.Date = LocalDateTimeFromTimeT(status.st_mtime);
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
    if (lost) {
        *lost = loss;
    }
}

std::string ImportLossText(const ImportLoss& lost) {
    const std::string where =
        lost.record == 0 ? "the field names" : "record " + std::to_string(lost.record);
    return LostCharactersMessage(lost.count) + " (the first in " + where + ", field " +
           std::to_string(lost.field) + ")";
}
