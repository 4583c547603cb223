// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/NewDatabase.h"
#include "support/ScriptedPlatform.h"
#include "table/commands/NewTable.h"

#include <gtest/gtest.h>

using namespace tabrix;

namespace {

struct CheckCase {
    const char* name;
    const char* rows;
    const char* cols;
    const char* message; // nullptr: accepted
};

TEST(NewDatabase, ChecksRunInTheirOrderAndStopAtTheFirstFailure) {
    const std::string name31(31, 'n');
    const std::string name32(32, 'n');
    const CheckCase cases[] = {
        {name31.c_str(), "5", "5", nullptr},
        {name32.c_str(), "0", "0", "Please use 1 - 31 characters for the database name."},
        {"", "5", "5", "Please use 1 - 31 characters for the database name."},
        {"x", "0", "5", "Please use 1 - 50000 rows."},
        {"x", "50001", "5", "Please use 1 - 50000 rows."},
        {"x", "50000", "20", nullptr},
        {"x", "5", "0", "Please use 1 - 20 columns."},
        {"x", "5", "21", "Please use 1 - 20 columns."},
        {"x", "0", "21", "Please use 1 - 50000 rows."}, // rows before columns
        {"x", "", "5", "Please use a numerical value."},
        {"x", "5", "", "Please use a numerical value."},
        {"x", "5 ", "5", "Please use a numerical value."},
        {"x", "99999999999", "5", "Please use a numerical value."},
        {"x", "$10", "  2", nullptr},
    };
    for (const CheckCase& c : cases) {
        TestWorkspace t;
        const bool accepted = CreateNewTable(t.ws, c.name, c.rows, c.cols);
        EXPECT_EQ(accepted, c.message == nullptr) << c.name << "/" << c.rows << "/" << c.cols;
        if (c.message) {
            ASSERT_EQ(t.platform.messages.size(), 1u);
            EXPECT_EQ(t.platform.messages[0].text, c.message);
            EXPECT_EQ(t.platform.messages[0].caption, "Error");
            EXPECT_EQ(t.platform.messages[0].flags, unsigned(MB_ICONERROR));
            EXPECT_TRUE(t.ws.DB.Name.empty());
        } else {
            EXPECT_TRUE(t.platform.messages.empty());
        }
    }
}

TEST(NewDatabase, FileNameReplacesReservedCharactersAndTheExtension) {
    EXPECT_EQ(NewDatabaseFileName("Sales: 2/3 <new>?"), "Sales_ 2_3 _new__.pdb");
    EXPECT_EQ(NewDatabaseFileName("my.list"), "my.pdb");
    EXPECT_EQ(NewDatabaseFileName("New"), "New.pdb");
    EXPECT_EQ(NewDatabaseFileName("a\"b*c\\d|e"), "a_b_c_d_e.pdb");
    EXPECT_EQ(NewDatabaseFileName("caf\xE9 v1.2"), "caf\xE9 v1.pdb");
}

TEST(NewDatabase, BuildsExactlyTheNewTableOverALargerOne) {
    TestWorkspace t;
    FillTable(t.ws, {{"a", "b", "c"}, {"1", "2", "3"}, {"4", "5", "6"}});
    t.ws.StringGrid.SetColCount(21);
    t.ws.StringGrid.SetRowCount(501);
    t.ws.StringGrid.SetCell(20, 500, "old");
    t.ws.StringGrid.SetColWidth(2, 99);
    t.ws.DB.Modified = true;
    ASSERT_TRUE(CreateNewTable(t.ws, "Sales: 2/3", "3", "2"));
    OpenNewTable(t.ws);
    const std::vector<std::vector<std::string>> expected = {
        {"Field 1", "Field 2"}, {"", ""}, {"", ""}, {"", ""}};
    EXPECT_EQ(TableCells(t.ws), expected);
    EXPECT_EQ(t.ws.StringGrid.Cell(0, 3), "0003");
    EXPECT_EQ(t.ws.StringGrid.ColWidth(0), 34);
    EXPECT_EQ(t.ws.StringGrid.ColWidth(2), 60);
    EXPECT_EQ(t.ws.StringGrid.Col(), 1);
    EXPECT_EQ(t.ws.StringGrid.Row(), 1);
    EXPECT_EQ(t.ws.DB.Name, "Sales: 2/3");
    EXPECT_EQ(t.ws.DB.FileName, "Sales_ 2_3.pdb");
    EXPECT_EQ(t.ws.DB.Date, t.platform.now);
    EXPECT_FALSE(t.ws.DB.Modified);
    EXPECT_TRUE(t.ws.DocumentOpen);
    EXPECT_EQ(t.shell.states, std::vector<bool>{true});
}

} // namespace
