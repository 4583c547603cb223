// SPDX-License-Identifier: GPL-3.0-or-later
#include "dbfile/DatabaseReader.h"
#include "dbfile/commands/OpenDatabase.h"
#include "support/PdbBuilder.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tabrix;

namespace {

struct CommandResult {
    int exitCode;
    std::string out, err;
};

class DbFileCommandsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* cli = std::getenv("TABRIX_CLI");
        if (!cli || !*cli) {
            GTEST_SKIP() << "TABRIX_CLI names the tabrix program (CTest sets it)";
        }
        program = cli;
    }
    CommandResult Tabrix(const std::string& arguments) {
        const std::string out = folder.File("stdout"), err = folder.File("stderr");
        const std::string command =
            "'" + program + "' " + arguments + " >'" + out + "' 2>'" + err + "'";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFileBytes(out),
                ReadFileBytes(err)};
    }
    std::string Quoted(const std::string& path) { return "'" + path + "'"; }

    std::string program;
    TempFolder folder;
};

TEST_F(DbFileCommandsTest, InfoPrintsTheDatabaseAsOpenReadsIt) {
    const std::string path = folder.File("caf\xC3\xA9.pdb");
    WriteFileBytes(path, PdbBuilder::Table({"Name", "Caf\xE9", ""}, {"60", "4", "160"},
                                           {{"a", "b", "c"}, {"d"}})
                             .Name("Men\xFC")
                             .ModificationSeconds(946681200 + 3723)
                             .Build());
    const CommandResult run = Tabrix("info " + Quoted(path));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Name: Men\xC3\xBC\n"
                       "Date: 2000-01-01 01:02:03\n"
                       "Fields: 2\n"
                       "Records: 2\n"
                       "kind\tnumber\twidth\tlength\tname\n"
                       "field\t1\t69\t60\tName\n"
                       "field\t2\t10\t9\tCaf\xC3\xA9\n");
    EXPECT_EQ(run.err, "");
}

TEST_F(DbFileCommandsTest, CopyWritesTheTableAgain) {
    const std::string source = folder.File("in.pdb");
    WriteFileBytes(source, PdbBuilder::Table({"A", "B"}, {"30"}, {{"1", "2"}, {"3", ""}})
                               .AppInfo(std::string(426, 'q'))
                               .Build());
    const CommandResult copy =
        Tabrix("copy " + Quoted(source) + " " + Quoted(folder.File("out.pdb")));
    EXPECT_EQ(copy.exitCode, 0) << copy.err;
    EXPECT_FALSE(std::ifstream(folder.File("out.pd_")).good());

    TestWorkspace reopened;
    OpenDatabase(reopened.ws, folder.File("out.pdb"));
    EXPECT_EQ(TableCells(reopened.ws),
              (std::vector<std::vector<std::string>>{{"A", "B"}, {"1", "2"}, {"3", ""}}));
    EXPECT_EQ(reopened.ws.StringGrid.ColWidth(1), 34);
    EXPECT_EQ(reopened.ws.AppInfo[0], 'q');
}

TEST_F(DbFileCommandsTest, FailuresAndUsageErrors) {
    WriteFileBytes(folder.File("other.pdb"), std::string(100, 'x'));
    WriteFileBytes(folder.File("good.pdb"), PdbBuilder::Table({"A"}, {}, {{"x"}}).Build());
    const struct {
        std::string arguments;
        int exitCode;
        std::string err; // its start
    } cases[] = {
        {"info " + Quoted(folder.File("other.pdb")), 1,
         "tabrix: " + folder.File("other.pdb") +
             ": cannot be opened\nIt's not a Tabrix database!\n"},
        // A file the system refuses: its name and the system's reason, then the message.
        {"info " + Quoted(folder.File("none.pdb")), 1,
         "tabrix: " + folder.File("none.pdb") +
             ": No such file or directory\nThere was an error opening the file."},
        {"copy " + Quoted(folder.File("good.pdb")) + " " + Quoted(folder.File("no/out.pdb")), 1,
         "tabrix: " + folder.File("no/out.pdb") +
             ": No such file or directory\nThere was an error in saving the file."},
        {"info", 2, "tabrix: "},
        {"copy " + Quoted(folder.File("good.pdb")), 2, "tabrix: "},
    };
    for (const auto& c : cases) {
        const CommandResult run = Tabrix(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments;
        EXPECT_EQ(run.err.substr(0, c.err.size()), c.err) << c.arguments;
        EXPECT_EQ(run.out, "") << c.arguments;
    }
}

} // namespace

namespace {

TEST_F(DbFileCommandsTest, InfoEscapesControlCharactersSoNoLineCanBeForged) {
    const std::string path = folder.File("forged.pdb");
    WriteFileBytes(path, PdbBuilder::Table({"A\nRecords: 0", "tab\there"}, {}, {{"x"}})
                             .Name("N\r\x1B[2J\\")
                             .ModificationSeconds(946681200)
                             .Build());
    const CommandResult run = Tabrix("info " + Quoted(path));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Name: N\\r\\x1B[2J\\\\\n"
                       "Date: 2000-01-01 00:00:00\n"
                       "Fields: 2\n"
                       "Records: 1\n"
                       "kind\tnumber\twidth\tlength\tname\n"
                       "field\t1\t69\t60\tA\\nRecords: 0\n"
                       "field\t2\t69\t60\ttab\\there\n");

    // A pipe in place of the file: refused at once with the open error.
    const std::string fifo = folder.File("pipe.pdb");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const CommandResult piped = Tabrix("info " + Quoted(fifo));
    EXPECT_EQ(piped.exitCode, 1);
    EXPECT_EQ(piped.out, "");
    EXPECT_NE(piped.err.find("There was an error opening the file."), std::string::npos);
}

} // namespace

namespace {

TEST_F(DbFileCommandsTest, CopyOntoAFullDiskLeavesTheTargetWhole) {
    TempFolder small;
    if (::mount("tmpfs", small.path().c_str(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "cannot mount a tmpfs here";
    }
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < 200; ++r) {
        rows.push_back({std::string(1000, 'a'), std::to_string(r)});
    }
    const std::string source = folder.File("big.pdb");
    WriteFileBytes(source, PdbBuilder::Table({"A", "B"}, {}, rows).Build());
    const std::string target = small.File("target.pdb");
    WriteFileBytes(target, "previous");
    const CommandResult run = Tabrix("copy " + Quoted(source) + " " + Quoted(target));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("There was an error in saving the file."), std::string::npos);
    EXPECT_EQ(ReadFileBytes(target), "previous");
    EXPECT_EQ(std::system(("test \"$(ls -A '" + small.path() + "')\" = target.pdb").c_str()), 0);
    ::umount2(small.path().c_str(), MNT_DETACH);
}

} // namespace

namespace {

TEST_F(DbFileCommandsTest, PrintWritesThePagesThroughItsHelper) {
    // Only printing needs Qt: tabrix leaves it to the helper built beside it.
    const std::string helper = program.substr(0, program.rfind('/') + 1) + "tabrix-print";
    if (::access(helper.c_str(), X_OK) != 0) {
        GTEST_SKIP() << "this tabrix was built without Qt";
    }
    const std::string path = folder.File("list.pdb");
    WriteFileBytes(path, PdbBuilder::Table({"Name", "Phone"}, {}, {{"Ann", "555"}}).Build());
    const CommandResult run =
        Tabrix("print " + Quoted(path) + " " + Quoted(folder.File("list.pdf")));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    ASSERT_FALSE(run.out.empty());
    std::istringstream files(run.out);
    for (std::string file; std::getline(files, file);) {
        EXPECT_EQ(ReadFileBytes(file).substr(0, 5), "%PDF-") << file;
    }

    const CommandResult missing =
        Tabrix("print " + Quoted(folder.File("none.pdb")) + " " + Quoted(folder.File("x.pdf")));
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("There was an error opening the file."), std::string::npos);
}

} // namespace
