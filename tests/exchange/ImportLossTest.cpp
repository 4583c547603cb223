// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/DelimitedText.h"
#include "exchange/Import.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/wait.h>

using namespace tabrix;

// Characters that Windows-1252 cannot hold become "?" on import, and the import says how
// many and where the first one was.

namespace {

// Checks the count and position that an import reports for characters lost in the conversion to
// Windows-1252. The table of cases goes straight through OpenImportFile and ReadDelimitedFile,
// with no workspace or dialog, and the reported place is compared with the text in the grid. The
// later tests cover records that span several lines and the warning printed by the command-line
// tool.
struct LossCase {
    const char* what;
    std::string bytes;
    // Covers the whole file, while record and field give only the first loss: the UTF-8 case loses
    // one arrow in record 2 and another in record 3, so it expects 2, 2, 2.
    std::size_t count;
    std::int64_t record; // 0: the field names
    std::int64_t field;
    const char* cell; // that cell's text
};

// U+2192 (an arrow) is missing from Windows-1252, U+00E9 (e acute) and U+20AC (euro) are not.
const LossCase LossCases[] = {
    {"nothing lost", "Name,City\r\n\xC3\xA9t\xC3\xA9,\xE2\x82\xAC\r\n", 0, 0, 0, ""},
    {"UTF-8, second record, second field",
     "Name,City\n\"Ann\",Rome\n\"Bob\",\"a\xE2\x86\x92"
     "b\"\nCy,\xE2\x86\x92\n",
     2, 2, 2, "a?b"},
    {"a delimiter inside quotes is no field end", "A,B\r\n\"x,y\xE2\x86\x92\",z\r\n", 1, 1, 1,
     "x,y?"},
    {"in the field names, after empty lines", "\n\nName,\xF0\x9F\x98\x80\nx,y\n", 1, 0, 2, "?"},
    {"UTF-16, first record",
     std::string("\xFF\xFE"
                 "A\0,\0B\0\r\0\n\0x\0\x92\x21",
                 16),
     1, 1, 1, "x?"},
};

TEST(ImportLossTest, LostCharactersAreCountedWithTheFirstRecordAndField) {
    // The Tabrix format and RFC 4180 (import filters 1 and 5) read these files alike.
    for (const int filter : {1, 5}) {
        for (const LossCase& c : LossCases) {
            TempFolder folder;
            WriteFileBytes(folder.File("in.csv"), c.bytes);
            std::optional<ImportSource> source = OpenImportFile(folder.File("in.csv"));
            ASSERT_TRUE(source) << c.what;
            TStringGrid grid;
            const ImportOutcome outcome =
                ReadDelimitedFile(*source, ImportOptionsForFilter(filter), grid);
            ASSERT_EQ(outcome.kind, ImportOutcome::Loaded) << c.what << ", filter " << filter;
            const ImportLoss& lost = outcome.lost;
            EXPECT_EQ(lost.count, c.count) << c.what;
            if (c.count > 0) {
                EXPECT_EQ(lost.record, c.record) << c.what;
                EXPECT_EQ(lost.field, c.field) << c.what;
                // Cell takes the column first, then the row. Row 0 holds the field names and the
                // fields start at column 1, so both numbers serve as indexes unchanged: the loss
                // in the field names is read from Cell(2, 0).
                EXPECT_EQ(grid.Cell(static_cast<int>(c.field), static_cast<int>(c.record)), c.cell)
                    << c.what;
            }
        }
    }
    EXPECT_EQ(ImportLossText({2, 2, 2}),
              "2 characters could not be stored and became ? (the first in record 2, field 2)");
    EXPECT_EQ(ImportLossText({1, 0, 3}),
              "1 character could not be stored and became ? (the first in the field names, "
              "field 3)");
}

TEST(ImportLossTest, Rfc4180CountsRecordsNotLines) {
    // The first record holds a quoted line break: the lost character is in record 2.
    TempFolder folder;
    WriteFileBytes(folder.File("in.csv"), "A,B\r\n\"x\r\ny\",1\r\n2,\"a\r\n\xE2\x86\x92\"\r\n");
    std::optional<ImportSource> source = OpenImportFile(folder.File("in.csv"));
    ASSERT_TRUE(source);
    TStringGrid grid;
    const ImportOutcome outcome = ReadDelimitedFile(*source, ImportOptionsForFilter(5), grid);
    ASSERT_EQ(outcome.kind, ImportOutcome::Loaded) << outcome.message;
    EXPECT_EQ(outcome.lost.count, 1u);
    EXPECT_EQ(outcome.lost.record, 2);
    EXPECT_EQ(outcome.lost.field, 2);
    EXPECT_EQ(grid.Cell(2, 2), "a\r\n?");
}

TEST(ImportLossTest, TheCommandLineToolWarnsAndStillSucceeds) {
    const char* cli = std::getenv("TABRIX_CLI");
    if (!cli || !*cli) {
        GTEST_SKIP() << "TABRIX_CLI is not set";
    }
    TempFolder folder;
    WriteFileBytes(folder.File("in.csv"), "Name,City\nAnn,\xE2\x86\x92\xE2\x86\x92\n");
    // Changing into the folder first lets the tool get a bare file name, which the expected
    // warning repeats. A relative path in TABRIX_CLI would no longer resolve after the cd.
    const std::string command =
        "cd '" + folder.path() + "' && '" + cli + "' import in.csv out.pdb >/dev/null 2>stderr.txt";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, and WEXITSTATUS has a meaning only if the process exited
    // normally.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadFileBytes(folder.File("stderr.txt")),
              "tabrix: in.csv: warning: 2 characters could not be stored and became ? (the "
              "first in record 1, field 2)\n");
    EXPECT_FALSE(ReadFileBytes(folder.File("out.pdb")).empty());
}

} // namespace
