// SPDX-License-Identifier: GPL-3.0-or-later
// The two passes of the delimited text import and the encoding detection before them.
#pragma once

#include "exchange/TextOptions.h"
#include "platform/CodePage.h"
#include "table/TStringGrid.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tabrix {

// The two passes of the delimited text import, over the file's bytes in memory. The import
// command reads the file and runs them; the fuzz target and the benchmarks drive the same
// functions.

// The text of a file as the passes read it: Windows-1252 bytes, ending where the input ends.
struct ImportText {
    std::string bytes;
    // What ends a line: CR (a LF right after it belongs to the line end, any other LF is
    // part of the line), or LF for a file that holds no CR at all.
    char lineEnd = '\r';
    // Whether a NUL byte occurs; the loading pass drops them from the fields.
    bool hasNul = false;
    // Characters of a converted file that Windows-1252 cannot hold, now "?", and the offset
    // in `bytes` of the first of them.
    std::size_t lost = 0;
    std::size_t firstLost = std::string::npos;
    // The table's code page: a field cut at a cell's length keeps whole characters of it.
    CodePage page = {};
};

// Turns a file's bytes into the text the passes read:
// - a file that starts with a UTF-16 byte-order mark (FF FE or FE FF) is decoded from
//   UTF-16 and converted to Windows-1252;
// - a file that is valid UTF-8 holding at least one multi-byte sequence (a UTF-8 byte-order
//   mark allowed, and dropped) is converted to Windows-1252;
// - any other file is taken byte for byte.
// Characters Windows-1252 cannot hold become "?". A Ctrl+Z (byte 1A) ends the input.
// An encoding the user chose replaces the guess: Utf8 converts from UTF-8 (a byte-order
// mark dropped), Windows1252 takes the bytes as they are.
ImportText PrepareImportText(std::string fileBytes, TextEncoding encoding = TextEncoding::Detect,
                             CodePage page = CodePage());

enum class ImportProblem {
    None,
    OpenQuote,      // a line ends inside double quotes
    TooManyColumns, // a line has more fields than the first non-empty line
    Limits,         // the file as a whole does not fit the table
};

// What the checking pass found.
struct ImportCheck {
    ImportProblem problem = ImportProblem::None;
    std::int64_t line = 0;      // the offending line, counting every line from 1
    std::int64_t expected = -1; // delimiters of the first non-empty line; -1 when none
    std::int64_t found = 0;     // delimiters of the offending line
    std::int64_t rows = 0;      // non-empty lines, the header line included
};

// Field separators the import offers: comma, semicolon and tab.
char ImportDelimiter(int filterIndex);

// The checking pass: validates every line and counts the rows, touching nothing. It stops at
// the first line with a format error; a file without one is then tested against the
// table's limits (a header and 1 ... 50000 records of at most 20 fields).
ImportCheck CheckDelimitedText(const ImportText& text, char delimiter);

// The message a rejected file gets, before wrapping; empty when the check passed.
std::string ImportProblemText(const ImportCheck& check);

// Where byte `offset` of the text lands in the table: `record` 0 is the header line (the
// field names), then 1, 2 ... for the records; `field` counts from 1. Used to say where the
// first character that could not be stored is.
struct ImportedCell {
    std::int64_t record = 0;
    std::int64_t field = 1;
};
ImportedCell LocateImportedCell(const ImportText& text, char delimiter, const ImportCheck& check,
                                std::size_t offset);

// Fields longer than a cell may hold, kept to their first 1000 characters: how many, and
// the cell of the first.
struct CutFields {
    std::size_t count = 0;
    ImportedCell first;
};

// The loading pass, for a text the checking pass accepted: sizes the grid to the rows and
// fields found and fills it, the first non-empty line becoming the header row. Each field
// loses its first two double quotes wherever they stand and any NUL byte, and keeps at most
// its first 1000 characters. Column widths, the cursor and the document are not touched.
// The record rows point into the text's bytes, which they keep alive (and which the pass
// rearranges), rather than into copies. Returns the fields that were cut.
CutFields LoadDelimitedText(ImportText text, char delimiter, const ImportCheck& check,
                            TStringGrid& grid);

} // namespace tabrix
