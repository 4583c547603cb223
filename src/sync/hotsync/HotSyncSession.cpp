// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/hotsync/HotSyncSession.h"

#include "dbfile/DatabaseReader.h"
#include "dbfile/HandheldCopy.h"
#include "platform/Ansi.h"
#include "platform/File.h"
#include "platform/Paths.h"
#include "sync/HandheldBackups.h"
#include "sync/HandheldChanges.h"
#include "sync/InstallCopy.h"
#include "sync/InstalledBase.h"
#include "sync/hotsync/DatabaseTransfer.h"
#include "sync/hotsync/PdbImage.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace tabrix {

namespace fs = std::filesystem;

namespace {

// The data folder of Tabrix-PC: the parent of the install copies' folder.
std::optional<std::string> DataFolder(const HandheldEnvironment& env) {
    // No folder for the install copies means no data folder either; the queue and the handheld's
    // copies then have no place, and the callers pass the absence on.
    const std::optional<std::string> copies = InstallCopyFolder(env);
    if (!copies) {
        return std::nullopt;
    }
    return ExtractFileDir(*copies);
}

// Cuts four characters without looking at them, so a name has to come straight from
// InstalledBaseFileName: "Trips.pdb" becomes "Trips".
std::string WithoutExtension(std::string name) {
    return name.substr(0, name.size() - 4); // InstalledBaseFileName always ends in ".pdb"
}

// The stem comes from the same function that names installed bases, so a database name becomes a
// file name in one way throughout. The resource bit alone picks the extension.
std::string FileNameOf(const PdbDatabase& database) {
    const std::string stem = WithoutExtension(InstalledBaseFileName(database.name));
    return stem + (database.Resource() ? ".prc" : ".pdb");
}

// Type, creator and the resource bit must all agree; a resource database with the same type and
// creator is treated like a foreign one.
bool IsTabrixTable(const DbInfo& info) {
    return info.type == "Tbx1" && info.creator == "Tbx1" && !info.Resource();
}

// An empty result means success, a text is the problem. A folder that exists already is fine. The
// second test catches a path that exists but is no folder; where that test sets no error code, the
// text goes without a reason in brackets.
std::optional<std::string> MakeFolder(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && fs::is_directory(folder, error)) {
        return std::nullopt;
    }
    return "the folder " + folder + " cannot be made" +
           (error ? " (" + error.message() + ")" : std::string());
}

// Writes a fetched database whole: a temporary beside it, renamed over it at the end, never
// through a link.
std::optional<std::string> WriteCopy(const std::string& path, const std::string& bytes) {
    const WriteOptions options{.backupExtension = {}, .throughLinks = false};
    const WriteResult outcome =
        WriteFileSafely(path, options, [&](FileOutput& output) { return output.Append(bytes); });
    if (outcome.Written()) {
        return std::nullopt;
    }
    // The failing path can be another than the target, such as the temporary; the target is named
    // when the outcome gives none.
    const WriteProblem& problem = outcome.problem;
    return FileProblemText(problem.path.empty() ? path : problem.path, problem.error);
}

// Tells whether a path still holds the very file that was read. Device and inode change when
// another file is renamed over it; size and modification time, to the nanosecond, show a rewrite
// in place.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    bool operator==(const FileStamp& other) const {
        return device == other.device && inode == other.inode && size == other.size &&
               modified.tv_sec == other.modified.tv_sec &&
               modified.tv_nsec == other.modified.tv_nsec;
    }
};

// Uses lstat, so a symbolic link is judged as the link itself and gets no stamp, like a missing
// file or a folder.
std::optional<FileStamp> StampOf(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    return FileStamp{info.st_dev, info.st_ino, info.st_size, info.st_mtim};
}

// A queued table as the reader checks it and as the bytes that go to the handheld.
struct QueuedTable {
    std::string path;
    std::optional<FileStamp> stamp;
    // The image serves the reader's check and, after the install, the installed base; the parsed
    // database below is what InstallDatabase sends.
    DatabaseImage image;
    PdbDatabase database;
};

// Reads the file twice through one open handle: once with the reader that checks it as a table,
// once as raw bytes for ParsePdb. On failure the result is empty and `problem` holds the reason in
// UTF-8 or as the helper wrote it.
std::optional<QueuedTable> ReadQueuedTable(const std::string& path, std::string& problem) {
    QueuedTable table;
    table.path = path;
    // The stamp is taken before the file is opened. If the file is replaced between the two steps,
    // the stamp is the old one, the later comparison fails and the new file stays in the queue.
    table.stamp = StampOf(path);
    ReadableFile file;
    if (!table.stamp || !OpenDatabaseFile(path, file)) {
        problem = "the queued file cannot be opened";
        return std::nullopt;
    }
    table.image = ReadDatabaseFile(file);
    if (!table.image.Ok()) {
        problem = AnsiToUtf8(table.image.ProblemMessage());
        return std::nullopt;
    }
    std::string bytes;
    if (const int error = ReadToSizeAtOpen(file, bytes); error != 0) {
        problem = FileProblemText(path, error);
        return std::nullopt;
    }
    std::optional<PdbDatabase> database = ParsePdb(bytes, problem);
    if (!database) {
        return std::nullopt;
    }
    table.database = std::move(*database);
    return table;
}

// One sync from handshake to EndOfSync. Run drives it: it fetches first, then installs, and leaves
// through Stop when a step fails after the handshake. The report, the counters and the position in
// the list build up during the run, so an object serves for one Run. It keeps references to the
// channel and the plan, which must both outlive it.
class Sync {
  public:
    Sync(NetSyncChannel& channel, const HotSyncPlan& plan)
        : channel_(channel), client_(channel), plan_(plan) {}

    HotSyncReport Run();

  private:
    // A plan without a cancel flag cannot be cancelled from the desktop; the flag is read anew at
    // each call.
    bool Cancelled() const { return plan_.cancel && plan_.cancel->load(); }
    void Progress(const std::string& stage, const std::string& database, std::size_t done,
                  std::size_t total) const {
        if (plan_.progress) {
            plan_.progress({stage, database, done, total});
        }
    }
    // The function made here answers false once the user has cancelled, before it reports
    // progress, and true otherwise. It captures `this`, so it must not be kept beyond the Sync
    // object; the two names are copied into it.
    TransferProgress Counter(const std::string& stage, const std::string& database) {
        return [this, stage, database](std::size_t done, std::size_t total) {
            if (Cancelled()) {
                return false;
            }
            Progress(stage, database, done, total);
            return true;
        };
    }
    // Ends the sync early: the reason, and EndOfSync while the stream allows it.
    HotSyncReport Stop(std::string failure, bool cancelled = false);
    void End(EndOfSyncCode code);
    void Add(HotSyncItem::Kind kind, std::string name, std::string path, std::string detail) {
        report_.items.push_back({kind, std::move(name), std::move(path), std::move(detail)});
    }
    // False ends the whole sync. Both Fetch and InstallQueued then leave a Failed item as the last
    // in the report, and Run takes the reason from there, so nothing may be added after it.
    bool Fetch(const DbInfo& info, const std::string& userFolder);
    bool InstallQueued(const std::string& user);

    NetSyncChannel& channel_;
    DlpClient client_;
    const HotSyncPlan& plan_;
    HotSyncReport report_;
    std::size_t fetched_ = 0, installed_ = 0;
    // What is left when the sync ends early, to be named as not done: the databases after
    // the one being fetched, and the queued tables not yet tried.
    std::vector<DbInfo> databases_;
    // Index of the first database not yet begun. Run raises it before the fetch, so a database
    // that fails has its Failed item and is not named a second time as skipped.
    std::size_t nextDatabase_ = 0;
    // Set once the database list has arrived. Before that nothing is known about what would have
    // been done.
    bool listed_ = false;
    std::size_t queuedTried_ = 0;
    bool queueDone_ = false;
    void NoteWhatWasNotDone();
};

void Sync::End(EndOfSyncCode code) {
    // The code as a big-endian 16-bit number. The codes run from 0 to 3, so the high byte is zero:
    // Cancelled becomes the bytes 0 and 2.
    const std::string argument{static_cast<char>(0), static_cast<char>(code)};
    // With a usable client this is an ordinary call whose reply is ignored, as the sync is over
    // either way. Otherwise the encoded request goes to the channel directly, past the client.
    if (client_.Usable()) {
        client_.Call(DlpFunction::EndOfSync, {{DlpFirstArgument, argument}});
    } else {
        channel_.SendLast(EncodeDlpRequest(DlpFunction::EndOfSync, {{DlpFirstArgument, argument}}));
    }
}

void Sync::NoteWhatWasNotDone() {
    if (!listed_) {
        return;
    }
    // With five databases and a failure in the third, nextDatabase_ is 3, so the entries at 3 and
    // 4 are named. Those that Run would have passed over anyway are left out here.
    for (std::size_t i = nextDatabase_; i < databases_.size(); ++i) {
        if (IsTabrixTable(databases_[i]) || plan_.backupFolder) {
            Add(HotSyncItem::Kind::Skipped, AnsiToUtf8(databases_[i].name), {},
                "not fetched: the sync ended first");
        }
    }
    if (plan_.user && !queueDone_) {
        const std::vector<std::string> queued = QueuedTables(plan_.environment, *plan_.user);
        for (std::size_t i = queuedTried_; i < queued.size(); ++i) {
            Add(HotSyncItem::Kind::Skipped, ExtractFileName(queued[i]), queued[i],
                "stays queued: the sync ended first");
        }
    }
}

HotSyncReport Sync::Stop(std::string failure, bool cancelled) {
    NoteWhatWasNotDone();
    report_.failure = std::move(failure);
    // A cancel flag set while something else failed also counts as cancelled, and this decides
    // which code the handheld gets. The assignment must therefore come before End.
    report_.cancelled = cancelled || Cancelled();
    End(report_.cancelled ? EndOfSyncCode::Cancelled : EndOfSyncCode::Other);
    return report_;
}

bool Sync::Fetch(const DbInfo& info, const std::string& userFolder) {
    const std::string name = AnsiToUtf8(info.name);
    Progress("Fetching", name, 0, 0);
    FetchOutcome outcome = FetchDatabase(client_, info, report_.system, Counter("Fetching", name));
    if (!outcome.Ok()) {
        Add(HotSyncItem::Kind::Failed, name, {}, "not fetched: " + outcome.problem);
        // Kept in the report because the bool result cannot carry it; Run hands it on to Stop.
        report_.cancelled = outcome.cancelled;
        return false;
    }
    // Encoding, writing and checking are local work without a request to the handheld, so the
    // channel is tickled before it and after each file.
    channel_.Tickle();
    const std::string bytes = EncodePdb(*outcome.database);
    std::vector<std::string> written;
    std::string detail;
    if (outcome.leftOut > 0) {
        detail = std::to_string(outcome.leftOut) + " deleted or archived record" +
                 (outcome.leftOut == 1 ? "" : "s") + " left out";
    }
    // The user folder's path must go in first: the check below opens written.front() and expects
    // the table's copy there. With a backup folder a Tabrix table is written to both places, other
    // databases to the backup folder alone.
    if (IsTabrixTable(info)) {
        written.push_back(userFolder + "/" + FileNameOf(*outcome.database));
    }
    if (plan_.backupFolder) {
        written.push_back(*plan_.backupFolder + "/" + FileNameOf(*outcome.database));
    }
    // The Fetched items are added after this loop, so a write that fails at the second path leaves
    // a Failed item and no Fetched one.
    for (const std::string& path : written) {
        if (const std::optional<std::string> problem = WriteCopy(path, bytes)) {
            Add(HotSyncItem::Kind::Failed, name, path, "not written: " + *problem);
            return false;
        }
        channel_.Tickle();
    }
    if (IsTabrixTable(info)) {
        // The handheld's table is opened as File > Open would: one it cannot open is said.
        std::string problem;
        // A table that cannot be opened does not fail the fetch: the bytes are kept as they came
        // and the reason goes into the item's detail.
        if (!ReadTableFile(written.front(), problem)) {
            detail += (detail.empty() ? "" : "; ") + std::string("it cannot be opened: ") +
                      AnsiToUtf8(problem);
        }
    }
    for (const std::string& path : written) {
        Add(HotSyncItem::Kind::Fetched, name, path, detail);
    }
    // Counts databases, not files: a table written to two folders adds two items but one to this
    // count.
    ++fetched_;
    return true;
}

bool Sync::InstallQueued(const std::string& user) {
    // The queue is listed once, before the first install, so a table queued under a new name
    // during the loop waits for the next sync.
    for (const std::string& path : QueuedTables(plan_.environment, user)) {
        ++queuedTried_;
        channel_.Tickle();
        std::string problem;
        std::optional<QueuedTable> table = ReadQueuedTable(path, problem);
        const std::string fileName = ExtractFileName(path);
        if (!table) {
            Add(HotSyncItem::Kind::Failed, fileName, path,
                "not installed, stays queued: " + problem);
            // A file that cannot be read ends the sync just as a failed transfer does; the tables
            // after it are not tried.
            return false;
        }
        const std::string name = AnsiToUtf8(table->database.name);
        Progress("Installing", name, 0, table->database.records.size());
        const InstallOutcome outcome =
            InstallDatabase(client_, table->database, report_.system, Counter("Installing", name));
        if (!outcome.Ok()) {
            std::string detail = "not installed, stays queued: " + outcome.problem;
            if (outcome.halfInstalledDeleted) {
                detail += "; what was written is deleted from the handheld again";
            }
            Add(HotSyncItem::Kind::Failed, name, path, detail);
            report_.cancelled = outcome.cancelled;
            return false;
        }
        ++installed_;
        channel_.Tickle();
        // Installed once: the queue lets it go, unless it was queued anew meanwhile.
        std::string detail;
        if (StampOf(path) == table->stamp) {
            ::unlink(path.c_str());
        } else {
            detail = "queued again meanwhile, so it stays queued";
        }
        // The base is built from the image read before the install, since the queued file may by
        // now be removed or replaced by a newer one.
        TDB db;
        AppInfoBlock appInfo{};
        TStringGrid grid;
        LoadDatabase(table->image, path, db, appInfo, grid);
        // The table is already on the handheld at this point, so a base that cannot be kept is
        // told in the detail and the item still counts as installed.
        if (const std::optional<std::string> baseProblem =
                KeepInstalledBase(plan_.environment, grid, db.Name, db.Date, appInfo)) {
            detail += (detail.empty() ? "" : "; ") + AnsiToUtf8(*baseProblem);
        }
        Add(HotSyncItem::Kind::Installed, name, path, detail);
    }
    return true;
}

HotSyncReport Sync::Run() {
    // Without a handshake there is no sync to end, so this returns directly and not through Stop,
    // which would send EndOfSync.
    if (!channel_.Handshake()) {
        report_.failure = "no HotSync began: " + channel_.ErrorText();
        return report_;
    }
    report_.connected = true;
    Progress("Reading the handheld", {}, 0, 0);
    // The desktop speaks DLP 1.4, as the desktops the handhelds know do.
    const DlpReply sys = client_.Call(DlpFunction::ReadSysInfo,
                                      {{DlpFirstArgument, std::string("\x00\x01\x00\x04", 4)}});
    // The reply must be sound and free of an error code before its arguments are parsed; a failure
    // in any of the three steps ends the sync.
    const std::optional<SysInfo> system =
        sys.Sound() && sys.error == DlpErrorNone ? ParseSysInfo(sys) : std::nullopt;
    if (!system) {
        return Stop(CallProblem(client_, DlpFunction::ReadSysInfo, sys));
    }
    report_.system = *system;
    const DlpReply userReply = client_.Call(DlpFunction::ReadUserInfo);
    const std::string* userData = userReply.Argument();
    const std::optional<UserInfo> user =
        userReply.Sound() && userReply.error == DlpErrorNone && userData ? ParseUserInfo(*userData)
                                                                         : std::nullopt;
    if (!user) {
        return Stop(CallProblem(client_, DlpFunction::ReadUserInfo, userReply));
    }
    report_.user = *user;
    // Both names are compared as Windows-1252 bytes and converted for the message alone. The check
    // stands before the folders are made and before the first fetch, so the wrong handheld leaves
    // no trace on disk.
    if (plan_.user && user->name != *plan_.user) {
        return Stop("the handheld's user is \"" + AnsiToUtf8(user->name) + "\", not \"" +
                    AnsiToUtf8(*plan_.user) + "\": nothing was fetched or installed");
    }
    const std::optional<std::string> copies = HandheldCopiesFolder(plan_.environment);
    if (!copies) {
        return Stop("there is no folder for the handheld's copies (HOME is not set)");
    }
    report_.userFolder = *copies + "/" + HandheldUserFolderName(user->name);
    // The folders are made before the list is read, so a disk problem shows before any transfer
    // starts.
    if (std::optional<std::string> problem = MakeFolder(report_.userFolder)) {
        return Stop(*problem);
    }
    if (plan_.backupFolder) {
        if (std::optional<std::string> problem = MakeFolder(*plan_.backupFolder)) {
            return Stop(*problem);
        }
    }
    Progress("Listing databases", {}, 0, 0);
    std::string problem;
    const std::optional<std::vector<DbInfo>> databases =
        ListDatabases(client_, report_.system, problem);
    if (!databases) {
        return Stop(problem);
    }
    // Copied into the member so that NoteWhatWasNotDone can name the rest, whichever step ends the
    // sync.
    databases_ = *databases;
    listed_ = true;
    for (const DbInfo& info : *databases) {
        ++nextDatabase_;
        if (Cancelled()) {
            --nextDatabase_; // not begun: it is named as not fetched
            return Stop("the sync was cancelled", true);
        }
        if (!IsTabrixTable(info) && !plan_.backupFolder) {
            Add(HotSyncItem::Kind::Skipped, AnsiToUtf8(info.name), {}, "not a Tabrix table");
            continue;
        }
        if (!Fetch(info, report_.userFolder)) {
            return Stop(report_.items.back().detail, report_.cancelled);
        }
    }
    // Installs come after the whole fetch, so the handheld's own version of a table is on disk
    // before the queued one replaces it.
    if (plan_.user) {
        const bool installed = InstallQueued(*plan_.user);
        queueDone_ = installed;
        if (!installed) {
            // The failed install names its table; the ones after it are still queued.
            HotSyncItem failed = report_.items.back();
            return Stop(failed.detail, report_.cancelled);
        }
    } else if (!QueuedTables(plan_.environment, user->name).empty()) {
        Add(HotSyncItem::Kind::Skipped, {}, {},
            "the tables queued for \"" + AnsiToUtf8(user->name) +
                "\" are installed only when that user is chosen");
    }
    // A cancel that arrives after the last transfer still ends the sync as cancelled, though the
    // fetched files and installed tables stay.
    if (Cancelled()) {
        return Stop("the sync was cancelled", true);
    }
    const std::string log = "Tabrix-PC: " + std::to_string(fetched_) + " fetched, " +
                            std::to_string(installed_) + " installed.\n";
    // The protocol's log text ends in a NUL, which is appended as a counted string. The reply is
    // not looked at: a missing log entry does not spoil the sync.
    client_.Call(DlpFunction::AddSyncLogEntry, {{DlpFirstArgument, log + std::string(1, '\0')}});
    const DlpReply ended =
        client_.Call(DlpFunction::EndOfSync, {{DlpFirstArgument, std::string(2, '\0')}});
    // The failure is set here and not through Stop, because Stop would send a second EndOfSync.
    if (!ended.Sound() || ended.error != DlpErrorNone) {
        report_.failure = CallProblem(client_, DlpFunction::EndOfSync, ended);
    }
    return report_;
}

} // namespace

// Skipped items do not count against success. A cancelled sync fails this test through its failure
// text.
bool HotSyncReport::Ok() const {
    return connected && failure.empty() &&
           std::none_of(items.begin(), items.end(), [](const HotSyncItem& item) {
               return item.kind == HotSyncItem::Kind::Failed;
           });
}

std::optional<std::string> HandheldCopiesFolder(const HandheldEnvironment& env) {
    const std::optional<std::string> data = DataFolder(env);
    return data ? std::optional(*data + "/handheld") : std::nullopt;
}

std::optional<std::string> HotSyncQueueFolder(const HandheldEnvironment& env) {
    const std::optional<std::string> data = DataFolder(env);
    return data ? std::optional(*data + "/hotsync-queue") : std::nullopt;
}

std::string HandheldUserFolderName(std::string_view user) {
    return WithoutExtension(InstalledBaseFileName(user));
}

// A root that does not exist gives an empty list. Symbolic links are left out even when they lead
// to a folder, because is_directory alone would follow them. The limit counts the folders kept,
// not the entries walked.
std::vector<std::string> UserFoldersIn(const std::string& root) {
    std::vector<std::string> users;
    std::error_code error;
    for (fs::directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        if (it->is_directory(error) && !it->is_symlink(error)) {
            users.push_back(it->path().filename().string());
        }
        if (users.size() >= MaxBackupFolderEntries) {
            break;
        }
    }
    std::sort(users.begin(), users.end());
    return users;
}

namespace {

// The user's name back from the folder name HandheldUserFolderName made of it.
std::string UserFromFolderName(std::string_view folder) {
    std::string utf8;
    for (std::size_t i = 0; i < folder.size(); ++i) {
        auto hex = [](char c) {
            return c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        };
        // Undoes one escape of a percent sign and two hex digits, capitals only: "%2F" gives 2 *
        // 16 + 15 = 47, a slash. A percent sign without two such digits after it is copied as it
        // stands.
        if (folder[i] == '%' && i + 2 < folder.size() && hex(folder[i + 1]) >= 0 &&
            hex(folder[i + 2]) >= 0) {
            utf8 += static_cast<char>(hex(folder[i + 1]) * 16 + hex(folder[i + 2]));
            i += 2;
        } else if (folder == "%") {
            // A folder named by a lone percent sign stands for no name; KnownHotSyncUsers drops
            // the empty result.
            return {};
        } else {
            utf8 += folder[i];
        }
    }
    // The escapes stand for UTF-8 bytes, so the conversion has to wait until the whole name is put
    // together; a character may span several escapes.
    return Utf8ToAnsi(utf8);
}

} // namespace

std::vector<std::string> KnownHotSyncUsers(const HandheldEnvironment& env) {
    std::vector<std::string> users;
    for (const std::optional<std::string>& root :
         {HandheldCopiesFolder(env), HotSyncQueueFolder(env)}) {
        if (!root) {
            continue;
        }
        for (const std::string& folder : UserFoldersIn(*root)) {
            const std::string user = UserFromFolderName(folder);
            // A user often has both a folder of copies and a queue, and must be listed once.
            if (!user.empty() && std::find(users.begin(), users.end(), user) == users.end()) {
                users.push_back(user);
            }
        }
    }
    std::sort(users.begin(), users.end());
    return users;
}

HotSyncReport RunHotSync(NetSyncChannel& channel, const HotSyncPlan& plan) {
    Sync sync(channel, plan);
    return sync.Run();
}

std::vector<HandheldChange> HandheldChangesAfterSync(const HotSyncReport& report,
                                                     const HandheldEnvironment& env) {
    std::vector<HandheldChange> changes;
    const std::optional<std::string> baseFolder = InstalledBaseFolder(env);
    if (!baseFolder || report.userFolder.empty()) {
        return changes;
    }
    for (const HotSyncItem& item : report.items) {
        // A database may also have been written to the backup folder, which gives a second Fetched
        // item; comparing the folder keeps to the user's own copy.
        if (item.kind != HotSyncItem::Kind::Fetched ||
            ExtractFileDir(item.path) != report.userFolder) {
            continue;
        }
        // Items carry names in UTF-8, while the base's file name is made from the handheld's
        // Windows-1252 name.
        const std::string name = Utf8ToAnsi(item.name);
        const std::string base = InstalledBasePath(*baseFolder, name);
        // Without an installed base there is nothing to compare the copy with, so the table is
        // left out of the result.
        if (::access(base.c_str(), F_OK) != 0) {
            continue;
        }
        HandheldChange change{item.name, item.path, base};
        change.installedNow =
            std::any_of(report.items.begin(), report.items.end(), [&](const HotSyncItem& other) {
                return other.kind == HotSyncItem::Kind::Installed && other.name == item.name;
            });
        // An install in this sync has put its own base in place of the earlier one, so comparing
        // the fetched copy with it would not show what the handheld changed. The counts are then
        // left as they are, and HandheldChangeText tests installedNow first.
        if (!change.installedNow) {
            const HandheldCheck check =
                CheckHandheldCopy({report.userFolder}, name, nullptr, baseFolder, {});
            // The counts are taken over when the check really looked at this item's file and not
            // at another copy of the same table.
            if (check.changes && check.changes->copyPath == item.path) {
                change.records = check.changes->records;
                change.fields = check.changes->fields;
            }
        }
        changes.push_back(std::move(change));
    }
    return changes;
}

std::string HandheldChangeText(const HandheldChange& change) {
    if (change.installedNow) {
        return "installed over the handheld's copy in this sync";
    }
    if (change.records == 0 && change.fields == 0) {
        return "no change on the handheld";
    }
    HandheldChanges counted;
    counted.records = change.records;
    counted.fields = change.fields;
    return AnsiToUtf8(CountedChanges(counted)) + " changed on the handheld";
}

// Makes the user's queue folder and returns the path to write to; the file itself is left to the
// caller. The name ends in what QueuedTables looks for if ShownTableFileName gives it a ".pdb"
// ending.
std::optional<std::string> PrepareHotSyncQueue(const HandheldEnvironment& env,
                                               std::string_view user, std::string_view tableName,
                                               CodePage page, std::string& problem) {
    const std::optional<std::string> root = HotSyncQueueFolder(env);
    if (!root) {
        problem = "there is no folder for the HotSync queue (HOME is not set)";
        return std::nullopt;
    }
    const std::string folder = *root + "/" + HandheldUserFolderName(user);
    if (std::optional<std::string> made = MakeFolder(folder)) {
        problem = *made;
        return std::nullopt;
    }
    return folder + "/" + ShownTableFileName(tableName, page);
}

std::vector<std::string> QueuedTables(const HandheldEnvironment& env, std::string_view user) {
    std::vector<std::string> tables;
    const std::optional<std::string> root = HotSyncQueueFolder(env);
    if (!root) {
        return tables;
    }
    const std::string folder = *root + "/" + HandheldUserFolderName(user);
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string path = it->path().string();
        // The size test keeps out a file called just ".pdb", and the ending must be in small
        // letters. The link test is needed as well, since is_regular_file follows links and
        // ReadQueuedTable would refuse one.
        if (path.size() > 4 && path.compare(path.size() - 4, 4, ".pdb") == 0 &&
            it->is_regular_file(error) && !it->is_symlink(error)) {
            tables.push_back(path);
        }
        if (tables.size() >= MaxBackupFolderEntries) {
            break;
        }
    }
    // Directory order is arbitrary; sorting makes the order of installs the same from one call to
    // the next.
    std::sort(tables.begin(), tables.end());
    return tables;
}

} // namespace tabrix
