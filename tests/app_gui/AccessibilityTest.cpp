// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology and the keyboard find in the real main window and its dialogs:
// every control named, each dialog opening with the focus on a control, F6 and Shift+F6
// between the panes, Esc and closing never leaving the window without a focused widget, and
// the status line's notices announced.
#include "app/ui/LiveNotice.h"
#include "app/ui/MainFormDialogs.h"
#include "app/ui/StringGridView.h"
#include "app/ui/TAboutForm.h"
#include "app/ui/TFilterBar.h"
#include "app/ui/THelpForm.h"
#include "app/ui/TMainForm.h"
#include "editing/ui/TBankForm.h"
#include "editing/ui/TFindForm.h"
#include "editing/ui/TReplaceForm.h"
#include "editing/ui/TSortByForm.h"
#include "support/CaseNames.h"
#include "support/MainWindowUnderTest.h"
#include "support/QtTestApp.h"
#include "support/ScriptedPlatform.h"
#include "sync/ui/TCompareForm.h"
#include "sync/ui/THotSyncForm.h"
#include "sync/ui/TPropertiesForm.h"
#include "table/commands/NewTable.h"
#include "table/ui/TDateiForm.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace tabrix;

namespace {

// The main window over a table "Fruit" of the fields "Fruit" and "Code" and six records, the
// cursor on the first cell, the focus in the grid.
class AccessibilityTest : public ::testing::Test, protected MainWindowUnderTest {
  protected:
    AccessibilityTest() {
        EXPECT_TRUE(OpenFruitTable(t.ws));
        Grid()->setFocus();
    }

    StringGridView* Grid() const { return form->StringGrid(); }
    QWidget* Focus() const { return QApplication::focusWidget(); }
    std::string FocusName() const {
        return Focus() ? Focus()->objectName().toStdString() : std::string("(none)");
    }
    TFilterBar* FilterBar() const { return form->findChild<TFilterBar*>("FilterBar"); }
    TCompareForm* Compare() const { return form->CompareForm(); }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = Focus() ? Focus() : form.get();
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    }
};

// The widgets a user works: every button, box, list, table, text and progress bar, except
// the parts Qt builds into another control (a combo box's list, a spin box's text, a scroll
// bar, the grid's headers and cell editor) and its own title-bar buttons.
std::vector<QWidget*> Controls(QWidget* window) {
    std::vector<QWidget*> controls;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->objectName().startsWith("qt_") || qobject_cast<QScrollBar*>(widget) ||
            qobject_cast<QHeaderView*>(widget)) {
            continue;
        }
        bool inner = false;
        for (QWidget* up = widget->parentWidget(); up && up != window; up = up->parentWidget()) {
            if (qobject_cast<QComboBox*>(up) || qobject_cast<QAbstractSpinBox*>(up) ||
                qobject_cast<QAbstractItemView*>(up) || up->objectName().startsWith("qt_")) {
                inner = true;
            }
        }
        const bool control =
            qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
            qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractSpinBox*>(widget) ||
            qobject_cast<QAbstractItemView*>(widget) || qobject_cast<QPlainTextEdit*>(widget) ||
            qobject_cast<QProgressBar*>(widget);
        if (control && !inner && widget->window() == window) {
            controls.push_back(widget);
        }
    }
    return controls;
}

// What a screen reader speaks as the control's name: its own, or for a combo box (which Qt
// on Linux names by the text it shows) the label it is labelled by.
std::string AccessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (!face) {
        return {};
    }
    if (qobject_cast<QComboBox*>(widget)) {
        for (const auto& [label, relation] : face->relations(QAccessible::Label)) {
            return label->text(QAccessible::Name).toStdString();
        }
        return {};
    }
    return face->text(QAccessible::Name).toStdString();
}

QAccessible::Role AccessibleRole(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->role() : QAccessible::NoRole;
}

// Each window of the program, as the main window made it.
struct WindowCase {
    const char* description;
    std::function<QWidget*(TMainForm&)> window;
};

const WindowCase Windows[] = {
    {"main window", [](TMainForm& f) -> QWidget* { return &f; }},
    {"read me", [](TMainForm& f) -> QWidget* { return &f.Dialogs().HelpForm(); }},
    {"about", [](TMainForm& f) -> QWidget* { return &f.Dialogs().AboutForm(); }},
    {"edit cell", [](TMainForm& f) -> QWidget* { return &f.Dialogs().BankForm(); }},
    {"new database", [](TMainForm& f) -> QWidget* { return &f.Dialogs().DateiForm(); }},
    {"find", [](TMainForm& f) -> QWidget* { return &f.Dialogs().FindForm(); }},
    {"properties", [](TMainForm& f) -> QWidget* { return &f.Dialogs().PropertiesForm(); }},
    {"replace", [](TMainForm& f) -> QWidget* { return &f.Dialogs().ReplaceForm(); }},
    {"sort by", [](TMainForm& f) -> QWidget* { return &f.Dialogs().SortByForm(); }},
    {"hotsync", [](TMainForm& f) -> QWidget* { return &f.Dialogs().HotSyncForm(); }},
};

class WindowControls : public AccessibilityTest,
                       public ::testing::WithParamInterface<WindowCase> {};

TEST_P(WindowControls, EveryControlHasANameAndARole) {
    QWidget* window = GetParam().window(*form);
    const std::vector<QWidget*> controls = Controls(window);
    EXPECT_FALSE(controls.empty());
    for (QWidget* control : controls) {
        const std::string what = std::string(control->metaObject()->className()) + " " +
                                 control->objectName().toStdString();
        EXPECT_FALSE(AccessibleName(control).empty()) << what;
        const QAccessible::Role role = AccessibleRole(control);
        EXPECT_NE(role, QAccessible::NoRole) << what;
        EXPECT_NE(role, QAccessible::Client) << what;
    }
    if (window != form.get()) {
        // A dialog is named by its title.
        EXPECT_EQ(AccessibleName(window), window->windowTitle().toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowControls, ::testing::ValuesIn(Windows),
                         [](const auto& row) { return CaseName(row.param.description); });

// The names a screen reader speaks for controls without a caption of their own: the label
// beside a box (its buddy), or a name given for it.
struct NameCase {
    const char* description;
    std::function<QWidget*(TMainForm&)> control;
    const char* name;
};

const NameCase Names[] = {
    {"the grid", [](TMainForm& f) -> QWidget* { return f.StringGrid(); }, "Table"},
    {"filter text", [](TMainForm& f) -> QWidget* { return f.findChild<QWidget*>("FilterEdit"); },
     "Filter:"},
    {"filter field", [](TMainForm& f) -> QWidget* { return f.findChild<QWidget*>("FilterField"); },
     "Filter in field"},
    {"find string", [](TMainForm& f) -> QWidget* { return f.Dialogs().FindForm().E_Find; },
     "Find  String"},
    {"find field", [](TMainForm& f) -> QWidget* { return f.Dialogs().FindForm().C_FindFields; },
     "in Field"},
    {"find field's text",
     [](TMainForm& f) -> QWidget* { return f.Dialogs().FindForm().C_FindFields->lineEdit(); },
     "in Field"},
    {"hotsync user's text",
     [](TMainForm& f) -> QWidget* { return f.Dialogs().HotSyncForm().CB_User->lineEdit(); },
     "Handheld user"},
    {"new name", [](TMainForm& f) -> QWidget* { return f.Dialogs().DateiForm().Edit; }, "Name"},
    {"new columns", [](TMainForm& f) -> QWidget* { return f.Dialogs().DateiForm().ColBox; },
     "Columns"},
    {"new rows", [](TMainForm& f) -> QWidget* { return f.Dialogs().DateiForm().RowBox; }, "Rows"},
    {"cell text", [](TMainForm& f) -> QWidget* { return f.Dialogs().BankForm().Memo1; }, "Cell"},
    {"field name", [](TMainForm& f) -> QWidget* { return f.Dialogs().BankForm().E_FieldName; },
     "Name"},
    {"field width", [](TMainForm& f) -> QWidget* { return f.Dialogs().BankForm().C_FieldWidth; },
     "Width"},
    {"db name", [](TMainForm& f) -> QWidget* { return f.Dialogs().PropertiesForm().E_Name; },
     "DB Name"},
    {"db user", [](TMainForm& f) -> QWidget* { return f.Dialogs().PropertiesForm().CB_User; },
     "User"},
    {"replace what", [](TMainForm& f) -> QWidget* { return f.Dialogs().ReplaceForm().E_FindWhat; },
     "Find what:"},
    {"sort first field",
     [](TMainForm& f) -> QWidget* { return f.Dialogs().SortByForm().C_SortField[0]; }, "Sort by"},
    {"sort second kind",
     [](TMainForm& f) -> QWidget* { return f.Dialogs().SortByForm().C_SortKind[1]; },
     "Sort level 2: compare as"},
    {"sort third order",
     [](TMainForm& f) -> QWidget* { return f.Dialogs().SortByForm().C_SortOrder[2]; },
     "Sort level 3: order"},
    {"hotsync port", [](TMainForm& f) -> QWidget* { return f.Dialogs().HotSyncForm().E_Port; },
     "Port"},
    {"differences", [](TMainForm& f) -> QWidget* { return f.CompareForm()->L_Differences; },
     "Differences"},
    {"read me text",
     [](TMainForm& f) -> QWidget* { return f.Dialogs().HelpForm().findChild<QWidget*>("Memo1"); },
     "Read Me"},
};

class ControlNames : public AccessibilityTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(ControlNames, SpeaksTheLabelOrTheGivenName) {
    QWidget* control = GetParam().control(*form);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(AccessibleName(control), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Names, ControlNames, ::testing::ValuesIn(Names),
                         [](const auto& row) { return CaseName(row.param.description); });

// Each modal dialog, opened by its command, starts with the focus on one of its controls.
struct DialogFocusCase {
    const char* command;
    const char* focus; // the object name of the control with the focus
};

class DialogFocus : public AccessibilityTest,
                    public ::testing::WithParamInterface<DialogFocusCase> {};

TEST_P(DialogFocus, OpensWithTheFocusOnAControl) {
    t.ws.document.MarkSaved(); // New asks nothing first
    std::string focused = "(not opened)";
    WhenModalOpens([&](QWidget* modal) {
        focused = modal->focusWidget() ? modal->focusWidget()->objectName().toStdString()
                                       : std::string("(none)");
        if (auto* datei = qobject_cast<TDateiForm*>(modal)) {
            datei->B_Cancel->click(); // Esc does nothing there
        } else if (auto* properties = qobject_cast<TPropertiesForm*>(modal)) {
            properties->B_Cancel->click();
        } else {
            static_cast<QDialog*>(modal)->reject();
        }
    });
    form->Action(GetParam().command)->trigger();
    EXPECT_EQ(focused, GetParam().focus);
    // Back in the window, the grid has the focus again.
    ASSERT_NE(form->focusWidget(), nullptr);
    EXPECT_EQ(form->focusWidget()->objectName().toStdString(), "StringGrid");
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogFocus,
                         ::testing::Values(DialogFocusCase{"New1", "Edit"},
                                           DialogFocusCase{"Edit1", "Memo1"},
                                           DialogFocusCase{"Properties", "B_Cancel"},
                                           DialogFocusCase{"Find1", "E_Find"},
                                           DialogFocusCase{"Replace1", "E_FindWhat"},
                                           DialogFocusCase{"SortBy1", "C_SortField1"},
                                           DialogFocusCase{"About1", "B_OK"}),
                         [](const auto& row) { return std::string(row.param.command); });

TEST_F(AccessibilityTest, TheWindowsOfTheirOwnOpenWithTheFocusOnAControl) {
    form->Action("Readme1")->trigger();
    QWidget* help = &form->Dialogs().HelpForm();
    ASSERT_NE(help->focusWidget(), nullptr);
    EXPECT_EQ(help->focusWidget()->objectName().toStdString(), "Memo1");
    help->close();
    THotSyncForm& hotSync = form->Dialogs().HotSyncForm();
    form->HotSync1Click();
    hotSync.E_Port->setValue(0); // a port of the system's choice, before it listens
    QCoreApplication::processEvents();
    ASSERT_NE(hotSync.focusWidget(), nullptr);
    EXPECT_TRUE(hotSync.focusWidget()->focusPolicy() & Qt::TabFocus);
    hotSync.close();
}

// F6 and Shift+F6 step through the panes that show: the filter bar, the grid, the comparison.
struct PaneCase {
    const char* description;
    bool filter;                                     // the filter bar shows
    bool compare;                                    // the comparison shows
    std::vector<std::pair<bool, const char*>> steps; // (Shift held, focus after the key)
};

const PaneCase Panes[] = {
    {"grid alone keeps the focus", false, false, {{false, "StringGrid"}, {true, "StringGrid"}}},
    {"filter bar and grid",
     true,
     false,
     {{false, "FilterEdit"}, {false, "StringGrid"}, {true, "FilterEdit"}, {true, "StringGrid"}}},
    {"grid and comparison",
     false,
     true,
     {{false, "L_Differences"}, {false, "StringGrid"}, {true, "L_Differences"}}},
    {"all three forward",
     true,
     true,
     {{false, "L_Differences"}, {false, "FilterEdit"}, {false, "StringGrid"}}},
    {"all three back",
     true,
     true,
     {{true, "FilterEdit"}, {true, "L_Differences"}, {true, "StringGrid"}}},
};

class PaneKeys : public AccessibilityTest, public ::testing::WithParamInterface<PaneCase> {};

TEST_P(PaneKeys, MoveTheFocusBetweenThePanesThatShow) {
    if (GetParam().filter) {
        form->Action("Filter1")->trigger();
    }
    if (GetParam().compare) {
        Compare()->show();
    }
    Grid()->setFocus();
    for (const auto& [shift, expected] : GetParam().steps) {
        Key(Qt::Key_F6, shift ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(FocusName(), expected) << (shift ? "Shift+F6" : "F6");
    }
}

INSTANTIATE_TEST_SUITE_P(Panes, PaneKeys, ::testing::ValuesIn(Panes),
                         [](const auto& row) { return CaseName(row.param.description); });

TEST_F(AccessibilityTest, F6EndsAnEditInPlaceKeepingItsText) {
    form->Action("Filter1")->trigger();
    Grid()->setFocus();
    QTest::keyClicks(Grid(), "k");
    Key(Qt::Key_F6);
    EXPECT_EQ(FocusName(), "FilterEdit");
    EXPECT_EQ(t.ws.document.Grid().Cell(1, 1), "k");
}

TEST_F(AccessibilityTest, F6InsideAPaneReturnsWhereTheFocusWasLast) {
    form->Action("Filter1")->trigger();
    form->findChild<QWidget*>("FilterField")->setFocus();
    Key(Qt::Key_F6);
    EXPECT_EQ(FocusName(), "StringGrid");
    Key(Qt::Key_F6);
    EXPECT_EQ(FocusName(), "FilterField");
}

// The focus shows: a dotted frame in the cursor's cell while the grid has it, none while
// another pane has it.
TEST_F(AccessibilityTest, TheCursorsCellShowsWhetherTheGridHasTheFocus) {
    const auto framed = [this] {
        QCoreApplication::processEvents();
        const QImage cells = Grid()->viewport()->grab().toImage();
        const QRect cell = Grid()->visualRect(Grid()->model()->index(0, 0));
        const QColor line = Grid()->palette().color(QPalette::HighlightedText);
        for (int x = cell.left(); x < cell.right(); ++x) {
            if (cells.pixelColor(x, cell.top()) == line) {
                return true;
            }
        }
        return false;
    };
    Grid()->setFocus();
    EXPECT_TRUE(framed());
    form->Action("Filter1")->trigger();
    EXPECT_FALSE(framed());
    Key(Qt::Key_Escape);
    EXPECT_TRUE(framed());
}

// However a bar or a view goes away, the focus lands in the window, never nowhere.
TEST_F(AccessibilityTest, EscInTheFilterBarReturnsToTheGrid) {
    form->Action("Filter1")->trigger();
    QTest::keyClicks(Focus(), "ap");
    ASSERT_EQ(FocusName(), "FilterEdit");
    Key(Qt::Key_Escape);
    EXPECT_EQ(FocusName(), "StringGrid");
    EXPECT_FALSE(FilterBar()->isVisible());
}

TEST_F(AccessibilityTest, EscInTheComparisonReturnsToTheGridAndKeepsIt) {
    Compare()->show();
    Compare()->L_Differences->setFocus();
    Key(Qt::Key_Escape);
    EXPECT_EQ(FocusName(), "StringGrid");
    EXPECT_TRUE(Compare()->isVisible());
}

TEST_F(AccessibilityTest, ClosingTheComparisonFromItReturnsToTheGrid) {
    Compare()->show();
    Compare()->B_CloseCompare->setFocus();
    Key(Qt::Key_Space);
    EXPECT_FALSE(Compare()->isVisible());
    EXPECT_EQ(FocusName(), "StringGrid");
}

TEST_F(AccessibilityTest, ClosingTheTableLeavesTheFocusOnTheWindow) {
    t.ws.document.MarkSaved();
    form->Action("Filter1")->trigger();
    form->Action("Close1")->trigger();
    EXPECT_EQ(Focus(), form.get());
    Key(Qt::Key_F6); // no pane shows: the focus stays
    EXPECT_EQ(Focus(), form.get());
}

// The notices of the status line reach assistive technology through a notification.
class Announcements : public AccessibilityTest {
  protected:
    Announcements() {
        notice = form->findChild<LiveNotice*>("LiveNotice");
        EXPECT_NE(notice, nullptr);
        if (notice) {
            QObject::connect(notice, &LiveNotice::announced,
                             [this](const QString& text) { told.push_back(text.toStdString()); });
        }
    }
    std::vector<std::string> Shown() const { return told; }
    LiveNotice* notice = nullptr;
    std::vector<std::string> told;
};

TEST_F(Announcements, ANotificationTellsOfCharactersThatBecameQuestionMarks) {
    ASSERT_NE(notice, nullptr);
    // A character outside Windows-1252, as a keyboard layout sends it.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x416)));
    QApplication::sendEvent(Grid(), &key);
    EXPECT_EQ(Shown(), std::vector<std::string>{"1 character could not be stored and became ?"});
    // A screen reader finds a notification named by the text.
    EXPECT_EQ(AccessibleRole(notice), QAccessible::Notification);
    EXPECT_EQ(AccessibleName(notice), "1 character could not be stored and became ?");
}

TEST_F(Announcements, TheFilterTellsHowManyRecordsItShows) {
    form->Action("Filter1")->trigger();
    QTest::keyClicks(Focus(), "ap");
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"Showing 5 of 6 records", "Showing 3 of 6 records"}));
}

TEST_F(Announcements, ImportTellsWhatItCutInTheStatusBar) {
    // A message the status bar shows for a while, as printing tells its pages (a page count
    // needs a printer) and export what it cut; the same message twice is told twice.
    const std::string path = config.File("long.txt");
    {
        std::ofstream file(path, std::ios::binary);
        file << "\"Name\"\r\n\"" << std::string(1200, 'x') << "\"\r\n";
    }
    t.ws.document.MarkSaved();
    for (int run = 0; run < 2; ++run) {
        t.platform.dialogAnswers = {{path}};
        form->Action("Import1")->trigger();
    }
    const std::vector<std::string> shown = Shown();
    ASSERT_EQ(shown.size(), 2u) << t.platform.MessageTexts().size();
    EXPECT_EQ(shown[0].rfind("1 field was longer than 1000 characters and was cut", 0), 0u)
        << shown[0];
    EXPECT_EQ(shown[1], shown[0]);
}

} // namespace
