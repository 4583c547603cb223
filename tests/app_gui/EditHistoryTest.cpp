// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/StringGridView.h"
#include "app/ui/TMainForm.h"
#include "editing/ui/TBankForm.h"
#include "editing/ui/TReplaceForm.h"
#include "editing/ui/TSortByForm.h"
#include "support/PythonCodecs.h"
#include "support/QtTestApp.h"
#include "support/ScriptedPlatform.h"
#include "support/TableSnapshot.h"
#include "sync/ui/TPropertiesForm.h"
#include "table/ui/TDateiForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using namespace tabrix;

// Undo and redo, blocks of cells and the keys of the main window, through the real forms.

namespace {

// Drives the real window over a scripted platform. Members are public because the tables of cases
// below are free functions that receive the fixture. Two ways of counting meet here: the grid uses
// column, row from 1 with the field names in row 0, while the view's model uses row, column from
// 0. Cell [2, 3] of the grid is index(2, 1) of the model.
class EditHistoryTest : public ::testing::Test {
  public:
    EditHistoryTest() {
        TestApplication();
        // Set before the form is built, so that the window finds this test's own settings folder.
        setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
        form = std::make_unique<TMainForm>(t.ws);
        t.platform.messages.clear();
        form->show();
        // Keyboard focus exists only in an active window, and several tests rely on it, among them
        // the one that asks which widget has the focus in Edit Cell.
        QApplication::setActiveWindow(form.get());
    }

    // A new table of 3 fields and 4 records whose cell [c, r] reads "cr" ("a1" ... "c4"),
    // but b3, b1, b4, b2 in column 2, saved, with the cursor on [2, 3] ("b4").
    void NewFilledTable(const QString& records = "4") {
        // The handler is set up before the action is triggered, because trigger() does not return
        // until the modal dialog has been closed.
        WhenModalOpens([&](QWidget* modal) {
            auto* dialog = qobject_cast<TDateiForm*>(modal);
            dialog->Edit->setText("Sales");
            dialog->ColBox->setEditText("3");
            dialog->RowBox->setEditText(records);
            dialog->B_NewDatabase->click();
        });
        form->Action("New1")->trigger();
        TStringGrid& grid = t.ws.document.Grid();
        // RowCount includes the row of field names, hence the 1 taken off. At most four records
        // are filled, so a table of 50000 records stays quick to build and is empty from record 5
        // on.
        for (int r = 1; r <= std::min(grid.RowCount() - 1, 4); ++r) {
            for (int c = 1; c <= 3; ++c) {
                // Column 2 is out of order, so that both sorts change the table.
                const int shuffled[] = {0, 3, 1, 4, 2};
                const int number = c == 2 ? shuffled[r] : r;
                // Cells are written straight into the grid and make no history step, which is why
                // Undo is still disabled once the table is ready.
                grid.SetCell(
                    c, r, std::string(1, static_cast<char>('a' + c - 1)) + std::to_string(number));
            }
        }
        grid.SetCol(2);
        grid.SetRow(3);
        // Saving gives the table its file name and clears the modified flag, so a later Modified()
        // speaks for the test's own actions.
        Save();
        grid_()->setFocus();
    }

    void Save() {
        // The path is the same on each call, so a later Save overwrites the file and a test can
        // open sales.pdb again to see what was last written.
        t.platform.dialogAnswers = {{config.File("sales.pdb")}};
        form->Action("SaveAs1")->trigger();
        ASSERT_FALSE(t.ws.document.Modified());
    }

  public:
    StringGridView* grid_() const { return form->StringGrid(); }

    // Selects the data cells [left ... right, top ... bottom] as a drag of the mouse does. The
    // cursor stays where it is when it lies inside, and goes to the top left cell otherwise.
    void SelectBlock(int left, int top, int right, int bottom) {
        const TStringGrid& grid = t.ws.document.Grid();
        const bool inside =
            grid.Col() >= left && grid.Col() <= right && grid.Row() >= top && grid.Row() <= bottom;
        QAbstractItemModel* model = grid_()->model();
        // The current cell is set first, because that call also replaces the selection with the
        // single cell. The select() after it widens the selection without moving the cursor. For
        // SelectBlock(1, 2, 3, 3) with the cursor on [2, 3], the current index is (2, 1) and the
        // selection runs from (1, 0) to (2, 2).
        grid_()->selectionModel()->setCurrentIndex(
            inside ? model->index(grid.Row() - 1, grid.Col() - 1) : model->index(top - 1, left - 1),
            QItemSelectionModel::ClearAndSelect);
        grid_()->selectionModel()->select(
            QItemSelection(model->index(top - 1, left - 1), model->index(bottom - 1, right - 1)),
            QItemSelectionModel::ClearAndSelect);
    }

    // The open cell editor, if any.
    QLineEdit* Editor() const {
        for (QLineEdit* editor : grid_()->findChildren<QLineEdit*>()) {
            // A closed editor can remain a child of the grid until the event loop deletes it, so
            // only a visible one counts as open.
            if (editor->isVisible()) {
                return editor;
            }
        }
        return nullptr;
    }

    // Types `text` into the current cell: the first key opens the editor in place.
    void Type(const QString& text) {
        // The first key goes to the grid, which opens the editor and passes the key on; the rest
        // goes to the editor. Text of one letter leaves nothing for the second part. The editor
        // stays open afterwards, and the caller decides how to leave it.
        QTest::keyClicks(grid_(), text.left(1));
        ASSERT_NE(Editor(), nullptr);
        QTest::keyClicks(Editor(), text.mid(1));
    }

    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Keys go where the focus would be for a user: to the editor while one is open, otherwise
        // to the grid. The cast gives both branches of the condition the same type.
        QWidget* target = Editor() ? static_cast<QWidget*>(Editor()) : grid_();
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    }

    // Takes in the table's name as well as the grid, so that a change made in DB Properties shows
    // in the comparison.
    TableSnapshot Snap() const { return Snapshot(t.ws.document.Grid(), t.ws.document.Name()); }
    bool Enabled(const char* name) const { return form->Action(name)->isEnabled(); }
    QString Text(const char* name) const { return form->Action(name)->text(); }

    TempFolder config;
    TestWorkspace t;
    std::unique_ptr<TMainForm> form;
};

// One kind of change, made as the user makes it.
struct ChangeCase {
    const char* step; // the name the Undo item shows
    std::function<void(EditHistoryTest&)> change;
};

// Answers the next modal dialog.
template <class Form> void Answer(std::function<void(Form*)> answer) {
    // The answer is captured by value, because the handler runs later, when the dialog opens.
    // Callers name the form type themselves, since it cannot be deduced from a lambda passed as
    // std::function.
    WhenModalOpens([answer](QWidget* modal) {
        auto* dialog = qobject_cast<Form*>(modal);
        // A dialog of another type fails the test here, before the answer could use a null
        // pointer.
        ASSERT_NE(dialog, nullptr);
        answer(dialog);
    });
}

// Each entry starts from a fresh table with the cursor on [2, 3] and must change the snapshot and
// leave exactly one step. A new kind of change belongs in this list to get the full undo and redo
// check.
const ChangeCase ChangeCases[] = {
    {"Typing",
     [](EditHistoryTest& f) {
         f.Type("xy");
         QTest::keyClick(f.Editor(), Qt::Key_Return);
         QCoreApplication::processEvents(); // Enter closes the editor from the event loop
     }},
    {"Edit Cell",
     [](EditHistoryTest& f) {
         // Field name, width and text change together, and a single undo has to bring back all
         // three.
         Answer<TBankForm>([](TBankForm* dialog) {
             dialog->E_FieldName->setText("Renamed");
             dialog->C_FieldWidth->setEditText("100");
             dialog->Memo1->setPlainText("new text");
             dialog->B_Edit_ok->click();
         });
         f.form->Action("Edit1")->trigger();
     }},
    {"Cut Cell", [](EditHistoryTest& f) { f.form->Action("Cut1")->trigger(); }},
    {"Paste Cell",
     [](EditHistoryTest& f) {
         f.t.platform.clipboardText = "pasted";
         f.form->Action("Paste1")->trigger();
     }},
    {"Append Row", [](EditHistoryTest& f) { f.form->Action("Append_row")->trigger(); }},
    {"Insert Row", [](EditHistoryTest& f) { f.form->Action("Insert_Row")->trigger(); }},
    {"Delete Row", [](EditHistoryTest& f) { f.form->Action("Deleterow1")->trigger(); }},
    {"Append Column", [](EditHistoryTest& f) { f.form->Action("Append_Column")->trigger(); }},
    {"Insert Column", [](EditHistoryTest& f) { f.form->Action("Insert_Column")->trigger(); }},
    {"Delete Column", [](EditHistoryTest& f) { f.form->Action("DeleteColumn1")->trigger(); }},
    {"Move Row",
     [](EditHistoryTest& f) { f.form->StringGrid()->verticalHeader()->moveSection(3, 0); }},
    {"Move Column",
     [](EditHistoryTest& f) { f.form->StringGrid()->horizontalHeader()->moveSection(0, 2); }},
    {"Column Width",
     [](EditHistoryTest& f) {
         f.form->StringGrid()->horizontalHeader()->resizeSection(0, 90);
         f.form->StringGrid()->horizontalHeader()->resizeSection(0, 100); // one drag
         // The release ends the drag, so both resizes form one step. Undo must go back to the
         // width before the drag and not to the 90 in between.
         QTest::mouseRelease(f.form->StringGrid()->horizontalHeader()->viewport(), Qt::LeftButton);
     }},
    {"Sort normal", [](EditHistoryTest& f) { f.form->Action("Sortnormal")->trigger(); }},
    {"Sort reverse", [](EditHistoryTest& f) { f.form->Action("SortReverse")->trigger(); }},
    {"Paste",
     [](EditHistoryTest& f) {
         // Four lines from record 3 on need records 3 to 6, so this paste also appends two records
         // to the four there are. Undo has to remove them again.
         f.t.platform.clipboardText = "p\tq\nr\ns\tt\nu";
         f.Key(Qt::Key_V, Qt::ControlModifier);
     }},
    {"Delete",
     [](EditHistoryTest& f) {
         f.SelectBlock(1, 2, 2, 4);
         f.Key(Qt::Key_Delete);
     }},
    {"Cut",
     [](EditHistoryTest& f) {
         f.SelectBlock(2, 2, 3, 3);
         f.Key(Qt::Key_X, Qt::ControlModifier);
     }},
    {"Replace All",
     [](EditHistoryTest& f) {
         Answer<TReplaceForm>([](TReplaceForm* dialog) {
             // No cell holds a capital B, so the table changes only if the search ignores case and
             // finds b1 to b4.
             dialog->E_FindWhat->setText("B");
             dialog->E_ReplaceWith->setText("Be");
             dialog->B_ReplaceAll->click();
             // Closes the dialog after the replacement, so that the key press that opened it can
             // return.
             dialog->reject();
         });
         f.Key(Qt::Key_H, Qt::ControlModifier);
     }},
    {"Sort by",
     [](EditHistoryTest& f) {
         Answer<TSortByForm>([](TSortByForm* dialog) {
             // The first field to sort by is already the cursor's, Field 2. Index 1 is descending,
             // which turns b3, b1, b4, b2 into b4, b3, b2, b1.
             dialog->C_SortOrder[0]->setCurrentIndex(1);
             dialog->B_OK->click();
         });
         f.form->Action("SortBy1")->trigger();
     }},
    {"Fill Down",
     [](EditHistoryTest& f) {
         f.SelectBlock(1, 1, 2, 4);
         f.Key(Qt::Key_D, Qt::ControlModifier);
     }},
    {"DB Properties",
     [](EditHistoryTest& f) {
         Answer<TPropertiesForm>([](TPropertiesForm* dialog) {
             dialog->E_Name->setText("Renamed");
             dialog->B_OK->click();
         });
         f.form->Action("Properties")->trigger();
     }},
};

// Compares complete snapshots before and after each change, through two rounds of undo and redo.
// The second round catches a step that restores the table once but damages its own record while
// doing so.
TEST_F(EditHistoryTest, EveryChangeIsUndoneAndRedoneExactly) {
    for (const ChangeCase& c : ChangeCases) {
        NewFilledTable();
        EXPECT_FALSE(Enabled("Undo1")) << c.step;
        EXPECT_EQ(Text("Undo1"), "&Undo") << c.step;
        const TableSnapshot before = Snap();
        c.change(*this);
        const TableSnapshot after = Snap();
        // A change that did nothing would pass the undo checks trivially, so it stops the test.
        ASSERT_NE(before, after) << c.step;
        // A sort and a column width leave the flag alone; every other change sets it.
        const bool marks =
            !std::string(c.step).starts_with("Sort") && std::string(c.step) != "Column Width";
        EXPECT_EQ(t.ws.document.Modified(), marks) << c.step;
        EXPECT_EQ(Text("Undo1"), QString("&Undo ") + c.step);
        EXPECT_TRUE(form->Button("B_Undo")->isEnabled()) << c.step;
        EXPECT_FALSE(Enabled("Redo1")) << c.step;
        for (int round = 0; round < 2; ++round) {
            Key(Qt::Key_Z, Qt::ControlModifier);
            // One undo must restore everything, and with Undo disabled again just below, the
            // change cannot have left a second step.
            EXPECT_EQ(Snap(), before) << c.step << ", undo " << round;
            EXPECT_FALSE(t.ws.document.Modified()) << c.step; // back at the saved state
            EXPECT_EQ(Text("Redo1"), QString("&Redo ") + c.step);
            EXPECT_FALSE(Enabled("Undo1")) << c.step;
            // The first round redoes with Ctrl+Y and the second with Ctrl+Shift+Z, so both keys
            // are covered.
            Key(round == 0 ? Qt::Key_Y : Qt::Key_Z,
                round == 0 ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
            EXPECT_EQ(Snap(), after) << c.step << ", redo " << round;
            EXPECT_EQ(t.ws.document.Modified(), marks) << c.step << ", redo " << round;
        }
        // The view shows the table it holds.
        EXPECT_EQ(grid_()->model()->rowCount(), t.ws.document.Grid().RowCount() - 1) << c.step;
        EXPECT_EQ(grid_()->model()->columnCount(), t.ws.document.Grid().ColCount() - 1) << c.step;
    }
}

TEST_F(EditHistoryTest, ModifiedFollowsTheHistoryThroughSaveUndoAndRedo) {
    NewFilledTable();
    form->Action("Append_row")->trigger();
    form->Action("Append_row")->trigger();
    Save(); // two steps done, and saved: Save keeps the history
    EXPECT_TRUE(Enabled("Undo1"));
    // The counter is compared with its value just before the undo, because earlier commands may
    // have switched the hourglass too.
    const int hourglassChanges = t.platform.hourglassChanges;
    form->Action("Undo1")->trigger();
    EXPECT_EQ(t.platform.hourglassChanges, hourglassChanges + 2); // on and off again
    EXPECT_FALSE(t.platform.hourglass);
    // The save came after the second step, so going back to one step, and then to none, is a
    // change against the file. Two redos return to the saved state and clear the flag.
    EXPECT_TRUE(t.ws.document.Modified());
    form->Action("Undo1")->trigger();
    EXPECT_TRUE(t.ws.document.Modified());
    form->Action("Redo1")->trigger();
    form->Action("Redo1")->trigger();
    EXPECT_FALSE(t.ws.document.Modified());
    EXPECT_FALSE(Enabled("Redo1"));
    // Undone past the save and changed otherwise: the saved state cannot come back.
    form->Action("Undo1")->trigger();
    // Inserting a row discards the second Append Row that could have been redone, and that was the
    // step the save stood on. After the undo the table is at one step again, which was never
    // saved, so the flag stays set.
    form->Action("Insert_Row")->trigger();
    form->Action("Undo1")->trigger();
    EXPECT_TRUE(t.ws.document.Modified());
    // Open, New and Import start afresh.
    form->Action("Close1")->trigger();
    t.platform.dialogAnswers = {{config.File("sales.pdb")}};
    form->Action("Open1")->trigger();
    ASSERT_TRUE(t.ws.document.IsOpen());
    EXPECT_FALSE(Enabled("Undo1"));
    EXPECT_FALSE(Enabled("Redo1"));
    EXPECT_FALSE(form->Button("B_Undo")->isEnabled());
    // The file holds the 4 records and the 2 appended before Save, with the row of field names 7
    // rows. The table closed just before had 5 records, so 7 also shows that the file was not
    // overwritten on closing.
    EXPECT_EQ(t.ws.document.Grid().RowCount(), 7);
}

TEST_F(EditHistoryTest, ABlockIsCopiedAndPastedAsTabSeparatedLines) {
    NewFilledTable();
    SelectBlock(1, 2, 3, 3);
    Key(Qt::Key_C, Qt::ControlModifier);
    // Tabs separate the fields and a line break the records, with none after the last record. The
    // rows come out as they stand in the table, with column 2 in its shuffled order.
    EXPECT_EQ(t.platform.clipboardText, "a2\tb1\tc2\na3\tb4\tc3");
    EXPECT_FALSE(t.ws.document.Modified()); // the command key is not typed
    // The cursor on [2, 3] lies outside this block, so it moves to [2, 4], where the pastes below
    // begin.
    SelectBlock(2, 4, 2, 4);
    Key(Qt::Key_V, Qt::ControlModifier);
    // The block fills from the cursor; the third field of each line has no room: refused.
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].text,
              "The text has 3 fields, but from the current field on the table has only 2: 1 "
              "field would be lost. Nothing was pasted.");
    EXPECT_EQ(t.platform.messages[0].caption, "Information");
    EXPECT_FALSE(t.ws.document.Modified());
    EXPECT_FALSE(Enabled("Undo1"));
    // Ragged lines with tabs at their ends, and records appended at the end.
    t.platform.clipboardText = "x\t\ny\tz\t\n\t\nw\r\n";
    Key(Qt::Key_V, Qt::ControlModifier);
    // Records 4 to 7 and the row of field names make 8 rows, so three records were appended.
    EXPECT_EQ(t.ws.document.Grid().RowCount(), 8);
    const std::vector<std::vector<std::string>> expected = {
        {"a4", "x", ""}, {"", "y", "z"}, {"", "", ""}, {"", "w", ""}};
    for (int r = 4; r <= 7; ++r) {
        for (int c = 1; c <= 3; ++c) {
            EXPECT_EQ(t.ws.document.Grid().Cell(c, r), expected[r - 4][c - 1]) << c << "," << r;
        }
    }
    EXPECT_EQ(Text("Undo1"), "&Undo Paste");
    // A single cell holding a line break, copied and pasted, stays one cell.
    t.ws.document.Grid().SetCell(1, 1, "two\r\nlines");
    SelectBlock(1, 1, 1, 1);
    form->Action("CopyBlock1")->trigger();
    SelectBlock(3, 1, 3, 1);
    form->Action("PasteBlock1")->trigger();
    // The line break survives the copy unchanged, and "c2" below is untouched, so the second line
    // did not spill into the next record.
    EXPECT_EQ(t.ws.document.Grid().Cell(3, 1), "two\r\nlines");
    EXPECT_EQ(t.ws.document.Grid().Cell(3, 2), "c2");
}

TEST_F(EditHistoryTest, PastingPastTheLastRecordIsRefused) {
    NewFilledTable("50000");
    // From record 49999 on only 49999 and 50000 are left, so the third of the three lines has no
    // place and the whole paste is refused.
    t.ws.document.Grid().SetRow(49999);
    t.platform.clipboardText = "1\n2\n3";
    form->Action("PasteBlock1")->trigger();
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].text,
              "The text has 3 lines, but from the current record on only 2 records fit (at most "
              "50000): 1 line would be lost. Nothing was pasted.");
    EXPECT_EQ(t.ws.document.Grid().Cell(1, 49999), "");
    EXPECT_FALSE(t.ws.document.Modified());
}

// Typing reaches the table with each key, before the editor is left. Escape therefore has to write
// the old text back, and the history records the edit only when it is kept.
TEST_F(EditHistoryTest, EscEndsAnEditInPlaceWithTheOldTextAndNoStep) {
    NewFilledTable();
    Type("new");
    EXPECT_EQ(t.ws.document.Grid().Cell(2, 3), "new");
    QTest::keyClick(Editor(), Qt::Key_Escape);
    EXPECT_EQ(t.ws.document.Grid().Cell(2, 3), "b4");
    // The view's model must show the restored text too, not just the table behind it.
    EXPECT_EQ(grid_()->model()->index(2, 1).data().toString(), "b4");
    EXPECT_FALSE(Enabled("Undo1"));
    EXPECT_FALSE(t.ws.document.Modified());
    // A kept edit is one step from its first key to leaving the cell.
    Type("abc");
    QTest::keyClick(Editor(), Qt::Key_Tab);
    EXPECT_EQ(t.ws.document.Grid().Cell(2, 3), "abc");
    // Three keys were typed, and one undo takes back all of them.
    form->Action("Undo1")->trigger();
    EXPECT_EQ(t.ws.document.Grid().Cell(2, 3), "b4");
    EXPECT_FALSE(Enabled("Undo1"));
}

// The limit of 1000 counts bytes of the table's code page, so a two-byte character must not be
// split at the end.
TEST_F(EditHistoryTest, APasteIntoTheCellsEditorIsCutToTheLimitOnACharactersEnd) {
    NewFilledTable();
    QLabel* notice = form->statusBar()->findChild<QLabel*>(QStringLiteral("Panel3"));
    const QString day = QString::fromUtf8("\xE6\x97\xA5"); // 日, two bytes in cp932
    const std::string dayBytes = PythonEncode("\xE6\x97\xA5", "cp932");
    struct Case {
        const char* page;
        QString pasted;
        std::string cell; // "a" typed, then the paste
        bool cut;
    };
    const Case cases[] = {
        {"cp932", QString(600, day[0]),
         [&] {
             std::string bytes = "a";
             for (int i = 0; i < 499; ++i) {
                 bytes += dayBytes;
             }
             return bytes;
         }(),
         true},
        {"windows-1252", QString(1500, 'b'), "a" + std::string(999, 'b'), true},
        {"cp932", QString(3, day[0]), "a" + dayBytes + dayBytes + dayBytes, false},
    };
    for (const Case& c : cases) {
        t.ws.document.SetPage(*CodePage::Named(c.page));
        // Clears the previous case's notice, so the case that cuts nothing can expect an empty
        // one.
        notice->clear();
        Type("a");
        // An open editor pastes from the application's clipboard, so the text goes there and not
        // into the scripted platform's clipboardText.
        QApplication::clipboard()->setText(c.pasted);
        Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(t.ws.document.Grid().Cell(2, 3), c.cell) << c.page;
        EXPECT_EQ(notice->text(),
                  c.cut ? "1 cell would have passed 1000 characters and was cut to 1000" : "")
            << c.page;
        // Puts "b4" back and closes the editor, so the next case again types its first key into
        // the grid.
        QTest::keyClick(Editor(), Qt::Key_Escape);
    }
}

TEST_F(EditHistoryTest, ACommandRunWhileTypingRecordsTheTypingFirst) {
    NewFilledTable();
    Type("typed");
    // Two steps come out of this click: the typing, closed off first, and then the sort. In the
    // other order, undoing the sort would not lead back to the table the user had typed into.
    form->Button("B_Sort_reverse")->click(); // tool buttons take no focus: the editor is open
    EXPECT_EQ(Text("Undo1"), "&Undo Sort reverse");
    form->Action("Undo1")->trigger();
    EXPECT_EQ(Text("Undo1"), "&Undo Typing");
    form->Action("Undo1")->trigger();
    // Both steps are undone, so the cell is back at its first text and its first place.
    EXPECT_EQ(t.ws.document.Grid().Cell(2, 3), "b4");
}

TEST_F(EditHistoryTest, KeysThatAreCommandsAreNotTyped) {
    NewFilledTable();
    // Nothing to undo or redo: the keys do nothing at all.
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Y, Qt::ControlModifier);
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_FALSE(t.ws.document.Modified());
    EXPECT_EQ(Editor(), nullptr);
    // With no larger block selected, Ctrl+C takes the current cell alone.
    EXPECT_EQ(t.platform.clipboardText, "b4");
    // Ctrl+Shift+S is Save as, Ctrl+P Print, Ctrl+Q Exit.
    EXPECT_TRUE(form->Action("SaveAs1")->shortcuts().contains(QKeySequence("Ctrl+Shift+S")));
    EXPECT_TRUE(form->Action("Print1")->shortcuts().contains(QKeySequence("Ctrl+P")));
    t.ws.document.MarkUnsaved();
    // Answering No to the question keeps the window open, which the last check confirms.
    t.platform.answers = {IDNO};
    Key(Qt::Key_Q, Qt::ControlModifier); // through the unsaved-changes question
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].caption, "Information");
    EXPECT_TRUE(form->isVisible());
}

TEST_F(EditHistoryTest, CharactersWindows1252CannotHoldAreReportedBesideTheStatusPanels) {
    NewFilledTable();
    const auto panel = [&](int i) {
        return form->statusBar()->findChild<QLabel*>(QStringLiteral("Panel%1").arg(i));
    };
    t.platform.clipboardText = "???";
    // The scripted platform reports three characters lost in converting the clipboard text, which
    // is what the notice counts; question marks in the text alone do not say so.
    t.platform.clipboardLost = 3;
    form->Action("Paste1")->trigger();
    EXPECT_EQ(panel(3)->text(), "3 characters could not be stored and became ?");
    EXPECT_TRUE(panel(3)->isVisible());
    EXPECT_EQ(t.platform.beeps, 1);
    // The three panels keep showing and following the table beside the notice.
    form->Timer1Timer();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(panel(i)->isVisible()) << i;
        EXPECT_GT(panel(i)->width(), 0) << i;
    }
    EXPECT_EQ(panel(0)->text(), "Row 3 of 4   Col 2 of 3");
    EXPECT_TRUE(panel(2)->text().endsWith("sales.pdb  +")) << panel(2)->text().toStdString();
    // It stays, whatever the time, through commands that change nothing ...
    QTest::qWait(50);
    // F9 copies and Down moves the cursor to record 4. Neither changes the table, so the notice
    // must stay.
    Key(Qt::Key_F9);
    Key(Qt::Key_Down);
    form->Timer1Timer();
    EXPECT_EQ(panel(3)->text(), "3 characters could not be stored and became ?");
    // ... until the next edit.
    Type("a");
    EXPECT_TRUE(panel(3)->text().isEmpty());
    EXPECT_FALSE(panel(3)->isVisible());
    // A character outside Windows-1252, as a keyboard layout or input method sends it.
    QKeyEvent arrow(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x2192)));
    // Sent to the editor that Type left open on [2, 4]. The arrow arrives as text without a key
    // code, is stored as a question mark after the "a", and brings a new notice and a second beep.
    QApplication::sendEvent(Editor(), &arrow);
    EXPECT_EQ(panel(3)->text(), "1 character could not be stored and became ?");
    EXPECT_EQ(t.platform.beeps, 2);
    EXPECT_EQ(t.ws.document.Grid().Cell(2, 4), "a?");
    Key(Qt::Key_Return);
    // Return closes the editor from the event loop, so the loop has to run before the next
    // command.
    QCoreApplication::processEvents();
    form->Action("Append_row")->trigger(); // a command that changes the table
    EXPECT_TRUE(panel(3)->text().isEmpty());
    EXPECT_TRUE(form->statusBar()->currentMessage().isEmpty());
    // Closing the table takes its notice away.
    form->Action("Paste1")->trigger();
    EXPECT_FALSE(panel(3)->text().isEmpty());
    // Answers the unsaved-changes question that closing the modified table asks.
    t.platform.answers = {IDYES};
    form->Action("Close1")->trigger();
    ASSERT_FALSE(t.ws.document.IsOpen());
    EXPECT_TRUE(panel(3)->text().isEmpty());
}

// The ways to reach each cell command: its key, its Edit menu item, its popup item and its
// tool button.
struct CellCommandWay {
    const char* name;
    std::function<void(EditHistoryTest&)> run;
};

// Builds one entry per route, each labelled with its key, item or button name for the failure
// message. The names are captured as pointers, so they must outlive the returned list; the callers
// pass string literals.
std::vector<CellCommandWay> WaysTo(Qt::Key key, const char* item, const char* popup,
                                   const char* button) {
    return {{"key", [key](EditHistoryTest& f) { f.Key(key); }},
            {item, [item](EditHistoryTest& f) { f.form->Action(item)->trigger(); }},
            {popup, [popup](EditHistoryTest& f) { f.form->Action(popup)->trigger(); }},
            {button, [button](EditHistoryTest& f) { f.form->Button(button)->click(); }}};
}

TEST_F(EditHistoryTest, PasteCellPutsTheWholeClipboardTextIntoTheCurrentCell) {
    const struct {
        std::string text;
        int row;
    } texts[] = {{"m1\nm2", 1}, {"m1\r\nm2\r\n", 4}, {"a\tb\tc\td", 3}, {"x\ty\nz", 2}};
    for (const CellCommandWay& way : WaysTo(Qt::Key_F10, "Paste1", "Paste2", "B_Paste1")) {
        for (const auto& c : texts) {
            NewFilledTable();
            t.platform.messages.clear(); // the unsaved-changes question of the last round
            const TableSnapshot before = Snap();
            t.ws.document.Grid().SetCol(1);
            t.ws.document.Grid().SetRow(c.row);
            // The block covers the whole table and so contains the cursor, which therefore stays
            // on the cell set above.
            SelectBlock(1, 1, 3, 4); // a block selected changes nothing
            t.platform.clipboardText = c.text;
            way.run(*this);
            // The text must arrive byte for byte, with its tabs and even a final line break, where
            // Paste Block would spread the same text over several cells.
            EXPECT_EQ(t.ws.document.Grid().Cell(1, c.row), c.text) << way.name << " " << c.row;
            EXPECT_EQ(t.ws.document.Grid().RowCount(), 5) << way.name;
            for (int r = 1; r <= 4; ++r) {
                for (int col = 1; col <= 3; ++col) {
                    if (r != c.row || col != 1) {
                        // The snapshot is indexed by row and then column, the reverse of Cell(col,
                        // r).
                        EXPECT_EQ(t.ws.document.Grid().Cell(col, r), before.cells[r][col])
                            << way.name << " [" << col << "," << r << "]";
                    }
                }
            }
            EXPECT_TRUE(t.platform.messages.empty()) << way.name;
            EXPECT_TRUE(t.ws.document.Modified()) << way.name;
            EXPECT_EQ(Text("Undo1"), "&Undo Paste Cell") << way.name;
        }
    }
}

TEST_F(EditHistoryTest, CutAndCopyCellTakeTheCurrentCellAloneWhateverIsSelected) {
    for (const CellCommandWay& way : WaysTo(Qt::Key_F9, "Copy1", "Copy2", "B_Copy1")) {
        NewFilledTable();
        SelectBlock(1, 2, 3, 4); // the cursor [2, 3] inside
        way.run(*this);
        EXPECT_EQ(t.platform.clipboardText, "b4") << way.name;
        EXPECT_FALSE(t.ws.document.Modified()) << way.name;
    }
    for (const CellCommandWay& way : WaysTo(Qt::Key_F8, "Cut1", "Cut2", "B_Cut1")) {
        NewFilledTable();
        const TableSnapshot before = Snap();
        SelectBlock(1, 2, 3, 4);
        way.run(*this);
        EXPECT_EQ(t.platform.clipboardText, "b4") << way.name;
        TableSnapshot expected = before;
        // Row 3, column 2 of the snapshot is cell [2, 3], which held "b4". Everything else has to
        // stay as it was, the selected block included.
        expected.cells[3][2] = "";
        EXPECT_EQ(Snap(), expected) << way.name;
        EXPECT_EQ(Text("Undo1"), "&Undo Cut Cell") << way.name;
    }
    // A click on a field name selects its column; F8 still cuts one cell.
    NewFilledTable();
    QHeaderView* names = grid_()->horizontalHeader();
    QTest::mouseClick(names->viewport(), Qt::LeftButton, {},
                      QPoint(names->sectionViewportPosition(0) + 5, names->height() / 2));
    const CellBlock column = grid_()->SelectedBlock();
    EXPECT_EQ(column.Height(), 4) << "the click selects the column";
    // The cursor is read back after the click instead of being assumed, so the check does not
    // depend on which record of the column becomes current.
    const int col = t.ws.document.Grid().Col();
    const int row = t.ws.document.Grid().Row();
    const std::string cut(t.ws.document.Grid().Cell(col, row));
    Key(Qt::Key_F8);
    EXPECT_EQ(t.platform.clipboardText, cut);
    for (int r = 1; r <= 4; ++r) {
        // Exactly the cursor's cell may be empty; the other three in the selected column must keep
        // their text.
        EXPECT_EQ(t.ws.document.Grid().Cell(col, r).empty(), r == row) << r;
    }
}

TEST_F(EditHistoryTest, BlocksHaveItemsAndKeysOfTheirOwn) {
    const struct {
        const char* name;
        const char* caption;
        const char* key;
    } items[] = {{"CutBlock1", "Cut &Block", "Ctrl+X"},
                 {"CopyBlock1", "C&opy Block", "Ctrl+C"},
                 {"PasteBlock1", "P&aste Block", "Ctrl+V"}};
    for (const auto& item : items) {
        // Without an open table there are no cells to act on, so the block items start out
        // disabled.
        EXPECT_FALSE(Enabled(item.name)) << "no document yet";
    }
    NewFilledTable();
    for (const auto& item : items) {
        EXPECT_EQ(Text(item.name), item.caption);
        // The whole list of shortcuts is compared, so a second key on a block item fails as well.
        EXPECT_EQ(form->Action(item.name)->shortcuts(), QList{QKeySequence(item.key)});
        EXPECT_TRUE(Enabled(item.name));
    }
    // The cell items answer their function keys only.
    EXPECT_EQ(form->Action("Cut1")->shortcuts(), QList{QKeySequence(Qt::Key_F8)});
    EXPECT_EQ(form->Action("Copy1")->shortcuts(), QList{QKeySequence(Qt::Key_F9)});
    EXPECT_EQ(form->Action("Paste1")->shortcuts(), QList{QKeySequence(Qt::Key_F10)});

    SelectBlock(2, 2, 3, 3);
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(t.platform.clipboardText, "b1\tc2\nb4\tc3");
    EXPECT_EQ(t.ws.document.Grid().Cell(2, 2), "");
    EXPECT_EQ(t.ws.document.Grid().Cell(3, 3), "");
    EXPECT_EQ(t.ws.document.Grid().Cell(1, 2), "a2");
    EXPECT_EQ(Text("Undo1"), "&Undo Cut");
    // A click on a record number selects the record: Ctrl+X cuts all of it.
    QHeaderView* numbers = grid_()->verticalHeader();
    // Section 3 counts from 0 and is record 4, whose three cells go to the clipboard as one line.
    QTest::mouseClick(numbers->viewport(), Qt::LeftButton, {},
                      QPoint(numbers->width() / 2, numbers->sectionViewportPosition(3) + 10));
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(t.platform.clipboardText, "a4\tb2\tc4");
    for (int c = 1; c <= 3; ++c) {
        EXPECT_EQ(t.ws.document.Grid().Cell(c, 4), "") << c;
    }
}

// A double click as the window system delivers it: press, release, press, double click,
// release, all within the double-click time.
void DoubleClick(QWidget* widget, QPoint at) {
    // The clock lives on between calls and moves on by 10 seconds each time, so the last click of
    // one call cannot combine with the first click of the next into another double click.
    static ulong time = 10'000'000;
    time += 10'000;
    const QPoint global = widget->mapToGlobal(at);
    const auto send = [&](QEvent::Type type, ulong when, Qt::MouseButtons held) {
        // The held buttons are those after the event, which is why a release carries none while a
        // press carries the left one.
        QMouseEvent event(type, at, global, Qt::LeftButton, held, Qt::NoModifier);
        event.setTimestamp(when);
        QApplication::sendEvent(widget, &event);
    };
    send(QEvent::MouseButtonPress, time, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, time + 60, Qt::NoButton);
    send(QEvent::MouseButtonPress, time + 150, Qt::LeftButton);
    send(QEvent::MouseButtonDblClick, time + 150, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, time + 210, Qt::NoButton);
}

// The cursor starts on [1, 3], and the clicks land on the third field name, the first record
// number and the corner. Edit Cell must still open "a3" and leave the cursor where it was,
// although the first click of each pair has already reached the header.
TEST_F(EditHistoryTest, ADoubleClickOnAnyFixedCellOpensTheCellThatWasCurrent) {
    const struct {
        const char* where;
        std::function<void(EditHistoryTest&)> doubleClick;
    } places[] = {
        {"a field name",
         [](EditHistoryTest& f) {
             QHeaderView* names = f.grid_()->horizontalHeader();
             DoubleClick(names->viewport(),
                         QPoint(names->sectionViewportPosition(2) + 10, names->height() / 2));
         }},
        {"a record number",
         [](EditHistoryTest& f) {
             QHeaderView* numbers = f.grid_()->verticalHeader();
             DoubleClick(numbers->viewport(),
                         QPoint(numbers->width() / 2, numbers->sectionViewportPosition(0) + 10));
         }},
        {"the corner",
         [](EditHistoryTest& f) {
             auto* corner =
                 f.grid_()->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
             ASSERT_NE(corner, nullptr);
             DoubleClick(corner, corner->rect().center());
         }},
        {"a data cell",
         [](EditHistoryTest& f) {
             // The first click makes the cell under the pointer current, as before.
             const QRect cell = f.grid_()->visualRect(f.grid_()->model()->index(2, 0));
             DoubleClick(f.grid_()->viewport(), cell.center());
         }},
    };
    for (const auto& place : places) {
        NewFilledTable();
        t.ws.document.Grid().SetCol(1);
        t.ws.document.Grid().SetRow(3);
        QString shownText;
        QString shownName;
        bool shown = false;
        // The handler writes to local variables by reference, so they are declared inside the loop
        // and live until the dialog has been answered or the wait has run out.
        Answer<TBankForm>([&](TBankForm* dialog) {
            shown = true;
            shownText = dialog->Memo1->toPlainText();
            shownName = dialog->E_FieldName->text();
            dialog->B_Edit_Cancel->click();
        });
        place.doubleClick(*this);
        // The dialog may open from the event loop after the double click returns, so the test
        // waits for it, up to 2000 ms.
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown; }, 2000)) << place.where;
        EXPECT_EQ(shownText, "a3") << place.where;
        EXPECT_EQ(shownName, "Field 1") << place.where;
        EXPECT_EQ(t.ws.document.Grid().Col(), 1) << place.where;
        EXPECT_EQ(t.ws.document.Grid().Row(), 3) << place.where;
        EXPECT_FALSE(t.ws.document.Modified()) << place.where;
    }
}

// Keys that change no text still set the modified flag here, yet they add nothing to the history.
// The flag therefore cannot be worked out from the undo steps alone.
TEST_F(EditHistoryTest, TabAndShiftTabCountAsTypedKeysAndMarkTheTableChanged) {
    const struct {
        const char* keys;
        std::function<void(EditHistoryTest&)> press;
        int col; // where the cursor ends up, from [2, 3]
    } cases[] = {
        {"Tab", [](EditHistoryTest& f) { f.Key(Qt::Key_Tab); }, 3},
        {"Shift+Tab", [](EditHistoryTest& f) { f.Key(Qt::Key_Backtab, Qt::ShiftModifier); }, 1},
        {"F2 then Tab",
         [](EditHistoryTest& f) {
             f.Key(Qt::Key_F2); // an edit in place opened without a typed key
             ASSERT_NE(f.Editor(), nullptr);
             f.Key(Qt::Key_Tab);
         },
         3},
        {"F2 then Shift+Tab",
         [](EditHistoryTest& f) {
             f.Key(Qt::Key_F2);
             ASSERT_NE(f.Editor(), nullptr);
             f.Key(Qt::Key_Backtab, Qt::ShiftModifier);
         },
         1},
        {"Esc", [](EditHistoryTest& f) { f.Key(Qt::Key_Escape); }, 2},
        {"Enter", [](EditHistoryTest& f) { f.Key(Qt::Key_Return); }, 2},
    };
    for (const auto& c : cases) {
        NewFilledTable();
        const TableSnapshot before = Snap();
        c.press(*this);
        // An editor opened by F2 is closed from the event loop, so the loop runs before the table
        // is examined.
        QCoreApplication::processEvents();
        EXPECT_TRUE(t.ws.document.Modified()) << c.keys;
        EXPECT_EQ(t.ws.document.Grid().Col(), c.col) << c.keys;
        EXPECT_EQ(Snap().cells, before.cells) << c.keys;
        // The table is marked changed, but its cells equal the snapshot, so there must be no empty
        // step to undo.
        EXPECT_FALSE(Enabled("Undo1")) << c.keys << ": nothing to undo";
    }
}

TEST_F(EditHistoryTest, AnImportThatCutsLongFieldsSaysSoOnTheStatusLine) {
    const std::string text = config.File("long.csv");
    // The first line becomes the field names, so the 1500 letters are in record 1, field 2, the
    // place the message reports.
    WriteFileBytes(text, "\"A\",\"B\"\r\n\"1\",\"" + std::string(1500, 'x') + "\"\r\n");
    t.platform.dialogAnswers = {{text, 1}};
    form->Action("Import1")->trigger();
    // The first 1000 characters are kept and the other 500 dropped; the import itself still goes
    // through.
    EXPECT_EQ(t.ws.document.Grid().Cell(2, 1).size(), 1000u);
    EXPECT_EQ(form->statusBar()->currentMessage(),
              "1 field was longer than 1000 characters and was cut to 1000 (the first in "
              "record 1, field 2)");
    EXPECT_EQ(t.platform.beeps, 1);
}

TEST_F(EditHistoryTest, CtrlASelectsEveryCellAndCtrlDFillsTheBlockDown) {
    NewFilledTable();
    EXPECT_EQ(Text("SelectAll1"), "&Select All");
    EXPECT_EQ(form->Action("SelectAll1")->shortcuts(), QList{QKeySequence("Ctrl+A")});
    EXPECT_EQ(Text("FillDown1"), "&Fill Down");
    EXPECT_EQ(form->Action("FillDown1")->shortcuts(), QList{QKeySequence("Ctrl+D")});
    Key(Qt::Key_A, Qt::ControlModifier);
    const CellBlock all = grid_()->SelectedBlock();
    // The block runs from [1, 1] to [3, 4], so field names and record numbers are not part of it.
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ((std::vector{all.left, all.top, all.right, all.bottom}), (std::vector{1, 1, 3, 4}));
    EXPECT_EQ(Editor(), nullptr); // not typed
    EXPECT_FALSE(t.ws.document.Modified());
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(t.platform.clipboardText, "a1\tb3\tc1\na2\tb1\tc2\na3\tb4\tc3\na4\tb2\tc4");

    // The first row of the block goes into every row below it, in the block's columns.
    SelectBlock(2, 2, 3, 4);
    // Record 2 supplies "b1" and "c2" for records 3 and 4, while column 1 lies outside the block
    // and keeps its text.
    Key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(TableCells(t.ws),
              (std::vector<std::vector<std::string>>{{"Field 1", "Field 2", "Field 3"},
                                                     {"a1", "b3", "c1"},
                                                     {"a2", "b1", "c2"},
                                                     {"a3", "b1", "c2"},
                                                     {"a4", "b1", "c2"}}));
    EXPECT_TRUE(t.ws.document.Modified());
    EXPECT_EQ(Text("Undo1"), "&Undo Fill Down");
    // One cell is filled from the record above it.
    SelectBlock(1, 3, 1, 3);
    Key(Qt::Key_D, Qt::ControlModifier);
    // A block one record high has no row of its own to fill, so its source is record 2 above it,
    // which holds "a2".
    EXPECT_EQ(t.ws.document.Grid().Cell(1, 3), "a2");
    // The first undo takes back the single cell and the second the block, so "a3" and "b2" are
    // both in place again.
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(t.ws.document.Grid().Cell(2, 4), "b2");
    EXPECT_EQ(t.ws.document.Grid().Cell(1, 3), "a3");
}

// Group x comes first with 10, 10 and 9, then group y with three equal records. Ties keep their
// first order, which gives r2, r6, r4, r1, r3, r5. Compared as text, 9 would stand before 10 in
// descending order and r4 would lead.
TEST_F(EditHistoryTest, SortByTwoFieldsKeepsTiedRecordsInTheirOrder) {
    NewFilledTable("6");
    // Field 1 holds the group, field 2 a number, field 3 where each record started.
    const char* rows[][3] = {{"y", "2", "r1"}, {"x", "10", "r2"}, {"y", "2", "r3"},
                             {"x", "9", "r4"}, {"y", "2", "r5"},  {"x", "10", "r6"}};
    for (int r = 1; r <= 6; ++r) {
        for (int c = 1; c <= 3; ++c) {
            t.ws.document.Grid().SetCell(c, r, rows[r - 1][c - 1]);
        }
    }
    Answer<TSortByForm>([](TSortByForm* dialog) {
        EXPECT_EQ(dialog->C_SortField[0]->currentText(), "Field 2"); // the cursor's field
        EXPECT_EQ(dialog->C_SortField[1]->currentText(), "(none)");
        dialog->C_SortField[0]->setCurrentIndex(0); // Field 1, as text, ascending
        // The second box begins with "(none)", so Field 2 has index 2 there, while in the first
        // box Field 1 has index 0.
        dialog->C_SortField[1]->setCurrentIndex(2); // then Field 2
        dialog->C_SortKind[1]->setCurrentIndex(1);  // as numbers
        dialog->C_SortOrder[1]->setCurrentIndex(1); // descending
        dialog->B_OK->click();
    });
    form->Action("SortBy1")->trigger();
    std::vector<std::string> order;
    for (int r = 1; r <= 6; ++r) {
        order.emplace_back(t.ws.document.Grid().Cell(3, r));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"r2", "r6", "r4", "r1", "r3", "r5"}));
    EXPECT_EQ(Text("Undo1"), "&Undo Sort by");
    // Row 0, column 2 of the model is cell [3, 1], so the view must show the sorted order as well
    // as the table.
    EXPECT_EQ(grid_()->model()->data(grid_()->model()->index(0, 2)).toString(), "r2");
}

TEST_F(EditHistoryTest, EditCellOpensWithTheFocusInTheCellText) {
    NewFilledTable();
    // The first showing: Tab to the width box, then Cancel.
    Answer<TBankForm>([](TBankForm* dialog) {
        EXPECT_EQ(QApplication::focusWidget(), dialog->Memo1);
        dialog->C_FieldWidth->setFocus();
        // Moves the focus on from the width box, so the dialog closes with the focus outside the
        // text. The next showing must not start from there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        dialog->B_Edit_CancelClick();
    });
    form->Action("Edit1")->trigger();
    // The next showing takes typing into the text again, and OK keeps it.
    Answer<TBankForm>([](TBankForm* dialog) {
        EXPECT_EQ(QApplication::focusWidget(), dialog->Memo1);
        QTest::keyClicks(QApplication::focusWidget(), "z");
        dialog->B_Edit_ok->click();
    });
    form->Action("Edit1")->trigger();
    EXPECT_TRUE(t.platform.messages.empty()); // no width warning
    // The letter lands in front of "b4", so the dialog opens with the text cursor at the start and
    // without the text selected; a selected text would have been replaced by "z".
    EXPECT_EQ(t.ws.document.Grid().Cell(2, 3), "zb4");
}

} // namespace
