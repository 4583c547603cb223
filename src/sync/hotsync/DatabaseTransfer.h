// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sync/hotsync/DlpMessages.h"
#include "sync/hotsync/NetSyncChannel.h"
#include "sync/hotsync/PdbImage.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tabrix {

// The DLP calls over a NetSync channel, and the two units of work of a HotSync on top of
// them: fetching a whole database from the handheld and installing one there.

class DlpClient {
  public:
    explicit DlpClient(NetSyncChannel& channel) : channel_(channel) {}

    // Sends the request and checks the reply. A reply that is not sound (the wrong call, a
    // broken wrapper) or a failed channel sets Problem(); a DLP error is the reply's.
    DlpReply Call(DlpFunction function, const std::vector<DlpArgument>& arguments = {});
    NetSyncChannel& Channel() { return channel_; }
    // Whether another request can be sent: the channel still works and is between frames
    // (a reply of the wrong call or with a DLP error leaves it so).
    bool Usable() const { return channel_.InStep(); }

  private:
    NetSyncChannel& channel_;
};

// Progress of one unit of work: `done` of `total` records; false asks to stop.
using TransferProgress = std::function<bool(std::size_t done, std::size_t total)>;

// Bounds on what one fetched database may hold, far above what a handheld's memory holds.
inline constexpr std::size_t MaxFetchedBytes = std::size_t{256} << 20;

struct TransferOutcome {
    std::string problem; // empty when the work was done
    bool cancelled = false;
    bool Ok() const { return problem.empty(); }
};

struct FetchOutcome : TransferOutcome {
    std::optional<PdbDatabase> database;
    std::size_t leftOut = 0; // deleted or archived records, which a copy does not hold
};

// Opens the listed database read-only (secret records included), reads its header facts,
// blocks and every record or resource, and closes it. Records marked deleted or archived
// are left out, as the handheld no longer shows them. Nothing unless every part was read
// and the database closed.
FetchOutcome FetchDatabase(DlpClient& client, const DbInfo& listed, const SysInfo& system,
                           const TransferProgress& progress);

// Replaces the database of the same name on the handheld by `database`: deletes the old,
// creates the new one, writes its blocks and records, gives it the file's dates and flags
// (DLP 1.2) and closes it. A failure after the create deletes what was written.
struct InstallOutcome : TransferOutcome {
    bool halfInstalledDeleted = false; // a failed install removed its database again
};
InstallOutcome InstallDatabase(DlpClient& client, const PdbDatabase& database,
                               const SysInfo& system, const TransferProgress& progress);

// Every RAM database of the handheld, page by page until the handheld says there are no
// more (indexes may leave gaps). Nothing, with `problem` set, when the listing failed.
std::optional<std::vector<DbInfo>> ListDatabases(DlpClient& client, const SysInfo& system,
                                                 std::string& problem);

// The message for a failed call: "ReadRecord: error 5 (not found)" or the channel's words.
std::string CallProblem(DlpClient& client, DlpFunction function, const DlpReply& reply);

} // namespace tabrix
