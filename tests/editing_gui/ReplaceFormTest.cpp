// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/DocumentState.h"
#include "app/ui/StringGridView.h"
#include "app/ui/TMainForm.h"
#include "editing/ui/TReplaceForm.h"
#include "platform/Texts.h"

#include "support/QtTestApp.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace tabrix;

namespace {

using Cells = std::vector<std::vector<std::string>>;

// The main window over an open table, with Edit > Replace... reached as the user does.
class ReplaceFormTest : public testing::Test {
  protected:
    // XDG_CONFIG_HOME is set before the form is built, so that settings looked up there come from
    // the test's temporary folder and not from the user's own. The messages are cleared last of
    // the setup, because the tests compare the whole message list with what the dialog itself
    // brings up.
    ReplaceFormTest() {
        TestApplication();
        setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
        form = std::make_unique<TMainForm>(t.ws);
        FillTable(t.ws, {{"Name", "City"}, {"Ann", "Oslo"}, {"Bob", "oslo"}, {"Cy", "Rome"}});
        SetDocumentOpen(t.ws, true);
        t.platform.messages.clear();
        form->show();
        // Qt matches shortcuts against the active window and reports a focus widget for that
        // window, so Ctrl+H and the focus checks need the form to be active and the grid focused.
        QApplication::setActiveWindow(form.get());
        form->StringGrid()->setFocus();
    }

    // Opens the dialog with Ctrl+H on the grid and lets `use` work it; `use` closes it.
    void WithDialog(const std::function<void(TReplaceForm*)>& use) {
        bool opened = false;
        // The hook is set before Ctrl+H is pressed, because it has to work the dialog while the
        // key click is still being handled. `opened` stays false when no modal appears or when it
        // is of another class, and the check at the end then fails.
        WhenModalOpens([&](QWidget* modal) {
            auto* dialog = qobject_cast<TReplaceForm*>(modal);
            opened = dialog != nullptr;
            if (dialog) {
                QApplication::setActiveWindow(dialog); // its keys (Alt+A) as the user's
                use(dialog);
            }
            // A modal still open here, whether `use` left it so or it is not the Replace dialog,
            // gets Esc, so that the key click below can return.
            if (modal->isVisible()) {
                QTest::keyClick(modal, Qt::Key_Escape);
            }
        });
        QTest::keyClick(form->StringGrid(), Qt::Key_H, Qt::ControlModifier);
        EXPECT_TRUE(opened);
    }

    TempFolder config;
    TestWorkspace t;
    // Declared after `t` and `config`, so it is destroyed before the workspace it was built on and
    // before the settings folder.
    std::unique_ptr<TMainForm> form;
};

TEST_F(ReplaceFormTest, OpensOnCtrlHWithTheSearchTextFocused) {
    EXPECT_EQ(form->Action("Replace1")->text(), "Rep&lace...");
    WithDialog([](TReplaceForm* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Replace");
        EXPECT_EQ(QApplication::focusWidget(), dialog->E_FindWhat);
        EXPECT_EQ(dialog->Label1->text(), "Find what:");
        EXPECT_EQ(dialog->Label2->text(), "Replace with:");
        EXPECT_EQ(dialog->CB_MatchCase->text(), "Match case");
        EXPECT_EQ(dialog->CB_WholeCell->text(), "Whole cell only");
        EXPECT_EQ(dialog->B_FindNext->text(), "&Find Next");
        EXPECT_EQ(dialog->B_Replace->text(), "&Replace");
        EXPECT_EQ(dialog->B_ReplaceAll->text(), "Replace &All");
        EXPECT_TRUE(dialog->RB_AllFields->isChecked());
        EXPECT_FALSE(dialog->RB_SelectedBlock->isEnabled()); // one cell selected
    });
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr); // Esc closed it
}

TEST_F(ReplaceFormTest, EnterFindsTheNextMatchAndKeepsTheDialogOpen) {
    WithDialog([&](TReplaceForm* dialog) {
        QTest::keyClicks(dialog->E_FindWhat, "oslo");
        QTest::keyClick(dialog->E_FindWhat, Qt::Key_Return);
        // GridCursor gives the column first: City is column 2, Ann's row is 1. "Oslo" matches
        // "oslo" because Match case is off. The second Enter goes on from there to Bob's row, {2,
        // 2}.
        EXPECT_EQ(CursorOf(t.ws.document.Grid()), (GridCursor{2, 1}));
        QTest::keyClick(dialog->E_FindWhat, Qt::Key_Return);
        EXPECT_EQ(CursorOf(t.ws.document.Grid()), (GridCursor{2, 2}));
        EXPECT_TRUE(dialog->isVisible());
    });
    EXPECT_TRUE(t.platform.messages.empty());
}

TEST_F(ReplaceFormTest, ReplaceAllIsOneStepThatUndoes) {
    const Cells before = TableCells(t.ws);
    WithDialog([](TReplaceForm* dialog) {
        // Typed in capitals to show that case is ignored: both "Oslo" and "oslo" are replaced,
        // hence the two changed cells in the message.
        QTest::keyClicks(dialog->E_FindWhat, "OSLO");
        QTest::keyClicks(dialog->E_ReplaceWith, "Bergen");
        // Alt+A is the button's mnemonic (tried under X: the offscreen platform routes no
        // mnemonics).
        EXPECT_EQ(dialog->B_ReplaceAll->shortcut(), QKeySequence("Alt+A"));
        dialog->B_ReplaceAll->click();
    });
    EXPECT_EQ(TableCells(t.ws),
              (Cells{{"Name", "City"}, {"Ann", "Bergen"}, {"Bob", "Bergen"}, {"Cy", "Rome"}}));
    EXPECT_EQ(t.platform.MessageTexts(), std::vector<std::string>{"2 cells were changed."});
    EXPECT_TRUE(t.ws.document.Modified());
    EXPECT_EQ(form->Action("Undo1")->text(), "&Undo Replace All");
    QTest::keyClick(form->StringGrid(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(TableCells(t.ws), before);
}

TEST_F(ReplaceFormTest, TheSelectedBlockIsWhereItLooksWhenOneIsSelected) {
    StringGridView* grid = form->StringGrid();
    QAbstractItemModel* model = grid->model();
    // The model counts data rows from 0 without the header, so rows 1 to 2 and columns 0 to 1 are
    // the cells of Bob and Cy.
    grid->selectionModel()->select(QItemSelection(model->index(1, 0), model->index(2, 1)),
                                   QItemSelectionModel::ClearAndSelect);
    // The Select flag moves the current cell into the block and keeps the block; ClearAndSelect
    // here would shrink it to one cell, and the dialog would not offer it.
    grid->selectionModel()->setCurrentIndex(model->index(1, 0), QItemSelectionModel::Select);
    WithDialog([](TReplaceForm* dialog) {
        EXPECT_TRUE(dialog->RB_SelectedBlock->isChecked());
        dialog->E_FindWhat->setText("o");
        dialog->E_ReplaceWith->setText("0");
        dialog->B_ReplaceAll->click();
    });
    // Rows 2 and 3 only: Oslo in row 1 stays.
    EXPECT_EQ(TableCells(t.ws),
              (Cells{{"Name", "City"}, {"Ann", "Oslo"}, {"B0b", "0sl0"}, {"Cy", "R0me"}}));
}

TEST_F(ReplaceFormTest, CharactersOutsideWindows1252AndLongTextsBringTheNotice) {
    // The cell holds exactly 1000 characters. Replacing "x" by two characters makes 1001, so one
    // must go: the euro sign is stored as the byte 80 hex, the CJK character becomes "?", and the
    // cut at 1000 removes that "?" again. The notice still counts both events.
    t.ws.document.Grid().SetCell(1, 1, std::string(999, 'a') + "x");
    WithDialog([](TReplaceForm* dialog) {
        dialog->E_FindWhat->setText("x");
        dialog->E_ReplaceWith->setText(QString::fromUtf8("\xE2\x82\xAC\xE4\xB8\xAD")); // euro, CJK
        dialog->CB_MatchCase->setChecked(true);
        dialog->B_ReplaceAll->click();
    });
    EXPECT_EQ(t.ws.document.Grid().Cell(1, 1), std::string(999, 'a') + "\x80");
    const QLabel* notice = form->findChild<QLabel*>("Panel3");
    // An assertion and not an expectation, since the lines below use the pointer.
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), "1 character could not be stored and became ?; 1 cell would have "
                              "passed 1000 characters and was cut to 1000");
}

} // namespace
