// SPDX-License-Identifier: GPL-3.0-or-later
// What a handheld sends, on arbitrary bytes: the NetSync frames read from a connection (the
// opening exchange, then replies) and every reply parser of the DLP calls must stay inside
// what arrived, end at the end of the bytes without waiting, and hand back only sound values.
#include "sync/hotsync/DlpMessages.h"
#include "sync/hotsync/NetSyncChannel.h"
#include "sync/hotsync/PdbImage.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <sys/socket.h>
#include <unistd.h>

using namespace tabrix;

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void ParseReplies(std::string_view bytes) {
    static constexpr DlpFunction Functions[] = {
        DlpFunction::ReadSysInfo, DlpFunction::ReadUserInfo, DlpFunction::ReadDBList,
        DlpFunction::ReadRecord,  DlpFunction::ReadAppBlock, DlpFunction::FindDB};
    for (const DlpFunction function : Functions) {
        const DlpReply reply = ParseDlpReply(bytes, function);
        if (!reply.Sound() || reply.error != DlpErrorNone) {
            continue;
        }
        for (const DlpArgument& argument : reply.arguments) {
            Require(argument.data.size() <= bytes.size());
            if (const std::optional<DbListPage> page = ParseDbListPage(argument.data)) {
                for (const DbInfo& info : page->entries) {
                    Require(info.name.size() <= MaxDlpNameLength);
                    Require(info.name.find('\0') == std::string::npos);
                }
            }
            if (const std::optional<UserInfo> user = ParseUserInfo(argument.data)) {
                Require(user->name.size() <= MaxUserNameLength);
            }
            if (const std::optional<DlpRecord> record = ParseDlpRecord(argument.data)) {
                Require(record->data.size() <= record->totalSize);
            }
            ParseDlpBlock(argument.data);
            ParseDlpResource(argument.data);
        }
        ParseSysInfo(reply);
    }
    std::string problem;
    if (const std::optional<PdbDatabase> database = ParsePdb(bytes, problem)) {
        std::size_t total = database->appInfo.size() + database->sortInfo.size();
        for (const PdbRecord& record : database->records) {
            total += record.data.size();
        }
        for (const PdbResource& resource : database->resources) {
            total += resource.data.size();
        }
        Require(total <= bytes.size());
    }
}

// The bytes as a handheld's side of a connection that then closes.
void ReadFrames(std::string_view bytes) {
    int sockets[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, sockets) != 0) {
        return;
    }
    int size = 1 << 20;
    ::setsockopt(sockets[1], SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
    ::setsockopt(sockets[0], SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    const bool written = ::send(sockets[1], bytes.data(), bytes.size(),
                                MSG_NOSIGNAL | MSG_DONTWAIT) == static_cast<ssize_t>(bytes.size());
    ::close(sockets[1]);
    if (!written) {
        ::close(sockets[0]);
        return;
    }
    NetSyncChannel channel(sockets[0], std::chrono::milliseconds(1000));
    if (channel.Handshake()) {
        while (const std::optional<std::string> payload = channel.Receive()) {
            Require(payload->size() <= MaxNetSyncPayload);
            ParseReplies(*payload);
        }
    }
    // The peer closed: the channel says so and never waits out its deadline.
    Require(channel.Error() != ChannelError::Timeout);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ParseReplies(bytes);
    ReadFrames(bytes);
    return 0;
}
