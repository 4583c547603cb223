// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/TextOptions.h"
#include "platform/File.h"
#include "platform/Sentence.h"
#include "platform/TDateTime.h"
#include "table/TStringGrid.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace tabrix {

// Reading a comma, semicolon or tab separated text file into the table. The file is checked
// as a whole first, so a rejected file leaves the table as it was.

// An opened text file to import.
struct ImportSource {
    std::string path;
    ReadableFile file; // opened without blocking, a regular file only
};

// Opens a plain file to import; nothing for a file that cannot be opened, a folder, a
// device or a pipe (the caller reports OpenErrorText).
std::optional<ImportSource> OpenImportFile(const std::string& path);

// Characters that Windows-1252 could not hold and that became "?": how many, and the record
// (0: the field names) and field of the first.
struct ImportLoss {
    std::size_t count = 0;
    std::int64_t record = 0;
    std::int64_t field = 0;
};

// "3 characters could not be stored and became ? (the first in record 2, field 1)".
std::string ImportLossText(const ImportLoss& lost);

// "2 fields were longer than 1000 characters and were cut (the first in record 3, field 1)",
// for the fields an import kept to the length a cell holds (an ImportLoss of fields).
std::string ImportCutText(const ImportLoss& cut);
Sentence ImportCutSentence(const ImportLoss& cut);

// What reading the file came to.
struct ImportOutcome {
    enum Kind {
        Loaded,        // the grid holds the table
        FormatProblem, // the file does not fit the format or the table (shown as a warning)
        ReadFailed,    // the file could not be read or held in memory (shown as an error)
    };
    Kind kind = ReadFailed;
    std::string message;      // the wrapped message of a refused file, in Windows-1252
    std::string unwrapped;    // the same message without the line breaks of the wrapping
    TDateTime date = 0;       // a loaded file's modification time
    std::string name;         // a loaded file's database name: its file name without extension
    ImportLoss lost;          // what a loaded file lost on the way to Windows-1252
    ImportLoss cut;           // the fields it held longer than a cell, kept to their first part
    std::size_t namesCut = 0; // field names longer than a field name, cut (spreadsheets)
};

// The outcome of a file that could not be read to its end or held in memory.
ImportOutcome ImportReadFailure();

// Reads, checks and loads the file into `grid` in the chosen format, with the first
// non-empty line (record) as the field names, widths of a new field and the cursor on
// [1, 1]. A file refused by a check leaves the grid alone.
ImportOutcome ReadDelimitedFile(ImportSource& source, const DelimitedTextOptions& options,
                                TStringGrid& grid);

// The same for bytes read otherwise (standard input); the outcome carries no date or name.
// `readComplete` false means the input could not be read to its end: that is reported
// unless the part read already holds a format error.
ImportOutcome ReadDelimitedText(std::string bytes, bool readComplete,
                                const DelimitedTextOptions& options, TStringGrid& grid);

// The name an imported table gets from its file: the file name without its extension, in
// the table's code page.
std::string ImportedDatabaseName(const std::string& path, CodePage page);

} // namespace tabrix
