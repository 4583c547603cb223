// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/PdbBuilder.h"
#include "support/ScriptedPlatform.h"
#include "support/SimulatedHandheld.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

// Runs the tabrix program as a child process and checks its exit code, output and files when it
// syncs with a handheld simulated inside the test. Tabrix runs a command to its end, while HotSync
// reads the port from the command's first output line, connects the simulated handheld to it and
// then collects the rest. Queues, bases and fetched copies stay in the fixture's folder between
// runs, so one command finds what the last one left. The handheld's side carries over only where a
// test copies its databases into the next SimulatedHandheld.
struct CommandResult {
    int exitCode;
    std::string out, err;
};

// `tabrix hotsync` and `tabrix install --route hotsync` with XDG_DATA_HOME and HOME in a
// temporary folder, the handheld simulated in the test, on a free port of the loopback.
class HotSyncCommandTest : public ::testing::Test {
  protected:
    // GTEST_SKIP in SetUp keeps the test body from running, so program is never empty inside a
    // test.
    void SetUp() override {
        const char* cli = std::getenv("TABRIX_CLI");
        if (!cli || !*cli) {
            GTEST_SKIP() << "TABRIX_CLI names the tabrix program (CTest sets it)";
        }
        program = cli;
    }
    // A prefix for a shell command, ending in a space so that the program's path can follow. The
    // single quotes carry spaces through the shell, on condition that the folder's path holds no
    // single quote.
    std::string Environment() const {
        return "env HOME='" + folder.File("home") + "' XDG_DATA_HOME='" + folder.File("data") +
               "' XDG_CONFIG_HOME='" + folder.File("config") + "' JPILOT_HOME='" +
               folder.File("home") + "' ";
    }
    // The arguments go to the shell as they are, which splits them: callers quote paths
    // themselves. The cd lets them name files such as t.pdb by relative path.
    CommandResult Tabrix(const std::string& arguments) {
        const std::string out = folder.File("stdout"), err = folder.File("stderr");
        const std::string command = "cd '" + folder.path() + "' && " + Environment() + "'" +
                                    program + "' " + arguments + " >'" + out + "' 2>'" + err + "'";
        const int status = std::system(command.c_str());
        // std::system gives a wait status, not an exit code, so WEXITSTATUS takes the code out. A
        // status that is no normal exit becomes -1, which equals none of the expected codes.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFileBytes(out),
                ReadFileBytes(err)};
    }
    // Runs `tabrix hotsync ARGUMENTS` and lets `handheld` connect to the port it names.
    CommandResult HotSync(SimulatedHandheld& handheld, const std::string& arguments) {
        const std::string err = folder.File("stderr");
        // Port 0 has the system choose a free port, so tests running side by side do not collide.
        // There is no cd here, unlike in Tabrix, so relative paths would start from the test's own
        // folder.
        const std::string command = Environment() + "'" + program +
                                    "' hotsync --listen 127.0.0.1:0 " + arguments + " 2>'" + err +
                                    "'";
        // popen returns while the command is still running, which the sync needs: the handheld has
        // to connect while the command listens.
        FILE* pipe = ::popen(command.c_str(), "r");
        EXPECT_NE(pipe, nullptr);
        std::string out;
        char line[4096];
        // This waits for the first line, which names the port. If the command ends without
        // printing one, no connection is made and the exit code tells the failure.
        if (std::fgets(line, sizeof line, pipe)) {
            out = line;
            std::smatch port;
            // For "port 40123" the first group is "40123". The match points into out, so out must
            // not grow until the number has been taken.
            if (std::regex_search(out, port, std::regex("port ([0-9]+)"))) {
                handheld.Connect(static_cast<std::uint16_t>(std::stoi(port[1].str())));
            }
        }
        while (std::fgets(line, sizeof line, pipe)) {
            out += line;
        }
        // pclose waits for the command to end, so the error file is complete when it is read
        // below.
        const int status = ::pclose(pipe);
        handheld.Join();
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, ReadFileBytes(err)};
    }
    std::string Data(const std::string& relative) const {
        return folder.File("data/Tabrix-PC/" + relative);
    }

    std::string program;
    TempFolder folder;
};

// The queued copy is named as the user reads the table's name, in its page; a name the
// page cannot show as it is keeps the name the page-free rule gives it.
TEST_F(HotSyncCommandTest, TheQueuedCopyIsNamedThroughTheTablesPage) {
    struct Case {
        const char* name; // the database name's bytes
        const char* page;
        const char* file; // UTF-8
    };
    // The first two cases hold the same bytes: CF is П in cp1251 and Ï in windows-1252. In the
    // last, 93 has no second byte in cp932 and comes out as the opening quotation mark it is in
    // windows-1252.
    const Case cases[] = {
        // Привет in Windows-1251.
        {"\xCF\xF0\xE8\xE2\xE5\xF2", "cp1251", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"},
        {"\xCF\xF0\xE8\xE2\xE5\xF2", "windows-1252",
         "\xC3\x8F\xC3\xB0\xC3\xA8\xC3\xA2\xC3\xA5\xC3\xB2"},
        // 東京 in Shift-JIS, and a lone lead byte there.
        {"\x93\x8C\x8B\x9E", "cp932", "\xE6\x9D\xB1\xE4\xBA\xAC"},
        {"x\x93", "cp932", "x\xE2\x80\x9C"},
    };
    for (const Case& c : cases) {
        WriteFileBytes(folder.File("t.pdb"),
                       PdbBuilder::Table({"A"}, {}, {{"1"}}).Name(c.name).Build());
        const CommandResult queued =
            Tabrix(std::string("install t.pdb --route hotsync --user Pat --code-page ") + c.page);
        ASSERT_EQ(queued.exitCode, 0) << queued.err;
        EXPECT_EQ(queued.out,
                  "queued: " + Data(std::string("hotsync-queue/Pat/") + c.file + ".pdb") + "\n")
            << c.page;
    }
}

// Each step rests on the files of the one before, so exit codes are asserted and the test stops at
// the first that is wrong.
TEST_F(HotSyncCommandTest, AWholeRoundTripEndsWithNoChange) {
    WriteFileBytes(folder.File("parts.pdb"),
                   PdbBuilder::Table({"Part", "Qty"}, {}, {{"bolt", "12"}, {"nut", "7"}})
                       .Name("Parts")
                       .Build());
    // Queued for the next HotSync of Pat, installed by it once.
    CommandResult queued = Tabrix("install parts.pdb --route hotsync --user Pat");
    ASSERT_EQ(queued.exitCode, 0) << queued.err;
    EXPECT_EQ(queued.out, "queued: " + Data("hotsync-queue/Pat/Parts.pdb") + "\n");

    SimulatedHandheld first;
    CommandResult sync = HotSync(first, "--user Pat");
    ASSERT_EQ(sync.exitCode, 0) << sync.err << sync.out;
    EXPECT_NE(sync.out.find("user: Pat (id 4711)\n"), std::string::npos) << sync.out;
    EXPECT_NE(sync.out.find("installed: Parts: "), std::string::npos) << sync.out;
    // The queue must be empty after the install, or the next sync would install the same table
    // again.
    EXPECT_FALSE(fs::exists(Data("hotsync-queue/Pat/Parts.pdb")));
    EXPECT_EQ(sync.out.find(first.password), std::string::npos);
    EXPECT_EQ(sync.err.find(first.password), std::string::npos);
    // Asserted because the result of Find is dereferenced when the record is changed below.
    ASSERT_TRUE(first.Find("Parts"));

    // The handheld changes a record; the next sync fetches it and says so.
    SimulatedHandheld second;
    second.databases = first.databases;
    for (SimRecord& record : second.Find("Parts")->records) {
        if (record.data == PdbRecord({"bolt", "12"})) {
            record.data = PdbRecord({"bolt", "15"});
            record.attributes = 0x40; // dirty
        }
    }
    sync = HotSync(second, "--user Pat");
    ASSERT_EQ(sync.exitCode, 0) << sync.err << sync.out;
    const std::string copy = Data("handheld/Pat/Parts.pdb");
    const std::string base = Data("installed/Parts.pdb");
    EXPECT_NE(sync.out.find("fetched: Parts: " + copy + "\n"), std::string::npos) << sync.out;
    EXPECT_NE(sync.out.find("handheld: Parts: 1 record changed on the handheld (base " + base +
                            ", copy " + copy + ")\n"),
              std::string::npos)
        << sync.out;

    // Merged on the desktop and queued again; installed by the next sync.
    const CommandResult merged = Tabrix("merge '" + base + "' parts.pdb '" + copy + "' merged.pdb");
    // parts.pdb still equals the base, so bolt going from 12 to 15 is the only change and the
    // merge meets no conflict.
    ASSERT_EQ(merged.exitCode, 0) << merged.err << merged.out;
    // The merged table holds the handheld's change: the install guard lets it through.
    queued = Tabrix("install merged.pdb --route hotsync --user Pat");
    ASSERT_EQ(queued.exitCode, 0) << queued.err;
    SimulatedHandheld third;
    third.databases = second.databases;
    sync = HotSync(third, "--user Pat");
    ASSERT_EQ(sync.exitCode, 0) << sync.err << sync.out;
    EXPECT_NE(sync.out.find("installed: Parts: "), std::string::npos) << sync.out;

    // The next sync sees no change.
    SimulatedHandheld fourth;
    fourth.databases = third.databases;
    sync = HotSync(fourth, "--user Pat");
    ASSERT_EQ(sync.exitCode, 0) << sync.err << sync.out;
    EXPECT_NE(sync.out.find("handheld: Parts: no change on the handheld\n"), std::string::npos)
        << sync.out;
    EXPECT_EQ(Tabrix("diff '" + copy + "' merged.pdb").exitCode, 0);
}

TEST_F(HotSyncCommandTest, FailuresAreNamedAndExitOne) {
    struct Case {
        const char* what;
        std::string userName;
        std::vector<SimFault> faults;
        const char* message;
    };
    const Case cases[] = {
        {"DLP error",
         "Pat",
         {{SimFault::Kind::Error, 0x20, 1, 1}},
         "tabrix: failed: Parts (not fetched: ReadRecord: error 1 (general system error))\n"},
        {"another user",
         "Eve",
         {},
         "tabrix: hotsync: the handheld's user is \"Eve\", not \"Pat\": nothing was fetched or "
         "installed\n"},
        {"dropped",
         "Pat",
         {{SimFault::Kind::Close, 0x16, 1}},
         "tabrix: hotsync: ReadDBList: the handheld closed the connection\n"},
    };
    // Each case gets a new handheld but the same folder, so a copy left by one case would also
    // fail the later ones.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimulatedHandheld handheld;
        handheld.userName = c.userName;
        handheld.faults = c.faults;
        handheld.databases.push_back(SimDatabase::FromPdb(
            PdbBuilder::Table({"Part"}, {}, {{"bolt"}, {"nut"}}).Name("Parts").Build()));
        const CommandResult sync = HotSync(handheld, "--user Pat");
        EXPECT_EQ(sync.exitCode, 1);
        EXPECT_NE(sync.err.find(c.message), std::string::npos) << sync.err;
        EXPECT_FALSE(fs::exists(Data("handheld/Pat/Parts.pdb")));
    }
}

// Exit code 2 is for a command line that cannot be used, 1 for a command that failed. parts.pdb is
// not created here, so the refusal has to come from the arguments. Nothing connects either: a
// hotsync that began to listen would keep the test waiting.
TEST_F(HotSyncCommandTest, UsageErrorsExitTwo) {
    for (const char* arguments :
         {"hotsync extra", "hotsync --listen host:99999", "hotsync --listen ''",
          "install parts.pdb --route desktop --user Pat", "install parts.pdb --route hotsync"}) {
        SCOPED_TRACE(arguments);
        const CommandResult result = Tabrix(arguments);
        EXPECT_EQ(result.exitCode, 2);
        // With position 0, rfind can match only at the start of the text, so this checks the
        // prefix.
        EXPECT_EQ(result.err.rfind("tabrix: ", 0), 0u) << result.err;
    }
}

} // namespace
