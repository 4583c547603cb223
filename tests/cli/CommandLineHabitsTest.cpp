// SPDX-License-Identifier: GPL-3.0-or-later
#include "dbfile/commands/OpenDatabase.h"
#include "support/PdbBuilder.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

using namespace tabrix;

namespace {

// The habits every command shares: one way to give options, "-" for standard input and
// output, a checked standard output and the file named in every error. Each case runs a
// shell line in a temporary folder where `tabrix` is the program CTest names.
class CommandLineHabitsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* cli = std::getenv("TABRIX_CLI");
        if (!cli || !*cli) {
            GTEST_SKIP() << "TABRIX_CLI names the tabrix program (CTest sets it)";
        }
        tool = cli;
        WriteFileBytes(folder.File("good.pdb"),
                       PdbBuilder::Table({"Name", "Phone"}, {}, {{"Ann", "555"}, {"Bob", ""}})
                           .Name("Phones")
                           .Build());
        WriteFileBytes(folder.File("other.pdb"), std::string(100, 'x'));
    }

    // Runs `line` with standard error in `errors` and, unless the line redirects it itself,
    // standard output in `output`. Returns the exit code of the line.
    int Shell(const std::string& line) {
        const std::string command = "cd '" + folder.path() + "' && tabrix() { '" + tool +
                                    "' \"$@\"; } && { " + line + "; } 2>stderr.txt" +
                                    (line.find('>') == std::string::npos ? " >stdout.txt" : "");
        const int status = std::system(("bash -c '" + Escaped(command) + "'").c_str());
        output = ReadFileBytes(folder.File("stdout.txt"));
        errors = ReadFileBytes(folder.File("stderr.txt"));
        ::unlink(folder.File("stdout.txt").c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    static std::string Escaped(const std::string& text) {
        std::string quoted;
        for (const char c : text) {
            quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        }
        return quoted;
    }
    bool Exists(const std::string& name) { return ::access(folder.File(name).c_str(), F_OK) == 0; }
    std::vector<std::vector<std::string>> CellsOf(const std::string& name) {
        TestWorkspace reopened;
        OpenDatabase(reopened.ws, folder.File(name));
        return TableCells(reopened.ws);
    }

    TempFolder folder;
    std::string tool;
    std::string output;
    std::string errors;
};

const std::vector<std::vector<std::string>> GoodCells = {
    {"Name", "Phone"}, {"Ann", "555"}, {"Bob", ""}};

TEST_F(CommandLineHabitsTest, EveryCommandParsesOptionsTheSameWay) {
    WriteFileBytes(folder.File("in.csv"), "\"A\",\"B\"\r\n\"1\",\"2\"\r\n");
    const struct {
        std::string line;
        int exitCode;
        std::string err; // all of it
    } cases[] = {
        // Unknown options are usage errors, wherever they stand.
        {"tabrix info --bogus good.pdb", 2,
         "tabrix: unknown option '--bogus'\nTry 'tabrix info --help'.\n"},
        {"tabrix print --bogus good.pdb out.pdf", 2,
         "tabrix: unknown option '--bogus'\nTry 'tabrix print --help'.\n"},
        {"tabrix copy good.pdb out.pdb -x", 2,
         "tabrix: unknown option '-x'\nTry 'tabrix copy --help'.\n"},
        {"tabrix install good.pdb --json", 2,
         "tabrix: unknown option '--json'\nTry 'tabrix install --help'.\n"},
        {"tabrix --bogus", 2, "tabrix: unknown option '--bogus'\nTry 'tabrix --help'.\n"},
        {"tabrix", 2, "tabrix: no command given\nTry 'tabrix --help'.\n"},
        {"tabrix bogus", 2, "tabrix: unknown command 'bogus'\nTry 'tabrix --help'.\n"},
        // A flag takes no value; an option with a value needs one.
        {"tabrix info --json=yes good.pdb", 2,
         "tabrix: --json takes no value\nTry 'tabrix info --help'.\n"},
        {"tabrix install good.pdb --user", 2,
         "tabrix: --user needs a value\nTry 'tabrix install --help'.\n"},
        {"tabrix export good.pdb out.csv --eol", 2,
         "tabrix: --eol needs a value\nTry 'tabrix export --help'.\n"},
        // "--" ends the options: what follows is a file, whatever its name.
        {"tabrix info -- good.pdb", 0, ""},
        {"tabrix copy -- good.pdb out.pdb", 0, ""},
        {"tabrix info -- --json", 1,
         "tabrix: --json: No such file or directory\nThere was an error opening the file. This "
         "may caused by an invalid filename or path, or the file may be in use by another "
         "application.\n"},
        // --opt value and --opt=value, before or after the files.
        {"tabrix export --delimiter=semicolon good.pdb semi.csv", 0, ""},
        {"tabrix export good.pdb tab.txt --delimiter tab", 0, ""},
        {"tabrix import in.csv --format=tabrix imported.pdb", 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Shell(c.line), c.exitCode) << c.line;
        EXPECT_EQ(errors, c.err) << c.line;
    }
    EXPECT_EQ(ReadFileBytes(folder.File("semi.csv")),
              "\"Name\";\"Phone\"\r\n\"Ann\";\"555\"\r\n\"Bob\";\"\"\r\n");
    EXPECT_EQ(ReadFileBytes(folder.File("tab.txt")), "Name\tPhone\r\nAnn\t555\r\nBob\t\r\n");
    EXPECT_EQ(CellsOf("out.pdb"), GoodCells);
}

TEST_F(CommandLineHabitsTest, DashIsStandardInputAndOutput) {
    ASSERT_EQ(Shell("tabrix info - <good.pdb"), 0) << errors;
    EXPECT_EQ(output.substr(0, 14), "Name: Phones\nD");

    // Through pipes, which can be neither sized nor rewound.
    ASSERT_EQ(Shell("cat good.pdb | tabrix copy - - | cat >piped.pdb"), 0) << errors;
    EXPECT_EQ(CellsOf("piped.pdb"), GoodCells);
    EXPECT_FALSE(Exists("-"));

    ASSERT_EQ(Shell("tabrix copy - copied.pdb <good.pdb"), 0) << errors;
    EXPECT_EQ(CellsOf("copied.pdb"), GoodCells);

    ASSERT_EQ(Shell("cat good.pdb | tabrix export --format rfc4180 --eol lf - -"), 0) << errors;
    EXPECT_EQ(output, "Name,Phone\nAnn,555\nBob,\n");

    ASSERT_EQ(Shell("printf \"A,B\\r\\n1,2\\r\\n\" | tabrix import --format rfc4180 - - >i.pdb"), 0)
        << errors;
    EXPECT_EQ(CellsOf("i.pdb"), (std::vector<std::vector<std::string>>{{"A", "B"}, {"1", "2"}}));

    // What standard input holds is named as such when it is refused.
    EXPECT_EQ(Shell("tabrix info - <other.pdb"), 1);
    EXPECT_EQ(errors, "tabrix: standard input: cannot be opened\nIt's not a Tabrix database!\n");
}

TEST_F(CommandLineHabitsTest, StandardInputIsReadAsFarAsATableCanNeed) {
    // Streams that never end: what is no database is refused after its header, a database
    // is read to what its header names, and a text to what a table's text can hold. The
    // timeout turns a command that reads on for ever into a failure instead of a hang.
    const struct {
        std::string line;
        int exitCode;
        std::string err; // its start
    } cases[] = {
        {"cat /dev/zero | tabrix info -", 1,
         "tabrix: standard input: cannot be opened\nIt's not a Tabrix database!\n"},
        {"tabrix diff - good.pdb </dev/zero", 2, "tabrix: standard input: cannot be opened\n"},
        {"tabrix merge good.pdb - good.pdb m.pdb </dev/zero", 2,
         "tabrix: standard input: cannot be opened\n"},
        {"cat /dev/zero | tabrix export - out.csv", 1, "tabrix: standard input: cannot be opened"},
        {"(cat good.pdb; cat /dev/zero) | tabrix copy - tail.pdb", 0, ""},
        {"(cat good.pdb; yes) | tabrix info -", 0, ""},
        {"yes | tabrix import - y.pdb", 1,
         "tabrix: standard input: cannot be imported\nImport has found an error with the file."
         "  No Columns were found.  Number of rows exceeds maximum of 50000"},
        {"yes a,b | tabrix import --format rfc4180 - y.pdb", 1,
         "tabrix: standard input: cannot be imported\n"},
        {"cat /dev/zero | tabrix import - z.pdb", 1,
         "tabrix: standard input: cannot be imported\nA line of the text is longer than 80062 "
         "bytes, more than a record of a table can need"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Shell("tabrix() { timeout 300 '" + tool + "' \"$@\"; }; " + c.line), c.exitCode)
            << c.line;
        EXPECT_EQ(errors.substr(0, c.err.size()), c.err) << c.line << ": " << errors;
    }
    EXPECT_EQ(CellsOf("tail.pdb"), GoodCells);
    EXPECT_FALSE(Exists("y.pdb"));
    EXPECT_FALSE(Exists("z.pdb"));
}

TEST_F(CommandLineHabitsTest, ThePaperIsAnyThatThePaperLibraryKnows) {
    EXPECT_EQ(Shell("tabrix print --paper a99 good.pdb p.pdf"), 2);
    EXPECT_EQ(errors.rfind("tabrix: --paper: unknown paper 'a99'; the papers are a4, letter, ", 0),
              0u)
        << errors;
    EXPECT_NE(errors.find(", halfletter, "), std::string::npos) << errors;
    const std::string helper = tool.substr(0, tool.rfind('/') + 1) + "tabrix-print";
    if (::access(helper.c_str(), X_OK) != 0 || std::system("command -v pdfinfo >/dev/null") != 0) {
        return;
    }
    for (const char* line : {"tabrix print --paper halfletter --single-pdf good.pdb p.pdf",
                             "PAPERSIZE=halfletter tabrix print --single-pdf good.pdb p.pdf"}) {
        ASSERT_EQ(Shell(line), 0) << line << ": " << errors;
        ASSERT_EQ(Shell("pdfinfo p.pdf | grep \"Page size\""), 0);
        EXPECT_NE(output.find("396 x 612 pts"), std::string::npos) << line << ": " << output;
    }
}

TEST_F(CommandLineHabitsTest, OutputThatCannotBeWrittenFailsTheCommand) {
    const std::string full = "tabrix: standard output: No space left on device\n";
    WriteFileBytes(folder.File("changed.pdb"),
                   PdbBuilder::Table({"Name", "Phone"}, {}, {{"Ann", "556"}, {"Bob", ""}})
                       .Name("Phones")
                       .Build());
    // A lost output is trouble: 1, or 2 for diff, whose 1 says "the tables differ".
    const struct {
        std::string line;
        int exitCode;
    } cases[] = {
        {"tabrix info good.pdb >/dev/full", 1},
        {"tabrix info --json good.pdb >/dev/full", 1},
        {"tabrix --help >/dev/full", 1},
        {"tabrix copy good.pdb - >/dev/full", 1},
        {"tabrix export good.pdb - >/dev/full", 1},
        {"tabrix -V >/dev/full", 1},
        {"tabrix -v >/dev/full", 1},
        {"tabrix diff good.pdb changed.pdb >/dev/full", 2},
        {"tabrix diff --json good.pdb good.pdb >/dev/full", 2},
        {"tabrix diff good.pdb changed.pdb --help >/dev/full", 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Shell(c.line), c.exitCode) << c.line;
        EXPECT_EQ(errors.substr(0, full.size()), full) << c.line;
    }
    // The editor answers --help and --version the same way, when it is built.
    const std::string editor = tool.substr(0, tool.rfind('/') + 1) + "tabrix-pc";
    if (::access(editor.c_str(), X_OK) == 0) {
        for (const char* option : {"--help", "--version", "-v", "-V"}) {
            const std::string line = "'" + editor + "' " + option;
            EXPECT_EQ(Shell(line + " >/dev/full"), 1) << line;
            EXPECT_EQ(errors, "tabrix-pc: standard output: No space left on device\n") << line;
            EXPECT_EQ(Shell(line), 0) << line;
        }
        Shell("'" + editor + "' -v");
        const std::string editorVersion = output;
        Shell("tabrix -v");
        EXPECT_EQ("tabrix-pc" + output.substr(6), editorVersion);
    }
    // Printing runs its helper, which checks its output the same way.
    const std::string helper = tool.substr(0, tool.rfind('/') + 1) + "tabrix-print";
    if (::access(helper.c_str(), X_OK) == 0) {
        EXPECT_EQ(Shell("tabrix print --single-pdf good.pdb p.pdf >/dev/full"), 1);
        EXPECT_EQ(errors, full);
    }
    // A reader that stops early is no error, whether the signal ends the program or, ignored,
    // the write fails with EPIPE. The pause lets the reader go first.
    for (const std::string line :
         {"(sleep 0.2; tabrix info good.pdb) | true",
          "(trap \"\" PIPE; sleep 0.2; tabrix info good.pdb; echo $? >status.txt) | true"}) {
        Shell(line);
        EXPECT_EQ(errors, "") << line;
    }
    EXPECT_EQ(ReadFileBytes(folder.File("status.txt")), "0\n");
}

TEST_F(CommandLineHabitsTest, ErrorsNameTheFileAndImportMessagesStayOnOneLine) {
    EXPECT_EQ(Shell("tabrix info other.pdb"), 1);
    EXPECT_EQ(errors, "tabrix: other.pdb: cannot be opened\nIt's not a Tabrix database!\n");

    WriteFileBytes(folder.File("abc.csv"), "abc");
    EXPECT_EQ(Shell("tabrix import abc.csv out.pdb"), 1);
    EXPECT_EQ(errors, "tabrix: abc.csv: cannot be imported\n"
                      "Import has found an error with the file.  No Columns were found.  No data "
                      "rows were found.\n");

    // A character Windows-1252 cannot hold: a warning naming the file, and the table imported.
    WriteFileBytes(folder.File("lost.csv"), "\"A\"\r\n\"\xE2\x82\xAC \xE4\xB8\x80\"\r\n");
    EXPECT_EQ(Shell("tabrix import lost.csv lost.pdb"), 0);
    EXPECT_EQ(errors.substr(0, 26), "tabrix: lost.csv: warning:");
    EXPECT_NE(errors.find("(the first in record 1, field 1)"), std::string::npos) << errors;
    EXPECT_EQ(errors.find('\n'), errors.size() - 1) << errors;
}

TEST_F(CommandLineHabitsTest, NoBackupReplacesTheTargetAlone) {
    for (const char* command : {"export good.pdb out.csv", "copy good.pdb out.pdb"}) {
        const std::string line = std::string("tabrix ") + command + " --no-backup";
        ASSERT_EQ(Shell(line), 0) << errors;
        ASSERT_EQ(Shell(line), 0) << errors;
    }
    WriteFileBytes(folder.File("in.csv"), "\"A\"\r\n\"1\"\r\n");
    ASSERT_EQ(Shell("tabrix import --no-backup in.csv in.pdb"), 0) << errors;
    ASSERT_EQ(Shell("tabrix import --no-backup in.csv in.pdb"), 0) << errors;
    EXPECT_FALSE(Exists("out.CS_"));
    EXPECT_FALSE(Exists("out.pd_"));
    EXPECT_FALSE(Exists("in.pd_"));
    EXPECT_EQ(CellsOf("out.pdb"), GoodCells);

    // Without it, the export keeps the file it replaced.
    ASSERT_EQ(Shell("tabrix export good.pdb out.csv"), 0) << errors;
    EXPECT_TRUE(Exists("out.CS_"));
}

} // namespace
