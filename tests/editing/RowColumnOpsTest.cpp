// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/commands/RowColumnOps.h"

#include "support/CaseNames.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

using namespace tabrix;

namespace {

using Table = std::vector<std::vector<std::string>>;

// Three fields with widths 30, 40, 50 and three records; the cursor on [2, 2].
void FillSmall(Workspace& ws) {
    // The table is filled before widths and cursor are set, because columns 1 to 3 and row 2 must
    // exist by then.
    FillTable(ws, {{"A", "B", "C"}, {"a1", "b1", "c1"}, {"a2", "b2", "c2"}, {"a3", "b3", "c3"}});
    for (int c = 1; c <= 3; ++c) {
        // Column 0, which holds the record numbers, keeps the width it already has. The tests
        // below expect 34 for it.
        ws.document.Grid().SetColWidth(c, 20 + 10 * c);
    }
    ws.document.Grid().SetCol(2);
    ws.document.Grid().SetRow(2);
}

// Counts from column 0, so the result has one entry more than there are fields: FillSmall gives
// 34, 30, 40, 50, where the 34 belongs to the number column.
std::vector<int> Widths(const TStringGrid& grid) {
    std::vector<int> widths;
    for (int c = 0; c < grid.ColCount(); ++c) {
        widths.push_back(grid.ColWidth(c));
    }
    return widths;
}

// Reads column 0 from row 1 down, leaving out the header row. The numbers are compared as text, so
// the padding to four digits ("0001") is checked along with the order.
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
    // The flag alone would also be false if the hourglass had never been shown. Two changes, one
    // on and one off, rule that out, as they do a second on and off pair.
    EXPECT_EQ(platform.hourglassChanges, 2);
}

} // namespace

namespace {

// One operation called on a table that is already at a limit, and the exact text with which it
// must refuse. The sizes count fields and records without the number column and the header row.
struct RefusalCase {
    const char* name;
    void (*operation)(Session&);
    int fields;
    int records;
    const char* message;
};

// An empty fixture that gives these cases a suite of their own, so that they run with the one
// TEST_P written for their parameter type.
class RowColumnRefusal : public testing::TestWithParam<RefusalCase> {};

struct DeletionCase {
    const char* name;
    void (*operation)(Session&);
    const char* question;
};

class RowColumnDeletion : public testing::TestWithParam<DeletionCase> {};

} // namespace

TEST_P(RowColumnRefusal, AtTheLimitsChangesNothing) {
    const RefusalCase& c = GetParam();
    TestWorkspace t;
    TStringGrid& grid = t.ws.document.Grid();
    // One more column for the record numbers and one more row for the field names: 20 fields make
    // 21 columns, 50000 records make 50001 rows.
    grid.SetColCount(c.fields + 1);
    grid.SetRowCount(c.records + 1);
    grid.SetCell(1, 1, "kept");
    // Read after the setup, so that a difference at the end can come from the operation alone.
    const auto revision = grid.Revision();
    c.operation(t.ws);
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].text, c.message);
    EXPECT_EQ(t.platform.messages[0].caption, "Information");
    // The constant is converted to unsigned to match the type of the stored flags; the braces
    // would reject a value that does not fit.
    EXPECT_EQ(t.platform.messages[0].flags, unsigned{MB_ICONERROR});
    EXPECT_EQ(grid.Revision(), revision);
    EXPECT_EQ(grid.ColCount(), c.fields + 1);
    EXPECT_EQ(grid.RowCount(), c.records + 1);
    EXPECT_FALSE(t.ws.document.Modified());
    // A refusal has to come before the hourglass is shown, so not a single change is counted here.
    EXPECT_EQ(t.platform.hourglassChanges, 0);
}

// The upper limits are tested with the table exactly full, the lower ones with a single record or
// field left. The texts must match byte for byte: the two column messages differ in their final
// exclamation mark, and \xB4 is a single byte. The escape ends before the t because t is no hex
// digit; a letter from a to f in that place would be read as part of it.
INSTANTIATE_TEST_SUITE_P(
    RowColumnOps, RowColumnRefusal,
    testing::Values(
        RefusalCase{"append row", AppendRow, 2, 50000, "You can\xB4t have more than 50000 records"},
        RefusalCase{"insert row", InsertRow, 2, 50000, "You can\xB4t have more than 50000 records"},
        RefusalCase{"append column", AppendColumn, 20, 3,
                    "You can\xB4t have more than 20 columns in Tabrix!"},
        RefusalCase{"insert column", InsertColumn, 20, 3,
                    "You can\xB4t have more than 20 columns in Tabrix"},
        RefusalCase{"delete row", DeleteRow, 3, 1, "You can\xB4t delete the first row!"},
        RefusalCase{"delete column", DeleteColumn, 1, 3, "You can\xB4t delete the first column!"}),
    ByCaseName{});

// Answers No to the question and checks that it was the one message shown, that the cells are as
// before, and that neither the modified flag nor the hourglass was touched. The question must
// therefore come before any work.
TEST_P(RowColumnDeletion, AsksFirstAndNoKeepsEverything) {
    const DeletionCase& c = GetParam();
    TestWorkspace t;
    FillSmall(t.ws);
    const Table before = TableCells(t.ws);
    // The reply has to be in place before the operation runs, since the question is asked and
    // answered inside that call.
    t.platform.answers = {IDNO};
    c.operation(t.ws);
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].text, c.question);
    EXPECT_EQ(t.platform.messages[0].caption, "Confirm");
    EXPECT_EQ(t.platform.messages[0].flags, unsigned{MB_ICONQUESTION | MB_YESNO});
    EXPECT_EQ(TableCells(t.ws), before);
    EXPECT_FALSE(t.ws.document.Modified());
    EXPECT_EQ(t.platform.hourglassChanges, 0);
}

INSTANTIATE_TEST_SUITE_P(
    RowColumnOps, RowColumnDeletion,
    testing::Values(
        DeletionCase{"row", DeleteRow, "Do you really want to delete the selected row?"},
        DeletionCase{"column", DeleteColumn, "Do you really want to delete the selected column?"}),
    ByCaseName{});

TEST(RowColumnOps, AppendRowReachesTheLastRecordNumberAndMovesTheCursorThere) {
    TestWorkspace t;
    TStringGrid& grid = t.ws.document.Grid();
    grid.SetColCount(4);
    // Appending from here ends at exactly 50000 records, the largest number allowed. The refusal
    // case above starts one record higher, so the two tests together pin the limit from both
    // sides.
    grid.SetRowCount(50000); // 49999 records
    // Puts the cursor away from the first field, so that finding it in column 1 afterwards shows
    // that the operation moved it.
    grid.SetCol(3);
    AppendRow(t.ws);
    EXPECT_EQ(grid.RowCount(), 50001);
    // Padding fills up to four digits but does not cut longer numbers, so the last record has
    // five.
    EXPECT_EQ(grid.Cell(0, 50000), "50000");
    EXPECT_EQ(grid.Row(), 50000);
    EXPECT_EQ(grid.Col(), 1);
    for (int c = 1; c < 4; ++c) {
        EXPECT_EQ(grid.Cell(c, 50000), "");
    }
    EXPECT_TRUE(t.ws.document.Modified());
    ExpectHourglassShownAndReset(t.platform);
    EXPECT_TRUE(t.platform.messages.empty());
}

TEST(RowColumnOps, InsertRowOpensAnEmptyRecordUnderTheCursor) {
    TestWorkspace t;
    FillTable(t.ws, {{"A", "B"}, {"x", "y"}});
    // The row is not set here; the expectations below rely on the cursor standing in row 1 after
    // the fill.
    t.ws.document.Grid().SetCol(2);
    InsertRow(t.ws);
    // The new record takes the cursor's row and the old one moves down from row 1 to row 2. The
    // cursor stays in row 1 and so ends on the empty record.
    EXPECT_EQ(TableCells(t.ws), (Table{{"A", "B"}, {"", ""}, {"x", "y"}}));
    EXPECT_EQ(Numbers(t.ws.document.Grid()), (std::vector<std::string>{"0001", "0002"}));
    EXPECT_EQ(t.ws.document.Grid().Row(), 1);
    EXPECT_EQ(t.ws.document.Grid().Col(), 2);
    EXPECT_TRUE(t.ws.document.Modified());
    ExpectHourglassShownAndReset(t.platform);

    // A fresh workspace repeats the insertion in the middle: with the cursor in row 2 the empty
    // record becomes number 2, and a2 and a3 move on to 3 and 4, with the numbers rewritten to run
    // from 0001 without a gap.
    TestWorkspace middle;
    FillSmall(middle.ws);
    InsertRow(middle.ws);
    EXPECT_EQ(TableCells(middle.ws), (Table{{"A", "B", "C"},
                                            {"a1", "b1", "c1"},
                                            {"", "", ""},
                                            {"a2", "b2", "c2"},
                                            {"a3", "b3", "c3"}}));
    EXPECT_EQ(Numbers(middle.ws.document.Grid()),
              (std::vector<std::string>{"0001", "0002", "0003", "0004"}));
}

namespace {

// The row to delete, the whole table expected after it with the field names first, and the row in
// which the cursor must end.
struct DeleteRowCase {
    const char* name;
    int row;
    Table expected;
    int rowAfter;
};

class DeleteRowAt : public testing::TestWithParam<DeleteRowCase> {};

} // namespace

TEST_P(DeleteRowAt, RemovesOnlyTheCurrentRecord) {
    const DeleteRowCase& c = GetParam();
    TestWorkspace t;
    FillSmall(t.ws);
    t.ws.document.Grid().SetRow(c.row);
    // No reply is scripted in this test, so it relies on the scripted platform's default answer
    // letting the deletion go ahead.
    DeleteRow(t.ws);
    EXPECT_EQ(TableCells(t.ws), c.expected);
    EXPECT_EQ(Numbers(t.ws.document.Grid()), (std::vector<std::string>{"0001", "0002"}));
    // The cursor keeps its row if a record moves up into it: after deleting row 2 it stands on a3.
    // After deleting row 3 of three there is no such row, so it steps back to 2.
    EXPECT_EQ(t.ws.document.Grid().Row(), c.rowAfter);
    EXPECT_EQ(t.ws.document.Grid().Col(), 2);
    EXPECT_TRUE(t.ws.document.Modified());
    ExpectHourglassShownAndReset(t.platform);
}

INSTANTIATE_TEST_SUITE_P(
    RowColumnOps, DeleteRowAt,
    testing::Values(
        DeleteRowCase{
            "a middle record", 2, {{"A", "B", "C"}, {"a1", "b1", "c1"}, {"a3", "b3", "c3"}}, 2},
        DeleteRowCase{
            "the last record", 3, {{"A", "B", "C"}, {"a1", "b1", "c1"}, {"a2", "b2", "c2"}}, 2}),
    ByCaseName{});

// The name is made from the new field's position, here 4. The cursor leaves [2, 2] for the new
// column and for row 1, unlike with an insertion, which keeps its row.
TEST(RowColumnOps, AppendColumnAddsANamedSixtyPixelFieldAndGoesToItsFirstRecord) {
    TestWorkspace t;
    FillSmall(t.ws);
    AppendColumn(t.ws);
    EXPECT_EQ(TableCells(t.ws), (Table{{"A", "B", "C", "Field 4"},
                                       {"a1", "b1", "c1", ""},
                                       {"a2", "b2", "c2", ""},
                                       {"a3", "b3", "c3", ""}}));
    EXPECT_EQ(Widths(t.ws.document.Grid()), (std::vector<int>{34, 30, 40, 50, 60}));
    EXPECT_EQ(t.ws.document.Grid().Col(), 4);
    EXPECT_EQ(t.ws.document.Grid().Row(), 1);
    EXPECT_TRUE(t.ws.document.Modified());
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
    // The new field takes 60 at index 2, and the old widths 40 and 50 move right with their
    // fields. If the widths stayed behind, B would show up with 60 or C with 40.
    EXPECT_EQ(Widths(t.ws.document.Grid()), (std::vector<int>{34, 30, 60, 40, 50}));
    EXPECT_EQ(t.ws.document.Grid().Col(), 2);
    EXPECT_EQ(t.ws.document.Grid().Row(), 2);
    EXPECT_TRUE(t.ws.document.Modified());
    ExpectHourglassShownAndReset(t.platform);
}

namespace {

// The widths start with the number column's 34, as Widths returns them, so two remaining fields
// need three entries.
struct DeleteColumnCase {
    const char* name;
    int col;
    Table expected;
    std::vector<int> widths;
    int colAfter;
};

class DeleteColumnAt : public testing::TestWithParam<DeleteColumnCase> {};

} // namespace

TEST_P(DeleteColumnAt, TakesNameCellsAndWidthAlong) {
    const DeleteColumnCase& c = GetParam();
    TestWorkspace t;
    FillSmall(t.ws);
    t.ws.document.Grid().SetCol(c.col);
    DeleteColumn(t.ws);
    EXPECT_EQ(TableCells(t.ws), c.expected);
    EXPECT_EQ(Widths(t.ws.document.Grid()), c.widths);
    // Columns 1 and 2 keep the cursor, because the next field moves left into the place. Deleting
    // column 3, the last one, moves it to column 2.
    EXPECT_EQ(t.ws.document.Grid().Col(), c.colAfter);
    EXPECT_EQ(t.ws.document.Grid().Row(), 2);
    EXPECT_TRUE(t.ws.document.Modified());
    ExpectHourglassShownAndReset(t.platform);
}

INSTANTIATE_TEST_SUITE_P(
    RowColumnOps, DeleteColumnAt,
    testing::Values(DeleteColumnCase{"a middle field",
                                     2,
                                     {{"A", "C"}, {"a1", "c1"}, {"a2", "c2"}, {"a3", "c3"}},
                                     {34, 30, 50},
                                     2},
                    DeleteColumnCase{"the last field",
                                     3,
                                     {{"A", "B"}, {"a1", "b1"}, {"a2", "b2"}, {"a3", "b3"}},
                                     {34, 30, 40},
                                     2},
                    DeleteColumnCase{"the first field",
                                     1,
                                     {{"B", "C"}, {"b1", "c1"}, {"b2", "c2"}, {"b3", "c3"}},
                                     {34, 40, 50},
                                     1}),
    ByCaseName{});

// Moving a record ends with the hourglass off and does not restore the state found at the start. A
// caller that wants it to stay on has to set it again after the call.
TEST(RowColumnOps, AMovedRecordResetsTheHourglassEvenWhenTheCallerSetIt) {
    TestWorkspace t;
    FillSmall(t.ws);
    t.platform.SetHourglass(true);
    MoveRecord(t.ws, 3, 1);
    EXPECT_FALSE(t.platform.hourglass);
    EXPECT_EQ(Numbers(t.ws.document.Grid()), (std::vector<std::string>{"0001", "0002", "0003"}));
    EXPECT_TRUE(t.ws.document.Modified());
}

namespace {

// Rows 1 ... 6 hold records r1 ... r6.
struct RowDragCase {
    const char* name;
    // Rows count from 1. The cursor values are the rows in which it stands before and after the
    // move.
    int from, to, cursor, cursorAfter;
};

class RowDrag : public testing::TestWithParam<RowDragCase> {};

} // namespace

TEST_P(RowDrag, MovesTheRecordAndTheCursorFollowsItsRecord) {
    const RowDragCase& c = GetParam();
    TestWorkspace t;
    FillTable(
        t.ws,
        {{"F", "G"}, {"r1", "1"}, {"r2", "2"}, {"r3", "3"}, {"r4", "4"}, {"r5", "5"}, {"r6", "6"}});
    TStringGrid& grid = t.ws.document.Grid();
    grid.SetRow(c.cursor);
    grid.SetCol(2);
    // Both texts are copied before the move, because afterwards the same rows may hold other
    // records.
    const std::string cursorRecord(grid.Cell(1, c.cursor));
    const std::string dragged(grid.Cell(1, c.from));
    MoveRecord(t.ws, c.from, c.to);
    EXPECT_EQ(grid.Cell(1, c.to), dragged);
    EXPECT_EQ(grid.Row(), c.cursorAfter);
    EXPECT_EQ(grid.Col(), 2);
    // Checks the cursor by content as well as by row number: it must still stand on the record it
    // was on before the move.
    EXPECT_EQ(grid.Cell(1, grid.Row()), cursorRecord);
    EXPECT_EQ(Numbers(grid),
              (std::vector<std::string>{"0001", "0002", "0003", "0004", "0005", "0006"}));
    // The header row takes no part in a move, even if a record goes to row 1.
    EXPECT_EQ(grid.Cell(1, 0), "F");
    EXPECT_TRUE(t.ws.document.Modified());
    ExpectHourglassShownAndReset(t.platform);
}

// Going from 5 to 2 puts r5 in row 2 and pushes r2 to r4 down by one, so a cursor on row 3 ends on
// 4, while rows 1 and 6 lie outside the range and stay. Going from 2 to 5 pulls r3 to r5 up by
// one, so a cursor on row 4 ends on 3.
INSTANTIATE_TEST_SUITE_P(RowColumnOps, RowDrag,
                         testing::Values(RowDragCase{"the dragged record itself", 5, 2, 5, 2},
                                         RowDragCase{"a record the drag pushes down", 5, 2, 3, 4},
                                         RowDragCase{"a record above the drag", 5, 2, 1, 1},
                                         RowDragCase{"a record below the drag", 5, 2, 6, 6},
                                         RowDragCase{"a record the drag pulls up", 2, 5, 4, 3},
                                         RowDragCase{"the dragged record, downwards", 2, 5, 2, 5},
                                         RowDragCase{"bottom to top", 6, 1, 6, 1}),
                         ByCaseName{});

// The records in between shift by one place instead of the two ends being swapped: a swap of rows
// 3 and 1 would give a3, a2, a1.
TEST(RowColumnOps, DraggingARowMovesItsWholeRecord) {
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
    // The 50 of field C comes to the front together with its name, while the 34 of the number
    // column stays where it is.
    EXPECT_EQ(Widths(t.ws.document.Grid()), (std::vector<int>{34, 50, 30, 40}));
    EXPECT_EQ(t.ws.document.Grid().Col(), 3); // still on field B
    EXPECT_EQ(t.ws.document.Grid().Row(), 2);
    EXPECT_EQ(Numbers(t.ws.document.Grid()), (std::vector<std::string>{"0001", "0002", "0003"}));
    EXPECT_TRUE(t.ws.document.Modified());

    // The fields now stand as C, A, B with the cursor on B. This time the field under the cursor
    // is itself the one dragged, and the cursor goes with it to column 2.
    MoveField(t.ws, 3, 2);
    EXPECT_EQ(t.ws.document.Grid().Col(), 2);
    EXPECT_EQ(t.ws.document.Grid().Cell(2, 0), "B");
}

namespace {

// The same pair is used as row numbers and as column numbers. That works because FillSmall makes
// three records and three fields, so 4 is past the end both ways.
struct IdleMoveCase {
    const char* name;
    int from, to;
};

class IdleMove : public testing::TestWithParam<IdleMoveCase> {};

} // namespace

TEST_P(IdleMove, OutsideTheTableOrOntoItselfChangesNothing) {
    const IdleMoveCase& c = GetParam();
    TestWorkspace t;
    FillSmall(t.ws);
    const Table before = TableCells(t.ws);
    MoveRecord(t.ws, c.from, c.to);
    // Follows MoveRecord on the same table, so one comparison covers both moves: if either of them
    // changed a cell, the table would differ from the copy.
    MoveField(t.ws, c.from, c.to);
    EXPECT_EQ(TableCells(t.ws), before);
    EXPECT_FALSE(t.ws.document.Modified());
}

// Index 0 is the header row for records and the number column for fields; neither may be moved or
// be a target.
INSTANTIATE_TEST_SUITE_P(RowColumnOps, IdleMove,
                         testing::Values(IdleMoveCase{"onto itself", 2, 2},
                                         IdleMoveCase{"from the header", 0, 2},
                                         IdleMoveCase{"to the header", 2, 0},
                                         IdleMoveCase{"from past the end", 4, 1},
                                         IdleMoveCase{"to past the end", 1, 4},
                                         IdleMoveCase{"from a negative index", -1, 1}),
                         ByCaseName{});
