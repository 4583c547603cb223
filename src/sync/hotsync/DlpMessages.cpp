// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/hotsync/DlpMessages.h"

#include <limits>

namespace tabrix {

// Turns DLP requests, replies and their contents into bytes and back, with numbers in big-endian
// order. A request is encoded from a function and its arguments; a reply is first split into
// arguments by ParseDlpReply, and the other parsers then read the data of those arguments. The
// parsers check lengths before they read, because the number readers check nothing themselves, and
// they answer malformed data with an empty optional. The rest converts dates between calendar
// fields and header seconds under two epochs, and record flags between their DLP and file forms.
void AppendU8(std::string& out, std::uint8_t value) {
    out += static_cast<char>(value);
}
// High byte first, whatever the byte order of the machine: 0x1234 is written as 12 34.
void AppendU16(std::string& out, std::uint16_t value) {
    out += static_cast<char>(value >> 8);
    out += static_cast<char>(value & 0xFF);
}
void AppendU32(std::string& out, std::uint32_t value) {
    AppendU16(out, static_cast<std::uint16_t>(value >> 16));
    AppendU16(out, static_cast<std::uint16_t>(value & 0xFFFF));
}
// The caller must make sure that `at + 1` lies within the data. The casts to unsigned char keep a
// byte of 0x80 or more from being widened as a negative number, which would set the high bits of
// the result.
std::uint16_t U16At(std::string_view data, std::size_t at) {
    return static_cast<std::uint16_t>((static_cast<unsigned char>(data[at]) << 8) |
                                      static_cast<unsigned char>(data[at + 1]));
}
// Needs four bytes from `at` on, which the caller has to check.
std::uint32_t U32At(std::string_view data, std::size_t at) {
    return (std::uint32_t{U16At(data, at)} << 16) | U16At(data, at + 2);
}

namespace {

std::uint8_t U8At(std::string_view data, std::size_t at) {
    return static_cast<unsigned char>(data[at]);
}

// The text before the first NUL of `data`, when there is one.
std::optional<std::string> NulTerminated(std::string_view data) {
    // Text without a NUL is refused rather than taken whole, so a name cut off in its field does
    // not pass for a complete one.
    const std::size_t nul = data.find('\0');
    if (nul == std::string_view::npos) {
        return std::nullopt;
    }
    return std::string(data.substr(0, nul));
}

} // namespace

std::string EncodeDlpRequest(DlpFunction function, const std::vector<DlpArgument>& arguments) {
    std::string out;
    AppendU8(out, static_cast<std::uint8_t>(function));
    AppendU8(out, static_cast<std::uint8_t>(arguments.size()));
    for (const DlpArgument& argument : arguments) {
        const std::size_t size = argument.data.size();
        // The size picks the shortest of three headers: two bytes up to 255, four with bit 0x80 up
        // to 65535, and six with bit 0x40 beyond. An argument of 300 bytes gets its id with 0x80
        // set, a zero, then 01 2C. The id is masked to six bits so that it cannot disturb the two
        // size bits.
        if (size <= 0xFF) {
            AppendU8(out, argument.id & 0x3F);
            AppendU8(out, static_cast<std::uint8_t>(size));
        } else if (size <= 0xFFFF) {
            AppendU8(out, static_cast<std::uint8_t>((argument.id & 0x3F) | 0x80));
            AppendU8(out, 0);
            AppendU16(out, static_cast<std::uint16_t>(size));
        } else {
            AppendU8(out, static_cast<std::uint8_t>((argument.id & 0x3F) | 0x40));
            AppendU8(out, 0);
            AppendU32(out, static_cast<std::uint32_t>(size));
        }
        out += argument.data;
    }
    return out;
}

// Gives the first argument with this id, or null when there is none. The pointer leads into the
// reply, so it must not outlive the reply or a change to its arguments.
const std::string* DlpReply::Argument(std::uint8_t id) const {
    for (const DlpArgument& argument : arguments) {
        if (argument.id == id) {
            return &argument.data;
        }
    }
    return nullptr;
}

DlpReply ParseDlpReply(std::string_view payload, DlpFunction function) {
    DlpReply reply;
    if (payload.size() < 4) {
        reply.problem = "a reply of " + std::to_string(payload.size()) + " bytes is too short";
        return reply;
    }
    // A reply repeats the function id with the top bit set, which ties it to the request just
    // sent. ReadRecord and ReadResource replies, for example, cannot be taken for each other.
    const std::uint8_t expected = static_cast<std::uint8_t>(function) | 0x80;
    if (U8At(payload, 0) != expected) {
        reply.problem = "the reply is of another call (function id " +
                        std::to_string(U8At(payload, 0)) + ", expected " +
                        std::to_string(expected) + ")";
        return reply;
    }
    const std::size_t count = U8At(payload, 1);
    reply.error = U16At(payload, 2);
    // A DLP error is not a problem of the reply: `problem` stays unset and the caller decides by
    // the code, as with "not found" for an absent block.
    if (reply.error != DlpErrorNone) {
        return reply; // an error reply carries nothing of use
    }
    std::size_t at = 4;
    for (std::size_t i = 0; i < count; ++i) {
        // `at` never passes the end of the payload, so the subtraction cannot wrap. Both header
        // bytes must be there before the first one is read.
        if (payload.size() - at < 2) {
            reply.problem = "an argument header runs past the end of the reply";
            return reply;
        }
        const std::uint8_t first = U8At(payload, at);
        std::size_t length = 0;
        std::size_t header = 2;
        // Both size bits at once name no valid header. This has to be tested first, or the 0x80
        // branch below would accept the argument.
        if ((first & 0xC0) == 0xC0) {
            reply.problem = "an argument has an invalid wrapper";
            return reply;
        }
        if (first & 0x80) {
            header = 4;
            if (payload.size() - at < header) {
                reply.problem = "an argument header runs past the end of the reply";
                return reply;
            }
            length = U16At(payload, at + 2);
        } else if (first & 0x40) {
            header = 6;
            if (payload.size() - at < header) {
                reply.problem = "an argument header runs past the end of the reply";
                return reply;
            }
            length = U32At(payload, at + 2);
        } else {
            length = U8At(payload, at + 1);
        }
        at += header;
        // Compares with what is left instead of adding `length` to `at`, which could overflow
        // where std::size_t has 32 bits, as a long header may claim almost 4 GiB.
        if (length > payload.size() - at) {
            reply.problem = "an argument of " + std::to_string(length) +
                            " bytes runs past the end of the reply";
            return reply;
        }
        reply.arguments.push_back(
            {static_cast<std::uint8_t>(first & 0x3F), std::string(payload.substr(at, length))});
        at += length;
    }
    // The arguments must fill the payload exactly. Those already read stay in the reply, so
    // callers have to look at Sound() before they use them.
    if (at != payload.size()) {
        reply.problem = std::to_string(payload.size() - at) + " bytes follow the last argument";
    }
    return reply;
}

std::string DlpErrorName(std::uint16_t error) {
    // The position in this table is the error code, so the order matters and the "unused" entry
    // must keep its place. Code 5 gives "error 5 (not found)", while 22 is past the end and gives
    // just "error 22".
    static constexpr const char* Names[] = {"no error",
                                            "general system error",
                                            "illegal request",
                                            "not enough memory",
                                            "invalid parameter",
                                            "not found",
                                            "no database open",
                                            "database open",
                                            "too many open databases",
                                            "already exists",
                                            "cannot open the database",
                                            "record deleted",
                                            "record busy",
                                            "not supported for this database",
                                            "unused",
                                            "read-only",
                                            "not enough space",
                                            "size limit exceeded",
                                            "sync cancelled on the handheld",
                                            "bad argument wrapper",
                                            "argument missing",
                                            "invalid argument size"};
    const std::string code = "error " + std::to_string(error);
    if (error < std::size(Names)) {
        return code + " (" + Names[error] + ")";
    }
    return code;
}

// Returns string literals, so the pointer stays valid for the whole run. Without a default label,
// compilers that warn about unhandled enumerators can point out a function missing here.
const char* DlpFunctionName(DlpFunction function) {
    switch (function) {
    case DlpFunction::ReadUserInfo:
        return "ReadUserInfo";
    case DlpFunction::ReadSysInfo:
        return "ReadSysInfo";
    case DlpFunction::ReadDBList:
        return "ReadDBList";
    case DlpFunction::OpenDB:
        return "OpenDB";
    case DlpFunction::CreateDB:
        return "CreateDB";
    case DlpFunction::CloseDB:
        return "CloseDB";
    case DlpFunction::DeleteDB:
        return "DeleteDB";
    case DlpFunction::ReadAppBlock:
        return "ReadAppBlock";
    case DlpFunction::WriteAppBlock:
        return "WriteAppBlock";
    case DlpFunction::ReadSortBlock:
        return "ReadSortBlock";
    case DlpFunction::WriteSortBlock:
        return "WriteSortBlock";
    case DlpFunction::ReadRecord:
        return "ReadRecord";
    case DlpFunction::WriteRecord:
        return "WriteRecord";
    case DlpFunction::ReadResource:
        return "ReadResource";
    case DlpFunction::WriteResource:
        return "WriteResource";
    case DlpFunction::AddSyncLogEntry:
        return "AddSyncLogEntry";
    case DlpFunction::ReadOpenDBInfo:
        return "ReadOpenDBInfo";
    case DlpFunction::OpenConduit:
        return "OpenConduit";
    case DlpFunction::EndOfSync:
        return "EndOfSync";
    case DlpFunction::FindDB:
        return "FindDB";
    case DlpFunction::SetDBInfo:
        return "SetDBInfo";
    }
    return "a call";
}

// Needs at least seven bytes; the eighth is not read. The fields are taken as they come, and
// HeaderFromDlpDate checks their ranges.
DlpDate DecodeDlpDate(std::string_view eight) {
    DlpDate date;
    date.year = U16At(eight, 0);
    if (date.year == 0) {
        return {}; // the other bytes may hold anything then
    }
    date.month = U8At(eight, 2);
    date.day = U8At(eight, 3);
    date.hour = U8At(eight, 4);
    date.minute = U8At(eight, 5);
    date.second = U8At(eight, 6);
    return date;
}

std::string EncodeDlpDate(const DlpDate& date) {
    std::string out;
    // No date is written as eight zero bytes, which DecodeDlpDate reads as year 0 and so as no
    // date again.
    if (date.None()) {
        return std::string(8, '\0');
    }
    AppendU16(out, static_cast<std::uint16_t>(date.year));
    AppendU8(out, static_cast<std::uint8_t>(date.month));
    AppendU8(out, static_cast<std::uint8_t>(date.day));
    AppendU8(out, static_cast<std::uint8_t>(date.hour));
    AppendU8(out, static_cast<std::uint8_t>(date.minute));
    AppendU8(out, static_cast<std::uint8_t>(date.second));
    AppendU8(out, 0);
    return out;
}

namespace {

// Days from 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's algorithms).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // January and February count to the year before, which puts the leap day at the end of the
    // counted year. 1904-01-01 becomes year 1903, and the steps below give day -24107.
    y -= m <= 2;
    // Integer division rounds toward zero, so negative years are shifted by 399 to round down to
    // the right 400-year era.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

DlpDate CivilFromSeconds(std::int64_t seconds) {
    std::int64_t days = seconds / 86400;
    std::int64_t rest = seconds % 86400;
    // The remainder has the sign of the dividend, so times before 1970 need a day borrowed: -1
    // second becomes day -1 with 86399 seconds, which is 1969-12-31 23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t doe = days - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    DlpDate date;
    date.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // `mp` counts months from March, so 0 is March, while 10 and 11 are January and February.
    // Those two belong to the next calendar year, which is why the year below gains one for them.
    date.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    date.year = static_cast<int>(yoe + era * 400 + (date.month <= 2));
    date.hour = static_cast<int>(rest / 3600);
    date.minute = static_cast<int>(rest % 3600 / 60);
    date.second = static_cast<int>(rest % 60);
    return date;
}

// The epoch's start in seconds from 1970-01-01 00:00:00.
std::int64_t EpochStart(HeaderEpoch epoch) {
    // The Tabrix epoch starts at 01:00:00 on 1970-01-01, the other one 24107 days before 1970, at
    // -2082844800.
    return epoch == HeaderEpoch::Tabrix ? 3600 : DaysFromCivil(1904, 1, 1) * 86400;
}

} // namespace

DlpDate DlpDateFromHeader(std::uint32_t seconds, HeaderEpoch epoch) {
    // Zero stands for no date in a header, not for the epoch's first second.
    if (seconds == 0) {
        return {};
    }
    // The same 32 bits are signed under the Tabrix epoch and unsigned under the other. 0xFFFFFFFF
    // is one second before the start in the first, 1970-01-01 00:59:59, and 2040-02-06 06:28:15 in
    // the second.
    const std::int64_t count = epoch == HeaderEpoch::Tabrix
                                   ? std::int64_t{static_cast<std::int32_t>(seconds)}
                                   : std::int64_t{seconds};
    DlpDate date = CivilFromSeconds(EpochStart(epoch) + count);
    if (date.year <= 0 || date.year > 0xFFFF) {
        return {};
    }
    return date;
}

std::uint32_t HeaderFromDlpDate(const DlpDate& date, HeaderEpoch epoch) {
    // DecodeDlpDate passes on whatever bytes the handheld sent, so the ranges are checked here. A
    // date outside them becomes 0, the header's value for no date.
    if (date.None() || date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31 ||
        date.hour > 23 || date.minute > 59 || date.second > 59) {
        return 0;
    }
    const std::int64_t seconds = DaysFromCivil(date.year, date.month, date.day) * 86400 +
                                 date.hour * 3600 + date.minute * 60 + date.second -
                                 EpochStart(epoch);
    // Tabrix seconds may be negative and are stored as the bits of a signed number: 1970-01-01
    // 00:00:00 is -3600 and becomes 0xFFFFF1F0. What does not fit in 32 signed bits gives no date.
    if (epoch == HeaderEpoch::Tabrix) {
        if (seconds < std::numeric_limits<std::int32_t>::min() ||
            seconds > std::numeric_limits<std::int32_t>::max()) {
            return 0;
        }
        return static_cast<std::uint32_t>(static_cast<std::int32_t>(seconds));
    }
    // Palm1904 seconds are unsigned, so dates before 1904 and those past 32 bits give no date
    // rather than a wrapped one.
    if (seconds < 0 || seconds > std::numeric_limits<std::uint32_t>::max()) {
        return 0;
    }
    return static_cast<std::uint32_t>(seconds);
}

HeaderEpoch EpochOf(std::string_view type, std::string_view creator) {
    // Both fields must match; a database with only one of them set to this value is read with the
    // 1904 epoch.
    return type == "Tbx1" && creator == "Tbx1" ? HeaderEpoch::Tabrix : HeaderEpoch::Palm1904;
}

std::optional<DbInfo> ParseDbInfo(std::string_view data, std::size_t& size) {
    constexpr std::size_t Fixed = 44;
    // Fixed fields take 44 bytes, and the smallest name field takes two: a NUL and a byte that
    // keeps the size even.
    if (data.size() < Fixed + 2) {
        return std::nullopt;
    }
    size = U8At(data, 0);
    // The entry states its own size, name field included, and the caller steps on by it. A
    // six-letter name with its NUL fills seven bytes, padded to eight, so the size is 52. The size
    // must lie within the data, or the reads and the caller's next step would run past the end.
    if (size < Fixed + 2 || size % 2 != 0 || size > data.size()) {
        return std::nullopt;
    }
    DbInfo info;
    info.miscFlags = U8At(data, 1);
    info.attributes = U16At(data, 2);
    info.type = std::string(data.substr(4, 4));
    info.creator = std::string(data.substr(8, 4));
    info.version = U16At(data, 12);
    info.modificationNumber = U32At(data, 14);
    info.created = DecodeDlpDate(data.substr(18, 8));
    info.modified = DecodeDlpDate(data.substr(26, 8));
    info.backedUp = DecodeDlpDate(data.substr(34, 8));
    info.index = U16At(data, 42);
    const std::optional<std::string> name = NulTerminated(data.substr(Fixed, size - Fixed));
    if (!name || name->size() > MaxDlpNameLength) {
        return std::nullopt;
    }
    info.name = *name;
    return info;
}

std::optional<DbListPage> ParseDbListPage(std::string_view data) {
    if (data.size() < 4) {
        return std::nullopt;
    }
    DbListPage page;
    page.lastIndex = U16At(data, 0);
    page.more = (U8At(data, 2) & 0x80) != 0;
    const std::size_t count = U8At(data, 3);
    std::size_t at = 4;
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t size = 0;
        // ParseDbInfo sets `size` and lets it pass only within the data it was given, so `at`
        // stays inside the page and substr cannot throw.
        std::optional<DbInfo> info = ParseDbInfo(data.substr(at), size);
        if (!info) {
            return std::nullopt;
        }
        page.entries.push_back(std::move(*info));
        at += size;
    }
    // Entries that do not end exactly at the end of the page mean a wrong count or size, and the
    // whole page is refused.
    if (at != data.size()) {
        return std::nullopt;
    }
    return page;
}

std::optional<SysInfo> ParseSysInfo(const DlpReply& reply) {
    const std::string* first = reply.Argument(DlpFirstArgument);
    // Only the ROM version is read from the first argument, but anything under 14 bytes is
    // refused.
    if (!first || first->size() < 14) {
        return std::nullopt;
    }
    SysInfo info;
    info.romVersion = U32At(*first, 0);
    // The second argument may be missing, and the version and record size then keep the defaults
    // of SysInfo. One that is present but too short is an error.
    if (const std::string* second = reply.Argument(DlpFirstArgument + 1)) {
        if (second->size() < 12) {
            return std::nullopt;
        }
        info.dlpMajor = U16At(*second, 0);
        info.dlpMinor = U16At(*second, 2);
        info.maxRecordSize = U32At(*second, 8);
    }
    return info;
}

std::optional<UserInfo> ParseUserInfo(std::string_view data) {
    if (data.size() < 30) {
        return std::nullopt;
    }
    UserInfo info;
    info.userId = U32At(data, 0);
    info.lastSyncPc = U32At(data, 8);
    const std::size_t nameLength = U8At(data, 28);
    const std::size_t passwordLength = U8At(data, 29);
    // Both lengths are single bytes, so their sum cannot overflow, and the size check above keeps
    // the subtraction from wrapping. The password bytes are not read, but they must fit.
    if (nameLength + passwordLength > data.size() - 30) {
        return std::nullopt;
    }
    // A length of zero means no name and leaves it as it is. Otherwise the length must cover a
    // closing NUL, and text without one is refused.
    if (nameLength > 0) {
        const std::optional<std::string> name = NulTerminated(data.substr(30, nameLength));
        if (!name || name->size() > MaxUserNameLength) {
            return std::nullopt;
        }
        info.name = *name;
    }
    return info;
}

std::optional<DlpRecord> ParseDlpRecord(std::string_view data) {
    if (data.size() < 10) {
        return std::nullopt;
    }
    DlpRecord record;
    record.id = U32At(data, 0);
    record.index = U16At(data, 4);
    record.totalSize = U16At(data, 6);
    record.attributes = U8At(data, 8);
    record.category = U8At(data, 9);
    record.data = std::string(data.substr(10));
    // `totalSize` is the size of the whole record, while the data may be one part of it. Less data
    // than the total is therefore normal and makes ReadItem ask for more; more data than the total
    // is an error.
    if (record.data.size() > record.totalSize) {
        return std::nullopt;
    }
    return record;
}

std::optional<DlpResource> ParseDlpResource(std::string_view data) {
    if (data.size() < 10) {
        return std::nullopt;
    }
    // The type and id come first here and the index third, unlike in a record, though both headers
    // are ten bytes long.
    DlpResource resource;
    resource.type = std::string(data.substr(0, 4));
    resource.id = U16At(data, 4);
    resource.index = U16At(data, 6);
    resource.totalSize = U16At(data, 8);
    resource.data = std::string(data.substr(10));
    if (resource.data.size() > resource.totalSize) {
        return std::nullopt;
    }
    return resource;
}

std::optional<DlpBlock> ParseDlpBlock(std::string_view data) {
    if (data.size() < 2) {
        return std::nullopt;
    }
    DlpBlock block;
    block.totalSize = U16At(data, 0);
    block.data = std::string(data.substr(2));
    // As with records, a part may be shorter than the total but not longer.
    if (block.data.size() > block.totalSize) {
        return std::nullopt;
    }
    return block;
}

DlpRecordFlags DlpFlagsFromEntry(std::uint8_t entry) {
    DlpRecordFlags flags;
    flags.attributes = entry & 0xF0;
    // The low half of a file's byte has two meanings. With 0x80 or 0x20 set, its bit 0x08 is a
    // flag and there is no category; otherwise all four bits are the category. So 0x43 gives flags
    // 0x40 and category 3, and 0x88 gives flags 0x88.
    if (entry & 0xA0) {
        flags.attributes |= entry & 0x08;
    } else {
        flags.category = entry & 0x0F;
    }
    return flags;
}

std::uint8_t EntryFromDlpFlags(std::uint8_t attributes, std::uint8_t category) {
    // The reverse of DlpFlagsFromEntry: with 0x80 or 0x20 set the category is dropped, since its
    // bits may hold the archived flag. Flags 0x40 with category 3 take the last line and give
    // 0x43.
    if (attributes & 0xA0) {
        return static_cast<std::uint8_t>((attributes & 0xF0) | (attributes & 0x08));
    }
    // Flags of 0x08 alone become 0x28. Stored as 0x08 they would read back as category 8, whereas
    // 0x28 reads back as flags 0x28, still archived.
    if (attributes & 0x08) {
        // An archived record that is neither deleted nor busy has no place for its flag in a
        // file: busy keeps it.
        return static_cast<std::uint8_t>((attributes & 0xF0) | 0x20 | 0x08);
    }
    return static_cast<std::uint8_t>((attributes & 0xF0) | (category & 0x0F));
}

} // namespace tabrix
