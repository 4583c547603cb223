// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/CodePage.h"
#include "sync/JPilot.h"
#include "sync/hotsync/DlpMessages.h"
#include "sync/hotsync/NetSyncChannel.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tabrix {

// A whole HotSync with one handheld, the desktop being Tabrix-PC: the opening exchange, the
// handheld's user and system, its list of databases, a fetch of every Tabrix table as the
// handheld's copy (every database with a backup folder), the install of what was queued
// for that user, a line in the handheld's sync log and the end of the sync. The command
// line and the HotSync window run the same function.

// ${XDG_DATA_HOME:-~/.local/share}/Tabrix-PC/handheld: the handheld's copies, a folder per
// handheld user. Nothing when neither variable is an absolute path.
std::optional<std::string> HandheldCopiesFolder(const HandheldEnvironment& env);
// ${XDG_DATA_HOME:-~/.local/share}/Tabrix-PC/hotsync-queue: what Install queued for the
// next HotSync, a folder per handheld user.
std::optional<std::string> HotSyncQueueFolder(const HandheldEnvironment& env);
// The folder name of a handheld user (Windows-1252): safe in any folder (see
// InstalledBaseFileName).
std::string HandheldUserFolderName(std::string_view user);
// The users that have a folder in `root` (their names as the folders spell them, UTF-8).
std::vector<std::string> UserFoldersIn(const std::string& root);
// The handheld users (Windows-1252) Tabrix-PC's HotSync knows: those with a folder of
// copies or a queue, in name order.
std::vector<std::string> KnownHotSyncUsers(const HandheldEnvironment& env);

// What the sync did, item by item.
struct HotSyncItem {
    enum class Kind { Fetched, Installed, Skipped, Failed };
    Kind kind = Kind::Fetched;
    std::string name;   // the database's name, UTF-8
    std::string path;   // the file written or read, when there is one
    std::string detail; // UTF-8: why it was skipped or failed, what else is worth knowing
};

struct HotSyncProgress {
    std::string stage;    // UTF-8: "Fetching", "Installing", "Listing databases"
    std::string database; // UTF-8
    std::size_t done = 0, total = 0;
};

struct HotSyncPlan {
    HandheldEnvironment environment;
    // The handheld user served (Windows-1252); any other is refused. Nothing: anyone is
    // served, with nothing installed for them.
    std::optional<std::string> user;
    std::optional<std::string> backupFolder; // a full backup goes there too
    const std::atomic<bool>* cancel = nullptr;
    std::function<void(const HotSyncProgress&)> progress;
};

struct HotSyncReport {
    bool connected = false; // the opening exchange went through
    UserInfo user;
    SysInfo system;
    std::vector<HotSyncItem> items;
    std::string failure; // UTF-8: what ended the sync early; empty when it ran to the end
    bool cancelled = false;
    std::string userFolder; // where the handheld's copies of this sync went
    bool Ok() const;
};

// Runs the sync over a channel that just connected. Every failure ends the sync (with
// EndOfSync "other" while the stream allows it, "cancelled" on a cancel), and leaves no
// part of a file: each copy is written whole by a rename once its database was read and
// closed; a queued table that was not installed stays queued.
HotSyncReport RunHotSync(NetSyncChannel& channel, const HotSyncPlan& plan);

// For each table fetched in `report`: whether the handheld changed it since the last
// install (its base), for the summary that leads into compare and merge.
struct HandheldChange {
    std::string name;     // UTF-8
    std::string copyPath; // the handheld's copy just fetched
    std::string basePath; // what was installed last
    std::size_t records = 0, fields = 0;
    bool installedNow = false; // this sync installed a table of that name over it
};
std::vector<HandheldChange> HandheldChangesAfterSync(const HotSyncReport& report,
                                                     const HandheldEnvironment& env);
// "3 records changed on the handheld", "no change on the handheld".
std::string HandheldChangeText(const HandheldChange& change);

// The file that queues the table named `tableName` (bytes in `page`, the page the table is
// shown in) for the next HotSync of `user` (Windows-1252), its folder made: a table queued
// again replaces the one queued before, so that each is installed once. Its name is the
// table's name as the user reads it (ShownTableFileName). Nothing, with `problem` set
// (UTF-8), when the folder cannot be made or the environment names none.
std::optional<std::string> PrepareHotSyncQueue(const HandheldEnvironment& env,
                                               std::string_view user, std::string_view tableName,
                                               CodePage page, std::string& problem);

// The tables queued for `user`, in name order.
std::vector<std::string> QueuedTables(const HandheldEnvironment& env, std::string_view user);

} // namespace tabrix
