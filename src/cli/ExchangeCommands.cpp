#include "cli/CliDocument.h"
#include "cli/Commands.h"
#include "exchange/Export.h"
#include "exchange/Import.h"
#include "exchange/ImportPasses.h"
#include "platform/Texts.h"

#include <string>
#include <vector>

namespace {

// The two paths of an exchange command and the filter its --delimiter option chose.
struct ExchangeArguments {
    std::vector<std::string> paths;
    int filter = 1; // comma
    std::string error;
};

int FilterOfDelimiter(const std::string& name) {
    if (name == "comma") {
        return 1;
    }
    if (name == "semicolon") {
        return 2;
    }
    if (name == "tab") {
        return 3;
    }
    return 0;
}

ExchangeArguments ParseExchangeArguments(const std::vector<std::string>& args) {
    ExchangeArguments parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            parsed.paths.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--delimiter" || arg.rfind("--delimiter=", 0) == 0) {
            std::string value;
            if (arg == "--delimiter") {
                if (i + 1 == args.size()) {
                    parsed.error = "--delimiter needs comma, semicolon or tab";
                    return parsed;
                }
                value = args[++i];
            } else {
                value = arg.substr(arg.find('=') + 1);
            }
            parsed.filter = FilterOfDelimiter(value);
            if (parsed.filter == 0) {
                parsed.error = "unknown delimiter '" + value + "' (comma, semicolon or tab)";
                return parsed;
            }
        } else {
            parsed.error = "unknown option '" + arg + "'";
            return parsed;
        }
    }
    return parsed;
}

bool TwoPaths(const ExchangeArguments& parsed) {
    return parsed.error.empty() && parsed.paths.size() == 2 && !parsed.paths[0].empty() &&
           !parsed.paths[1].empty();
}

} // namespace

int RunImport(const std::vector<std::string>& args) {
    const ExchangeArguments parsed = ParseExchangeArguments(args);
    if (!TwoPaths(parsed)) {
        return UsageError(parsed.error.empty() ? "import needs a text file and a target: tabrix "
                                                 "import IN OUT [--delimiter comma|semicolon|tab]"
                                               : parsed.error);
    }
    std::optional<ImportSource> source = OpenImportFile(parsed.paths[0]);
    if (!source) {
        PrintMessage(OpenErrorText);
        return 1;
    }
    CliDocument doc;
    const ImportOutcome outcome =
        ReadDelimitedFile(*source, ImportDelimiter(parsed.filter), doc.StringGrid);
    if (outcome.kind != ImportOutcome::Loaded) {
        PrintMessage(outcome.message);
        return 1;
    }
    doc.DB.Name = outcome.name;
    return SaveDocumentAs(parsed.paths[1], doc) ? 0 : 1;
}

int RunExport(const std::vector<std::string>& args) {
    const ExchangeArguments parsed = ParseExchangeArguments(args);
    if (!TwoPaths(parsed)) {
        return UsageError(parsed.error.empty()
                              ? "export needs a database file and a target: tabrix export FILE "
                                "OUT [--delimiter comma|semicolon|tab]"
                              : parsed.error);
    }
    CliDocument doc;
    if (!OpenDocument(parsed.paths[0], doc)) {
        return 1;
    }
    if (ExportDelimitedFile(parsed.paths[1], doc.StringGrid,
                            ExportFormatForFilter(parsed.filter)) != WriteOutcome::Written) {
        PrintMessage(SaveErrorText);
        return 1;
    }
    return 0;
}
