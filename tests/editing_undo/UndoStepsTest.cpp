// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/UndoSteps.h"
#include "editing/SortOrder.h"
#include "support/CaseNames.h"
#include "support/TableSnapshot.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tabrix;

namespace {

// One kind of change: it changes the table as the command does and returns its step.
struct StepCase {
    const char* what;
    // Makes the change and returns the step for it. A null step fails the test, so each case has
    // to change something.
    std::function<std::unique_ptr<UndoStep>(TStringGrid&, std::string&)> change;
    // Column first, then row. Cases that delete the last row or column start on it, so that undo
    // also has to bring the cursor back to a place that was gone.
    GridCursor start{2, 3}; // where the cursor is when the change begins
};

// A 3 x 4 table with widths 41 42 43 and a cell with a line break.
void Prepare(TStringGrid& grid, GridCursor cursor = {2, 3}) {
    FillSmallTable(grid, 3, 4);
    grid.SetCell(3, 2, "two\r\nlines");
    PlaceCursor(grid, cursor);
}

// The steps are made in two ways. A TableChangeRecorder is built before the change and compares
// when Finish is called. The other steps are made after the change from what the case kept itself,
// so those cases read the cursor, and any cells about to go, first.
const StepCase Cases[] = {
    {"typing in one cell",
     [](TStringGrid& grid, std::string&) {
         TableChangeRecorder recorder(grid, {grid.Row()});
         grid.SetCell(2, 3, "b3 and more");
         return recorder.Finish(grid, "Typing");
     }},
    {"edit cell: text, field name and width together",
     [](TStringGrid& grid, std::string&) {
         // Row 0 has to be listed as well, because the field name is changed along with the cell.
         // Column widths are not rows and need no entry.
         TableChangeRecorder recorder(grid, {0, grid.Row()});
         grid.SetCell(2, 0, "Renamed");
         grid.SetColWidth(2, 115);
         grid.SetCell(2, 3, "");
         return recorder.Finish(grid, "Edit Cell");
     }},
    {"a width dragged",
     [](TStringGrid& grid, std::string&) {
         // No row is watched, yet the changed width alone has to give a step.
         TableChangeRecorder recorder(grid, std::vector<int>{});
         grid.SetColWidth(1, 7);
         return recorder.Finish(grid, "Column Width");
     }},
    {"a block pasted past the last record",
     [](TStringGrid& grid, std::string&) {
         // This form takes a first and last row, here 3 to 4, the existing rows the paste can
         // overwrite. Rows 5 to 7 do not exist yet, so undo has to remove them rather than restore
         // them.
         TableChangeRecorder recorder(grid, 3, grid.RowCount() - 1);
         grid.SetRowCount(8);
         grid.SetCell(2, 3, "x");
         grid.SetCell(3, 4, "y");
         grid.SetCell(2, 7, "z");
         grid.SetRow(7);
         return recorder.Finish(grid, "Paste");
     }},
    {"append row",
     [](TStringGrid& grid, std::string&) {
         const GridCursor before = CursorOf(grid);
         // The row count includes row 0, so it is also the number of the row about to be added:
         // with four records the count is 5, and the new record is row 5.
         const int row = grid.RowCount();
         grid.SetRowCount(row + 1);
         grid.SetRow(row);
         grid.SetCol(1);
         return RowInsertedStep("Append Row", row, before, CursorOf(grid));
     }},
    {"insert row",
     [](TStringGrid& grid, std::string&) {
         const GridCursor before = CursorOf(grid);
         grid.InsertRow(grid.Row());
         // The row number is read after the insertion, so this relies on the cursor still standing
         // on the new row.
         return RowInsertedStep("Insert Row", grid.Row(), before, CursorOf(grid));
     }},
    {"delete the last row",
     [](TStringGrid& grid, std::string&) {
         const GridCursor before = CursorOf(grid);
         // The cells have to be taken out before DeleteRow, since undo has no other source for
         // them. The step then owns them.
         PackedRow cells = grid.RowCells(4);
         grid.DeleteRow(4);
         return RowDeletedStep("Delete Row", 4, std::move(cells), before, CursorOf(grid));
     },
     {2, 4}},
    {"delete a middle row",
     [](TStringGrid& grid, std::string&) {
         const GridCursor before = CursorOf(grid);
         // Record 2 holds the cell with the line break, so undo has to bring that text back
         // unchanged. The cursor starts one row below, on a row whose number shifts with the
         // deletion.
         PackedRow cells = grid.RowCells(2);
         grid.DeleteRow(2);
         return RowDeletedStep("Delete Row", 2, std::move(cells), before, CursorOf(grid));
     }},
    {"append column",
     [](TStringGrid& grid, std::string&) {
         const GridCursor before = CursorOf(grid);
         // As with rows, the count includes column 0 and so gives the number of the new column: 4
         // for a table of three fields.
         const int col = grid.ColCount();
         grid.SetColCount(col + 1);
         grid.SetRow(1);
         grid.SetCol(col);
         grid.SetCell(col, 0, "Field 4");
         grid.SetColWidth(col, 60);
         // The title and width go into the step because redo has to set them again on the column
         // it inserts.
         return ColumnInsertedStep("Append Column", col, "Field 4", 60, before, CursorOf(grid));
     }},
    {"insert column",
     [](TStringGrid& grid, std::string&) {
         const GridCursor before = CursorOf(grid);
         grid.InsertColumn(2);
         grid.SetCell(2, 0, "Field 2");
         grid.SetColWidth(2, 60);
         return ColumnInsertedStep("Insert Column", 2, "Field 2", 60, before, CursorOf(grid));
     }},
    {"delete the last column",
     [](TStringGrid& grid, std::string&) {
         const GridCursor before = CursorOf(grid);
         // ColumnDeletedStep is given no column number, so what KeepColumn returns has to say
         // where the column stood as well as what it held. It must run before the deletion.
         ColumnCells cells = KeepColumn(grid, 3);
         grid.DeleteColumn(3);
         return ColumnDeletedStep("Delete Column", std::move(cells), before, CursorOf(grid));
     },
     {3, 3}},
    {"delete a middle column",
     [](TStringGrid& grid, std::string&) {
         const GridCursor before = CursorOf(grid);
         ColumnCells cells = KeepColumn(grid, 2);
         grid.DeleteColumn(2);
         return ColumnDeletedStep("Delete Column", std::move(cells), before, CursorOf(grid));
     }},
    {"row dragged up",
     [](TStringGrid& grid, std::string&) {
         const GridCursor before = CursorOf(grid);
         // Row 4 goes to place 1 and rows 1 to 3 move down by one. The cursor is then put on the
         // dragged row, and undo has to return it to row 3.
         grid.MoveRow(4, 1);
         grid.SetRow(1);
         return RowMovedStep("Move Row", 4, 1, before, CursorOf(grid));
     }},
    {"column dragged right",
     [](TStringGrid& grid, std::string&) {
         const GridCursor before = CursorOf(grid);
         grid.MoveColumn(1, 3);
         return ColumnMovedStep("Move Column", 1, 3, before, CursorOf(grid));
     }},
    {"sort reverse",
     [](TStringGrid& grid, std::string&) {
         const GridCursor before = CursorOf(grid);
         std::vector<int> order = SortedRowOrder(grid, 2, -1, '.');
         ApplyRowOrder(grid, order);
         // The order is moved into the step, so it has to be applied to the grid first.
         return RowOrderStep("Sort reverse", std::move(order), before, CursorOf(grid));
     }},
    {"database name",
     [](TStringGrid& grid, std::string& name) {
         // The name is overwritten on the next line, so the old one is kept first. The step holds
         // both, one for each direction.
         std::string old = name;
         name = "Renamed";
         return DatabaseNameStep("DB Properties", old, name, CursorOf(grid));
     }},
};

class UndoStepOf : public testing::TestWithParam<StepCase> {};

// Each case is compared by snapshots of the table and the database name. They are taken around the
// change itself, so undo is measured against the real earlier state and redo against what the
// command really produced.
TEST_P(UndoStepOf, UndoAndRedoRestoreTheTableExactly) {
    const StepCase& c = GetParam();
    TStringGrid grid;
    std::string name = "Sales";
    Prepare(grid, c.start);
    UndoHistory history;
    UndoTarget target{grid, name};
    const TableSnapshot before = Snapshot(grid, name);
    std::unique_ptr<UndoStep> step = c.change(grid, name);
    ASSERT_NE(step, nullptr);
    const TableSnapshot after = Snapshot(grid, name);
    // If the snapshots were equal, undo and redo could do nothing and the checks below would still
    // pass.
    EXPECT_NE(before, after);
    history.Push(std::move(step));
    // Twice both ways: a step that trades what it holds must come back whole.
    for (int round = 0; round < 2; ++round) {
        history.Undo(target);
        EXPECT_EQ(Snapshot(grid, name), before) << "round " << round;
        history.Redo(target);
        EXPECT_EQ(Snapshot(grid, name), after) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(UndoStepsTest, UndoStepOf, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<StepCase>& paramInfo) {
                             return CaseName(paramInfo.param.what);
                         });

TEST(UndoStepsTest, ARecorderMakesNoStepWhenNothingChanged) {
    TStringGrid grid;
    Prepare(grid);
    TableChangeRecorder recorder(grid, 1, 4);
    grid.SetCell(2, 3, "changed");
    // Puts back the text the cell was filled with. The recorder has to compare the rows at the
    // end; if it noted each write, these two would make an empty undo step.
    grid.SetCell(2, 3, "b3");
    grid.SetRow(1); // moving the cursor alone is no change
    EXPECT_EQ(recorder.Finish(grid, "Typing"), nullptr);
}

TEST(UndoStepsTest, ARecorderKeepsOnlyTheRowsThatChanged) {
    TStringGrid grid;
    FillSmallTable(grid, 20, 1000);
    TableChangeRecorder recorder(grid, 1, 1000);
    grid.SetCell(5, 500, "new");
    std::unique_ptr<UndoStep> step = recorder.Finish(grid, "Paste");
    ASSERT_NE(step, nullptr);
    // The recorder watched 1000 rows of 20 cells and one cell changed. A step that kept all the
    // watched rows would be far past this bound.
    EXPECT_LT(step->ByteSize(), 1000u);
}

TEST(UndoStepsTest, ASortIsKeptAsItsPermutationAndUndoneExactlyWithEqualKeys) {
    TStringGrid grid;
    FillSmallTable(grid, 2, 6);
    // The empty first entry only makes the index match the row number, as the records start at row
    // 1.
    const char* keys[] = {"", "b", "a", "b", "10", "a", "9"};
    for (int r = 1; r <= 6; ++r) {
        grid.SetCell(1, r, keys[r]);
    }
    const TableSnapshot before = Snapshot(grid);
    // Numbers come before text and compare by value, so "9" sorts before "10". Entry r of the
    // order is the row the record now at r came from.
    std::vector<int> order = SortedRowOrder(grid, 1, 1, '.');
    ApplyRowOrder(grid, order);
    // Two empty entries come first, so row r is looked up at r + 1: row 1 finds "9" at index 2.
    const char* sorted[] = {"", "", "9", "10", "a", "a", "b", "b"};
    for (int r = 1; r <= 6; ++r) {
        EXPECT_EQ(grid.Cell(1, r), sorted[r + 1]) << r;
        // Column 2 still carries each record's old row number, as in "b6", which shows that the
        // whole record moved and not just its key.
        EXPECT_EQ(grid.Cell(2, r), "b" + std::to_string(order[r])) << r; // whole records move
    }
    std::string name;
    UndoTarget target{grid, name};
    auto step = RowOrderStep("Sort normal", order, {1, 1}, {1, 1});
    EXPECT_LT(step->ByteSize(), 200u);
    step->Undo(target);
    // Sorting again could not tell the two "a" records or the two "b" records apart. Only the kept
    // permutation puts each one back in its own row.
    EXPECT_EQ(Snapshot(grid), before);
}

} // namespace

namespace {

// Putting a deleted column back builds each row's new block directly.
struct InsertCase {
    std::vector<std::string_view> cells;
    // Counts from 0, unlike grid columns, and may lie past the last cell.
    int index;
    std::string_view text;
    std::vector<std::string_view> expected; // trailing empty cells read back as empty
};

// An index past the end fills the gap with empty cells: "x" at 4 in a row of two leaves cells 2
// and 3 empty. An empty text in an empty row leaves the row empty, and the last case loses its
// trailing empty cell.
const InsertCase InsertCases[] = {
    {{}, 0, "x", {"x"}},
    {{}, 2, "x", {"", "", "x"}},
    {{}, 1, "", {}},
    {{"a", "b"}, 0, "x", {"x", "a", "b"}},
    {{"a", "b"}, 1, "xy", {"a", "xy", "b"}},
    {{"a", "b"}, 2, "x", {"a", "b", "x"}},
    {{"a", "b"}, 4, "x", {"a", "b", "", "", "x"}},
    {{"a", "b"}, 1, "", {"a", "", "b"}},
    {{"", "long text", ""}, 1, "mid", {"", "mid", "long text"}},
};

class CellInsertion : public testing::TestWithParam<InsertCase> {};

TEST_P(CellInsertion, ShiftsTheRest) {
    const InsertCase& c = GetParam();
    PackedRow row = PackedRow::FromCells(c.cells);
    row.InsertCell(c.index, c.text);
    const std::size_t count = c.expected.size();
    // Reads two cells past the expected ones, since a cell beyond the end of a row has to read as
    // empty.
    for (std::size_t i = 0; i < count + 2; ++i) {
        EXPECT_EQ(row.Cell(static_cast<int>(i)), i < count ? c.expected[i] : "") << "cell " << i;
    }
    // Equal to the row built from the expected cells, byte for byte.
    EXPECT_EQ(row.ByteSize(), PackedRow::FromCells(c.expected).ByteSize());
}

INSTANTIATE_TEST_SUITE_P(PackedRowTest, CellInsertion, testing::ValuesIn(InsertCases),
                         [](const testing::TestParamInfo<InsertCase>& paramInfo) {
                             // The size, the index and the text are all needed: several cases
                             // share two of them, and test names must be unique within a suite.
                             return "into_" + std::to_string(paramInfo.param.cells.size()) +
                                    "_cells_at_" + std::to_string(paramInfo.param.index) + "_" +
                                    SpeltName(paramInfo.param.text);
                         });

TEST(PackedRowTest, ACellInsertedWithATextOfTheRowItself) {
    PackedRow row = PackedRow::FromCells(std::vector<std::string_view>{"abc", "def"});
    // The text comes from the very row that is being rebuilt, so InsertCell has to finish reading
    // it before the old contents are given up.
    row.InsertCell(0, row.Cell(1));
    EXPECT_EQ(row.Cell(0), "def");
    EXPECT_EQ(row.Cell(1), "abc");
    EXPECT_EQ(row.Cell(2), "def");
}

} // namespace
