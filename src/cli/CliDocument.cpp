#include "cli/CliDocument.h"

#include "dbfile/DatabaseReader.h"
#include "dbfile/DatabaseWriter.h"
#include "platform/Ansi.h"
#include "platform/Texts.h"
#include "table/DateTime.h"

#include <ctime>
#include <iostream>

void PrintMessage(std::string_view text) {
    std::string lines;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            lines += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            lines += text[i];
        }
    }
    std::cerr << AnsiToUtf8(lines) << '\n';
}

bool OpenDocument(const std::string& path, CliDocument& doc) {
    FileDescriptor file = OpenDatabaseFile(path);
    if (!file.valid()) {
        PrintMessage(OpenErrorText);
        return false;
    }
    const DatabaseImage image = ReadDatabaseFile(std::move(file));
    if (!image.Ok()) {
        PrintMessage(image.ProblemMessage());
        return false;
    }
    LoadDatabase(image, path, doc.DB, doc.AppInfo, doc.StringGrid);
    return true;
}

bool SaveDocumentAs(const std::string& path, const CliDocument& doc) {
    const TDateTime now = LocalDateTimeFromTimeT(std::time(nullptr));
    if (SaveDatabaseFile(path, doc.StringGrid, doc.DB.Name, now, doc.AppInfo) !=
        WriteOutcome::Written) {
        PrintMessage(SaveErrorText);
        return false;
    }
    return true;
}
