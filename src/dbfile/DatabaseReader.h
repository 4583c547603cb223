#pragma once

#include "app/Workspace.h"
#include "dbfile/AppInfoBlock.h"
#include "platform/SafeFile.h"
#include "table/PackedRow.h"
#include "table/TDB.h"
#include "table/TStringGrid.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Opens a database file into the table: asks for a file when `path` is empty, reads and
// checks the whole file, and only then replaces the grid, the TDB fields, the
// application-info block and the document state. A file that fails any check is reported
// and changes nothing.
void OpenDatabase(Workspace& ws, const std::string& path);

// Opens `path` exactly as File > Open does once its dialog returned that path: the
// unsaved-changes question, the recent-files entry, then OpenDatabase's checks and
// messages. For a file named on the command line or dropped on the window.
void OpenDatabaseAsChosen(Workspace& ws, const std::string& path);

// The reading step of both: reads and checks `file` and opens it, without asking anything.
void LoadDatabaseFile(Workspace& ws, const std::string& file);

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
};

// The length of a field for which the file stores none: that of a length text that is not
// a number.
inline constexpr std::int32_t MissingFieldLength = 60;
inline constexpr int SmallestFieldColumnWidth = 10;
// The widest column the view can show; a larger stored length opens at this width.
inline constexpr int WidestFieldColumnWidth = 32767;

// Checks a whole file image and reads everything but the rows' cells. On success
// `contents` describes the table; on failure it holds whatever was read so far and must not
// be used.
ReadError ParseDatabase(std::string_view bytes, DatabaseContents& contents);

// Reads and checks a file opened with OpenForReading, taking into `image` only the parts
// its record list names (never past the size at open): a huge or sparse file whose records
// sit in its first bytes costs no more than a small one. `ioError` is 0 or the error number
// of a failed read, which makes the result meaningless. On success the rows' cells are read
// by FillGridFromDatabase from `image.View()`.
ReadError ReadDatabaseImage(const ReadableFile& file, SparseFileImage& image,
                            DatabaseContents& contents, int& ioError);

// The column width of a stored field length.
int FieldColumnWidth(std::int32_t fieldLength);

// Replaces the grid's table with a parsed one (sizes, widths, names, rows, cursor on [1, 1]),
// reading the rows' cells from the same `bytes`. Reading a row of a file that passed
// `ParseDatabase` cannot fail.
void FillGridFromDatabase(TStringGrid& grid, const DatabaseContents& contents,
                          std::string_view bytes);
