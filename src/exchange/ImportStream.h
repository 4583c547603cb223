// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/Import.h"
#include "exchange/TextOptions.h"
#include "table/TDB.h"
#include "table/TStringGrid.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace tabrix {

// Text imported from a stream (standard input), which has no size: read as far as the text
// of a table can need and no further, so that an endless stream ends too.

// The longest line the text of a record can have: every field a cell's 1000 characters of
// four bytes each, in quotes, with its delimiter, and a CR LF. A line is counted between
// any two line-end bytes, so a line break inside a quoted field only shortens it.
inline constexpr std::size_t LongestRecordLine = MaxFields * (4 * MaxTypedCellLength + 3) + 2;
// The longest text of a table: a line of field names and MaxRecords records, each of the
// longest line, and a byte-order mark.
inline constexpr std::uint64_t LongestImportStream =
    std::uint64_t{MaxRecords + 1} * LongestRecordLine + 3;

struct ImportStream {
    enum End {
        Complete,    // the stream's end was reached
        Enough,      // it holds more records than a table (the import refuses on that)
        LineTooLong, // a line longer than LongestRecordLine
        TooLong,     // more than LongestImportStream bytes
        ReadFailed,  // a read error (`error`) or no memory for the text
    };
    std::string bytes; // what was read; for Enough, up to the line end past the limit
    End end = Complete;
    int error = 0;
};

// Reads `fd` until its end or until one of the bounds above says the rest cannot be part
// of a table's text.
ImportStream ReadImportStream(int fd);

// Imports what ReadImportStream read, as ReadDelimitedText does; a stream cut by a bound
// is refused with a message that names the bound.
ImportOutcome ImportStreamText(ImportStream stream, const DelimitedTextOptions& options,
                               TStringGrid& grid);

} // namespace tabrix
