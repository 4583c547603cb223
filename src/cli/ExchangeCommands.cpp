// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliDocument.h"
#include "cli/Commands.h"
#include "cli/ExchangeOptions.h"
#include "cli/FileProblems.h"
#include "cli/TableCommands.h"
#include "exchange/Export.h"
#include "exchange/Import.h"
#include "exchange/ImportStream.h"
#include "exchange/SpreadsheetImport.h"
#include "platform/File.h"
#include "platform/Paths.h"
#include "platform/PlainText.h"
#include "platform/Texts.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace tabrix {

SpreadsheetRequest RequestOf(const ExchangeOptions& parsed) {
    const std::string& in = parsed.paths[0];
    return {parsed.table, parsed.sheet, in == "-" ? "standard input" : DisplayName(in),
            in == "-" ? "" : in, parsed.text.page};
}

namespace {

// OUT's extension in lower case, "" for none or for standard output.
std::string TargetExtension(const std::string& out) {
    std::string extension = out == "-" ? std::string() : ExtractFileExt(out);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

// A target named as the other kind of file is most likely the arguments swapped or
// mistyped (`tabrix export a.pdb b.pdb` would replace the database b.pdb with text): a
// usage error unless --force says it is meant.
std::optional<int> RefuseOtherKindOfTarget(const ExchangeOptions& parsed,
                                           ExchangeDirection direction) {
    const std::string& out = parsed.paths[1];
    const std::string extension = TargetExtension(out);
    if (parsed.force) {
        return std::nullopt;
    }
    if (direction == ExchangeDirection::Export && extension == ".pdb") {
        return UsageError("OUT '" + out + "' is named as a database (" + extension +
                          "), and export writes text: give --force to write it there");
    }
    if (direction == ExchangeDirection::Import &&
        (extension == ".csv" || extension == ".txt" || extension == ".tsv")) {
        return UsageError("OUT '" + out + "' is named as text (" + extension +
                          "), and import writes a database: give --force to write it there");
    }
    return std::nullopt;
}

// The export wrote cells that its text cannot give back: said, and the format that can.
void WarnOfCellsTabTextCannotKeep(const std::string& out, std::size_t cells) {
    if (cells == 0) {
        return;
    }
    ReportFileProblem(out == "-" ? "standard output" : out,
                      "warning: " + std::to_string(cells) +
                          (cells == 1 ? " cell holds" : " cells hold") +
                          " a tab or line break; the standard CSV format keeps them");
}

// Also false after a parse error, so the callers look at `error` again to choose between the
// parser's message and their own usage line.
bool TwoPaths(const ExchangeOptions& parsed) {
    return parsed.error.empty() && parsed.paths.size() == 2 && !parsed.paths[0].empty() &&
           !parsed.paths[1].empty();
}

// Imports standard input, read as far as a table's text can need, or as a spreadsheet when
// --format asks for one (a stream has no name, and is read once); the database is named
// after its target.
ImportOutcome ImportStandardInput(const ExchangeOptions& parsed, TStringGrid& grid) {
    ImportOutcome outcome =
        parsed.table ? ImportStandardSpreadsheet(parsed, grid)
                     : ImportStreamText(ReadImportStream(STDIN_FILENO), parsed.text, grid);
    outcome.name = ImportedDatabaseName(parsed.paths[1], parsed.text.page);
    return outcome;
}

// Whether a file goes to the spreadsheet import (see IsSpreadsheetImport).
bool IsSpreadsheetFile(ImportSource& source, const SpreadsheetRequest& request) {
    std::string head;
    ReadAt(source.file, 0, 4, head);
    return IsSpreadsheetImport(request, head);
}

// Exports an opened document as delimited text.
int ExportText(const ExchangeOptions& parsed, const CliDocument& doc) {
    const std::string& out = parsed.paths[1];
    const GridRecordRows gridRows(doc.StringGrid);
    const RecordRows& rows = doc.FileRows ? static_cast<const RecordRows&>(*doc.FileRows)
                                          : static_cast<const RecordRows&>(gridRows);
    if (out == "-") {
        // Standard output is written as it is: nothing to back up or rename.
        FileOutput output(STDOUT_FILENO, false);
        if (!WriteDelimitedTable(output, doc.StringGrid, rows, parsed.text)) {
            if (output.Error() != 0) {
                ReportFileError("standard output", output.Error());
            }
            PrintMessage(SaveErrorText);
            return 1;
        }
        WarnOfCellsTabTextCannotKeep(out,
                                     CellsTabTextCannotKeep(doc.StringGrid, rows, parsed.text));
        return 0;
    }
    const ExportBackup backup = parsed.keepBackup ? ExportBackup::Keep : ExportBackup::None;
    if (const WriteResult result =
            ExportDelimitedFile(out, doc.StringGrid, rows, parsed.text, backup);
        !result.Written()) {
        if (!rows.Ok()) {
            // The rows read as they were written met what the whole read refuses or could
            // not be read: the whole read says which, or (the file changed) exports it.
            CliDocument whole;
            return ReopenWhole(doc, whole) ? ExportText(parsed, whole) : 1;
        }
        ReportWriteProblem(out, result.problem);
        PrintMessage(SaveErrorText);
        return 1;
    }
    WarnOfCellsTabTextCannotKeep(out, CellsTabTextCannotKeep(doc.StringGrid, rows, parsed.text));
    return 0;
}

} // namespace

int RunImport(const std::vector<std::string>& args) {
    const ExchangeOptions parsed = ParseExchangeOptions(args, ExchangeDirection::Import);
    if (!TwoPaths(parsed)) {
        return UsageError(parsed.error.empty()
                              ? "import needs a text file and a target: tabrix import IN OUT"
                              : parsed.error);
    }
    if (const std::optional<int> refused =
            RefuseOtherKindOfTarget(parsed, ExchangeDirection::Import)) {
        return *refused;
    }
    const std::string& in = parsed.paths[0];
    const std::string& out = parsed.paths[1];
    if (in != "-" && out != "-" && SameFileRefused(in, out)) {
        return 1;
    }
    CliDocument doc;
    ImportOutcome outcome;
    bool spreadsheet = false;
    if (in == "-") {
        spreadsheet = parsed.table.has_value();
        if (spreadsheet) {
            if (const std::optional<int> handed = HandToTablesHelper("import", args)) {
                return *handed;
            }
        }
        outcome = ImportStandardInput(parsed, doc.StringGrid);
    } else {
        std::optional<ImportSource> source = OpenImportFile(in);
        if (!source) {
            if (!ReportUnreadable(in)) {
                ReportFileProblem(in, "cannot be opened");
            }
            PrintMessage(OpenErrorText);
            return 1;
        }
        const SpreadsheetRequest request = RequestOf(parsed);
        spreadsheet = IsSpreadsheetFile(*source, request);
        if (spreadsheet) {
            if (const std::optional<int> handed = HandToTablesHelper("import", args)) {
                return *handed;
            }
        }
        outcome = spreadsheet ? ImportSpreadsheetFile(*source, request, doc.StringGrid)
                              : ReadDelimitedFile(*source, parsed.text, doc.StringGrid);
    }
    if (!spreadsheet && !parsed.sheet.empty()) {
        return UsageError(in == "-" ? "--sheet with standard input needs --format ods or xlsx"
                                    : "--sheet applies to .ods and .xlsx files only");
    }
    if (outcome.kind != ImportOutcome::Loaded) {
        // One line: the breaks that fit a message box would split sentences in a terminal.
        ReportFileProblem(DisplayName(in), "cannot be imported");
        PrintMessage(outcome.unwrapped);
        return 1;
    }
    if (outcome.lost.count > 0) {
        // A warning only: the table is imported all the same.
        ReportFileProblem(DisplayName(in), "warning: " + ImportLossText(outcome.lost));
    }
    if (outcome.cut.count > 0) {
        // Also a warning only: the fields keep what a cell holds.
        ReportFileProblem(DisplayName(in), "warning: " + ImportCutText(outcome.cut));
    }
    if (outcome.namesCut > 0) {
        ReportFileProblem(DisplayName(in), "warning: " + NamesCutText(outcome.namesCut));
    }
    doc.DB.Name = outcome.name;
    doc.Page = parsed.text.page;
    return SaveDocumentAs(out, doc, DatabaseSaveOptions(parsed.keepBackup)) ? 0 : 1;
}

int RunExport(const std::vector<std::string>& args) {
    const ExchangeOptions parsed = ParseExchangeOptions(args, ExchangeDirection::Export);
    if (!TwoPaths(parsed)) {
        return UsageError(parsed.error.empty()
                              ? "export needs a database file and a target: tabrix export FILE OUT"
                              : parsed.error);
    }
    if (const std::optional<int> refused =
            RefuseOtherKindOfTarget(parsed, ExchangeDirection::Export)) {
        return *refused;
    }
    const std::string& out = parsed.paths[1];
    if (out != "-" && parsed.paths[0] != "-" && SameFileRefused(parsed.paths[0], out)) {
        return 1;
    }
    if (parsed.table) {
        if (const std::optional<int> handed = HandToTablesHelper("export", args)) {
            return *handed;
        }
    }
    // A text that holds the cells' bytes as they are is written straight from the file's
    // rows, with no table of them built.
    const bool passThrough = !parsed.table && WritesStoredBytes(parsed.text);
    CliDocument doc;
    const DocumentPart part = !passThrough                      ? DocumentPart::Whole
                              : StreamsTo(parsed.paths[0], out) ? DocumentPart::Streamed
                                                                : DocumentPart::PassThrough;
    if (!OpenDocument(parsed.paths[0], doc, part)) {
        return 1;
    }
    if (parsed.table) {
        return ExportTable(parsed, doc);
    }
    return ExportText(parsed, doc);
}

} // namespace tabrix
