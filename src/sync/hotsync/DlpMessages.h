// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tabrix {

// The messages of the desktop link protocol (DLP) that a network HotSync carries, one per
// NetSync frame: building the desktop's requests and checking the handheld's replies. Every
// byte of a reply is the peer's and is checked against what arrived; nothing here touches
// a socket. Integers are big-endian.

enum class DlpFunction : std::uint8_t {
    ReadUserInfo = 0x10,
    ReadSysInfo = 0x12,
    ReadDBList = 0x16,
    OpenDB = 0x17,
    CreateDB = 0x18,
    CloseDB = 0x19,
    DeleteDB = 0x1A,
    ReadAppBlock = 0x1B,
    WriteAppBlock = 0x1C,
    ReadSortBlock = 0x1D,
    WriteSortBlock = 0x1E,
    ReadRecord = 0x20,
    WriteRecord = 0x21,
    ReadResource = 0x23,
    WriteResource = 0x24,
    AddSyncLogEntry = 0x2A,
    ReadOpenDBInfo = 0x2B,
    OpenConduit = 0x2E,
    EndOfSync = 0x2F,
    FindDB = 0x39,
    SetDBInfo = 0x3A,
};

// The handheld's error codes that the desktop acts on.
inline constexpr std::uint16_t DlpErrorNone = 0;
inline constexpr std::uint16_t DlpErrorIllegalRequest = 2; // unknown function
inline constexpr std::uint16_t DlpErrorNotFound = 5;       // also "no more"
inline constexpr std::uint16_t DlpErrorCancel = 18;        // the user cancelled on the handheld

// Argument ids start here; a call's variants use the next ones.
inline constexpr std::uint8_t DlpFirstArgument = 0x20;

// The termination codes of EndOfSync.
enum class EndOfSyncCode : std::uint16_t { Normal = 0, OutOfMemory = 1, Cancelled = 2, Other = 3 };

struct DlpArgument {
    std::uint8_t id = DlpFirstArgument;
    std::string data;
};

// A request: the function, the count and each argument in the smallest wrapper that holds it.
std::string EncodeDlpRequest(DlpFunction function, const std::vector<DlpArgument>& arguments);

// A reply as checked: either a problem (the stream carried something that is no reply to
// the request), or the handheld's error code and, with no error, its arguments.
struct DlpReply {
    std::string problem; // empty when the reply is sound
    std::uint16_t error = DlpErrorNone;
    std::vector<DlpArgument> arguments;

    bool Sound() const { return problem.empty(); }
    // The argument with `id`; null when the reply carries none.
    const std::string* Argument(std::uint8_t id = DlpFirstArgument) const;
};

// Checks `payload` as the reply to `function`: the function id with its high bit, a count,
// the error code, then exactly `count` wrappers that fit in what arrived, nothing after
// them. A reply of another function is a problem (the stream no longer answers what was
// asked).
DlpReply ParseDlpReply(std::string_view payload, DlpFunction function);

// The name of an error code for messages ("not found").
std::string DlpErrorName(std::uint16_t error);
// The name of a call for messages ("ReadRecord").
const char* DlpFunctionName(DlpFunction function);

// A DLP date: the handheld's local wall clock, no zone. Year 0 means "no date".
struct DlpDate {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    bool None() const { return year == 0; }
};
DlpDate DecodeDlpDate(std::string_view eight);
std::string EncodeDlpDate(const DlpDate& date);

// Which count of seconds a .pdb header date holds. Palm OS counts from 1904-01-01; a
// Tabrix table counts from 1970-01-01 01:00:00 as a signed number. Both read the same naive
// wall clock as the DLP date, so each converts both ways to the second. 0 is "no date".
enum class HeaderEpoch { Palm1904, Tabrix };
DlpDate DlpDateFromHeader(std::uint32_t seconds, HeaderEpoch epoch);
std::uint32_t HeaderFromDlpDate(const DlpDate& date, HeaderEpoch epoch);
// The epoch of a database of this type and creator.
HeaderEpoch EpochOf(std::string_view type, std::string_view creator);

// One entry of a database list (ReadDBList, FindDB).
struct DbInfo {
    std::uint8_t miscFlags = 0;
    std::uint16_t attributes = 0;
    std::string type, creator; // 4 bytes each
    std::uint16_t version = 0;
    std::uint32_t modificationNumber = 0;
    DlpDate created, modified, backedUp;
    std::uint16_t index = 0;
    std::string name; // without its NUL; at most 31 bytes

    bool Resource() const { return (attributes & 0x0001) != 0; }
};
inline constexpr std::uint8_t DbInfoRamBased = 0x40;
inline constexpr std::size_t MaxDlpNameLength = 31;

// One entry at the start of `data`: its size byte (even, at least 44 + 2, inside `data`),
// the fixed fields and a name that ends in a NUL within the entry. Nothing when it breaks
// any of that; `size` is the entry's size when it is sound.
std::optional<DbInfo> ParseDbInfo(std::string_view data, std::size_t& size);

// A page of ReadDBList.
struct DbListPage {
    std::uint16_t lastIndex = 0;
    bool more = false;
    std::vector<DbInfo> entries;
};
// Nothing when the page is broken (a count that the entries do not fill, a broken entry,
// bytes after the last).
std::optional<DbListPage> ParseDbListPage(std::string_view data);

struct SysInfo {
    std::uint32_t romVersion = 0;
    int dlpMajor = 1, dlpMinor = 1; // 1.1 when the handheld does not say
    std::uint32_t maxRecordSize = 0xFFFF;
    bool AtLeast12() const { return dlpMajor > 1 || (dlpMajor == 1 && dlpMinor >= 2); }
};
std::optional<SysInfo> ParseSysInfo(const DlpReply& reply);

struct UserInfo {
    std::uint32_t userId = 0;
    std::uint32_t lastSyncPc = 0;
    std::string name; // Windows-1252, without its NUL; at most 40 bytes
    // The password bytes that follow the name are never kept.
};
inline constexpr std::size_t MaxUserNameLength = 40;
std::optional<UserInfo> ParseUserInfo(std::string_view data);

// A record as ReadRecord returns it.
struct DlpRecord {
    std::uint32_t id = 0;
    std::uint16_t index = 0;
    std::uint16_t totalSize = 0;
    std::uint8_t attributes = 0; // 0x80 deleted, 0x40 dirty, 0x20 busy, 0x10 secret, 0x08 archived
    std::uint8_t category = 0;
    std::string data;
};
std::optional<DlpRecord> ParseDlpRecord(std::string_view data);

struct DlpResource {
    std::string type;
    std::uint16_t id = 0;
    std::uint16_t index = 0;
    std::uint16_t totalSize = 0;
    std::string data;
};
std::optional<DlpResource> ParseDlpResource(std::string_view data);

// ReadAppBlock / ReadSortBlock: the block's whole size and the part returned.
struct DlpBlock {
    std::uint16_t totalSize = 0;
    std::string data;
};
std::optional<DlpBlock> ParseDlpBlock(std::string_view data);

// Record attributes between a .pdb entry byte and DLP's attribute and category bytes: in a
// file the low nibble is the category unless the record is deleted or busy, when its 0x08
// says archived.
struct DlpRecordFlags {
    std::uint8_t attributes = 0;
    std::uint8_t category = 0;
};
DlpRecordFlags DlpFlagsFromEntry(std::uint8_t entry);
std::uint8_t EntryFromDlpFlags(std::uint8_t attributes, std::uint8_t category);

// Big-endian helpers over texts.
void AppendU8(std::string& out, std::uint8_t value);
void AppendU16(std::string& out, std::uint16_t value);
void AppendU32(std::string& out, std::uint32_t value);
std::uint16_t U16At(std::string_view data, std::size_t at);
std::uint32_t U32At(std::string_view data, std::size_t at);

} // namespace tabrix
