// SPDX-License-Identifier: GPL-3.0-or-later
// What the table tells its observer: each change of shape before and after it is made, in the
// order it happens, and a batch of changes as little as says it all.
#include "support/CaseNames.h"
#include "table/TStringGrid.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace tabrix;

namespace {

// Writes down what it is told, with the table's row count at that moment: a change of shape
// must be told before the table has it.
class RecordingObserver : public TableObserver {
  public:
    // Only a reference is kept, so the grid must outlive the observer; the tests declare the grid
    // first.
    explicit RecordingObserver(const TStringGrid& grid) : grid_(grid) {}
    std::vector<std::string> told;

  private:
    // The counts are read at the moment of the call, rows before columns and fixed ones included.
    // Inserting row 3 thus gives "insert rows 3-3 @10x5" while the grid is still old, then "rows
    // inserted @11x5".
    void Note(const std::string& what) {
        told.push_back(what + " @" + std::to_string(grid_.RowCount()) + "x" +
                       std::to_string(grid_.ColCount()));
    }
    // Both ends are inclusive: growing from 10 to 12 rows reads "10-11". For a move the two
    // numbers are source and target instead, so the first may be larger, as in "4-1".
    static std::string Span(int a, int b) { return std::to_string(a) + "-" + std::to_string(b); }

    void RowsAboutToBeInserted(int first, int last) override {
        Note("insert rows " + Span(first, last));
    }
    void RowsInserted() override { Note("rows inserted"); }
    void RowsAboutToBeRemoved(int first, int last) override {
        Note("remove rows " + Span(first, last));
    }
    void RowsRemoved() override { Note("rows removed"); }
    void RowAboutToBeMoved(int from, int to) override { Note("move row " + Span(from, to)); }
    void RowMoved() override { Note("row moved"); }
    void ColumnsAboutToBeInserted(int first, int last) override {
        Note("insert columns " + Span(first, last));
    }
    void ColumnsInserted() override { Note("columns inserted"); }
    void ColumnsAboutToBeRemoved(int first, int last) override {
        Note("remove columns " + Span(first, last));
    }
    void ColumnsRemoved() override { Note("columns removed"); }
    void ColumnAboutToBeMoved(int from, int to) override { Note("move column " + Span(from, to)); }
    void ColumnMoved() override { Note("column moved"); }
    void TableAboutToBeReset() override { Note("reset"); }
    void TableReset() override { Note("reset done"); }
    // Corners are written column first, like the arguments of SetCell, although the size after the
    // @ is written rows first. SetCell(3, 4, ...) gives "cells 3,4..3,4 @10x5".
    void CellsChanged(const TableRange& range) override {
        Note("cells " + std::to_string(range.firstCol) + "," + std::to_string(range.firstRow) +
             ".." + std::to_string(range.lastCol) + "," + std::to_string(range.lastRow));
    }
    void ColumnWidthsChanged() override { Note("widths"); }
    void CurrentCellChanged() override { Note("cursor"); }

    const TStringGrid& grid_;
};

struct ToldCase {
    const char* name;
    std::function<void(TStringGrid&)> change;
    std::vector<std::string> told;
};

// The grid of every case: 4 fields, 9 records (10 x 5 with the fixed row and column), the
// cursor on [2, 3].
const ToldCase ToldCases[] = {
    {"insert a row",
     [](TStringGrid& g) { g.InsertRow(3); },
     {"insert rows 3-3 @10x5", "rows inserted @11x5"}},
    {"delete the last row pulls the cursor up",
     [](TStringGrid& g) {
         // Puts the cursor on the row about to go, which is told by itself. The deletion then
         // leaves rows 0 to 8, so the cursor has to move again, and that is told only after the
         // rows are removed.
         g.SetRow(9);
         g.DeleteRow(9);
     },
     {"cursor @10x5", "remove rows 9-9 @10x5", "rows removed @9x5", "cursor @9x5"}},
    {"move a row",
     [](TStringGrid& g) { g.MoveRow(2, 7); },
     {"move row 2-7 @10x5", "row moved @10x5"}},
    {"append rows",
     [](TStringGrid& g) { g.SetRowCount(12); },
     {"insert rows 10-11 @10x5", "rows inserted @12x5"}},
    {"drop rows",
     [](TStringGrid& g) { g.SetRowCount(8); },
     {"remove rows 8-9 @10x5", "rows removed @8x5"}},
    {"insert a column",
     [](TStringGrid& g) { g.InsertColumn(1); },
     {"insert columns 1-1 @10x5", "columns inserted @10x6"}},
    {"delete a column",
     [](TStringGrid& g) { g.DeleteColumn(4); },
     {"remove columns 4-4 @10x5", "columns removed @10x4"}},
    {"move a column",
     [](TStringGrid& g) { g.MoveColumn(4, 1); },
     {"move column 4-1 @10x5", "column moved @10x5"}},
    {"the fixed row taken along is a reset",
     [](TStringGrid& g) { g.SetRowCount(0); },
     {"reset @10x5", "reset done @0x5", "cursor @0x5"}},
    {"clear", [](TStringGrid& g) { g.Clear(); }, {"reset @10x5", "reset done @5x5"}},
    {"a cell", [](TStringGrid& g) { g.SetCell(3, 4, "x"); }, {"cells 3,4..3,4 @10x5"}},
    {"the same text again", [](TStringGrid& g) { g.SetCell(1, 1, "1:1"); }, {}},
    {"a number cell never changes", [](TStringGrid& g) { g.SetCell(0, 2, "x"); }, {}},
    {"swap rows",
     [](TStringGrid& g) { g.SwapRows(2, 5); },
     {"cells 0,2..4,2 @10x5", "cells 0,5..4,5 @10x5"}},
    {"a width", [](TStringGrid& g) { g.SetColWidth(2, 90); }, {"widths @10x5"}},
    {"the cursor", [](TStringGrid& g) { g.SetCol(4); }, {"cursor @10x5"}},
    {"an assigned table",
     [](TStringGrid& g) { g = TStringGrid(); },
     {"reset @10x5", "reset done @5x5"}},
    {"a batch of texts is one range",
     [](TStringGrid& g) {
         // The batch ends with the lambda, before the test compares, and that is when its notices
         // arrive. The swap touches rows 2 and 8 over columns 0 to 4; the one range spanning both
         // already contains cell 3,4.
         const TableChangeBatch batch(g);
         g.SwapRows(2, 8);
         g.SetCell(3, 4, "x");
         // Set before the width but told after it: the batch reports texts, then widths, then the
         // cursor, whatever the order of the calls.
         g.SetRow(6);
         g.SetColWidth(1, 50);
     },
     {"cells 0,2..4,8 @10x5", "widths @10x5", "cursor @10x5"}},
    {"a batch tells a few changes of shape one by one",
     [](TStringGrid& g) {
         const TableChangeBatch batch(g);
         // This text has to be told before the insert below, because that insert pushes row 8 down
         // to 9 and the noted position would then name another row.
         g.SetCell(1, 8, "x");
         g.InsertRow(2);
         // Told when the batch ends, so it carries the new size of 11 rows.
         g.SetCell(1, 2, "y");
     },
     {"cells 1,8..1,8 @10x5", "insert rows 2-2 @10x5", "rows inserted @11x5",
      "cells 1,2..1,2 @11x5"}},
    {"a batch of many changes of shape is one reset",
     [](TStringGrid& g) {
         // The first 16 inserts are told singly and take the grid from 10 to 26 rows. The 17th
         // opens a reset that lasts to the end of the batch, when all 40 inserts have made 50
         // rows.
         const TableChangeBatch batch(g);
         for (int i = 0; i < 40; ++i) {
             g.InsertRow(2);
             g.SetCell(1, 2, "y");
         }
         // Row 30 exists only thanks to the inserts, so the cursor may be told only after the
         // reset is done.
         g.SetRow(30);
     },
     [] {
         // Builds the expected list in a lambda called on the spot. The text set after the 16th
         // insert has no entry of its own, since the reset that follows covers it.
         std::vector<std::string> told;
         for (int i = 0; i < 16; ++i) {
             const std::string rows = std::to_string(10 + i);
             told.push_back("insert rows 2-2 @" + rows + "x5");
             told.push_back("rows inserted @" + std::to_string(11 + i) + "x5");
             // The pair for this insert is already in the list, so the text goes in two places
             // before the end. For i = 1 the order is cells @11x5, insert @11x5, inserted @12x5.
             if (i > 0) {
                 // the text of the row inserted before, told before the next insert
                 told.insert(told.end() - 2, "cells 1,2..1,2 @" + rows + "x5");
             }
         }
         told.push_back("reset @26x5");
         told.push_back("reset done @50x5");
         told.push_back("cursor @50x5");
         return told;
     }()},
    {"a load in a batch is one reset",
     [](TStringGrid& g) {
         const TableChangeBatch batch(g);
         // Dropping the fixed row opens the reset while the grid is still 10x5. The later sizes
         // and the header text fall inside it, so only the final 50000x3 is told.
         g.SetRowCount(0);
         g.SetColCount(3);
         g.SetRowCount(50000);
         g.SetCell(1, 0, "Name");
     },
     {"reset @10x5", "reset done @50000x3", "cursor @50000x3"}},
};

class TableObserverTold : public ::testing::TestWithParam<ToldCase> {};

// The grid is filled and the cursor placed before the observer is attached, so the list holds
// nothing but the notices of the case itself.
TEST_P(TableObserverTold, EachChangeAsItHappens) {
    TStringGrid grid;
    grid.SetColCount(5);
    grid.SetRowCount(10);
    for (int r = 1; r < 10; ++r) {
        for (int c = 1; c < 5; ++c) {
            // Each cell holds its own column and row, such as "1:1". The case that sets the same
            // text again relies on this format.
            grid.SetCell(c, r, std::to_string(c) + ":" + std::to_string(r));
        }
    }
    grid.SetCol(2);
    grid.SetRow(3);
    RecordingObserver observer(grid);
    grid.SetObserver(&observer);
    GetParam().change(grid);
    EXPECT_EQ(observer.told, GetParam().told);
    // The observer is declared after the grid and so destroyed before it; detaching here keeps the
    // grid from holding a pointer to a destroyed object.
    grid.SetObserver(nullptr);
}

// The case names contain spaces, which GoogleTest does not accept in test names, so they pass
// through CaseName.
INSTANTIATE_TEST_SUITE_P(Changes, TableObserverTold, ::testing::ValuesIn(ToldCases),
                         [](const auto& paramInfo) { return CaseName(paramInfo.param.name); });

// The observer belongs to the grid object, not to its contents: a copy starts with none, and
// assigning from that copy brings in the text without clearing the target's observer.
TEST(TableObserver, StaysWithItsGridWhenTheGridIsCopiedOrAssigned) {
    TStringGrid grid;
    RecordingObserver observer(grid);
    grid.SetObserver(&observer);
    TStringGrid copy = grid;
    EXPECT_EQ(copy.Observer(), nullptr);
    copy.SetCell(1, 1, "x");
    grid = copy;
    EXPECT_EQ(grid.Observer(), &observer);
    EXPECT_EQ(grid.Cell(1, 1), "x");
}

// Counts how often it was told that the table changed.
class CountingListener : public TableListener {
  public:
    int told = 0;

  private:
    void TableChanged() override { ++told; }
};

// Unlike an observer, a listener hears only that something changed, once per change or once per
// batch, and several can be attached to one grid.
TEST(TableListener, IsToldOfEachChangeButNotOfACursorMove) {
    struct Case {
        const char* name;
        std::function<void(TStringGrid&)> change;
        int told;
    };
    const Case cases[] = {
        {"a cell", [](TStringGrid& g) { g.SetCell(1, 1, "x"); }, 1},
        {"a width", [](TStringGrid& g) { g.SetColWidth(1, 99); }, 1},
        {"a row inserted", [](TStringGrid& g) { g.InsertRow(2); }, 1},
        {"a column moved", [](TStringGrid& g) { g.MoveColumn(1, 3); }, 1},
        {"the cursor moved",
         [](TStringGrid& g) {
             g.SetRow(3);
             g.SetCol(2);
         },
         0},
        {"a batch of changes",
         [](TStringGrid& g) {
             // Three changes that would be told one by one outside a batch make a single call when
             // the batch ends with the lambda.
             TableChangeBatch batch(g);
             g.SetCell(1, 1, "x");
             g.InsertRow(2);
             g.SetColWidth(1, 99);
         },
         1},
        {"a batch that changes nothing",
         [](TStringGrid& g) {
             // A cursor move does not count as a change, so the end of this batch must stay silent
             // too.
             TableChangeBatch batch(g);
             g.SetRow(2);
         },
         0},
    };
    for (const Case& c : cases) {
        TStringGrid grid;
        CountingListener first;
        CountingListener second;
        grid.AddListener(&first);
        grid.AddListener(&second);
        c.change(grid);
        EXPECT_EQ(first.told, c.told) << c.name;
        EXPECT_EQ(second.told, c.told) << c.name;
        grid.RemoveListener(&first);
        // The text must differ from what the cell holds, as setting an equal text is not told.
        // Only the second listener may count this one.
        grid.SetCell(2, 2, "y");
        EXPECT_EQ(first.told, c.told) << c.name << ": told after it was removed";
        TStringGrid copy = grid;
        // The copy was made while the second listener was attached. Had the copy taken it along,
        // its count would be two above the case's number instead of one.
        copy.SetCell(2, 2, "z");
        EXPECT_EQ(second.told, c.told + 1) << c.name << ": a copy tells nobody";
    }
}

} // namespace
