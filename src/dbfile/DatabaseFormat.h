// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "table/TDB.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>

namespace tabrix {

#endif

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

// No byte more than this past the start of a record or of the application-info block is
// ever looked at (a record's window is shorter, the block too); offsets are 32-bit, so no
// byte past LongestUsefulFile either.
inline constexpr std::uint64_t UsefulBytesPastAnOffset = 65536;
inline constexpr std::uint64_t LongestUsefulFile =
    (std::uint64_t{1} << 32) + UsefulBytesPastAnOffset;

// Whether the header (the first HeaderSize bytes) names a Tabrix database.
bool IsTabrixHeader(std::string_view bytes);

// How many bytes of a file whose first bytes are `head` a reader can need: HeaderSize to
// begin with, then the header and its record list, then everything up to
// UsefulBytesPastAnOffset past the last record or application-info block they name. A
// stream (standard input) is read that far and no further; one whose header names no
// Tabrix database needs no more than that header.
std::uint64_t DatabaseBytesNeeded(std::string_view head);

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

// The position of the first NUL among `length` bytes, or `length` when there is none. Texts
// are short as a rule (a cell of a few words), where a call of memchr costs more than the
// search itself, so the first bytes are tested here, a block at a time.
inline std::size_t FindNulByte(const char* text, std::size_t length) {
    constexpr std::size_t TestedHere = 64;
    if (length == 0) {
        return 0; // an empty view may hold no pointer at all
    }
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    auto nulMask = [&](std::size_t at) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
        return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, zero)));
    };
    if (length >= 16) {
        const std::size_t hereEnd = std::min(length, TestedHere);
        std::size_t i = 0;
        for (; i + 16 <= hereEnd; i += 16) {
            if (const unsigned mask = nulMask(i)) {
                return i + static_cast<std::size_t>(std::countr_zero(mask));
            }
        }
        if (length <= TestedHere) {
            // The last block overlaps bytes already known to hold no NUL.
            const std::size_t last = length - 16;
            const unsigned mask = nulMask(last);
            return mask ? last + static_cast<std::size_t>(std::countr_zero(mask)) : length;
        }
        const void* nul = std::memchr(text + i, 0, length - i);
        return nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - text) : length;
    }
#endif
    if constexpr (std::endian::native == std::endian::little) {
        if (length < 16) {
            auto nulIndex = [&](std::size_t at) {
                std::uint64_t word;
                std::memcpy(&word, text + at, 8);
                // The lowest flagged byte is always a real NUL.
                const std::uint64_t flags =
                    (word - 0x0101010101010101ULL) & ~word & 0x8080808080808080ULL;
                return flags ? at + static_cast<std::size_t>(std::countr_zero(flags) / 8) : length;
            };
            if (length >= 8) {
                const std::size_t first = nulIndex(0);
                return first < length ? first : nulIndex(length - 8);
            }
            for (std::size_t i = 0; i < length; ++i) {
                if (text[i] == '\0') {
                    return i;
                }
            }
            return length;
        }
    }
    const void* nul = std::memchr(text, 0, length);
    return nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - text) : length;
}

} // namespace tabrix
