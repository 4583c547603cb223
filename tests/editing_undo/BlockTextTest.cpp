// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/BlockText.h"
#include "platform/Ansi.h"
#include "support/CaseNames.h"
#include "support/TableSnapshot.h"

#include <gtest/gtest.h>

using namespace tabrix;

namespace {

using Lines = BlockLines;

TEST(BlockTextTest, ABlockIsCopiedAsTabSeparatedLines) {
    TStringGrid grid;
    FillSmallTable(grid, 3, 3);
    grid.SetCell(2, 2, "tab\there");
    grid.SetCell(3, 2, "\"quoted\" and\nbroken");
    grid.SetCell(3, 3, "say \"hi\"");
    // A block is given as first column, first row, last column, last row, so {1, 1, 2, 1} is two
    // cells side by side. The last line gets no break after it.
    EXPECT_EQ(BlockToText(grid, {1, 1, 2, 1}), "a1\tb1");
    EXPECT_EQ(BlockToText(grid, {1, 1, 1, 3}), "a1\na2\na3");
    // Only cells that would break the block, or begin with a quote, are quoted.
    EXPECT_EQ(BlockToText(grid, {2, 2, 3, 3}),
              "\"tab\there\"\t\"\"\"quoted\"\" and\nbroken\"\nb3\tsay \"hi\"");
}

struct ParseCase {
    std::string text;
    Lines lines;
};

// CR LF, LF and a lone CR each end a line. An empty line still gives one empty field, so "a\n\nb"
// has three lines. The last case passes its length of 5 explicitly, because a plain literal would
// stop at the NUL byte; the parser drops that byte and joins "b" and "c".
const ParseCase ParseCases[] = {
    {"a\tb", {{"a", "b"}}},
    {"a\tb\nc\td", {{"a", "b"}, {"c", "d"}}},
    {"a\tb\r\nc\td\r\n", {{"a", "b"}, {"c", "d"}}}, // a break at the end adds no line
    {"a\rb", {{"a"}, {"b"}}},
    {"a\n\nb", {{"a"}, {""}, {"b"}}},
    {"a\n\n", {{"a"}, {""}}},
    {"\ta\t", {{"", "a", ""}}},                                 // tabs at the ends are empty fields
    {"a\tb\tc\nd\ne\tf", {{"a", "b", "c"}, {"d"}, {"e", "f"}}}, // ragged
    {"\"x\ty\"\tz", {{"x\ty", "z"}}},
    {"\"two\nlines\"\n\"say \"\"hi\"\"\"", {{"two\nlines"}, {"say \"hi\""}}},
    {"\"not\" quoted\tb", {{"\"not\" quoted", "b"}}}, // the quote does not end the field
    {"\"open\tb\nc", {{"\"open", "b"}, {"c"}}},       // never closed: taken as it stands
    {std::string("a\tb\0c", 5), {{"a", "bc"}}},
};

class BlockTextParse : public testing::TestWithParam<ParseCase> {};

TEST_P(BlockTextParse, SplitsTheTextIntoLinesAndFields) {
    EXPECT_EQ(ParseBlockText(GetParam().text), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(BlockTextTest, BlockTextParse, testing::ValuesIn(ParseCases),
                         [](const testing::TestParamInfo<ParseCase>& paramInfo) {
                             // googletest takes only letters, digits and underscores in a test
                             // name, so tabs, breaks and quotes have to be spelt out.
                             return SpeltName(paramInfo.param.text);
                         });

// The cells set here are the ones that plain tab and line splitting would damage: a leading quote,
// a tab, a line break and an empty cell. Copying has to quote them so that parsing gives the same
// text back, including the CR LF inside a cell.
TEST(BlockTextTest, CopiedCellsPasteBackWhole) {
    TStringGrid grid;
    FillSmallTable(grid, 3, 3);
    grid.SetCell(1, 1, "\"lead");
    grid.SetCell(2, 2, "tab\there");
    grid.SetCell(3, 3, "line\r\nbreak");
    grid.SetCell(2, 1, "");
    const Lines lines = ParseBlockText(BlockToText(grid, {1, 1, 3, 3}));
    // This has to stop the test on failure, because the loops below index into the lines without
    // checking their size.
    ASSERT_EQ(lines.size(), 3u);
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c) {
            // The parsed lines count from 0 by row and then field, while the grid counts from 1
            // and takes the column first.
            EXPECT_EQ(lines[r - 1][c - 1], grid.Cell(c, r)) << c << "," << r;
        }
    }
}

// One tab or break is enough, even a break at the very end, where parsing would give a single
// line. Quotes alone do not make a block.
TEST(BlockTextTest, OnlyTextWithTabsOrBreaksIsABlock) {
    EXPECT_FALSE(IsBlockText(""));
    EXPECT_FALSE(IsBlockText("one cell, \"quoted\""));
    EXPECT_TRUE(IsBlockText("a\tb"));
    EXPECT_TRUE(IsBlockText("a\n"));
    EXPECT_TRUE(IsBlockText("a\rb"));
}

struct PasteCase {
    const char* what;
    const char* text;
    int col, row; // where it is pasted, in a 3 x 4 table
    bool refused;
    const char* message; // when refused
    // The last column and row the paste will reach. They are compared only for accepted pastes, so
    // refused cases leave them at 0.
    int lastCol, lastRow;
};

// The end of a paste is the start plus the size less one: two fields from column 2 end at column
// 3, and three lines from row 3 end at row 5, one past the table's four records. Extra records are
// appended, but extra fields are refused unless they are empty. Four fields from column 2 of 3
// leave room for two, so two would be lost.
const PasteCase PasteCases[] = {
    {"fits", "x\ty\nz", 2, 2, false, "", 3, 3},
    {"ragged, the widest line counts", "x\nx\ty\tz", 1, 1, false, "", 3, 2},
    {"records appended at the end", "x\ny\nz", 1, 3, false, "", 1, 5},
    {"empty fields past the last are left out", "x\t\t\n\t", 3, 1, false, "", 3, 2},
    {"fields past the last are refused", "x\ty\tz\tw", 2, 1, true,
     "The text has 4 fields, but from the current field on the table has only 2: 2 fields "
     "would be lost. Nothing was pasted.",
     0, 0},
    {"one field too many", "a\nb\tc", 3, 1, true,
     "The text has 2 fields, but from the current field on the table has only 1: 1 field "
     "would be lost. Nothing was pasted.",
     0, 0},
};

class BlockPaste : public testing::TestWithParam<PasteCase> {};

// Only the plan is made here and PasteBlock is not called, so a refusal is known, with its
// message, before a cell is touched.
TEST_P(BlockPaste, IsPlannedBeforeAnythingChanges) {
    const PasteCase& c = GetParam();
    TStringGrid grid;
    FillSmallTable(grid, 3, 4);
    const BlockPastePlan plan = PlanBlockPaste(grid, ParseBlockText(c.text), c.col, c.row);
    EXPECT_EQ(plan.refused, c.refused);
    if (c.refused) {
        EXPECT_EQ(plan.message, c.message);
    } else {
        EXPECT_EQ(plan.lastCol, c.lastCol);
        EXPECT_EQ(plan.lastRow, c.lastRow);
    }
}

INSTANTIATE_TEST_SUITE_P(BlockTextTest, BlockPaste, testing::ValuesIn(PasteCases),
                         [](const testing::TestParamInfo<PasteCase>& paramInfo) {
                             return CaseName(paramInfo.param.what);
                         });

TEST(BlockTextTest, APasteFillsFromTheCursorAndAppendsRecords) {
    TStringGrid grid;
    FillSmallTable(grid, 3, 4);
    // Four lines, starting at column 2 of record 3: "x" and "y", one empty field, "z", and an
    // empty field followed by "w". They cover records 3 to 6, so two records are appended to the
    // four in the table.
    const Lines lines = ParseBlockText("x\ty\n\nz\n\tw");
    const BlockPastePlan plan = PlanBlockPaste(grid, lines, 2, 3);
    PasteBlock(grid, lines, 2, 3, plan);
    // Six records plus row 0, which holds the field names.
    ASSERT_EQ(grid.RowCount(), 7);
    // A line writes just the fields it has. The empty line has a single empty field, so it clears
    // "b4" but leaves "c4", and column 1 keeps "a3" and "a4" because the paste starts to its
    // right.
    const std::vector<std::vector<std::string>> expected = {
        {"a3", "x", "y"}, {"a4", "", "c4"}, {"", "z", ""}, {"", "", "w"}};
    for (int r = 3; r <= 6; ++r) {
        for (int c = 1; c <= 3; ++c) {
            EXPECT_EQ(grid.Cell(c, r), expected[r - 3][c - 1]) << c << "," << r;
        }
    }
    // Column 0 holds the record number, and appended records have to get theirs too.
    EXPECT_EQ(grid.Cell(0, 6), "0006");
}

TEST(BlockTextTest, RecordsPastTheLimitAreRefused) {
    TStringGrid grid;
    // Two records below the limit of 50000, so a paste starting on the last record has room for
    // records 49998, 49999 and 50000.
    FillSmallTable(grid, 2, 49998);
    // Three lines from record 49998 fit exactly; a fourth with text does not.
    EXPECT_FALSE(PlanBlockPaste(grid, ParseBlockText("a\nb\nc"), 1, 49998).refused);
    // The two lines after "c" hold only empty fields. Nothing would be lost by leaving them out,
    // so they do not count against the limit.
    EXPECT_FALSE(PlanBlockPaste(grid, ParseBlockText("a\nb\nc\n\n\t"), 1, 49998).refused);
    const BlockPastePlan plan = PlanBlockPaste(grid, ParseBlockText("a\nb\nc\nd\ne"), 1, 49998);
    EXPECT_TRUE(plan.refused);
    EXPECT_EQ(plan.message, "The text has 5 lines, but from the current record on only 3 "
                            "records fit (at most 50000): 2 lines would be lost. Nothing was "
                            "pasted.");
    const Lines fits = ParseBlockText("a\nb\nc");
    // The largest paste that is accepted is also carried out, to show that the plan and the paste
    // agree at the limit. The row count is then 50000 records plus the row of field names.
    PasteBlock(grid, fits, 1, 49998, PlanBlockPaste(grid, fits, 1, 49998));
    EXPECT_EQ(grid.RowCount(), 50001);
    EXPECT_EQ(grid.Cell(1, 50000), "c");
}

TEST(BlockTextTest, ClearingABlockEmptiesOnlyItsCells) {
    TStringGrid grid;
    FillSmallTable(grid, 3, 3);
    ClearBlock(grid, {2, 1, 3, 2});
    EXPECT_EQ(BlockToText(grid, {1, 1, 3, 3}), "a1\t\t\na2\t\t\na3\tb3\tc3");
    // The block starts in the first record, right below the field names, which must not be cleared
    // with it.
    EXPECT_EQ(grid.Cell(2, 0), "B");
}

struct LossCase {
    const char* name;
    const char* utf8;
    const char* ansi;
    std::size_t lost;
    // Position of the first lost character, or npos when nothing was lost.
    std::size_t firstLost;
};

// A character counts once however many UTF-8 bytes it has: the three-byte arrow and the four-byte
// emoji make two losses, the first at position 1, after "a". That literal is split in two because
// a "b" directly after \x92 would be read as one more hex digit.
const LossCase LossCases[] = {
    // A question mark of its own is no loss.
    {"plain question mark", "plain ?", "plain ?", 0, std::string::npos},
    {"euro sign and e acute", "\xE2\x82\xAC \xC3\xA9", "\x80 \xE9", 0, std::string::npos},
    {"arrow and emoji",
     "a\xE2\x86\x92"
     "b\xF0\x9F\x98\x80",
     "a?b?", 2, 1},
    {"Greek", "\xCE\xB1\xCE\xB2\xCE\xB3", "???", 3, 0},
    {"an invalid byte", "x\xFFy", "x?y", 1, 1},
};

class AnsiLoss : public testing::TestWithParam<LossCase> {};

TEST_P(AnsiLoss, CharactersWindows1252CannotHoldAreCounted) {
    const LossCase& c = GetParam();
    const AnsiConversion converted = Utf8ToAnsiCounted(c.utf8);
    EXPECT_EQ(converted.text, c.ansi);
    EXPECT_EQ(converted.lost, c.lost);
    EXPECT_EQ(converted.firstLost, c.firstLost);
}

INSTANTIATE_TEST_SUITE_P(AnsiLossTest, AnsiLoss, testing::ValuesIn(LossCases), ByCaseName{});

TEST(AnsiLossTest, TheMessageCountsTheLostCharacters) {
    EXPECT_EQ(LostCharactersMessage(3), "3 characters could not be stored and became ?");
    EXPECT_EQ(LostCharactersMessage(1), "1 character could not be stored and became ?");
}

} // namespace
