// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/HandheldBackups.h"
#include "sync/hotsync/HotSyncSession.h"
#include "sync/hotsync/NetSyncChannel.h"
#include "sync/hotsync/PdbImage.h"

#include "support/HandheldHome.h"
#include "support/PdbBuilder.h"
#include "support/ScriptedPlatform.h"
#include "support/SimulatedHandheld.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>

using namespace tabrix;
namespace fs = std::filesystem;

namespace {

// The handheld's copies and the queue live under the temporary XDG_DATA_HOME.
class HotSyncTest : public ::testing::Test {
  protected:
    std::string UserFolder(const std::string& user = "Pat") const {
        return home.folder.File("data/Tabrix-PC/handheld/" + user);
    }
    std::string Copy(const std::string& name) const { return UserFolder() + "/" + name + ".pdb"; }
    // The plan takes home.env as it stands at the call, so a test that points home.env elsewhere
    // must do so before it calls Plan.
    HotSyncPlan Plan(std::optional<std::string> user = std::string("Pat")) const {
        HotSyncPlan plan;
        plan.environment = home.env;
        plan.user = std::move(user);
        return plan;
    }
    // One sync: the desktop listens on a free port of the loopback, the handheld connects.
    HotSyncReport Sync(SimulatedHandheld& handheld, const HotSyncPlan& plan,
                       std::chrono::milliseconds deadline = std::chrono::seconds(20)) {
        NetSyncListener listener;
        // Port 0 lets the system choose a free port, and Port() tells the handheld which one it
        // was, so Listen has to come before Connect.
        EXPECT_TRUE(listener.Listen("127.0.0.1", 0)) << listener.Problem();
        handheld.Connect(listener.Port());
        const int fd = listener.Accept(nullptr, std::chrono::seconds(20));
        // From here on a further connection finds nothing listening, which is what the second
        // handheld in RefusesAnotherUserAndASecondHandheld meets.
        listener.Close();
        HotSyncReport report;
        {
            // The channel is destroyed at the end of this block, before Join. The tests read what
            // the handheld recorded only after Join has returned.
            NetSyncChannel channel(fd, deadline, plan.cancel);
            report = RunHotSync(channel, plan);
        }
        handheld.Join();
        return report;
    }
    // A table as the handheld would hold it, made by a tool that is not ours.
    std::string ReferenceTable(const std::vector<std::vector<std::string>>& rows,
                               const std::string& name = "Parts") {
        // PdbBuilder writes a plain table and the Python script turns it into the reference whose
        // bytes are returned. The next call overwrites plain.pdb, which does no harm because
        // system returns only after the script has ended. The reference has the table's name in
        // its file name, so tables of different names keep separate files.
        const std::string plain = home.folder.File("plain.pdb");
        const std::string reference = home.folder.File("reference-" + name + ".pdb");
        WriteFileBytes(plain,
                       PdbBuilder::Table({"Part", "Qty"}, {"40", "8"}, rows).Name(name).Build());
        const char* source = std::getenv("TABRIX_SOURCE_DIR");
        const std::string script =
            std::string(source ? source : ".") + "/tests/hotsync/make_reference.py";
        const std::string command = "python3 '" + script + "' '" + plain + "' '" + reference + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return ReadFileBytes(reference);
    }
    // PrepareHotSyncQueue gives the path and the bytes are written here. The table is queued for
    // Pat, whatever user a test gives its handheld.
    std::string QueueTable(const std::string& bytes, const std::string& name) {
        std::string problem;
        const std::optional<std::string> path =
            PrepareHotSyncQueue(home.env, "Pat", name, CodePage(), problem);
        EXPECT_TRUE(path) << problem;
        WriteFileBytes(*path, bytes);
        return *path;
    }
    HandheldDirectory Directory() const {
        HandheldDirectory directory;
        directory.environment = home.env;
        return directory;
    }
    // One line for each item, with its kind as a number and then "name: detail", and the failure
    // last. Tests search this text from the name on, as in "Later: not fetched: the sync ended
    // first", so a change to the layout has to be matched there.
    static std::string Items(const HotSyncReport& report) {
        std::string text;
        for (const HotSyncItem& item : report.items) {
            text += std::to_string(static_cast<int>(item.kind)) + " " + item.name + ": " +
                    item.detail + "\n";
        }
        return text + report.failure;
    }
    // A folder that does not exist passes: the error code keeps the iterator from throwing and the
    // loop has nothing to visit. The length is tested first because for a name of 3 characters
    // size() - 4 would wrap round and substr would throw.
    static bool NoStrayFiles(const std::string& folder) {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(folder, error)) {
            const std::string name = entry.path().filename().string();
            if (name.size() < 4 || name.substr(name.size() - 4) != ".pdb") {
                return false;
            }
        }
        return true;
    }

    // home.env tells the sync where to keep its files, while ReferenceTable writes under
    // home.folder. Tests that need a new home for each case replace only env, so the reference
    // files still go to the first folder.
    HandheldHome home;
};

TEST_F(HotSyncTest, FetchesEveryTabrixTableByteForByte) {
    SimulatedHandheld handheld;
    const std::string reference = ReferenceTable({{"bolt", "12"}, {"nut", "7"}, {"washer", "3"}});
    handheld.databases.push_back(SimDatabase::FromPdb(reference));
    // Not a Tabrix table: the sync must report it as skipped and write no file for it.
    SimDatabase memo;
    memo.name = "MemoDB";
    memo.type = "DATA";
    memo.creator = "memo";
    memo.records.push_back({1, 0, 0, "a memo"});
    handheld.databases.push_back(memo);

    const HotSyncReport report = Sync(handheld, Plan());
    ASSERT_TRUE(report.Ok()) << Items(report);
    EXPECT_EQ(report.user.name, "Pat");
    EXPECT_EQ(report.user.userId, 4711u);
    EXPECT_EQ(ReadFileBytes(Copy("Parts")), reference);
    ASSERT_EQ(report.items.size(), 2u);
    EXPECT_EQ(report.items[0].kind, HotSyncItem::Kind::Fetched);
    EXPECT_EQ(report.items[0].detail, ""); // the reader opens it
    EXPECT_EQ(report.items[1].kind, HotSyncItem::Kind::Skipped);
    EXPECT_FALSE(fs::exists(UserFolder() + "/MemoDB.pdb"));
    // These tests expect three end codes: 0 here, 2 after a cancel, and 3 after an error or a
    // refused user.
    EXPECT_EQ(handheld.endOfSync, std::optional<std::uint16_t>(0));
    EXPECT_EQ(handheld.syncLog, "Tabrix-PC: 1 fetched, 0 installed.\n");
    EXPECT_FALSE(handheld.openAtEnd);
    // The password the handheld sent is nowhere in what the sync reports.
    EXPECT_EQ(Items(report).find(handheld.password), std::string::npos);

    // The round trip's discovery finds the copy in the handheld folder.
    bool found = false;
    for (const BackupFolder& folder : HandheldBackupFolders(Directory(), {})) {
        found = found || folder.path == UserFolder();
    }
    EXPECT_TRUE(found);
}

TEST_F(HotSyncTest, LeavesOutDeletedAndArchivedRecordsAndKeepsLongOnesWhole) {
    SimulatedHandheld handheld;
    handheld.maxRecordSize = 4096; // records longer than a read come in parts
    // The first record, with 3000 of these characters, fits in a read of 4096 bytes; the second
    // holds 6000 and needs more than one.
    const std::string longCell(3000, 'x');
    const std::string reference =
        ReferenceTable({{"bolt", longCell}, {"nut", longCell + longCell}});
    SimDatabase db = SimDatabase::FromPdb(reference);
    // Placed between the two live records, so leaving it out must not disturb the one after it.
    // The reference was made before either extra record was added, so an equal copy means that
    // neither got in.
    db.records.insert(db.records.begin() + 1, {0x00B00001, 0x80, 0, ""});           // deleted
    db.records.push_back({0x00B00002, 0x08, 2, "archived, still on the handheld"}); // archived
    handheld.databases.push_back(db);

    const HotSyncReport report = Sync(handheld, Plan());
    ASSERT_TRUE(report.Ok()) << Items(report);
    EXPECT_EQ(ReadFileBytes(Copy("Parts")), reference);
    EXPECT_EQ(report.items[0].detail, "2 deleted or archived records left out");
}

TEST_F(HotSyncTest, ListsLongListsWithGapsOnOldAndNewHandhelds) {
    struct Case {
        int dlpMinor;
        std::size_t pageSize;
        std::uint16_t gap;
    };
    // The 45 databases make 7 pages of up to 7, the last with 3, or 3 pages of up to 20, the last
    // with 5. Two of the cases also set a gap between indexes, so counting the entries does not
    // give the next index.
    for (const Case& c : {Case{2, 7, 3}, Case{2, 20, 0}, Case{1, 7, 1}}) {
        SCOPED_TRACE(c.dlpMinor);
        HandheldHome fresh;
        // Replaced before Plan is called, so that the copies land in a folder of this case alone.
        home.env = fresh.env;
        SimulatedHandheld handheld;
        handheld.dlpMinor = c.dlpMinor;
        handheld.pageSize = c.pageSize;
        handheld.indexGap = c.gap;
        for (int i = 0; i < 45; ++i) {
            SimDatabase db;
            db.name = "DB" + std::to_string(i);
            // Numbers 0, 9, 18, 27 and 36 are Tabrix tables, the other 40 are not. For a table the
            // whole of db is replaced by the parsed image, so the name has to go in through the
            // builder.
            if (i % 9 != 0) {
                db.type = "DATA";
            } else {
                db = SimDatabase::FromPdb(
                    PdbBuilder::Table({"A"}, {}, {{"x"}}).Name(db.name).Build());
            }
            handheld.databases.push_back(db);
        }
        const HotSyncReport report = Sync(handheld, Plan());
        ASSERT_TRUE(report.Ok()) << Items(report);
        ASSERT_EQ(report.items.size(), 45u);
        for (int i = 0; i < 45; ++i) {
            EXPECT_EQ(report.items[static_cast<std::size_t>(i)].kind,
                      i % 9 == 0 ? HotSyncItem::Kind::Fetched : HotSyncItem::Kind::Skipped);
        }
        EXPECT_TRUE(fs::exists(fresh.folder.File("data/Tabrix-PC/handheld/Pat/DB36.pdb")));
    }
}

TEST_F(HotSyncTest, InstallsTheQueuedTableOnceAndReadsBackTheSame) {
    for (const int dlpMinor : {2, 1}) {
        SCOPED_TRACE(dlpMinor);
        SimulatedHandheld handheld;
        handheld.dlpMinor = dlpMinor;
        // The handheld already has a table called Parts, so the install has to put the queued one
        // in its place, and Find must then give the new rows.
        handheld.databases.push_back(SimDatabase::FromPdb(ReferenceTable({{"old", "1"}})));
        const std::string queued = ReferenceTable({{"bolt", "12"}, {"nut", "7"}});
        const std::string path = QueueTable(queued, "Parts");

        const HotSyncReport report = Sync(handheld, Plan());
        ASSERT_TRUE(report.Ok()) << Items(report);
        ASSERT_EQ(report.items.back().kind, HotSyncItem::Kind::Installed);
        EXPECT_FALSE(fs::exists(path)); // installed once: it leaves the queue
        EXPECT_TRUE(fs::exists(home.folder.File("data/Tabrix-PC/installed/Parts.pdb")));
        const SimDatabase* installed = handheld.Find("Parts");
        ASSERT_TRUE(installed);
        std::string problem;
        const std::optional<PdbDatabase> expected = ParsePdb(queued, problem);
        // The handheld's table is written out, read by the same parser as the queued file and
        // compared part by part. Whole files would not do, since the dates differ on the older
        // handheld.
        const std::optional<PdbDatabase> got = ParsePdb(installed->ToPdb(), problem);
        ASSERT_TRUE(expected && got) << problem;
        EXPECT_EQ(got->appInfo, expected->appInfo);
        EXPECT_EQ(got->sortInfo, expected->sortInfo);
        ASSERT_EQ(got->records.size(), expected->records.size());
        for (std::size_t i = 0; i < got->records.size(); ++i) {
            EXPECT_EQ(got->records[i].data, expected->records[i].data);
            EXPECT_EQ(got->records[i].uniqueId, expected->records[i].uniqueId);
            EXPECT_EQ(got->records[i].attributes, expected->records[i].attributes);
        }
        EXPECT_EQ(got->attributes, expected->attributes);
        // The file's dates reach the handheld only where SetDBInfo exists.
        EXPECT_EQ(got->created == expected->created, dlpMinor == 2);
        EXPECT_EQ(got->modified == expected->modified, dlpMinor == 2);
        EXPECT_EQ(handheld.syncLog, "Tabrix-PC: 1 fetched, 1 installed.\n");
    }
}

struct FaultCase {
    const char* what;
    // Holds the kind of fault, the function code of the call it hits and, for Error, the code the
    // handheld answers with: {K::Error, 0x20, 2, 1} leads to "ReadRecord: error 1".
    SimFault fault;
    const char* failure;                  // a part of the message
    std::optional<std::uint16_t> endCode; // the EndOfSync the handheld got
    bool install = false;                 // the fault hits the install of a queued table
    bool reachable = true; // the handheld still answers, so a half-installed table is deleted
};

TEST_F(HotSyncTest, EveryFaultEndsCleanlyWithNoPartialFile) {
    using K = SimFault::Kind;
    const FaultCase cases[] = {
        {"closed mid-fetch", {K::Close, 0x20, 2}, "closed the connection", std::nullopt},
        {"reply past the deadline",
         {K::NeverReply, 0x20, 2},
         "did not answer in time",
         std::nullopt},
        {"DLP error on ReadRecord", {K::Error, 0x20, 2, 1}, "ReadRecord: error 1", 3},
        {"not found on OpenDB", {K::Error, 0x17, 1, 5}, "OpenDB: error 5", 3},
        {"truncated frame", {K::TruncatedFrame, 0x20, 2}, "inside a frame", std::nullopt},
        {"half a frame, kept open", {K::HalfFrameStays, 0x20, 1}, "stopped halfway", std::nullopt},
        {"oversized length", {K::OversizedLength, 0x20, 1}, "more than allowed", std::nullopt},
        {"reply of another call", {K::WrongFunction, 0x20, 2}, "reply is of another call", 3},
        {"cancel on the handheld", {K::Error, 0x2E, 1, 18}, "cancelled on the handheld", 3},
        {"closed in the opening", {K::CloseInRitual}, "no HotSync began", std::nullopt},
        {"DLP error on WriteRecord", {K::Error, 0x21, 2, 16}, "WriteRecord: error 16", 3, true},
        {"closed mid-install",
         {K::Close, 0x21, 1},
         "closed the connection",
         std::nullopt,
         true,
         false},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.what);
        HandheldHome fresh;
        home.env = fresh.env;
        SimulatedHandheld handheld;
        handheld.databases.push_back(
            SimDatabase::FromPdb(ReferenceTable({{"a", "1"}, {"b", "2"}})));
        // When a fetch fails, it is Parts that fails and this table is never reached, which the
        // search for "Later: not fetched" below relies on.
        handheld.databases.push_back(SimDatabase::FromPdb(ReferenceTable({{"z", "9"}}, "Later")));
        std::string queued;
        if (c.install) {
            queued = QueueTable(ReferenceTable({{"c", "3"}, {"d", "4"}}, "Stock"), "Stock");
        }
        handheld.faults = {c.fault};
        // The deadline is short because the rows with a silent or stalled handheld run until it
        // passes.
        const HotSyncReport report = Sync(handheld, Plan(), std::chrono::milliseconds(500));
        EXPECT_FALSE(report.Ok());
        EXPECT_NE((report.failure + Items(report)).find(c.failure), std::string::npos)
            << Items(report);
        EXPECT_EQ(handheld.endOfSync, c.endCode);
        if (c.install) {
            EXPECT_TRUE(fs::exists(queued)) << "stays queued";
            // Deleting the half-installed table takes another call to the handheld, so it can be
            // expected only while the connection still works.
            if (c.reachable) {
                EXPECT_EQ(handheld.Find("Stock"), nullptr) << "no half-installed table";
            }
            EXPECT_FALSE(fs::exists(fresh.folder.File("data/Tabrix-PC/installed/Stock.pdb")));
        } else {
            EXPECT_FALSE(fs::exists(fresh.folder.File("data/Tabrix-PC/handheld/Pat/Parts.pdb")));
        }
        // What the sync did not get to is named too.
        const bool listed = c.fault.kind != K::CloseInRitual;
        EXPECT_EQ(Items(report).find("Later: not fetched: the sync ended first") !=
                      std::string::npos,
                  listed && !c.install)
            << Items(report);
        const std::string folder = fresh.folder.File("data/Tabrix-PC/handheld/Pat");
        EXPECT_TRUE(NoStrayFiles(folder));
        if (c.endCode) {
            EXPECT_FALSE(handheld.openAtEnd) << "the database is closed again";
        }
    }
}

TEST_F(HotSyncTest, HarmlessOddsDoNotStopTheSync) {
    using K = SimFault::Kind;
    // Four syncs: with and without the TickleBefore fault, each with and without a headerless
    // first packet.
    for (const SimFault fault : {SimFault{K::TickleBefore, 0x20, 1}, SimFault{K::None}}) {
        for (const bool headerless : {false, true}) {
            SimulatedHandheld handheld;
            handheld.headerlessFirstPacket = headerless;
            handheld.databases.push_back(SimDatabase::FromPdb(ReferenceTable({{"a", "1"}})));
            handheld.faults = {fault};
            const HotSyncReport report = Sync(handheld, Plan());
            EXPECT_TRUE(report.Ok()) << Items(report);
        }
    }
}

TEST_F(HotSyncTest, RefusesAnotherUserAndASecondHandheld) {
    {
        SimulatedHandheld handheld;
        // The name differs from the plan's, so the sync must stop before it fetches or installs:
        // no folder appears for Intruder, and the table queued for Pat stays in the queue.
        handheld.userName = "Intruder";
        handheld.databases.push_back(SimDatabase::FromPdb(ReferenceTable({{"a", "1"}})));
        const std::string queued = QueueTable(ReferenceTable({{"b", "2"}}, "Stock"), "Stock");
        const HotSyncReport report = Sync(handheld, Plan());
        EXPECT_FALSE(report.Ok());
        EXPECT_EQ(report.failure,
                  "the handheld's user is \"Intruder\", not \"Pat\": nothing was fetched or "
                  "installed");
        EXPECT_EQ(handheld.endOfSync, std::optional<std::uint16_t>(3));
        EXPECT_FALSE(fs::exists(home.folder.File("data/Tabrix-PC/handheld/Intruder")));
        EXPECT_TRUE(fs::exists(queued));
        EXPECT_EQ(handheld.Find("Stock"), nullptr);
    }
    {
        SimulatedHandheld handheld;
        handheld.databases.push_back(SimDatabase::FromPdb(ReferenceTable({{"a", "1"}})));
        handheld.faults = {{SimFault::Kind::SecondConnection, 0x10, 1}};
        const HotSyncReport report = Sync(handheld, Plan());
        EXPECT_TRUE(report.Ok()) << Items(report);
        EXPECT_EQ(handheld.secondConnectionRefused, std::optional<bool>(true));
    }
}

TEST_F(HotSyncTest, CancelEndsWithCancelledAndWritesNothing) {
    SimulatedHandheld handheld;
    handheld.databases.push_back(SimDatabase::FromPdb(ReferenceTable({{"a", "1"}, {"b", "2"}})));
    // The plan holds only a pointer to the flag, and Sync hands the same pointer to the channel,
    // so the flag has to outlive the Sync call.
    std::atomic<bool> cancel{false};
    HotSyncPlan plan = Plan();
    plan.cancel = &cancel;
    plan.progress = [&](const HotSyncProgress& progress) {
        // Sets the flag in the middle of the fetch: the table has two records, and with done at 1
        // its copy is not yet complete, so no file may appear.
        if (progress.stage == "Fetching" && progress.done == 1) {
            cancel = true;
        }
    };
    const HotSyncReport report = Sync(handheld, plan);
    EXPECT_TRUE(report.cancelled);
    EXPECT_FALSE(report.Ok());
    EXPECT_EQ(handheld.endOfSync, std::optional<std::uint16_t>(2));
    EXPECT_FALSE(fs::exists(Copy("Parts")));
}

TEST_F(HotSyncTest, BackupFetchesEveryDatabaseUnderASafeName) {
    SimulatedHandheld handheld;
    SimDatabase app;
    app.name = "../Evil/App\x01";
    app.type = "appl";
    app.creator = "EvIl";
    app.flags = 0x0001;
    app.resources.push_back({"code", 1, "\x4e\x75"});
    app.created = SimDate(2020, 2, 29, 12, 0, 0);
    handheld.databases.push_back(app);
    handheld.databases.push_back(SimDatabase::FromPdb(ReferenceTable({{"a", "1"}})));
    HotSyncPlan plan = Plan();
    plan.backupFolder = home.folder.File("backup");
    const HotSyncReport report = Sync(handheld, plan);
    ASSERT_TRUE(report.Ok()) << Items(report);
    // Awkward characters are written as % and two hex digits: the first dot becomes %2E, a slash
    // %2F and the byte 1 %01, while the second dot stays. The database of resources gets .prc
    // where the table Parts gets .pdb.
    const std::string appFile = home.folder.File("backup/%2E.%2FEvil%2FApp%01.prc");
    ASSERT_TRUE(fs::exists(appFile));
    EXPECT_EQ(ReadFileBytes(appFile), app.ToPdb());
    EXPECT_TRUE(fs::exists(home.folder.File("backup/Parts.pdb")));
    // A backup comes on top of the usual copy in the user's folder and does not replace it.
    EXPECT_TRUE(fs::exists(Copy("Parts")));
    // Taken as a path from the backup folder, "../Evil/App" would end up here, beside that folder.
    EXPECT_FALSE(fs::exists(home.folder.File("Evil")));
}

TEST(ListenAddressTest, ReadsAddressesAndPorts) {
    struct Case {
        const char* text;
        std::optional<std::pair<std::string, std::uint16_t>> expected;
    };
    // 14238 is the port when the text names none. A bare "::1" is taken whole as an address, so an
    // IPv6 address needs brackets to carry a port. Refused are an empty port, one above 65535, an
    // empty address and a bracket that is not closed.
    const Case cases[] = {
        {"127.0.0.1", std::pair<std::string, std::uint16_t>{"127.0.0.1", 14238}},
        {"192.168.1.5:1234", std::pair<std::string, std::uint16_t>{"192.168.1.5", 1234}},
        {"[::1]:99", std::pair<std::string, std::uint16_t>{"::1", 99}},
        {"::1", std::pair<std::string, std::uint16_t>{"::1", 14238}},
        {"host:", std::nullopt},
        {"host:70000", std::nullopt},
        {":5", std::nullopt},
        {"[::1", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<ListenAddress> parsed = ParseListenAddress(c.text);
        ASSERT_EQ(parsed.has_value(), c.expected.has_value());
        if (parsed) {
            EXPECT_EQ(parsed->address, c.expected->first);
            EXPECT_EQ(parsed->port, c.expected->second);
        }
    }
    EXPECT_TRUE(IsLoopbackAddress("127.0.0.1"));
    EXPECT_TRUE(IsLoopbackAddress("::1"));
    EXPECT_FALSE(IsLoopbackAddress("0.0.0.0"));
    EXPECT_FALSE(IsLoopbackAddress("192.168.1.5"));
}

} // namespace
