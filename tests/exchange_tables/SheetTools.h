// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Running the readers that are not ours on files the tests wrote: openpyxl, odfpy and
// Python's csv (read_sheet.py beside this file), LibreOffice headless, jq and sqlite3.

#include "support/ScriptedPlatform.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using SheetRows = std::vector<std::vector<std::string>>;

// Standard output of a shell command (its standard error goes to the test's), and whether
// it exited with 0.
struct CommandOutput {
    std::string text;
    bool ok = false;
};
CommandOutput RunCommand(const std::string& command);

// A path in single quotes for the shell.
std::string Quoted(const std::string& path);

// What read_sheet.py prints for `file` read as `kind` (xlsx, ods, csv).
nlohmann::json ReadSheet(const std::string& kind, const std::string& file);
SheetRows RowsOfSheet(const nlohmann::json& sheet);

// Converts `files` to CSV (UTF-8, comma, double quote) with LibreOffice headless, in one run
// with a profile of its own in `folder`; the CSV files land in `folder`/csv.
bool ConvertToCsvWithLibreOffice(const TempFolder& folder, const std::vector<std::string>& files);
// Converts `file` with LibreOffice headless to the format of `filter` ("ods", "xlsx") into
// `folder`/out, reading it with the import filter `inFilter` when one is given.
bool ConvertWithLibreOffice(const TempFolder& folder, const std::string& file,
                            const std::string& filter, const std::string& inFilter = "");

// Writes the workbook of number formats of number_formats.py.
bool MakeNumberFormatsWorkbook(const std::string& file);

// Writes a spreadsheet of the kind `kind` with make_sheet.py.
bool MakeSheet(const std::string& kind, const std::string& file);
