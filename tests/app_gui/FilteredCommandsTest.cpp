// SPDX-License-Identifier: GPL-3.0-or-later
// Every command with and without a filter, through the real main window: which records it
// changes, and which records are shown afterwards. The records in view are one value of the
// document; each command asks it, and a sort, undo, redo or the loss of the filter's field
// filters the table again.
#include "app/ui/StringGridModel.h"
#include "app/ui/StringGridView.h"
#include "app/ui/TMainForm.h"
#include "editing/commands/SortByCommand.h"
#include "editing/ui/TFindForm.h"
#include "editing/ui/TReplaceForm.h"
#include "support/CaseNames.h"
#include "support/MainWindowUnderTest.h"
#include "support/QtTestApp.h"
#include "support/ScriptedPlatform.h"
#include "sync/ui/TCompareForm.h"
#include "table/commands/NewTable.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace tabrix;

namespace {

using Rows = std::vector<std::string>;

class FilteredWindow : public MainWindowUnderTest {
  public:
    // Fields Name, City, Qty, Note; eight records, four of them in Leeds (1, 3, 5, 8). One
    // record elsewhere speaks of Leeds in its note.
    void OpenTable() {
        ASSERT_TRUE(CreateNewTable(t.ws, "People", "8", "4"));
        OpenNewTable(t.ws);
        TStringGrid& grid = t.ws.document.Grid();
        const char* fields[] = {"Name", "City", "Qty", "Note"};
        for (int c = 1; c <= 4; ++c) {
            grid.SetCell(c, 0, fields[c - 1]);
        }
        const char* records[][4] = {
            {"Hana", "Leeds", "8", ""}, {"Ben", "York", "3", ""},
            {"Cara", "Leeds", "2", ""}, {"Dora", "Bath", "7", ""},
            {"Eve", "Leeds", "1", ""},  {"Finn", "York", "4", "to leeds"},
            {"Gus", "Bath", "6", ""},   {"Anna", "Leeds", "5", ""},
        };
        for (int r = 1; r <= 8; ++r) {
            for (int c = 1; c <= 4; ++c) {
                grid.SetCell(c, r, records[r - 1][c - 1]);
            }
        }
        grid.SetCol(1);
        grid.SetRow(1);
        Grid()->setFocus();
    }

    // The filter bar looks for "leeds" in the City field.
    void FilterLeeds() {
        QTest::keyClick(Grid(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        form->findChild<QComboBox*>("FilterField")->setCurrentIndex(2);
        QTest::keyClicks(form->findChild<QLineEdit*>("FilterEdit"), "leeds");
        QTest::keyClick(form->findChild<QLineEdit*>("FilterEdit"), Qt::Key_Return);
        ASSERT_EQ(Shown(), (Rows{"Hana Leeds", "Cara Leeds", "Eve Leeds", "Anna Leeds"}));
    }

    StringGridView* Grid() const { return form->StringGrid(); }
    void Trigger(const char* action) { form->Action(action)->trigger(); }
    // Puts the cursor on field `col` (1 ...) of view row `row` (0 ...), as a click does.
    void Click(int row, int col) {
        Grid()->setCurrentIndex(Grid()->model()->index(row, col - 1));
        Grid()->setFocus();
    }

    // "Name City" of each record of the table, and of each the view shows.
    Rows Table() const {
        const TStringGrid& grid = t.ws.document.Grid();
        Rows rows;
        for (int r = 1; r < grid.RowCount(); ++r) {
            rows.push_back(std::string(grid.Cell(1, r)) + " " + std::string(grid.Cell(2, r)));
        }
        return rows;
    }
    Rows Shown() const {
        const QAbstractItemModel* model = Grid()->model();
        Rows rows;
        for (int v = 0; v < model->rowCount(); ++v) {
            rows.push_back(model->index(v, 0).data().toString().toStdString() + " " +
                           model->index(v, 1).data().toString().toStdString());
        }
        return rows;
    }
    // Selects fields `left` ... `right` of view rows `top` ... `bottom`, the cursor on the first.
    void Select(int top, int bottom, int left, int right) {
        Click(top, left);
        const QAbstractItemModel* model = Grid()->model();
        Grid()->selectionModel()->select(
            QItemSelection(model->index(top, left - 1), model->index(bottom, right - 1)),
            QItemSelectionModel::ClearAndSelect);
    }
    // Types `text` into the cell the view highlights, and Return.
    void Type(const QString& text) {
        QTest::keyClicks(Grid(), text.left(1)); // opens the editor
        QTest::keyClicks(Grid()->focusWidget(), text.mid(1));
        QTest::keyClick(Grid()->focusWidget(), Qt::Key_Return);
    }
    // Edit > Replace... (Ctrl+H) in all fields, the case mattering; `press` is the button.
    void Replace(const QString& find, const QString& with, bool includeHidden, const char* press) {
        WhenModalOpens([&](QWidget* modal) {
            if (auto* dialog = qobject_cast<TReplaceForm*>(modal)) {
                dialog->E_FindWhat->setText(find);
                dialog->E_ReplaceWith->setText(with);
                dialog->CB_MatchCase->setChecked(true);
                dialog->CB_IncludeHidden->setChecked(includeHidden);
                dialog->findChild<QPushButton*>(press)->click();
            }
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        QTest::keyClick(Grid(), Qt::Key_H, Qt::ControlModifier);
    }

    QString Panel(const char* name) const {
        const QLabel* panel = form->findChild<QLabel*>(name);
        return panel && panel->isVisible() ? panel->text() : QString();
    }
};

const Rows Original = {"Hana Leeds", "Ben York",  "Cara Leeds", "Dora Bath",
                       "Eve Leeds",  "Finn York", "Gus Bath",   "Anna Leeds"};
const Rows ByQty = {"Eve Leeds",  "Cara Leeds", "Ben York",  "Finn York",
                    "Anna Leeds", "Gus Bath",   "Dora Bath", "Hana Leeds"};
const Rows ByQtyLeeds = {"Eve Leeds", "Cara Leeds", "Anna Leeds", "Hana Leeds"};

struct CommandCase {
    const char* name;
    std::function<void(FilteredWindow&)> run;
    Rows tableUnfiltered; // the table afterwards, without a filter
    Rows tableFiltered;   // ... and with one
    Rows shownFiltered;   // the records shown afterwards under the filter
};

const CommandCase CommandCases[] = {
    {"sort normal",
     [](FilteredWindow& w) {
         w.Click(0, 3);
         w.Trigger("Sortnormal");
     },
     ByQty, ByQty, ByQtyLeeds},
    {"sort reverse",
     [](FilteredWindow& w) {
         w.Click(0, 3);
         w.Trigger("SortReverse");
     },
     {"Hana Leeds", "Dora Bath", "Gus Bath", "Anna Leeds", "Finn York", "Ben York", "Cara Leeds",
      "Eve Leeds"},
     {"Hana Leeds", "Dora Bath", "Gus Bath", "Anna Leeds", "Finn York", "Ben York", "Cara Leeds",
      "Eve Leeds"},
     {"Hana Leeds", "Anna Leeds", "Cara Leeds", "Eve Leeds"}},
    {"sort by city and qty",
     [](FilteredWindow& w) {
         const SortField fields[] = {{2, false, SortKind::Text}, {3, false, SortKind::Number}};
         SortByFields(w.t.ws, fields);
     },
     {"Gus Bath", "Dora Bath", "Eve Leeds", "Cara Leeds", "Anna Leeds", "Hana Leeds", "Ben York",
      "Finn York"},
     {"Gus Bath", "Dora Bath", "Eve Leeds", "Cara Leeds", "Anna Leeds", "Hana Leeds", "Ben York",
      "Finn York"},
     ByQtyLeeds},
    {"undo a sort",
     [](FilteredWindow& w) {
         w.Click(0, 3);
         w.Trigger("Sortnormal");
         w.Trigger("Undo1");
     },
     Original,
     Original,
     {"Hana Leeds", "Cara Leeds", "Eve Leeds", "Anna Leeds"}},
    {"redo a sort",
     [](FilteredWindow& w) {
         w.Click(0, 3);
         w.Trigger("Sortnormal");
         w.Trigger("Undo1");
         w.Trigger("Redo1");
     },
     ByQty, ByQty, ByQtyLeeds},
    {"undo a row delete",
     [](FilteredWindow& w) {
         w.Click(1, 1); // Cara, or Ben without the filter
         w.Trigger("Deleterow1");
         w.Trigger("Undo1");
     },
     Original,
     Original,
     {"Hana Leeds", "Cara Leeds", "Eve Leeds", "Anna Leeds"}},
    // The filter's field goes: it looks in all fields, and finds the note.
    {"delete the filter's field",
     [](FilteredWindow& w) {
         w.Click(0, 2);
         w.Trigger("DeleteColumn1");
     },
     {"Hana 8", "Ben 3", "Cara 2", "Dora 7", "Eve 1", "Finn 4", "Gus 6", "Anna 5"},
     {"Hana 8", "Ben 3", "Cara 2", "Dora 7", "Eve 1", "Finn 4", "Gus 6", "Anna 5"},
     {"Finn 4"}},
    // A record inserted under a filter shows with the filtered ones, to be typed into.
    {"insert row",
     [](FilteredWindow& w) {
         w.Click(1, 1); // Cara, or Ben without the filter
         w.Trigger("Insert_Row");
     },
     {"Hana Leeds", " ", "Ben York", "Cara Leeds", "Dora Bath", "Eve Leeds", "Finn York",
      "Gus Bath", "Anna Leeds"},
     {"Hana Leeds", "Ben York", " ", "Cara Leeds", "Dora Bath", "Eve Leeds", "Finn York",
      "Gus Bath", "Anna Leeds"},
     {"Hana Leeds", " ", "Cara Leeds", "Eve Leeds", "Anna Leeds"}},
    // Commands that act on the cells of the records shown, and leave the hidden ones.
    {"replace all",
     [](FilteredWindow& w) { w.Replace("a", "A", false, "B_ReplaceAll"); },
     {"HAnA Leeds", "Ben York", "CArA Leeds", "DorA BAth", "Eve Leeds", "Finn York", "Gus BAth",
      "AnnA Leeds"},
     {"HAnA Leeds", "Ben York", "CArA Leeds", "Dora Bath", "Eve Leeds", "Finn York", "Gus Bath",
      "AnnA Leeds"},
     {"HAnA Leeds", "CArA Leeds", "Eve Leeds", "AnnA Leeds"}},
    {"replace all with the hidden records",
     [](FilteredWindow& w) { w.Replace("a", "A", true, "B_ReplaceAll"); },
     {"HAnA Leeds", "Ben York", "CArA Leeds", "DorA BAth", "Eve Leeds", "Finn York", "Gus BAth",
      "AnnA Leeds"},
     {"HAnA Leeds", "Ben York", "CArA Leeds", "DorA BAth", "Eve Leeds", "Finn York", "Gus BAth",
      "AnnA Leeds"},
     {"HAnA Leeds", "CArA Leeds", "Eve Leeds", "AnnA Leeds"}},
    // Replace changes the cell under the cursor and goes on to the next match shown.
    {"replace twice",
     [](FilteredWindow& w) {
         w.Click(0, 1);
         w.Replace("n", "N", false, "B_Replace");
         w.Replace("n", "N", false, "B_Replace");
     },
     {"HaNa Leeds", "BeN York", "Cara Leeds", "Dora Bath", "Eve Leeds", "Finn York", "Gus Bath",
      "Anna Leeds"},
     {"HaNa Leeds", "Ben York", "Cara Leeds", "Dora Bath", "Eve Leeds", "Finn York", "Gus Bath",
      "ANNa Leeds"},
     {"HaNa Leeds", "Cara Leeds", "Eve Leeds", "ANNa Leeds"}},
    {"type into a cell",
     [](FilteredWindow& w) {
         w.Click(2, 2); // Eve, or Cara
         w.Type("Hull");
     },
     {"Hana Leeds", "Ben York", "Cara Hull", "Dora Bath", "Eve Leeds", "Finn York", "Gus Bath",
      "Anna Leeds"},
     {"Hana Leeds", "Ben York", "Cara Leeds", "Dora Bath", "Eve Hull", "Finn York", "Gus Bath",
      "Anna Leeds"},
     {"Hana Leeds", "Cara Leeds", "Eve Hull", "Anna Leeds"}},
    {"cut a block",
     [](FilteredWindow& w) {
         w.Select(1, 2, 2, 2);
         w.Trigger("CutBlock1");
     },
     {"Hana Leeds", "Ben ", "Cara ", "Dora Bath", "Eve Leeds", "Finn York", "Gus Bath",
      "Anna Leeds"},
     {"Hana Leeds", "Ben York", "Cara ", "Dora Bath", "Eve ", "Finn York", "Gus Bath",
      "Anna Leeds"},
     {"Hana Leeds", "Cara ", "Eve ", "Anna Leeds"}},
    {"delete a block",
     [](FilteredWindow& w) {
         w.Select(0, 1, 2, 2);
         emit w.Grid()->deleteKeyPressed();
     },
     {"Hana ", "Ben ", "Cara Leeds", "Dora Bath", "Eve Leeds", "Finn York", "Gus Bath",
      "Anna Leeds"},
     {"Hana ", "Ben York", "Cara ", "Dora Bath", "Eve Leeds", "Finn York", "Gus Bath",
      "Anna Leeds"},
     {"Hana ", "Cara ", "Eve Leeds", "Anna Leeds"}},
    {"fill down",
     [](FilteredWindow& w) {
         w.Select(0, 1, 1, 1);
         w.Trigger("FillDown1");
     },
     {"Hana Leeds", "Hana York", "Cara Leeds", "Dora Bath", "Eve Leeds", "Finn York", "Gus Bath",
      "Anna Leeds"},
     {"Hana Leeds", "Ben York", "Hana Leeds", "Dora Bath", "Eve Leeds", "Finn York", "Gus Bath",
      "Anna Leeds"},
     {"Hana Leeds", "Hana Leeds", "Eve Leeds", "Anna Leeds"}},
    // Lines past the records shown become new records, never hidden ones.
    {"paste a block",
     [](FilteredWindow& w) {
         w.t.platform.clipboardText = "x\ny\nz";
         w.Click(2, 2);
         w.Trigger("PasteBlock1");
     },
     {"Hana Leeds", "Ben York", "Cara x", "Dora y", "Eve z", "Finn York", "Gus Bath", "Anna Leeds"},
     {"Hana Leeds", "Ben York", "Cara Leeds", "Dora Bath", "Eve x", "Finn York", "Gus Bath",
      "Anna y", " z"},
     {"Hana Leeds", "Cara Leeds", "Eve x", "Anna y", " z"}},
};

class FilteredCommand : public ::testing::TestWithParam<std::tuple<CommandCase, bool>> {};

TEST_P(FilteredCommand, ChangesTheRecordsItShouldAndShowsTheMatchingOnes) {
    const auto& [c, filtered] = GetParam();
    FilteredWindow w;
    w.OpenTable();
    ASSERT_FALSE(HasFatalFailure());
    if (filtered) {
        w.FilterLeeds();
        ASSERT_FALSE(HasFatalFailure());
    }
    c.run(w);
    EXPECT_EQ(w.Table(), filtered ? c.tableFiltered : c.tableUnfiltered);
    EXPECT_EQ(w.Shown(), filtered ? c.shownFiltered : w.Table());
    if (filtered) {
        // The bar names the field the filter looks in (All fields once its own went).
        const StringGridModel& model = *w.Grid()->Model();
        ASSERT_TRUE(model.Filtering());
        EXPECT_EQ(w.form->findChild<QComboBox*>("FilterField")->currentIndex(),
                  model.Filter().field);
    }
    // The cursor stands on a record shown, and the view highlights it.
    const TStringGrid& grid = w.t.ws.document.Grid();
    const QModelIndex current = w.Grid()->currentIndex();
    ASSERT_TRUE(current.isValid());
    EXPECT_EQ(w.Grid()->Model()->GridRow(current.row()), grid.Row());
    EXPECT_EQ(current.column() + 1, grid.Col());
}

INSTANTIATE_TEST_SUITE_P(Commands, FilteredCommand,
                         ::testing::Combine(::testing::ValuesIn(CommandCases), ::testing::Bool()),
                         [](const auto& paramInfo) {
                             return CaseName(std::get<0>(paramInfo.param).name) +
                                    (std::get<1>(paramInfo.param) ? "_Filtered" : "_All");
                         });

// The records Replace All changed, said in its message.
TEST(FilteredReplace, SaysWhetherHiddenRecordsWereIncluded) {
    const struct {
        bool filtered;
        bool includeHidden;
        const char* message;
    } cases[] = {
        {false, false, "6 cells were changed."},
        {true, false, "3 cells were changed in the records shown."},
        {true, true, "6 cells were changed, hidden records included."},
    };
    for (const auto& c : cases) {
        FilteredWindow w;
        w.OpenTable();
        if (c.filtered) {
            w.FilterLeeds();
        }
        bool choiceShown = false;
        WhenModalOpens([&](QWidget* modal) {
            choiceShown = qobject_cast<TReplaceForm*>(modal)->CB_IncludeHidden->isVisible();
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        QTest::keyClick(w.Grid(), Qt::Key_H, Qt::ControlModifier);
        EXPECT_EQ(choiceShown, c.filtered) << "the choice shows only under a filter";
        w.Replace("a", "A", c.includeHidden, "B_ReplaceAll");
        ASSERT_EQ(w.t.platform.MessageTexts().size(), 1U);
        EXPECT_EQ(w.t.platform.MessageTexts()[0], c.message);
    }
}

// With a comparison open under a filter, F7 and Shift+F7 pass over the differences in hidden
// records and say how many; the cursor and the typing stay on records shown.
TEST(FilteredComparison, NextDifferenceSkipsHiddenRecordsAndTypingGoesWhereTheCursorIs) {
    FilteredWindow w;
    w.OpenTable();
    const std::string other = w.config.File("other.pdb");
    w.t.platform.dialogAnswers = {{other}};
    w.Trigger("SaveAs1");
    TStringGrid& grid = w.t.ws.document.Grid();
    for (const int r : {2, 3, 7, 8}) { // Ben and Gus hidden, Cara and Anna shown
        grid.SetCell(4, r, "changed");
    }
    w.t.platform.dialogAnswers = {{other}};
    w.Trigger("Compare1");
    TCompareForm* view = w.form->CompareForm();
    ASSERT_EQ(view->DifferenceCount(), 4U);
    w.FilterLeeds();
    ASSERT_EQ(grid.Row(), 3) << "the cursor left the hidden record";

    w.Trigger("NextDifference1");
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Col(), 4);
    w.Trigger("NextDifference1"); // past Gus's
    EXPECT_EQ(grid.Row(), 8);
    EXPECT_EQ(w.Panel("DiffPanel"), "4 differences, 1 skipped in a hidden record");
    const int beeps = w.t.platform.beeps;
    w.Trigger("NextDifference1");
    EXPECT_EQ(w.t.platform.beeps, beeps + 1);
    EXPECT_EQ(grid.Row(), 8);
    // The typing goes into the cell the view highlights: Anna's note.
    EXPECT_TRUE(w.Grid()->hasFocus());
    w.Type("x");
    EXPECT_EQ(grid.Cell(4, 8), "x");
    EXPECT_EQ(grid.Cell(4, 7), "changed");
    EXPECT_EQ(grid.Cell(4, 3), "changed");

    w.Trigger("PreviousDifference1"); // past Gus's again
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(w.Panel("DiffPanel"), "4 differences, 1 skipped in a hidden record");

    // In the list the arrow keys move the selection and the cursor follows it, within the
    // records shown; Enter takes the typing to the grid.
    view->L_Differences->setFocus();
    QTest::keyClick(view->L_Differences, Qt::Key_Down); // Gus's, hidden
    EXPECT_EQ(view->L_Differences->currentIndex().row(), 2);
    EXPECT_EQ(grid.Row(), 3);
    QTest::keyClick(view->L_Differences, Qt::Key_Down); // Anna's
    EXPECT_EQ(grid.Row(), 8);
    EXPECT_TRUE(view->L_Differences->hasFocus());
    QTest::keyClick(view->L_Differences, Qt::Key_Up);
    QTest::keyClick(view->L_Differences, Qt::Key_Up); // Cara's
    EXPECT_EQ(grid.Row(), 3);
    QTest::keyClick(view->L_Differences, Qt::Key_Return);
    EXPECT_TRUE(w.Grid()->hasFocus());
}

// Find looks in every record: a hit in a hidden one ends the filter first.
TEST(FilteredFind, AHitInAHiddenRecordClearsTheFilter) {
    const struct {
        const char* text;
        int row;
        bool filterStays;
    } cases[] = {{"Anna", 8, true}, {"Finn", 6, false}};
    for (const auto& c : cases) {
        FilteredWindow w;
        TFindForm& find = w.form->Dialogs().FindForm();
        w.OpenTable();
        w.FilterLeeds();
        WhenModalOpens([&](QWidget* modal) {
            find.E_Find->setText(c.text);
            find.B_FindNext->click();
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        w.Trigger("Find1");
        const TStringGrid& grid = w.t.ws.document.Grid();
        EXPECT_EQ(grid.Row(), c.row) << c.text;
        EXPECT_EQ(w.Grid()->Model()->Filtering(), c.filterStays) << c.text;
        EXPECT_EQ(w.form->findChild<QWidget*>("FilterBar")->isVisible(), c.filterStays);
        EXPECT_EQ(w.Shown().size(), c.filterStays ? 4U : 8U);
        const QModelIndex current = w.Grid()->currentIndex();
        ASSERT_TRUE(current.isValid()) << c.text;
        EXPECT_EQ(w.Grid()->Model()->GridRow(current.row()), c.row);
    }
}

// A filter that shows no record: the status line says so and names no row, and typing
// changes nothing.
TEST(FilteredStatus, NoRecordShown) {
    FilteredWindow w;
    w.OpenTable();
    QTest::keyClick(w.Grid(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClicks(w.form->findChild<QLineEdit*>("FilterEdit"), "zzz");
    QTest::keyClick(w.form->findChild<QLineEdit*>("FilterEdit"), Qt::Key_Return);
    w.form->Timer1Timer();
    EXPECT_EQ(w.Panel("FilterPanel"), "Showing 0 of 8 records");
    EXPECT_FALSE(w.Panel("Panel0").contains("Row")) << w.Panel("Panel0").toStdString();
    const Rows before = w.Table();
    QTest::keyClicks(w.Grid(), "x");
    EXPECT_EQ(w.Table(), before);
}

// Every command ends with the typing in the grid: a menu left with Esc, then a command.
TEST(CommandFocus, TheGridTakesTheTypingAfterACommand) {
    FilteredWindow w;
    w.OpenTable();
    w.form->menuBar()->setFocus();
    ASSERT_FALSE(w.Grid()->hasFocus());
    w.Trigger("Insert_Row");
    EXPECT_TRUE(w.Grid()->hasFocus());
    w.Type("Ida");
    EXPECT_EQ(w.t.ws.document.Grid().Cell(1, 1), "Ida");
    QTest::keyClick(w.Grid(), Qt::Key_Down);
    EXPECT_EQ(w.t.ws.document.Grid().Row(), 2);
}

// Each item has an access key of its own within its menu; only the two of the Tools menu's
// own items that always shared one ("Sort normal", "Insert Column") still do.
TEST(MenuAccessKeys, AreUniqueWithinEachMenu) {
    FilteredWindow w;
    w.OpenTable();
    for (QAction* top : w.form->menuBar()->actions()) {
        std::map<QChar, std::vector<std::string>> keys;
        for (const QAction* item : top->menu()->actions()) {
            if (item->isSeparator() || !item->isVisible() || item->objectName() == "SaveAs1") {
                continue;
            }
            const QString text = item->text();
            const qsizetype at = text.indexOf('&');
            ASSERT_TRUE(at >= 0 && at + 1 < text.size()) << text.toStdString();
            keys[text.at(at + 1).toLower()].push_back(item->objectName().toStdString());
        }
        for (const auto& [key, items] : keys) {
            if (items == std::vector<std::string>{"Sortnormal", "Insert_Column"}) {
                continue;
            }
            EXPECT_EQ(items.size(), 1U)
                << top->text().toStdString() << ": " << items[0] << ", " << items.back();
        }
    }
}

} // namespace
