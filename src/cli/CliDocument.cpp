// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliDocument.h"

#include "cli/FileProblems.h"
#include "dbfile/DatabaseEncoder.h"
#include "dbfile/DatabaseFormat.h"
#include "dbfile/DatabaseReader.h"
#include "dbfile/DatabaseWriter.h"
#include "platform/Ansi.h"
#include "platform/PlainText.h"
#include "platform/Texts.h"
#include "table/DateTime.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <iostream>
#include <memory>
#include <sys/mman.h>
#include <unistd.h>

#include <sys/stat.h>

namespace tabrix {

// Loads a database into a CliDocument for the command line and writes one back, with "-" standing
// for standard input or output. Opening first gets a readable file, then parses it into an image,
// and fills the document only when that image is good. Saving takes the table, name and
// application info from the same document. Both print the reason for a failure before they return
// false, so a caller needs no message of its own.
void PrintMessage(std::string_view text) {
    PrintMessage(std::cerr, text);
}

namespace {

// The message's lines in UTF-8, each after `prefix` and ended by a line break. `text` is
// Windows-1252, or UTF-8 already when `utf8`.
std::string MessageLines(std::string_view text, std::string_view prefix, bool utf8 = false) {
    // A CR, or CR LF, is a line break of the message; any other control character (in a
    // name or path the message quotes) is escaped.
    std::string lines(prefix);
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\r') {
            continue;
        }
        if (start > 0) {
            lines += '\n';
            lines += prefix;
        }
        const std::string_view line = text.substr(start, i - start);
        lines += EscapeControlCharacters(utf8 ? std::string(line) : AnsiToUtf8(line));
        if (i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
        }
        start = i + 1;
    }
    return lines + '\n';
}

} // namespace

void PrintMessage(std::ostream& out, std::string_view text) {
    out << MessageLines(text, "");
}

void PrintDiagnostic(std::string_view text) {
    std::cerr << MessageLines(text, "tabrix: ");
}

void PrintUtf8Diagnostic(std::string_view text) {
    std::cerr << MessageLines(text, "tabrix: ", true);
}

namespace {

// Standard input, which has no size and cannot be read at an offset, copied into an
// anonymous file that is then read like any database file: as far as the database its
// first bytes describe can need (DatabaseBytesNeeded), never further, so that a stream that
// is no database is refused after its header and an endless one is not read to its end.
// Returns 0 or the error number.
int ReadStandardInput(ReadableFile& file) {
    FileDescriptor copy(::memfd_create("tabrix-standard-input", MFD_CLOEXEC));
    if (!copy.valid()) {
        return errno;
    }
    // The header and the record list, the part that says how much more is needed.
    constexpr std::size_t LongestHead = HeaderSize + 65535 * RecordEntrySize;
    std::string head;
    char buffer[65536];
    std::uint64_t size = 0;
    std::uint64_t needed = HeaderSize;
    while (size < needed) {
        const std::size_t wanted =
            static_cast<std::size_t>(std::min<std::uint64_t>(sizeof buffer, needed - size));
        const ssize_t got = ::read(STDIN_FILENO, buffer, wanted);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return errno;
        }
        if (got == 0) {
            break;
        }
        const std::string_view part(buffer, static_cast<std::size_t>(got));
        if (!WriteAll(copy.get(), part)) {
            return errno != 0 ? errno : EIO;
        }
        size += static_cast<std::uint64_t>(got);
        if (head.size() < LongestHead && needed <= LongestHead) {
            head.append(part.substr(0, LongestHead - head.size()));
            needed = DatabaseBytesNeeded(head);
        }
    }
    file.fd = std::move(copy);
    file.size = size;
    file.modified = std::time(nullptr);
    return 0;
}

} // namespace

std::string DisplayName(const std::string& path) {
    return path == "-" ? "standard input" : path;
}

bool OpenDocument(const std::string& path, CliDocument& doc, DocumentPart part) {
    return OpenDocument(path, doc, part, std::cerr);
}

bool OpenDocument(const std::string& path, CliDocument& doc, DocumentPart part,
                  std::ostream& messages) {
    ReadableFile file;
    if (path == "-") {
        if (const int error = ReadStandardInput(file); error != 0) {
            ReportFileError(messages, DisplayName(path), error);
            PrintMessage(messages, OpenErrorText);
            return false;
        }
    } else if (!OpenDatabaseFile(path, file)) {
        if (!ReportUnreadable(messages, path)) {
            ReportFileProblem(messages, path, "cannot be opened");
        }
        PrintMessage(messages, OpenErrorText);
        return false;
    }
    if (part == DocumentPart::Streamed) {
        DatabaseImage frame = ReadDatabaseFile(file, DatabasePart::Frame);
        if (!frame.Ok() || !RowsInFileOrder(frame.contents)) {
            // The whole read says why it fails, or holds the records in any order.
            return OpenDocument(path, doc, DocumentPart::PassThrough, messages);
        }
        LoadDatabaseOutline(frame, path, doc.DB, doc.AppInfo, doc.StringGrid);
        doc.FileRows = std::make_shared<const StreamedRecordRows>(std::move(file), frame);
        doc.StreamedFrom = path;
        return true;
    }
    const auto image = std::make_shared<const DatabaseImage>(ReadDatabaseFile(
        file, part == DocumentPart::Outline ? DatabasePart::Outline : DatabasePart::Whole));
    if (!image->Ok()) {
        ReportFileProblem(messages, DisplayName(path), "cannot be opened");
        PrintMessage(messages, image->ProblemMessage());
        return false;
    }
    switch (part) {
    case DocumentPart::Outline:
        LoadDatabaseOutline(*image, path, doc.DB, doc.AppInfo, doc.StringGrid);
        break;
    case DocumentPart::PassThrough:
        LoadDatabaseOutline(*image, path, doc.DB, doc.AppInfo, doc.StringGrid);
        doc.FileRows = std::make_shared<const ImageRecordRows>(image);
        doc.Damage = image->contents.Damage;
        break;
    case DocumentPart::Streamed: // read above
    case DocumentPart::Whole:
        LoadDatabase(*image, path, doc.DB, doc.AppInfo, doc.StringGrid);
        doc.Damage = image->contents.Damage;
        break;
    }
    return true;
}

bool StreamsTo(const std::string& in, const std::string& out) {
    if (in == "-" || out == "-") {
        return false;
    }
    struct stat target {};
    if (::stat(out.c_str(), &target) != 0) {
        return errno == ENOENT;
    }
    return S_ISREG(target.st_mode);
}

bool ReopenWhole(const CliDocument& doc, CliDocument& whole) {
    if (!OpenDocument(doc.StreamedFrom, whole, DocumentPart::PassThrough)) {
        return false;
    }
    whole.DB.Name = doc.DB.Name;
    whole.AppInfo = doc.AppInfo;
    whole.Page = doc.Page;
    return true;
}

namespace {

enum class DocumentWrite { Written, Failed, RowsFailed };

// The table as a database file at `path` (see SaveDocumentAs), without its warnings; `cut`
// is set to the cells the write cut. RowsFailed, with nothing printed, when the rows of a
// document opened as Streamed failed.
DocumentWrite WriteDocument(const std::string& path, const CliDocument& doc,
                            const SaveOptions& options, CutCells& cut) {
    const TDateTime now = LocalDateTimeFromTimeT(std::time(nullptr));
    const GridRecordRows gridRows(doc.StringGrid);
    const RecordRows& rows = doc.FileRows ? static_cast<const RecordRows&>(*doc.FileRows)
                                          : static_cast<const RecordRows&>(gridRows);
    errno = 0;
    if (path == "-") {
        // Standard output is written as it is: nothing to back up or rename.
        std::cout.flush();
        FileOutput output(STDOUT_FILENO, false);
        if (!WriteDatabaseTo(output, doc.StringGrid, rows, doc.DB.Name, now, doc.AppInfo, &cut,
                             doc.Page)) {
            if (errno != 0) {
                ReportFileError("standard output", errno);
            }
            PrintMessage(SaveErrorText);
            return DocumentWrite::Failed;
        }
        return DocumentWrite::Written;
    }
    SaveOptions inPage = options;
    inPage.page = doc.Page;
    if (const WriteResult result = SaveDatabaseFile(path, doc.StringGrid, rows, doc.DB.Name, now,
                                                    doc.AppInfo, inPage, &cut);
        !result.Written()) {
        if (!rows.Ok()) {
            return DocumentWrite::RowsFailed;
        }
        ReportWriteProblem(path, result.problem);
        PrintMessage(SaveErrorText);
        return DocumentWrite::Failed;
    }
    return DocumentWrite::Written;
}

} // namespace

bool SaveDocumentAs(const std::string& path, const CliDocument& doc, const SaveOptions& options) {
    CutCells cut;
    switch (WriteDocument(path, doc, options, cut)) {
    case DocumentWrite::Written:
        break;
    case DocumentWrite::Failed:
        return false;
    case DocumentWrite::RowsFailed: {
        CliDocument whole;
        return ReopenWhole(doc, whole) && SaveDocumentAs(path, whole, options);
    }
    }
    // A cell read from a file may be longer than a database stores: said, as import says it.
    if (cut.count > 0) {
        PrintDiagnostic((path == "-" ? "standard output" : path) +
                        ": warning: " + CutCellsText(cut));
    }
    return true;
}

// Returns true, after a message, when both paths lead to one existing file. Device and inode are
// compared instead of the text, so "a" and "./a" or a link are recognised. If either cannot be
// looked up, such as an OUT that does not exist yet, nothing is refused.
bool SameFileRefused(const std::string& in, const std::string& out) {
    struct stat read {};
    struct stat written {};
    if (::stat(in.c_str(), &read) != 0 || ::stat(out.c_str(), &written) != 0 ||
        read.st_dev != written.st_dev || read.st_ino != written.st_ino) {
        return false;
    }
    std::cerr << "tabrix: " << EscapeControlCharacters(out) << ": IN and OUT are the same file\n";
    return true;
}

} // namespace tabrix
