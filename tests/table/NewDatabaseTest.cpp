// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/NewDatabase.h"
#include "support/ScriptedPlatform.h"
#include "table/commands/NewTable.h"

#include <gtest/gtest.h>

using namespace tabrix;

namespace {

// Checks how a new table is validated, how its file name is formed and how it is built. The
// validation cases lie in one array, and a parameterized test runs each in a fresh workspace,
// comparing the single error message or its absence. The last test goes through both steps in
// their order: CreateNewTable accepts the input, then OpenNewTable puts the new table in place of
// the old one.
struct CheckCase {
    const char* row;
    std::string name;
    const char* rows;
    const char* cols;
    const char* message; // nullptr: accepted
};

// Limits are tested on both sides, such as 31 and 32 characters or 50000 and 50001 rows. Cases
// with two bad values fix the order of the checks: a name of 32 characters with 0 rows must
// complain about the name.
const CheckCase CheckCases[] = {
    {"LongestNameAccepted", std::string(31, 'n'), "5", "5", nullptr},
    {"NameTooLongCheckedFirst", std::string(32, 'n'), "0", "0",
     "Please use 1 - 31 characters for the database name."},
    {"EmptyName", "", "5", "5", "Please use 1 - 31 characters for the database name."},
    {"NoRows", "x", "0", "5", "Please use 1 - 50000 rows."},
    {"TooManyRows", "x", "50001", "5", "Please use 1 - 50000 rows."},
    {"MostRowsAndColumnsAccepted", "x", "50000", "20", nullptr},
    {"NoColumns", "x", "5", "0", "Please use 1 - 20 columns."},
    {"TooManyColumns", "x", "5", "21", "Please use 1 - 20 columns."},
    {"RowsCheckedBeforeColumns", "x", "0", "21", "Please use 1 - 50000 rows."},
    {"EmptyRows", "x", "", "5", "Please use a numerical value."},
    {"EmptyColumns", "x", "5", "", "Please use a numerical value."},
    {"TrailingBlankInRows", "x", "5 ", "5", "Please use a numerical value."},
    {"RowsBeyondAnInteger", "x", "99999999999", "5", "Please use a numerical value."},
    {"HexRowsAndLeadingBlanksAccepted", "x", "$10", "  2", nullptr},
};

class NewTableCheck : public testing::TestWithParam<CheckCase> {};

// A null message means the input must be accepted without any message. A refusal must show exactly
// one, even when several values are bad, and leave the document without a name.
TEST_P(NewTableCheck, RunsInItsOrderAndStopsAtTheFirstFailure) {
    const CheckCase& c = GetParam();
    TestWorkspace t;
    const bool accepted = CreateNewTable(t.ws, c.name, c.rows, c.cols);
    EXPECT_EQ(accepted, c.message == nullptr);
    if (c.message) {
        ASSERT_EQ(t.platform.messages.size(), 1u);
        EXPECT_EQ(t.platform.messages[0].text, c.message);
        EXPECT_EQ(t.platform.messages[0].caption, "Error");
        EXPECT_EQ(t.platform.messages[0].flags, unsigned(MB_ICONERROR));
        EXPECT_TRUE(t.ws.document.Name().empty());
    } else {
        EXPECT_TRUE(t.platform.messages.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(NewDatabase, NewTableCheck, testing::ValuesIn(CheckCases),
                         [](const testing::TestParamInfo<CheckCase>& paramInfo) {
                             // GoogleTest builds the test's name from this, so each row needs a
                             // unique text of letters and digits only.
                             return std::string(paramInfo.param.row);
                         });

TEST(NewDatabase, FileNameReplacesReservedCharactersAndTheExtension) {
    // Each reserved character becomes one underscore, so ">?" gives two, while blanks stay.
    EXPECT_EQ(NewDatabaseFileName("Sales: 2/3 <new>?"), "Sales_ 2_3 _new__.pdb");
    EXPECT_EQ(NewDatabaseFileName("my.list"), "my.pdb");
    EXPECT_EQ(NewDatabaseFileName("New"), "New.pdb");
    EXPECT_EQ(NewDatabaseFileName("a\"b*c\\d|e"), "a_b_c_d_e.pdb");
    // The text from the last dot on counts as an extension, so ".2" is lost. The byte outside
    // ASCII is kept.
    EXPECT_EQ(NewDatabaseFileName("caf\xE9 v1.2"), "caf\xE9 v1.pdb");
}

TEST(NewDatabase, BuildsExactlyTheNewTableOverALargerOne) {
    TestWorkspace t;
    FillTable(t.ws, {{"a", "b", "c"}, {"1", "2", "3"}, {"4", "5", "6"}});
    t.ws.document.Grid().SetColCount(21);
    t.ws.document.Grid().SetRowCount(501);
    // The column comes first: this is the last cell of a grid of 21 columns and 501 rows, far
    // outside the new table.
    t.ws.document.Grid().SetCell(20, 500, "old");
    t.ws.document.Grid().SetColWidth(2, 99);
    // Without this, the later check that the new table is unmodified would prove little.
    t.ws.document.MarkUnsaved();
    ASSERT_TRUE(CreateNewTable(t.ws, "Sales: 2/3", "3", "2"));
    OpenNewTable(t.ws);
    // Three rows and two columns were asked for; the row of field names comes on top of the three.
    const std::vector<std::vector<std::string>> expected = {
        {"Field 1", "Field 2"}, {"", ""}, {"", ""}, {"", ""}};
    EXPECT_EQ(TableCells(t.ws), expected);
    EXPECT_EQ(t.ws.document.Grid().Cell(0, 3), "0003");
    EXPECT_EQ(t.ws.document.Grid().ColWidth(0), 34);
    // The width of 99 set on the old table must not survive.
    EXPECT_EQ(t.ws.document.Grid().ColWidth(2), 60);
    EXPECT_EQ(t.ws.document.Grid().Col(), 1);
    EXPECT_EQ(t.ws.document.Grid().Row(), 1);
    EXPECT_EQ(t.ws.document.Name(), "Sales: 2/3");
    EXPECT_EQ(t.ws.document.FileName(), "Sales_ 2_3.pdb");
    EXPECT_EQ(t.ws.document.Date(), t.platform.now);
    EXPECT_FALSE(t.ws.document.Modified());
    EXPECT_TRUE(t.ws.document.IsOpen());
    EXPECT_EQ(t.shell.states, std::vector<bool>{true});
}

} // namespace
