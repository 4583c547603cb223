// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/ImportPasses.h"
#include "exchange/TextOptions.h"
#include "table/TStringGrid.h"

#include <cstdint>
#include <string>

namespace tabrix {

// Reading comma separated values as RFC 4180 defines them: a field in double quotes may hold
// the delimiter, line breaks and doubled quotes; records end with CR LF, LF or CR. The table
// has the limits of every import: the first record names at most 20 fields, and at most 50000
// records follow it.

enum class Rfc4180Problem {
    None,
    OpenQuote,      // a quoted field runs to the end of the file
    TextAfterQuote, // a closing quote is followed by something other than a delimiter or line end
    TooManyFields,  // a record has more fields than the first one
    Limits,         // the file as a whole does not fit the table
};

// What the reading found. Records are counted from 1, the header record included; an empty
// line counts as a record of its own, so that in a file without line breaks inside quotes the
// record number is the line number.
struct Rfc4180Check {
    Rfc4180Problem problem = Rfc4180Problem::None;
    std::int64_t record = 0; // the offending record; where the open quote began
    std::int64_t fields = 0; // fields of the first non-empty record; 0 when there is none
    std::int64_t found = 0;  // fields of the offending record
    std::int64_t rows = 0;   // non-empty records, the header included
    // The cell of the first character the text lost on its way to Windows-1252 (record 0:
    // the field names); meaningful only when the text lost any.
    ImportedCell firstLost;
    // The fields kept to their first 1000 characters (record 0: the field names).
    CutFields cut;
};

struct Rfc4180ReadOptions {
    char delimiter = ',';
    TextEncoding encoding = TextEncoding::Detect;
    CodePage page = {}; // the table's, which UTF-8 and UTF-16 are converted to
};

struct Rfc4180Table {
    Rfc4180Check check;
    // The first record as row 0 (the field names), the others as rows 1 ...; cell texts from
    // column 1 on, in Windows-1252. Empty unless the check passed.
    TStringGrid table;
};

// Reads a file's bytes, decoded as every import decodes them (PrepareImportText). Empty lines are
// skipped. Quoted line breaks of any kind are stored as CR LF, the line break of the grid; NUL
// bytes are dropped; a field keeps at most its first 1000 characters. A record with fewer fields
// than the first leaves the rest of its row empty.
Rfc4180Table ReadRfc4180(std::string fileBytes, const Rfc4180ReadOptions& options);
// The same into `table`, which is changed only when the file passed.
Rfc4180Check ReadRfc4180Into(std::string fileBytes, const Rfc4180ReadOptions& options,
                             TStringGrid& table);
// The same for a text already decoded.
Rfc4180Check ReadRfc4180Text(const ImportText& text, char delimiter, TStringGrid& table);

// The message for a rejected file, before wrapping; empty when the check passed. It reads as
// the import's messages do, naming the record.
std::string Rfc4180ProblemText(const Rfc4180Check& check);

} // namespace tabrix
