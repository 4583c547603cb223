// SPDX-License-Identifier: GPL-3.0-or-later
// The filter bar through the real main window: what it shows, what commands under it act on,
// and what Save, Export and Print write while it hides records.
#include "app/ui/StringGridModel.h"
#include "app/ui/StringGridView.h"
#include "app/ui/TMainForm.h"
#include "support/CaseNames.h"
#include "support/MainWindowUnderTest.h"
#include "support/QtTestApp.h"
#include "support/ScriptedPlatform.h"
#include "table/commands/NewTable.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace tabrix;

namespace {

class FilterBarTest : public ::testing::Test, protected MainWindowUnderTest {
  public:
    FilterBarTest() { OpenTable(); }

    // Fields "Fruit" and "Code"; six records: apple, pear, apricot, plum, grape, peach with
    // codes "c1" ... "c6"; the cursor on [1, 1].
    void OpenTable() {
        ASSERT_TRUE(OpenFruitTable(t.ws));
        t.ws.document.MarkUnsaved();
        grid_()->setFocus();
    }

    StringGridView* grid_() const { return form->StringGrid(); }
    QLineEdit* FilterEdit() const { return form->findChild<QLineEdit*>("FilterEdit"); }
    QComboBox* FilterField() const { return form->findChild<QComboBox*>("FilterField"); }
    QWidget* FilterBar() const { return form->findChild<QWidget*>("FilterBar"); }
    QString Status() const {
        const QLabel* panel = form->findChild<QLabel*>("FilterPanel");
        return panel->isVisible() ? panel->text() : QString();
    }

    // Opens the bar with its key from the grid and types `text` into it.
    void Filter(const QString& text) {
        QTest::keyClick(grid_(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_TRUE(FilterBar()->isVisible());
        ASSERT_TRUE(FilterEdit()->hasFocus());
        QTest::keyClicks(FilterEdit(), text);
    }

    // The record numbers and first cells the view shows, row by row ("0003 apricot").
    std::vector<std::string> Shown() const {
        std::vector<std::string> rows;
        const QAbstractItemModel* model = grid_()->model();
        for (int r = 0; r < model->rowCount(); ++r) {
            rows.push_back(model->headerData(r, Qt::Vertical).toString().toStdString() + " " +
                           model->index(r, 0).data().toString().toStdString());
        }
        return rows;
    }

    // Puts the view's cursor on view row `row`, column `col` (both from 0), as a click does.
    void ClickCell(int row, int col) {
        grid_()->setCurrentIndex(grid_()->model()->index(row, col));
        grid_()->setFocus();
    }
};

using Rows = std::vector<std::string>;

TEST_F(FilterBarTest, ShowsTheRecordsThatContainTheTextAsItIsTyped) {
    EXPECT_FALSE(FilterBar()->isVisible());
    Filter("A");
    // Every record has an "a" but plum.
    EXPECT_EQ(Shown(),
              (Rows{"0001 apple", "0002 pear", "0003 apricot", "0005 grape", "0006 peach"}));
    EXPECT_EQ(Status(), "Showing 5 of 6 records");
    QTest::keyClicks(FilterEdit(), "p");
    EXPECT_EQ(Shown(), (Rows{"0001 apple", "0003 apricot", "0005 grape"}));
    EXPECT_EQ(Status(), "Showing 3 of 6 records");
    QTest::keyClick(FilterEdit(), Qt::Key_Backspace);
    QTest::keyClick(FilterEdit(), Qt::Key_Backspace);
    QTest::keyClicks(FilterEdit(), "c");
    EXPECT_EQ(Shown().size(), 6U); // every code holds a "c"

    // One field: of the fruit names only two hold one.
    FilterField()->setCurrentIndex(1);
    EXPECT_EQ(Shown(), (Rows{"0003 apricot", "0006 peach"}));
    EXPECT_EQ(Status(), "Showing 2 of 6 records");
    FilterField()->setCurrentIndex(2);
    EXPECT_EQ(Shown().size(), 6U);
    // The choice follows a renamed field.
    t.ws.document.Grid().SetCell(2, 0, "Label");
    EXPECT_EQ(FilterField()->itemText(2), "Label");
    EXPECT_EQ(FilterField()->currentIndex(), 2);
    // And its column: a field inserted before it, one deleted after it, its column dragged.
    t.ws.document.Grid().SetCol(1);
    form->Action("Insert_Column")->trigger();
    EXPECT_EQ(FilterField()->currentIndex(), 3);
    EXPECT_EQ(FilterField()->currentText(), "Label");
    emit grid_()->columnDragged(3, 1);
    EXPECT_EQ(FilterField()->currentIndex(), 1);
    EXPECT_EQ(FilterField()->currentText(), "Label");
    EXPECT_EQ(grid_()->Model()->Filter().field, 1);

    // Esc clears and hides the bar, and every record shows again. (The commands above took
    // the typing back to the grid; a click puts it into the bar again.)
    FilterEdit()->setFocus();
    QTest::keyClick(FilterEdit(), Qt::Key_Escape);
    EXPECT_FALSE(FilterBar()->isVisible());
    EXPECT_TRUE(FilterEdit()->text().isEmpty());
    EXPECT_EQ(Shown().size(), 6U);
    EXPECT_EQ(Status(), "");
    EXPECT_TRUE(grid_()->hasFocus());
}

TEST_F(FilterBarTest, EditsAndRowOperationsActOnTheRecordShown) {
    Filter("pea");
    ASSERT_EQ(Shown(), (Rows{"0002 pear", "0006 peach"}));
    // The cursor went to the first record shown.
    EXPECT_EQ(t.ws.document.Grid().Row(), 2);
    // Return goes back to the grid with the filter standing.
    QTest::keyClick(FilterEdit(), Qt::Key_Return);
    EXPECT_TRUE(grid_()->hasFocus());
    EXPECT_TRUE(FilterBar()->isVisible());

    // Typing into the second row shown changes record 6.
    ClickCell(1, 1);
    EXPECT_EQ(t.ws.document.Grid().Row(), 6);
    QTest::keyClicks(grid_(), "x");
    QTest::keyClick(grid_()->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(t.ws.document.Grid().Cell(2, 6), "x");

    // Delete Row removes the record under the cursor, and only it.
    ClickCell(0, 0);
    form->Action("Deleterow1")->trigger();
    const TStringGrid& grid = t.ws.document.Grid();
    ASSERT_EQ(grid.RowCount(), 6);
    EXPECT_EQ(grid.Cell(1, 1), "apple");
    EXPECT_EQ(grid.Cell(1, 2), "apricot");
    EXPECT_EQ(Shown(), (Rows{"0005 peach"}));
    EXPECT_EQ(Status(), "Showing 1 of 5 records");

    // An appended record shows until the filter changes.
    form->Action("Append_row")->trigger();
    EXPECT_EQ(Shown(), (Rows{"0005 peach", "0006 "}));
    EXPECT_EQ(grid.Row(), 6);

    // Undo puts the deleted and removes the appended one.
    form->Action("Undo1")->trigger();
    form->Action("Undo1")->trigger();
    EXPECT_EQ(grid.RowCount(), 7);
    EXPECT_EQ(grid.Cell(1, 2), "pear");
    EXPECT_EQ(Shown().back(), "0006 peach");
}

TEST_F(FilterBarTest, ARowDraggedPastAnotherShownTakesItsPlaceInTheTable) {
    Filter("pea");
    ASSERT_EQ(Shown(), (Rows{"0002 pear", "0006 peach"}));
    // Pear goes below peach, past the records hidden between them.
    grid_()->verticalHeader()->moveSection(0, 1);
    const TStringGrid& grid = t.ws.document.Grid();
    EXPECT_EQ(grid.Cell(1, 2), "apricot");
    EXPECT_EQ(grid.Cell(1, 5), "peach");
    EXPECT_EQ(grid.Cell(1, 6), "pear");
    EXPECT_EQ(Shown(), (Rows{"0005 peach", "0006 pear"}));
    EXPECT_EQ(grid.Row(), 6);
}

TEST_F(FilterBarTest, CopyAndPasteWorkOnTheRowsShown) {
    Filter("pea");
    ClickCell(1, 1); // record 6, "c6"
    form->Action("CopyBlock1")->trigger();
    ClickCell(0, 1); // record 2
    form->Action("PasteBlock1")->trigger();
    const TStringGrid& grid = t.ws.document.Grid();
    EXPECT_EQ(grid.Cell(2, 2), "c6");
    EXPECT_EQ(grid.Cell(2, 3), "c3");

    // A block over both records shown holds them as adjacent lines, not the ones between.
    QAbstractItemModel* model = grid_()->model();
    grid_()->setCurrentIndex(model->index(0, 0));
    grid_()->selectionModel()->select(QItemSelection(model->index(0, 0), model->index(1, 1)),
                                      QItemSelectionModel::ClearAndSelect);
    form->Action("CopyBlock1")->trigger();
    EXPECT_EQ(t.platform.clipboardText, "pear\tc6\npeach\tc6");
    // Delete empties only the cells shown, in one step.
    emit grid_()->deleteKeyPressed();
    EXPECT_EQ(grid.Cell(1, 2), "");
    EXPECT_EQ(grid.Cell(2, 6), "");
    EXPECT_EQ(grid.Cell(1, 3), "apricot");
    EXPECT_EQ(grid.Cell(1, 5), "grape");
    form->Action("Undo1")->trigger();
    EXPECT_EQ(grid.Cell(1, 2), "pear");
    EXPECT_EQ(grid.Cell(2, 6), "c6");

    // A pasted block goes line by line onto the records shown from the cursor's on.
    t.platform.clipboardText = "x\ny";
    ClickCell(0, 0);
    form->Action("PasteBlock1")->trigger();
    EXPECT_EQ(grid.Cell(1, 2), "x");
    EXPECT_EQ(grid.Cell(1, 3), "apricot");
    EXPECT_EQ(grid.Cell(1, 6), "y");
}

TEST_F(FilterBarTest, FillDownFillsTheRecordsShownFromTheFirstOneShown) {
    Filter("pea");
    ASSERT_EQ(Shown(), (Rows{"0002 pear", "0006 peach"}));
    QAbstractItemModel* model = grid_()->model();
    grid_()->setCurrentIndex(model->index(0, 1));
    grid_()->selectionModel()->select(QItemSelection(model->index(0, 1), model->index(1, 1)),
                                      QItemSelectionModel::ClearAndSelect);
    form->Action("FillDown1")->trigger();
    const TStringGrid& grid = t.ws.document.Grid();
    EXPECT_EQ(grid.Cell(2, 6), "c2");
    EXPECT_EQ(grid.Cell(2, 3), "c3"); // hidden between them, untouched
    EXPECT_EQ(grid.Cell(2, 5), "c5");
    form->Action("Undo1")->trigger();
    EXPECT_EQ(grid.Cell(2, 6), "c6");
}

TEST_F(FilterBarTest, SaveWritesEveryRecord) {
    const std::string path = config.File("fruit.pdb");
    t.platform.dialogAnswers = {{path}};
    Filter("plum");
    ASSERT_EQ(Shown().size(), 1U);
    form->Action("SaveAs1")->trigger();
    ASSERT_FALSE(t.ws.document.Modified());
    t.platform.dialogAnswers = {{path}};
    form->Action("Close1")->trigger();
    form->Action("Open1")->trigger();
    EXPECT_EQ(t.ws.document.Grid().RowCount(), 7);
    EXPECT_EQ(t.ws.document.Grid().Cell(1, 6), "peach");
    // A filter belongs to the table it was set on.
    EXPECT_FALSE(FilterBar()->isVisible());
    EXPECT_EQ(Shown().size(), 6U);
}

struct ExportCase {
    const char* name;
    bool filtering;
    int answer;        // to the question, when one comes
    std::size_t lines; // of the file written
    bool savedAfter;   // whether the table counts as saved
};

class FilterExportTest : public FilterBarTest, public ::testing::WithParamInterface<ExportCase> {};

TEST_P(FilterExportTest, AsksWhetherToWriteOnlyTheRecordsShown) {
    const ExportCase& c = GetParam();
    if (c.filtering) {
        Filter("pea");
    }
    const std::string path = config.File("fruit.csv");
    t.platform.answers = {c.answer};
    t.platform.dialogAnswers = {{path}};
    form->Action("Export1")->trigger();
    const std::vector<std::string> texts = t.platform.MessageTexts();
    if (c.filtering) {
        ASSERT_EQ(texts.size(), 1U);
        EXPECT_EQ(texts[0], "A filter hides 4 of 6 records.\rExport only the 2 records shown?");
        // Yes, No and Cancel, which Esc chooses.
        EXPECT_EQ(t.platform.messages[0].flags, unsigned{MB_YESNOCANCEL | MB_ICONQUESTION});
        EXPECT_EQ(t.platform.messages[0].details, "&Yes|&No");
    } else {
        EXPECT_TRUE(texts.empty());
    }
    EXPECT_EQ(t.platform.dialogsShown.size(), c.answer == IDCANCEL ? 0U : 1U);
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')), c.lines)
        << bytes;
    EXPECT_EQ(!t.ws.document.Modified(), c.savedAfter);
}

// The new table is unsaved; an export of every record counts as saving it.
const ExportCase ExportCases[] = {
    {"no filter", false, IDYES, 7, true},
    {"only the records shown", true, IDYES, 3, false},
    {"every record", true, IDNO, 7, true},
    {"cancelled", true, IDCANCEL, 0, false}, // no file dialog, nothing written
};

INSTANTIATE_TEST_SUITE_P(Filter, FilterExportTest, ::testing::ValuesIn(ExportCases),
                         [](const auto& paramInfo) { return CaseName(paramInfo.param.name); });

} // namespace
