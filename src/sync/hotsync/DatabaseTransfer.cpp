// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/hotsync/DatabaseTransfer.h"

#include <algorithm>

namespace tabrix {

// Moves whole databases between a computer and a handheld as a series of DLP calls, each one
// request answered by one reply over a NetSync channel. The listing yields the entries a fetch
// starts from; a fetch and an install each open a conduit, work through one database handle and
// close it. Replies are judged in two stages, first whether they are sound and then by their DLP
// error, and failures become text through CallProblem. While a handle is open, a failed transfer
// leaves through a local fail lambda that closes it if the channel still works.
DlpReply DlpClient::Call(DlpFunction function, const std::vector<DlpArgument>& arguments) {
    DlpReply reply;
    if (!channel_.Send(EncodeDlpRequest(function, arguments))) {
        reply.problem = channel_.ErrorText();
        return reply;
    }
    const std::optional<std::string> payload = channel_.Receive();
    if (!payload) {
        reply.problem = channel_.ErrorText();
        return reply;
    }
    return ParseDlpReply(*payload, function);
}

// Expects a reply the caller has already judged a failure. The checks run from the outside in:
// channel or wrapper trouble first, because the error code means nothing then, next a cancel, next
// the other DLP errors. A sound reply without an error reaches the last line when the caller found
// its data missing or unparsable, so a good reply passed in here would be called broken too.
std::string CallProblem(DlpClient& client, DlpFunction function, const DlpReply& reply) {
    (void)client;
    const std::string call = DlpFunctionName(function);
    if (!reply.Sound()) {
        return call + ": " + reply.problem;
    }
    if (reply.error == DlpErrorCancel) {
        return "the sync was cancelled on the handheld";
    }
    if (reply.error != DlpErrorNone) {
        return call + ": " + DlpErrorName(reply.error);
    }
    return call + ": the reply is broken";
}

namespace {

// Built by count and character, so a zero byte stays in the text as data. The request arguments
// below are joined from such pieces, and std::string keeps their NULs.
std::string U8Text(std::uint8_t value) {
    return std::string(1, static_cast<char>(value));
}
std::string U16Text(std::uint16_t value) {
    std::string out;
    AppendU16(out, value);
    return out;
}
std::string U32Text(std::uint32_t value) {
    std::string out;
    AppendU32(out, value);
    return out;
}
// The closing NUL needs a string of length one: adding the literal "\0" would add nothing, since
// it reads as an empty C string.
std::string Name(const std::string& name) {
    return name + std::string(1, '\0');
}

// How much of a record one read asks for: some handhelds lock up on reads near their
// largest record, so reads stay well below it and a longer record comes in parts.
std::uint16_t ReadChunk(const SysInfo& system) {
    // The request has 16 bits for the size, hence the cap at 0xFFFF. A largest record of 65505
    // gives reads of 65405 bytes, while one of 1024 or less is used as it is.
    const std::uint32_t largest = std::min<std::uint32_t>(system.maxRecordSize, 0xFFFF);
    return static_cast<std::uint16_t>(largest > 1024 ? largest - 100 : largest);
}

struct Opened {
    std::uint8_t handle = 0;
};

// The reply is dropped on purpose: this runs after a failure, and the first problem is the one to
// report. Nothing is sent when the channel is broken or stands inside a frame.
void CloseQuietly(DlpClient& client, std::uint8_t handle) {
    if (client.Usable()) {
        client.Call(DlpFunction::CloseDB, {{DlpFirstArgument, U8Text(handle)}});
    }
}

// Reads a whole block: its first part and, when the handheld returns less than it holds,
// the rest from where it stopped. Nothing and no problem when there is no block.
bool ReadBlock(DlpClient& client, DlpFunction function, std::uint8_t handle, std::string& block,
               std::string& problem) {
    // At the top of each round `block` holds the bytes read so far, and its size is the next
    // offset. The offset fits its 16 bits because the loop goes on only while the block is shorter
    // than its total, itself a 16-bit number.
    block.clear();
    for (;;) {
        const std::string argument = U8Text(handle) + U8Text(0) +
                                     U16Text(static_cast<std::uint16_t>(block.size())) +
                                     U16Text(0xFFFF);
        const DlpReply reply = client.Call(function, {{DlpFirstArgument, argument}});
        // "Not found" means an absent block only before the first byte. After a first part it is a
        // failure like any other.
        if (reply.Sound() && reply.error == DlpErrorNotFound && block.empty()) {
            return true;
        }
        const std::string* data = reply.Argument();
        std::optional<DlpBlock> part;
        if (reply.Sound() && reply.error == DlpErrorNone && data) {
            part = ParseDlpBlock(*data);
        }
        if (!part) {
            problem = CallProblem(client, function, reply);
            return false;
        }
        block += part->data;
        // With a total of 5000 and a first part of 3000, the next request starts at 3000, and 2000
        // more bytes end the loop. ParseDlpBlock holds each part to the total but not their sum,
        // so the resize cuts what goes beyond it. A total of 0 also ends here, before the test for
        // an empty part.
        if (block.size() >= part->totalSize) {
            block.resize(part->totalSize);
            return true;
        }
        // An empty part leaves the offset where it was, so the same request would be repeated
        // without end.
        if (part->data.empty()) {
            problem = std::string(DlpFunctionName(function)) + ": the block stopped short";
            return false;
        }
    }
}

// Reads record or resource `index` whole, in parts when it is long.
template <typename Item, typename Parse>
std::optional<Item> ReadItem(DlpClient& client, DlpFunction function, std::uint8_t argumentId,
                             std::uint8_t handle, std::uint16_t index, std::uint16_t chunk,
                             Parse parse, std::string& problem) {
    // The first part supplies the header fields and the total size; later parts add only their
    // data. As in ReadBlock, the length so far is the next offset and stays below a 16-bit total.
    std::optional<Item> whole;
    for (;;) {
        const std::uint16_t offset =
            whole ? static_cast<std::uint16_t>(whole->data.size()) : std::uint16_t{0};
        const std::string argument =
            U8Text(handle) + U8Text(0) + U16Text(index) + U16Text(offset) + U16Text(chunk);
        const DlpReply reply = client.Call(function, {{argumentId, argument}});
        const std::string* data = reply.Argument();
        std::optional<Item> part;
        if (reply.Sound() && reply.error == DlpErrorNone && data) {
            part = parse(*data);
        }
        // Each part must name the index asked for, or bytes of two different records could be
        // joined into one.
        if (!part || part->index != index) {
            problem = part ? std::string(DlpFunctionName(function)) + ": the handheld sent " +
                                 "another record than the one asked for"
                           : CallProblem(client, function, reply);
            return std::nullopt;
        }
        // Noted before the part is moved into `whole`, after which its data can no longer be
        // asked.
        const bool empty = part->data.empty();
        if (!whole) {
            whole = std::move(part);
        } else {
            whole->data += part->data;
        }
        if (whole->data.size() >= whole->totalSize) {
            whole->data.resize(whole->totalSize);
            return whole;
        }
        if (empty) {
            problem = std::string(DlpFunctionName(function)) + ": the record stopped short";
            return std::nullopt;
        }
    }
}

// The count of records (resources) of the open database: FindDB by handle from DLP 1.2,
// ReadOpenDBInfo before or when the handheld does not know FindDB.
std::optional<std::size_t> CountEntries(DlpClient& client, const SysInfo& system,
                                        std::uint8_t handle, std::string& problem) {
    if (system.AtLeast12()) {
        const DlpReply reply = client.Call(DlpFunction::FindDB,
                                           {{DlpFirstArgument + 1, U8Text(0xC0) + U8Text(handle)}});
        if (reply.Sound() && reply.error == DlpErrorNone) {
            const std::string* sizes = reply.Argument(DlpFirstArgument + 1);
            // The count is the first four bytes, but a block shorter than 24 bytes is refused as a
            // whole.
            if (sizes && sizes->size() >= 24) {
                return U32At(*sizes, 0);
            }
            problem = "FindDB: the reply names no count";
            return std::nullopt;
        }
        // Only "illegal request" leads on to the older call. Any other error, or an unsound reply,
        // ends the count here.
        if (!reply.Sound() || reply.error != DlpErrorIllegalRequest) {
            problem = CallProblem(client, DlpFunction::FindDB, reply);
            return std::nullopt;
        }
    }
    const DlpReply reply =
        client.Call(DlpFunction::ReadOpenDBInfo, {{DlpFirstArgument, U8Text(handle)}});
    const std::string* data = reply.Argument();
    // The length is checked before the 16-bit count is read. A reply that is too short carries no
    // DLP error, so CallProblem reports it as broken.
    if (!reply.Sound() || reply.error != DlpErrorNone || !data || data->size() < 2) {
        problem = CallProblem(client, DlpFunction::ReadOpenDBInfo, reply);
        return std::nullopt;
    }
    return U16At(*data, 0);
}

// Takes the common base of both outcomes, so a fetch and an install can each pass their own and
// return it as it stands on failure.
bool OpenConduit(DlpClient& client, TransferOutcome& outcome) {
    const DlpReply reply = client.Call(DlpFunction::OpenConduit);
    if (reply.Sound() && reply.error == DlpErrorNone) {
        return true;
    }
    outcome.problem = CallProblem(client, DlpFunction::OpenConduit, reply);
    return false;
}

} // namespace

FetchOutcome FetchDatabase(DlpClient& client, const DbInfo& listed, const SysInfo& system,
                           const TransferProgress& progress) {
    FetchOutcome outcome;
    if (!OpenConduit(client, outcome)) {
        return outcome;
    }
    const DlpReply opened = client.Call(
        DlpFunction::OpenDB, {{DlpFirstArgument, U8Text(0) + U8Text(0x90) + Name(listed.name)}});
    const std::string* handleData = opened.Argument();
    // The handle is the first byte of the argument, so an empty argument must be ruled out before
    // it is read. There is nothing to close yet, which is why this returns directly and not
    // through `fail`.
    if (!opened.Sound() || opened.error != DlpErrorNone || !handleData || handleData->empty()) {
        outcome.problem = CallProblem(client, DlpFunction::OpenDB, opened);
        return outcome;
    }
    const auto handle = static_cast<std::uint8_t>((*handleData)[0]);
    // Works on the outcome by reference, so flags set before the call, such as `cancelled`, are
    // returned with it. The database is put into the outcome only at the very end, so no failure
    // hands out a partial one.
    auto fail = [&](std::string problem) {
        outcome.problem = std::move(problem);
        CloseQuietly(client, handle);
        return outcome;
    };

    PdbDatabase database;
    database.name = listed.name;
    // "Open" only says that the handheld had it open while it was read.
    database.attributes = static_cast<std::uint16_t>(listed.attributes & ~0x8000);
    database.version = listed.version;
    // The same date becomes a different number under each epoch, so the epoch is chosen from the
    // type and creator before the dates are converted.
    const HeaderEpoch epoch = EpochOf(listed.type, listed.creator);
    database.created = HeaderFromDlpDate(listed.created, epoch);
    database.modified = HeaderFromDlpDate(listed.modified, epoch);
    database.backedUp = HeaderFromDlpDate(listed.backedUp, epoch);
    database.modificationNumber = listed.modificationNumber;
    database.type = listed.type;
    database.creator = listed.creator;

    std::string problem;
    const std::optional<std::size_t> count = CountEntries(client, system, handle, problem);
    if (!count) {
        return fail(problem);
    }
    // Read requests carry a 16-bit index, and the cast in the loop below relies on this limit.
    // FindDB reports the count in 32 bits, so a larger one can arrive.
    if (*count > 0xFFFF) {
        return fail("the handheld counts " + std::to_string(*count) +
                    " records, more than a database holds");
    }
    if (!ReadBlock(client, DlpFunction::ReadAppBlock, handle, database.appInfo, problem) ||
        !ReadBlock(client, DlpFunction::ReadSortBlock, handle, database.sortInfo, problem)) {
        return fail(problem);
    }
    const std::uint16_t chunk = ReadChunk(system);
    std::size_t bytes = database.appInfo.size() + database.sortInfo.size();
    std::uint32_t largestId = 0;
    for (std::size_t i = 0; i < *count; ++i) {
        // Asked before each read with the number of entries already passed. A stop sets both the
        // flag and a problem, so a cancelled fetch is not Ok() either.
        if (progress && !progress(i, *count)) {
            outcome.cancelled = true;
            return fail("the sync was cancelled");
        }
        const auto index = static_cast<std::uint16_t>(i);
        if (database.Resource()) {
            std::optional<DlpResource> resource =
                ReadItem<DlpResource>(client, DlpFunction::ReadResource, DlpFirstArgument, handle,
                                      index, chunk, ParseDlpResource, problem);
            if (!resource) {
                return fail(problem);
            }
            bytes += resource->data.size();
            database.resources.push_back({resource->type, resource->id, std::move(resource->data)});
        } else {
            // Records arrive under the argument id after the first, resources under the first
            // itself. A wrong id here would make ReadItem find no data and report a broken reply.
            std::optional<DlpRecord> record =
                ReadItem<DlpRecord>(client, DlpFunction::ReadRecord, DlpFirstArgument + 1, handle,
                                    index, chunk, ParseDlpRecord, problem);
            if (!record) {
                return fail(problem);
            }
            if (record->attributes & 0x88) {
                ++outcome.leftOut; // deleted or archived: gone from the handheld's view
                continue;
            }
            bytes += record->data.size();
            // Only the low 24 bits are kept as the id: 0x01000005 becomes 5.
            const std::uint32_t id = record->id & 0xFFFFFF;
            largestId = std::max(largestId, id);
            database.records.push_back({EntryFromDlpFlags(record->attributes, record->category), id,
                                        std::move(record->data)});
        }
        // Counts both blocks and the data kept so far. The check follows the push, so at most one
        // entry goes over the limit before the fetch stops.
        if (bytes > MaxFetchedBytes) {
            return fail("the database holds more than " + std::to_string(MaxFetchedBytes >> 20) +
                        " MiB");
        }
    }
    // The handheld keeps its seed to itself; the largest id is where new ones go on from.
    database.uniqueIdSeed = largestId;
    // Unlike CloseQuietly, this close counts: if it fails, the outcome gets a problem and no
    // database.
    const DlpReply closed = client.Call(DlpFunction::CloseDB, {{DlpFirstArgument, U8Text(handle)}});
    if (!closed.Sound() || closed.error != DlpErrorNone) {
        outcome.problem = CallProblem(client, DlpFunction::CloseDB, closed);
        return outcome;
    }
    // The final report's answer is ignored, as there is nothing left to stop.
    if (progress) {
        progress(*count, *count);
    }
    outcome.database = std::move(database);
    return outcome;
}

namespace {

// Flags CreateDB takes, and those only SetDBInfo gives.
constexpr std::uint16_t CreateFlags = 0x0001 | 0x0008 | 0x0010 | 0x0020;
// Bits 0x0004 and 0x0040 are missing from the create flags, so they reach the handheld only
// through SetDBInfo. Bit 0x0001 is the reverse: it can be given only at creation.
constexpr std::uint16_t SetInfoFlags = 0x0004 | 0x0008 | 0x0010 | 0x0020 | 0x0040;
// A write request holds its data and a few bytes of header within 64 KiB.
constexpr std::size_t MaxWrittenBlock = 0xFFFF - 16;

// Gives the reason a database cannot be installed, or an empty text when it fits. It has to run
// before the first call, because the install deletes the old database early and an oversized new
// one would then leave the handheld with neither. The 16-bit size fields written later rely on
// these limits.
std::string TooLarge(const PdbDatabase& database, const SysInfo& system) {
    // The tightest of three limits applies, so a record may never exceed 65519 bytes (0xFFFF -
    // 16), whatever the handheld reports.
    const std::size_t largest =
        std::min<std::size_t>({system.maxRecordSize, MaxDlpChunk - 16, MaxWrittenBlock});
    if (database.appInfo.size() > MaxWrittenBlock || database.sortInfo.size() > MaxWrittenBlock) {
        return "its application-info or sort block is larger than the handheld takes";
    }
    const std::size_t count =
        database.Resource() ? database.resources.size() : database.records.size();
    if (count > 0xFFFF) {
        return "it holds more records than a database can";
    }
    for (const PdbRecord& record : database.records) {
        if (record.data.size() > largest) {
            return "a record of " + std::to_string(record.data.size()) +
                   " bytes is larger than the handheld takes";
        }
    }
    for (const PdbResource& resource : database.resources) {
        if (resource.data.size() > largest) {
            return "a resource is larger than the handheld takes";
        }
    }
    return {};
}

bool WriteBlock(DlpClient& client, DlpFunction function, std::uint8_t handle,
                const std::string& block, std::string& problem) {
    // An empty block counts as written without a call, since the database was just created and has
    // no older block to replace.
    if (block.empty()) {
        return true;
    }
    const DlpReply reply = client.Call(
        function,
        {{DlpFirstArgument,
          U8Text(handle) + U8Text(0) + U16Text(static_cast<std::uint16_t>(block.size())) + block}});
    if (reply.Sound() && reply.error == DlpErrorNone) {
        return true;
    }
    problem = CallProblem(client, function, reply);
    return false;
}

} // namespace

InstallOutcome InstallDatabase(DlpClient& client, const PdbDatabase& database,
                               const SysInfo& system, const TransferProgress& progress) {
    InstallOutcome outcome;
    if (const std::string tooLarge = TooLarge(database, system); !tooLarge.empty()) {
        outcome.problem = "not installed: " + tooLarge;
        return outcome;
    }
    if (!OpenConduit(client, outcome)) {
        return outcome;
    }
    // Kept for the whole install: the same argument deletes the old database now and the
    // half-written one in `fail`.
    const std::string nameArgument = U8Text(0) + U8Text(0) + Name(database.name);
    const DlpReply deleted = client.Call(DlpFunction::DeleteDB, {{DlpFirstArgument, nameArgument}});
    // "Not found" is the normal answer when the handheld has no database of that name yet.
    if (!deleted.Sound() || (deleted.error != DlpErrorNone && deleted.error != DlpErrorNotFound)) {
        outcome.problem = CallProblem(client, DlpFunction::DeleteDB, deleted);
        return outcome;
    }
    // The creator goes before the type, the reverse of their order in a database list entry. Both
    // are padded with spaces and cut to exactly four bytes, "ab" becoming "ab" and two spaces,
    // because the fields after them have fixed places.
    const DlpReply created =
        client.Call(DlpFunction::CreateDB,
                    {{DlpFirstArgument, (database.creator + "    ").substr(0, 4) +
                                            (database.type + "    ").substr(0, 4) + U8Text(0) +
                                            U8Text(0) + U16Text(database.attributes & CreateFlags) +
                                            U16Text(database.version) + Name(database.name)}});
    const std::string* handleData = created.Argument();
    if (!created.Sound() || created.error != DlpErrorNone || !handleData || handleData->empty()) {
        outcome.problem = CallProblem(client, DlpFunction::CreateDB, created);
        return outcome;
    }
    const auto handle = static_cast<std::uint8_t>((*handleData)[0]);
    auto fail = [&](std::string problem) {
        outcome.problem = std::move(problem);
        // Nothing half-written stays on the handheld.
        if (client.Usable()) {
            client.Call(DlpFunction::CloseDB, {{DlpFirstArgument, U8Text(handle)}});
        }
        // Asked again because the close just before may itself have broken the channel. The flag
        // is set only when the handheld confirmed the delete.
        if (client.Usable()) {
            const DlpReply removed =
                client.Call(DlpFunction::DeleteDB, {{DlpFirstArgument, nameArgument}});
            outcome.halfInstalledDeleted = removed.Sound() && removed.error == DlpErrorNone;
        }
        return outcome;
    };
    std::string problem;
    if (!WriteBlock(client, DlpFunction::WriteAppBlock, handle, database.appInfo, problem) ||
        !WriteBlock(client, DlpFunction::WriteSortBlock, handle, database.sortInfo, problem)) {
        return fail(problem);
    }
    const bool dlp10 = system.dlpMajor == 1 && system.dlpMinor == 0;
    const std::size_t count =
        database.Resource() ? database.resources.size() : database.records.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (progress && !progress(i, count)) {
            outcome.cancelled = true;
            return fail("the sync was cancelled");
        }
        DlpReply reply;
        DlpFunction function = DlpFunction::WriteRecord;
        if (database.Resource()) {
            const PdbResource& resource = database.resources[i];
            // An empty resource is not sent, yet it still counts in the progress and does not fail
            // the install.
            if (resource.data.empty()) {
                continue;
            }
            function = DlpFunction::WriteResource;
            reply = client.Call(
                function,
                {{DlpFirstArgument,
                  U8Text(handle) + U8Text(0) + (resource.type + "    ").substr(0, 4) +
                      U16Text(resource.id) +
                      U16Text(static_cast<std::uint16_t>(resource.data.size())) + resource.data}});
        } else {
            const PdbRecord& record = database.records[i];
            // Splits the file's single byte into flags and category: 0x53 gives flags 0x50 and
            // category 3. For DLP 1.0 only bit 0x10 of the flags is then sent.
            DlpRecordFlags flags = DlpFlagsFromEntry(record.attributes);
            if (dlp10) {
                if (flags.attributes & 0x88) {
                    continue; // DLP 1.0 takes no deleted or archived record
                }
                flags.attributes &= 0x10;
            }
            // No length is written for a record, unlike a resource: its data runs to the end of
            // the argument.
            reply = client.Call(
                function, {{DlpFirstArgument,
                            U8Text(handle) + U8Text(0x80) + U32Text(record.uniqueId) +
                                U8Text(flags.attributes) + U8Text(flags.category) + record.data}});
        }
        if (!reply.Sound() || reply.error != DlpErrorNone) {
            return fail(CallProblem(client, function, reply));
        }
    }
    // Has to come before the close, since the call names the database by its open handle.
    if (system.AtLeast12()) {
        const HeaderEpoch epoch = EpochOf(database.type, database.creator);
        const DlpReply set = client.Call(
            DlpFunction::SetDBInfo,
            {{DlpFirstArgument, U8Text(handle) + U8Text(0) + U16Text(0) +
                                    U16Text(database.attributes & SetInfoFlags) + U16Text(0xFFFF) +
                                    EncodeDlpDate(DlpDateFromHeader(database.created, epoch)) +
                                    EncodeDlpDate(DlpDateFromHeader(database.modified, epoch)) +
                                    EncodeDlpDate(DlpDateFromHeader(database.backedUp, epoch)) +
                                    U32Text(0) + U32Text(0) + Name(database.name)}});
        // A handheld that does not know the call keeps the database as CreateDB made it, without
        // these dates and flags, and the install still succeeds.
        if (!set.Sound() || (set.error != DlpErrorNone && set.error != DlpErrorIllegalRequest)) {
            return fail(CallProblem(client, DlpFunction::SetDBInfo, set));
        }
    }
    const DlpReply closed = client.Call(DlpFunction::CloseDB, {{DlpFirstArgument, U8Text(handle)}});
    // A database that could not be closed counts as not installed: `fail` tries the close once
    // more and then deletes it.
    if (!closed.Sound() || closed.error != DlpErrorNone) {
        return fail(CallProblem(client, DlpFunction::CloseDB, closed));
    }
    if (progress) {
        progress(count, count);
    }
    return outcome;
}

std::optional<std::vector<DbInfo>> ListDatabases(DlpClient& client, const SysInfo& system,
                                                 std::string& problem) {
    // A handheld holds a few hundred databases; a peer that lists without end is no handheld.
    constexpr std::size_t MaxDatabases = 0xFFFF;
    std::vector<DbInfo> all;
    // `flags` depends on the version because the several-per-reply bit, 0x20, is sent only from
    // DLP 1.2 on.
    const std::uint8_t flags = system.AtLeast12() ? 0xA0 : 0x80; // RAM, several per reply
    std::uint32_t start = 0;
    // `start` is wider than the 16-bit index it holds. After a last index of 65535 it becomes
    // 65536 and ends the loop, where 16 bits would wrap to 0 and list everything again.
    while (start <= 0xFFFF) {
        const DlpReply reply =
            client.Call(DlpFunction::ReadDBList,
                        {{DlpFirstArgument,
                          U8Text(flags) + U8Text(0) + U16Text(static_cast<std::uint16_t>(start))}});
        // This is the regular end of the list, and on the first request it gives an empty list,
        // not a failure.
        if (reply.Sound() && reply.error == DlpErrorNotFound) {
            return all;
        }
        const std::string* data = reply.Argument();
        std::optional<DbListPage> page;
        if (reply.Sound() && reply.error == DlpErrorNone && data) {
            page = ParseDbListPage(*data);
        }
        if (!page) {
            problem = reply.Sound() && reply.error == DlpErrorNone
                          ? "ReadDBList: the list the handheld sent is broken"
                          : CallProblem(client, DlpFunction::ReadDBList, reply);
            return std::nullopt;
        }
        // Each page must hold an entry and reach at least the index asked for. Otherwise `start`
        // would stand still or go back, and the loop could repeat pages.
        if (page->entries.empty() || page->lastIndex < start) {
            problem = "ReadDBList: the handheld's list does not go on";
            return std::nullopt;
        }
        for (DbInfo& entry : page->entries) {
            all.push_back(std::move(entry));
        }
        if (all.size() > MaxDatabases) {
            problem = "ReadDBList: the handheld lists more databases than it can hold";
            return std::nullopt;
        }
        // The next page starts after the last index seen, not after the number of entries, since
        // indexes may skip: a last index of 40 gives 41. The page's `more` bit is not consulted.
        start = std::uint32_t{page->lastIndex} + 1;
    }
    return all;
}

} // namespace tabrix
