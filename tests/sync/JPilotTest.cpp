// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/JPilot.h"
#include "sync/InstallCopy.h"
#include "sync/InstallRoutes.h"
#include "sync/JPilotInstall.h"

#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace tabrix;

namespace fs = std::filesystem;

namespace {

using Outcome = InstallListResult::Outcome;

// J-Pilot's folder in a temporary JPILOT_HOME, with the path of its install list.
struct JPilotHome {
    // JPilotFolder puts jpilotHome before home, so every path below lies in the temporary folder
    // and the HOME given here plays no part. Only the folder is made, not the list in it: a test
    // starts without an install list unless it writes one itself.
    JPilotHome() {
        env.jpilotHome = home.path();
        env.home = "/nonexistent-home";
        fs::create_directory(Folder());
    }
    // The result is dereferenced unchecked, which holds only while env names an absolute folder.
    // The constructor fills env before its first call of this method. The path comes from env and
    // not from the disk, so it stays usable after a test has removed the folder.
    std::string Folder() const { return *JPilotFolder(env); }
    std::string List() const { return JPilotInstallList(Folder()); }

    TempFolder home;
    HandheldEnvironment env;
};

// Returns what a real shell makes of `word`. The word goes into the command line as it stands, so
// the caller must have quoted it already.
std::string ShellEcho(const std::string& word) {
    // The format adds no line break, so the output can be compared byte for byte. It is used again
    // for each further argument: an unquoted "my parts" would be split in two and come back as
    // "myparts".
    const std::string command = "printf '%s' " + word;
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string output;
    char buffer[256];
    // A count of 0 ends the loop at the end of the output. Appending exactly n bytes keeps a
    // partly filled buffer from adding stale ones.
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) {
        output.append(buffer, n);
    }
    ::pclose(pipe);
    return output;
}

} // namespace

// Each case gives a whole environment and the folder expected from it; nullopt means that no
// variable led to an absolute path. Nothing is created on disk, so the folder is worked out from
// the values alone.
TEST(JPilotFolder, ComesFromJPilotHomeElseHome) {
    struct Case {
        const char* what;
        // The initialisers below are positional: jpilotHome, home, xdgDataHome. {} stands for a
        // variable that is not set, "" for one that is set but empty.
        HandheldEnvironment env;
        std::optional<std::string> folder;
    };
    const Case cases[] = {
        {"JPILOT_HOME wins over HOME", {"/j", "/h", {}}, "/j/.jpilot"},
        {"HOME alone", {{}, "/h", {}}, "/h/.jpilot"},
        {"a trailing slash is not doubled", {"/j/", "/h", {}}, "/j/.jpilot"},
        // An empty or relative value leads nowhere the user meant: it counts as unset.
        {"an empty JPILOT_HOME", {"", "/h", {}}, "/h/.jpilot"},
        {"a relative JPILOT_HOME", {"j", "/h", {}}, "/h/.jpilot"},
        {"a relative HOME", {{}, "h", {}}, std::nullopt},
        {"an empty HOME", {"", "", {}}, std::nullopt},
        {"neither", {{}, {}, "/x"}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JPilotFolder(c.env), c.folder) << c.what;
    }
    EXPECT_EQ(JPilotInstallList("/h/.jpilot"), "/h/.jpilot/jpilot.install");
}

// One path is taken through four states: missing, a regular file, a link to a folder, a real
// folder. Each state has to be removed before the next can be made under the same name.
TEST(JPilotFolder, ExistsOnlyAsAFolder) {
    TempFolder home;
    const std::string folder = home.File(".jpilot");
    EXPECT_FALSE(JPilotFolderExists(folder));
    WriteFileBytes(folder, "");
    EXPECT_FALSE(JPilotFolderExists(folder)) << "a file of that name";
    fs::remove(folder);
    fs::create_directory(home.File("real"));
    fs::create_directory_symlink(home.File("real"), folder);
    EXPECT_TRUE(JPilotFolderExists(folder)) << "a link to a folder";
    // This removes the link itself and leaves the folder it points to, which frees the name for
    // the real folder.
    fs::remove(folder);
    fs::create_directory(folder);
    EXPECT_TRUE(JPilotFolderExists(folder));
}

TEST(InstallCopyFolder, IsBelowTheDataFolder) {
    struct Case {
        const char* what;
        HandheldEnvironment env;
        std::optional<std::string> folder;
    };
    // When XDG_DATA_HOME is unset, empty or relative, the folder falls back to .local/share below
    // HOME. If HOME is not absolute either, as with "h" and "d", there is no folder at all. For
    // HOME "/" the result begins with a single slash.
    const Case cases[] = {
        {"XDG_DATA_HOME", {{}, "/h", "/d"}, "/d/Tabrix-PC/install"},
        {"XDG_DATA_HOME with a trailing slash", {{}, "/h", "/d/"}, "/d/Tabrix-PC/install"},
        {"no XDG_DATA_HOME", {{}, "/h", {}}, "/h/.local/share/Tabrix-PC/install"},
        {"an empty XDG_DATA_HOME", {{}, "/h", ""}, "/h/.local/share/Tabrix-PC/install"},
        {"a relative XDG_DATA_HOME is ignored",
         {{}, "/h", "d"},
         "/h/.local/share/Tabrix-PC/install"},
        {"HOME is the root", {{}, "/", {}}, "/.local/share/Tabrix-PC/install"},
        {"JPILOT_HOME plays no part", {"/j", "/h", {}}, "/h/.local/share/Tabrix-PC/install"},
        {"no absolute folder at all", {{}, "h", "d"}, std::nullopt},
        {"nothing set", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InstallCopyFolder(c.env), c.folder) << c.what;
    }
}

// A result of nullopt means success. The missing parents a and b are created along with the last
// folder, and a second call on the finished folder succeeds too, so callers need not check for it
// first.
TEST(InstallCopyFolder, IsMadeOnDemand) {
    TempFolder data;
    const std::string folder = data.File("a/b/Tabrix-PC/install");
    EXPECT_EQ(MakeInstallCopyFolder(folder), std::nullopt);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(MakeInstallCopyFolder(folder), std::nullopt) << "already there";

    // A regular file stands where a parent folder is needed, so the folder cannot be made. The
    // message has to name the folder that was asked for, and the file in the way must keep its
    // content.
    WriteFileBytes(data.File("file"), "x");
    const std::optional<std::string> problem = MakeInstallCopyFolder(data.File("file/install"));
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find(data.File("file/install")), std::string::npos) << *problem;
    EXPECT_EQ(ReadFileBytes(data.File("file")), "x");
}

// Adding is idempotent: the second call with the same path leaves the bytes of the list alone and
// reports AlreadyListed. A different path goes on a line of its own after the first.
TEST(InstallList, AddsThePathAsOneLineOnce) {
    JPilotHome j;
    const std::string path = "/home/ann/.local/share/Tabrix-PC/install/parts.pdb";
    const InstallListResult first = AddToInstallList(j.List(), path);
    EXPECT_EQ(first.outcome, Outcome::Added);
    EXPECT_TRUE(first.message.empty());
    EXPECT_EQ(ReadFileBytes(j.List()), path + "\n");

    const InstallListResult second = AddToInstallList(j.List(), path);
    EXPECT_EQ(second.outcome, Outcome::AlreadyListed);
    // ok() covers AlreadyListed as well as Added, so a caller who only needs the path to be on the
    // list can treat both alike.
    EXPECT_TRUE(second.ok());
    EXPECT_EQ(ReadFileBytes(j.List()), path + "\n");

    EXPECT_EQ(AddToInstallList(j.List(), "/other.pdb").outcome, Outcome::Added);
    EXPECT_EQ(ReadFileBytes(j.List()), path + "\n/other.pdb\n");
}

TEST(InstallList, KeepsTheLinesAlreadyThereByteForByte) {
    const std::string path = "/i/parts.pdb";
    struct Case {
        const char* what;
        std::string before;
        std::string after; // nothing added when equal to `before`
    };
    // One CR before the LF is not part of the path when lines are compared, so "/i/parts.pdb\r\n"
    // counts as listed. With "\r\r\n" one CR is left over, the line differs and the path is added.
    // Lines are compared whole, so a path that is merely the start or the end of a longer line
    // does not count.
    const Case cases[] = {
        {"empty list", "", "/i/parts.pdb\n"},
        {"other lines", "/a.prc\n/b c.pdb\n", "/a.prc\n/b c.pdb\n/i/parts.pdb\n"},
        {"last line without its LF gets one first", "/a.prc", "/a.prc\n/i/parts.pdb\n"},
        {"odd bytes and CR LF stay", "/\xE4\xB4.pdb\r\n\n  /x \n",
         "/\xE4\xB4.pdb\r\n\n  /x \n/i/parts.pdb\n"},
        {"listed in the middle", "/a.prc\n/i/parts.pdb\n/b.pdb\n",
         "/a.prc\n/i/parts.pdb\n/b.pdb\n"},
        {"listed as the last line without LF", "/a.prc\n/i/parts.pdb", "/a.prc\n/i/parts.pdb"},
        {"a longer line is not the same line", "/i/parts.pdb.old\n/x/i/parts.pdb\n",
         "/i/parts.pdb.old\n/x/i/parts.pdb\n/i/parts.pdb\n"},
        // A list edited elsewhere may end its lines in CR LF: still the same line.
        {"a line ending in CR LF is the same line", "/a.prc\r\n/i/parts.pdb\r\n",
         "/a.prc\r\n/i/parts.pdb\r\n"},
        {"a CR elsewhere makes another line", "/i/parts.pdb\r\r\n",
         "/i/parts.pdb\r\r\n/i/parts.pdb\n"},
    };
    for (const Case& c : cases) {
        JPilotHome j;
        WriteFileBytes(j.List(), c.before);
        const InstallListResult result = AddToInstallList(j.List(), path);
        // The expected outcome follows from the two texts: equal texts mean that the path was
        // already listed. This includes a last line without its LF, which must not gain one when
        // nothing is added.
        EXPECT_EQ(result.outcome, c.after == c.before ? Outcome::AlreadyListed : Outcome::Added)
            << c.what;
        EXPECT_EQ(ReadFileBytes(j.List()), c.after) << c.what;
    }
}

TEST(InstallList, RefusesPathsALineCannotHoldAndWritesNothing) {
    // One slash and MaxInstallListPathLength - 1 letters make a path of exactly the permitted
    // length, 998 bytes without the LF. One more letter must be refused.
    const std::string longest = "/" + std::string(MaxInstallListPathLength - 1, 'a');
    struct Case {
        const char* what;
        std::string path;
        const char* says; // a part of the message
    };
    // The NUL case gives its length, 13, because the literal would otherwise end at the NUL and
    // become "/i/pa", a path without any forbidden byte. The five bytes before it, the NUL itself
    // and the seven after it make 13.
    const Case cases[] = {
        {"LF", "/i/pa\nrts.pdb", "line break"},
        {"CR", "/i/pa\rrts.pdb", "line break"},
        {"NUL", std::string("/i/pa\0rts.pdb", 13), "line break"},
        {"one byte too long", longest + "a", "998"},
        {"relative", "parts.pdb", "full path"},
        {"empty", "", "full path"},
    };
    // Each path is tried twice, once with no list and once with a list that has a line. A refusal
    // must neither create the file in the first case nor change it in the second.
    for (const std::string& before : {std::string(), std::string("/a.prc\n")}) {
        for (const Case& c : cases) {
            JPilotHome j;
            if (!before.empty()) {
                WriteFileBytes(j.List(), before);
            }
            const InstallListResult result = AddToInstallList(j.List(), c.path);
            EXPECT_EQ(result.outcome, Outcome::Refused) << c.what;
            EXPECT_NE(result.message.find(c.says), std::string::npos) << result.message;
            EXPECT_NE(result.message.find("not installed"), std::string::npos) << result.message;
            if (before.empty()) {
                EXPECT_FALSE(fs::exists(j.List())) << c.what;
            } else {
                EXPECT_EQ(ReadFileBytes(j.List()), before) << c.what;
            }
        }
    }
    // The limit is inclusive: the longest path itself is accepted, and its LF does not count
    // towards the 998 bytes.
    JPilotHome j;
    EXPECT_EQ(AddToInstallList(j.List(), longest).outcome, Outcome::Added) << "998 bytes fit";
    EXPECT_EQ(ReadFileBytes(j.List()), longest + "\n");
}

// The link is refused whether or not its target exists. Following it would append to a file that
// is no install list, or create one where the dangling link points.
TEST(InstallList, ALinkIsRefusedAndNothingIsWrittenWhereItPoints) {
    TempFolder outside;
    const struct {
        const char* what;
        bool targetExists;
    } cases[] = {{"a link to a file", true}, {"a dangling link", false}};
    for (const auto& c : cases) {
        JPilotHome j;
        const std::string pointedAt = outside.File(c.targetExists ? "kept" : "never-made");
        if (c.targetExists) {
            WriteFileBytes(pointedAt, "not a list\n");
        }
        ASSERT_EQ(::symlink(pointedAt.c_str(), j.List().c_str()), 0);
        // InstallListProblem finds the link without adding anything, so the trouble can be
        // reported before any write is tried.
        EXPECT_TRUE(InstallListProblem(j.List())) << c.what;
        const InstallListResult result = AddToInstallList(j.List(), "/i/parts.pdb");
        EXPECT_EQ(result.outcome, Outcome::Refused) << c.what;
        EXPECT_NE(result.message.find("symbolic link"), std::string::npos) << result.message;
        if (c.targetExists) {
            EXPECT_EQ(ReadFileBytes(pointedAt), "not a list\n");
        } else {
            // Opening a dangling link for writing with creation allowed would make its target, so
            // the target must still be missing afterwards.
            EXPECT_FALSE(fs::exists(pointedAt)) << c.what;
        }
    }
}

TEST(InstallList, RefusesAListThatIsNoRegularFile) {
    JPilotHome folder;
    fs::create_directory(folder.List());
    const InstallListResult inFolder = AddToInstallList(folder.List(), "/i/parts.pdb");
    EXPECT_EQ(inFolder.outcome, Outcome::Refused);
    EXPECT_FALSE(inFolder.message.empty());

    JPilotHome fifo;
    // A blocking open of a FIFO waits until some process opens the other end, and here none does.
    // The call therefore has to return by itself with a refusal.
    ASSERT_EQ(::mkfifo(fifo.List().c_str(), 0600), 0);
    const InstallListResult inFifo = AddToInstallList(fifo.List(), "/i/parts.pdb"); // no hang
    EXPECT_EQ(inFifo.outcome, Outcome::Refused);
    EXPECT_NE(inFifo.message.find("not a regular file"), std::string::npos) << inFifo.message;

    // A missing J-Pilot folder is a refusal too, and adding a line must not create it.
    JPilotHome noFolder;
    fs::remove(noFolder.Folder());
    EXPECT_EQ(AddToInstallList(noFolder.List(), "/i/parts.pdb").outcome, Outcome::Refused);
    EXPECT_FALSE(fs::exists(noFolder.Folder()));
}

// Run in a child process: the line only partly fits under a file size limit just above the
// list's size. Exits with 0 when the append is refused with a message.
[[noreturn]] void AppendUnderSizeLimit(const std::string& list, std::size_t limit) {
    // By default SIGXFSZ ends the process when a write goes past the limit. Once it is ignored,
    // write reports the failure instead, and AddToInstallList gets the chance to deal with it.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit size{limit, limit};
    ::setrlimit(RLIMIT_FSIZE, &size);
    // The line takes 13 bytes with its LF. The test's list has 7 bytes and its limit is 10, so
    // only 3 bytes of the line fit.
    const InstallListResult result = AddToInstallList(list, "/i/parts.pdb");
    std::exit(result.outcome == Outcome::Refused && !result.message.empty() ? 0 : 1);
}

TEST(InstallList, AShortWriteIsTakenBack) {
    JPilotHome j;
    const std::string before = "/a.prc\n";
    WriteFileBytes(j.List(), before);
    // EXPECT_EXIT runs the call in a child process, so the lowered limit and the ignored signal
    // end with it. The child works on the same file, which lets the parent check below that the 3
    // bytes written are gone again.
    EXPECT_EXIT(AppendUnderSizeLimit(j.List(), before.size() + 3), ::testing::ExitedWithCode(0),
                "");
    EXPECT_EQ(ReadFileBytes(j.List()), before);
}

TEST(PilotXfer, CommandQuotesThePathForTheShell) {
    // The paths hold what a shell would otherwise act on: blanks, single and double quotes,
    // substitutions, a semicolon, a backslash and a wildcard. Two single quotes in a row are tried
    // as well.
    const std::string paths[] = {
        "/home/ann/.local/share/Tabrix-PC/install/parts.pdb",
        "/home/ann/my parts.pdb",
        "/home/o'neil/it's.pdb",
        "/x/$(echo a)`echo b`;echo c;\"q\"\\n*.pdb",
        "/x/''.pdb",
    };
    for (const std::string& path : paths) {
        // Sending the quoted word through a real shell checks its meaning, whichever way it is
        // quoted. The last check of this test pins the exact text for a plain path.
        EXPECT_EQ(ShellEcho(ShellQuoted(path)), path);
        EXPECT_EQ(PilotXferCommand(path), "pilot-xfer -p usb: -i " + ShellQuoted(path));
    }
    EXPECT_EQ(PilotXferCommand("/a/b.pdb"), "pilot-xfer -p usb: -i '/a/b.pdb'");
}

TEST(JPilotInstall, PreparesTheCopyFolderAndNamesTheList) {
    JPilotHome j;
    TempFolder data;
    j.env.xdgDataHome = data.path();
    // Only the base name of the file counts: its folder is dropped and the extension .CSV becomes
    // .pdb, so the copy is called parts.pdb.
    const JPilotInstallPlan plan = PrepareJPilotInstall(j.env, "/elsewhere/parts.CSV");
    ASSERT_TRUE(plan.target) << plan.message;
    const std::string folder = data.File("Tabrix-PC/install");
    EXPECT_EQ(plan.target->copyPath, folder + "/parts.pdb");
    EXPECT_EQ(plan.target->listPath, j.Folder() + "/jpilot.install");
    // Preparing makes the folder for the copy but writes neither the copy nor the list. Both paths
    // are handed back in plan.target for later steps.
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_FALSE(fs::exists(j.List()));
}

TEST(JPilotInstall, RefusesWithoutLeavingATrace) {
    struct Case {
        const char* what;
        bool jpilotFolder;
        std::string fileName;
        bool blockCopyFolder; // a file stands where the copy folder goes
        const char* says;
    };
    // Each case breaks one precondition and leaves the others met, so the text looked for in the
    // message shows which check refused.
    const Case cases[] = {
        {"no J-Pilot folder", false, "parts.pdb", false, "J-Pilot's folder"},
        {"a line break in the file name", true, "pa\nrts.pdb", false, "line break"},
        {"copy folder cannot be made", true, "parts.pdb", true, "Unable to create"},
    };
    // A list that would refuse the line is found before the copy is written.
    for (const char* list : {"folder", "fifo", "link"}) {
        JPilotHome j;
        TempFolder data;
        j.env.xdgDataHome = data.path();
        if (std::string(list) == "folder") {
            fs::create_directory(j.List());
        } else if (std::string(list) == "fifo") {
            ASSERT_EQ(::mkfifo(j.List().c_str(), 0600), 0);
        } else {
            // Nothing named "elsewhere" is made in the data folder, so this link dangles.
            ASSERT_EQ(::symlink(data.File("elsewhere").c_str(), j.List().c_str()), 0);
        }
        const JPilotInstallPlan plan = PrepareJPilotInstall(j.env, "parts.pdb");
        EXPECT_FALSE(plan.target) << list;
        EXPECT_NE(plan.message.find("install list"), std::string::npos) << plan.message;
        // The list is checked before the copy folder is made, so an unusable list leaves no new
        // folder behind.
        EXPECT_FALSE(fs::exists(data.File("Tabrix-PC/install"))) << list;
    }
    for (const Case& c : cases) {
        JPilotHome j;
        TempFolder data;
        j.env.xdgDataHome = data.path();
        if (!c.jpilotFolder) {
            fs::remove(j.Folder());
        }
        // A file named Tabrix-PC takes the place of the parent folder, so install cannot be
        // created below it. The exists check further down gives false for a path that leads
        // through a regular file.
        if (c.blockCopyFolder) {
            WriteFileBytes(data.File("Tabrix-PC"), "");
        }
        const JPilotInstallPlan plan = PrepareJPilotInstall(j.env, c.fileName);
        EXPECT_FALSE(plan.target) << c.what;
        EXPECT_NE(plan.message.find(c.says), std::string::npos) << plan.message;
        EXPECT_EQ(fs::exists(data.File("Tabrix-PC/install")), false) << c.what;
        EXPECT_FALSE(fs::exists(j.List())) << c.what;
    }
}

TEST(InstallRoutes, MissingDesktopMessageOnlyWithoutAnyRouteAndOnlyOnce) {
    struct Case {
        bool standIn, jpilot, shownBefore, due;
    };
    // The message is due only if both routes are missing and it has not been shown before. Either
    // route alone is enough to suppress it.
    const Case cases[] = {
        {false, false, false, true}, {false, false, true, false}, {true, false, false, false},
        {false, true, false, false}, {true, true, false, false},
    };
    for (const Case& c : cases) {
        InstallRoutes routes;
        routes.standIn = c.standIn;
        routes.jpilot = c.jpilot;
        // Whether the message was shown is passed in on each call, so the caller has to keep that
        // state.
        EXPECT_EQ(MissingDesktopMessageDue(routes, c.shownBefore), c.due)
            << c.standIn << c.jpilot << c.shownBefore;
    }
}

TEST(InstallRoutes, HintSaysWhyInstallIsDisabled) {
    // Neither route is set here. The two paths are filled in because the hint names them when it
    // explains why installing is disabled; the other variants are copies of this one.
    InstallRoutes none;
    none.registryFile = "/h/.config/Tabrix-PC/registry.reg";
    none.jpilotFolder = "/h/.jpilot";
    InstallRoutes jpilot = none;
    jpilot.jpilot = true;
    InstallRoutes desktop = none;
    desktop.standIn = true;
    desktop.desktopUsers = 2;
    InstallRoutes noUsers = none;
    noUsers.standIn = true;
    const std::string hint = "Install Database for Hotsync";
    EXPECT_EQ(InstallHint(jpilot, true), hint);
    EXPECT_EQ(InstallHint(desktop, true), hint);
    // The route exists, so the missing database is the only reason given. The bare hint appears
    // only when there is both a route and an open database.
    EXPECT_EQ(InstallHint(jpilot, false), hint + " (open a database first)");
    const std::string noRoute = InstallHint(none, true);
    EXPECT_NE(noRoute.find("/h/.jpilot"), std::string::npos) << noRoute;
    EXPECT_NE(noRoute.find("/h/.config/Tabrix-PC/registry.reg"), std::string::npos) << noRoute;
    const std::string noUser = InstallHint(noUsers, true);
    EXPECT_NE(noUser.find("users.dat"), std::string::npos) << noUser;
    EXPECT_NE(noUser.find("/h/.jpilot"), std::string::npos) << noUser;
}

TEST(InstallRoutes, CommandLineChoosesTheNamedEntryElseJPilotElseTheLastUser) {
    // Both routes stay set in every case, even where the names hold no J-Pilot entry. There
    // jpilotIndex -1 alone makes the choice fall to the last user.
    InstallRoutes routes;
    routes.standIn = true;
    routes.jpilot = true;
    const std::vector<std::string> withJPilot{"Ann", "Bob", "Ann", "J-Pilot"};
    const std::vector<std::string> desktopOnly{"Ann", "Bob"};
    struct Case {
        const char* what;
        std::vector<std::string> names;
        int jpilotIndex, lastUserIndex;
        std::optional<std::string> requested;
        int chosen; // -1: refused with a message
    };
    // "Ann" stands at 0 and 2 in withJPilot, and asking for her gives 2. A requested name that is
    // not found is refused; the choice does not fall back to J-Pilot or to the last user.
    const Case cases[] = {
        {"J-Pilot by default", withJPilot, 3, 1, {}, 3},
        {"else the last HotSync user", desktopOnly, -1, 1, {}, 1},
        {"a named user", withJPilot, 3, 1, "Bob", 1},
        {"a name given twice: the later entry", withJPilot, 3, 1, "Ann", 2},
        {"J-Pilot by name", withJPilot, 3, 0, "J-Pilot", 3},
        {"letter case counts", withJPilot, 3, 0, "bob", -1},
        {"an unknown name", desktopOnly, -1, 0, "Cy", -1},
        {"J-Pilot asked for but absent", desktopOnly, -1, 0, "J-Pilot", -1},
    };
    for (const Case& c : cases) {
        const InstallEntryChoice choice =
            ChooseInstallEntry(routes, c.names, c.jpilotIndex, c.lastUserIndex, c.requested);
        EXPECT_EQ(choice.index, c.chosen) << c.what;
        // The message is empty exactly when an entry was chosen, so a caller may test either the
        // index or the message.
        EXPECT_EQ(choice.message.empty(), c.chosen >= 0) << c.what << ": " << choice.message;
    }
    // The refusal lists the names that would have been accepted, quoted and in their order.
    const InstallEntryChoice unknown = ChooseInstallEntry(routes, desktopOnly, -1, 0, "Cy");
    EXPECT_NE(unknown.message.find("\"Ann\", \"Bob\""), std::string::npos) << unknown.message;

    InstallRoutes none;
    none.registryFile = "/h/.config/Tabrix-PC/registry.reg";
    none.jpilotFolder = "/h/.jpilot";
    // With no entries the last user index 0 points at nothing, so it must not be returned. The
    // message names both places where a route was looked for.
    const InstallEntryChoice nowhere = ChooseInstallEntry(none, {}, -1, 0, {});
    EXPECT_EQ(nowhere.index, -1);
    EXPECT_NE(nowhere.message.find("/h/.jpilot"), std::string::npos) << nowhere.message;
    EXPECT_NE(nowhere.message.find("registry.reg"), std::string::npos) << nowhere.message;
}
