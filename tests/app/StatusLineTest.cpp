// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StatusLine.h"
#include "app/commands/DocumentState.h"
#include "platform/MessageText.h"
#include "support/ScriptedPlatform.h"
#include "table/NewDatabase.h"
#include "table/commands/NewTable.h"

#include <gtest/gtest.h>

using namespace tabrix;

namespace {

// Runs RefreshStatus by hand on a test workspace and checks both the returned tick (title, panels,
// repaint flag) and what it changes in the workspace, such as LastRow and a column width. The
// repaint flag depends on the cursor position kept from the tick before, so the order of calls
// within a test matters. The DocumentState tests cover closing a document and the question put
// before unsaved changes are lost.
TEST(StatusLine, ClosedStateShowsOnlyTheBareTitle) {
    TestWorkspace t;
    const TimerTick tick = RefreshStatus(t.ws);
    EXPECT_EQ(tick.title, "Tabrix-PC ");
    EXPECT_FALSE(tick.showsDocument);
    EXPECT_FALSE(tick.repaintGrid);
}

TEST(StatusLine, OpenDocumentShowsNamePositionDateAndModifiedMark) {
    TestWorkspace t;
    ASSERT_TRUE(CreateNewTable(t.ws, "Sales", "120", "5"));
    OpenNewTable(t.ws);
    TimerTick tick = RefreshStatus(t.ws);
    EXPECT_EQ(tick.title, "Tabrix-PC  - Sales");
    EXPECT_EQ(tick.positionPanel, "Row 1 of 120   Col 1 of 5");
    EXPECT_EQ(tick.datePanel, "2000-01-01");
    EXPECT_EQ(tick.filePanel, "Sales.pdb ");
    EXPECT_TRUE(tick.repaintGrid); // first tick: LastRow and LastCol start at 0
    t.ws.document.MarkUnsaved();
    tick = RefreshStatus(t.ws);
    // The unmodified text already ends in a space, so the appended " +" leaves two spaces before
    // the mark.
    EXPECT_EQ(tick.filePanel, "Sales.pdb  +");
    // Only the modified flag changed; the cursor is still at row 1, column 1, as on the first
    // tick.
    EXPECT_FALSE(tick.repaintGrid);
    t.ws.document.Grid().SetRow(3);
    t.ws.document.Grid().SetCol(2);
    tick = RefreshStatus(t.ws);
    EXPECT_EQ(tick.positionPanel, "Row 3 of 120   Col 2 of 5");
    EXPECT_TRUE(tick.repaintGrid);
    EXPECT_EQ(t.ws.LastRow, 3);
}

TEST(StatusLine, TheFilePanelShowsThePathAsTheFileSystemSpellsIt) {
    TestWorkspace t;
    ASSERT_TRUE(CreateNewTable(t.ws, "Sales", "1", "1"));
    OpenNewTable(t.ws);
    // Привет, in a Windows-1252 table and in a Japanese one alike.
    const std::string hello = "/d/\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82.pdb";
    t.ws.document.SetFileName(hello);
    // Windows-1252 has no Cyrillic letters, so a name converted through the table's page would be
    // damaged there.
    for (const char* page : {"windows-1252", "cp932"}) {
        t.ws.document.SetPage(*CodePage::Named(page));
        EXPECT_EQ(MessageToUtf8(RefreshStatus(t.ws).filePanel), hello + " ") << page;
    }
}

TEST(StatusLine, OnlyTheCurrentColumnIsNarrowedTo160Pixels) {
    TestWorkspace t;
    FillTable(t.ws, {{"a", "b"}, {"1", "2"}});
    t.ws.document.Grid().SetColWidth(1, 184);
    // Wider than 160 as well, so keeping 300 proves that the cap follows the cursor's column.
    t.ws.document.Grid().SetColWidth(2, 300);
    RefreshStatus(t.ws); // also with an empty name: the cap comes first
    EXPECT_EQ(t.ws.document.Grid().ColWidth(1), 160);
    EXPECT_EQ(t.ws.document.Grid().ColWidth(2), 300);
}

TEST(StatusLine, AnEmptyNameKeepsTheClosedTitleAndLeavesThePanels) {
    TestWorkspace t;
    FillTable(t.ws, {{"a"}, {"1"}});
    SetDocumentOpen(t.ws, true);
    t.ws.document.Grid().SetRow(1);
    const TimerTick tick = RefreshStatus(t.ws);
    EXPECT_EQ(tick.title, "Tabrix-PC ");
    EXPECT_FALSE(tick.showsDocument);
    EXPECT_FALSE(tick.repaintGrid);
    // The cursor is on row 1, yet the tick returned before remembering it.
    EXPECT_EQ(t.ws.LastRow, 0);
}

TEST(DocumentState, CloseEmptiesNameFileAndGrid) {
    TestWorkspace t;
    ASSERT_TRUE(CreateNewTable(t.ws, "Sales", "2", "2"));
    OpenNewTable(t.ws);
    t.ws.document.Grid().SetCell(1, 1, "kept");
    t.ws.document.MarkUnsaved();
    CloseDocument(t.ws);
    EXPECT_TRUE(t.ws.document.Name().empty());
    EXPECT_TRUE(t.ws.document.FileName().empty());
    EXPECT_FALSE(t.ws.document.Modified());
    EXPECT_FALSE(t.ws.document.IsOpen());
    // The hidden grid gives its rows up: a fresh grid's empty cells, until the next New,
    // Open or Import fills it.
    EXPECT_EQ(t.ws.document.Grid().Cell(1, 1), "");
    // Compared with a fresh grid, not fixed numbers, so a changed default size doesn't break the
    // test.
    EXPECT_EQ(t.ws.document.Grid().RowCount(), TStringGrid().RowCount());
    EXPECT_EQ(t.ws.document.Grid().ColCount(), TStringGrid().ColCount());
    EXPECT_EQ(t.shell.states, (std::vector<bool>{true, false}));
}

TEST(DocumentState, GuardAsksOnlyWithUnsavedChanges) {
    TestWorkspace t;
    EXPECT_FALSE(ConfirmDiscardChanges(t.ws));
    EXPECT_TRUE(t.platform.messages.empty());
    t.ws.document.MarkUnsaved();
    // Answers are used in order: IDNO gives true, IDYES gives false, the same result as when
    // nothing is unsaved.
    t.platform.answers = {IDNO, IDYES};
    EXPECT_TRUE(ConfirmDiscardChanges(t.ws));
    EXPECT_FALSE(ConfirmDiscardChanges(t.ws));
    // Even after IDYES the guard leaves the modified flag set; it only asks.
    EXPECT_TRUE(t.ws.document.Modified());
}

} // namespace
