// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/HandheldBackups.h"

#include "support/CaseNames.h"
#include "support/ScriptedPlatform.h"
#include "support/UsersDatBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace tabrix;

namespace fs = std::filesystem;

namespace {

// Checks how backup folders are found, ordered and validated, and how the folder and file names of
// installed base copies are formed. Environment values are passed in a struct and the registry is
// a file, so the folder list tests go from ReadHandheldDirectory to HandheldBackupFolders without
// reading the user's own settings. This helper reduces the result to its paths in their order, so
// a comparison covers sequence as well as content. Relative values are resolved against the real
// current directory, which the expectations therefore read at run time.
std::vector<std::string> Paths(const std::vector<BackupFolder>& folders) {
    std::vector<std::string> paths;
    for (const BackupFolder& folder : folders) {
        paths.push_back(folder.path);
    }
    return paths;
}

// Eve's folder ".." would lead out of the desktop folder, so no path for her is expected. Bob is
// the last user, yet Ann's folder still comes before his.
TEST(HandheldBackupFolders, JPilotThenPilotLinkThenEachDesktopUser) {
    HandheldDesktop desktop(UsersDatBuilder()
                                .Add(472, "Ann", "UserA")
                                .Add(9, "Eve", "..")
                                .Add(513, "Bob", "UserB")
                                .Bytes(),
                            "Bob");
    HandheldEnvironment env;
    env.jpilotHome = "/j";
    const HandheldDirectory directory = ReadHandheldDirectory(desktop.RegistryFile(), env);
    // Stops here if the registry file did not lead to the desktop, since the two user paths
    // expected below are built on it.
    ASSERT_EQ(directory.desktopPath, desktop.DesktopPath());
    EXPECT_EQ(Paths(HandheldBackupFolders(directory, std::string("/p/backup/"))),
              (std::vector<std::string>{"/j/.jpilot/backup", "/p/backup",
                                        desktop.DesktopPath() + "/UserA/Backup",
                                        desktop.DesktopPath() + "/UserB/Backup"}));
}

// A relative home is ignored, while a relative backup value is joined to the current directory:
// "backup" becomes <current directory>/backup. The registry files named here do not exist, so no
// desktop user adds a folder.
TEST(HandheldBackupFolders, RelativeEnvironmentValuesCountAsUnsetARelativeBackupIsFromHere) {
    HandheldEnvironment env;
    env.jpilotHome = "";
    env.home = "relative";
    const HandheldDirectory directory = ReadHandheldDirectory("/nonexistent/registry.reg", env);
    EXPECT_TRUE(HandheldBackupFolders(directory, std::string("")).empty());
    EXPECT_EQ(Paths(HandheldBackupFolders(directory, std::string("backup"))),
              std::vector<std::string>{fs::current_path().string() + "/backup"});
    // An unusable jpilotHome falls through to home, so "/h" yields "/h/.jpilot/backup".
    env.jpilotHome = "relative";
    env.home = "/h";
    EXPECT_EQ(Paths(HandheldBackupFolders(ReadHandheldDirectory("/nonexistent", env), {})),
              std::vector<std::string>{"/h/.jpilot/backup"});
}

TEST(ResolveBackupFolder, NamesTheFolderAndWhyItCannotBeUsed) {
    TempFolder root;
    fs::create_directories(root.File("pilot"));
    WriteFileBytes(root.File("file"), "x");
    // The link's target is relative to its own folder, so it points at itself and resolving it
    // fails with the system's ELOOP error.
    fs::create_symlink("loop", root.File("loop"));
    const std::string here = fs::current_path().string();
    const struct {
        std::string value;
        std::string path;
        std::string problem;
    } cases[] = {
        {root.File("pilot") + "//", root.File("pilot"), ""},
        {"", "", "no folder is named"},
        {root.File("missing"), root.File("missing"), "No such file or directory"},
        {root.File("file"), root.File("file"), "it is not a folder"},
        {root.File("loop"), root.File("loop"), "Too many levels of symbolic links"},
        {"~/pilot", here + "/~/pilot", "No such file or directory"},
    };
    // "~" is not expanded: "~/pilot" counts as a relative path. That case relies on the current
    // directory holding no such path.
    for (const auto& c : cases) {
        const NamedBackupFolder folder = ResolveBackupFolder(c.value);
        EXPECT_EQ(folder.path, c.path) << c.value;
        EXPECT_EQ(folder.problem, c.problem) << c.value;
    }
    // The message carries both the value as given and the resolved path, so a reader can see where
    // a relative value led.
    EXPECT_EQ(BackupFolderProblemText(ResolveBackupFolder("~/pilot"), PilotBackupVariable),
              "TABRIX_PILOT_BACKUP: the backup folder \"~/pilot\" (" + here +
                  "/~/pilot) cannot be used: No such file or directory.");
}

TEST(HandheldBackupFolders, OnlyExistingOnesAreKept) {
    TempFolder root;
    fs::create_directories(root.File("there"));
    const std::vector<BackupFolder> folders = {{root.File("missing"), "a"},
                                               {root.File("there"), "b"}};
    EXPECT_EQ(Paths(ExistingBackupFolders(folders)), std::vector<std::string>{root.File("there")});
}

TEST(InstalledBaseFolder, BesideTheInstallCopies) {
    HandheldEnvironment env;
    env.xdgDataHome = "/data/";
    EXPECT_EQ(InstalledBaseFolder(env), "/data/Tabrix-PC/installed");
    // A relative xdgDataHome is passed over in favour of home plus "/.local/share"; once home is
    // empty too, there is no folder at all.
    env.xdgDataHome = "data";
    env.home = "/h";
    EXPECT_EQ(InstalledBaseFolder(env), "/h/.local/share/Tabrix-PC/installed");
    env.home = "";
    EXPECT_EQ(InstalledBaseFolder(env), std::nullopt);
}

struct BaseNameCase {
    std::string name;
    std::string file;
};

class InstalledBaseName : public ::testing::TestWithParam<BaseNameCase> {};

TEST_P(InstalledBaseName, IsSafeAndUniquePerName) {
    EXPECT_EQ(InstalledBaseFileName(GetParam().name), GetParam().file);
}

// Escaping "%" itself keeps names apart: "50%" gives "50%25", so the name "50%25" has to become
// "50%2525". Only a leading dot is escaped, which turns ".." into "%2E." before the extension. The
// single byte E9 comes out as its UTF-8 form, C3 A9.
INSTANTIATE_TEST_SUITE_P(Names, InstalledBaseName,
                         ::testing::Values(BaseNameCase{"Parts", "Parts.pdb"},
                                           BaseNameCase{"My parts list", "My parts list.pdb"},
                                           BaseNameCase{"a/b", "a%2Fb.pdb"},
                                           BaseNameCase{"..", "%2E..pdb"},
                                           BaseNameCase{".hidden", "%2Ehidden.pdb"},
                                           BaseNameCase{"50%", "50%25.pdb"},
                                           BaseNameCase{"50%25", "50%2525.pdb"},
                                           BaseNameCase{"tab\there", "tab%09here.pdb"},
                                           BaseNameCase{"Caf\xE9", "Caf\xC3\xA9.pdb"}),
                         [](const ::testing::TestParamInfo<BaseNameCase>& paramInfo) {
                             // GoogleTest requires unique test names of letters, digits and
                             // underscores, so a raw name such as "a/b" cannot serve.
                             return SpeltName(paramInfo.param.name);
                         });

} // namespace
