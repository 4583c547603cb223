#include "cli/CliPlatform.h"
#include "cli/Commands.h"
#include "dbfile/DatabaseReader.h"
#include "dbfile/DatabaseWriter.h"
#include "exchange/Export.h"
#include "exchange/Import.h"

#include <iostream>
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
    CliPlatform cli;
    CliShell shell;
    Workspace ws(cli.platform);
    ws.shell = &shell;
    cli.nextDialogPath = parsed.paths[0];
    cli.nextDialogFilter = parsed.filter;
    ImportLoss lost;
    ImportDelimitedText(ws, &lost);
    if (!shell.open) {
        return 1; // the file was refused; its message is on standard error
    }
    if (lost.count > 0) {
        // A warning only: the table is imported all the same.
        std::cerr << "Warning: " << ImportLossText(lost) << '\n';
    }
    // A one-character target would select a plain Save; "./x" keeps it an explicit path.
    const std::string& out = parsed.paths[1];
    return SaveDatabase(ws, out.size() < 2 ? "./" + out : out) ? 0 : 1;
}

int RunExport(const std::vector<std::string>& args) {
    const ExchangeArguments parsed = ParseExchangeArguments(args);
    if (!TwoPaths(parsed)) {
        return UsageError(parsed.error.empty()
                              ? "export needs a database file and a target: tabrix export FILE "
                                "OUT [--delimiter comma|semicolon|tab]"
                              : parsed.error);
    }
    CliPlatform cli;
    CliShell shell;
    Workspace ws(cli.platform);
    ws.shell = &shell;
    OpenDatabase(ws, parsed.paths[0]);
    if (!shell.open) {
        return 1;
    }
    cli.nextDialogPath = parsed.paths[1];
    cli.nextDialogFilter = parsed.filter;
    const int shownBefore = cli.messagesShown;
    ExportDelimitedText(ws);
    return cli.messagesShown == shownBefore ? 0 : 1;
}
