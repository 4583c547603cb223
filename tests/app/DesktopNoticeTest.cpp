// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DesktopNotice.h"
#include "app/SettingsFile.h"
#include "sync/commands/TUserData.h"

#include "support/CaseNames.h"
#include "support/HandheldHome.h"
#include "support/ScriptedPlatform.h"
#include "support/UsersDatBuilder.h"

#include <gtest/gtest.h>

using namespace tabrix;

namespace {

// Checks when the notice about missing desktop software appears at program start, using a scripted
// platform that collects the messages. The parameterized test combines a registry file and a
// J-Pilot folder, each present or absent, and runs two starts per case over one settings file. The
// last test checks that showing the notice leaves the recent files in that settings file alone.
const std::string NotInstalled = "The PalmPilot Desktop software is not correctly installed.\r"
                                 "Nevertheless you can use Tabrix-PC without problems.";

} // namespace

namespace {

struct NoticeCase {
    const char* name;
    bool registryFile;
    bool jpilotFolder;
    // Its length also sets how many starts the test runs.
    std::vector<std::size_t> messagesPerStart; // at the first and the second start
};

class DesktopNoticeAtStart : public testing::TestWithParam<NoticeCase> {};

} // namespace

TEST_P(DesktopNoticeAtStart, OnlyWithoutRegistryFileAndJPilotAndOnlyAtTheFirstStart) {
    const NoticeCase& c = GetParam();
    HandheldHome home(c.jpilotFolder);
    HandheldDesktop desktop(UsersDatBuilder().Add(1, "Ann", "A").Bytes(), "Ann");
    // Without the registry file, the path names a file that the test does not create.
    const std::string registry =
        c.registryFile ? desktop.RegistryFile() : desktop.folder.File("none.reg");
    const std::string ini = home.folder.File("config/Tabrix_PC.ini");
    // Each start gets a new workspace, while the folders and the settings file path stay the same.
    // For {1, 0} the second start must therefore learn from what is on disk that the notice was
    // already shown.
    for (const std::size_t expected : c.messagesPerStart) {
        TestWorkspace t;
        t.ws.UserData = std::make_unique<TUserData>(t.platform, registry, home.env);
        ShowMissingDesktopNotice(t.ws, ini);
        // An assertion that stops the test, since messages[0] is read below.
        ASSERT_EQ(t.platform.messages.size(), expected);
        if (expected) {
            EXPECT_EQ(t.platform.messages[0].text, NotInstalled);
            EXPECT_EQ(t.platform.messages[0].caption, "Tabrix-PC");
            EXPECT_EQ(t.platform.messages[0].flags, MB_ICONERROR | MB_OK);
            EXPECT_EQ(t.platform.messages[0].owner, MessageOwner::None);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    DesktopNotice, DesktopNoticeAtStart,
    testing::Values(NoticeCase{"neither: the first start only", false, false, {1, 0}},
                    NoticeCase{"registry file", true, false, {0, 0}},
                    NoticeCase{"J-Pilot's folder", false, true, {0, 0}},
                    NoticeCase{"both", true, true, {0, 0}}),
    ByCaseName{});

TEST(DesktopNotice, KeepsTheRecentFilesInTheSettingsFile) {
    HandheldHome home(false);
    const std::string ini = home.folder.File("Tabrix_PC.ini");
    WriteFileBytes(ini, "[Files]\r\nFile1=/data/a.pdb\r\n");
    TestWorkspace t;
    t.ws.UserData = std::make_unique<TUserData>(t.platform, home.folder.File("none.reg"), home.env);
    ShowMissingDesktopNotice(t.ws, ini);
    // One message shows that the notice really appeared, so the entry below survived that path and
    // not a start that did nothing.
    EXPECT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(ReadProfileString(ini, "Files", "File1"), "/data/a.pdb");
}
