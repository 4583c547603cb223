// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/commands/RowColumnOps.h"

#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

using namespace tabrix;

namespace {

using Table = std::vector<std::vector<std::string>>;

// Three fields with widths 30, 40, 50 and three records; the cursor on [2, 2].
void FillSmall(Workspace& ws) {
    FillTable(ws, {{"A", "B", "C"}, {"a1", "b1", "c1"}, {"a2", "b2", "c2"}, {"a3", "b3", "c3"}});
    for (int c = 1; c <= 3; ++c) {
        ws.StringGrid.SetColWidth(c, 20 + 10 * c);
    }
    ws.StringGrid.SetCol(2);
    ws.StringGrid.SetRow(2);
}

std::vector<int> Widths(const TStringGrid& grid) {
    std::vector<int> widths;
    for (int c = 0; c < grid.ColCount(); ++c) {
        widths.push_back(grid.ColWidth(c));
    }
    return widths;
}

std::vector<std::string> Numbers(const TStringGrid& grid) {
    std::vector<std::string> numbers;
    for (int r = 1; r < grid.RowCount(); ++r) {
        numbers.emplace_back(grid.Cell(0, r));
    }
    return numbers;
}

// The hourglass was shown once and is off again.
void ExpectHourglassShownAndReset(const ScriptedPlatform& platform) {
    EXPECT_FALSE(platform.hourglass);
    EXPECT_EQ(platform.hourglassChanges, 2);
}

} // namespace

TEST(RowColumnOps, RefusalsAtTheLimitsChangeNothing) {
    struct Case {
        const char* name;
        void (*operation)(Session&);
        int fields;
        int records;
        const char* message;
    };
    const Case cases[] = {
        {"append row", AppendRow, 2, 50000, "You can\xB4t have more than 50000 records"},
        {"insert row", InsertRow, 2, 50000, "You can\xB4t have more than 50000 records"},
        {"append column", AppendColumn, 20, 3, "You can\xB4t have more than 20 columns in Tabrix!"},
        {"insert column", InsertColumn, 20, 3, "You can\xB4t have more than 20 columns in Tabrix"},
        {"delete row", DeleteRow, 3, 1, "You can\xB4t delete the first row!"},
        {"delete column", DeleteColumn, 1, 3, "You can\xB4t delete the first column!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorkspace t;
        TStringGrid& grid = t.ws.StringGrid;
        grid.SetColCount(c.fields + 1);
        grid.SetRowCount(c.records + 1);
        grid.SetCell(1, 1, "kept");
        const auto revision = grid.Revision();
        c.operation(t.ws);
        ASSERT_EQ(t.platform.messages.size(), 1u);
        EXPECT_EQ(t.platform.messages[0].text, c.message);
        EXPECT_EQ(t.platform.messages[0].caption, "Information");
        EXPECT_EQ(t.platform.messages[0].flags, unsigned{MB_ICONERROR});
        EXPECT_EQ(grid.Revision(), revision);
        EXPECT_EQ(grid.ColCount(), c.fields + 1);
        EXPECT_EQ(grid.RowCount(), c.records + 1);
        EXPECT_FALSE(t.ws.DB.Modified);
        EXPECT_EQ(t.platform.hourglassChanges, 0);
    }
}

TEST(RowColumnOps, DeletionsAskFirstAndNoKeepsEverything) {
    struct Case {
        const char* name;
        void (*operation)(Session&);
        const char* question;
    };
    const Case cases[] = {
        {"row", DeleteRow, "Do you really want to delete the selected row?"},
        {"column", DeleteColumn, "Do you really want to delete the selected column?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorkspace t;
        FillSmall(t.ws);
        const Table before = TableCells(t.ws);
        t.platform.answers = {IDNO};
        c.operation(t.ws);
        ASSERT_EQ(t.platform.messages.size(), 1u);
        EXPECT_EQ(t.platform.messages[0].text, c.question);
        EXPECT_EQ(t.platform.messages[0].caption, "Confirm");
        EXPECT_EQ(t.platform.messages[0].flags, unsigned{MB_ICONQUESTION | MB_YESNO});
        EXPECT_EQ(TableCells(t.ws), before);
        EXPECT_FALSE(t.ws.DB.Modified);
        EXPECT_EQ(t.platform.hourglassChanges, 0);
    }
}

TEST(RowColumnOps, AppendRowReachesTheLastRecordNumberAndMovesTheCursorThere) {
    TestWorkspace t;
    TStringGrid& grid = t.ws.StringGrid;
    grid.SetColCount(4);
    grid.SetRowCount(50000); // 49999 records
    grid.SetCol(3);
    AppendRow(t.ws);
    EXPECT_EQ(grid.RowCount(), 50001);
    EXPECT_EQ(grid.Cell(0, 50000), "50000");
    EXPECT_EQ(grid.Row(), 50000);
    EXPECT_EQ(grid.Col(), 1);
    for (int c = 1; c < 4; ++c) {
        EXPECT_EQ(grid.Cell(c, 50000), "");
    }
    EXPECT_TRUE(t.ws.DB.Modified);
    ExpectHourglassShownAndReset(t.platform);
    EXPECT_TRUE(t.platform.messages.empty());
}

TEST(RowColumnOps, InsertRowOpensAnEmptyRecordUnderTheCursor) {
    TestWorkspace t;
    FillTable(t.ws, {{"A", "B"}, {"x", "y"}});
    t.ws.StringGrid.SetCol(2);
    InsertRow(t.ws);
    EXPECT_EQ(TableCells(t.ws), (Table{{"A", "B"}, {"", ""}, {"x", "y"}}));
    EXPECT_EQ(Numbers(t.ws.StringGrid), (std::vector<std::string>{"0001", "0002"}));
    EXPECT_EQ(t.ws.StringGrid.Row(), 1);
    EXPECT_EQ(t.ws.StringGrid.Col(), 2);
    EXPECT_TRUE(t.ws.DB.Modified);
    ExpectHourglassShownAndReset(t.platform);

    TestWorkspace middle;
    FillSmall(middle.ws);
    InsertRow(middle.ws);
    EXPECT_EQ(TableCells(middle.ws), (Table{{"A", "B", "C"},
                                            {"a1", "b1", "c1"},
                                            {"", "", ""},
                                            {"a2", "b2", "c2"},
                                            {"a3", "b3", "c3"}}));
    EXPECT_EQ(Numbers(middle.ws.StringGrid),
              (std::vector<std::string>{"0001", "0002", "0003", "0004"}));
}

TEST(RowColumnOps, DeleteRowRemovesOnlyTheCurrentRecord) {
    struct Case {
        int row;
        Table expected;
        int rowAfter;
    };
    const Case cases[] = {
        {2, {{"A", "B", "C"}, {"a1", "b1", "c1"}, {"a3", "b3", "c3"}}, 2},
        {3, {{"A", "B", "C"}, {"a1", "b1", "c1"}, {"a2", "b2", "c2"}}, 2}, // the last one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        TestWorkspace t;
        FillSmall(t.ws);
        t.ws.StringGrid.SetRow(c.row);
        DeleteRow(t.ws);
        EXPECT_EQ(TableCells(t.ws), c.expected);
        EXPECT_EQ(Numbers(t.ws.StringGrid), (std::vector<std::string>{"0001", "0002"}));
        EXPECT_EQ(t.ws.StringGrid.Row(), c.rowAfter);
        EXPECT_EQ(t.ws.StringGrid.Col(), 2);
        EXPECT_TRUE(t.ws.DB.Modified);
        ExpectHourglassShownAndReset(t.platform);
    }
}

TEST(RowColumnOps, AppendColumnAddsANamedSixtyPixelFieldAndGoesToItsFirstRecord) {
    TestWorkspace t;
    FillSmall(t.ws);
    AppendColumn(t.ws);
    EXPECT_EQ(TableCells(t.ws), (Table{{"A", "B", "C", "Field 4"},
                                       {"a1", "b1", "c1", ""},
                                       {"a2", "b2", "c2", ""},
                                       {"a3", "b3", "c3", ""}}));
    EXPECT_EQ(Widths(t.ws.StringGrid), (std::vector<int>{34, 30, 40, 50, 60}));
    EXPECT_EQ(t.ws.StringGrid.Col(), 4);
    EXPECT_EQ(t.ws.StringGrid.Row(), 1);
    EXPECT_TRUE(t.ws.DB.Modified);
    ExpectHourglassShownAndReset(t.platform);
}

TEST(RowColumnOps, InsertColumnShiftsNamesCellsAndWidthsRight) {
    TestWorkspace t;
    FillSmall(t.ws);
    InsertColumn(t.ws);
    EXPECT_EQ(TableCells(t.ws), (Table{{"A", "Field 2", "B", "C"},
                                       {"a1", "", "b1", "c1"},
                                       {"a2", "", "b2", "c2"},
                                       {"a3", "", "b3", "c3"}}));
    EXPECT_EQ(Widths(t.ws.StringGrid), (std::vector<int>{34, 30, 60, 40, 50}));
    EXPECT_EQ(t.ws.StringGrid.Col(), 2);
    EXPECT_EQ(t.ws.StringGrid.Row(), 2);
    EXPECT_TRUE(t.ws.DB.Modified);
    ExpectHourglassShownAndReset(t.platform);
}

TEST(RowColumnOps, DeleteColumnTakesNameCellsAndWidthAlong) {
    struct Case {
        int col;
        Table expected;
        std::vector<int> widths;
        int colAfter;
    };
    const Case cases[] = {
        {2, {{"A", "C"}, {"a1", "c1"}, {"a2", "c2"}, {"a3", "c3"}}, {34, 30, 50}, 2},
        {3, {{"A", "B"}, {"a1", "b1"}, {"a2", "b2"}, {"a3", "b3"}}, {34, 30, 40}, 2},
        {1, {{"B", "C"}, {"b1", "c1"}, {"b2", "c2"}, {"b3", "c3"}}, {34, 40, 50}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.col);
        TestWorkspace t;
        FillSmall(t.ws);
        t.ws.StringGrid.SetCol(c.col);
        DeleteColumn(t.ws);
        EXPECT_EQ(TableCells(t.ws), c.expected);
        EXPECT_EQ(Widths(t.ws.StringGrid), c.widths);
        EXPECT_EQ(t.ws.StringGrid.Col(), c.colAfter);
        EXPECT_EQ(t.ws.StringGrid.Row(), 2);
        EXPECT_TRUE(t.ws.DB.Modified);
        ExpectHourglassShownAndReset(t.platform);
    }
}

TEST(RowColumnOps, RenumberRowsResetsTheHourglassEvenWhenTheCallerSetIt) {
    TestWorkspace t;
    FillSmall(t.ws);
    t.platform.SetHourglass(true);
    RenumberRows(t.ws);
    EXPECT_FALSE(t.platform.hourglass);
    EXPECT_EQ(Numbers(t.ws.StringGrid), (std::vector<std::string>{"0001", "0002", "0003"}));
    EXPECT_FALSE(t.ws.DB.Modified);
}

TEST(RowColumnOps, DraggingARowMovesTheRecordAndTheCursorFollowsItsRecord) {
    struct Case {
        int from, to, cursor, cursorAfter;
    };
    // Rows 1 ... 6 hold records r1 ... r6.
    const Case cases[] = {
        {5, 2, 5, 2},               // the dragged record itself
        {5, 2, 3, 4},               // a record the drag pushes down
        {5, 2, 1, 1},               // a record outside the drag
        {5, 2, 6, 6}, {2, 5, 4, 3}, // a record the drag pulls up
        {2, 5, 2, 5}, {6, 1, 6, 1}, // bottom to top
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " cursor " << c.cursor);
        TestWorkspace t;
        FillTable(t.ws, {{"F", "G"},
                         {"r1", "1"},
                         {"r2", "2"},
                         {"r3", "3"},
                         {"r4", "4"},
                         {"r5", "5"},
                         {"r6", "6"}});
        TStringGrid& grid = t.ws.StringGrid;
        grid.SetRow(c.cursor);
        grid.SetCol(2);
        const std::string cursorRecord(grid.Cell(1, c.cursor));
        const std::string dragged(grid.Cell(1, c.from));
        MoveRecord(t.ws, c.from, c.to);
        EXPECT_EQ(grid.Cell(1, c.to), dragged);
        EXPECT_EQ(grid.Row(), c.cursorAfter);
        EXPECT_EQ(grid.Col(), 2);
        EXPECT_EQ(grid.Cell(1, grid.Row()), cursorRecord);
        EXPECT_EQ(Numbers(grid),
                  (std::vector<std::string>{"0001", "0002", "0003", "0004", "0005", "0006"}));
        EXPECT_EQ(grid.Cell(1, 0), "F");
        EXPECT_TRUE(t.ws.DB.Modified);
        ExpectHourglassShownAndReset(t.platform);
    }

    TestWorkspace t;
    FillSmall(t.ws);
    MoveRecord(t.ws, 3, 1);
    EXPECT_EQ(TableCells(t.ws),
              (Table{{"A", "B", "C"}, {"a3", "b3", "c3"}, {"a1", "b1", "c1"}, {"a2", "b2", "c2"}}));
}

TEST(RowColumnOps, DraggingAColumnMovesNameCellsAndWidthAndKeepsTheNumbers) {
    TestWorkspace t;
    FillSmall(t.ws); // cursor in column 2
    MoveField(t.ws, 3, 1);
    EXPECT_EQ(TableCells(t.ws),
              (Table{{"C", "A", "B"}, {"c1", "a1", "b1"}, {"c2", "a2", "b2"}, {"c3", "a3", "b3"}}));
    EXPECT_EQ(Widths(t.ws.StringGrid), (std::vector<int>{34, 50, 30, 40}));
    EXPECT_EQ(t.ws.StringGrid.Col(), 3); // still on field B
    EXPECT_EQ(t.ws.StringGrid.Row(), 2);
    EXPECT_EQ(Numbers(t.ws.StringGrid), (std::vector<std::string>{"0001", "0002", "0003"}));
    EXPECT_TRUE(t.ws.DB.Modified);

    MoveField(t.ws, 3, 2);
    EXPECT_EQ(t.ws.StringGrid.Col(), 2);
    EXPECT_EQ(t.ws.StringGrid.Cell(2, 0), "B");
}

TEST(RowColumnOps, MovesOutsideTheTableOrOntoThemselvesChangeNothing) {
    const std::pair<int, int> moves[] = {{2, 2}, {0, 2}, {2, 0}, {4, 1}, {1, 4}, {-1, 1}};
    for (auto [from, to] : moves) {
        SCOPED_TRACE(testing::Message() << from << " -> " << to);
        TestWorkspace t;
        FillSmall(t.ws);
        const Table before = TableCells(t.ws);
        MoveRecord(t.ws, from, to);
        MoveField(t.ws, from, to);
        EXPECT_EQ(TableCells(t.ws), before);
        EXPECT_FALSE(t.ws.DB.Modified);
    }
}
