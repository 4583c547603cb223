// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/UsersDat.h"
#include "sync/commands/TUserData.h"

#include "support/ScriptedPlatform.h"
#include "support/UsersDatBuilder.h"

#include <gtest/gtest.h>

using namespace tabrix;

namespace {

struct Expected {
    std::vector<std::string> names; // of the users, in order
    // Index 0 is also the answer when no name matches and when there are no users, so it does not
    // prove that a user exists.
    int lastIndex = 0;
};

// Reduces the directory to its names in file order, so that duplicates and order can be compared
// in one step.
std::vector<std::string> Names(const UsersDirectory& directory) {
    std::vector<std::string> names;
    for (const TUserRecord& user : directory.Users) {
        names.push_back(user.Name);
    }
    return names;
}

} // namespace

TEST(UsersDat, WalksTheEntries) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string lastUser;
        std::optional<Expected> expected; // nothing: the file ends too early
    };
    const std::string long40(40, 'L');
    // The scan for the separator takes the byte after a 01 together with it. In 01 01 80 the
    // second 01 is used up as a mismatch, so the 80 does not complete a separator. Names are cut
    // to 31 bytes, but the full stored length of 40 still decides where the next field starts;
    // otherwise Bob would not be found. Count(2) announces a second entry that is not there, which
    // makes the whole file unreadable.
    const Case cases[] = {
        {"no users", UsersDatBuilder().Bytes(), "Ann", Expected{{}, 0}},
        {"last user named twice: the later wins",
         UsersDatBuilder().Add(1, "Ann", "A").Add(2, "Bob", "B").Add(3, "Bob", "C").Bytes(), "Bob",
         Expected{{"Ann", "Bob", "Bob"}, 2}},
        {"no match: the first user",
         UsersDatBuilder().Add(1, "Ann", "A").Add(2, "Bob", "B").Bytes(), "Cy",
         Expected{{"Ann", "Bob"}, 0}},
        {"letter case counts", UsersDatBuilder().Add(1, "Ann", "A").Add(2, "bob", "B").Bytes(),
         "Bob", Expected{{"Ann", "bob"}, 0}},
        {"an empty name matches an empty last user",
         UsersDatBuilder().Add(1, "Ann", "A").Add(2, "", "B").Bytes(), "",
         Expected{{"Ann", ""}, 1}},
        {"01 01 80 does not end the scan, a later 01 80 does",
         UsersDatBuilder().Add(1, "Ann", "A", "\x7F\x01\x01\x80\x33").Add(2, "Bob", "B").Bytes(),
         "Bob", Expected{{"Ann", "Bob"}, 1}},
        {"long names are cut to 31 bytes and the lengths still lead on",
         UsersDatBuilder().Add(1, long40, long40).Add(2, "Bob", "B").Bytes(), long40.substr(0, 31),
         Expected{{long40.substr(0, 31), "Bob"}, 0}},
        {"a name ends at its first NUL",
         UsersDatBuilder().Add(1, std::string("Ann\0x", 5), "A").Bytes(), "Ann",
         Expected{{"Ann"}, 0}},
        {"fewer entries than announced", UsersDatBuilder().Add(1, "Ann", "A").Count(2).Bytes(), "",
         std::nullopt},
        {"separator scan runs into the end after a 01",
         UsersDatBuilder().Add(1, "Ann", "A").Count(2).Bytes() + "\x05\x01", "", std::nullopt},
        {"empty file", "", "", std::nullopt},
        {"header only", std::string("\x01", 1) + std::string(12, '\0'), "", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<UsersDirectory> directory = ParseUsersDat(c.bytes, c.lastUser);
        // This has to be an ASSERT and compare both states: the checks below run only when a
        // directory was read, so a wrong nullopt would otherwise go unnoticed.
        ASSERT_EQ(directory.has_value(), c.expected.has_value()) << c.what;
        if (directory) {
            EXPECT_EQ(Names(*directory), c.expected->names) << c.what;
            EXPECT_EQ(directory->LastIndex, c.expected->lastIndex) << c.what;
        }
    }
}

TEST(UsersDat, FileEndingRightAfterTheLastFolderNameIsTooShort) {
    std::string bytes = UsersDatBuilder().Add(1, "Ann", "A").Add(2, "Bob", "B").Bytes();
    // The complete bytes must parse first. Only then does the failure below come from the single
    // byte taken away.
    ASSERT_TRUE(ParseUsersDat(bytes, ""));
    bytes.pop_back(); // the unused byte after the last folder name
    EXPECT_FALSE(ParseUsersDat(bytes, ""));
}

// 513 is 0x0201 and is stored as 01 02; read in the wrong order it would give 258. 65535 has all
// 16 bits set and would turn into -1 if it were read as a signed number.
TEST(UsersDat, IdsAreLittleEndian) {
    const std::string bytes = UsersDatBuilder().Add(513, "Ann", "A").Add(65535, "Bob", "B").Bytes();
    // The first entry starts after 13 bytes of header. Looking at the raw bytes keeps the builder
    // and the parser from agreeing on the same wrong order.
    EXPECT_EQ(bytes.substr(13, 2), "\x01\x02");
    const auto directory = ParseUsersDat(bytes, "");
    ASSERT_TRUE(directory);
    EXPECT_EQ(directory->Users[0].Id, 513);
    EXPECT_EQ(directory->Users[1].Id, 65535);
    EXPECT_EQ(directory->Users[1].Folder, "B");
}

TEST(UserDirectory, ReadsRegistryAndUserList) {
    // The registry names "Bob" as the last user, and he is the second entry, hence the index 1
    // below.
    HandheldDesktop desktop(
        UsersDatBuilder().Add(472, "Ann", "UserA").Add(513, "Bob", "UserB").Bytes(), "Bob");
    ScriptedPlatform platform;
    TUserData users(platform, desktop.RegistryFile());
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(users.DesktopPath(), desktop.DesktopPath());
    EXPECT_EQ(users.UserCount(), 2);
    EXPECT_EQ(users.LastUserIndex(), 1);
    EXPECT_EQ(users.UserId(0), 472);
    EXPECT_EQ(users.UserName(1), "Bob");
    EXPECT_EQ(users.UserFolder(1), "UserB");
    // The values tried are just below the range, the first index past the two users, and one far
    // outside. The accessors answer with 0 or an empty string, so callers may pass an index
    // without checking it.
    for (int outside : {-1, 2, 1000}) {
        EXPECT_EQ(users.UserId(outside), 0);
        EXPECT_EQ(users.UserName(outside), "");
        EXPECT_EQ(users.UserFolder(outside), "");
    }
}

TEST(UserDirectory, MissingPiecesLeaveItEmptyOrUnmatched) {
    const std::string twoUsers = UsersDatBuilder().Add(1, "Ann", "A").Add(2, "Bob", "B").Bytes();
    // The bracket is left open here; the case that uses this text adds the vendor name and closes
    // it.
    const std::string key = "[HKEY_CURRENT_USER\\Software\\";
    struct Case {
        const char* what;
        std::string registry; // "" : no registry file
        bool vendorKey;       // the desktop software counts as found
        int users;
        int lastIndex;
    };
    HandheldDesktop desktop(twoUsers);
    const std::string path = desktop.DesktopPath();
    // "U.S. Robotics" is tried before "Palm Computing" whatever their order in the file: its key
    // is appended last and still wins, although it has no values and so leaves no users. A last
    // user name of 32 letters leaves no room for the NUL; it is dropped, and the index falls back
    // to 0 while both users are still read. An unusable Path, in contrast, costs the whole user
    // list.
    const Case cases[] = {
        {"no registry file", "", false, 0, 0},
        {"fallback vendor", DesktopRegistryText("Palm Computing", path, "Bob"), true, 2, 1},
        {"first vendor wins although it lacks the keys",
         DesktopRegistryText("Palm Computing", path, "Bob") + key + "U.S. Robotics]\n", true, 0, 0},
        {"another vendor only", DesktopRegistryText("Other", path, "Bob"), false, 0, 0},
        {"no Preferences: first user", DesktopRegistryText("U.S. Robotics", path, ""), true, 2, 0},
        {"last user name too long for its buffer",
         DesktopRegistryText("U.S. Robotics", path, std::string(32, 'B')), true, 2, 0},
        {"no Core: no users", DesktopRegistryText("U.S. Robotics", "", "Bob"), true, 0, 0},
        {"Path too long for its buffer",
         DesktopRegistryText("U.S. Robotics", path + "/" + std::string(256, 'x') + "/..", "Bob"),
         true, 0, 0},
        {"users.dat missing", DesktopRegistryText("U.S. Robotics", desktop.folder.path(), "Bob"),
         true, 0, 0},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh folder, so a registry file from the case before cannot leak into
        // the one that has none.
        TempFolder config;
        if (!c.registry.empty()) {
            WriteFileBytes(config.File("registry.reg"), c.registry);
        }
        ScriptedPlatform platform;
        TUserData users(platform, config.File("registry.reg"));
        EXPECT_EQ(users.UserCount(), c.users) << c.what;
        EXPECT_EQ(users.LastUserIndex(), c.lastIndex) << c.what;
        // standIn depends on the vendor key alone. It stays true in the cases with no users, so it
        // must not be taken to mean that there is someone to install for.
        EXPECT_EQ(users.Routes().standIn, c.vendorKey) << c.what;
        EXPECT_EQ(users.JPilotIndex(), -1) << c.what;
        // Whether the missing software is worth a message is decided at start-up.
        EXPECT_TRUE(platform.messages.empty()) << c.what;
    }
}

TEST(UserDirectory, TruncatedUserListLeavesNoUsers) {
    // Only the last byte is missing, and Ann's entry is complete. Even so no user is kept: a list
    // that ends too early is dropped as a whole.
    std::string bytes = UsersDatBuilder().Add(1, "Ann", "A").Add(2, "Bob", "B").Bytes();
    bytes.pop_back();
    HandheldDesktop desktop(bytes, "Bob");
    ScriptedPlatform platform;
    TUserData users(platform, desktop.RegistryFile());
    EXPECT_EQ(users.UserCount(), 0);
    // The last user "Bob" cannot be matched against an empty list, so the index stays 0.
    // UserName(0) then has to give an empty string and not read past the end.
    EXPECT_EQ(users.LastUserIndex(), 0);
    EXPECT_EQ(users.UserName(0), "");
    EXPECT_TRUE(platform.messages.empty());
}
