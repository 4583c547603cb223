#include "table/PackedRow.h"
#include "table/TStringGrid.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(PackedRowSharing, CopiesShareTheirCellsUntilOneIsEdited) {
    const std::array<std::string_view, 3> cells{"", "alpha", "beta"};
    const PackedRow shared = PackedRow::FromCells(cells);
    PackedRow copy = shared;
    EXPECT_TRUE(copy.SharesBlockWith(shared));

    // Every kind of edit leaves the other row as it was.
    using Edit = void (*)(PackedRow&);
    const Edit edits[] = {
        [](PackedRow& row) { row.SetCell(1, "changed"); },
        [](PackedRow& row) { row.Truncate(2); },
        [](PackedRow& row) { row.InsertCell(1); },
        [](PackedRow& row) { row.RemoveCell(1); },
        [](PackedRow& row) { row.MoveCell(1, 2); },
    };
    for (const Edit edit : edits) {
        PackedRow edited = shared;
        edit(edited);
        EXPECT_FALSE(edited.SharesBlockWith(shared));
        EXPECT_EQ(shared.Cell(1), "alpha");
        EXPECT_EQ(shared.Cell(2), "beta");
    }
}

TEST(PackedRowSharing, GridRowsMoveAndEditIndependently) {
    TStringGrid grid;
    grid.SetColCount(3);
    grid.SetRowCount(4);
    const std::array<std::string_view, 3> cells{"", "same", "record"};
    const PackedRow shared = PackedRow::FromCells(cells);
    for (int r = 1; r <= 3; ++r) {
        grid.ReplaceRow(r, shared);
    }
    grid.SetCell(1, 2, "edited");
    grid.MoveRow(3, 1);
    EXPECT_EQ(grid.Cell(1, 1), "same");
    EXPECT_EQ(grid.Cell(1, 2), "same");
    EXPECT_EQ(grid.Cell(1, 3), "edited");
    EXPECT_TRUE(grid.RowCells(1).SharesBlockWith(grid.RowCells(2)));
    EXPECT_FALSE(grid.RowCells(3).SharesBlockWith(grid.RowCells(1)));
}

} // namespace
