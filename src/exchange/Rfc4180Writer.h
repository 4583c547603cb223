// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/TextOptions.h"
#include "table/TStringGrid.h"

#include <string>

namespace tabrix {

// Writing comma separated values as RFC 4180 defines them, so that spreadsheets, Python's
// csv module and the usual command-line tools read the table back as it is.

struct Rfc4180Format {
    char delimiter = ',';
    LineEnd lineEnd = LineEnd::CrLf;
    TextEncoding encoding = TextEncoding::Utf8; // Detect is taken as Utf8
    CodePage page = {};                         // the table's, which UTF-8 is converted from
};

// The whole file for a table: every row from the header row on, the number column left out.
// A field is quoted only when it holds the delimiter, a double quote, CR or LF, and its
// quotes are doubled; a row of one empty field is written as "" so that it is no empty line.
// A line break inside a cell (CR LF, as the grid stores it) is written as the chosen line end.
std::string FormatRfc4180(const TStringGrid& table, const Rfc4180Format& format);
// The same for the rows [first, end) only: a file written piece by piece.
std::string FormatRfc4180Rows(const TStringGrid& table, int first, int end,
                              const Rfc4180Format& format);

} // namespace tabrix
