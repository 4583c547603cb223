// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/RecordFilter.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tabrix;

namespace {

// Three records of two fields.
TStringGrid SmallTable() {
    // Row 0 holds the field names and column 0 is no field, so three columns and four rows leave
    // two fields and three records.
    TStringGrid grid;
    grid.SetColCount(3);
    grid.SetRowCount(4);
    // A hex escape swallows every hex digit that follows it, so the letter after an escape here
    // must not be one of a to f.
    const std::vector<std::vector<std::string>> rows = {
        {"Name", "Town"}, {"Anna", "Z\xDCrich"}, {"Bob", "Stra\xDF"}, {"\x8Aorka", "anna's"}};
    for (int r = 0; r < 4; ++r) {
        for (int c = 1; c <= 2; ++c) {
            grid.SetCell(c, r, rows[r][c - 1]);
        }
    }
    return grid;
}

struct FilterCase {
    const char* description;
    RecordFilter filter;
    // Row numbers in the grid, where the first record is 1. They are compared as a vector, so the
    // order counts too.
    std::vector<int> shown;
};

class FilterRows : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FilterRows, ShowsTheRecordsThatHoldTheText) {
    EXPECT_EQ(FilterRecords(SmallTable(), GetParam().filter), GetParam().shown);
}

// The number in a filter is the column to search, and 0 stands for any field. "ANNA" in any field
// finds row 1 by "Anna" and row 3 by "anna's" in its second field; limited to field 1 it leaves
// row 1 alone.
INSTANTIATE_TEST_SUITE_P(
    RecordFilter, FilterRows,
    ::testing::Values(FilterCase{"empty text shows every record", {0, ""}, {1, 2, 3}},
                      FilterCase{"any field, either case", {0, "ANNA"}, {1, 3}},
                      FilterCase{"one field only", {1, "anna"}, {1}},
                      FilterCase{"accented capital finds small letter", {2, "z\xFC"}, {1}},
                      FilterCase{"caron letter of the upper half folds", {1, "\x9A"}, {3}},
                      FilterCase{"sharp s has no capital and matches itself", {0, "\xDF"}, {2}},
                      FilterCase{"field names are never looked at", {0, "Town"}, {}},
                      FilterCase{"a field past the table shows nothing", {9, "a"}, {}},
                      FilterCase{"text longer than every cell", {0, "Annabelle"}, {}}),
    [](const ::testing::TestParamInfo<FilterCase>& paramInfo) {
        return CaseName(paramInfo.param.description);
    });

TEST(RecordFilter, NarrowingLooksOnlyAtTheCandidatesAndFindsTheSame) {
    const TStringGrid grid = SmallTable();
    const RecordFilter wide{0, "a"};
    const RecordFilter narrow{0, "an"};
    ASSERT_TRUE(FilterNarrows(wide, narrow));
    // "a" is found in all three records, while "an" is only in rows 1 and 3, so the second search
    // has a row to drop.
    const std::vector<int> shown = FilterRecords(grid, wide);
    EXPECT_EQ(FilterRecords(grid, narrow, &shown), FilterRecords(grid, narrow));
    // A candidate list limits what is looked at, whatever it holds; rows past the table are
    // skipped.
    const std::vector<int> some = {3, 7};
    // Row 1 holds "an" too, but it is no candidate and must not come back.
    EXPECT_EQ(FilterRecords(grid, narrow, &some), std::vector<int>{3});
}

struct NarrowCase {
    const char* description;
    RecordFilter wider;
    RecordFilter narrower;
    // True when every row the narrower filter can show is already among the rows of the wider one.
    bool narrows;
};

class FilterNarrowing : public ::testing::TestWithParam<NarrowCase> {};

TEST_P(FilterNarrowing, SaysWhenTheEarlierRowsSuffice) {
    EXPECT_EQ(FilterNarrows(GetParam().wider, GetParam().narrower), GetParam().narrows);
}

// A cell that holds "ann" also holds "nn", so it does not matter at which end the key was typed.
// After a deletion the earlier rows may lack cells that hold "an" without "ann". A change from any
// field to field 1 is expected to say no, even though the text grew.
INSTANTIATE_TEST_SUITE_P(
    RecordFilter, FilterNarrowing,
    ::testing::Values(NarrowCase{"a key typed at the end", {0, "an"}, {0, "ann"}, true},
                      NarrowCase{"a key typed in front", {0, "nn"}, {0, "ann"}, true},
                      NarrowCase{"other case of the same text", {0, "AN"}, {0, "ann"}, true},
                      NarrowCase{"from the empty text", {0, ""}, {0, "a"}, true},
                      NarrowCase{"a key deleted", {0, "ann"}, {0, "an"}, false},
                      NarrowCase{"another field", {0, "a"}, {1, "ab"}, false}),
    [](const ::testing::TestParamInfo<NarrowCase>& paramInfo) {
        return CaseName(paramInfo.param.description);
    });

} // namespace
