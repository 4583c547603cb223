// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of import and export that read or write spreadsheets and the script formats,
// which need libzip, libxlsxwriter and SQLite. Only the helper tabrix-tables links them
// (TableCommands.cpp); tabrix hands a command that needs them to it (TablesHandOff.cpp), so
// that every other command starts without loading those libraries.
#pragma once

#include "cli/CliDocument.h"
#include "cli/ExchangeOptions.h"
#include "exchange/Import.h"
#include "exchange/SpreadsheetImport.h"
#include "table/TStringGrid.h"

#include <optional>
#include <string>
#include <vector>

namespace tabrix {

// What the spreadsheet import is asked for by the arguments.
SpreadsheetRequest RequestOf(const ExchangeOptions& parsed);

// In tabrix: runs tabrix-tables in place of this process with `command` and its arguments,
// returning only the exit code of a failure to run it. In tabrix-tables: nothing, the
// command runs on here.
std::optional<int> HandToTablesHelper(const std::string& command,
                                      const std::vector<std::string>& args);

// A spreadsheet from standard input (--format ods or xlsx), imported into `grid`.
ImportOutcome ImportStandardSpreadsheet(const ExchangeOptions& parsed, TStringGrid& grid);
// A spreadsheet file, imported into `grid` (see ReadSpreadsheetFile).
ImportOutcome ImportSpreadsheetFile(ImportSource& source, const SpreadsheetRequest& request,
                                    TStringGrid& grid);
// Exports to a spreadsheet or script format; the exit code.
int ExportTable(const ExchangeOptions& parsed, const CliDocument& doc);

} // namespace tabrix
