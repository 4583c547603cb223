// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/RowColumnRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace tabrix;

namespace {

// A grid of `records` records and `fields` fields, plus the name row and number column.
TStringGrid GridOf(int fields, int records) {
    TStringGrid grid;
    grid.SetColCount(fields + 1);
    grid.SetRowCount(records + 1);
    return grid;
}

} // namespace

TEST(RowColumnRules, RecordsAreFullAtTheLimitAndNotOneBefore) {
    EXPECT_FALSE(RecordsFull(GridOf(1, 1)));
    // This grid has MaxRecords rows when the name row is counted, so a check that took the plain
    // row count would call it full one record too early.
    EXPECT_FALSE(RecordsFull(GridOf(1, MaxRecords - 1)));
    EXPECT_TRUE(RecordsFull(GridOf(1, MaxRecords)));
    // A table read past the limit is full too, not open to one more.
    EXPECT_TRUE(RecordsFull(GridOf(1, MaxRecords + 1)));
}

TEST(RowColumnRules, FieldsAreFullAtTheLimitAndNotOneBefore) {
    EXPECT_FALSE(FieldsFull(GridOf(1, 1)));
    // The same trap with the number column: the grid has MaxFields columns here but one field
    // fewer.
    EXPECT_FALSE(FieldsFull(GridOf(MaxFields - 1, 1)));
    EXPECT_TRUE(FieldsFull(GridOf(MaxFields, 1)));
    EXPECT_TRUE(FieldsFull(GridOf(MaxFields + 1, 1)));
}

// GridOf takes the fields first. The other count stays at 3, so only the one under test can decide
// the answer.
TEST(RowColumnRules, TheLastRecordAndTheLastFieldStay) {
    EXPECT_FALSE(CanDeleteRecord(GridOf(3, 1)));
    EXPECT_TRUE(CanDeleteRecord(GridOf(3, 2)));
    EXPECT_FALSE(CanDeleteField(GridOf(1, 3)));
    EXPECT_TRUE(CanDeleteField(GridOf(2, 3)));
}

namespace {

struct DragCase {
    const char* name;
    // "last" is the highest valid position; positions start at 1, and 0 is the header.
    int from, to, last;
    bool moves;
};

class DragOrder : public testing::TestWithParam<DragCase> {};

} // namespace

TEST_P(DragOrder, MovesOnlyBetweenTwoDifferentItemsInRange) {
    const DragCase& c = GetParam();
    EXPECT_EQ(MoveChangesOrder(c.from, c.to, c.last), c.moves);
}

// An empty table has a last position of 0, which leaves no valid position, so even 1 to 2 moves
// nothing.
INSTANTIATE_TEST_SUITE_P(RowColumnRules, DragOrder,
                         testing::Values(DragCase{"Down", 1, 3, 3, true},
                                         DragCase{"Up", 3, 1, 3, true},
                                         DragCase{"Neighbours", 2, 3, 3, true},
                                         DragCase{"OntoItself", 2, 2, 3, false},
                                         DragCase{"FromTheHeader", 0, 2, 3, false},
                                         DragCase{"ToTheHeader", 2, 0, 3, false},
                                         DragCase{"FromBelowTheEnd", 4, 1, 3, false},
                                         DragCase{"ToBelowTheEnd", 1, 4, 3, false},
                                         DragCase{"FromANegativeIndex", -1, 1, 3, false},
                                         DragCase{"InAnEmptyTable", 1, 2, 0, false}),
                         [](const testing::TestParamInfo<DragCase>& paramInfo) {
                             // The names go to GoogleTest unchanged, so they must be unique and
                             // free of spaces.
                             return std::string(paramInfo.param.name);
                         });

// FollowMove against a list that really moves its items: after every drag among five
// items, each position must name the place its item went to.
TEST(RowColumnRules, FollowMoveTracksEveryItemOfEveryDrag) {
    constexpr int count = 5;
    for (int from = 1; from <= count; ++from) {
        for (int to = 1; to <= count; ++to) {
            // A fresh list for each drag. Every item carries its starting position as its value,
            // so looking up a value tells where that item went.
            std::vector<int> items;
            for (int i = 1; i <= count; ++i) {
                items.push_back(i);
            }
            const int dragged = items[from - 1];
            items.erase(items.begin() + (from - 1));
            // The item is already taken out here, so index to - 1 in the shortened list puts it at
            // position "to" in both directions. Dragging 2 to 4 turns 1 2 3 4 5 into 1 3 4 2 5,
            // and FollowMove(3, 2, 4) must give 2.
            items.insert(items.begin() + (to - 1), dragged);
            for (int position = 1; position <= count; ++position) {
                const auto at = std::find(items.begin(), items.end(), position);
                // Turns the index, which starts at 0, into a position, which starts at 1.
                const int expected = static_cast<int>(at - items.begin()) + 1;
                EXPECT_EQ(FollowMove(position, from, to), expected)
                    << "item " << position << " dragging " << from << " -> " << to;
            }
        }
    }
}

// Positions 0 and 6 lie outside the span of the drag, so they stay put. Position 0 is tried in
// both directions because a cursor on the header must not be shifted by either.
TEST(RowColumnRules, FollowMoveLeavesPositionsOutsideTheListAlone) {
    EXPECT_EQ(FollowMove(0, 2, 4), 0);
    EXPECT_EQ(FollowMove(6, 2, 4), 6);
    EXPECT_EQ(FollowMove(0, 4, 2), 0);
}
