// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dbfile/AppInfoBlock.h"
#include "dbfile/DatabaseReader.h"
#include "dbfile/DatabaseWriter.h"
#include "platform/CodePage.h"
#include "platform/File.h"
#include "table/TDB.h"
#include "table/TStringGrid.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace tabrix {

// The table a command works on, read and written with the same functions the program's
// File menu uses.
struct CliDocument {
    TDB DB;
    AppInfoBlock AppInfo = BuiltInAppInfoBlock();
    TStringGrid StringGrid;
    // What the reader had to guess or cut of a file that ends early (whole reads only).
    DatabaseDamage Damage;
    // The record rows of a file opened to be passed through: read from its bytes as they are
    // written out, the grid's record rows left empty.
    std::shared_ptr<const RecordRows> FileRows;
    // The file a document opened as Streamed was read from (see ReopenWhole).
    std::string StreamedFrom;
    // The code page of the table's texts (--code-page): a save cuts a cell longer than the
    // file stores where a character of it ends.
    CodePage Page;
};

// Prints a message of the shared layer (Windows-1252, a CR or CR LF for a line break) on
// standard error in UTF-8, one line each.
void PrintMessage(std::string_view text);
void PrintMessage(std::ostream& out, std::string_view text);
// The same for a message no "tabrix: FILE: reason" line introduces: each of its lines starts
// with "tabrix: ", as the lines scripts look for on standard error do.
void PrintDiagnostic(std::string_view text);
// The same for a message in UTF-8: one that quotes a table's text converted from its code
// page, or a path.
void PrintUtf8Diagnostic(std::string_view text);

// How messages name a path: "-" is "standard input".
std::string DisplayName(const std::string& path);

// What of the file a command needs: all of it, or its outline (name, date, fields and the
// number of records, every record row left empty) for one that shows no cell, or all of it
// passed through: the outline in the grid and the record rows in `FileRows`, for a command
// that only writes the rows out (copy, export).
// Streamed is PassThrough with the rows read from the file only as they are written
// (StreamedRecordRows), for a file, not standard input, that is written to a file that is
// renamed into place (see StreamsTo); a file whose records are not in file order is opened
// as PassThrough.
enum class DocumentPart { Whole, Outline, PassThrough, Streamed };

// Whether a command that reads `in` and writes `out` may open `in` as Streamed: the rows
// are read as `out` is written, and a record the read refuses must leave nothing behind, as
// a temporary file renamed into place only once whole does. Not so for standard input or
// output, nor for a device or pipe, which are written directly.
bool StreamsTo(const std::string& in, const std::string& out);

// For a document opened as Streamed whose rows failed while they were written (the written
// part thrown away): opens its file again as PassThrough into `whole`, with the name, the
// application-info block and the page of `doc`. False, with the whole read's messages
// printed, when the file cannot be opened: what the streamed read met.
bool ReopenWhole(const CliDocument& doc, CliDocument& whole);

// Reads a database file into `doc` as File > Open does with that path; "-" reads standard
// input to its end. False, with the message printed, when the file cannot be opened, read or
// is refused; a first line names the file, with the system's reason when the system refused
// it. The file is checked as a whole either way.
bool OpenDocument(const std::string& path, CliDocument& doc,
                  DocumentPart part = DocumentPart::Whole);

// The same, its messages written to `messages` instead of standard error: a command that
// reads several files at once prints each file's messages in turn afterwards.
bool OpenDocument(const std::string& path, CliDocument& doc, DocumentPart part,
                  std::ostream& messages);

// Writes the table as a database file at exactly `path`, dated now, the previous file kept
// as its ".pd_" backup as Save keeps it (`options` says otherwise: Install's copy, or
// --no-backup); "-" writes it to standard output. False, with the file and the system's
// reason and then the save error printed, when it could not be written completely.
bool SaveDocumentAs(const std::string& path, const CliDocument& doc,
                    const SaveOptions& options = {.keepBackup = true, .followLinks = true});

// How copy and import write their database: with the ".pd_" backup unless --no-backup.
inline SaveOptions DatabaseSaveOptions(bool keepBackup) {
    return {.keepBackup = keepBackup, .followLinks = true};
}

// Whether `in` and `out` are the same file (the same device and inode, through any link).
// Prints "tabrix: OUT: IN and OUT are the same file" when they are: a command that read
// `in` must not write its result over it.
bool SameFileRefused(const std::string& in, const std::string& out);

} // namespace tabrix
