#include "cli/CliDocument.h"
#include "cli/Commands.h"
#include "cli/ExchangeOptions.h"
#include "cli/FileProblems.h"
#include "exchange/Export.h"
#include "exchange/Import.h"
#include "platform/File.h"
#include "platform/PlainText.h"
#include "platform/Texts.h"

#include <cerrno>
#include <iostream>
#include <new>
#include <string>
#include <unistd.h>
#include <vector>

namespace tabrix {

namespace {

bool TwoPaths(const ExchangeOptions& parsed) {
    return parsed.error.empty() && parsed.paths.size() == 2 && !parsed.paths[0].empty() &&
           !parsed.paths[1].empty();
}

// Imports standard input; the database is named after its target.
ImportOutcome ImportStandardInput(const ExchangeOptions& parsed, TStringGrid& grid) {
    std::string bytes;
    bool complete = false;
    try {
        complete = ReadStreamToEnd(STDIN_FILENO, bytes) == 0;
    } catch (const std::bad_alloc&) {
        ImportOutcome failed;
        failed.message = ReadErrorText;
        return failed;
    }
    ImportOutcome outcome = ReadDelimitedText(std::move(bytes), complete, parsed.text, grid);
    outcome.name = ImportedDatabaseName(parsed.paths[1]);
    return outcome;
}

} // namespace

int RunImport(const std::vector<std::string>& args) {
    const ExchangeOptions parsed = ParseExchangeOptions(args, ExchangeDirection::Import);
    if (!TwoPaths(parsed)) {
        return UsageError(parsed.error.empty()
                              ? "import needs a text file and a target: tabrix import IN OUT"
                              : parsed.error);
    }
    const std::string& in = parsed.paths[0];
    const std::string& out = parsed.paths[1];
    if (out == "-") {
        return UsageError("import writes a database file, not standard output");
    }
    if (in != "-" && SameFileRefused(in, out)) {
        return 1;
    }
    CliDocument doc;
    ImportOutcome outcome;
    if (in == "-") {
        outcome = ImportStandardInput(parsed, doc.StringGrid);
    } else {
        std::optional<ImportSource> source = OpenImportFile(in);
        if (!source) {
            ReportUnreadable(in);
            PrintMessage(OpenErrorText);
            return 1;
        }
        outcome = ReadDelimitedFile(*source, parsed.text, doc.StringGrid);
    }
    if (outcome.kind != ImportOutcome::Loaded) {
        PrintMessage(outcome.message);
        return 1;
    }
    if (outcome.lost.count > 0) {
        // A warning only: the table is imported all the same.
        std::cerr << "Warning: " << ImportLossText(outcome.lost) << '\n';
    }
    if (outcome.cut.count > 0) {
        // Also a warning only: the fields keep what a cell holds.
        std::cerr << "tabrix: " << EscapeControlCharacters(in == "-" ? "standard input" : in)
                  << ": warning: " << ImportCutText(outcome.cut) << '\n';
    }
    doc.DB.Name = outcome.name;
    return SaveDocumentAs(out, doc) ? 0 : 1;
}

int RunExport(const std::vector<std::string>& args) {
    const ExchangeOptions parsed = ParseExchangeOptions(args, ExchangeDirection::Export);
    if (!TwoPaths(parsed)) {
        return UsageError(parsed.error.empty()
                              ? "export needs a database file and a target: tabrix export FILE OUT"
                              : parsed.error);
    }
    const std::string& out = parsed.paths[1];
    if (out != "-" && SameFileRefused(parsed.paths[0], out)) {
        return 1;
    }
    CliDocument doc;
    if (!OpenDocument(parsed.paths[0], doc)) {
        return 1;
    }
    if (out == "-") {
        // Standard output is written as it is: nothing to back up or rename.
        FileOutput output(STDOUT_FILENO, false);
        if (!WriteDelimitedTable(output, doc.StringGrid, parsed.text)) {
            if (output.Error() != 0) {
                ReportFileError("standard output", output.Error());
            }
            PrintMessage(SaveErrorText);
            return 1;
        }
        return 0;
    }
    if (ExportDelimitedFile(out, doc.StringGrid, parsed.text) != WriteOutcome::Written) {
        ReportWriteProblem(out);
        PrintMessage(SaveErrorText);
        return 1;
    }
    return 0;
}

} // namespace tabrix
