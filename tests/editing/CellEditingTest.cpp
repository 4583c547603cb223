// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/commands/CellEditing.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

using namespace tabrix;

namespace {

// One run of ApplyEditCell on a one-column table with header "F", column width 60 and cell "old".
// The first fields are the input, those ending in After are the expected state, which also covers
// what a refused edit leaves behind.
struct OkCase {
    const char* row;
    std::string name;
    std::string width;
    std::string text;
    // Set before the call, so a row can show that an edit changing nothing keeps an earlier
    // unsaved mark.
    bool modifiedBefore;
    EditCellOutcome outcome;
    std::string headerAfter;
    // Width as the grid holds it, not as typed. The rows fit 1.15 times the typed number, rounded:
    // 40 gives 46, 52 gives 60 (59.8), 160 gives 184.
    int widthAfter;
    std::string cellAfter;
    bool modifiedAfter;
};

// The longest accepted name and the first one refused. Both must stay above OkCases, which copies
// them while the file's globals are initialised from top to bottom.
const std::string Name20(20, 'n');
const std::string Name21(21, 'n');

const OkCase OkCases[] = {
    {"NothingNew", "F", "52", "old", false, EditCellOutcome::Done, "F", 60, "old", false},
    {"NewText", "F", "52", "new", false, EditCellOutcome::Done, "F", 60, "new", true},
    {"NothingNewAfterAnEarlierChange", "F", "52", "old", true, EditCellOutcome::Done, "F", 60,
     "old", true},
    // A new name or width is a change; the name counts even when the width is refused.
    {"NewName", "Item", "52", "old", false, EditCellOutcome::Done, "Item", 60, "old", true},
    {"NewWidth", "F", "40", "old", false, EditCellOutcome::Done, "F", 46, "old", true},
    {"LongestNameNarrowestWidth", Name20, "1", "old", false, EditCellOutcome::Done, Name20, 1,
     "old", true},
    {"WidestWidth", "Item", "160", "Old", false, EditCellOutcome::Done, "Item", 184, "Old", true},
    {"EmptyName", "", "40", "new", false, EditCellOutcome::BadFieldName, "F", 60, "old", false},
    {"NameTooLong", Name21, "40", "new", false, EditCellOutcome::BadFieldName, "F", 60, "old",
     false},
    {"WidthZeroAfterANewName", "Item", "0", "new", false, EditCellOutcome::BadWidth, "Item", 60,
     "old", true},
    {"WidthTooLarge", "F", "161", "new", false, EditCellOutcome::BadWidth, "F", 60, "old", false},
    {"EmptyWidth", "F", "", "new", false, EditCellOutcome::BadWidth, "F", 60, "old", false},
    {"WidthNotANumberAfterANewName", "Item", "abc", "new", false, EditCellOutcome::BadWidth, "Item",
     60, "old", true},
};

class EditCellOk : public testing::TestWithParam<OkCase> {};

// A refused name leaves everything alone. A refused width comes after the name was stored, so
// "Item" with width "0" changes the header and marks the document, yet the cell stays "old".
TEST_P(EditCellOk, ChecksNameThenWritesItThenChecksWidth) {
    const OkCase& c = GetParam();
    TestWorkspace t;
    FillTable(t.ws, {{"F"}, {"old"}});
    if (c.modifiedBefore) {
        t.ws.document.MarkUnsaved();
    } else {
        t.ws.document.MarkSaved();
    }
    EXPECT_EQ(ApplyEditCell(t.ws, c.name, c.width, c.text), c.outcome);
    // Cell takes the column first, then the row; row 0 holds the field names.
    EXPECT_EQ(t.ws.document.Grid().Cell(1, 0), c.headerAfter);
    EXPECT_EQ(t.ws.document.Grid().ColWidth(1), c.widthAfter);
    EXPECT_EQ(t.ws.document.Grid().Cell(1, 1), c.cellAfter);
    EXPECT_EQ(t.ws.document.Modified(), c.modifiedAfter);
    if (c.outcome == EditCellOutcome::BadFieldName) {
        EXPECT_EQ(t.platform.messages.at(0).text,
                  "Please use 1 - 20 characters for the field name.");
    } else if (c.outcome == EditCellOutcome::BadWidth) {
        EXPECT_EQ(t.platform.messages.at(0).text, "The column width must be between 1 and 160.");
        EXPECT_EQ(t.platform.messages.at(0).caption, "Warning");
        EXPECT_EQ(t.platform.messages.at(0).flags, unsigned(MB_ICONWARNING));
    }
}

INSTANTIATE_TEST_SUITE_P(EditCell, EditCellOk, testing::ValuesIn(OkCases),
                         [](const testing::TestParamInfo<OkCase>& paramInfo) {
                             // The row's label becomes part of the test name, so it must be unique
                             // and use only letters and digits.
                             return std::string(paramInfo.param.row);
                         });

TEST(CellClipboard, CutCopyAndPasteWorkOnTheCurrentCell) {
    TestWorkspace t;
    FillTable(t.ws, {{"F", "G"}, {"one", "two"}});
    t.ws.document.Grid().SetCol(2);
    CopyCell(t.ws);
    EXPECT_EQ(t.platform.clipboardText, "two");
    EXPECT_FALSE(t.ws.document.Modified());
    CutCell(t.ws);
    EXPECT_EQ(t.ws.document.Grid().Cell(2, 1), "");
    EXPECT_TRUE(t.ws.document.Modified());
    // Clears the mark left by the cut, so that the last check can only pass through the paste.
    t.ws.document.MarkSaved();
    t.ws.document.Grid().SetCol(1);
    PasteCell(t.ws);
    EXPECT_EQ(t.ws.document.Grid().Cell(1, 1), "two");
    EXPECT_TRUE(t.ws.document.Modified());
}

TEST(CellClipboard, PasteKeepsLongTextsAndLineBreaksButNoNul) {
    TestWorkspace t;
    FillTable(t.ws, {{"F"}, {"x"}});
    // Longer than the 1000 characters at which typing stops: pasting isn't held to that limit.
    const std::string longText = std::string(1500, 'a') + "\r\nb";
    t.platform.clipboardText = longText;
    PasteCell(t.ws);
    EXPECT_EQ(t.ws.document.Grid().Cell(1, 1), longText);
    // The length is given because a plain literal would end at the NUL and leave only "a".
    t.platform.clipboardText = std::string("a\0b", 3);
    PasteCell(t.ws);
    EXPECT_EQ(t.ws.document.Grid().Cell(1, 1), "ab");
    t.platform.clipboardText.reset(); // an image: no text at all
    PasteCell(t.ws);
    // Pasting without text empties the cell instead of keeping "ab".
    EXPECT_EQ(t.ws.document.Grid().Cell(1, 1), "");
    EXPECT_TRUE(t.ws.document.Modified());
}

TEST(CellTyping, AThousandCharactersStopPrintableKeysOnly) {
    TestWorkspace t;
    FillTable(t.ws, {{"F"}, {std::string(1000, 'x')}});
    EXPECT_FALSE(AcceptCellKey(t.ws, U'a'));
    EXPECT_EQ(t.platform.beeps, 1);
    EXPECT_FALSE(t.ws.document.Modified());
    // Control keys pass even in a full cell; otherwise Backspace couldn't shorten it.
    for (char32_t control : {U'\b', U'\r', U'\t', char32_t(27)}) {
        EXPECT_TRUE(AcceptCellKey(t.ws, control));
    }
    EXPECT_TRUE(t.ws.document.Modified());
    EXPECT_EQ(t.platform.beeps, 1);
    // The memo check takes the current length as an argument: at 999 one more character fits, at
    // 1000 none does, and a non-ASCII letter counts as printable too.
    EXPECT_TRUE(AcceptMemoKey(t.ws, 999, U'a'));
    EXPECT_FALSE(AcceptMemoKey(t.ws, 1000, U'\xE9'));
    EXPECT_EQ(t.platform.beeps, 2);
}

} // namespace
