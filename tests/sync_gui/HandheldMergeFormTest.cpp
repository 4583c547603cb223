// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/GridMarks.h"
#include "app/ui/LiveNotice.h"
#include "app/ui/StringGridView.h"
#include "app/ui/TMainForm.h"
#include "platform/MessageText.h"
#include "sync/HandheldBackups.h"
#include "sync/commands/TUserData.h"
#include "sync/ui/TCompareForm.h"

#include "support/HandheldHome.h"
#include "support/PdbBuilder.h"
#include "support/QtTestApp.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <chrono>
#include <cstdlib>
#include <filesystem>

using namespace tabrix;

namespace fs = std::filesystem;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Drives the main window through installing, merging and comparing a table, and reads the outcome
// from the grid, the marks, the status panel, the undo history and the files on disk. The fixture
// lays out three versions of one table, so that a merge has a base against which to judge both
// sides. A test first scripts the answer to a question or file dialog it expects, because
// triggering an action runs through to the end, then triggers the action and checks the compare
// form.
std::string Database(const Rows& records) {
    return PdbBuilder::Table({"Part", "Qty"}, {}, records).Name("parts").Build();
}

// The main window over a home where J-Pilot is set up: the table tables/parts.pdb (bolt 12,
// nut 45) is open; the base of the last install (bolt 12, nut 40) and the handheld's copy
// (bolt 15, nut 50) lie where Install finds them.
class HandheldMergeForm : public ::testing::Test {
  protected:
    HandheldMergeForm() {
        TestApplication();
        setenv("XDG_CONFIG_HOME", home.folder.File("config").c_str(), 1);
        home.SetProcessEnvironment();
        fs::create_directories(home.folder.File("tables"));
        WriteFileBytes(TablePath(), Database({{"bolt", "12"}, {"nut", "45"}}));
        Place(BasePath(), {{"bolt", "12"}, {"nut", "40"}}, std::chrono::hours(2));
        Place(CopyPath(), {{"bolt", "15"}, {"nut", "50"}}, std::chrono::hours(1));
        form = std::make_unique<TMainForm>(t.ws);
        form->show();
        t.platform.messages.clear();
        form->OpenFileByPath(QString::fromStdString(TablePath()));
    }
    void SetUp() override {
        ASSERT_TRUE(t.ws.document.IsOpen());
        ASSERT_EQ(t.ws.InstallUser, t.ws.UserData->JPilotIndex());
    }
    ~HandheldMergeForm() override { form.reset(); }

    static void Place(const std::string& path, const Rows& records, std::chrono::hours age) {
        fs::create_directories(fs::path(path).parent_path());
        WriteFileBytes(path, Database(records));
        // The time is set after the writing, which would otherwise stamp the file with the
        // present.
        fs::last_write_time(path, fs::file_time_type::clock::now() - age);
    }
    std::string TablePath() const { return home.folder.File("tables/parts.pdb"); }
    std::string BasePath() const { return home.folder.File("data/Tabrix-PC/installed/parts.pdb"); }
    std::string CopyPath() const { return home.JPilotFolder() + "/backup/parts.pdb"; }
    // A missing or hidden panel gives a null string, which Qt treats as equal to "", so tests can
    // compare with "" for no count shown.
    QString StatusCount() const {
        auto* panel = form->findChild<QLabel*>("DiffPanel");
        return panel && panel->isVisible() ? panel->text() : QString();
    }

    HandheldHome home;
    TestWorkspace t;
    std::unique_ptr<TMainForm> form;
};

TEST_F(HandheldMergeForm, InstallAsksAndCancelWritesNothing) {
    t.platform.answers.push_back(IDCANCEL);
    form->Action("Install1")->trigger();
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].flags, MB_YESNOCANCEL | MB_ICONWARNING);
    // Counted against the base: bolt went from 12 to 15 and nut from 40 to 50.
    EXPECT_NE(t.platform.messages[0].text.find("2 records changed on the handheld"),
              std::string::npos)
        << t.platform.messages[0].text;
    EXPECT_FALSE(fs::exists(home.InstallList()));
    EXPECT_FALSE(fs::exists(home.CopyFolder()));
    EXPECT_FALSE(form->CompareForm()->isVisible());
}

TEST_F(HandheldMergeForm, MergeFirstShowsTheConflictAndSettlesItAsOneUndoStep) {
    // Yes to the install question means merging first.
    t.platform.answers.push_back(IDYES);
    form->Action("Install1")->trigger();
    EXPECT_FALSE(fs::exists(home.InstallList())); // merging installs nothing

    TCompareForm* view = form->CompareForm();
    ASSERT_TRUE(view->isVisible());
    ASSERT_TRUE(view->Merging());
    EXPECT_EQ(view->DifferenceCount(), 1u);
    EXPECT_EQ(StatusCount(), "1 of 1 conflicts open");
    // Bolt changed only on the handheld (12 to 15), so its value is taken over. Nut changed on
    // both sides (40 to 45 here, to 50 there), so the table keeps 45 until the conflict is
    // settled.
    EXPECT_EQ(TableCells(t.ws), (Rows{{"Part", "Qty"}, {"bolt", "15"}, {"nut", "45"}}));
    // Row 0 holds the headings and column 0 is not a field, so 2, 2 is the Qty of nut.
    EXPECT_EQ(view->Marks().Cell(2, 2), GridMarks::Kind::Conflict);
    // The conflict is the current entry, and the grid's cursor stands on it.
    EXPECT_EQ(t.ws.document.Grid().Row(), 2);
    EXPECT_EQ(t.ws.document.Grid().Col(), 2);
    EXPECT_TRUE(t.ws.document.Modified());

    view->B_UseHandheld->click();
    EXPECT_EQ(TableCells(t.ws), (Rows{{"Part", "Qty"}, {"bolt", "15"}, {"nut", "50"}}));
    // A settled conflict stays in the total; only the open count drops from 1 to 0.
    EXPECT_EQ(StatusCount(), "0 of 1 conflicts open");
    EXPECT_EQ(view->Marks().Cell(2, 2), GridMarks::Kind::Changed);
    // The values merged at the start and the choice made by the button share one undo step, so a
    // single Undo below takes back both bolt and nut.
    EXPECT_EQ(t.ws.document.History().UndoCount(), 1u);

    // Closing removes the marks and the count but keeps the merged values, still unsaved, in the
    // table.
    form->Action("CloseCompare1")->trigger();
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(view->Marks().Cell(2, 2), GridMarks::Kind::None);
    EXPECT_EQ(StatusCount(), "");
    // Not saved by the merge.
    EXPECT_EQ(ReadFileBytes(TablePath()), Database({{"bolt", "12"}, {"nut", "45"}}));

    form->Action("Undo1")->trigger();
    EXPECT_EQ(TableCells(t.ws), (Rows{{"Part", "Qty"}, {"bolt", "12"}, {"nut", "45"}}));
}

TEST_F(HandheldMergeForm, TheConflictsAreReachedAndSettledByKeysAlone) {
    std::vector<std::string> told;
    QObject::connect(&LiveNotice::Of(*form->statusBar()), &LiveNotice::announced,
                     [&](const QString& text) { told.push_back(text.toStdString()); });
    QApplication::setActiveWindow(form.get());
    t.platform.answers.push_back(IDYES);
    form->Action("Install1")->trigger(); // merge first
    TCompareForm* view = form->CompareForm();
    ASSERT_TRUE(view->Merging());
    EXPECT_EQ(told, std::vector<std::string>{"1 of 1 conflicts open"});
    // F6 takes the keys from the grid to the list of conflicts, which says what it holds.
    form->StringGrid()->setFocus();
    QTest::keyClick(form->StringGrid(), Qt::Key_F6);
    ASSERT_EQ(QApplication::focusWidget(), view->L_Differences);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view->L_Differences);
    EXPECT_EQ(list->text(QAccessible::Name).toStdString(), "Conflicts");
    // Tab reaches the handheld's button; Space settles the conflict with it.
    for (int i = 0; i < 8 && QApplication::focusWidget() != view->B_UseHandheld; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), view->B_UseHandheld);
    QTest::keyClick(view->B_UseHandheld, Qt::Key_Space);
    EXPECT_EQ(TableCells(t.ws), (Rows{{"Part", "Qty"}, {"bolt", "15"}, {"nut", "50"}}));
    EXPECT_EQ(told.back(), "0 of 1 conflicts open");
    // Esc goes back to the grid with the merge still showing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), form->StringGrid());
    EXPECT_TRUE(view->isVisible());
}

TEST_F(HandheldMergeForm, CompareWithMarksTheDifferencesAndF7GoesThroughThem) {
    const std::string other = home.folder.File("tables/other.pdb");
    WriteFileBytes(other, Database({{"bolt", "12"}, {"nut", "40"}, {"washer", "9"}}));
    t.platform.dialogAnswers.push_back({other});
    form->Action("Compare1")->trigger();

    TCompareForm* view = form->CompareForm();
    ASSERT_TRUE(view->isVisible());
    EXPECT_FALSE(view->Merging());
    // nut: 45 here, 40 there; washer only there.
    EXPECT_EQ(view->DifferenceCount(), 2u);
    EXPECT_EQ(StatusCount(), "2 differences");
    EXPECT_EQ(view->Marks().Cell(2, 2), GridMarks::Kind::Changed);
    EXPECT_TRUE(view->Marks().MissingAbove(3));
    EXPECT_EQ(t.ws.document.Grid().Row(), 2); // the first difference

    EXPECT_TRUE(form->Action("NextDifference1")->isEnabled());
    EXPECT_EQ(form->Action("NextDifference1")->shortcut(), QKeySequence(Qt::Key_F7));
    EXPECT_EQ(form->Action("PreviousDifference1")->shortcut(),
              QKeySequence(Qt::SHIFT | Qt::Key_F7));
    form->Action("NextDifference1")->trigger();
    EXPECT_EQ(view->L_Differences->currentIndex().row(), 1);
    form->Action("PreviousDifference1")->trigger();
    EXPECT_EQ(view->L_Differences->currentIndex().row(), 0);
    // Moving the cursor changes nothing the comparison has to follow.
    EXPECT_FALSE(view->FollowPending());

    // The table stays editable, and the comparison follows once the edits pause.
    t.ws.document.Grid().SetCell(2, 2, "40");
    EXPECT_TRUE(view->FollowPending());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !view->FollowPending(); }, 10000));
    EXPECT_EQ(view->DifferenceCount(), 1u);
    EXPECT_EQ(view->Marks().Cell(2, 2), GridMarks::Kind::None);

    form->Action("CloseCompare1")->trigger();
    EXPECT_FALSE(view->isVisible());
    EXPECT_FALSE(view->Marks().MissingAbove(3));
    EXPECT_FALSE(form->Action("NextDifference1")->isEnabled());
}

} // namespace

namespace {

TEST_F(HandheldMergeForm, MergeHandheldsCopyMergesWithoutInstalling) {
    ASSERT_TRUE(form->Action("MergeHandheld1")->isEnabled());
    form->Action("MergeHandheld1")->trigger();
    EXPECT_TRUE(t.platform.messages.empty());
    ASSERT_TRUE(form->CompareForm()->Merging());
    EXPECT_EQ(TableCells(t.ws), (Rows{{"Part", "Qty"}, {"bolt", "15"}, {"nut", "45"}}));
    EXPECT_FALSE(fs::exists(home.InstallList()));

    // Without a copy of the table's name there is nothing to merge, and it says where it
    // looked.
    form->Action("CloseCompare1")->trigger();
    fs::remove(CopyPath());
    form->Action("MergeHandheld1")->trigger();
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_NE(t.platform.messages[0].text.find("No copy of \"parts\" from the handheld was found "
                                               "in:\r" +
                                               home.JPilotFolder() + "/backup"),
              std::string::npos)
        << t.platform.messages[0].text;
    EXPECT_FALSE(form->CompareForm()->isVisible());

    // The name shows in the table's page (Привет in Windows-1251), the folder as UTF-8.
    t.ws.document.SetName("\xCF\xF0\xE8\xE2\xE5\xF2");
    t.ws.document.SetPage(*CodePage::Named("cp1251"));
    form->Action("MergeHandheld1")->trigger();
    ASSERT_EQ(t.platform.messages.size(), 2u);
    EXPECT_EQ(MessageToUtf8(t.platform.messages[1].text)
                  .rfind("No copy of \"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\" from", 0),
              0u)
        << t.platform.messages[1].text;
}

} // namespace

namespace {

// What Install says through the main window when the guard cannot look where it should.
TEST_F(HandheldMergeForm, InstallRefusesToGuardNowhere) {
    const std::string loop = home.JPilotFolder() + "/backup/loop.pdb";
    const struct {
        const char* what;
        std::string pilotBackup; // TABRIX_PILOT_BACKUP, "-" for unset
        bool unreadableCopy;
        unsigned flags;
        std::string text; // a part of the only message
    } cases[] = {
        {"a missing folder in the environment", home.folder.File("pilto"), false,
         MB_ICONERROR | MB_OK,
         "TABRIX_PILOT_BACKUP: the backup folder \"" + home.folder.File("pilto") +
             "\" cannot be used: No such file or directory."},
        {"an empty value", "", false, MB_ICONERROR | MB_OK, "no folder is named"},
        {"an unreadable copy", "-", true, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2,
         "cannot read the handheld's copy " + loop + ": Too many levels of symbolic links"},
    };
    for (const auto& c : cases) {
        if (c.pilotBackup != "-") {
            setenv(PilotBackupVariable, c.pilotBackup.c_str(), 1);
        }
        if (c.unreadableCopy) {
            fs::create_symlink("loop.pdb", loop);
        }
        t.platform.messages.clear();
        t.platform.answers.push_back(IDNO);
        form->Action("Install1")->trigger();
        unsetenv(PilotBackupVariable);
        fs::remove(loop);
        ASSERT_EQ(t.platform.messages.size(), 1u) << c.what;
        EXPECT_EQ(t.platform.messages[0].flags, c.flags) << c.what;
        EXPECT_NE(t.platform.messages[0].text.find(c.text), std::string::npos)
            << c.what << ": " << t.platform.messages[0].text;
        EXPECT_FALSE(fs::exists(home.InstallList())) << c.what;
        EXPECT_FALSE(form->CompareForm()->isVisible()) << c.what;
        t.platform.answers.clear();
    }
}

} // namespace

namespace {

// The handheld's copy of an interrupted backup, cut within its last record: Install and
// Merge Handheld's Copy say it is damaged and do nothing unless told to.
TEST_F(HandheldMergeForm, ADamagedCopyIsNeverMergedOrInstalledUnasked) {
    const std::string cut = Database({{"bolt", "15"}, {"nut", "50"}});
    WriteFileBytes(CopyPath(), cut.substr(0, cut.size() - 3));
    const struct {
        const char* what;
        const char* action;
        int answer;
        std::string text; // a part of the only question
        bool merging;
    } cases[] = {
        {"install, declined", "Install1", IDNO,
         ") is damaged: the file ends early: record 2 is cut at its end.", false},
        {"merge, declined", "MergeHandheld1", IDNO,
         "is damaged: the file ends early: record 2 is cut at its end. Whatever it lacks would "
         "count as removed on the handheld.",
         false},
        {"merge, accepted", "MergeHandheld1", IDYES, "Merge what it holds anyway?", true},
    };
    for (const auto& c : cases) {
        t.platform.messages.clear();
        t.platform.answers = {c.answer};
        form->Action(c.action)->trigger();
        ASSERT_GE(t.platform.messages.size(), 1u) << c.what;
        EXPECT_EQ(t.platform.messages[0].flags, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2)
            << c.what;
        EXPECT_NE(t.platform.messages[0].text.find(c.text), std::string::npos)
            << c.what << ": " << t.platform.messages[0].text;
        EXPECT_EQ(form->CompareForm()->isVisible() && form->CompareForm()->Merging(), c.merging)
            << c.what;
        EXPECT_FALSE(fs::exists(home.InstallList())) << c.what;
    }
}

} // namespace

namespace {

// "Merge first", the conflict settled: installing the merged table asks nothing again.
TEST_F(HandheldMergeForm, AfterMergeFirstTheMergedTableInstallsUnasked) {
    for (const int settle : {IDYES, IDNO}) { // the handheld's side, then the desktop's
        t.platform.messages.clear();
        t.platform.answers = {IDYES};
        form->Action("Install1")->trigger();
        ASSERT_TRUE(form->CompareForm()->Merging());
        (settle == IDYES ? form->CompareForm()->B_UseHandheld : form->CompareForm()->B_UseDesktop)
            ->click();
        form->Action("CloseCompare1")->trigger();
        t.platform.messages.clear();
        t.platform.answers.clear();
        form->Action("Install1")->trigger();
        ASSERT_FALSE(t.platform.messages.empty());
        EXPECT_EQ(t.platform.messages[0].text, "The Database is saved and ready for Hotsync.")
            << settle << ": " << t.platform.messages[0].text;
        EXPECT_TRUE(fs::exists(home.InstallList()));
        // Back to the table before the merge, and to the base before that install.
        fs::remove(home.InstallList());
        Place(BasePath(), {{"bolt", "12"}, {"nut", "40"}}, std::chrono::hours(2));
        form->Action("Undo1")->trigger();
    }
}

// The backup folder still holds the handheld's copy of before the last install: neither
// Merge Handheld's Copy nor Install takes it for the handheld's changes.
TEST_F(HandheldMergeForm, AStaleCopyIsNothingToMerge) {
    // The copy equals the base before the last one, and is dated after every install.
    Place(BasePath() + ".1", {{"bolt", "15"}, {"nut", "50"}}, std::chrono::hours(3));
    fs::last_write_time(CopyPath(), fs::file_time_type::clock::now() + std::chrono::minutes(5));
    form->Action("MergeHandheld1")->trigger();
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].text,
              "The handheld's copy is older than the table last installed; nothing to "
              "merge.\r(" +
                  CopyPath() + ")");
    EXPECT_FALSE(form->CompareForm()->isVisible());
    EXPECT_EQ(TableCells(t.ws), (Rows{{"Part", "Qty"}, {"bolt", "12"}, {"nut", "45"}}));

    t.platform.messages.clear();
    form->Action("Install1")->trigger();
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].text, "The Database is saved and ready for Hotsync.");
}

} // namespace

namespace {

// A record the handheld removed and the desktop changed: the list says what each side did.
TEST_F(HandheldMergeForm, ARemovalAgainstAChangeNamesWhatEachSideDid) {
    Place(CopyPath(), {{"bolt", "12"}}, std::chrono::hours(1));
    form->Action("MergeHandheld1")->trigger();
    TCompareForm* view = form->CompareForm();
    ASSERT_TRUE(view->Merging());
    ASSERT_EQ(view->L_Differences->model()->rowCount(), 1);
    EXPECT_EQ(view->L_Differences->model()->index(0, 0).data().toString(),
              QString::fromUtf8(
                  "0002 desktop: changed Qty \u201C40\u201D \u2192 \u201C45\u201D; handheld: "
                  "removed"));
}

} // namespace

namespace {

// A cell longer than a database stores, read from a file: Save and Install write it cut,
// and the status line says so with the count.
TEST_F(HandheldMergeForm, WhatAWriteCutsShowsInTheStatusLine) {
    const std::string longPath = home.folder.File("tables/long.pdb");
    WriteFileBytes(longPath, PdbBuilder::Table({"Part", "Qty"}, {}, {{std::string(5000, 'x'), "1"}})
                                 .Name("long")
                                 .Build());
    form->OpenFileByPath(QString::fromStdString(longPath));
    for (const char* action : {"Save1", "Install1"}) {
        auto* notice = form->findChild<QLabel*>("Panel3");
        ASSERT_NE(notice, nullptr);
        notice->clear();
        t.platform.messages.clear();
        form->Action(action)->trigger();
        EXPECT_EQ(notice->text().toStdString(),
                  "1 cell was longer than 1000 bytes and was cut to 1000 (the first in record 1, "
                  "field 1) in the file written")
            << action;
    }
}

} // namespace

namespace {

// The handheld and the desktop changed the same cell, and nothing else changed: Install
// asks, since installing would lose the handheld's text; once the conflict is settled in a
// merge, the install asks nothing.
TEST_F(HandheldMergeForm, AConflictNobodySawIsAskedAboutOnce) {
    Place(CopyPath(), {{"bolt", "12"}, {"nut", "50"}}, std::chrono::hours(1));
    t.platform.answers = {IDYES};
    form->Action("Install1")->trigger();
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_NE(t.platform.messages[0].text.find("1 record changed on the handheld"),
              std::string::npos)
        << t.platform.messages[0].text;
    ASSERT_TRUE(form->CompareForm()->Merging());
    form->CompareForm()->B_UseDesktop->click();
    form->Action("CloseCompare1")->trigger();
    t.platform.messages.clear();
    form->Action("Install1")->trigger();
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].text, "The Database is saved and ready for Hotsync.");
}

} // namespace

namespace {

// A file of a backup folder that cannot be read may be a newer copy: Merge Handheld's Copy
// says so and merges only when told.
TEST_F(HandheldMergeForm, MergeHandheldsCopySaysWhatItCouldNotLookAt) {
    const std::string loop = home.JPilotFolder() + "/backup/loop.pdb";
    fs::create_symlink("loop.pdb", loop);
    for (const int answer : {IDNO, IDYES}) {
        t.platform.messages.clear();
        t.platform.answers = {answer};
        form->Action("MergeHandheld1")->trigger();
        ASSERT_GE(t.platform.messages.size(), 1u);
        EXPECT_NE(t.platform.messages[0].text.find("cannot read the handheld's copy " + loop +
                                                   ": Too many levels of symbolic links\r\rMerge "
                                                   "the newest copy that could be read anyway?"),
                  std::string::npos)
            << t.platform.messages[0].text;
        EXPECT_EQ(form->CompareForm()->isVisible(), answer == IDYES);
    }
}

} // namespace
