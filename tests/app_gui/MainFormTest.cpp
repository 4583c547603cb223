// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RecentFiles.h"
#include "app/commands/DocumentState.h"
#include "app/ui/StringGridView.h"
#include "app/ui/TMainForm.h"
#include "editing/ui/TBankForm.h"
#include "platform/qt/QtProgress.h"
#include "support/HandheldHome.h"
#include "support/QtTestApp.h"
#include "support/ScriptedPlatform.h"
#include "support/UsersDatBuilder.h"
#include "support/cups/PrivateCupsd.h"
#include "sync/commands/TUserData.h"
#include "table/ui/TDateiForm.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

using namespace tabrix;

namespace {

// Fixture that builds a complete main window over a scripted workspace, so the tests drive real
// menus, dialogs and keys while message boxes, file dialogs, the clipboard and the date come from
// `t.platform`. The usual pattern is to queue an answer or a modal handler, trigger an action,
// then read the document, the view and the recorded messages.
class MainFormTest : public ::testing::Test {
  protected:
    MainFormTest() {
        // Comes before any window is built, because Qt does not allow a widget without an
        // application object.
        TestApplication();
        // Settings and the registry stand-in live in a folder of the test's own.
        setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
        // So is J-Pilot's home, without its folder unless a test makes it.
        handheld.SetProcessEnvironment();
        // Built in the body and not in the initialiser list, because the window looks up its
        // settings and J-Pilot's folder while it is constructed, and the environment variables
        // above must point at the test's folders by then.
        form = std::make_unique<TMainForm>(t.ws);
        // What the constructor reported is set aside and the live list emptied, so a test that
        // expects one message counts only what its own commands caused.
        startupMessages = t.platform.messages;
        t.platform.messages.clear();
        bankForm = &form->Dialogs().BankForm();
        form->show();
        // Qt matches shortcuts and gives keyboard focus only in the active window, so the key
        // clicks in the tests depend on this.
        QApplication::setActiveWindow(form.get());
    }

    // File > New with the dialog's current values, or with the given ones.
    void NewTable(const QString& name = "Sales", const QString& cols = "3",
                  const QString& rows = "4") {
        // The handler is queued before the trigger because the dialog runs its own event loop:
        // trigger() returns only once the click on B_NewDatabase has closed it. The assertions in
        // the handler leave the handler alone, not the test that called it.
        WhenModalOpens([&](QWidget* modal) {
            auto* dialog = qobject_cast<TDateiForm*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->Edit->setText(name);
            dialog->ColBox->setEditText(cols);
            dialog->RowBox->setEditText(rows);
            dialog->B_NewDatabase->click();
        });
        form->Action("New1")->trigger();
    }

    // Takes the name of a menu action or of a tool button. The action is looked up first, and a
    // null result means the name belongs to a button, which lets the lists below mix both kinds.
    bool Enabled(const char* name) const {
        if (QAction* action = form->Action(name)) {
            return action->isEnabled();
        }
        return form->Button(name)->isEnabled();
    }

    // Members are destroyed in reverse order, so the window goes first, while the workspace it
    // refers to and the folders it writes to still exist. Keep `form` declared after `t`,
    // `handheld` and `config`.
    TempFolder config;
    HandheldHome handheld{false};
    TestWorkspace t;
    // The messages from the window's construction, before it was shown.
    std::vector<ScriptedPlatform::Message> startupMessages;
    std::unique_ptr<TMainForm> form;
    TBankForm* bankForm = nullptr; // the window's own Edit dialog
};

const char* const AlwaysOn[] = {"New1",   "Open1", "Import1", "Exit1",    "Readme1",
                                "About1", "B_New", "B_Open",  "B_Import", "B_Readme",
                                "Cut2",   "Copy2", "Paste2",  "Edit2",    "Properties2"};
// These are off until a document opens and on after New. Install1 and B_Install1 are in neither
// list because they need a handheld user as well as a document, so the tests check them by name.
const char* const DocumentOnly[] = {
    "Close1",          "Save1",         "B_Save",          "SaveAs1",       "Export1",
    "B_Export",        "Print1",        "B_Print",         "Edit1",         "B_Edit1",
    "Properties",      "Cut1",          "B_Cut1",          "Copy1",         "B_Copy1",
    "Paste1",          "B_Paste1",      "Find1",           "B_Find1",       "Sortnormal",
    "B_Sort_normal",   "SortReverse",   "B_Sort_reverse",  "Append_row",    "B_Append_Row",
    "Insert_Row",      "B_Insert_Row",  "Deleterow1",      "B_Delete_row",  "Append_Column",
    "B_Append_column", "Insert_Column", "B_Insert_column", "DeleteColumn1", "B_Delete_column",
    "CutBlock1",       "CopyBlock1",    "PasteBlock1"};

TEST_F(MainFormTest, StartsClosedWithOnlyTheFileCommandsThatNeedNoDocument) {
    for (const char* name : AlwaysOn) {
        EXPECT_TRUE(Enabled(name)) << name;
    }
    for (const char* name : DocumentOnly) {
        EXPECT_FALSE(Enabled(name)) << name;
    }
    EXPECT_FALSE(Enabled("Install1"));
    EXPECT_FALSE(Enabled("B_Install1"));
    EXPECT_FALSE(form->StringGrid()->isVisible());
    EXPECT_FALSE(form->statusBar()->isVisible());
    // The tests call the timer's handler directly, so the title and status line are refreshed at a
    // known moment and nothing waits for a real tick.
    form->Timer1Timer();
    EXPECT_EQ(form->windowTitle(), "Tabrix-PC ");
    // Shortcuts of disabled items do nothing.
    QTest::keyClick(form.get(), Qt::Key_F8);
    // The keys go to the window as a user's would, so this checks that the shortcuts are off along
    // with the menu items. A command that ran without a document and reported it would leave a
    // message.
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(t.platform.messages.empty());
}

TEST_F(MainFormTest, StartUpWithoutDesktopSoftwareSaysSoOnceWithoutOwner) {
    ASSERT_EQ(startupMessages.size(), 1u);
    EXPECT_EQ(startupMessages[0].caption, "Tabrix-PC");
    EXPECT_EQ(startupMessages[0].owner, MessageOwner::None);
    EXPECT_EQ(t.ws.UserData->UserCount(), 0);
    // The second start has a message list of its own but shares the settings folder with the
    // fixture's window. An empty list therefore means the notice was remembered on disk and not
    // merely in memory.
    TestWorkspace second;
    TMainForm secondStart(second.ws);
    EXPECT_TRUE(second.platform.messages.empty()) << "the settings file remembers it";
}

TEST_F(MainFormTest, WithJPilotsFolderAloneItStartsSilentlyAndInstallListsTheCopy) {
    NewTable("Parts", "2", "2");
    const QString hint = form->Button("B_Install1")->toolTip();
    EXPECT_TRUE(hint.contains("not available")) << hint.toStdString();
    EXPECT_TRUE(hint.contains(QString::fromStdString(handheld.JPilotFolder())));

    // Both steps are needed. With the old settings file left in place, the start below would be
    // silent because the notice had already been shown, and the test would prove nothing about
    // J-Pilot's folder.
    std::filesystem::create_directory(handheld.JPilotFolder());
    std::filesystem::remove(config.File("Tabrix-PC/Tabrix_PC.ini")); // a first start again
    TestWorkspace other;
    TMainForm jpilotStart(other.ws);
    EXPECT_TRUE(other.platform.messages.empty());
    EXPECT_TRUE(other.ws.UserData->IsJPilot(other.ws.InstallUser));

    // The fixture's window collected its users before the folder existed, so they are read again
    // here. The table is then closed and made anew, so that the Install commands are set for a
    // document opened with a user known.
    t.ws.UserData = std::make_unique<TUserData>(t.platform);
    t.ws.InstallUser = t.ws.UserData->LastUserIndex();
    CloseDocument(t.ws);
    NewTable("Parts", "2", "2");
    EXPECT_TRUE(Enabled("Install1"));
    EXPECT_TRUE(Enabled("B_Install1"));
    EXPECT_EQ(form->Button("B_Install1")->toolTip(), "Install Database for Hotsync");
    const std::string cwd = std::filesystem::current_path();
    // Parts was never saved, so its file name is the bare "Parts.pdb" and saving it writes to the
    // current folder. That folder belongs to the whole process, so it is moved to the test's own
    // for the one command and put back straight after.
    std::filesystem::current_path(config.path());
    QApplication::setActiveWindow(form.get());
    QTest::keyClick(form.get(), Qt::Key_I, Qt::ControlModifier);
    std::filesystem::current_path(cwd);
    const std::string copy = handheld.CopyFolder() + "/Parts.pdb";
    EXPECT_TRUE(std::filesystem::exists(copy));
    // The whole list is compared: one line with the full path of the copy, ended by a newline.
    EXPECT_EQ(ReadFileBytes(handheld.InstallList()), copy + "\n");
    ASSERT_FALSE(t.platform.messages.empty());
    EXPECT_EQ(t.platform.messages.back().text, "The Database is saved and ready for Hotsync.");
}

TEST_F(MainFormTest, ClosingWritesTheRecentFilesAndKeepsTheWindowWhenItCannot) {
    t.ws.RecentFiles.Files[0] = "/data/a.pdb";
    // A file where the configuration folder should be (the start-up notice made the folder
    // to remember it was shown): the settings cannot be written.
    std::filesystem::remove_all(config.File("Tabrix-PC"));
    // A plain file under the folder's name stops the folder from being made whoever runs the test,
    // whereas taking away write permission would not stop root.
    WriteFileBytes(config.File("Tabrix-PC"), "in the way");
    EXPECT_FALSE(form->close());
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].caption, "Tabrix-PC");
    // The user data tells a refused close from a finished one: it is still there after the
    // failure, so the window can go on working, and is released only by the close that succeeds
    // below.
    EXPECT_NE(t.ws.UserData, nullptr);
    std::remove(config.File("Tabrix-PC").c_str());
    EXPECT_TRUE(form->close());
    EXPECT_EQ(t.ws.UserData, nullptr);
    EXPECT_NE(ReadFileBytes(config.File("Tabrix-PC/Tabrix_PC.ini")).find("/data/a.pdb"),
              std::string::npos);
}

TEST_F(MainFormTest, RecentFilesMenuFollowsTheList) {
    EXPECT_FALSE(form->Action("N1")->isVisible());
    // The array counts from 0 and the menu from 1, so Files[1] is item F2 with access key 2. N1
    // follows the first entry alone, which is why it stays hidden although F2 shows.
    t.ws.RecentFiles.Files[1] = "/data/my.list.pdb";
    form->RebuildRecentFilesMenu();
    EXPECT_FALSE(form->Action("N1")->isVisible()); // entry 1 is still empty
    EXPECT_TRUE(form->Action("F2")->isVisible());
    // The caption drops the folder and only the last extension: "/data/my.list.pdb" gives
    // "my.list".
    EXPECT_EQ(form->Action("F2")->text(), "&2  my.list");
    // No rebuild is called after this: adding a file puts it in first place and refreshes the menu
    // by itself.
    AddRecentFile(t.ws, "/data/Addresses.pdb");
    EXPECT_TRUE(form->Action("N1")->isVisible());
    EXPECT_EQ(form->Action("F1")->text(), "&1  Addresses");
}

TEST_F(MainFormTest, MenusCarryTheirCaptionsShortcutsAndHints) {
    EXPECT_EQ(form->Action("New1")->shortcut(), QKeySequence("Ctrl+N"));
    EXPECT_EQ(form->Action("Install1")->shortcut(), QKeySequence("Ctrl+I"));
    EXPECT_EQ(form->Action("Cut1")->shortcut(), QKeySequence(Qt::Key_F8));
    EXPECT_EQ(form->Action("Readme1")->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(form->Action("Exit1")->shortcut(), QKeySequence("Alt+F4"));
    // Captions and hints are compared to the letter, including the two spaces here and the leading
    // space in the hint of B_Cut1.
    EXPECT_EQ(form->Action("Cut2")->text(), "Cu&t  Cell");
    EXPECT_EQ(form->Action("Edit1")->text(), "Fi&eld");
    EXPECT_EQ(form->Button("B_Cut1")->toolTip(), " Cut Cell");
    EXPECT_EQ(form->Button("B_Delete_row")->toolTip(), "DeleteRow");
    EXPECT_EQ(form->Button("B_Install1")->width(), 30);
    EXPECT_FALSE(form->Button("B_New")->icon().isNull());
}

TEST_F(MainFormTest, NewOpensTheDocumentWithAnEmptyTable) {
    NewTable("Sales", "3", "4");
    for (const char* name : DocumentOnly) {
        EXPECT_TRUE(Enabled(name)) << name;
    }
    // No handheld user is known, so Install stays off.
    EXPECT_FALSE(Enabled("Install1"));
    EXPECT_FALSE(Enabled("B_Install1"));
    EXPECT_TRUE(form->StringGrid()->isVisible());
    // The grid counts its fixed row of field names and its fixed column of record numbers, so 3
    // fields and 4 records make 4 columns and 5 rows. The view's model leaves both out and reports
    // 4 rows and 3 columns.
    EXPECT_EQ(t.ws.document.Grid().ColCount(), 4);
    EXPECT_EQ(t.ws.document.Grid().RowCount(), 5);
    EXPECT_EQ(t.ws.document.Grid().Cell(2, 0), "Field 2");
    EXPECT_EQ(t.ws.document.FileName(), "Sales.pdb");
    EXPECT_FALSE(t.ws.document.Modified());
    EXPECT_EQ(form->StringGrid()->model()->rowCount(), 4);
    EXPECT_EQ(form->StringGrid()->model()->columnCount(), 3);
    form->Timer1Timer();
    EXPECT_EQ(form->windowTitle(), "Tabrix-PC  - Sales");
}

TEST_F(MainFormTest, TypingIntoACellSetsItAndModified) {
    NewTable();
    form->StringGrid()->setFocus();
    QTest::keyClick(form->StringGrid(), Qt::Key_A); // starts editing in place
    EXPECT_TRUE(t.ws.document.Modified());
    auto* editor = form->StringGrid()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "bc");
    // Checked before Tab ends the editing, which shows that each key reaches the document at once.
    // Text still being typed is therefore never missing from a command that reads the grid.
    EXPECT_EQ(t.ws.document.Grid().Cell(1, 1), "abc"); // the cell follows the editor
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(t.ws.document.Grid().Cell(1, 1), "abc");
    EXPECT_EQ(t.ws.document.Grid().Col(), 2);
}

TEST_F(MainFormTest, TypingStopsAtAThousandCharactersWithABeep) {
    NewTable();
    t.ws.document.Grid().SetCell(1, 1, std::string(1000, 'x'));
    // Clears any mark left by filling the cell, so that Modified() below speaks only for the keys
    // pressed.
    t.ws.document.MarkSaved();
    form->StringGrid()->setFocus();
    QTest::keyClick(form->StringGrid(), Qt::Key_A);
    EXPECT_EQ(t.platform.beeps, 1);
    EXPECT_FALSE(t.ws.document.Modified()); // the discarded key changes nothing
    EXPECT_EQ(t.ws.document.Grid().Cell(1, 1), std::string(1000, 'x'));
    // At the limit a character is thrown away with a beep, but Backspace is passed on. It marks
    // the document as changed even though the cell keeps its 1000 characters.
    QTest::keyClick(form->StringGrid(), Qt::Key_Backspace); // still works, and counts
    EXPECT_TRUE(t.ws.document.Modified());
    EXPECT_EQ(t.ws.document.Grid().Cell(1, 1).size(), 1000u);
}

// One answer to the unsaved-changes question. `documentStaysOpen` also stands for what else must
// hold: a kept document is still modified and named, a closed one is neither.
struct GuardCase {
    const char* command;
    int answer;
    bool documentStaysOpen;
};

TEST_F(MainFormTest, UnsavedChangesGuardAnswersNoAndYes) {
    const GuardCase cases[] = {{"Close1", IDNO, true}, {"Close1", IDYES, false}};
    for (const GuardCase& c : cases) {
        NewTable();
        t.ws.document.MarkUnsaved();
        // In the second round NewTable finds the first round's table still open and unsaved, and
        // asks about it. That question is dropped here, so the count of one below covers only the
        // command under test.
        t.platform.messages.clear();
        t.platform.answers = {c.answer};
        form->Action(c.command)->trigger();
        ASSERT_EQ(t.platform.messages.size(), 1u);
        EXPECT_EQ(t.platform.messages[0].caption, "Information");
        // No is the default button: Enter keeps the changes.
        EXPECT_EQ(t.platform.messages[0].flags,
                  unsigned(MB_ICONWARNING | MB_YESNO | MB_DEFBUTTON2));
        EXPECT_EQ(t.platform.messages[0].text,
                  "You have not saved the changes to this file and you will lose the changes "
                  "if you close this file.\rAre sure that you want to close this file?");
        EXPECT_EQ(t.ws.document.IsOpen(), c.documentStaysOpen) << c.command << c.answer;
        EXPECT_EQ(t.ws.document.Modified(), c.documentStaysOpen);
        EXPECT_EQ(t.ws.document.Name().empty(), !c.documentStaysOpen);
    }
}

TEST_F(MainFormTest, SaveOfANewTableAsksBeforeReplacingAFileOfItsName) {
    WriteFileBytes(config.File("u.pdb"), "the table made earlier");
    NewTable("u", "2", "2");
    t.ws.document.MarkUnsaved();
    const std::string cwd = std::filesystem::current_path();
    std::filesystem::current_path(config.path());
    // No dialog answer is queued, so the Save dialog counts as cancelled. Save asks here only
    // because u.pdb already exists in the current folder; without such a file a new table is
    // written under its own name directly, as the Install tests rely on.
    form->Action("Save1")->trigger(); // the dialog is cancelled
    std::filesystem::current_path(cwd);
    ASSERT_EQ(t.platform.dialogsShown.size(), 1u);
    EXPECT_EQ(t.platform.dialogsShown[0].state.FileName, "u.pdb");
    EXPECT_EQ(ReadFileBytes(config.File("u.pdb")), "the table made earlier");
    EXPECT_TRUE(t.ws.document.Modified());
}

TEST_F(MainFormTest, NewAsksFirstAndCancelKeepsTheOldTable) {
    NewTable("Old", "2", "2");
    t.ws.document.MarkUnsaved();
    t.platform.answers = {IDNO};
    // No modal handler is queued for this trigger, and none is needed as the question comes before
    // the dialog.
    form->Action("New1")->trigger(); // No: the dialog never opens
    EXPECT_EQ(t.ws.document.Name(), "Old");
    t.platform.answers = {IDYES};
    WhenModalOpens([](QWidget* modal) { qobject_cast<TDateiForm*>(modal)->B_Cancel->click(); });
    form->Action("New1")->trigger();
    // Yes followed by Cancel still keeps the table and its unsaved mark: the old document is given
    // up only when the New dialog is accepted, not when the question is answered.
    EXPECT_EQ(t.ws.document.Name(), "Old");
    EXPECT_TRUE(t.ws.document.Modified());
    EXPECT_EQ(t.platform.messages.size(), 2u);
}

TEST_F(MainFormTest, ClosingTheWindowHonoursTheGuard) {
    NewTable();
    t.ws.document.MarkUnsaved();
    t.platform.answers = {IDNO};
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    t.platform.answers = {IDYES};
    EXPECT_TRUE(form->close());
    EXPECT_EQ(t.platform.messages.size(), 2u);
}

TEST_F(MainFormTest, ExitWithoutChangesAsksNothing) {
    NewTable();
    form->Action("Exit1")->trigger();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(t.platform.messages.empty());
}

TEST_F(MainFormTest, NewDialogKeepsItsValuesAndFiltersSizeKeys) {
    NewTable("First", "2", "3");
    WhenModalOpens([](QWidget* modal) {
        auto* dialog = qobject_cast<TDateiForm*>(modal);
        EXPECT_EQ(dialog->Edit->text(), "First");
        EXPECT_EQ(dialog->ColBox->currentText(), "2");
        // Keys come to the boxes themselves, which pass them on to their text.
        for (QComboBox* box : {dialog->ColBox, dialog->RowBox}) {
            box->setFocus();
            box->lineEdit()->selectAll();
            // The selected text gives way to "1"; the letter, the minus and the Return are
            // dropped, and "5" makes "15". Backspace leaves "1". The next keys go to the inner
            // line edit, the other way in, where "x" is dropped and "2" makes "12".
            QTest::keyClicks(box, "1a-\r5");
            EXPECT_EQ(box->currentText(), "15");
            QTest::keyClick(box, Qt::Key_Backspace);
            EXPECT_EQ(box->currentText(), "1");
            QTest::keyClicks(box->lineEdit(), "x2");
            EXPECT_EQ(box->currentText(), "12");
        }
        dialog->ColBox->setFocus();
        QTest::keyClick(dialog->ColBox, Qt::Key_Tab); // Tab still moves on
        EXPECT_TRUE(dialog->RowBox->hasFocus());
        QTest::keyClick(dialog, Qt::Key_Escape); // no cancel button: still open
        EXPECT_TRUE(dialog->isVisible());
        // Esc has just been ignored, so this click is what ends the dialog's event loop. Without
        // it the trigger below would not return.
        dialog->B_Cancel->click();
    });
    form->Action("New1")->trigger();
}

TEST_F(MainFormTest, StatusLineShowsPositionDateAndFile) {
    NewTable("Sales", "3", "4");
    form->Timer1Timer();
    auto panel = [&](int i) {
        return form->statusBar()->findChild<QLabel*>(QStringLiteral("Panel%1").arg(i))->text();
    };
    EXPECT_EQ(panel(0), "Row 1 of 4   Col 1 of 3");
    EXPECT_EQ(panel(1), "2000-01-01");
    EXPECT_EQ(panel(2), "Sales.pdb ");
    t.ws.document.MarkUnsaved();
    // The cursor is moved in the storage, not in the view. After the tick, grid row 3 is row 2 of
    // the view, which does not count the row of field names.
    t.ws.document.Grid().SetRow(3);
    form->Timer1Timer();
    EXPECT_EQ(panel(2), "Sales.pdb  +");
    EXPECT_EQ(panel(0), "Row 3 of 4   Col 1 of 3");
    EXPECT_EQ(form->StringGrid()->currentIndex().row(), 2);
}

TEST_F(MainFormTest, EditCellDialogWritesNameWidthAndText) {
    NewTable();
    WhenModalOpens([](QWidget* modal) {
        auto* dialog = qobject_cast<TBankForm*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->E_FieldName->text(), "Field 1");
        EXPECT_EQ(dialog->C_FieldWidth->currentText(), "52");
        dialog->E_FieldName->setText("Item");
        dialog->C_FieldWidth->setEditText("40");
        dialog->Memo1->setPlainText("two\nlines");
        dialog->B_Edit_ok->click();
    });
    form->Action("Edit1")->trigger();
    EXPECT_EQ(t.ws.document.Grid().Cell(1, 0), "Item");
    // The dialog's width is not the stored one. The pairs in these tests fit 1.15 stored units to
    // one in the dialog, cut to a whole number: 40 is stored as 46, and 150 as 172 (from 172.5).
    EXPECT_EQ(t.ws.document.Grid().ColWidth(1), 46);
    // The memo separates lines with a bare newline; the cell stores carriage return and newline.
    EXPECT_EQ(t.ws.document.Grid().Cell(1, 1), "two\r\nlines");
    EXPECT_TRUE(t.ws.document.Modified());
}

TEST_F(MainFormTest, EditCellWidthComesBackAndWideColumnsAreCappedByTheView) {
    NewTable();
    // Sets a new width and hands back through `shown` the width the dialog opened with, which is
    // the result of the edit before. That is how the second call sees the 40 set by the first.
    auto editWidth = [&](const QString& width, QString* shown) {
        WhenModalOpens([=](QWidget* modal) {
            auto* dialog = qobject_cast<TBankForm*>(modal);
            *shown = dialog->C_FieldWidth->currentText();
            dialog->C_FieldWidth->setEditText(width);
            dialog->B_Edit_ok->click();
        });
        form->Action("Edit1")->trigger();
    };
    QString shown;
    editWidth("40", &shown);
    editWidth("150", &shown);
    EXPECT_EQ(shown, "40");
    EXPECT_EQ(t.ws.document.Grid().ColWidth(1), 172);
    // The cap of 160 is applied on the tick and not by the dialog's OK, so 172 is stored for a
    // moment. The next time the dialog opens, the capped 160 reads as 139 (160 / 1.15 = 139.1).
    form->Timer1Timer();
    EXPECT_EQ(t.ws.document.Grid().ColWidth(1), 160);
    editWidth("150", &shown);
    EXPECT_EQ(shown, "139");
    EXPECT_TRUE(t.ws.document.Modified()); // a new width is a change
}

TEST_F(MainFormTest, EditCellMarksARenameOrNewWidthAsAChangeButNotAnUntouchedField) {
    NewTable();
    struct Case {
        QString name;
        QString width;
        bool modified;
    };
    // The cases build on each other, so their order matters. The second changes only the name; the
    // third finds "Item" already there and changes only the width. Each of the two changes is thus
    // shown to mark the document by itself.
    const Case cases[] = {{"Field 1", "52", false}, {"Item", "52", true}, {"Item", "40", true}};
    for (const Case& c : cases) {
        t.ws.document.MarkSaved();
        WhenModalOpens([&](QWidget* modal) {
            auto* dialog = qobject_cast<TBankForm*>(modal);
            dialog->E_FieldName->setText(c.name);
            dialog->C_FieldWidth->setEditText(c.width);
            dialog->B_Edit_ok->click();
        });
        form->Action("Edit1")->trigger();
        EXPECT_EQ(t.ws.document.Modified(), c.modified)
            << c.name.toStdString() << c.width.toStdString();
    }
}

// OK writes the field name first, then refuses the width 0 and stays open, before the cell text is
// written. However the dialog is then left, the new name stays, the cell keeps "old" and the width
// stays 60.
TEST_F(MainFormTest, EscInEditCellDoesWhatItsCloseBoxDoes) {
    const struct {
        const char* how;
        std::function<void(TBankForm*)> close;
    } closers[] = {
        {"Esc in the memo", [](TBankForm* d) { QTest::keyClick(d->Memo1, Qt::Key_Escape); }},
        {"Esc in the name", [](TBankForm* d) { QTest::keyClick(d->E_FieldName, Qt::Key_Escape); }},
        {"the close box", [](TBankForm* d) { d->close(); }},
        {"Cancel", [](TBankForm* d) { d->B_Edit_Cancel->click(); }},
    };
    for (const auto& closer : closers) {
        NewTable();
        t.ws.document.Grid().SetCell(1, 1, "old");
        // Drops whatever NewTable asked about the table of the round before, so the single message
        // expected below is the refused width and closing the dialog adds none.
        t.platform.messages.clear();
        bool stillOpen = false;
        WhenModalOpens([&](QWidget* modal) {
            auto* dialog = qobject_cast<TBankForm*>(modal);
            dialog->Memo1->setFocus();
            QTest::keyClicks(dialog->Memo1, " new");
            dialog->E_FieldName->setText("Renamed");
            dialog->C_FieldWidth->setEditText("0");
            dialog->B_Edit_ok->click(); // the width is refused after the name was written
            // Recorded inside the handler, because the dialog has gone by the time the trigger
            // returns.
            stillOpen = dialog->isVisible();
            closer.close(dialog);
        });
        form->Action("Edit1")->trigger();
        EXPECT_TRUE(stillOpen) << closer.how;
        EXPECT_FALSE(bankForm->isVisible()) << closer.how;
        ASSERT_EQ(t.platform.messages.size(), 1u) << closer.how;
        EXPECT_EQ(t.platform.messages[0].text, "The column width must be between 1 and 160.");
        EXPECT_EQ(t.ws.document.Grid().Cell(1, 0), "Renamed") << closer.how;
        EXPECT_EQ(t.ws.document.Grid().Cell(1, 1), "old") << closer.how;
        EXPECT_EQ(t.ws.document.Grid().ColWidth(1), 60) << closer.how;
    }
}

TEST_F(MainFormTest, CtrlEnterBreaksTheMemoLineAndEnterPressesOk) {
    NewTable();
    WhenModalOpens([](QWidget* modal) {
        auto* dialog = qobject_cast<TBankForm*>(modal);
        dialog->Memo1->setFocus();
        QTest::keyClicks(dialog->Memo1, "one");
        QTest::keyClick(dialog->Memo1, Qt::Key_Return, Qt::ControlModifier);
        // The keypad's Enter is a different key code from Return and carries its own modifier, so
        // it is tried separately. The two breaks together give the empty line in the expected
        // text.
        QTest::keyClick(dialog->Memo1, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
        QTest::keyClicks(dialog->Memo1, "two");
        EXPECT_TRUE(dialog->isVisible());
        QTest::keyClick(dialog->Memo1, Qt::Key_Return);
    });
    form->Action("Edit1")->trigger();
    EXPECT_FALSE(bankForm->isVisible());
    EXPECT_EQ(t.ws.document.Grid().Cell(1, 1), "one\r\n\r\ntwo");
}

TEST_F(MainFormTest, AltLettersAreMenuKeysButOtherCtrlLettersCountAsTyping) {
    NewTable();
    form->StringGrid()->setFocus();
    // An Alt letter that no menu claims must neither open the cell's editor nor mark the document.
    QTest::keyClick(form->StringGrid(), Qt::Key_Z, Qt::AltModifier);
    EXPECT_FALSE(t.ws.document.Modified());
    EXPECT_EQ(t.ws.document.Grid().Cell(1, 1), "");
    // Ctrl+E is no command (Ctrl+Q is: Exit).
    QTest::keyClick(form->StringGrid(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(t.ws.document.Modified());
}

TEST_F(MainFormTest, NewOpenRecentFileAndImportPutTheFocusOnTheFirstCell) {
    const std::string saved = config.File("focus.pdb");
    const std::string text = config.File("focus.csv");
    WriteFileBytes(text, "x,y\r\n1,2\r\n3,4\r\n");
    auto expectFocusOnFirstCell = [&](const char* how) {
        // Without an active window Qt reports no focus widget at all, so the window is made active
        // before asking.
        QApplication::setActiveWindow(form.get()); // as when the dialog has gone
        ASSERT_EQ(QApplication::focusWidget(), form->StringGrid()) << how;
        EXPECT_EQ(form->StringGrid()->currentIndex(), form->StringGrid()->model()->index(0, 0))
            << how;
    };
    NewTable("Focus", "3", "4");
    expectFocusOnFirstCell("New");
    t.platform.dialogAnswers = {{saved}};
    form->Action("SaveAs1")->trigger();
    // Runs in the order of `names` below. The recent file comes before Import so that F1 still
    // means the table just saved and opened.
    const std::function<void()> opens[] = {
        [&] {
            t.platform.dialogAnswers = {{saved}};
            form->Action("Open1")->trigger();
        },
        [&] { form->Action("F1")->trigger(); },
        [&] {
            t.platform.dialogAnswers = {{text, 1}};
            form->Action("Import1")->trigger();
        },
    };
    const char* names[] = {"Open", "recent file", "Import"};
    for (int i = 0; i < 3; ++i) {
        // Moves the cursor away from the first cell and lets the tick carry it to the view.
        // Otherwise a cursor left over from the last document could pass for one placed by the
        // command.
        t.ws.document.Grid().SetCol(2);
        t.ws.document.Grid().SetRow(3);
        form->Timer1Timer();
        t.ws.document.MarkSaved();
        form->Action("Close1")->trigger();
        ASSERT_FALSE(t.ws.document.IsOpen());
        opens[i]();
        ASSERT_TRUE(t.ws.document.IsOpen()) << names[i];
        expectFocusOnFirstCell(names[i]);
    }
    // Typed letters reach the cell, not the menus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E); // starts editing in place
    // The focus widget is looked up again because the first letter has opened an editor, which now
    // takes the keys.
    QTest::keyClicks(QApplication::focusWidget(), "dit");
    EXPECT_EQ(t.ws.document.Grid().Cell(1, 1), "edit");
}

TEST_F(MainFormTest, LongDatesAndFiveDigitRecordNumbersAreShownWhole) {
    // The scripted format is filled with year, month and day, and the words after them make the
    // text far longer than a usual date.
    t.platform.shortDateFormat = "%04d. %02d. %02d. (Saturday, first of January)";
    NewTable("Big", "1", "10000");
    form->Timer1Timer();
    auto* date = form->statusBar()->findChild<QLabel*>("Panel1");
    EXPECT_EQ(date->text(), "2000. 01. 01. (Saturday, first of January)");
    EXPECT_GE(date->width(), date->sizeHint().width());
    QHeaderView* numbers = form->StringGrid()->verticalHeader();
    EXPECT_EQ(t.ws.document.Grid().Cell(0, 10000), "10000");
    // Record numbers are normally padded to four digits, as in "0002", so the fifth digit needs a
    // wider header. Only the view widens; the stored column 0 is unchanged.
    EXPECT_GE(numbers->width(), numbers->fontMetrics().horizontalAdvance("10000") + 4);
    EXPECT_EQ(t.ws.document.Grid().ColWidth(0), NumberColumnWidth); // the storage keeps its width
}

TEST_F(MainFormTest, DraggingMovesRowsAndColumnsInTheStorage) {
    NewTable("Drag", "3", "5");
    t.ws.document.Grid().SetCell(1, 5, "fifth");
    t.ws.document.Grid().SetCell(3, 1, "third field");
    // Header sections count from 0 and grid rows from 1, so section 4 is row 5 and position 1 is
    // row 2. The moved record takes the number of its new place.
    form->StringGrid()->verticalHeader()->moveSection(4, 1); // row 5 above row 2
    EXPECT_EQ(t.ws.document.Grid().Cell(1, 2), "fifth");
    EXPECT_EQ(t.ws.document.Grid().Cell(0, 2), "0002");
    EXPECT_TRUE(t.ws.document.Modified());
    // The data itself has moved, so the header must return to its natural order. If it kept the
    // dragged order as well, the move would show twice.
    EXPECT_EQ(form->StringGrid()->verticalHeader()->visualIndex(4), 4); // no order of its own
    t.ws.document.Grid().SetColWidth(3, 90);
    form->StringGrid()->horizontalHeader()->moveSection(2, 0); // field 3 to the front
    EXPECT_EQ(t.ws.document.Grid().Cell(1, 0), "Field 3");
    EXPECT_EQ(t.ws.document.Grid().Cell(1, 1), "third field");
    EXPECT_EQ(t.ws.document.Grid().ColWidth(1), 90);
    EXPECT_EQ(form->StringGrid()->horizontalHeader()->sectionSize(0), 90);
}

TEST_F(MainFormTest, DraggingAColumnBorderChangesOnlyItsWidth) {
    NewTable();
    form->StringGrid()->horizontalHeader()->resizeSection(1, 120);
    EXPECT_EQ(t.ws.document.Grid().ColWidth(2), 120);
    // Unlike a width set in the Edit dialog, a dragged border does not count as a change to save.
    EXPECT_FALSE(t.ws.document.Modified());
}

TEST_F(MainFormTest, ANewTableSavedClosedAndOpenedAgainIsTheSameTable) {
    NewTable("Round trip", "3", "4");
    // A single byte above 127, which is not valid UTF-8 by itself, so the round trip also shows
    // that cell bytes come back unaltered.
    t.ws.document.Grid().SetCell(1, 1, "caf\xE9");
    t.ws.document.Grid().SetCell(3, 4, "last");
    t.ws.document.Grid().SetColWidth(2, 46);
    const auto table = TableCells(t.ws);
    const std::string path = config.File("round.pdb");
    t.platform.dialogAnswers = {{path}};
    form->Action("SaveAs1")->trigger();
    EXPECT_EQ(t.ws.document.FileName(), path);
    form->Action("Close1")->trigger();
    EXPECT_FALSE(t.ws.document.IsOpen());
    t.platform.dialogAnswers = {{path}};
    form->Action("Open1")->trigger();
    EXPECT_TRUE(t.ws.document.IsOpen());
    EXPECT_EQ(TableCells(t.ws), table);
    EXPECT_EQ(t.ws.document.Name(), "Round trip");
    EXPECT_EQ(t.ws.document.Grid().ColWidth(2), 46);
    EXPECT_EQ(t.ws.RecentFiles.Files[0], path);
    EXPECT_TRUE(form->Action("F1")->isVisible());
    EXPECT_EQ(form->StringGrid()->model()->rowCount(), 4);
    EXPECT_TRUE(t.platform.messages.empty());
}

TEST_F(MainFormTest, CloseGivesUpTheRowsAndTheHistoryOfTheDocument) {
    NewTable("Kept", "3", "40");
    t.ws.document.Grid().SetCell(2, 30, "text");
    const std::string path = config.File("kept.pdb");
    t.platform.dialogAnswers = {{path}};
    form->Action("SaveAs1")->trigger();
    form->Action("Close1")->trigger();
    t.platform.dialogAnswers = {{path}};
    form->Action("Open1")->trigger(); // rows that point into the file's bytes
    ASSERT_TRUE(t.ws.document.IsOpen());
    form->Action("Deleterow1")->trigger();
    form->Action("Deleterow1")->trigger();
    form->Action("Undo1")->trigger(); // a step to undo and one to redo
    ASSERT_EQ(t.ws.document.History().UndoCount(), 1u);
    ASSERT_EQ(t.ws.document.History().RedoCount(), 1u);

    form->Action("Close1")->trigger();
    EXPECT_FALSE(t.ws.document.IsOpen());
    EXPECT_EQ(t.ws.document.History().UndoCount(), 0u);
    EXPECT_EQ(t.ws.document.History().RedoCount(), 0u);
    EXPECT_EQ(t.ws.document.History().ByteSize(), 0u);
    // A newly made grid supplies the expected size, so the test holds whatever the default number
    // of rows and columns is.
    const TStringGrid fresh;
    ASSERT_EQ(t.ws.document.Grid().RowCount(), fresh.RowCount());
    ASSERT_EQ(t.ws.document.Grid().ColCount(), fresh.ColCount());
    for (int r = 0; r < t.ws.document.Grid().RowCount(); ++r) {
        EXPECT_TRUE(t.ws.document.Grid().RowCells(r).Empty()) << "row " << r;
    }
    EXPECT_EQ(form->StringGrid()->model()->rowCount(), fresh.RowCount() - 1);

    t.platform.messages.clear(); // the unsaved-changes question, answered Yes
    t.platform.dialogAnswers = {{path}};
    form->Action("Open1")->trigger(); // and the file opens as before
    // 40 records and the row of field names. The deletions were never saved, so the file still has
    // them all.
    EXPECT_EQ(t.ws.document.Grid().RowCount(), 41);
    EXPECT_EQ(t.ws.document.Grid().Cell(2, 30), "text");
    EXPECT_TRUE(t.platform.messages.empty());
}

TEST_F(MainFormTest, InstallIsOfferedWithAHandheldUserAndWritesTheCopy) {
    HandheldDesktop desktop(UsersDatBuilder().Add(472, "Anna", "UserA").Bytes(), "Anna");
    std::filesystem::create_directories(desktop.DesktopPath() + "/UserA");
    t.ws.UserData = std::make_unique<TUserData>(t.platform, desktop.RegistryFile());
    t.ws.InstallUser = t.ws.UserData->LastUserIndex();
    // The table is made after the user is set, since Install becomes available when a document
    // opens with a handheld user known.
    NewTable("Parts", "2", "2");
    EXPECT_TRUE(Enabled("Install1"));
    EXPECT_TRUE(Enabled("B_Install1"));
    // Without a Properties dialog the backup option counts as ticked: Save runs first and
    // writes the never-saved table under its bare name into the current folder.
    const std::string cwd = std::filesystem::current_path();
    std::filesystem::current_path(config.path());
    QApplication::setActiveWindow(form.get());
    QTest::keyClick(form.get(), Qt::Key_I, Qt::ControlModifier);
    std::filesystem::current_path(cwd);
    // One command leaves two files: the copy in the user's Install folder and the saved table in
    // the current folder.
    EXPECT_TRUE(std::filesystem::exists(desktop.DesktopPath() + "/UserA/Install/Parts.pdb"));
    EXPECT_TRUE(std::filesystem::exists(config.File("Parts.pdb")));
    ASSERT_FALSE(t.platform.messages.empty());
    EXPECT_EQ(t.platform.messages.back().text, "The Database is saved and ready for Hotsync.");
    CloseDocument(t.ws);
    // The user is still known here, so it is the missing document that turns Install off.
    EXPECT_FALSE(Enabled("Install1"));
}

TEST_F(MainFormTest, EditMenuEnablesPasteOnlyWithTextOnTheClipboard) {
    NewTable();
    // An empty optional means the clipboard holds no text at all. Paste is set again when the Edit
    // menu opens, hence the call to EditMenuClick after each change of the clipboard.
    t.platform.clipboardText.reset();
    form->EditMenuClick();
    EXPECT_FALSE(Enabled("Paste1"));
    EXPECT_FALSE(Enabled("B_Paste1"));
    t.platform.clipboardText = "x";
    form->EditMenuClick();
    EXPECT_TRUE(Enabled("Paste1"));
    EXPECT_TRUE(Enabled("B_Paste1"));
}

} // namespace

namespace {

TEST_F(MainFormTest, ALongSortShowsProgressAndCancelChangesNothing) {
    NewTable("Sales", "2", "3");
    // Keys that take the partition scheme to its worst case: every middle pivot is the
    // largest key of its part.
    const int n = 3000;
    TStringGrid& grid = t.ws.document.Grid();
    grid.SetRowCount(n + 1);
    std::vector<int> at(n + 1), value(n + 1);
    for (int i = 1; i <= n; ++i) {
        at[i] = i;
    }
    // Builds the keys by running the partition backwards. `at` tells which row's key stands at
    // each position; the middle one gets the largest value left and is swapped to the end, as the
    // sort would do. For n = 4 the rows get 2, 4, 1, 3. Each pass then settles only one key, so
    // 3000 keys take about 4.5 million comparisons.
    for (int hi = n; hi >= 2; --hi) {
        value[at[(1 + hi) / 2]] = hi;
        std::swap(at[(1 + hi) / 2], at[hi]);
    }
    value[at[1]] = 1;
    for (int r = 1; r <= n; ++r) {
        grid.SetCell(1, r, std::to_string(value[r]));
        // The tag records the row each record started in, so a record moved and not put back would
        // show even if the key column looked right.
        grid.SetCell(2, r, "#" + std::to_string(r));
    }
    grid.SetCol(1);
    t.ws.document.MarkSaved();
    auto column = [&](int c) {
        std::vector<std::string> cells;
        for (int r = 1; r <= n; ++r) {
            cells.emplace_back(grid.Cell(c, r));
        }
        return cells;
    };
    const std::vector<std::string> keys = column(1), tags = column(2);

    // A display whose clock says half a second has passed: it shows at the first poll, and
    // Cancel is clicked there.
    QtProgressDisplay progress(form.get(), [] { return std::int64_t{600}; });
    t.ws.platform.progress = &progress;
    bool shown = false;
    // Queued before the trigger, which does not return while the sort runs. It fires when the
    // progress display lets Qt handle events during the sort, and by then the dialog should be up.
    QTimer::singleShot(0, [&] {
        QProgressDialog* dialog = progress.Dialog();
        shown = dialog != nullptr && dialog->isVisible() && dialog->isModal();
        if (dialog) {
            dialog->cancel();
        }
    });
    form->Action("Sortnormal")->trigger();
    EXPECT_TRUE(shown);
    // Cancel must also clean up: the dialog is gone, both columns are in their first order, the
    // document is unmarked and the hourglass is off.
    EXPECT_EQ(progress.Dialog(), nullptr);
    EXPECT_EQ(column(1), keys);
    EXPECT_EQ(column(2), tags);
    EXPECT_FALSE(t.ws.document.Modified());
    EXPECT_FALSE(t.platform.hourglass);

    // Left to run, the same sort puts the keys in ascending order.
    form->Action("Sortnormal")->trigger();
    for (int r = 1; r <= n; ++r) {
        // Row r must hold the number r, which also shows that the keys are compared as numbers: as
        // text, "10" would come before "2".
        ASSERT_EQ(grid.Cell(1, r), std::to_string(r));
    }
    // The workspace outlives this local display, so the pointer is taken back before the display
    // is destroyed.
    t.ws.platform.progress = nullptr;
}

} // namespace

TEST_F(MainFormTest, PrintSendsAJobPerPageToTheQueueAndCountsThemInTheStatusLine) {
    PrivateCupsd cupsd;
    // A machine where the private print server cannot run skips the test with the reason and does
    // not fail it.
    if (!cupsd.problem().empty()) {
        GTEST_SKIP() << cupsd.problem();
    }
    ASSERT_TRUE(cupsd.AddQueue("office"));
    // The handler below accepts the dialog without choosing a printer, so the queue must already
    // be the default one.
    ASSERT_TRUE(cupsd.Run("lpadmin -d office >/dev/null 2>&1")); // the default printer
    NewTable("Sales", "2", "3");
    // Has to be called before every Print, because each call deals with one dialog.
    auto acceptPrintDialog = [&] {
        WhenModalOpens([&](QWidget* modal) {
            auto* dialog = qobject_cast<QPrintDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->objectName(), "PrintDialog1");
            EXPECT_EQ(dialog->printer()->printerName(), "office");
            dialog->accept();
        });
    };
    acceptPrintDialog();
    form->Action("Print1")->trigger();
    EXPECT_TRUE(t.platform.messages.empty());
    EXPECT_EQ(form->statusBar()->currentMessage(), "1 page printed.");
    const auto jobs = cupsd.Jobs("office");
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].title, "Tabrix-PC Page 1.1");

    // A queue that rejects jobs: nothing printed, and the message says so.
    form->statusBar()->clearMessage();
    // The queue still exists and can be chosen, but refuses new jobs, so the failure comes when
    // the page is sent and not in the dialog.
    ASSERT_TRUE(cupsd.Run("cupsreject office"));
    acceptPrintDialog();
    form->Action("Print1")->trigger();
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_NE(t.platform.messages[0].text.find("\r\rPages printed: none (0 of 1).\r"
                                               "Pages not printed: 1.1."),
              std::string::npos)
        << t.platform.messages[0].text;
    EXPECT_EQ(form->statusBar()->currentMessage(), "");
    // The one job is the first run's; the refused page left none behind.
    EXPECT_EQ(cupsd.Jobs("office").size(), 1u);
}
