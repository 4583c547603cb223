// SPDX-License-Identifier: GPL-3.0-or-later
// The spreadsheet and script formats of import and export, as tabrix-tables runs them.
#include "cli/TableCommands.h"

#include "cli/FileProblems.h"
#include "exchange/TableExport.h"
#include "platform/File.h"
#include "platform/Texts.h"

#include <cerrno>
#include <new>
#include <string>
#include <unistd.h>
#include <vector>

namespace tabrix {

// Reads spreadsheets into a grid and writes tables in the spreadsheet and script formats, inside
// tabrix-tables. HandToTablesHelper returns nothing here, so the command continues in this process
// instead of being handed on again. The two imports differ in their source: one collects the bytes
// of standard input first, the other passes its source straight to the reader. ExportTable writes
// to standard output or to a file, then reports both through one set of result variables.
std::optional<int> HandToTablesHelper(const std::string&, const std::vector<std::string>&) {
    return std::nullopt;
}

// A spreadsheet from standard input: read up to one byte past the most a spreadsheet may
// have, so that the reader refuses a larger one.
ImportOutcome ImportStandardSpreadsheet(const ExchangeOptions& parsed, TStringGrid& grid) {
    std::string bytes;
    std::vector<char> buffer(std::size_t{1} << 16);
    try {
        // The size is tested before each read, so the last block may take the total up to 65536
        // bytes past the limit; nothing is read after that.
        while (bytes.size() <= MaxSpreadsheetFile) {
            const ssize_t got = ::read(STDIN_FILENO, buffer.data(), buffer.size());
            // A signal interrupted the read before any data came; it is simply tried again.
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                return ImportReadFailure();
            }
            if (got == 0) {
                break;
            }
            bytes.append(buffer.data(), static_cast<std::size_t>(got));
        }
    } catch (const std::bad_alloc&) {
        // Memory ran out while the bytes grew; this counts as a failed read.
        return ImportReadFailure();
    }
    return ReadSpreadsheetBytes(std::move(bytes), RequestOf(parsed), grid);
}

ImportOutcome ImportSpreadsheetFile(ImportSource& source, const SpreadsheetRequest& request,
                                    TStringGrid& grid) {
    return ReadSpreadsheetFile(source, request, grid);
}

// Exports to a spreadsheet or script format; a notice (field names made unique) is a warning.
int ExportTable(const ExchangeOptions& parsed, const CliDocument& doc) {
    const std::string& out = parsed.paths[1];
    // The caller must have set a table format, as it is used without a test.
    const TableFileFormat format = *parsed.table;
    std::string notice;
    std::string problem;
    int outputError = 0;
    bool written = false;
    WriteProblem writeProblem;
    if (out == "-") {
        FileOutput output(STDOUT_FILENO, false);
        const TableExport result =
            WriteTableFile(output, doc.StringGrid, doc.DB.Name, format, parsed.text.page);
        // Both must hold: the writer finished, and the output met no error.
        written = result.written && output.Ok();
        notice = result.notice;
        problem = result.problem;
        outputError = output.Error();
    } else {
        const ExportBackup backup = parsed.keepBackup ? ExportBackup::Keep : ExportBackup::None;
        const TableFileExport result =
            ExportTableFile(out, doc.StringGrid, doc.DB.Name, format, parsed.text.page, backup);
        written = result.outcome == WriteOutcome::Written;
        writeProblem = result.written;
        notice = result.notice;
        problem = result.problem;
    }
    const std::string name = out == "-" ? "standard output" : DisplayName(out);
    // Comes before the test for success, so a failed export shows its warning too.
    if (!notice.empty()) {
        ReportFileProblem(name, "warning: " + notice);
    }
    if (written) {
        return 0;
    }
    // The exporter's own explanation goes first; the system's write error is the fallback.
    if (!problem.empty()) {
        ReportFileProblem(name, problem);
    } else if (out == "-") {
        ReportFileError("standard output", outputError);
    } else {
        ReportWriteProblem(out, writeProblem);
    }
    PrintMessage(SaveErrorText);
    return 1;
}

} // namespace tabrix
