// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/Replace.h"
#include "editing/commands/EditHistory.h"
#include "editing/commands/ReplaceCommand.h"
#include "platform/Texts.h"
#include "support/CaseNames.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace tabrix;

namespace {

using Cells = std::vector<std::vector<std::string>>;

// Which cells match, and what a matching cell becomes.
struct CellCase {
    // Names the test through CaseName, so each row needs its own text: googletest refuses two
    // parameterized tests of one name.
    const char* description;
    // Raw bytes of the page, not UTF-8; the criteria name no page, so the default one decides
    // which bytes are letters.
    std::string cell;
    std::string find;
    std::string replacement;
    bool matchCase;
    bool wholeCell;
    std::optional<std::string> result; // nothing: the cell does not match
    // Compared when a result is expected; the 0 in rows without one is a filler.
    int occurrences;
};

// The scan goes on behind each match: in "aaa" the search "aa" takes the first two letters and
// leaves one, giving "ba". The replacement is not searched again, so "a" to "aa" turns "ab" into
// "aab" and ends. The bytes D7 and F7 lie 0x20 apart just as C9 and E9 do, so folding by
// arithmetic alone would wrongly pair them. An empty search text matches an empty cell, and that
// only with wholeCell set.
const CellCase CellCases[] = {
    {"every occurrence, left to right", "a-b-a", "a", "x", false, false, "x-b-x", 2},
    {"occurrences do not overlap", "aaa", "aa", "b", false, false, "ba", 1},
    {"case folded", "Abc aBC", "abc", "z", false, false, "z z", 2},
    {"case kept when it must match", "Abc abc", "abc", "z", true, false, "Abc z", 1},
    {"no match with the case wrong", "ABC", "abc", "z", true, false, std::nullopt, 0},
    {"accented letters fold both ways", "\xC9t\xE9", "\xE9T\xC9", "ok", false, false, "ok", 1},
    {"caron letters fold", "\x8A\x9A", "\x9A\x9A", "s", false, false, "s", 1},
    {"division sign is no letter", "\xF7", "\xD7", "x", false, false, std::nullopt, 0},
    {"empty search text matches nothing", "abc", "", "x", false, false, std::nullopt, 0},
    {"empty replacement removes", "a-b", "-", "", false, false, "ab", 1},
    {"whole cell equal", "Yes", "yes", "No", false, true, "No", 1},
    {"whole cell only a part", "Yes!", "yes", "No", false, true, std::nullopt, 0},
    {"whole cell empty fills an empty cell", "", "", "n/a", false, true, "n/a", 1},
    {"whole cell empty leaves a full one", "x", "", "n/a", false, true, std::nullopt, 0},
    {"replacement holding the search text", "ab", "a", "aa", false, false, "aab", 1},
};

class ReplaceCell : public testing::TestWithParam<CellCase> {};

// One expected result serves both functions: CellMatches must say yes exactly where ReplaceInCell
// returns a text, so a search and a replacement cannot disagree about a cell.
TEST_P(ReplaceCell, MatchesAndReplaces) {
    const CellCase& c = GetParam();
    const ReplaceCriteria criteria{c.find, c.replacement, c.matchCase, c.wholeCell};
    EXPECT_EQ(CellMatches(c.cell, criteria), c.result.has_value());
    const std::optional<ReplacedText> replaced = ReplaceInCell(c.cell, criteria);
    // An assertion that ends the test, because the block below dereferences c.result, which must
    // not happen when it is empty.
    ASSERT_EQ(replaced.has_value(), c.result.has_value());
    if (replaced) {
        EXPECT_EQ(replaced->text, *c.result);
        EXPECT_EQ(replaced->occurrences, c.occurrences);
        // Each text in the table is far shorter than 1000 bytes, so a cut here would be an error;
        // LengthCases covers the limit.
        EXPECT_FALSE(replaced->cut);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplaceCell, testing::ValuesIn(CellCases),
                         [](const testing::TestParamInfo<CellCase>& paramInfo) {
                             return CaseName(paramInfo.param.description);
                         });

// A replaced text may not grow past what typing allows.
struct LengthCase {
    const char* description;
    // Includes the leading "x" and must be at least 1: the test subtracts 1 from it, and an
    // unsigned 0 would wrap to a huge length.
    std::size_t cellLength;
    std::size_t replacementLength;
    std::size_t resultLength;
    bool cut;
};

// The limit is the larger of 1000 and the cell's own length. Taking the "x" out of 999 bytes
// leaves 998: two more reach 1000, three would make 1001 and lose one. From 1500 bytes 1499
// remain: one more restores 1500, three would make 1502 and are cut back to 1500.
const LengthCase LengthCases[] = {
    {"reaching 1000 exactly", 999, 2, 1000, false},
    {"passing 1000 is cut there", 999, 3, 1000, true},
    {"a longer pasted cell keeps its length", 1500, 1, 1500, false},
    {"a longer pasted cell does not grow", 1500, 3, 1500, true},
};

class ReplaceLength : public testing::TestWithParam<LengthCase> {};

TEST_P(ReplaceLength, CutsAtTheTypingLimit) {
    const LengthCase& c = GetParam();
    // The single "x" stands in front of a filler that cannot match, so exactly one replacement
    // happens and the lengths follow from it.
    const std::string cell = "x" + std::string(c.cellLength - 1, 'a');
    const std::string replacement(c.replacementLength, 'b');
    const std::optional<ReplacedText> replaced =
        ReplaceInCell(cell, ReplaceCriteria{"x", replacement, true, false});
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced->text.size(), c.resultLength);
    EXPECT_EQ(replaced->cut, c.cut);
    // The replacement survives at the front, so the bytes cut off come from the end of the text.
    EXPECT_EQ(replaced->text.front(), 'b');
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplaceLength, testing::ValuesIn(LengthCases),
                         [](const testing::TestParamInfo<LengthCase>& paramInfo) {
                             return CaseName(paramInfo.param.description);
                         });

// Find Next goes on from the cursor, row by row, and round to the region's start.
struct NextCase {
    const char* description;
    // Left column, top row, right column, bottom row, both ends included; row 0 holds the field
    // names, so records start at 1.
    CellBlock region;
    // Column, then row. It may lie outside the region, and the search then begins at the region's
    // first cell.
    GridCursor from;
    std::optional<GridCursor> hit;
};

// x . x
// . x .
const NextCase NextCases[] = {
    {"next in the same row", {1, 1, 3, 2}, {1, 1}, GridCursor{3, 1}},
    {"next in the following row", {1, 1, 3, 2}, {3, 1}, GridCursor{2, 2}},
    {"round to the top", {1, 1, 3, 2}, {2, 2}, GridCursor{1, 1}},
    {"from outside the region its first match", {2, 1, 3, 2}, {1, 1}, GridCursor{3, 1}},
    {"the only match is the cursor's own", {2, 2, 2, 2}, {2, 2}, GridCursor{2, 2}},
    {"no match in the region", {1, 2, 1, 2}, {1, 2}, std::nullopt},
    {"a region past the table is clipped", {3, 1, 9, 9}, {3, 1}, GridCursor{3, 1}},
};

class ReplaceNext : public testing::TestWithParam<NextCase> {};

// The cursor's own cell is looked at last, after the round trip, which is why a region of one
// matching cell returns that cell instead of nothing.
TEST_P(ReplaceNext, ScansOnFromTheCursor) {
    const NextCase& c = GetParam();
    TestWorkspace t;
    FillTable(t.ws, {{"A", "B", "C"}, {"x", "", "x"}, {"", "x", ""}});
    const std::optional<GridCursor> hit =
        NextMatch(t.ws.document.Grid(), c.region, c.from, ReplaceCriteria{"x", "", false, false});
    EXPECT_EQ(hit, c.hit);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplaceNext, testing::ValuesIn(NextCases),
                         [](const testing::TestParamInfo<NextCase>& paramInfo) {
                             return CaseName(paramInfo.param.description);
                         });

// Each test gets a fresh workspace with three records. Filling it must leave the document
// unmodified and the undo history empty, since the tests count steps from zero.
class ReplaceCommands : public testing::Test {
  protected:
    ReplaceCommands() {
        FillTable(t.ws, {{"Name", "City"}, {"Ann", "Oslo"}, {"Bob", "oslo"}, {"Cy", "Rome"}});
        t.ws.document.SetOpen(true);
    }
    Session& session() { return t.ws; }
    TestWorkspace t;
};

TEST_F(ReplaceCommands, ReplaceAllIsOneUndoStepAndSaysHowManyCells) {
    const Cells before = TableCells(t.ws);
    const CellBlock all = ReplaceRegion(t.ws.document.Grid(), ReplaceScope::AllFields, {});
    // The final 0 is the number of characters lost in the replacement text itself; ReplaceAll
    // counts it once for each occurrence.
    const ReplaceOutcome outcome =
        ReplaceAll(session(), ReplaceCriteria{"OSLO", "Bergen", false, false}, all, 0);
    EXPECT_EQ(outcome.cellsChanged, 2);
    EXPECT_EQ(t.ws.document.Grid().Cell(2, 1), "Bergen");
    EXPECT_EQ(t.ws.document.Grid().Cell(2, 2), "Bergen");
    EXPECT_EQ(t.ws.document.Grid().Cell(2, 3), "Rome");
    EXPECT_TRUE(t.ws.document.Modified());
    EXPECT_EQ(t.platform.MessageTexts(), std::vector<std::string>{"2 cells were changed."});
    EXPECT_EQ(t.platform.messages.back().caption, CaptionReplace);
    ASSERT_EQ(t.ws.document.History().UndoCount(), 1U);
    EXPECT_EQ(t.ws.document.History().UndoName(), "Replace All");
    Undo(session());
    EXPECT_EQ(TableCells(t.ws), before);
    // Undoing the single step also brings back the unmodified state, not just the cells.
    EXPECT_FALSE(t.ws.document.Modified());
}

TEST_F(ReplaceCommands, ReplaceAllWithoutMatchChangesNothing) {
    const CellBlock all = ReplaceRegion(t.ws.document.Grid(), ReplaceScope::AllFields, {});
    ReplaceAll(session(), ReplaceCriteria{"Paris", "x", false, false}, all, 0);
    EXPECT_EQ(t.platform.MessageTexts(), std::vector<std::string>{NoCellMatchesText});
    EXPECT_FALSE(t.ws.document.History().CanUndo());
    EXPECT_FALSE(t.ws.document.Modified());
}

TEST_F(ReplaceCommands, ReplaceAllCountsTheLostCharactersOfEachReplacement) {
    const CellBlock all = ReplaceRegion(t.ws.document.Grid(), ReplaceScope::AllFields, {});
    // With the case to match, the capital O of "Oslo" stays. Bob, Oslo and Rome give one
    // occurrence each and oslo gives two, so four cells change but five characters are lost: the
    // count goes by occurrence, not by cell.
    const ReplaceOutcome outcome =
        ReplaceAll(session(), ReplaceCriteria{"o", "?", true, false}, all, 1);
    // "Bob" and "oslo" twice, "Rome" once.
    EXPECT_EQ(outcome.lostCharacters, 5U);
    EXPECT_EQ(t.ws.document.Grid().Cell(2, 2), "?sl?");
}

TEST_F(ReplaceCommands, CurrentFieldLooksInTheCursorsFieldOnly) {
    FillTable(t.ws, {{"A", "B"}, {"x", "x"}});
    // The region is taken from the cursor's column, so the cursor must be set before ReplaceRegion
    // is called.
    t.ws.document.Grid().SetCol(2);
    const CellBlock field = ReplaceRegion(t.ws.document.Grid(), ReplaceScope::CurrentField, {});
    ReplaceAll(session(), ReplaceCriteria{"x", "y", false, false}, field, 0);
    EXPECT_EQ(TableCells(t.ws), (Cells{{"A", "B"}, {"x", "y"}}));
}

TEST_F(ReplaceCommands, ReplaceChangesTheCurrentMatchThenMovesToTheNext) {
    const CellBlock all = ReplaceRegion(t.ws.document.Grid(), ReplaceScope::AllFields, {});
    const ReplaceCriteria criteria{"oslo", "Bergen", false, false};
    t.ws.document.Grid().SetCol(1);
    t.ws.document.Grid().SetRow(1);
    // The cursor's cell does not match: the first press only finds.
    EXPECT_EQ(ReplaceCurrentCell(session(), criteria, all, 0).cellsChanged, 0);
    EXPECT_EQ(CursorOf(t.ws.document.Grid()), (GridCursor{2, 1}));
    // The cursor now stands on a match, so this press replaces it and moves on to the next one, in
    // row 2.
    EXPECT_EQ(ReplaceCurrentCell(session(), criteria, all, 0).cellsChanged, 1);
    EXPECT_EQ(t.ws.document.Grid().Cell(2, 1), "Bergen");
    EXPECT_EQ(CursorOf(t.ws.document.Grid()), (GridCursor{2, 2}));
    EXPECT_EQ(t.ws.document.History().UndoName(), "Replace");
    // Replaces the last match; the search then goes round to the top, where "Bergen" no longer
    // matches.
    EXPECT_EQ(ReplaceCurrentCell(session(), criteria, all, 0).cellsChanged, 1);
    // Nothing left: said, and the cursor stays.
    EXPECT_EQ(t.platform.MessageTexts(), std::vector<std::string>{SearchTextNotFoundText});
    // Each replacing press is an undo step of its own, unlike Replace All, and the press that only
    // found added none.
    EXPECT_EQ(t.ws.document.History().UndoCount(), 2U);
}

// Both noun and verb follow the count: "1 cell was", "3 cells were".
TEST(ReplaceText, CountsCellsInWords) {
    EXPECT_EQ(ReplacedCellsText(1), "1 cell was changed.");
    EXPECT_EQ(CutCellsText(1), "1 cell would have passed 1000 characters and was cut to 1000");
    EXPECT_EQ(CutCellsText(3), "3 cells would have passed 1000 characters and were cut to 1000");
}

} // namespace
