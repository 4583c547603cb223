#pragma once

#include "table/TDB.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The layout of a Tabrix database file, shared by the reader and the writer. A file is a
// Palm record database: a 78-byte header, a list of 8-byte record entries, two zero bytes,
// the 426-byte application-info block and the records. Integers are big-endian.

// The type (and creator) code of a Tabrix database.
inline constexpr std::string_view TabrixTypeCode = "Tbx1";

inline constexpr std::size_t HeaderSize = 78;
inline constexpr std::size_t RecordEntrySize = 8;
inline constexpr std::size_t GapSize = 2;

// Byte positions of the header fields the program writes or reads.
inline constexpr std::size_t HeaderNameSize = 32;
inline constexpr std::size_t HeaderAttributesAt = 32;
inline constexpr std::size_t HeaderCreationDateAt = 36;
inline constexpr std::size_t HeaderModificationDateAt = 40;
inline constexpr std::size_t HeaderAppInfoOffsetAt = 52;
inline constexpr std::size_t HeaderTypeAt = 60;
inline constexpr std::size_t HeaderCreatorAt = 64;
inline constexpr std::size_t HeaderRecordCountAt = 76;

inline constexpr std::uint16_t BackupAttribute = 0x0008;

// Every record starts with this header and ends with this trailer; between them, one field
// entry per field: 00, the field index, the text (the next entry's 00 or the trailer's 00
// ends it).
inline constexpr std::string_view RecordHeader{"\xFF\xFF\xFF\x01\xFF\x00", 6};
inline constexpr std::string_view RecordTrailer{"\x00\xFF", 2};

// The categories, kept in the low four bits of a record entry's attributes.
enum RecordCategory : std::uint8_t {
    CategoryUnfiled = 0,
    CategoryFieldLabels = 1,
    CategoryDataRecords = 2,
    CategoryDataRecordsFout = 3, // rows the handheld marks as filtered
    CategoryPreferences = 4,
    CategoryDataType = 5,
    CategoryFieldLengths = 6,
};

// Records always hold one entry per possible field in the fixed records.
inline constexpr int FixedRecordEntries = 20;
// What the FieldLengths record holds for a field position the table does not use.
inline constexpr std::string_view UnusedFieldLengthText = "80";

std::uint16_t ReadBigEndian16(const char* at);
std::uint32_t ReadBigEndian32(const char* at);
void WriteBigEndian16(char* at, std::uint16_t value);
void WriteBigEndian32(char* at, std::uint32_t value);

// Appends one field entry: 00, the index, the text.
void AppendFieldEntry(std::string& out, int index, std::string_view text);

// The fixed Preferences record (20 empty entries, 48 bytes) and DataType record (20 entries
// "str", 108 bytes) that every save writes.
const std::string& PreferencesRecord();
const std::string& DataTypeRecord();

// A header date: seconds counted from 1970-01-01 01:00:00 wall-clock time, read as a signed
// 32-bit number. The local time of a save comes back to the second.
std::uint32_t HeaderSecondsFromDate(TDateTime date);
TDateTime DateFromHeaderSeconds(std::uint32_t seconds);
