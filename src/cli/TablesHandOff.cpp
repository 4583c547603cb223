// SPDX-License-Identifier: GPL-3.0-or-later
// How tabrix runs a command that needs a spreadsheet or script format: by handing it whole to
// tabrix-tables, which links the libraries of those formats (see TableCommands.h).
#include "cli/HelperProgram.h"
#include "cli/TableCommands.h"

#include <iostream>

namespace tabrix {

std::optional<int> HandToTablesHelper(const std::string& command,
                                      const std::vector<std::string>& args) {
    const std::string helper = HelperProgramPath("tabrix-tables", TABRIX_TABLES_HELPER);
    if (helper.empty()) {
        std::cerr << "tabrix: the helper tabrix-tables of the spreadsheet and script formats "
                     "is missing\n";
        return 1;
    }
    std::vector<std::string> arguments{command};
    arguments.insert(arguments.end(), args.begin(), args.end());
    return RunHelperInstead(helper, arguments);
}

// Never reached: a command that needs them is handed to tabrix-tables first, or ends with
// the exit code of the failure to run it. They read and write nothing.
ImportOutcome ImportStandardSpreadsheet(const ExchangeOptions&, TStringGrid&) {
    return ImportReadFailure();
}

ImportOutcome ImportSpreadsheetFile(ImportSource&, const SpreadsheetRequest&, TStringGrid&) {
    return ImportReadFailure();
}

int ExportTable(const ExchangeOptions&, const CliDocument&) {
    return 1;
}

} // namespace tabrix
