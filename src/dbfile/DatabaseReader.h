// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of database files: checking a file, filling a grid, making it the document.
#pragma once

#include "dbfile/AppInfoBlock.h"
#include "platform/File.h"
#include "table/PackedRow.h"
#include "table/RecordRows.h"
#include "table/TDB.h"
#include "table/TStringGrid.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tabrix {

// Why a file was refused, each with the reader's message.
enum class ReadError {
    None,
    NotTabrix,      // "It's not a Tabrix database!"
    RecordPtr,      // the record list runs past the end of the file
    FieldNames,     // a FieldLabels record is broken
    Record,         // a DataRecords record is broken
    FilteredRecord, // a DataRecordsFout record is broken
    FieldWidth,     // a FieldLengths record is broken
    NumberOfRecordsOrFields,
};
const char* ReadErrorMessage(ReadError error);
// What the check found, in plain words for the detail of that message ("record list points
// past the end of the file").
const char* ReadErrorReason(ReadError error);

// What the reader had to guess or cut because a file ends early (an interrupted copy or
// backup): record list entries that point at or past the file's end, whose records are
// left out, and records whose cells run into the file's end, cut there. Such a file still
// opens, but what it lacks is no deletion: the round trip refuses to take it for the
// handheld's changes.
struct DatabaseDamage {
    std::size_t entriesPastEnd = 0; // entries of the record list left out
    std::size_t recordsCut = 0;     // data records cut at the end of the file
    int firstCutRecord = 0;         // the first of them (counted from 1), 0 for none
    bool Any() const { return entriesPastEnd > 0 || recordsCut > 0; }
};

// "the file ends early: 160 entries of its record list point past its end, and record 40
// is cut at its end"; empty for a whole file.
std::string DamageText(const DatabaseDamage& damage);

// Everything the reader takes from a file, built aside of the workspace.
struct DatabaseContents {
    std::string Name;
    TDateTime Date = 0;
    // Nothing when the file has no block (offset 0, or at or past the end of the file).
    std::optional<AppInfoBlock> AppInfo;
    std::array<std::string, MaxFields + 1> FieldNames{}; // 1 ... 20
    // 1 ... 21; a field the file gives no length gets `MissingFieldLength`.
    std::array<std::int32_t, MaxFields + 2> FieldLengths{};
    int FieldCount = 0;
    std::vector<TRecordTableEntry> Records; // data record j at index j - 1
    std::vector<std::size_t> RowStarts;     // the first index byte of data record j
    // The rows of records that lie apart from the rest of a file read as an image, copied
    // out of it so that their pages of the image could go: a RowStarts entry of the image's
    // size + k names the row ScatteredRows[k], whose bytes are ScatteredBytes[at, at + length).
    struct ScatteredRow {
        std::size_t at = 0;
        std::size_t length = 0;
    };
    std::vector<ScatteredRow> ScatteredRows;
    std::shared_ptr<std::string> ScatteredBytes = std::make_shared<std::string>();
    DatabaseDamage Damage; // read whole only
};

// The length of a field for which the file stores none: that of a length text that is not
// a number.
inline constexpr std::int32_t MissingFieldLength = 60;
inline constexpr int SmallestFieldColumnWidth = 10;
// The widest column the view can show; a larger stored length opens at this width.
inline constexpr int WidestFieldColumnWidth = 32767;

// Reads and checks a file opened with OpenForReading, taking into `image` only the parts
// its record list names (never past the size at open): a huge or sparse file whose records
// sit in its first bytes costs no more than a small one. `ioError` is 0 or the error number
// of a failed read, which makes the result meaningless. On success `contents` describes
// everything but the rows' cells, which FillGridFromDatabase reads from the image; on
// failure it holds whatever was read so far and must not be used.
// What of a file a reader keeps: all of it, or its outline (name, date, fields, the count of
// records), for which each record is checked and its bytes then given back, so that the
// memory follows what is kept, not the pages the records sit in; or its frame: the outline
// with every data record taken as its list entry names it, unchecked and unread, for
// StreamedRecordRows to check and read as it writes them out.
enum class DatabasePart { Whole, Outline, Frame };
ReadError ReadDatabaseImage(const ReadableFile& file, SparseFileImage& image,
                            DatabaseContents& contents, int& ioError,
                            DatabasePart part = DatabasePart::Whole);

// The column width of a stored field length.
int FieldColumnWidth(std::int32_t fieldLength);

// Replaces the grid's table with a checked one (sizes, widths, names, rows, cursor on
// [1, 1]), whose rows point into the file image rather than copy it: the image lives as long
// as a row of it does. Reading a row of a file that passed the check cannot fail.
void FillGridFromDatabase(TStringGrid& grid, const DatabaseContents& contents,
                          const std::shared_ptr<const SparseFileImage>& image);

// Opens a database file for reading (see OpenForReading): false, when it cannot be opened
// or is not a regular file (the caller reports OpenErrorText).
bool OpenDatabaseFile(const std::string& path, ReadableFile& file);

// A database file as far as it was read, and what checking it found.
struct DatabaseImage {
    // Shared with the rows of a grid the file is loaded into (see FillGridFromDatabase).
    std::shared_ptr<SparseFileImage> bytes = std::make_shared<SparseFileImage>();
    DatabaseContents contents;
    int ioError = 0;                   // the system's error number when reading failed
    ReadError error = ReadError::None; // what the check refused
    bool Ok() const { return ioError == 0 && error == ReadError::None; }
    // "The file could not be read: <reason>" or the reader's message; empty when Ok.
    std::string ProblemMessage() const;
};

// Reads and checks the opened file (see ReadDatabaseImage): another application's file,
// however big, is refused by its header, and only the parts its record list names are read.
// An image read as an outline serves LoadDatabaseOutline only.
DatabaseImage ReadDatabaseFile(const ReadableFile& file, DatabasePart part = DatabasePart::Whole);

// The record rows of a checked file read straight from its image as they are asked for,
// each with the cells FillGridFromDatabase gives its row: for a command that writes a file's
// rows out without keeping them in a table (copy, export), beside a grid that
// LoadDatabaseOutline shaped. The rows keep the image alive.
class ImageRecordRows : public RecordRows {
  public:
    explicit ImageRecordRows(std::shared_ptr<const DatabaseImage> file);
    std::size_t Cells(int row, RowTexts& cells) const override;
    bool MayHoldNul() const override { return false; }

  private:
    std::shared_ptr<const DatabaseImage> file_;
    std::string_view bytes_;
};

// The record rows of a file read as its frame, each checked as the whole read checks it and
// read from the file through a window of 4 MiB as the rows are asked for, so that a command
// that writes a file's rows out holds no image of it. Asked for from the first row on, the
// window moves front to back; the rows must lie in the order of their list (see
// RowsInFileOrder). A record the whole read refuses, or a read error, makes the rows fail:
// they read as empty from there on and Ok() is false, and what was written of them must be
// thrown away (the whole read then says why).
class StreamedRecordRows : public RecordRows {
  public:
    // Takes the file the frame was read from, and the frame.
    StreamedRecordRows(ReadableFile file, const DatabaseImage& frame);
    ~StreamedRecordRows() override;
    std::size_t Cells(int row, RowTexts& cells) const override;
    bool MayHoldNul() const override { return false; }
    bool Ok() const override { return !failed_; }
    std::string_view StoredRecord() const override { return stored_; }

  private:
    // The bytes [from, from + length) of the file, length at most a record's window and
    // its header; empty after a read error.
    std::string_view Bytes(std::size_t from, std::size_t length) const;

    ReadableFile file_;
    std::size_t size_;
    int fields_;
    std::vector<std::size_t> starts_;
    char* buffer_ = nullptr; // a window of the file, from base_ on
    std::size_t bufferSize_ = 0;
    char* window_ = nullptr;
    mutable std::size_t base_ = 0;
    mutable std::size_t filled_ = 0;
    mutable bool failed_ = false;
    mutable std::string_view stored_; // of the row read last
};

// Whether every data record lies after the one listed before it (every file a save writes).
bool RowsInFileOrder(const DatabaseContents& contents);

// Makes a checked file the document: its file name (the extension made ".pdb"), name,
// date, the application-info block when the file has one, and the grid (see
// FillGridFromDatabase); not modified. Cannot fail.
void LoadDatabase(const DatabaseImage& file, const std::string& path, TDB& db,
                  AppInfoBlock& appInfo, TStringGrid& grid);
// The same without the records' cells: the grid has its shape, header row and widths, and
// every record row is empty. For what describes a file without showing its records.
void LoadDatabaseOutline(const DatabaseImage& file, const std::string& path, TDB& db,
                         AppInfoBlock& appInfo, TStringGrid& grid);

} // namespace tabrix
