// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/TableFileFormats.h"
#include "exchange/TextOptions.h"

#include <optional>

#include <string>
#include <vector>

namespace tabrix {

// The arguments of `tabrix import` and `tabrix export`: two paths ("-" for standard input or
// output) and the options that choose the text format.

struct ExchangeOptions {
    std::vector<std::string> paths;
    DelimitedTextOptions text;
    // A spreadsheet or script format in place of delimited text (--format ods, xlsx, json,
    // ndjson, sqlite; import: ods and xlsx).
    std::optional<TableFileFormat> table;
    std::string sheet;      // import --sheet: a sheet's name or number (from 1); empty: the first
    bool keepBackup = true; // false after --no-backup
    bool force = false;     // --force: OUT may name the other kind of file
    std::string error;      // a usage error, empty when the arguments are sound
};

enum class ExchangeDirection { Import, Export };

ExchangeOptions ParseExchangeOptions(const std::vector<std::string>& args,
                                     ExchangeDirection direction);

} // namespace tabrix
