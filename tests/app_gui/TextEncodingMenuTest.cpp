// SPDX-License-Identifier: GPL-3.0-or-later
// Tools > Text Encoding through the real main form: the same bytes read in another code
// page, remembered for the file from one session to the next.
#include "app/CodePageSettings.h"
#include "app/RecentFiles.h"
#include "app/ui/StringGridView.h"
#include "app/ui/TMainForm.h"
#include "dbfile/commands/OpenDatabase.h"
#include "support/HandheldHome.h"
#include "support/PdbBuilder.h"
#include "support/QtTestApp.h"
#include "support/ScriptedPlatform.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace tabrix;

namespace {

// Привет and Мир in Windows-1251.
const std::string Privet = "\xCF\xF0\xE8\xE2\xE5\xF2";
const std::string Mir = "\xCC\xE8\xF0";

// Each test writes a table whose field name and cell are raw Windows-1251 bytes, then triggers the
// main form's menu actions and reads the result from the grid and the workspace. A session is a
// TestWorkspace with a form over it; leaving the block and making a second pair stands for a
// restart. The settings folder belongs to the fixture, so both sessions of a test share it, while
// another test starts with an empty one.
class TextEncodingMenu : public ::testing::Test {
  protected:
    TextEncodingMenu() {
        TestApplication();
        // Set before any form is made, so that a session's settings land in the temporary folder;
        // the 1 replaces a value already in the environment.
        setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
        handheld.SetProcessEnvironment();
        file = files.File("russian.pdb");
        WriteFileBytes(file, PdbBuilder::Table({Privet}, {}, {{Mir}}).Name("Ru").Build());
        bytes = ReadFileBytes(file);
    }

    // A main window of a session of its own, as the program starts.
    std::unique_ptr<TMainForm> Start(TestWorkspace& t) {
        auto form = std::make_unique<TMainForm>(t.ws);
        form->show();
        return form;
    }

    // The first record's first cell as the grid displays it; the field name is in the model's
    // header instead.
    QString Shown(TMainForm& form) {
        return form.findChild<StringGridView*>()->model()->index(0, 0).data().toString();
    }

    TempFolder config;
    TempFolder files;
    HandheldHome handheld{false};
    std::string file;
    std::string bytes;
};

} // namespace

TEST_F(TextEncodingMenu, ChoosingAPageReinterpretsTheBytesAndIsRememberedForTheFile) {
    {
        TestWorkspace t;
        auto form = Start(t);
        // With no file loaded it is enough that either the action or its menu is disabled, since a
        // user needs both to reach the page.
        EXPECT_FALSE(form->Action("CodePage1251")->isEnabled() &&
                     form->findChild<QMenu*>("TextEncoding1")->menuAction()->isEnabled());
        LoadDatabaseFile(t.ws, file);
        // The cell's bytes CC E8 F0 read as Windows-1252 are Ì, è and ð.
        EXPECT_EQ(Shown(*form), QString::fromUtf8("\xC3\x8C\xC3\xA8\xC3\xB0"));
        EXPECT_TRUE(form->findChild<QMenu*>("TextEncoding1")->menuAction()->isEnabled());
        // The test never opens the menu, so it sends the signal itself before reading the check
        // mark.
        emit form->findChild<QMenu*>("TextEncoding1")->aboutToShow();
        EXPECT_TRUE(form->Action("CodePage1252")->isChecked());

        form->Action("CodePage1251")->trigger();
        EXPECT_EQ(Shown(*form), QString::fromUtf8("\xD0\x9C\xD0\xB8\xD1\x80"));
        // The field name is reinterpreted along with the cells.
        EXPECT_EQ(form->findChild<StringGridView*>()->model()->headerData(0, Qt::Horizontal),
                  QString::fromUtf8("\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"));
        EXPECT_TRUE(form->Action("CodePage1251")->isChecked());
        EXPECT_FALSE(form->Action("CodePage1252")->isChecked());
        // Not an edit: nothing to save, nothing to undo, the file as it was.
        EXPECT_FALSE(t.ws.document.Modified());
        EXPECT_FALSE(t.ws.document.History().CanUndo());
        EXPECT_TRUE(form->windowTitle().endsWith("[Cyrillic (Windows-1251)]"))
            << form->windowTitle().toStdString();
        EXPECT_EQ(ReadFileBytes(file), bytes);
    }
    // The next session opens the file in the page chosen for it; another file keeps the
    // default.
    TestWorkspace t;
    auto form = Start(t);
    LoadDatabaseFile(t.ws, file);
    EXPECT_EQ(t.ws.document.Page(), *CodePage::Named("cp1251"));
    EXPECT_EQ(Shown(*form), QString::fromUtf8("\xD0\x9C\xD0\xB8\xD1\x80"));
    // The same bytes under another path: getting the default page shows that the choice goes with
    // the path, not the content.
    const std::string other = files.File("other.pdb");
    WriteFileBytes(other, bytes);
    LoadDatabaseFile(t.ws, other);
    EXPECT_TRUE(t.ws.document.Page().IsDefault());
    EXPECT_EQ(form->windowTitle().indexOf("["), -1);
}

TEST_F(TextEncodingMenu, ThePageChosenForOtherTablesIsTheDefaultOfTheNextSession) {
    {
        TestWorkspace t;
        auto form = Start(t);
        LoadDatabaseFile(t.ws, file);
        form->Action("CodePage20866")->trigger();
        emit form->findChild<QMenu*>("TextEncoding1")->aboutToShow();
        // Triggering a disabled action does nothing, so the test stops here instead of failing
        // later on an unchanged default.
        ASSERT_TRUE(form->Action("DefaultTextEncoding1")->isEnabled());
        form->Action("DefaultTextEncoding1")->trigger();
        EXPECT_EQ(t.ws.DefaultPage, *CodePage::Named("koi8-r"));
    }
    TestWorkspace t;
    auto form = Start(t);
    // This path has no choice of its own, so koi8-r can only come from the saved default.
    const std::string other = files.File("other.pdb");
    WriteFileBytes(other, bytes);
    LoadDatabaseFile(t.ws, other);
    EXPECT_EQ(t.ws.document.Page(), *CodePage::Named("koi8-r"));
}

TEST(CodePageSettings, ReadBackWhatWasWrittenAndSkipWhatALineCannotHold) {
    TempFolder folder;
    const std::string ini = folder.File("settings.ini");
    ScriptedPlatform platform;
    Session session(platform.platform);
    session.RememberPage("/a/b.pdb", *CodePage::Named("cp932"));
    // A line break in the path keeps this entry out of the file, yet saving still succeeds and the
    // other entries survive.
    session.RememberPage("/a/line\nbreak.pdb", *CodePage::Named("cp936"));
    // Looked up below as /a/c.pdb: both spellings count as one path.
    session.RememberPage("/a/./c.pdb", *CodePage::Named("cp1250"));
    ASSERT_TRUE(SaveCodePages(session, ini));

    Session next(platform.platform);
    LoadCodePages(next, ini);
    EXPECT_TRUE(next.DefaultPage.IsDefault()); // none chosen: the locale's stays
    EXPECT_FALSE(next.DefaultPageChosen);
    EXPECT_EQ(next.PageFor("/a/c.pdb"), *CodePage::Named("cp1250"));
    EXPECT_EQ(next.PageFor("/a/b.pdb"), *CodePage::Named("cp932"));
    EXPECT_TRUE(next.PageFor("/a/line\nbreak.pdb").IsDefault());
    EXPECT_TRUE(next.PageFor("/a/d.pdb").IsDefault());

    // No more than the most recent choices are kept.
    for (std::size_t i = 0; i < Session::MaxFilePages + 5; ++i) {
        // With the two paths read back, MaxFilePages + 7 distinct paths compete for MaxFilePages
        // places, so /a/b.pdb, older than the whole loop, drops out.
        next.RememberPage("/f" + std::to_string(i), *CodePage::Named("cp1251"));
    }
    EXPECT_EQ(next.FilePages.size(), Session::MaxFilePages);
    EXPECT_TRUE(next.PageFor("/a/b.pdb").IsDefault());
}
