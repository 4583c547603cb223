// SPDX-License-Identifier: GPL-3.0-or-later
#include "dbfile/DatabaseFormat.h"

#include "table/DateTime.h"

namespace tabrix {

namespace {

// The dates count from one hour past the 1970 epoch.
constexpr std::int64_t HeaderEpochShift = 3600;

// Every entry gets the same text under indexes 0 up to FixedRecordEntries - 1, however many fields
// the table has.
std::string FixedRecord(std::string_view text) {
    std::string record(RecordHeader);
    for (int i = 0; i < FixedRecordEntries; ++i) {
        AppendFieldEntry(record, i, text);
    }
    record += RecordTrailer;
    return record;
}

} // namespace

std::uint16_t ReadBigEndian16(const char* at) {
    // Plain char may be signed: without the cast a byte of 0x80 or more would sign-extend and
    // corrupt the result. Bytes 01 2C give 300.
    const auto* b = reinterpret_cast<const unsigned char*>(at);
    return static_cast<std::uint16_t>((b[0] << 8) | b[1]);
}

std::uint32_t ReadBigEndian32(const char* at) {
    const auto* b = reinterpret_cast<const unsigned char*>(at);
    return (static_cast<std::uint32_t>(b[0]) << 24) | (static_cast<std::uint32_t>(b[1]) << 16) |
           (static_cast<std::uint32_t>(b[2]) << 8) | static_cast<std::uint32_t>(b[3]);
}

void WriteBigEndian16(char* at, std::uint16_t value) {
    at[0] = static_cast<char>(value >> 8);
    at[1] = static_cast<char>(value & 0xFF);
}

void WriteBigEndian32(char* at, std::uint32_t value) {
    at[0] = static_cast<char>(value >> 24);
    at[1] = static_cast<char>((value >> 16) & 0xFF);
    at[2] = static_cast<char>((value >> 8) & 0xFF);
    at[3] = static_cast<char>(value & 0xFF);
}

// The NUL goes in front of the index, so it also ends the text of the entry before. `text` must
// hold no NUL of its own, or the entries after it would be misread.
void AppendFieldEntry(std::string& out, int index, std::string_view text) {
    out += '\0';
    out += static_cast<char>(index);
    out += text;
}

const std::string& PreferencesRecord() {
    static const std::string record = FixedRecord("");
    return record;
}

const std::string& DataTypeRecord() {
    static const std::string record = FixedRecord("str");
    return record;
}

std::uint32_t HeaderSecondsFromDate(TDateTime date) {
    // Only the low 32 bits fit the field; the reader takes them as a signed number.
    return static_cast<std::uint32_t>(WallClockSeconds(date) - HeaderEpochShift);
}

TDateTime DateFromHeaderSeconds(std::uint32_t seconds) {
    // Values from 0x80000000 up become negative: 0xFFFFFFFF is -1, which gives 3599 wall-clock
    // seconds after the shift.
    const auto signedSeconds = static_cast<std::int32_t>(seconds);
    return FromWallClockSeconds(static_cast<std::int64_t>(signedSeconds) + HeaderEpochShift);
}

bool IsTabrixHeader(std::string_view bytes) {
    return bytes.size() >= HeaderSize &&
           bytes.substr(HeaderTypeAt, TabrixTypeCode.size()) == TabrixTypeCode;
}

// The answer grows with `head`: first the header, then the whole record list, then the furthest
// offset found there. A caller with more bytes asks again; foreign data never gets past
// HeaderSize.
std::uint64_t DatabaseBytesNeeded(std::string_view head) {
    if (head.size() < HeaderSize) {
        return HeaderSize;
    }
    if (!IsTabrixHeader(head)) {
        return HeaderSize;
    }
    const std::uint64_t entries = ReadBigEndian16(head.data() + HeaderRecordCountAt);
    const std::uint64_t listEnd = HeaderSize + entries * RecordEntrySize;
    if (head.size() < listEnd) {
        return listEnd;
    }
    // Offsets come from the file and may be in any order, so the largest counts, and never less
    // than the list's own end.
    std::uint64_t last = std::max<std::uint64_t>(
        ReadBigEndian32(head.data() + HeaderAppInfoOffsetAt), listEnd + GapSize);
    for (std::uint64_t i = 0; i < entries; ++i) {
        last = std::max<std::uint64_t>(
            last, ReadBigEndian32(head.data() + HeaderSize + i * RecordEntrySize));
    }
    // The 64-bit sum cannot wrap for a 32-bit offset, and the cap bounds what a damaged offset can
    // ask for.
    return std::min(last + UsefulBytesPastAnOffset, LongestUsefulFile);
}

} // namespace tabrix
