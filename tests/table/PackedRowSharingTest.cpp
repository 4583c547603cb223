// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/PackedRow.h"
#include "table/TStringGrid.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

using namespace tabrix;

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

// Rows over texts left in place (an opened file) and rows copied many to a block (an
// import) read and edit exactly as rows built one by one, and keep their bytes alive.
TEST(PackedRowSharing, PlacedAndArenaRowsEditLikeBuiltRows) {
    const std::array<std::string_view, 5> cells{"", "ab", "", "cde", "f"};
    // The texts as a record holds them: an index byte, the text, a NUL, the next index byte.
    const char bytes[] = {0, 'a', 'b', 0, 1, 0, 2, 'c', 'd', 'e', 0, 3, 'f', 0};
    auto record = std::make_shared<std::string>(bytes, sizeof bytes);
    const std::size_t at[] = {0, 1, 5, 7, 12};
    std::array<std::string_view, 5> inPlace{};
    for (std::size_t i = 1; i < cells.size(); ++i) {
        inPlace[i] = std::string_view(*record).substr(at[i], cells[i].size());
    }
    PlacedRows placed(record, 1, 5);
    RowArena arena;
    const PackedRow rows[] = {placed.Add(inPlace, 2), arena.Copy(cells)};
    record.reset(); // the rows keep the bytes

    using Edit = void (*)(PackedRow&);
    const Edit edits[] = {
        [](PackedRow&) {},
        [](PackedRow& row) { row.SetCell(2, "new"); },
        [](PackedRow& row) { row.SetCell(6, "far"); },
        [](PackedRow& row) { row.Truncate(3); },
        [](PackedRow& row) { row.InsertCell(2, "in"); },
        [](PackedRow& row) { row.InsertCell(7, "past"); },
        [](PackedRow& row) { row.RemoveCell(1); },
        [](PackedRow& row) { row.MoveCell(4, 1); },
    };
    for (std::size_t e = 0; e < std::size(edits); ++e) {
        PackedRow expected = PackedRow::FromCells(cells);
        edits[e](expected);
        for (const PackedRow& row : rows) {
            PackedRow edited = row;
            edits[e](edited);
            ASSERT_EQ(edited.CellCount(), expected.CellCount()) << e;
            for (int c = 0; c < expected.CellCount(); ++c) {
                EXPECT_EQ(edited.Cell(c), expected.Cell(c)) << e << " " << c;
            }
        }
    }
}

} // namespace
