// SPDX-License-Identifier: GPL-3.0-or-later
// The grid's model keeps Qt's rules for item models through every command of the main window:
// QAbstractItemModelTester watches it while a command changes the table, and every complaint
// it has fails the case. Afterwards the model reports the grid's size and cells.
#include "app/ui/StringGridModel.h"
#include "app/ui/StringGridView.h"
#include "app/ui/TMainForm.h"
#include "dbfile/commands/SaveDatabase.h"
#include "editing/RecordFilter.h"
#include "editing/commands/EditHistory.h"
#include "editing/commands/ReplaceCommand.h"
#include "editing/commands/SortByCommand.h"
#include "support/CaseNames.h"
#include "support/HandheldHome.h"
#include "support/QtTestApp.h"
#include "support/ScriptedPlatform.h"
#include "table/commands/NewTable.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace tabrix;

namespace {

// What the tester says, gathered while it watches.
std::vector<std::string>* complaints = nullptr;
// Holds what qInstallMessageHandler returned, both to pass on messages that are not the tester's
// and to put the old handler back afterwards.
QtMessageHandler previousHandler = nullptr;

// Sorts messages by logging category: those of QAbstractItemModelTester arrive under
// "qt.modeltest" and are stored, the rest go to the earlier handler. The category can be null, and
// building a std::string from null is undefined, so it is tested first.
void GatherComplaints(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (complaints && context.category && std::string(context.category) == "qt.modeltest") {
        complaints->push_back(text.toStdString());
        return;
    }
    if (previousHandler) {
        previousHandler(type, context, text);
    }
}

// A shown main window on a workspace of its own, with a temporary folder for settings. Each test
// makes a new one, so no table, filter or undo step is carried over from another case.
class ModelUnderTest {
  public:
    ModelUnderTest() {
        TestApplication();
        // Set before the form is built, so that settings looked up under this variable come from
        // the temporary folder and not from the user's own.
        setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
        handheld.SetProcessEnvironment();
        form = std::make_unique<TMainForm>(t.ws);
        form->show();
        QApplication::setActiveWindow(form.get());
        t.platform.messages.clear();
    }

    // A table of 3 fields and 6 records, cells "c:r" and field names "Fc", open in the form.
    void OpenTable() {
        ASSERT_TRUE(CreateNewTable(t.ws, "Model", "6", "3"));
        OpenNewTable(t.ws);
        // Row 0 holds the field names and column 0 the record headings, so 6 records and 3 fields
        // make a grid of 7 rows and 4 columns, and the data loops start at 1.
        TStringGrid& grid = t.ws.document.Grid();
        for (int c = 1; c < grid.ColCount(); ++c) {
            grid.SetCell(c, 0, "F" + std::to_string(c));
            // For rows 1 to 6 the formula r * 5 % 7 gives 5, 3, 1, 6, 4, 2: each number once, in
            // neither rising nor falling order.
            for (int r = 1; r < grid.RowCount(); ++r) {
                // Out of order, so that either sort moves records.
                grid.SetCell(c, r, std::to_string(c) + ":" + std::to_string(r * 5 % 7));
            }
        }
        // Row 3 has records above and below it, and it is one of the odd rows that
        // FilterOddRecords keeps in view.
        grid.SetRow(3);
    }

    // Goes through the window's QAction, as a menu click does. A disabled action ignores
    // trigger(), which the revision check in HoldThroughTheCommand then reports as a command that
    // changed nothing.
    void Trigger(const char* action) { form->Action(action)->trigger(); }

    // The filter bar shows records 1, 3 and 5 (field 1 reads "keep" in them, "drop" in the
    // others); the cursor stays on record 3.
    void FilterOddRecords() {
        TStringGrid& grid = t.ws.document.Grid();
        // Overwrites field 1 before the filter is set, so the rows that pass are known: 1, 3 and
        // 5. Fields 2 and 3 keep their "c:r" cells.
        for (int r = 1; r < grid.RowCount(); ++r) {
            grid.SetCell(1, r, r % 2 == 1 ? "keep" : "drop");
        }
        form->Action("Filter1")->trigger();
        form->findChild<QComboBox*>("FilterField")->setCurrentIndex(1);
        // Part of the word is enough: "kee" is found in "keep" and not in "drop".
        form->findChild<QLineEdit*>("FilterEdit")->setText("kee");
        ASSERT_EQ(form->StringGrid()->Model()->ShownRows(), (std::vector<int>{1, 3, 5}));
        ASSERT_EQ(grid.Row(), 3);
    }

    TempFolder config;
    HandheldHome handheld{false};
    TestWorkspace t;
    // Declared last and so destroyed first, while the workspace it was built on still exists.
    std::unique_ptr<TMainForm> form;
};

struct ModelCase {
    const char* name;
    std::function<void(ModelUnderTest&)> prepare; // before the tester watches
    std::function<void(ModelUnderTest&)> run;     // while it watches
    // Under a filter the command applies it again: the rows shown are the records that pass.
    bool refilters = false;
};

void Nothing(ModelUnderTest&) {}

// Each entry runs once on the plain table and once under the filter. Steps in `prepare` go
// unwatched, so an undo case does its command there and leaves just the undo to the tester. Drags
// and the Delete key are stood in for by emitting the view's signals directly.
const ModelCase ModelCases[] = {
    {"append row", Nothing, [](ModelUnderTest& m) { m.Trigger("Append_row"); }},
    {"append column", Nothing, [](ModelUnderTest& m) { m.Trigger("Append_Column"); }},
    {"insert column", Nothing, [](ModelUnderTest& m) { m.Trigger("Insert_Column"); }},
    {"delete column", Nothing, [](ModelUnderTest& m) { m.Trigger("DeleteColumn1"); }},
    {"drag a row down", Nothing,
     [](ModelUnderTest& m) { emit m.form->StringGrid()->rowDragged(1, 5); }},
    {"drag a row up", Nothing,
     [](ModelUnderTest& m) { emit m.form->StringGrid()->rowDragged(6, 2); }},
    {"drag a column", Nothing,
     [](ModelUnderTest& m) { emit m.form->StringGrid()->columnDragged(1, 3); }},
    {"type into a cell", Nothing,
     [](ModelUnderTest& m) {
         StringGridView* grid = m.form->StringGrid();
         grid->setFocus();
         QTest::keyClick(grid, Qt::Key_X);
         // The first key opens an editor inside the view, and the other keys must go to that
         // editor; Return commits the text. If no editor opened, the table would stay as it was
         // and the revision check would fail the case.
         if (auto* editor = grid->findChild<QLineEdit*>()) {
             QTest::keyClicks(editor, "yz");
             QTest::keyClick(editor, Qt::Key_Return);
         }
     }},
    {"delete a cell", Nothing,
     [](ModelUnderTest& m) { emit m.form->StringGrid()->deleteKeyPressed(); }},
    {"cut cell", Nothing, [](ModelUnderTest& m) { m.Trigger("Cut1"); }},
    {"sort normal", Nothing, [](ModelUnderTest& m) { m.Trigger("Sortnormal"); }, true},
    {"sort reverse", Nothing, [](ModelUnderTest& m) { m.Trigger("SortReverse"); }, true},
    {"undo a column insert", [](ModelUnderTest& m) { m.Trigger("Insert_Column"); },
     [](ModelUnderTest& m) { m.Trigger("Undo1"); }, true},
    {"undo a sort", [](ModelUnderTest& m) { m.Trigger("Sortnormal"); },
     [](ModelUnderTest& m) { m.Trigger("Undo1"); }, true},
    {"undo a drag", [](ModelUnderTest& m) { emit m.form->StringGrid()->rowDragged(1, 4); },
     [](ModelUnderTest& m) { m.Trigger("Undo1"); }, true},
    {"redo a sort",
     [](ModelUnderTest& m) {
         // Sorting and undoing beforehand leaves a step to redo, so the tester watches the redo
         // alone.
         m.Trigger("Sortnormal");
         m.Trigger("Undo1");
     },
     [](ModelUnderTest& m) { m.Trigger("Redo1"); }, true},
    // Under the filter, its field goes and the records are filtered again.
    {"delete the first column", [](ModelUnderTest& m) { m.t.ws.document.Grid().SetCol(1); },
     [](ModelUnderTest& m) { m.Trigger("DeleteColumn1"); }, true},
    {"paste a block past the records shown",
     [](ModelUnderTest& m) { m.t.platform.clipboardText = "a\nb\nc\nd\ne\nf"; },
     [](ModelUnderTest& m) { m.Trigger("PasteBlock1"); }},
    {"open a larger file",
     [](ModelUnderTest& m) {
         const std::string path = m.config.File("larger.pdb");
         // The grid is enlarged just long enough to save a copy with 39 records and 5 fields, then
         // set back to 6 and 3. Opening that copy thus has to change both the row count and the
         // column count of the model.
         m.t.ws.document.Grid().SetRowCount(40);
         m.t.ws.document.Grid().SetColCount(6);
         ASSERT_TRUE(SaveDatabaseCopy(m.t.ws, path));
         m.t.ws.document.Grid().SetRowCount(7);
         m.t.ws.document.Grid().SetColCount(4);
         // Queues the path as the answer to the file dialog that the Open command asks for.
         m.t.platform.dialogAnswers = {{path}};
     },
     [](ModelUnderTest& m) { m.Trigger("Open1"); }},
    {"paste a block that adds records",
     [](ModelUnderTest& m) {
         // The clipboard text has five lines, so on the unfiltered table a paste from row 5
         // reaches row 9. The table ends at row 6, and three records have to be added.
         m.t.ws.document.Grid().SetRow(5);
         m.t.platform.clipboardText = "p\tq\nr\ns\tt\nu\nv";
     },
     [](ModelUnderTest& m) { m.Trigger("PasteBlock1"); }},
    {"undo a block paste that added records",
     [](ModelUnderTest& m) {
         m.t.ws.document.Grid().SetRow(5);
         m.t.platform.clipboardText = "p\tq\nr\ns\tt\nu\nv";
         // Pasted before the tester watches, so that the undo has added records to take away
         // again.
         m.Trigger("PasteBlock1");
     },
     [](ModelUnderTest& m) { m.Trigger("Undo1"); }},
    {"delete a block",
     [](ModelUnderTest& m) {
         StringGridView* grid = m.form->StringGrid();
         // Model indexes start at 0 and leave out the heading row and column: on the unfiltered
         // table this block is grid rows 1 to 5 in columns 1 and 2.
         grid->selectionModel()->select(
             QItemSelection(grid->model()->index(0, 0), grid->model()->index(4, 1)),
             QItemSelectionModel::Select);
     },
     [](ModelUnderTest& m) { emit m.form->StringGrid()->deleteKeyPressed(); }},
    {"replace all", Nothing,
     [](ModelUnderTest& m) {
         const TStringGrid& grid = m.t.ws.document.Grid();
         // Called directly, without a dialog. The block runs from column 1, row 1 to the last
         // column and row, so the headings are left out.
         ReplaceAll(m.t.ws, ReplaceCriteria{":", "-", true, false},
                    CellBlock{1, 1, grid.ColCount() - 1, grid.RowCount() - 1}, 0);
     }},
    {"undo a replace all",
     [](ModelUnderTest& m) {
         // The block covers columns 1 and 2 in rows 1 to 4. Under the filter, field 1 reads "keep"
         // or "drop", and the one cell there that still contains a "1" is "2:1" in row 3, a row in
         // view. So there is a change to undo in that run as well.
         ReplaceAll(m.t.ws, ReplaceCriteria{"1", "one", true, false}, CellBlock{1, 1, 2, 4}, 0);
     },
     [](ModelUnderTest& m) { Undo(m.t.ws); }, true},
    {"sort by two fields", Nothing,
     [](ModelUnderTest& m) {
         const SortField fields[] = {{2, true, SortKind::Text}, {1, false, SortKind::Number}};
         SortByFields(m.t.ws, fields);
     },
     true},
    {"fill down",
     [](ModelUnderTest& m) {
         StringGridView* grid = m.form->StringGrid();
         grid->selectionModel()->select(
             QItemSelection(grid->model()->index(1, 0), grid->model()->index(5, 1)),
             QItemSelectionModel::ClearAndSelect);
         // Moves the current cell to the top of the block with Select, which leaves the block
         // selected; ClearAndSelect here would shrink the selection to this one cell.
         grid->selectionModel()->setCurrentIndex(grid->model()->index(1, 0),
                                                 QItemSelectionModel::Select);
     },
     [](ModelUnderTest& m) { m.Trigger("FillDown1"); }},
    {"close", Nothing, [](ModelUnderTest& m) { m.Trigger("Close1"); }},
    {"close and open again",
     [](ModelUnderTest& m) {
         const std::string path = m.config.File("again.pdb");
         // The copy must be saved before the command runs, because Close1 takes the table away and
         // Open1 then needs a file to read.
         ASSERT_TRUE(SaveDatabaseCopy(m.t.ws, path));
         m.t.platform.dialogAnswers = {{path}};
     },
     [](ModelUnderTest& m) {
         m.Trigger("Close1");
         m.Trigger("Open1");
     }},
};

// Inserting and removing rows: the model must tell of them before the grid changes, or the
// tester sees the new rows between the begin and the end of the insert.
const ModelCase RowCases[] = {
    {"insert row", Nothing, [](ModelUnderTest& m) { m.Trigger("Insert_Row"); }},
    {"delete row", Nothing, [](ModelUnderTest& m) { m.Trigger("Deleterow1"); }},
    {"undo a row delete", [](ModelUnderTest& m) { m.Trigger("Deleterow1"); },
     [](ModelUnderTest& m) { m.Trigger("Undo1"); }, true},
    {"redo a row delete",
     [](ModelUnderTest& m) {
         m.Trigger("Deleterow1");
         m.Trigger("Undo1");
     },
     [](ModelUnderTest& m) { m.Trigger("Redo1"); }, true},
};

class StringGridModelRules : public ::testing::TestWithParam<ModelCase> {
  protected:
    // Runs the case under the tester's eye, a filter set first when `filtered`.
    void HoldThroughTheCommand(bool filtered);
};

// Sets up window, table and filter, runs `prepare` unwatched, then runs the command with the
// tester attached. Afterwards it compares the model with the grid cell by cell, since a model can
// keep Qt's rules and still show the wrong data.
void StringGridModelRules::HoldThroughTheCommand(bool filtered) {
    ModelUnderTest m;
    m.OpenTable();
    if (filtered) {
        m.FilterOddRecords();
        // A failed ASSERT leaves just the function it stands in, so the helper's failure has to be
        // asked for here to stop the test. The same holds after `prepare`.
        ASSERT_FALSE(HasFatalFailure());
    }
    GetParam().prepare(m);
    ASSERT_FALSE(HasFatalFailure());
    // Taken after `prepare`, so that its own changes do not count as the command's.
    const std::uint64_t before = m.t.ws.document.Grid().Revision();
    std::vector<std::string> said;
    complaints = &said;
    previousHandler = qInstallMessageHandler(GatherComplaints);
    {
        // Warning mode makes the tester log its complaints, where Fatal would end the whole
        // program. The inner block destroys the tester before the old handler returns, so its
        // messages have GatherComplaints to go to for as long as it exists.
        QAbstractItemModelTester tester(m.form->StringGrid()->model(),
                                        QAbstractItemModelTester::FailureReportingMode::Warning);
        GetParam().run(m);
        // Lets queued events run while the tester is still attached, so that changes they make to
        // the model are watched too.
        QApplication::processEvents();
    }
    qInstallMessageHandler(previousHandler);
    // `said` is a local, so the global pointer must not outlive this call. No ASSERT stands
    // between setting and clearing it, as an early return would leave it dangling.
    complaints = nullptr;
    for (const std::string& complaint : said) {
        ADD_FAILURE() << complaint;
    }
    // A command that did nothing would draw no complaints and pass unnoticed; the grid's revision
    // shows that something was changed.
    EXPECT_NE(m.t.ws.document.Grid().Revision(), before) << "the command changed nothing";

    const TStringGrid& grid = m.t.ws.document.Grid();
    const QAbstractItemModel* model = m.form->StringGrid()->model();
    const StringGridModel& rows = *m.form->StringGrid()->Model();
    // Asks the model and not `filtered`, because what counts is whether a filter is in force after
    // the command.
    if (rows.Filtering()) {
        // The rows shown are records of the grid, in table order; each view row reads its own.
        const std::vector<int>& shown = rows.ShownRows();
        ASSERT_EQ(model->rowCount(), static_cast<int>(shown.size()));
        // Other commands may leave a record in view that does not pass the filter: an appended
        // record stays shown although it is blank. For those cases the list is not compared with a
        // fresh filtering.
        if (GetParam().refilters) {
            EXPECT_EQ(shown, FilterRecords(grid, rows.Filter()));
        }
        ASSERT_TRUE(std::is_sorted(shown.begin(), shown.end()));
        for (int v = 0; v < model->rowCount(); ++v) {
            // Translates a view row into its record: with 1, 3 and 5 shown, view row 1 is grid row
            // 3. Its heading must then be Cell(0, 3), and grid column 1 is found at model column
            // 0.
            const int r = shown[static_cast<std::size_t>(v)];
            ASSERT_TRUE(r >= 1 && r < grid.RowCount()) << r;
            // Checks the way back from record to view row. It also rules out a record listed
            // twice, which the sorted check would let through, as one record cannot map to two
            // view rows.
            EXPECT_EQ(rows.ViewRow(r), v);
            EXPECT_EQ(model->headerData(v, Qt::Vertical).toString().toStdString(), grid.Cell(0, r));
            for (int c = 1; c < grid.ColCount(); ++c) {
                EXPECT_EQ(model->index(v, c - 1).data().toString().toStdString(), grid.Cell(c, r))
                    << c << "," << r;
            }
        }
        return;
    }
    // Without a filter each record has its own view row, so the counts and indexes differ from the
    // grid's just by the heading row and column.
    ASSERT_EQ(model->rowCount(), grid.RowCount() - 1);
    ASSERT_EQ(model->columnCount(), grid.ColCount() - 1);
    for (int r = 1; r < grid.RowCount(); ++r) {
        for (int c = 1; c < grid.ColCount(); ++c) {
            EXPECT_EQ(model->index(r - 1, c - 1).data().toString().toStdString(), grid.Cell(c, r))
                << c << "," << r;
        }
    }
}

TEST_P(StringGridModelRules, HoldThroughTheCommand) {
    HoldThroughTheCommand(false);
}

// While a filter hides records the model keeps the rules, and its rows stay the right ones.
TEST_P(StringGridModelRules, HoldThroughTheCommandUnderAFilter) {
    HoldThroughTheCommand(true);
}

// GoogleTest accepts letters, digits and underscores in a parameter name, so a case name with
// blanks, such as "append row", goes through CaseName first.
INSTANTIATE_TEST_SUITE_P(Commands, StringGridModelRules, ::testing::ValuesIn(ModelCases),
                         [](const auto& paramInfo) { return CaseName(paramInfo.param.name); });
INSTANTIATE_TEST_SUITE_P(Rows, StringGridModelRules, ::testing::ValuesIn(RowCases),
                         [](const auto& paramInfo) { return CaseName(paramInfo.param.name); });

// The filter bar itself: keys that narrow, widen, change the field and Esc.
TEST(StringGridModelFilter, KeysInTheFilterBarKeepTheRules) {
    ModelUnderTest m;
    m.OpenTable();
    std::vector<std::string> said;
    complaints = &said;
    previousHandler = qInstallMessageHandler(GatherComplaints);
    {
        QAbstractItemModelTester tester(m.form->StringGrid()->model(),
                                        QAbstractItemModelTester::FailureReportingMode::Warning);
        // The tester is attached before the bar opens, so setting the filter is watched along with
        // each later change to it.
        m.Trigger("Filter1");
        auto* edit = m.form->findChild<QLineEdit*>("FilterEdit");
        QTest::keyClicks(edit, "1:");
        // With "1:5" typed, one record is left: row 1, whose first field was filled with 1 * 5 % 7
        // = 5.
        QTest::keyClicks(edit, "5");
        EXPECT_EQ(m.form->StringGrid()->model()->rowCount(), 1);
        QTest::keyClick(edit, Qt::Key_Backspace);
        // Field 2 holds cells such as "2:5", none of which contains "1:", so no record passes and
        // the model has to cope with having no rows.
        m.form->findChild<QComboBox*>("FilterField")->setCurrentIndex(2);
        EXPECT_EQ(m.form->StringGrid()->model()->rowCount(), 0);
        m.Trigger("Append_row");
        // The new record is blank and does not match "1:", yet it is shown, so that the user can
        // fill it in.
        EXPECT_EQ(m.form->StringGrid()->model()->rowCount(), 1);
        edit->setFocus(); // the command took the typing back to the grid
        QTest::keyClick(edit, Qt::Key_Escape);
        QApplication::processEvents();
    }
    qInstallMessageHandler(previousHandler);
    complaints = nullptr;
    for (const std::string& complaint : said) {
        ADD_FAILURE() << complaint;
    }
    // Esc has ended the filter: the six records of OpenTable and the appended one are all in view.
    EXPECT_EQ(m.form->StringGrid()->model()->rowCount(), 7);
}

} // namespace
