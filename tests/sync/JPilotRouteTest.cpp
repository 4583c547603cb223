// SPDX-License-Identifier: GPL-3.0-or-later
#include "dbfile/DatabaseWriter.h"
#include "sync/InstallCopy.h"
#include "sync/commands/Install.h"
#include "sync/commands/TUserData.h"

#include "support/HandheldHome.h"
#include "support/ScriptedPlatform.h"
#include "support/UsersDatBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace tabrix;

namespace fs = std::filesystem;

namespace {

// Lists the names in index order, so comparing the result also checks where J-Pilot stands among
// the users.
std::vector<std::string> Names(const TUserData& users) {
    std::vector<std::string> names;
    for (int i = 0; i < users.UserCount(); ++i) {
        names.push_back(users.UserName(i));
    }
    return names;
}

// A modified table whose file is data/parts.pdb, with a directory that has only the
// J-Pilot entry (no registry file); the current folder is "data" while the fixture lives.
struct JPilotInstallFixture {
    // home comes first among the members because data is built from it, and previousFolder is read
    // before the body enters data.
    JPilotInstallFixture() : data(home.folder.File("tables")), previousFolder(fs::current_path()) {
        fs::create_directory(data);
        fs::current_path(data);
        // With no registry file at this path, J-Pilot is entry 0 and LastUserIndex() selects it,
        // so the installs below take the J-Pilot route.
        t.ws.UserData =
            std::make_unique<TUserData>(t.platform, home.folder.File("no-registry.reg"), home.env);
        FillTable(t.ws, {{"Part", "Qty"}, {"bolt", "12"}, {"nut", "40"}});
        t.ws.document.SetName("parts");
        t.ws.document.SetFileName(data + "/parts.pdb");
        t.ws.document.MarkUnsaved();
        t.ws.InstallUser = t.ws.UserData->LastUserIndex();
        t.ws.document.SetOpen(true);
    }
    // Leaves the temporary folder before the members are destroyed and gives the next test the
    // folder it expects.
    ~JPilotInstallFixture() { fs::current_path(previousFolder); }

    // The same string is used to find the copy and to check its line in J-Pilot's list, so the
    // list must hold exactly this path.
    std::string CopyPath() const { return home.CopyFolder() + "/parts.pdb"; }
    std::string TableBytes() const {
        return EncodeDatabase(t.ws.document.Grid(), t.ws.document.Name(), t.ws.document.Date(),
                              t.ws.document.AppInfo());
    }
    std::vector<std::string> DataFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(data)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    HandheldHome home;
    std::string data;
    fs::path previousFolder;
    TestWorkspace t;
};

} // namespace

TEST(JPilotEntry, IsListedAfterTheDesktopUsersOnlyWhenJPilotsFolderExists) {
    struct Case {
        const char* what;
        bool desktop;      // a registry file naming Ann and Bob, Bob last
        bool jpilotFolder; // in JPILOT_HOME
        bool homeFolder;   // ~/.jpilot in HOME, which JPILOT_HOME overrides
        std::vector<std::string> names;
        int lastIndex;
        int jpilotIndex;
    };
    // Without any user the last index is still 0, so it does not prove that an entry exists, while
    // a missing J-Pilot is -1. When both kinds are present J-Pilot comes last at 2, yet the last
    // user stays Bob at 1.
    const Case cases[] = {
        {"neither", false, false, false, {}, 0, -1},
        {"J-Pilot alone is offered", false, true, false, {"J-Pilot"}, 0, 0},
        {"after the desktop users", true, true, false, {"Ann", "Bob", "J-Pilot"}, 1, 2},
        {"desktop users alone", true, false, false, {"Ann", "Bob"}, 1, -1},
        {"HOME's folder does not count when JPILOT_HOME is set", false, false, true, {}, 0, -1},
    };
    for (const Case& c : cases) {
        HandheldHome home(c.jpilotFolder);
        // When the case wants no .jpilot folder this names the home folder itself, and
        // create_directories accepts a folder that already exists.
        fs::create_directories(*home.env.home + (c.homeFolder ? "/.jpilot" : ""));
        // Built in every case, but its registry file is passed on only when the case has a
        // desktop; otherwise the path names a file that does not exist.
        HandheldDesktop desktop(UsersDatBuilder().Add(1, "Ann", "A").Add(2, "Bob", "B").Bytes(),
                                "Bob");
        const std::string registry =
            c.desktop ? desktop.RegistryFile() : desktop.folder.File("none.reg");
        ScriptedPlatform platform;
        const TUserData users(platform, registry, home.env);
        EXPECT_EQ(Names(users), c.names) << c.what;
        EXPECT_EQ(users.LastUserIndex(), c.lastIndex) << c.what;
        EXPECT_EQ(users.JPilotIndex(), c.jpilotIndex) << c.what;
        EXPECT_EQ(users.Routes().jpilot, c.jpilotFolder) << c.what;
        EXPECT_EQ(users.Routes().standIn, c.desktop) << c.what;
        EXPECT_TRUE(platform.messages.empty()) << c.what;
    }
    HandheldHome viaHome(false);
    // An unset JPILOT_HOME is an empty optional, and only then is .jpilot below HOME considered.
    // The table has the opposite case, where JPILOT_HOME is set but its folder is missing and HOME
    // is still ignored.
    viaHome.env.jpilotHome.reset();
    fs::create_directories(*viaHome.env.home + "/.jpilot");
    ScriptedPlatform platform;
    const TUserData users(platform, viaHome.folder.File("none.reg"), viaHome.env);
    EXPECT_EQ(Names(users), std::vector<std::string>{"J-Pilot"}) << "HOME without JPILOT_HOME";
}

// Ann takes index 0, so J-Pilot is 1. It is an entry in the list without an id or a folder, and
// the desktop's way of preparing an install must refuse it.
TEST(JPilotEntry, HasNoDesktopFolderOrFlag) {
    HandheldHome home;
    HandheldDesktop desktop(UsersDatBuilder().Add(472, "Ann", "UserA").Bytes(), "Ann");
    ScriptedPlatform platform;
    TUserData users(platform, desktop.RegistryFile(), home.env);
    ASSERT_EQ(users.JPilotIndex(), 1);
    EXPECT_EQ(users.UserId(1), 0);
    EXPECT_EQ(users.UserFolder(1), "");
    const std::string registry = ReadFileBytes(desktop.RegistryFile());
    // A recognisable value, to show that a refusal leaves the output parameter alone.
    std::string installDir = "unchanged";
    EXPECT_FALSE(users.PrepareInstall(1, installDir));
    EXPECT_EQ(installDir, "unchanged");
    EXPECT_EQ(ReadFileBytes(desktop.RegistryFile()), registry);
    // An empty user folder joined to the desktop path would end up here, so this checks that no
    // such folder was made.
    EXPECT_FALSE(fs::exists(desktop.DesktopPath() + "/Install"));
}

TEST(JPilotInstall, WritesTheCopyAndOneLineAndSaysSo) {
    struct Case {
        const char* what;
        bool backup;
        std::string message;
        bool ownFileSaved;
    };
    const Case cases[] = {
        {"without backup", false, "The Database is ready for Hotsync.", false},
        {"with backup", true, "The Database is saved and ready for Hotsync.", true},
    };
    for (const Case& c : cases) {
        JPilotInstallFixture f;
        InstallDatabase(f.t.ws, f.t.ws.UserData.get(), c.backup);
        EXPECT_EQ(ReadFileBytes(f.CopyPath()), f.TableBytes()) << c.what;
        // The whole list is compared: one path, closed by a line feed, and nothing else.
        EXPECT_EQ(ReadFileBytes(f.home.InstallList()), f.CopyPath() + "\n") << c.what;
        ASSERT_EQ(f.t.platform.messages.size(), 1u) << c.what;
        const ScriptedPlatform::Message& message = f.t.platform.messages[0];
        EXPECT_EQ(message.text, c.message);
        EXPECT_EQ(message.caption, "Tabrix-PC");
        EXPECT_EQ(message.flags, MB_OK);
        // The details offer the command for sending this very copy, so they have to contain the
        // full path that was written.
        EXPECT_NE(message.details.find(PilotXferCommand(f.CopyPath())), std::string::npos)
            << message.details;
        // As with the desktop software: only the table's own file clears the mark.
        EXPECT_EQ(f.t.ws.document.Modified(), !c.ownFileSaved) << c.what;
        EXPECT_EQ(fs::exists(f.data + "/parts.pdb"), c.ownFileSaved) << c.what;
        EXPECT_TRUE(f.t.platform.dialogsShown.empty()) << c.what;
    }
}

TEST(JPilotInstall, ASecondInstallRewritesTheCopyButAddsNoLine) {
    JPilotInstallFixture f;
    // The last line has no line feed, so the install has to add one before its own path; otherwise
    // the result would be "/b.pdb" run together with it.
    WriteFileBytes(f.home.InstallList(), "/a.prc\n/b.pdb"); // J-Pilot's own lines stay as they are
    InstallDatabase(f.t.ws, f.t.ws.UserData.get(), false);
    // Changes the first record from "bolt" to "screw" between the installs, so a copy left over
    // from the first one would no longer match the bytes checked below.
    f.t.ws.document.Grid().SetCell(1, 1, "screw");
    InstallDatabase(f.t.ws, f.t.ws.UserData.get(), false);
    EXPECT_EQ(ReadFileBytes(f.home.InstallList()), "/a.prc\n/b.pdb\n" + f.CopyPath() + "\n");
    EXPECT_EQ(ReadFileBytes(f.CopyPath()), f.TableBytes());
    EXPECT_EQ(f.t.platform.messages.size(), 2u);
}

// J-Pilot's list holds one path per line, so a path with a line break in it would read as two
// entries.
TEST(JPilotInstall, APathWithALineBreakIsRefusedAndNothingIsWritten) {
    // With backup on, the check has to come before the save as well, or the table's own file would
    // already be written when the install is refused.
    for (const bool backup : {false, true}) {
        JPilotInstallFixture f;
        WriteFileBytes(f.home.InstallList(), "/a.prc\n");
        f.t.ws.document.SetFileName(f.data + "/pa\nrts.pdb");
        InstallDatabase(f.t.ws, f.t.ws.UserData.get(), backup);
        ASSERT_EQ(f.t.platform.messages.size(), 1u) << backup;
        EXPECT_EQ(f.t.platform.messages[0].caption, "Error");
        EXPECT_EQ(f.t.platform.messages[0].flags, MB_ICONERROR | MB_OK);
        EXPECT_NE(f.t.platform.messages[0].text.find("line break"), std::string::npos);
        EXPECT_EQ(ReadFileBytes(f.home.InstallList()), "/a.prc\n") << backup;
        // Not even the folder for the copies is created, so the refusal comes before the first
        // step on disk.
        EXPECT_FALSE(fs::exists(f.home.CopyFolder())) << backup;
        EXPECT_TRUE(f.DataFiles().empty()) << backup; // not even the table's own file
        EXPECT_TRUE(f.t.ws.document.Modified()) << backup;
    }
}

TEST(JPilotInstall, AFailedStepShowsNoSuccess) {
    struct Case {
        const char* what;
        bool copyBlocked; // a folder where the copy goes
        bool listBlocked; // a folder where the list is
        const char* caption;
    };
    // The caption tells which step failed: "Save Error" for the copy, "Error" for the list.
    const Case cases[] = {
        {"copy cannot be written", true, false, "Save Error"},
        {"list cannot be written", false, true, "Error"},
    };
    for (const Case& c : cases) {
        JPilotInstallFixture f;
        if (c.copyBlocked) {
            // A folder at the path of a file makes writing that file fail; the list is blocked in
            // the same way.
            fs::create_directories(f.CopyPath());
        }
        if (c.listBlocked) {
            fs::create_directories(f.home.InstallList());
        }
        InstallDatabase(f.t.ws, f.t.ws.UserData.get(), false);
        ASSERT_EQ(f.t.platform.MessageTexts().size(), 1u) << c.what;
        EXPECT_EQ(f.t.platform.messages[0].caption, c.caption) << c.what;
        if (c.copyBlocked) {
            // The copy is written before the list, so J-Pilot is never told of a file that is not
            // there.
            EXPECT_FALSE(fs::exists(f.home.InstallList())) << c.what;
        }
        // Backup is off in both cases, so a failure at either step must leave the table's edits
        // marked as unsaved.
        EXPECT_TRUE(f.t.ws.document.Modified()) << c.what;
    }
}
