// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/commands/RowColumnOps.h"
#include "editing/ui/TFindForm.h"
#include "platform/qt/QtText.h"

#include "support/QtTestApp.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace tabrix;

namespace {

// The shared one, never destroyed: a key event makes Qt's keyboard device, which a
// QApplication torn down among the static objects crashes on at exit.
QApplication& App() {
    return TestApplication();
}

// Records whether the Find dialog was still visible when a message box came up.
class VisibilityProbe : public MessageBoxes {
  public:
    explicit VisibilityProbe(ScriptedPlatform& inner) : inner_(inner) {}
    // Set once the dialog exists. While it is null, a message is recorded as shown with no dialog
    // visible.
    QWidget* watched = nullptr;
    std::vector<bool> visibleAtMessage;
    // Notes the visibility before passing the call on, so it reflects the moment the message was
    // asked for. The inner platform still supplies the answer, and the list gets one entry per
    // message, in order.
    int Show(std::string_view text, std::string_view caption, unsigned flags,
             MessageOwner owner) override {
        visibleAtMessage.push_back(watched && watched->isVisible());
        return inner_.Show(text, caption, flags, owner);
    }

  private:
    ScriptedPlatform& inner_;
};

// A workspace whose message boxes pass through the probe, with the Find dialog over it.
struct FindFixture {
    // Members are built in this order and destroyed in reverse, and each needs those above it:
    // widgets need the application, the probe refers to scripted, services refers to both, and the
    // form works on ws. Moving one up would hand out a reference to something not yet built.
    QApplication& app = App();
    ScriptedPlatform scripted;
    VisibilityProbe probe{scripted};
    // Only the first service, the message boxes, goes through the probe; the other six are the
    // scripted platform directly.
    Platform services{probe, scripted, scripted, scripted, scripted, scripted, scripted};
    Workspace ws{services};
    TFindForm form{ws};

    FindFixture() { probe.watched = &form; }

    // Types the search text and presses "Find Next"; returns the cursor, or {0, 0} when the
    // press ended in "not found".
    std::pair<int, int> Press(const char* text) {
        form.E_Find->setText(ToQString(text));
        // A failed search is told by a new message, not by the cursor, which stays on the last
        // hit. The check does not read the text, so tests that care about it look at
        // scripted.messages themselves.
        const std::size_t messages = scripted.messages.size();
        form.B_FindNext->click();
        if (scripted.messages.size() > messages) {
            return {0, 0};
        }
        return {ws.document.Grid().Col(), ws.document.Grid().Row()};
    }
};

using Hits = std::vector<std::pair<int, int>>;
// Cannot be mistaken for a hit: row 0 holds the field names and the fields start at column 1. The
// pairs are column first, then row.
constexpr std::pair<int, int> NotFound{0, 0};

} // namespace

TEST(FindForm, HasItsControlsWhereTheyBelong) {
    FindFixture f;
    TFindForm& form = f.form;
    EXPECT_EQ(form.windowTitle(), "Find");
    EXPECT_EQ(form.size(), QSize(344, 172));
    EXPECT_EQ(form.font().pixelSize(), 13);
    struct Control {
        QWidget* widget;
        const char* name;
        QWidget* parent;
        QRect geometry; // an empty size: only the position is fixed
    };
    // Positions are relative to the parent in the third column, so those inside GroupBox1 count
    // from its corner and not from the form's.
    const Control controls[] = {
        {form.GroupBox1, "GroupBox1", &form, {8, 0, 329, 137}},
        {form.Label2, "Label2", form.GroupBox1, {14, 25, 0, 0}},
        {form.E_Find, "E_Find", form.GroupBox1, {112, 22, 201, 24}},
        {form.Label1, "Label1", form.GroupBox1, {14, 70, 0, 0}},
        {form.C_FindFields, "C_FindFields", form.GroupBox1, {112, 66, 164, 24}},
        {form.CB_Find, "CB_Find", form.GroupBox1, {15, 107, 0, 0}},
        {form.B_FindNext, "B_FindNext", &form, {168, 143, 80, 25}},
        {form.B_Close, "B_Close", &form, {256, 143, 80, 25}},
    };
    for (const Control& c : controls) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.widget, nullptr);
        EXPECT_EQ(c.widget->objectName(), c.name);
        EXPECT_EQ(c.widget->parentWidget(), c.parent);
        EXPECT_EQ(c.widget->pos(), c.geometry.topLeft());
        // An empty size marks controls whose extent is not compared here, such as the labels; the
        // check box gets its own size checks below.
        if (!c.geometry.size().isEmpty()) {
            EXPECT_EQ(c.widget->size(), c.geometry.size());
        }
    }
    EXPECT_EQ(form.GroupBox1->title(), "");
    EXPECT_EQ(form.Label2->text(), "Find  String");
    EXPECT_EQ(form.Label1->text(), "in Field");
    EXPECT_EQ(form.CB_Find->text(), "Field must begin with String");
    EXPECT_FALSE(form.CB_Find->isChecked());
    // 194 x 16, or wider where the font needs it to show the caption whole.
    EXPECT_EQ(form.CB_Find->height(), 16);
    EXPECT_GE(form.CB_Find->width(), 194);
    EXPECT_GE(form.CB_Find->width(), form.CB_Find->sizeHint().width());
    // At the least width the right edge is 15 + 194 - 1 = 208, well within the group box's 329.
    // The check limits how far a wide font may push it.
    EXPECT_LE(form.CB_Find->geometry().right(), form.GroupBox1->width());
    EXPECT_EQ(form.B_FindNext->text(), "&Find Next");
    EXPECT_TRUE(form.B_FindNext->isDefault());
    EXPECT_EQ(form.B_Close->text(), "&Close");
    EXPECT_TRUE(form.C_FindFields->isEditable());
    // A text from before the first showing; it gives way to "All Fields" when the form is shown.
    EXPECT_EQ(form.C_FindFields->currentText(), "xxxxx");
    EXPECT_FALSE(f.ws.Find.FindInProgress);
}

TEST(FindForm, ShowingRebuildsTheFieldListFromThePresentColumns) {
    FindFixture f;
    FillTable(f.ws, {{"Name", "Town"}, {"a", "b"}});
    // Reads the box anew at each call, so the same lambda serves before and after the columns
    // change.
    auto items = [&] {
        QStringList list;
        for (int i = 0; i < f.form.C_FindFields->count(); ++i) {
            list << f.form.C_FindFields->itemText(i);
        }
        return list;
    };
    f.form.show();
    EXPECT_EQ(items(), (QStringList{"All Fields", "Name", "Town"}));
    EXPECT_EQ(f.form.C_FindFields->currentText(), "All Fields");
    f.form.close();

    // Changes the columns while the form is hidden: the new third field moves to the front, "Name"
    // becomes column 2 and is renamed there. A list kept from the first showing would have the
    // wrong names in the wrong order.
    AppendColumn(f.ws);
    MoveField(f.ws, 3, 1);
    // Grid text is one byte per character here, and the list must show it converted to Unicode.
    // The escape ends at "v" because that is no hex digit.
    f.ws.document.Grid().SetCell(2, 0, "Na\xEFve");
    f.form.show();
    EXPECT_EQ(items(),
              (QStringList{"All Fields", "Field 3", QString::fromUtf8("Na\u00efve"), "Town"}));
    f.form.close();
}

TEST(FindForm, FindsHitsRowByRowAndStartsAgainAfterNotFound) {
    FindFixture f;
    FillTable(f.ws, {{"A", "B"}, {"x", "key"}, {"y", "z"}, {"a key", "w"}});
    f.form.show();
    // The search goes along a row before it goes down: column 2 of row 1 comes first, then "a key"
    // in column 1 of row 3, where the text is found inside the cell.
    EXPECT_EQ(f.Press("key"), std::make_pair(2, 1));
    EXPECT_EQ(f.Press("key"), std::make_pair(1, 3));
    EXPECT_EQ(f.Press("key"), NotFound);
    ASSERT_EQ(f.scripted.messages.size(), 1u);
    EXPECT_EQ(f.scripted.messages[0].text, "Search text not found.");
    EXPECT_EQ(f.scripted.messages[0].caption, "Find error");
    EXPECT_EQ(f.scripted.messages[0].flags, unsigned{MB_OK});
    EXPECT_EQ(f.probe.visibleAtMessage, std::vector<bool>{false}) << "closed before the message";
    EXPECT_FALSE(f.form.isVisible());
    EXPECT_FALSE(f.ws.Find.FindInProgress);
    EXPECT_EQ(f.ws.document.Grid().Col(), 1); // still on the last hit
    EXPECT_EQ(f.ws.document.Grid().Row(), 3);

    // The failed search cleared FindInProgress, so the next one starts at the top again, although
    // the cursor was left on row 3. Searching moves the cursor but does not mark the document as
    // modified.
    f.form.show();
    EXPECT_EQ(f.Press("key"), std::make_pair(2, 1));
    EXPECT_FALSE(f.ws.document.Modified());
}

TEST(FindForm, MatchesAsciiLettersInEitherCaseOnly) {
    struct Case {
        const char* text;
        bool mustBegin;
        Hits hits; // in order, then not found
    };
    // Row 1: xAB, aB, ab; row 2: abc, b a, (empty); row 3: e-acute, E-acute, Ab.
    const Case cases[] = {
        {"ab", false, {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {3, 3}}},
        {"AB", true, {{2, 1}, {3, 1}, {1, 2}, {3, 3}}},
        {"\xE9", false, {{1, 3}}},
        {"\xC9", false, {{2, 3}}},
        {"", false, {}},
        {"b a", true, {{2, 2}}},
        {"zz", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << (c.mustBegin ? " at the start" : ""));
        // A new fixture for each case, so no search position or message carries over from the one
        // before.
        FindFixture f;
        FillTable(
            f.ws,
            {{"F1", "F2", "F3"}, {"xAB", "aB", "ab"}, {"abc", "b a", ""}, {"\xE9", "\xC9", "Ab"}});
        f.form.show();
        f.form.CB_Find->setChecked(c.mustBegin);
        Hits hits;
        for (auto hit = f.Press(c.text); hit != NotFound; hit = f.Press(c.text)) {
            hits.push_back(hit);
            // The table has 9 cells, so more than 10 hits means that the search goes round without
            // end; this stops the loop.
            ASSERT_LE(hits.size(), 10u);
        }
        EXPECT_EQ(hits, c.hits);
        EXPECT_EQ(f.scripted.messages.size(), 1u);
    }
}

TEST(FindForm, APickedFieldLimitsTheSearchToItsColumn) {
    FindFixture f;
    FillTable(f.ws, {{"A", "B", "C"}, {"k", "k", "k"}, {"k", "-", "k"}, {"-", "k", "-"}});
    f.form.show();
    // Item 0 is "All Fields", so an item's index equals its column number and 2 picks "B". Row 2
    // has "-" there and is passed over, though its neighbours match.
    f.form.C_FindFields->setCurrentIndex(2);
    EXPECT_EQ(f.Press("k"), std::make_pair(2, 1));
    EXPECT_EQ(f.Press("k"), std::make_pair(2, 3));
    EXPECT_EQ(f.Press("k"), NotFound);

    // A text typed into the box that is not the picked item searches all fields.
    f.form.show();
    f.form.C_FindFields->setCurrentIndex(2);
    // Changes the text but leaves the current index at 2, so a search that went by the index alone
    // would stay in column B and miss the hit in column 1.
    f.form.C_FindFields->setEditText("B?");
    EXPECT_EQ(f.Press("k"), std::make_pair(1, 1));
    EXPECT_EQ(f.Press("k"), std::make_pair(2, 1));
}

TEST(FindForm, CloseBoxKeepsThePositionAndCloseButtonForgetsIt) {
    FindFixture f;
    FillTable(f.ws, {{"A", "B"}, {"k", "k"}, {"k", "-"}});
    f.form.show();
    EXPECT_EQ(f.Press("k"), std::make_pair(1, 1));
    f.form.close(); // the window's close box
    EXPECT_FALSE(f.form.isVisible());
    // This flag decides between going on and starting over. It stays set here, so the next press
    // finds column 2 of row 1; the Close button clears it, and the search begins at column 1
    // again.
    EXPECT_TRUE(f.ws.Find.FindInProgress);
    f.form.show();
    EXPECT_EQ(f.form.E_Find->text(), "k") << "the search text stays";
    EXPECT_EQ(f.Press("k"), std::make_pair(2, 1));

    f.form.B_Close->click();
    EXPECT_FALSE(f.form.isVisible());
    EXPECT_FALSE(f.ws.Find.FindInProgress);
    f.form.show();
    EXPECT_EQ(f.Press("k"), std::make_pair(1, 1));
    EXPECT_TRUE(f.scripted.messages.empty());
}

TEST(FindForm, EscDoesWhatTheCloseBoxDoes) {
    FindFixture f;
    FillTable(f.ws, {{"A", "B"}, {"k", "k"}, {"k", "-"}});
    // Sends the key to two kinds of child, a line edit and a check box, because it has to reach
    // the form from whichever has the focus.
    for (QWidget* focus : std::initializer_list<QWidget*>{f.form.E_Find, f.form.CB_Find}) {
        // The previous pass ended on the second hit with the search still in progress; without
        // this reset the first press would go on from there.
        f.ws.Find.FindInProgress = false;
        f.form.show();
        EXPECT_EQ(f.Press("k"), std::make_pair(1, 1));
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(focus, &esc);
        EXPECT_FALSE(f.form.isVisible());
        EXPECT_TRUE(f.ws.Find.FindInProgress) << "Esc is no Close button";
        f.form.show();
        EXPECT_EQ(f.Press("k"), std::make_pair(2, 1)) << "it goes on after the last hit";
        f.form.hide();
    }
    EXPECT_TRUE(f.scripted.messages.empty());
}

TEST(FindForm, PositionsFromALargerTableAreHarmless) {
    struct Case {
        const char* name;
        void (*shrink)(Workspace&);
        std::pair<int, int> next;
    };
    // With 3 rows, the names and two records are left and both "k" cells are gone. With 3 columns,
    // field C is gone but "k" in column 1 of row 4 remains, and the search goes on to it from a
    // position that no longer exists.
    const Case cases[] = {
        // The last hit was on [3, 3]; then the table lost rows or columns.
        {"rows", [](Workspace& ws) { ws.document.Grid().SetRowCount(3); }, NotFound},
        {"columns", [](Workspace& ws) { ws.document.Grid().SetColCount(3); }, std::make_pair(1, 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FindFixture f;
        FillTable(
            f.ws,
            {{"A", "B", "C"}, {"-", "-", "-"}, {"-", "-", "-"}, {"-", "-", "k"}, {"k", "-", "-"}});
        f.form.show();
        EXPECT_EQ(f.Press("k"), std::make_pair(3, 3));
        // Closed without the Close button, so the position on [3, 3] is kept and is out of range
        // once the table shrinks.
        f.form.close();
        c.shrink(f.ws);
        f.form.show();
        EXPECT_EQ(f.Press("k"), c.next);
    }
}

TEST(FindForm, RunsModallyAndEndsWhenNothingIsFound) {
    FindFixture f;
    FillTable(f.ws, {{"A"}, {"k"}});
    f.form.E_Find->setText("k");
    // Queued before exec, which blocks in its own event loop; the presses run once that loop has
    // started. Made directly before exec, they would finish before the dialog ran modally.
    QTimer::singleShot(0, &f.form, [&] {
        f.form.B_FindNext->click(); // a hit: the dialog stays
        f.form.B_FindNext->click(); // not found: it closes
    });
    // exec returns because the failed search closes the dialog, and closing it that way counts as
    // Rejected. If the dialog stayed open, this call would not return.
    EXPECT_EQ(f.form.exec(), QDialog::Rejected);
    ASSERT_EQ(f.scripted.messages.size(), 1u);
    EXPECT_EQ(f.scripted.messages[0].text, "Search text not found.");
    EXPECT_EQ(f.probe.visibleAtMessage, std::vector<bool>{false});
}
