// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/LiveNotice.h"
#include "app/ui/TMainForm.h"
#include "sync/commands/TUserData.h"
#include "sync/ui/THotSyncForm.h"

#include "support/HandheldHome.h"
#include "support/PdbBuilder.h"
#include "support/QtTestApp.h"
#include "support/ScriptedPlatform.h"
#include "support/SimulatedHandheld.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>

#include <algorithm>
#include <chrono>
#include <filesystem>

using namespace tabrix;

namespace fs = std::filesystem;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Runs whole syncs between the HotSync window and a simulated handheld, and checks what the user
// sees and which files are left behind. The fixture prepares a home folder with a table and an
// equal installed base, then opens the main window on that table. Each test fills a simulated
// handheld with databases and passes it to Sync, which opens the window if needed, connects over
// the loopback and waits for the end. The results are then read from the window's summary list,
// the table's cells and the queue folder. The window and home folder last for the whole test, so
// several syncs in a row build on each other.
std::string Database(const Rows& records) {
    return PdbBuilder::Table({"Part", "Qty"}, {}, records).Name("parts").Build();
}

// The main window with the table tables/parts.pdb open (bolt 12, nut 40), as it was
// installed last (its base); the HotSync window listens on a port of the loopback the
// system picks, for the handheld user Pat.
class HotSyncFormTest : public ::testing::Test {
  protected:
    HotSyncFormTest() {
        TestApplication();
        setenv("XDG_CONFIG_HOME", home.folder.File("config").c_str(), 1);
        home.SetProcessEnvironment();
        fs::create_directories(home.folder.File("tables"));
        WriteFileBytes(TablePath(), Database({{"bolt", "12"}, {"nut", "40"}}));
        fs::create_directories(home.folder.File("data/Tabrix-PC/installed"));
        WriteFileBytes(BasePath(), Database({{"bolt", "12"}, {"nut", "40"}}));
        // Dated two hours back, so that whatever a test writes or fetches now is newer than the
        // base.
        fs::last_write_time(BasePath(), fs::file_time_type::clock::now() - std::chrono::hours(2));
        form = std::make_unique<TMainForm>(t.ws);
        form->show();
        form->OpenFileByPath(QString::fromStdString(TablePath()));
    }
    // Destroys the window while the workspace it was built on still exists. Declaring form after
    // home and t gives the same order, so keep it last.
    ~HotSyncFormTest() override { form.reset(); }

    std::string TablePath() const { return home.folder.File("tables/parts.pdb"); }
    std::string BasePath() const { return home.folder.File("data/Tabrix-PC/installed/parts.pdb"); }
    // The folder is named after the user, so "Pat" here has to match the name Sync enters in
    // CB_User.
    std::string QueuePath() const {
        return home.folder.File("data/Tabrix-PC/hotsync-queue/Pat/parts.pdb");
    }

    // Opens the window (the first time) and lets `handheld` sync with it.
    THotSyncForm* Sync(SimulatedHandheld& handheld) {
        THotSyncForm* window = form->HotSyncForm();
        if (!window->isVisible()) {
            form->HotSync1Click();
            // Port 0 lets the system pick a free port, which is why the handheld is given
            // ListeningPort() and not a fixed number. A window that is already open keeps its port
            // and user for the next sync.
            window->E_Port->setValue(0);
            window->CB_User->setEditText("Pat");
        }
        QCoreApplication::processEvents(); // the window starts listening once it is up
        EXPECT_NE(window->ListeningPort(), 0) << window->L_Status->text().toStdString();
        EXPECT_EQ(window->L_Warning->text(), QString());
        // The spy has to exist before the handheld connects, or a quick sync could finish unseen.
        // Its wait runs the event loop for up to 30 seconds. A timeout is recorded as a failure
        // but does not leave the function, so the handheld is still joined.
        QSignalSpy finished(window, &THotSyncForm::syncFinished);
        handheld.Connect(window->ListeningPort());
        EXPECT_TRUE(finished.wait(30000));
        handheld.Join();
        return window;
    }
    // Keeps the order of the list, so an index in the result is also a row of LB_Summary.
    static std::vector<std::string> Summary(const THotSyncForm* window) {
        std::vector<std::string> lines;
        for (int i = 0; i < window->LB_Summary->count(); ++i) {
            lines.push_back(window->LB_Summary->item(i)->text().toStdString());
        }
        return lines;
    }
    // Finds the first line that equals the text exactly. A missing line is a failure in itself,
    // but not a fatal one: the caller goes on with -1.
    static int Line(const THotSyncForm* window, const std::string& text) {
        const std::vector<std::string> lines = Summary(window);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i] == text) {
                return static_cast<int>(i);
            }
        }
        ADD_FAILURE() << "no line \"" << text << "\"";
        return -1;
    }

    HandheldHome home;
    TestWorkspace t;
    std::unique_ptr<TMainForm> form;
};

TEST_F(HotSyncFormTest, FetchMergeInstallThroughTheQueueAndSeeNoChange) {
    // The handheld changed bolt's quantity since the install.
    SimulatedHandheld first;
    // Against the base, bolt went from 12 to 15 and nut is still 40, hence the one changed record
    // in the summary.
    first.databases.push_back(SimDatabase::FromPdb(Database({{"bolt", "15"}, {"nut", "40"}})));
    THotSyncForm* window = Sync(first);
    EXPECT_EQ(window->L_Progress->text(), "The sync is complete.");
    const int changed =
        Line(window, "parts: 1 record changed on the handheld \u2014 Compare / Merge");
    EXPECT_NE(Line(window, "Fetched: parts"), -1);
    // The changed table is chosen at once; another line offers neither button.
    EXPECT_EQ(window->LB_Summary->currentRow(), changed);
    window->LB_Summary->setCurrentRow(0);
    EXPECT_FALSE(window->B_Merge->isEnabled());
    window->LB_Summary->setCurrentRow(changed);
    ASSERT_TRUE(window->B_Merge->isEnabled());
    window->B_Merge->click();
    // No conflict arises: the desktop's bolt still equals the base's 12, so the handheld's 15 is
    // taken.
    EXPECT_EQ(TableCells(t.ws), (Rows{{"Part", "Qty"}, {"bolt", "15"}, {"nut", "40"}}));

    // Installed for Pat through the queue: the entry Install offers since the sync met Pat.
    const int entry = t.ws.UserData->UserCount() - 1;
    ASSERT_TRUE(t.ws.UserData->IsHotSync(entry));
    EXPECT_EQ(t.ws.UserData->UserName(entry), "Pat (Tabrix-PC's HotSync)");
    t.ws.InstallUser = entry;
    t.platform.messages.clear();
    // The merged table holds the handheld's change: Install asks nothing.
    form->Install1Click();
    ASSERT_TRUE(fs::exists(QueuePath())) << ::testing::PrintToString(t.platform.MessageTexts());
    EXPECT_EQ(t.platform.MessageTexts(),
              std::vector<std::string>{"The Database is saved and ready for Hotsync."});

    SimulatedHandheld second;
    // Copied after the first sync has been joined, so the second handheld starts with what the
    // first one ended with.
    second.databases = first.databases;
    Sync(second);
    EXPECT_NE(Line(window, "Installed: parts"), -1);
    // The queued file is gone once it has been installed, so a later sync has nothing left to
    // install.
    EXPECT_FALSE(fs::exists(QueuePath()));

    SimulatedHandheld third;
    // Carries over the databases the second sync installed into. They now match what was
    // installed, so the third sync must report no change.
    third.databases = second.databases;
    Sync(third);
    EXPECT_NE(Line(window, "parts: no change on the handheld"), -1)
        << ::testing::PrintToString(Summary(window));

    // Listening ends with the window.
    window->close();
    EXPECT_EQ(window->ListeningPort(), 0);
}

TEST_F(HotSyncFormTest, ASyncIsToldToAssistiveTechnologyStageByStage) {
    std::vector<std::string> told;
    // Connected before Sync shows the window, since the first notice expected is the one about
    // listening.
    QObject::connect(&LiveNotice::Of(*form->HotSyncForm()), &LiveNotice::announced,
                     [&](const QString& text) { told.push_back(text.toStdString()); });
    SimulatedHandheld handheld;
    handheld.databases.push_back(SimDatabase::FromPdb(Database({{"bolt", "15"}, {"nut", "40"}})));
    Sync(handheld);
    ASSERT_GE(told.size(), 3u);
    // Only the start is compared, because the port number differs from run to run.
    EXPECT_EQ(told.front().rfind("Listening on 127.0.0.1 port ", 0), 0u) << told.front();
    EXPECT_NE(std::find(told.begin(), told.end(), "A handheld connected."), told.end());
    EXPECT_EQ(told.back(), "The sync is complete.");
    // A stage is told once, not at each record it counts.
    EXPECT_EQ(std::adjacent_find(told.begin(), told.end()), told.end());
}

TEST_F(HotSyncFormTest, AnotherUserIsRefusedAndNamed) {
    SimulatedHandheld handheld;
    // Sync enters "Pat" in the window, so this name makes the two sides disagree.
    handheld.userName = "Eve";
    handheld.databases.push_back(SimDatabase::FromPdb(Database({{"bolt", "15"}})));
    THotSyncForm* window = Sync(handheld);
    EXPECT_EQ(window->L_Progress->text(), "The sync did not complete.");
    EXPECT_NE(Line(window, "The sync stopped: the handheld's user is \"Eve\", not \"Pat\": nothing "
                           "was fetched or installed"),
              -1);
    // The refusal must come before anything is stored: not even a folder for Eve may appear.
    EXPECT_FALSE(fs::exists(home.folder.File("data/Tabrix-PC/handheld/Eve")));
}

} // namespace
