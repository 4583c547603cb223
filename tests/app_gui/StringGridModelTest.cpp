// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/StringGridView.h"
#include "support/QtTestApp.h"
#include "support/ScriptedPlatform.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace tabrix;

// The grid view follows changes of the grid's shape row by row and column by column as the
// grid tells them, a batch of many at once, and shows exactly what the grid holds afterwards.

namespace {

// Changes a grid of 4 fields and 200 records directly and counts the signals that the model of a
// StringGridView sends for it. A single change must arrive as its own insert, remove or move
// signal and without a reset. Within the scope of a TableChangeBatch a few changes are still
// reported one by one, while a long run of them becomes one reset; the signals are counted after
// that scope has closed. The tests then compare the view with the grid cell by cell, or look at
// what is left selected, since a signal with wrong row numbers could have the right count.
struct ShapeCase {
    const char* name;
    std::function<void(TStringGrid&)> change;
    // Kept as the text that SIGNAL() makes, because signals with different parameters have no
    // common pointer type that one table could hold.
    const char* signal; // the model's signal that reports it
};

class StringGridModelTest : public ::testing::Test {
  public:
    StringGridModelTest() {
        TestApplication();
        TStringGrid& grid = t.ws.document.Grid();
        // Both counts include the headings, so this makes 4 fields and 200 records.
        grid.SetColCount(5);
        grid.SetRowCount(201);
        for (int c = 1; c < grid.ColCount(); ++c) {
            grid.SetCell(c, 0, "F" + std::to_string(c));
            for (int r = 1; r < grid.RowCount(); ++r) {
                grid.SetCell(c, r, std::to_string(c) + ":" + std::to_string(r));
            }
        }
        // The view is created after the grid is filled, so it starts from the finished table and
        // none of the setup reaches the spies.
        view = std::make_unique<StringGridView>(t.ws);
        view->resize(400, 300);
        view->show();
    }

    // What the view's model reports equals the grid, data cells and field names alike.
    void ExpectViewShowsGrid() {
        const TStringGrid& grid = t.ws.document.Grid();
        const QAbstractItemModel* model = view->model();
        ASSERT_EQ(model->rowCount(), grid.RowCount() - 1);
        ASSERT_EQ(model->columnCount(), grid.ColCount() - 1);
        // The headers keep their own count of sections and update it from the model's signals, so
        // they can be wrong while the model is right.
        EXPECT_EQ(view->verticalHeader()->count(), grid.RowCount() - 1);
        EXPECT_EQ(view->horizontalHeader()->count(), grid.ColCount() - 1);
        for (int c = 1; c < grid.ColCount(); ++c) {
            EXPECT_EQ(model->headerData(c - 1, Qt::Horizontal).toString().toStdString(),
                      grid.Cell(c, 0));
            for (int r = 1; r < grid.RowCount(); ++r) {
                // ASSERT stops at the first wrong cell. A shift by one row would otherwise report
                // hundreds of the 800 cells.
                ASSERT_EQ(model->index(r - 1, c - 1).data().toString().toStdString(),
                          grid.Cell(c, r))
                    << c << "," << r;
            }
        }
        // Without a current cell both numbers are -1 and compare as 0, the heading, so a lost
        // cursor shows up as a difference from the grid's.
        const QModelIndex current = view->currentIndex();
        EXPECT_EQ(current.row() + 1, grid.Row());
        EXPECT_EQ(current.column() + 1, grid.Col());
    }

    // Declared before the view so that it is destroyed after it.
    TestWorkspace t;
    std::unique_ptr<StringGridView> view;
};

TEST_F(StringGridModelTest, ReportsEachChangeOfShapeWithoutAReset) {
    // The cases share one grid and run in this order, each starting from what the one before left:
    // 200 records become 199, 198, 199, 202 and then 200.
    const ShapeCase cases[] = {
        {"delete the top record", [](TStringGrid& g) { g.DeleteRow(1); },
         SIGNAL(rowsRemoved(QModelIndex, int, int))},
        {"delete the last record", [](TStringGrid& g) { g.DeleteRow(g.RowCount() - 1); },
         SIGNAL(rowsRemoved(QModelIndex, int, int))},
        {"insert a record at the top", [](TStringGrid& g) { g.InsertRow(1); },
         SIGNAL(rowsInserted(QModelIndex, int, int))},
        {"append records", [](TStringGrid& g) { g.SetRowCount(g.RowCount() + 3); },
         SIGNAL(rowsInserted(QModelIndex, int, int))},
        {"drop records at the end", [](TStringGrid& g) { g.SetRowCount(g.RowCount() - 2); },
         SIGNAL(rowsRemoved(QModelIndex, int, int))},
        {"move a record down", [](TStringGrid& g) { g.MoveRow(2, 9); },
         SIGNAL(rowsMoved(QModelIndex, int, int, QModelIndex, int))},
        {"move a record up", [](TStringGrid& g) { g.MoveRow(9, 1); },
         SIGNAL(rowsMoved(QModelIndex, int, int, QModelIndex, int))},
        {"insert a field", [](TStringGrid& g) { g.InsertColumn(2); },
         SIGNAL(columnsInserted(QModelIndex, int, int))},
        {"delete the first field", [](TStringGrid& g) { g.DeleteColumn(1); },
         SIGNAL(columnsRemoved(QModelIndex, int, int))},
        {"move a field", [](TStringGrid& g) { g.MoveColumn(1, 3); },
         SIGNAL(columnsMoved(QModelIndex, int, int, QModelIndex, int))},
        {"two changes between looks",
         [](TStringGrid& g) {
             // The spy counts only the inserted column. That the record went too is seen from the
             // comparison afterwards.
             g.DeleteRow(5);
             g.InsertColumn(g.ColCount());
         },
         SIGNAL(columnsInserted(QModelIndex, int, int))},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // New spies for each case, so the counts start at 0 and signals of earlier cases are not
        // included.
        QSignalSpy resets(view->model(), &QAbstractItemModel::modelReset);
        QSignalSpy reported(view->model(), c.signal);
        c.change(t.ws.document.Grid());
        EXPECT_EQ(resets.count(), 0);
        EXPECT_EQ(reported.count(), 1);
        ExpectViewShowsGrid();
    }
}

TEST_F(StringGridModelTest, ABatchOfManyChangesOfShapeResetsTheViewOnce) {
    TStringGrid& grid = t.ws.document.Grid();
    QSignalSpy resets(view->model(), &QAbstractItemModel::modelReset);
    {
        const TableChangeBatch batch(grid);
        for (int i = 0; i < 100; ++i) {
            // The sources run from 1 to 50 and the targets from 100 down to 61, so no move is to
            // its own place. With the inserts this makes 200 changes of shape in one batch.
            grid.MoveRow(1 + i % 50, 100 - i % 40);
            grid.InsertRow(3);
        }
        // The cursor moves inside the batch as well, and after the reset the view must stand on
        // the same cell.
        grid.SetCol(2);
        grid.SetRow(17);
    }
    EXPECT_EQ(resets.count(), 1);
    ExpectViewShowsGrid();
}

TEST_F(StringGridModelTest, ABatchOfFewChangesOfShapeReportsEach) {
    TStringGrid& grid = t.ws.document.Grid();
    QSignalSpy resets(view->model(), &QAbstractItemModel::modelReset);
    QSignalSpy inserted(view->model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(view->model(), &QAbstractItemModel::dataChanged);
    {
        const TableChangeBatch batch(grid);
        grid.SetCell(2, 7, "before");
        // The insert moves record 7 to 8, so the text changed before it has to be reported first,
        // while its row number is still right. The changes in records 3 and 9 follow in one
        // signal.
        grid.InsertRow(3);
        grid.SetCell(1, 3, "new");
        grid.SetCell(2, 9, "after");
    }
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(changed.count(), 2); // the text before the insert, and those after it together
    ExpectViewShowsGrid();
}

TEST_F(StringGridModelTest, ABatchReportsTheTextsItChangedOnce) {
    TStringGrid& grid = t.ws.document.Grid();
    QSignalSpy resets(view->model(), &QAbstractItemModel::modelReset);
    QSignalSpy changed(view->model(), &QAbstractItemModel::dataChanged);
    {
        const TableChangeBatch batch(grid); // as a sort swaps its rows
        for (int r = 1; r <= 100; ++r) {
            // Record 1 changes places with 200, 2 with 199 and so on to 100 with 101. Every record
            // is touched, yet one signal covers them all.
            grid.SwapRows(r, 201 - r);
        }
    }
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(changed.count(), 1);
    ExpectViewShowsGrid();
}

TEST_F(StringGridModelTest, AShapeChangeLeavesOnlyTheCursorsCellSelected) {
    TStringGrid& grid = t.ws.document.Grid();
    // Records 3 to 6 of fields 1 to 3, twelve cells. The insert at 4 falls inside this block,
    // where Qt alone would keep the old cells selected on both sides of the new row.
    view->selectionModel()->select(
        QItemSelection(view->model()->index(2, 0), view->model()->index(5, 2)),
        QItemSelectionModel::Select);
    grid.SetRow(3);
    grid.InsertRow(4);
    const QModelIndexList selected = view->selectionModel()->selectedIndexes();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.front(), view->currentIndex());
}

} // namespace
