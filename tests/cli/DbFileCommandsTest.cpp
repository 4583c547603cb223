// SPDX-License-Identifier: GPL-3.0-or-later
#include "dbfile/DatabaseReader.h"
#include "dbfile/commands/OpenDatabase.h"
#include "support/PdbBuilder.h"
#include "support/RunProgram.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tabrix;

namespace {

using CommandResult = ProgramRun;

// Runs the program named by TABRIX_CLI as a child process and checks its exit code, its two output
// streams and the files it leaves. A test builds its input in the fixture's temporary folder, with
// PdbBuilder or as raw bytes, then calls Tabrix() and compares the result with literal text, with
// bytes read back or with the table reopened through OpenDatabase. Exit code 1 stands for a file
// that cannot be read or written, 2 for wrong arguments. SetUp has to find the program first, and
// skips the test when it does not. Some tests also need more of the system, such as the right to
// mount a disk or the print helper, and skip without it.
class DbFileCommandsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* cli = std::getenv("TABRIX_CLI");
        // An unset and an empty variable count alike. GTEST_SKIP returns from SetUp and the test
        // body does not run, so the tests may take `program` as filled in.
        if (!cli || !*cli) {
            GTEST_SKIP() << "TABRIX_CLI names the tabrix program (CTest sets it)";
        }
        program = cli;
    }
    // No RunOptions are passed, so `folder` is not set as the working folder: the tests name files
    // through folder.File().
    CommandResult Tabrix(const std::vector<std::string>& arguments) {
        return RunProgram(program, arguments);
    }

    std::string program;
    TempFolder folder;
};

TEST_F(DbFileCommandsTest, InfoPrintsTheDatabaseAsOpenReadsIt) {
    // The file's name is UTF-8, while the names inside the table are single bytes: \xE9 and \xFC
    // in the database must come out as the UTF-8 pairs C3 A9 and C3 BC.
    const std::string path = folder.File("caf\xC3\xA9.pdb");
    // The third field has an empty name and is not counted or listed, though it has a width and a
    // cell: three names give "Fields: 2". The second row is shorter than the first and still
    // counts as a record.
    WriteFileBytes(path, PdbBuilder::Table({"Name", "Caf\xE9", ""}, {"60", "4", "160"},
                                           {{"a", "b", "c"}, {"d"}})
                             .Name("Men\xFC")
                             .ModificationSeconds(946681200 + 3723)
                             .Build());
    const CommandResult run = Tabrix({"info", path});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The added 3723 seconds are 3600 + 120 + 3, hence 01:02:03. The stored width 60 is shown as
    // width 69 and length 60, the stored 4 as width 10 and length 9, so neither column simply
    // repeats the stored number for a narrow field.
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
    const CommandResult copy = Tabrix({"copy", source, folder.File("out.pdb")});
    EXPECT_EQ(copy.exitCode, 0) << copy.err;
    // A backup appears when a target is replaced; here out.pdb did not exist before, so no out.pd_
    // may be left.
    EXPECT_FALSE(std::ifstream(folder.File("out.pd_")).good());

    // The copy is opened in this process, so its content is judged by the reader and not by
    // comparing bytes with the source. The first row of TableCells holds the field names.
    TestWorkspace reopened;
    OpenDatabase(reopened.ws, folder.File("out.pdb"));
    EXPECT_EQ(TableCells(reopened.ws),
              (std::vector<std::vector<std::string>>{{"A", "B"}, {"1", "2"}, {"3", ""}}));
    // The stored width 30 becomes 34 on reading. The second field has no stored width, so this
    // checks the field that has one.
    EXPECT_EQ(reopened.ws.document.Grid().ColWidth(1), 34);
    // The source's application info is filled with 'q', so a first byte of 'q' shows that the copy
    // took the block over instead of writing a new one.
    EXPECT_EQ(reopened.ws.document.AppInfo()[0], 'q');
}

// Each case gives the arguments, the exit code and the start of standard error. The last two leave
// out an operand and so expect 2; the others name files that cannot be opened or saved and expect
// 1.
TEST_F(DbFileCommandsTest, FailuresAndUsageErrors) {
    WriteFileBytes(folder.File("other.pdb"), std::string(100, 'x'));
    WriteFileBytes(folder.File("good.pdb"), PdbBuilder::Table({"A"}, {}, {{"x"}}).Build());
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
        std::string err; // its start
    } cases[] = {
        {{"info", folder.File("other.pdb")},
         1,
         "tabrix: " + folder.File("other.pdb") +
             ": cannot be opened\nIt's not a Tabrix database!\n"},
        // A file the system refuses: its name and the system's reason, then the message.
        {{"info", folder.File("none.pdb")},
         1,
         "tabrix: " + folder.File("none.pdb") +
             ": No such file or directory\nThere was an error opening the file."},
        {{"copy", folder.File("good.pdb"), folder.File("no/out.pdb")},
         1,
         "tabrix: " + folder.File("no/out.pdb") +
             ": No such file or directory\nThere was an error in saving the file."},
        {{"info"}, 2, "tabrix: "},
        {{"copy", folder.File("good.pdb")}, 2, "tabrix: "},
    };
    for (const auto& c : cases) {
        const CommandResult run = Tabrix(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments[0];
        // Comparing just the first c.err.size() characters lets a case give "tabrix: " and leave
        // the usage text open. If the program prints less than expected, substr returns the
        // shorter text and the check still fails.
        EXPECT_EQ(run.err.substr(0, c.err.size()), c.err) << c.arguments[0];
        EXPECT_EQ(run.out, "") << c.arguments[0];
    }
}

} // namespace

namespace {

TEST_F(DbFileCommandsTest, InfoEscapesControlCharactersSoNoLineCanBeForged) {
    const std::string path = folder.File("forged.pdb");
    // The first field's name holds a line feed followed by "Records: 0": printed raw, it would
    // look like a line of the report. The tab in the second would add a column in the same way.
    WriteFileBytes(path, PdbBuilder::Table({"A\nRecords: 0", "tab\there"}, {}, {{"x"}})
                             .Name("N\r\x1B[2J\\")
                             .ModificationSeconds(946681200)
                             .Build());
    const CommandResult run = Tabrix({"info", path});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Control characters come out as \n, \r, \t or \x1B. The backslash itself is doubled, so a
    // name that really contains a backslash and an n cannot be mistaken for an escaped line feed.
    EXPECT_EQ(run.out, "Name: N\\r\\x1B[2J\\\\\n"
                       "Date: 2000-01-01 00:00:00\n"
                       "Fields: 2\n"
                       "Records: 1\n"
                       "kind\tnumber\twidth\tlength\tname\n"
                       "field\t1\t69\t60\tA\\nRecords: 0\n"
                       "field\t2\t69\t60\ttab\\there\n");

    // A pipe in place of the file: refused at once with the open error.
    const std::string fifo = folder.File("pipe.pdb");
    // Nothing ever writes to this pipe. A plain blocking open for reading would wait for a writer,
    // and the test would hang instead of failing.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const CommandResult piped = Tabrix({"info", fifo});
    EXPECT_EQ(piped.exitCode, 1);
    EXPECT_EQ(piped.out, "");
    EXPECT_NE(piped.err.find("There was an error opening the file."), std::string::npos);
}

} // namespace

namespace {

TEST_F(DbFileCommandsTest, CopyOntoAFullDiskLeavesTheTargetWhole) {
    TempFolder small;
    // Mounting needs privileges that an ordinary user lacks, so the test is skipped where the call
    // fails. The 64 KiB limit makes the disk run full without touching a real one.
    if (::mount("tmpfs", small.path().c_str(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "cannot mount a tmpfs here";
    }
    // 200 rows of 1000 characters are about 200,000 bytes, some three times the 65,536 the disk
    // holds, so the write must fail partway. The source lies in `folder`, outside the small disk.
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < 200; ++r) {
        rows.push_back({std::string(1000, 'a'), std::to_string(r)});
    }
    const std::string source = folder.File("big.pdb");
    WriteFileBytes(source, PdbBuilder::Table({"A", "B"}, {}, rows).Build());
    const std::string target = small.File("target.pdb");
    WriteFileBytes(target, "previous");
    const CommandResult run = Tabrix({"copy", source, target});
    EXPECT_EQ(run.exitCode, 1);
    // A failed ASSERT here would return at once and leave the disk mounted, because the unmount is
    // the last statement of the test.
    EXPECT_NE(run.err.find("There was an error in saving the file."), std::string::npos);
    EXPECT_EQ(ReadFileBytes(target), "previous");
    // ls -A also lists names that begin with a dot, so this equality fails on a leftover temporary
    // file or backup of whatever name.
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
    const CommandResult run = Tabrix({"print", path, folder.File("list.pdf")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // With no output the loop below would run zero times and the test would pass without having
    // looked at a page.
    ASSERT_FALSE(run.out.empty());
    std::istringstream files(run.out);
    // Standard output names one written file per line, and each must begin with the PDF signature.
    for (std::string file; std::getline(files, file);) {
        EXPECT_EQ(ReadFileBytes(file).substr(0, 5), "%PDF-") << file;
    }

    const CommandResult missing = Tabrix({"print", folder.File("none.pdb"), folder.File("x.pdf")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("There was an error opening the file."), std::string::npos);
}

TEST_F(DbFileCommandsTest, CopyKeepsThePreviousTargetAndNeverWritesOverItsInput) {
    const std::string good = folder.File("good.pdb");
    const std::string other = folder.File("other.pdb");
    WriteFileBytes(good, PdbBuilder::Table({"A"}, {}, {{"x"}}).Build());
    WriteFileBytes(other, PdbBuilder::Table({"B"}, {}, {{"y"}}).Build());
    const std::string out = folder.File("out.pdb");
    ASSERT_EQ(Tabrix({"copy", other, out}).exitCode, 0);
    const std::string first = ReadFileBytes(out);
    const CommandResult again = Tabrix({"copy", good, out});
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(ReadFileBytes(folder.File("out.pd_")), first); // as Save keeps it

    // The input itself, by its name or through a link: refused, the file untouched.
    const std::string before = ReadFileBytes(good);
    ASSERT_EQ(::symlink(good.c_str(), folder.File("link.pdb").c_str()), 0);
    // The link has another path than the input but leads to the same file, so comparing the two
    // names would not be enough to notice it.
    for (const std::string& target : {good, folder.File("link.pdb")}) {
        const CommandResult same = Tabrix({"copy", good, target});
        EXPECT_EQ(same.exitCode, 1);
        // The message gives the target as it was typed, not the file the link resolves to.
        EXPECT_EQ(same.err, "tabrix: " + target + ": IN and OUT are the same file\n");
        EXPECT_EQ(ReadFileBytes(good), before);
        // A good.pd_ would mean that the backup step had already begun before the refusal.
        EXPECT_FALSE(std::ifstream(folder.File("good.pd_")).good());
    }
}

// Copy and export read the records as they write them: a record the read refuses, met after
// others were written, fails as it fails File > Open and leaves the target and its backup as
// they were, nothing else behind.
TEST_F(DbFileCommandsTest, ARefusedRecordPastTheFirstLeavesTheTargetAsItWas) {
    // The explicit lengths in `bytes` matter: the first record starts with a zero byte, and
    // without the 5 the string would end there and be empty.
    const struct {
        const char* what;
        std::uint8_t category;
        std::string bytes;
        std::string message;
    } records[] = {
        {"a record without its header", PdbBuilder::Row, std::string("\0\0z\0\xFF", 5),
         "Error: Get Record"},
        {"a filtered one", PdbBuilder::FilteredRow, "no header", "Error: Get Filtered Record"},
        {"a header cut by the end of the file", PdbBuilder::Row, std::string("\xFF\xFF\xFF\x01", 4),
         "Error: Get Record"},
    };
    // `command` holds the words that come before IN and OUT; the loop adds the two paths.
    const struct {
        std::vector<std::string> command;
        std::string target;
    } commands[] = {
        {{"copy"}, "out.pdb"},
        {{"export"}, "out.csv"},
        {{"export", "--delimiter", "tab"}, "out.txt"},
    };
    for (const auto& record : records) {
        const std::string in = folder.File("broken.pdb");
        // Two good rows stand before the refused record, so the program meets the error after it
        // has had records to write, not at the start.
        WriteFileBytes(in, PdbBuilder::Table({"A"}, {}, {{"x"}, {"y"}})
                               .Record(record.category, record.bytes)
                               .Build());
        for (const auto& command : commands) {
            SCOPED_TRACE(std::string(record.what) + ", " + command.command[0]);
            const std::string out = folder.File(command.target);
            WriteFileBytes(out, "old");
            std::vector<std::string> arguments = command.command;
            arguments.push_back(in);
            arguments.push_back(out);
            const CommandResult run = Tabrix(arguments);
            EXPECT_EQ(run.exitCode, 1);
            // The error names the input, although the command was busy with the target, since
            // reading is what failed.
            EXPECT_EQ(run.err, "tabrix: " + in + ": cannot be opened\n" + record.message + "\n");
            EXPECT_EQ(ReadFileBytes(out), "old");
            std::size_t files = 0;
            for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
                files += entry.is_regular_file() ? 1 : 0;
            }
            EXPECT_EQ(files, 2u); // the input and the target: no backup, no temporary file
            // Each command has another target name. Left in place, out.pdb would be counted in the
            // next turn and make the files 3 instead of 2.
            std::remove(out.c_str());
        }
    }
}

TEST_F(DbFileCommandsTest, AFailedWriteNamesTheFileThatStoodInTheWay) {
    const std::string good = folder.File("good.pdb");
    WriteFileBytes(good, PdbBuilder::Table({"A"}, {}, {{"x"}}).Build());
    const std::string save = "\nThere was an error in saving the file. This may be caused by an "
                             "invalid filename or a full or write protected disk.\n";
    // A name whose backup name cannot exist: written once, then refused for the backup.
    const std::string longName = folder.File(std::string(253, 'n'));
    EXPECT_EQ(Tabrix({"copy", good, longName}).exitCode, 0);
    CommandResult run = Tabrix({"copy", good, longName});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "tabrix: " + longName + ".pd_: File name too long" + save);

    // A folder of the backup's name.
    const std::string out = folder.File("out.pdb");
    WriteFileBytes(out, "previous");
    ::mkdir(folder.File("out.pd_").c_str(), 0755);
    run = Tabrix({"copy", good, out});
    // The path named is that of the folder in the way, not of the target the user gave.
    EXPECT_EQ(run.err, "tabrix: " + folder.File("out.pd_") + ": Is a directory" + save);
    EXPECT_EQ(ReadFileBytes(out), "previous");

    // A loop of links.
    const std::string loop = folder.File("loop.pdb");
    // The link points to its own name, so following it never ends and the system gives up with
    // this error.
    ASSERT_EQ(::symlink("loop.pdb", loop.c_str()), 0);
    run = Tabrix({"copy", good, loop});
    EXPECT_EQ(run.err, "tabrix: " + loop + ": Too many levels of symbolic links" + save);

    // A FIFO as the input.
    const std::string fifo = folder.File("pipe.pdb");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    run = Tabrix({"info", fifo});
    // Just the first line is compared, its line feed included. Without one, npos + 1 is 0, the
    // text compared is empty and the check fails.
    EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1),
              "tabrix: " + fifo + ": not a regular file\n");
    EXPECT_NE(run.err.find("There was an error opening the file."), std::string::npos);
}

TEST_F(DbFileCommandsTest, AReadOnlyTargetIsRefusedAsTheShellRefusesIt) {
    // Root may write anything: the copy runs as an ordinary user where this test is root.
    std::vector<std::string> asUser;
    // Permission bits do not stop root, so the program is then started through setpriv under user
    // and group 65534. That user must be able to reach and run the program file.
    if (::geteuid() == 0) {
        asUser = {"--reuid=65534", "--regid=65534", "--clear-groups", program};
    }
    ::chmod(folder.path().c_str(), 0777);
    const std::string good = folder.File("good.pdb");
    WriteFileBytes(good, PdbBuilder::Table({"A"}, {}, {{"x"}}).Build());
    ::chmod(good.c_str(), 0644);
    const std::string readOnly = folder.File("ro.pdb");
    WriteFileBytes(readOnly, "kept");
    ::chmod(readOnly.c_str(), 0444);
    // The target is given to the user who will run the copy, so the refusal comes from its mode
    // 0444 and not from its owner. The folder is open to everyone, so replacing the file by a
    // rename would have been possible there.
    if (!asUser.empty()) {
        ASSERT_EQ(::chown(readOnly.c_str(), 65534, 65534), 0);
    }
    std::vector<std::string> arguments = asUser;
    // As root the list becomes the setpriv options, the program, then "copy" and its paths;
    // otherwise it is "copy" and its paths alone.
    arguments.insert(arguments.end(), {"copy", good, readOnly});
    const CommandResult run = RunProgram(asUser.empty() ? program : "setpriv", arguments);
    EXPECT_EQ(run.exitCode, 1);
    const std::string& said = run.err;
    EXPECT_EQ(said.substr(0, said.find('\n') + 1), "tabrix: " + readOnly + ": Permission denied\n");
    EXPECT_NE(said.find("There was an error in saving the file."), std::string::npos);
    EXPECT_EQ(ReadFileBytes(readOnly), "kept");
}

TEST_F(DbFileCommandsTest, InfoJsonEscapesDelAndC1Controls) {
    const std::string path = folder.File("c1.pdb");
    // 0x81 and 0x9D stand for no character in Windows-1252: they come out as C1 controls.
    WriteFileBytes(path,
                   PdbBuilder::Table({"A\x7F", "B\x81"}, {}, {{"x"}}).Name("N\x9D\x7F").Build());
    const CommandResult run = Tabrix({"info", "--json", path});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("\"name\": \"N\\u009d\\u007f\""), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"name\": \"A\\u007f\""), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"name\": \"B\\u0081\""), std::string::npos) << run.out;
    // The three checks above look for the escaped forms; this one makes sure that no raw DEL is
    // printed besides them.
    EXPECT_EQ(run.out.find('\x7F'), std::string::npos);
}

} // namespace
