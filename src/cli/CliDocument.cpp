#include "cli/CliDocument.h"

#include "cli/FileProblems.h"
#include "dbfile/DatabaseFileWrite.h"
#include "dbfile/DatabaseReader.h"
#include "dbfile/DatabaseWriter.h"
#include "platform/Ansi.h"
#include "platform/PlainText.h"
#include "platform/Texts.h"
#include "table/DateTime.h"

#include <cerrno>
#include <ctime>
#include <iostream>

#include <sys/stat.h>

namespace tabrix {

void PrintMessage(std::string_view text) {
    // A CR, or CR LF, is a line break of the message; any other control character (in a
    // name or path the message quotes) is escaped.
    std::string lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\r') {
            continue;
        }
        if (start > 0) {
            lines += '\n';
        }
        lines += EscapeControlCharacters(AnsiToUtf8(text.substr(start, i - start)));
        if (i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
        }
        start = i + 1;
    }
    std::cerr << lines << '\n';
}

bool OpenDocument(const std::string& path, CliDocument& doc, DocumentPart part) {
    ReadableFile file;
    if (!OpenDatabaseFile(path, file)) {
        ReportUnreadable(path);
        PrintMessage(OpenErrorText);
        return false;
    }
    const DatabaseImage image = ReadDatabaseFile(
        file, part == DocumentPart::Outline ? DatabasePart::Outline : DatabasePart::Whole);
    if (!image.Ok()) {
        PrintMessage(image.ProblemMessage());
        return false;
    }
    if (part == DocumentPart::Outline) {
        LoadDatabaseOutline(image, path, doc.DB, doc.AppInfo, doc.StringGrid);
    } else {
        LoadDatabase(image, path, doc.DB, doc.AppInfo, doc.StringGrid);
    }
    return true;
}

bool SaveDocumentAs(const std::string& path, const CliDocument& doc, const WriteOptions& options) {
    const TDateTime now = LocalDateTimeFromTimeT(std::time(nullptr));
    if (WriteDatabaseSafely(path, options, doc.StringGrid, doc.DB.Name, now, doc.AppInfo) !=
        WriteOutcome::Written) {
        ReportWriteProblem(path);
        PrintMessage(SaveErrorText);
        return false;
    }
    return true;
}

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
