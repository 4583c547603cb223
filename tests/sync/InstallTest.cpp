// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/commands/Install.h"
#include "dbfile/DatabaseWriter.h"
#include "dbfile/commands/SaveDatabase.h"
#include "sync/Registry.h"
#include "sync/commands/TUserData.h"

#include "support/ScriptedPlatform.h"
#include "support/UsersDatBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using namespace tabrix;

namespace fs = std::filesystem;

namespace {

// The install flags are looked up under this key, one value per user, named "Install" followed by
// the user's id.
const std::string ManagerKey =
    "HKEY_CURRENT_USER\\Software\\U.S. Robotics\\Pilot Desktop\\HotSync Manager";

// A desktop folder with Ann (id 472, folder UserA, which exists) and Bob (id 513, folder
// UserB, which does not), and a modified table whose file is data/parts.pdb; the current
// folder is "data" while the fixture lives.
struct InstallFixture {
    // The members are initialised in the order of their declarations: data needs the desktop's
    // folder, and previousFolder has to be read before the body changes the current folder.
    explicit InstallFixture(
        const std::string& usersDat =
            UsersDatBuilder().Add(472, "Ann", "UserA").Add(513, "Bob", "UserB").Bytes())
        : desktop(usersDat, "Ann"), data(desktop.folder.File("data")),
          previousFolder(fs::current_path()) {
        fs::create_directory(desktop.DesktopPath() + "/UserA");
        fs::create_directory(data);
        // A relative file name such as "parts.pdb" now resolves inside data, which is how a table
        // that was never saved is tested.
        fs::current_path(data);
        t.ws.UserData = std::make_unique<TUserData>(t.platform, desktop.RegistryFile());
        FillTable(t.ws, {{"Part", "Qty"}, {"bolt", "12"}, {"nut", "40"}});
        t.ws.document.SetName("parts");
        t.ws.document.SetFileName(data + "/parts.pdb");
        // The table starts out modified, so Modified() later tells whether its own file was saved
        // or only a copy was made.
        t.ws.document.MarkUnsaved();
        // Ann was given as the last user, so this is index 0; tests that need Bob set 1
        // themselves.
        t.ws.InstallUser = t.ws.UserData->LastUserIndex();
        t.ws.document.SetOpen(true);
    }
    // The current folder belongs to the whole process, so it has to be put back before the next
    // test runs and before the temporary folder is destroyed with the members.
    ~InstallFixture() { fs::current_path(previousFolder); }

    std::string UserFolder(const std::string& folder) const {
        return desktop.DesktopPath() + "/" + folder;
    }
    // Reads the file afresh at each call, so it sees what an install has just written. A missing
    // value and one that is not a dword both give std::nullopt, which never equals the expected 1.
    std::optional<std::uint32_t> Flag(const std::string& name) const {
        const RegistryContents contents = ParseRegistryText(ReadFileBytes(desktop.RegistryFile()));
        const RegistryValue* value = FindRegistryValue(contents, ManagerKey, name);
        if (!value || value->type != RegistryValue::Type::Dword) {
            return std::nullopt;
        }
        return value->dword;
    }
    // What a save of the table at the current date writes.
    std::string TableBytes() const {
        // Encodes the document as it is at the moment of the call, with its current date, so the
        // tests take these bytes after the install they check.
        return EncodeDatabase(t.ws.document.Grid(), t.ws.document.Name(), t.ws.document.Date(),
                              t.ws.document.AppInfo());
    }
    // Comparing this whole list with a single caption checks in one step that the message appeared
    // and that no success message followed it.
    std::vector<std::string> Captions() const {
        std::vector<std::string> captions;
        for (const auto& message : t.platform.messages) {
            captions.push_back(message.caption);
        }
        return captions;
    }
    // Every path below the desktop folder, to see that nothing was made there.
    std::vector<std::string> DesktopTree() const {
        std::vector<std::string> paths;
        for (const auto& entry : fs::recursive_directory_iterator(desktop.DesktopPath())) {
            paths.push_back(entry.path().string());
        }
        // Directory iteration has no fixed order, so two listings can be compared only once
        // sorted.
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    // First of the members, because data is built from it, and so also the last to be destroyed.
    HandheldDesktop desktop;
    std::string data;
    fs::path previousFolder;
    TestWorkspace t;
};

} // namespace

TEST(Install, WritesTheCopyIntoTheUsersInstallFolderAndSetsTheFlag) {
    struct Case {
        const char* what;
        std::string fileName; // relative to the data folder, which is the current folder
        bool backup;
        std::string message;
        std::string ownFile; // written by the plain Save; "" for none
        std::string fileNameAfter;
    };
    const std::string ready = "The Database is ready for Hotsync.";
    const std::string savedAndReady = "The Database is saved and ready for Hotsync.";
    // Only the backup option touches the table's own file. For an imported parts.CSV it saves
    // parts.pdb instead and the document takes that name; without it the name stays parts.CSV.
    const Case cases[] = {
        {"opened table", "/parts.pdb", false, ready, "", "/parts.pdb"},
        {"opened table, backup", "/parts.pdb", true, savedAndReady, "parts.pdb", "/parts.pdb"},
        {"imported table", "/parts.CSV", false, ready, "", "/parts.CSV"},
        {"imported table, backup", "/parts.CSV", true, savedAndReady, "parts.pdb", "/parts.pdb"},
        {"new table never saved", "parts.pdb", false, ready, "", "parts.pdb"},
        {"new table never saved, backup", "parts.pdb", true, savedAndReady, "parts.pdb",
         "parts.pdb"},
    };
    for (const Case& c : cases) {
        InstallFixture f;
        // A leading slash marks a path below data, so "/parts.CSV" becomes data + "/parts.CSV",
        // while "parts.pdb" stays relative and depends on the current folder.
        const std::string fileName = (c.fileName[0] == '/' ? f.data : "") + c.fileName;
        f.t.ws.document.SetFileName(fileName);
        InstallDatabase(f.t.ws, f.t.ws.UserData.get(), c.backup);

        const std::string installFolder = f.UserFolder("UserA") + "/Install";
        EXPECT_TRUE(fs::is_directory(installFolder)) << c.what;
        // 472 is Ann's id. The flag's name is built from the id, not from her name or her folder.
        EXPECT_EQ(f.Flag("Install472"), 1u) << c.what;
        EXPECT_EQ(ReadFileBytes(installFolder + "/parts.pdb"), f.TableBytes()) << c.what;
        // The empty braces make a default directory_iterator, which is the end of the range.
        const std::vector<fs::path> installed{fs::directory_iterator(installFolder), {}};
        EXPECT_EQ(installed.size(), 1u) << c.what; // the copy alone, no backup beside it
        ASSERT_EQ(f.t.platform.messages.size(), 1u) << c.what;
        EXPECT_EQ(f.t.platform.messages[0].text, c.message) << c.what;
        EXPECT_EQ(f.t.platform.messages[0].caption, "Tabrix-PC");
        EXPECT_EQ(f.t.platform.messages[0].flags, MB_OK);
        EXPECT_EQ(f.t.platform.messages[0].owner, MessageOwner::Application);
        EXPECT_TRUE(f.t.platform.dialogsShown.empty()) << c.what;

        const std::vector<fs::path> dataFiles{fs::directory_iterator(f.data), {}};
        if (c.ownFile.empty()) {
            // The fixture writes no file into data, so anything found here would come from the
            // install.
            EXPECT_TRUE(dataFiles.empty()) << c.what;          // nothing beside the table's file
            EXPECT_TRUE(f.t.ws.document.Modified()) << c.what; // its edits are still unsaved
        } else {
            EXPECT_EQ(ReadFileBytes(f.data + "/" + c.ownFile), f.TableBytes()) << c.what;
            EXPECT_FALSE(f.t.ws.document.Modified()) << c.what;
        }
        const std::string expectedName =
            (c.fileNameAfter[0] == '/' ? f.data : "") + c.fileNameAfter;
        EXPECT_EQ(f.t.ws.document.FileName(), expectedName) << c.what;
    }
}

// The flag is set before the copy is written, so a failed copy leaves it at 1. What must not
// appear is the success message or a cleared modified mark.
TEST(Install, FailedCopyShowsNoSuccessAndLeavesFolderAndFlag) {
    struct Case {
        const char* what;
        int user;
        std::string blockingDirectory; // made where the copy should go
    };
    // A folder named parts.pdb stands where the copy should go, so the file cannot take its place.
    // The second case picks Bob, whose folder UserB the fixture leaves out.
    const Case cases[] = {
        {"copy path taken by a folder", 0, "UserA/Install/parts.pdb"},
        {"user folder missing", 1, ""},
    };
    for (const Case& c : cases) {
        InstallFixture f;
        if (!c.blockingDirectory.empty()) {
            fs::create_directories(f.desktop.DesktopPath() + "/" + c.blockingDirectory);
        }
        f.t.ws.InstallUser = c.user;
        InstallDatabase(f.t.ws, f.t.ws.UserData.get(), false);
        EXPECT_EQ(f.Captions(), std::vector<std::string>{"Save Error"}) << c.what;
        EXPECT_EQ(f.Flag(c.user == 0 ? "Install472" : "Install513"), 1u) << c.what;
        EXPECT_TRUE(f.t.ws.document.Modified()) << c.what;
    }
    // With backup the table's own file is written first, so it is complete on disk even though the
    // copy then fails.
    InstallFixture f;
    fs::create_directories(f.UserFolder("UserA") + "/Install/parts.pdb");
    InstallDatabase(f.t.ws, f.t.ws.UserData.get(),
                    true); // the table's own file is saved, the copy is not
    EXPECT_EQ(f.Captions(), std::vector<std::string>{"Save Error"});
    EXPECT_TRUE(fs::is_directory(f.UserFolder("UserA") + "/Install"));
    EXPECT_EQ(ReadFileBytes(f.data + "/parts.pdb"), f.TableBytes());
}

TEST(Install, RefusesUnusableUsersWithoutTouchingTheDesktop) {
    struct Case {
        const char* what;
        std::string folder; // of the only user
        int installUser;
    };
    // With one user the valid index is 0 alone, so -1 and 1 are the nearest values outside the
    // list. The folder names are ones that, joined to the desktop path, would lead to that folder
    // itself or out of it.
    const Case cases[] = {
        {"no user picked", "UserA", -1}, {"user index past the list", "UserA", 1},
        {"empty folder name", "", 0},    {"folder name .", ".", 0},
        {"folder name ..", "..", 0},     {"folder name with a slash", "../../etc", 0},
    };
    for (const Case& c : cases) {
        InstallFixture f(UsersDatBuilder().Add(472, "Ann", c.folder).Bytes());
        f.t.ws.InstallUser = c.installUser;
        // Taken after the fixture has made its folders, so any difference later comes from the
        // install.
        const std::vector<std::string> tree = f.DesktopTree();
        const std::string registry = ReadFileBytes(f.desktop.RegistryFile());
        // Backup is on so that a refusal coming too late would show up as a saved data/parts.pdb.
        InstallDatabase(f.t.ws, f.t.ws.UserData.get(), true);
        ASSERT_EQ(f.t.platform.messages.size(), 1u) << c.what;
        EXPECT_EQ(f.t.platform.messages[0].flags, MB_ICONERROR | MB_OK) << c.what;
        EXPECT_EQ(f.DesktopTree(), tree) << c.what;
        EXPECT_EQ(ReadFileBytes(f.desktop.RegistryFile()), registry) << c.what;
        EXPECT_FALSE(fs::exists(f.data + "/parts.pdb")) << c.what;
        // The tree covers only what lies below the desktop folder, so a folder made next to it has
        // to be looked for separately.
        EXPECT_FALSE(fs::exists(f.desktop.folder.File("Install"))) << c.what;
    }
}

TEST(Install, MissingKeysAtInstallTimeStopBeforeSaving) {
    struct Case {
        const char* what;
        std::string registry;
        // Whether the user is told: a missing vendor key brings up a message, while a missing
        // HotSync Manager key alone stops the install silently.
        bool message;
    };
    const Case cases[] = {
        {"vendor key gone", "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Other]\n", true},
        {"HotSync Manager key missing",
         "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\U.S. Robotics\\Pilot Desktop\\Core]\n", false},
    };
    for (const Case& c : cases) {
        InstallFixture f;
        // The user list was already read when the fixture was built, so the keys vanish between
        // start and install, and the install has to look at the registry again.
        WriteFileBytes(f.desktop.RegistryFile(), c.registry);
        InstallDatabase(f.t.ws, f.t.ws.UserData.get(), true);
        if (c.message) {
            ASSERT_EQ(f.t.platform.messages.size(), 1u) << c.what;
            EXPECT_EQ(f.t.platform.messages[0].text,
                      "The Pilot DeskTop Software is not Correctly Installed");
            EXPECT_EQ(f.t.platform.messages[0].caption, "Pelmora");
            EXPECT_EQ(f.t.platform.messages[0].flags, MB_ICONERROR | MB_OK);
            // This message has no owner window, unlike the success message, which belongs to the
            // application.
            EXPECT_EQ(f.t.platform.messages[0].owner, MessageOwner::None);
        } else {
            EXPECT_TRUE(f.t.platform.messages.empty()) << c.what;
        }
        // Nothing is added to the registry either; a missing key is not created just to hold the
        // flag.
        EXPECT_EQ(ReadFileBytes(f.desktop.RegistryFile()), c.registry) << c.what;
        EXPECT_FALSE(fs::exists(f.data + "/parts.pdb")) << c.what;
        EXPECT_FALSE(fs::exists(f.UserFolder("UserA") + "/Install/parts.pdb")) << c.what;
        EXPECT_TRUE(f.t.ws.document.Modified()) << c.what;
    }
}

TEST(Install, WritesNothingOutsideTheDesktopFolder) {
    struct Case {
        const char* what;
        std::string link; // below the desktop folder, pointing to a folder elsewhere
    };
    const Case cases[] = {
        {"user folder links elsewhere", "UserB"},
        {"Install folder links elsewhere", "UserA/Install"},
    };
    for (const Case& c : cases) {
        InstallFixture f;
        TempFolder elsewhere;
        // The first five characters are the user folder and the rest is the path below it:
        // "UserA/Install" splits into "UserA" and "/Install", "UserB" into itself and nothing.
        // Neither path exists in the fixture, so the link can be created there.
        fs::create_directory_symlink(elsewhere.path(),
                                     f.UserFolder(c.link.substr(0, 5)) + c.link.substr(5));
        f.t.ws.InstallUser = c.link == "UserB" ? 1 : 0;
        // Here the refusal comes before the flag is set, unlike a copy that fails while being
        // written.
        const std::string registry = ReadFileBytes(f.desktop.RegistryFile());
        InstallDatabase(f.t.ws, f.t.ws.UserData.get(), false);
        ASSERT_EQ(f.t.platform.messages.size(), 1u) << c.what;
        EXPECT_EQ(f.t.platform.messages[0].caption, "Error") << c.what;
        EXPECT_NE(f.t.platform.messages[0].text.find("outside the Palm Desktop folder"),
                  std::string::npos)
            << c.what;
        EXPECT_TRUE(fs::is_empty(elsewhere.path())) << c.what;
        EXPECT_EQ(ReadFileBytes(f.desktop.RegistryFile()), registry) << c.what;
    }
    // An existing copy that is a link to an unrelated file is replaced, the file left alone.
    {
        // Writing through the link would overwrite a file elsewhere, so the link itself has to
        // give way to a regular file.
        InstallFixture f;
        TempFolder elsewhere;
        WriteFileBytes(elsewhere.File("unrelated"), "not yours");
        fs::create_directory(f.UserFolder("UserA") + "/Install");
        fs::create_symlink(elsewhere.File("unrelated"),
                           f.UserFolder("UserA") + "/Install/parts.pdb");
        InstallDatabase(f.t.ws, f.t.ws.UserData.get(), false);
        EXPECT_EQ(f.t.platform.MessageTexts(),
                  std::vector<std::string>{"The Database is ready for Hotsync."});
        EXPECT_FALSE(fs::is_symlink(f.UserFolder("UserA") + "/Install/parts.pdb"));
        EXPECT_EQ(ReadFileBytes(f.UserFolder("UserA") + "/Install/parts.pdb"), f.TableBytes());
        EXPECT_EQ(ReadFileBytes(elsewhere.File("unrelated")), "not yours");
    }
    // A link that stays inside the desktop folder is fine.
    InstallFixture f;
    // Bob's missing folder becomes a link to Shared, a sibling inside the desktop folder. What
    // counts is where the link ends, not that it is a link.
    fs::create_directory(f.UserFolder("Shared"));
    fs::create_directory_symlink(f.UserFolder("Shared"), f.UserFolder("UserB"));
    f.t.ws.InstallUser = 1;
    InstallDatabase(f.t.ws, f.t.ws.UserData.get(), false);
    EXPECT_EQ(f.t.platform.MessageTexts(),
              std::vector<std::string>{"The Database is ready for Hotsync."});
    // Read through the real folder, to show that the copy arrived at the link's target.
    EXPECT_EQ(ReadFileBytes(f.UserFolder("Shared") + "/Install/parts.pdb"), f.TableBytes());
}
