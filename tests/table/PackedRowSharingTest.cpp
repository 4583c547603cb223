// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/PackedRow.h"
#include "table/TStringGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

using namespace tabrix;

namespace {

// One kind of edit of a row, with its name.
struct RowEdit {
    const char* name;
    // A plain function pointer is enough here because the lambdas in the lists below capture
    // nothing. An edit that needed local state would not convert.
    void (*apply)(PackedRow&);
};

// GoogleTest calls this for each parameter and puts the result into the test's name, so a RowEdit
// name must be unique within its list and hold no spaces or punctuation.
std::string RowEditName(const testing::TestParamInfo<RowEdit>& info) {
    return info.param.name;
}

class EditOfASharedRow : public testing::TestWithParam<RowEdit> {};

TEST(PackedRowSharing, CopiesShareTheirCells) {
    const std::array<std::string_view, 3> cells{"", "alpha", "beta"};
    const PackedRow shared = PackedRow::FromCells(cells);
    PackedRow copy = shared;
    EXPECT_TRUE(copy.SharesBlockWith(shared));
}

// Every kind of edit leaves the other row as it was.
TEST_P(EditOfASharedRow, UnsharesTheEditedCopyOnly) {
    const std::array<std::string_view, 3> cells{"", "alpha", "beta"};
    const PackedRow shared = PackedRow::FromCells(cells);
    PackedRow edited = shared;
    // The edits address cells 1 and 2, the very cells checked in the shared row afterwards, so an
    // edit written through to the common block would show there.
    GetParam().apply(edited);
    EXPECT_FALSE(edited.SharesBlockWith(shared));
    EXPECT_EQ(shared.Cell(1), "alpha");
    EXPECT_EQ(shared.Cell(2), "beta");
}

INSTANTIATE_TEST_SUITE_P(
    PackedRowSharing, EditOfASharedRow,
    testing::Values(RowEdit{"SetCell", [](PackedRow& row) { row.SetCell(1, "changed"); }},
                    RowEdit{"Truncate", [](PackedRow& row) { row.Truncate(2); }},
                    RowEdit{"InsertCell", [](PackedRow& row) { row.InsertCell(1); }},
                    RowEdit{"RemoveCell", [](PackedRow& row) { row.RemoveCell(1); }},
                    RowEdit{"MoveCell", [](PackedRow& row) { row.MoveCell(1, 2); }}),
    RowEditName);

TEST(PackedRowSharing, GridRowsMoveAndEditIndependently) {
    TStringGrid grid;
    grid.SetColCount(3);
    grid.SetRowCount(4);
    const std::array<std::string_view, 3> cells{"", "same", "record"};
    const PackedRow shared = PackedRow::FromCells(cells);
    // Row 0, the fixed row, is left alone; rows 1 to 3 all receive the same row.
    for (int r = 1; r <= 3; ++r) {
        grid.ReplaceRow(r, shared);
    }
    // The column comes first, so this edits row 2 and must part it from rows 1 and 3.
    grid.SetCell(1, 2, "edited");
    // The old row 3 goes to the top and the others shift down: 1, 2, 3 become old 3, old 1, old 2.
    // The edited row is therefore expected at 3, while rows 1 and 2 still share.
    grid.MoveRow(3, 1);
    EXPECT_EQ(grid.Cell(1, 1), "same");
    EXPECT_EQ(grid.Cell(1, 2), "same");
    EXPECT_EQ(grid.Cell(1, 3), "edited");
    EXPECT_TRUE(grid.RowCells(1).SharesBlockWith(grid.RowCells(2)));
    EXPECT_FALSE(grid.RowCells(3).SharesBlockWith(grid.RowCells(1)));
}

// Rows over texts left in place (an opened file) and rows copied many to a block (an
// import) read and edit exactly as rows built one by one, and keep their bytes alive.
class EditOfAPlacedOrArenaRow : public testing::TestWithParam<RowEdit> {};

TEST_P(EditOfAPlacedOrArenaRow, EditsLikeABuiltRow) {
    const std::array<std::string_view, 5> cells{"", "ab", "", "cde", "f"};
    // The texts as a record holds them: an index byte, the text, a NUL, the next index byte.
    const char bytes[] = {0, 'a', 'b', 0, 1, 0, 2, 'c', 'd', 'e', 0, 3, 'f', 0};
    // The length must be passed: the first byte is a NUL, so reading the array as a C string would
    // give an empty record.
    auto record = std::make_shared<std::string>(bytes, sizeof bytes);
    // Offsets of each text in the bytes above: "ab" starts at 1, the empty text at 5, "cde" at 7
    // and "f" at 12. The first entry is not read, as the loop starts at cell 1.
    const std::size_t at[] = {0, 1, 5, 7, 12};
    std::array<std::string_view, 5> inPlace{};
    for (std::size_t i = 1; i < cells.size(); ++i) {
        // The substr is taken of a string_view, not of the string, so the result points into the
        // record. The string's own substr would return a temporary copy and leave a dangling view.
        inPlace[i] = std::string_view(*record).substr(at[i], cells[i].size());
    }
    PlacedRows placed(record, 1, 5);
    RowArena arena;
    const PackedRow placedRow = placed.Add(inPlace, 2);
    const PackedRow arenaRow = arena.Copy(cells);
    record.reset(); // the rows keep the bytes

    // The same edit runs on a row built by FromCells, which serves as the reference, so no case
    // has to list its expected cells.
    PackedRow expected = PackedRow::FromCells(cells);
    GetParam().apply(expected);
    for (const auto& [kind, row] : {std::pair{"placed", placedRow}, std::pair{"arena", arenaRow}}) {
        SCOPED_TRACE(kind);
        // The edit is made on a copy, so it starts from a row that still has another holder.
        PackedRow edited = row;
        GetParam().apply(edited);
        EXPECT_EQ(edited.CellCount(), expected.CellCount());
        // A differing cell count is reported above but does not stop the test, so the loop keeps
        // within the shorter row.
        for (int c = 0; c < std::min(edited.CellCount(), expected.CellCount()); ++c) {
            EXPECT_EQ(edited.Cell(c), expected.Cell(c)) << "cell " << c;
        }
        // All cells at once read as each one alone, cut to the room given.
        for (const std::size_t room : {std::size_t{2}, std::size_t{9}}) {
            // With NoEdit the row has 5 cells: room 2 cuts the answer to 2, room 9 takes all 5. No
            // room may exceed the array's 9 places.
            std::array<std::string_view, 9> all{};
            const std::size_t count = edited.CellsInto(std::span(all.data(), room));
            EXPECT_EQ(count, std::min<std::size_t>(edited.CellCount(), room));
            for (std::size_t c = 0; c < count; ++c) {
                EXPECT_EQ(all[c], edited.Cell(static_cast<int>(c))) << "cell " << c;
            }
        }
    }
}

// The rows start with 5 cells, indexes 0 to 4, so the edits at 6 and 7 also leave a gap behind the
// last cell. NoEdit checks plain reading.
INSTANTIATE_TEST_SUITE_P(
    PackedRowSharing, EditOfAPlacedOrArenaRow,
    testing::Values(RowEdit{"NoEdit", [](PackedRow&) {}},
                    RowEdit{"SetCell", [](PackedRow& row) { row.SetCell(2, "new"); }},
                    RowEdit{"SetCellPastTheEnd", [](PackedRow& row) { row.SetCell(6, "far"); }},
                    RowEdit{"Truncate", [](PackedRow& row) { row.Truncate(3); }},
                    RowEdit{"InsertCell", [](PackedRow& row) { row.InsertCell(2, "in"); }},
                    RowEdit{"InsertCellPastTheEnd",
                            [](PackedRow& row) { row.InsertCell(7, "past"); }},
                    RowEdit{"RemoveCell", [](PackedRow& row) { row.RemoveCell(1); }},
                    RowEdit{"MoveCell", [](PackedRow& row) { row.MoveCell(4, 1); }}),
    RowEditName);

} // namespace
