// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/QtText.h"
#include "sync/commands/TUserData.h"
#include "sync/ui/TPropertiesForm.h"

#include "support/HandheldHome.h"
#include "support/QtTestApp.h"
#include "support/ScriptedPlatform.h"
#include "support/UsersDatBuilder.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace tabrix;

namespace {

// Operates the properties dialog over a workspace and checks what it writes back: the table's
// name, the install user and the modified flag. PropertiesFixture builds the user directory, names
// the table and picks the last synchronised user before a test shows the form. Showing refills the
// name and the user from the workspace, so a test changes the controls only after that, then
// clicks a button and reads the workspace and the recorded messages. The fixture is an ordinary
// local object, which lets a test choose an empty directory or build a new one for each case of a
// loop.
const std::string NameWarning = "Please use 1 - 32 characters for the database name.";

// The dialog over a workspace whose directory knows Ann, Bob and Cy, Bob having
// synchronised last; or over an empty directory.
struct PropertiesFixture {
    // Users are addressed by their position in the list, not by the ids 1 to 3: Ann is 0, Bob 1
    // and Cy 2.
    explicit PropertiesFixture(bool withUsers = true)
        : desktop(UsersDatBuilder().Add(1, "Ann", "A").Add(2, "Bob", "B").Add(3, "Cy", "C").Bytes(),
                  "Bob") {
        if (withUsers) {
            t.ws.UserData = std::make_unique<TUserData>(t.platform, desktop.RegistryFile());
        } else {
            t.ws.UserData = std::make_unique<TUserData>(t.platform, desktop.folder.File("none"));
            t.platform.messages.clear(); // the start-up notice
        }
        t.ws.document.SetName("Parts");
        // Needs UserData to be in place. With the three users this gives 1, Bob, which later tests
        // rely on as the starting value.
        t.ws.InstallUser = t.ws.UserData->LastUserIndex();
    }
    // Some tests end with the dialog still open; it is hidden while the workspace it refers to is
    // alive.
    ~PropertiesFixture() { form.hide(); }

    // Shows the dialog (FormShow runs), types the name and presses OK.
    void Ok(const std::string& name) {
        form.show();
        // Typed after the showing, which fills the field with the document's name and would
        // overwrite an earlier text.
        form.E_Name->setText(ToQString(name));
        form.B_OK->click();
    }
    // Delivers the press directly and waits for its handling, so the window need not be active. Qt
    // passes a key that the target ignores on to its parent, so the dialog's own key handling is
    // exercised too.
    void Key(QWidget* target, Qt::Key key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
    }

    // Members are built in this order: the application has to exist before any widget, and the
    // form, which takes t.ws, comes last and is destroyed first.
    QApplication& app = TestApplication();
    HandheldDesktop desktop;
    TestWorkspace t;
    TPropertiesForm form{t.ws};
};

} // namespace

TEST(PropertiesForm, HasItsControlsInTabOrderAndNoDefaultButton) {
    PropertiesFixture f;
    TPropertiesForm& form = f.form;
    EXPECT_EQ(form.objectName(), "PropertiesForm");
    EXPECT_EQ(form.windowTitle(), "Properties");
    EXPECT_EQ(form.size(), QSize(352, 165));
    struct Control {
        QWidget* widget;
        const char* name;
        QRect geometry; // empty: only the position counts
    };
    const Control controls[] = {
        {form.Label1, "Label1", QRect(10, 21, 0, 0)},
        {form.Label2, "Label2", QRect(10, 61, 0, 0)},
        {form.E_Name, "E_Name", QRect(80, 18, 257, 24)},
        {form.CB_User, "CB_User", QRect(80, 58, 177, 24)},
        {form.CB_BackSyn, "CB_BackSyn", QRect(8, 100, 209, 17)},
        {form.B_OK, "B_OK", QRect(172, 133, 80, 25)},
        {form.B_Cancel, "B_Cancel", QRect(264, 133, 80, 25)},
    };
    for (const Control& c : controls) {
        EXPECT_EQ(c.widget->objectName(), c.name);
        // A rectangle of width and height 0 counts as empty. The labels use this, which leaves
        // their size open and pins only the corner.
        if (c.geometry.isEmpty()) {
            EXPECT_EQ(c.widget->pos(), c.geometry.topLeft()) << c.name;
        } else {
            EXPECT_EQ(c.widget->geometry(), c.geometry) << c.name;
        }
    }
    EXPECT_EQ(form.Label1->text(), "DB Name");
    EXPECT_EQ(form.Label2->text(), "User");
    EXPECT_EQ(form.CB_BackSyn->text(), "Backup Database at Hotsync");
    EXPECT_TRUE(form.CB_BackSyn->isChecked());
    EXPECT_EQ(form.CB_BackSyn->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(form.B_OK->text(), "&OK");
    EXPECT_EQ(form.B_Cancel->text(), "&Cancel");
    EXPECT_TRUE(form.CB_User->isEditable());
    EXPECT_EQ(form.CB_User->currentText(), "Not available");
    EXPECT_EQ(form.E_Name->maxLength(), 32767); // Qt's own ceiling: no limit of ours

    // Each control is compared with its follower, which makes four checks for five controls; the
    // step from the last back to the first is not compared.
    const QWidget* order[] = {form.B_Cancel, form.B_OK, form.E_Name, form.CB_User, form.CB_BackSyn};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        const QWidget* next = order[i]->nextInFocusChain();
        // The focus chain also holds widgets that take no focus, such as labels, and inner widgets
        // whose parent is not the form. The chain is circular, so skipping them ends at the next
        // real control.
        while (next->focusPolicy() == Qt::NoFocus || next->parentWidget() != &form) {
            next = next->nextInFocusChain(); // the combo box's own line edit
        }
        EXPECT_EQ(next, order[i + 1]) << i;
    }
    // Qt turns autoDefault on for push buttons in a dialog, and Enter in a text field would then
    // press one of them. Both flags have to be off.
    for (const QPushButton* button : {form.B_OK, form.B_Cancel}) {
        EXPECT_FALSE(button->isDefault());
        EXPECT_FALSE(button->autoDefault());
    }
}

TEST(PropertiesForm, ShowingFillsNameAndUsersWithTheLastHotSyncUserPicked) {
    PropertiesFixture f;
    // The fixture makes Bob both the install user and the last synchronised one. Moving the
    // install user to Cy shows which of the two the dialog picks.
    f.t.ws.InstallUser = 2;
    f.form.show();
    EXPECT_EQ(f.form.E_Name->text(), "Parts");
    EXPECT_TRUE(f.form.CB_User->isEnabled());
    // Stops the test here if the list is short, since the lines below address its items.
    ASSERT_EQ(f.form.CB_User->count(), 3);
    EXPECT_EQ(f.form.CB_User->itemText(2), "Cy");
    EXPECT_EQ(f.form.CB_User->currentIndex(), 1); // Bob, not the install user Cy
    // focusWidget names the form's focus child even when the window is not the active one, which
    // hasFocus would not.
    EXPECT_EQ(f.form.focusWidget(), f.form.B_Cancel);
}

TEST(PropertiesForm, ListsJPilotAfterTheDesktopUsersAndOffersItWhenItIsAlone) {
    struct Case {
        const char* what;
        bool desktop; // the registry file naming Ann, Bob and Cy, Bob last
        QStringList items;
        // Bob's position where the desktop users are listed, otherwise 0, the only entry.
        int picked;
    };
    const Case cases[] = {
        {"after the desktop users", true, {"Ann", "Bob", "Cy", "J-Pilot"}, 1},
        {"alone", false, {"J-Pilot"}, 0},
    };
    for (const Case& c : cases) {
        TestApplication();
        HandheldHome home;
        HandheldDesktop desktop(
            UsersDatBuilder().Add(1, "Ann", "A").Add(2, "Bob", "B").Add(3, "Cy", "C").Bytes(),
            "Bob");
        TestWorkspace t;
        // The third argument brings J-Pilot into the list; the fixture leaves it out and gets the
        // three desktop users only.
        t.ws.UserData = std::make_unique<TUserData>(
            t.platform, c.desktop ? desktop.RegistryFile() : desktop.folder.File("none"), home.env);
        t.ws.document.SetName("Parts");
        TPropertiesForm form(t.ws);
        form.show();
        QStringList items;
        for (int i = 0; i < form.CB_User->count(); ++i) {
            items << form.CB_User->itemText(i);
        }
        EXPECT_EQ(items, c.items) << c.what;
        EXPECT_TRUE(form.CB_User->isEnabled()) << c.what;
        EXPECT_EQ(form.CB_User->currentIndex(), c.picked) << c.what;
        // J-Pilot is the last entry in both cases: position 3 of four, or position 0 when alone.
        // The box position is also the user index that OK stores.
        form.CB_User->setCurrentIndex(static_cast<int>(c.items.size()) - 1);
        form.B_OK->click();
        EXPECT_TRUE(t.ws.UserData->IsJPilot(t.ws.InstallUser)) << c.what;
        form.hide();
    }
}

TEST(PropertiesForm, WithoutUsersTheBoxStaysDisabledAndOkPicksNone) {
    PropertiesFixture f(false);
    // Nothing can be picked from an empty list, yet this does not hold OK back: it stores -1 and
    // accepts.
    f.Ok("Parts");
    EXPECT_FALSE(f.form.CB_User->isEnabled());
    EXPECT_EQ(f.form.CB_User->count(), 0);
    EXPECT_EQ(f.form.CB_User->currentText(), "Not available");
    EXPECT_EQ(f.t.ws.InstallUser, -1);
    EXPECT_EQ(f.form.result(), QDialog::Accepted);
}

TEST(PropertiesForm, OkAcceptsOneTo31CharactersAndAlwaysMarksTheTableModified) {
    struct Case {
        std::string typed;
        bool accepted;
    };
    const Case cases[] = {
        {"Parts", true}, // unchanged
        {std::string(31, 'n'), true},
        {"   ", true}, // blanks only, stored as typed
        {std::string(32, 'n'), false},
        {"", false},
    };
    for (const Case& c : cases) {
        // Every case gets its own fixture, because the modified flag, the name and the messages of
        // one case would spoil the next.
        PropertiesFixture f;
        f.Ok(c.typed);
        if (c.accepted) {
            EXPECT_TRUE(f.t.platform.messages.empty()) << c.typed;
            EXPECT_EQ(f.t.ws.document.Name(), c.typed);
            // Holds for the unchanged name as well: OK marks the table without comparing old and
            // new.
            EXPECT_TRUE(f.t.ws.document.Modified()) << c.typed;
            EXPECT_FALSE(f.form.isVisible()) << c.typed;
        } else {
            ASSERT_EQ(f.t.platform.messages.size(), 1u) << c.typed;
            EXPECT_EQ(f.t.platform.messages[0].text, NameWarning);
            EXPECT_EQ(f.t.platform.messages[0].caption, "Warning");
            EXPECT_EQ(f.t.platform.messages[0].flags, MB_ICONWARNING | MB_OK);
            // A refused name leaves the document untouched, while the typed text stays in the
            // field for correction.
            EXPECT_EQ(f.t.ws.document.Name(), "Parts");
            EXPECT_FALSE(f.t.ws.document.Modified());
            EXPECT_TRUE(f.form.isVisible()) << c.typed; // the dialog stays open
            EXPECT_EQ(f.form.E_Name->text(), ToQString(c.typed));
        }
    }
}

TEST(PropertiesForm, OkTakesThePickedUserAndNextShowingPicksTheLastHotSyncUserAgain) {
    PropertiesFixture f;
    f.form.show();
    f.form.CB_User->setCurrentIndex(2);
    f.form.B_OK->click();
    EXPECT_EQ(f.t.ws.InstallUser, 2);

    f.form.show();
    EXPECT_EQ(f.form.CB_User->currentIndex(), 1);
    // OK without touching the box still writes the preselected user, so the earlier choice of Cy
    // (2) is replaced by Bob (1).
    f.form.B_OK->click();
    EXPECT_EQ(f.t.ws.InstallUser, 1);

    f.form.show();
    // In Qt this changes only the text and leaves the current index alone, so the -1 shows that OK
    // takes account of the text.
    f.form.CB_User->setEditText("Somebody else"); // typed over: no item is picked
    f.form.B_OK->click();
    EXPECT_EQ(f.t.ws.InstallUser, -1);
}

TEST(PropertiesForm, CancelChangesNothingButKeepsTheCheckBox) {
    PropertiesFixture f;
    f.form.show();
    f.form.E_Name->setText("Renamed");
    f.form.CB_User->setCurrentIndex(2);
    f.form.CB_BackSyn->setChecked(false);
    f.form.B_Cancel->click();
    EXPECT_FALSE(f.form.isVisible());
    EXPECT_EQ(f.t.ws.document.Name(), "Parts");
    // Still Bob, as the fixture set it, although Cy was picked in the box.
    EXPECT_EQ(f.t.ws.InstallUser, 1);
    EXPECT_FALSE(f.t.ws.document.Modified());

    f.form.show();
    EXPECT_EQ(f.form.E_Name->text(), "Parts");
    // The check box belongs to the form and is not refilled by showing, so the cleared state
    // survives both the Cancel and the second showing.
    EXPECT_FALSE(f.form.BackupAtHotsync());
    f.form.close(); // the title bar's close box is a Cancel too
    EXPECT_EQ(f.form.result(), QDialog::Rejected);
    EXPECT_FALSE(f.t.ws.document.Modified());
}

TEST(PropertiesForm, EnterPressesOnlyAFocusedButtonAndEscDoesNothing) {
    PropertiesFixture f;
    f.form.show();
    f.form.E_Name->setFocus();
    f.Key(f.form.E_Name, Qt::Key_Return);
    f.Key(f.form.E_Name, Qt::Key_Escape);
    // Goes to the inner line edit, where typing lands. By Qt's default, Enter there adds a text
    // that the list lacks.
    f.Key(f.form.CB_User->lineEdit(), Qt::Key_Return);
    // One check covers all three presses. Escape matters most, since a plain QDialog would close
    // on it.
    EXPECT_TRUE(f.form.isVisible());
    EXPECT_EQ(f.form.CB_User->count(), 3); // Enter added nothing to the list

    f.form.B_OK->setFocus();
    // Return works here although autoDefault is off, because the button itself has the focus.
    f.Key(f.form.B_OK, Qt::Key_Return);
    EXPECT_FALSE(f.form.isVisible());
    EXPECT_EQ(f.form.result(), QDialog::Accepted);
    EXPECT_TRUE(f.t.ws.document.Modified());

    f.form.show(); // the focus comes back where it was
    EXPECT_EQ(f.form.focusWidget(), f.form.B_OK);
}
