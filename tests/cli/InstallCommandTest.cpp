// SPDX-License-Identifier: GPL-3.0-or-later
#include "dbfile/HandheldCopy.h"
#include "dbfile/commands/OpenDatabase.h"

#include "support/HandheldHome.h"
#include "support/PdbBuilder.h"
#include "support/RunProgram.h"
#include "support/ScriptedPlatform.h"
#include "support/UsersDatBuilder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace tabrix;

namespace fs = std::filesystem;

namespace {

using CommandResult = ProgramRun;

// `tabrix install` with JPILOT_HOME, XDG_DATA_HOME and XDG_CONFIG_HOME in temporary folders
// (the registry file, when a test writes one, is config/Tabrix-PC/registry.reg), and
// TABRIX_PILOT_BACKUP unset.
class InstallCommandTest : public ::testing::Test {
  protected:
    // Every test starts with a table of one record, bolt 12. The later tests count their
    // differences against it unless they write the table anew.
    void SetUp() override {
        const char* cli = std::getenv("TABRIX_CLI");
        if (!cli || !*cli) {
            GTEST_SKIP() << "TABRIX_CLI names the tabrix program (CTest sets it)";
        }
        program = cli;
        WriteFileBytes(Table(), PdbBuilder::Table({"Part", "Qty"}, {}, {{"bolt", "12"}}).Build());
    }
    // The file is parts.pdb while the database inside is named Test. The installed copy takes the
    // file's name, the base and the handheld's copy the database's, so the tests expect parts.pdb
    // in one folder and Test.pdb in the others.
    std::string Table() const { return home.folder.File("parts.pdb"); }
    // What an install keeps as the base of the next merge, for the database named `name`.
    std::string Base(const std::string& name) const {
        return home.folder.File("data/Tabrix-PC/installed/" + name + ".pdb");
    }
    std::string RegistryFile() const { return home.folder.File("config/Tabrix-PC/registry.reg"); }
    // Puts the desktop's registry file where XDG_CONFIG_HOME makes tabrix look. fs::copy_file
    // throws when the target exists, so a test can call this once.
    void WriteDesktop(const HandheldDesktop& desktop) {
        fs::create_directories(home.folder.File("config/Tabrix-PC"));
        fs::copy_file(desktop.RegistryFile(), RegistryFile());
    }
    // Runs tabrix with `arguments`, its standard output collected, or written to `output`
    // when one is named.
    CommandResult Tabrix(const std::vector<std::string>& arguments,
                         const std::string& output = "") {
        return TabrixIn("", {}, arguments, output);
    }
    // The same in `folder` (empty: this process's), with the NAME=value pairs of
    // `environment` set as well.
    CommandResult TabrixIn(const std::string& folder, const std::vector<std::string>& environment,
                           const std::vector<std::string>& arguments,
                           const std::string& output = "") {
        RunOptions options;
        options.folder = folder;
        options.outputFile = output;
        // A value inherited from the shell that runs the tests would name one more backup folder
        // to the guard and could turn an install into a refusal.
        options.unset = {"TABRIX_PILOT_BACKUP"};
        options.environment = {"JPILOT_HOME=" + *home.env.jpilotHome,
                               "XDG_DATA_HOME=" + *home.env.xdgDataHome,
                               "XDG_CONFIG_HOME=" + home.folder.File("config")};
        // A test may pass TABRIX_PILOT_BACKUP here although it is also in unset, so the cases that
        // do so need the value set to win over the removal.
        options.environment.insert(options.environment.end(), environment.begin(),
                                   environment.end());
        return RunProgram(program, arguments, options);
    }

    std::string program;
    // Owns the temporary folder that the paths of a test lie in. GoogleTest makes a new fixture
    // for each test, so no install list or base passes from one test to the next.
    HandheldHome home;
};

TEST_F(InstallCommandTest, InstallsThroughJPilotByDefaultAndListsTheCopyOnce) {
    const std::string copy = home.CopyFolder() + "/parts.pdb";
    // The second run must print the same three lines and succeed over the copy that is already
    // there. The install list is read after both, when it must still hold the path once.
    for (int run = 0; run < 2; ++run) {
        const CommandResult result = Tabrix({"install", Table()});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, "copy: " + copy + "\nlist: " + home.InstallList() +
                                  "\nbase: " + Base("Test") + "\n");
        EXPECT_EQ(result.err, "");
    }
    EXPECT_EQ(ReadFileBytes(home.InstallList()), copy + "\n");

    // The lines that say what was written must arrive, or the command fails.
    const CommandResult full = Tabrix({"install", Table()}, "/dev/full");
    // /dev/full can be opened, but each write to it fails with ENOSPC, whose text is the one
    // expected below.
    EXPECT_EQ(full.exitCode, 1);
    EXPECT_EQ(full.err, "tabrix: standard output: No space left on device\n");

    // Reading the copy back as a database checks its contents, not only that a file exists. The
    // first row of TableCells holds the field names.
    TestWorkspace reopened;
    OpenDatabase(reopened.ws, copy);
    EXPECT_EQ(TableCells(reopened.ws),
              (std::vector<std::vector<std::string>>{{"Part", "Qty"}, {"bolt", "12"}}));
}

// Two users with different ids and folders make a mix-up visible: Bob must give UserB and
// Install513, Ann must give UserA and Install472.
TEST_F(InstallCommandTest, InstallsForTheDesktopSoftwaresUser) {
    HandheldDesktop desktop(
        UsersDatBuilder().Add(472, "Ann", "UserA").Add(513, "Bob", "UserB").Bytes(), "Bob");
    fs::create_directories(desktop.DesktopPath() + "/UserA");
    fs::create_directories(desktop.DesktopPath() + "/UserB");
    WriteDesktop(desktop);
    // fs::remove deletes a folder only while it is empty, so this has to come before anything is
    // installed through J-Pilot.
    fs::remove(home.JPilotFolder()); // the desktop software's last user is the default then
    const CommandResult byDefault = Tabrix({"install", Table()});
    EXPECT_EQ(byDefault.exitCode, 0) << byDefault.err;
    EXPECT_EQ(byDefault.out, "copy: " + desktop.DesktopPath() + "/UserB/Install/parts.pdb\n" +
                                 "flag: Install513 in " + RegistryFile() +
                                 "\nbase: " + Base("Test") + "\n");

    // With J-Pilot's folder back, both routes are possible. Ann is known only to the desktop
    // software, so naming her must lead there, and the install list must stay absent.
    fs::create_directory(home.JPilotFolder());
    const CommandResult named = Tabrix({"install", Table(), "--user", "Ann"});
    EXPECT_EQ(named.exitCode, 0) << named.err;
    EXPECT_EQ(named.out, "copy: " + desktop.DesktopPath() + "/UserA/Install/parts.pdb\n" +
                             "flag: Install472 in " + RegistryFile() + "\nbase: " + Base("Test") +
                             "\n");
    EXPECT_TRUE(fs::exists(desktop.DesktopPath() + "/UserA/Install/parts.pdb"));
    EXPECT_FALSE(fs::exists(home.InstallList()));
}

// Exit code 1 stands for an install that was tried and failed, 2 for a command line that cannot be
// used. In both, standard output stays empty and nothing is listed.
TEST_F(InstallCommandTest, FailuresAndUsageErrors) {
    const struct {
        const char* what;
        std::vector<std::string> arguments;
        // Whether J-Pilot's folder exists during the case. Without it and without a desktop
        // registry there is no route at all.
        bool jpilotFolder;
        int exitCode;
        std::string err; // its start
    } cases[] = {
        {"no route", {"install", Table()}, false, 1, "tabrix: There is nowhere to install to"},
        {"unknown user",
         {"install", Table(), "--user", "Bob"},
         true,
         1,
         "tabrix: No handheld user is named \"Bob\""},
        {"--user=NAME",
         {"install", "--user=Bob", Table()},
         true,
         1,
         "tabrix: No handheld user is named \"Bob\""},
        {"missing database",
         {"install", home.folder.File("none.pdb")},
         true,
         1,
         "tabrix: " + home.folder.File("none.pdb") +
             ": No such file or directory\nThere was an error opening the file."},
        {"no file", {"install"}, true, 2, "tabrix: "},
        {"--user without a name", {"install", Table(), "--user"}, true, 2, "tabrix: "},
        {"two files", {"install", Table(), Table()}, true, 2, "tabrix: "},
    };
    // The cases share one home, so each sets the folder up for itself: the first removes it and
    // the next creates it again.
    for (const auto& c : cases) {
        if (!c.jpilotFolder) {
            fs::remove(home.JPilotFolder());
        } else {
            fs::create_directories(home.JPilotFolder());
        }
        const CommandResult run = Tabrix(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what;
        // Compares only the start of the message. If the output is shorter than expected, substr
        // returns what there is and the comparison fails without throwing.
        EXPECT_EQ(run.err.substr(0, c.err.size()), c.err) << c.what << ": " << run.err;
        EXPECT_EQ(run.out, "") << c.what;
        EXPECT_FALSE(fs::exists(home.InstallList())) << c.what;
    }
}

TEST_F(InstallCommandTest, TheCopyReplacesALinkInItsFolderAndWritesNothingElsewhere) {
    TempFolder elsewhere;
    const std::string unrelated = elsewhere.File("unrelated.pdb");
    WriteFileBytes(unrelated, "not yours");
    fs::create_directories(home.CopyFolder());
    const std::string copy = home.CopyFolder() + "/parts.pdb";
    // Asserted, because without the link the checks below would pass and show nothing. A copy
    // written through the link would overwrite "not yours" in the other folder.
    ASSERT_EQ(::symlink(unrelated.c_str(), copy.c_str()), 0);
    const CommandResult run = Tabrix({"install", Table()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadFileBytes(unrelated), "not yours");
    // is_symlink looks at the entry itself and not at its target, so it tells a replaced link from
    // one that was followed.
    EXPECT_FALSE(fs::is_symlink(copy));
    TestWorkspace reopened;
    OpenDatabase(reopened.ws, copy);
    EXPECT_EQ(TableCells(reopened.ws),
              (std::vector<std::vector<std::string>>{{"Part", "Qty"}, {"bolt", "12"}}));
    EXPECT_FALSE(fs::exists(home.CopyFolder() + "/parts.pd_")); // a copy keeps no backup
}

TEST_F(InstallCommandTest, ARefusedListLeavesNoCopy) {
    // A FIFO exists under the list's name but cannot serve as a list. Opening one in the ordinary
    // way waits for the other end, so the command has to find out what it is without hanging.
    ASSERT_EQ(::mkfifo(home.InstallList().c_str(), 0600), 0);
    const CommandResult run = Tabrix({"install", Table()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("not a regular file"), std::string::npos) << run.err;
    // A copy that no list names would lie in the folder unnoticed, so a refused list must leave
    // none behind.
    EXPECT_FALSE(fs::exists(home.CopyFolder() + "/parts.pdb"));
}

TEST_F(InstallCommandTest, WithoutAHomeNothingIsReadOrWrittenHere) {
    // Run in an empty folder with neither HOME nor XDG_CONFIG_HOME: no "./.config" appears.
    const std::string here = home.folder.File("here");
    fs::create_directories(here);
    // Calls RunProgram directly because Tabrix would set XDG_CONFIG_HOME, which this test needs to
    // be absent.
    RunOptions options;
    options.folder = here;
    options.unset = {"HOME", "XDG_CONFIG_HOME"};
    // J-Pilot's folder is still named, so the failure comes from the missing home and not from
    // having nowhere to install to.
    options.environment = {"JPILOT_HOME=" + *home.env.jpilotHome};
    const ProgramRun run = RunProgram(program, {"install", Table()}, options);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("HOME"), std::string::npos) << run.err;
    // The command runs in this folder, so a path built from an empty home would show up here as a
    // new entry.
    EXPECT_TRUE(fs::is_empty(here));
    EXPECT_FALSE(fs::exists(home.InstallList()));
}

} // namespace

namespace {

// The handheld's copy in J-Pilot's backup folder, named as J-Pilot names it, holding the
// rows given; its file time `age` before now.
void WriteHandheldCopy(const HandheldHome& home, const std::vector<std::vector<std::string>>& rows,
                       std::chrono::seconds age = std::chrono::seconds(0)) {
    const std::string backup = home.JPilotFolder() + "/backup";
    fs::create_directories(backup);
    const std::string copy = backup + "/Test.pdb";
    WriteFileBytes(copy, PdbBuilder::Table({"Part", "Qty"}, {}, rows).Build());
    // Set after the write, which would give the file the present time. A negative age puts the
    // time ahead: -5 seconds makes the copy newer than an install that ended just before, while
    // one hour makes it older.
    fs::last_write_time(copy, fs::file_time_type::clock::now() - age);
}

} // namespace

// Goes through the guard's answers in order, each step using the base the earlier installs left.
// With no base the copy is compared with the table, and with a base a newer copy is compared with
// that. A copy older than the last install is no obstacle.
TEST_F(InstallCommandTest, RefusesOverTheHandheldsChangesUnlessForced) {
    const std::string copy = home.JPilotFolder() + "/backup/Test.pdb";
    // Nothing installed from here yet: the copy and the table differ in one record.
    WriteHandheldCopy(home, {{"bolt", "12"}, {"nut", "40"}});
    const CommandResult first = Tabrix({"install", Table()});
    EXPECT_EQ(first.exitCode, 1);
    EXPECT_EQ(first.out, "");
    EXPECT_NE(first.err.find("differ in 1 record "), std::string::npos) << first.err;
    EXPECT_NE(first.err.find("tabrix diff '" + Table() + "' '" + copy + "'"), std::string::npos)
        << first.err;
    // A refusal must come before anything is written: no list, no copy folder and no base. A base
    // written here would make the next run take the table for installed.
    EXPECT_FALSE(fs::exists(home.InstallList()));
    EXPECT_FALSE(fs::exists(home.CopyFolder()));
    EXPECT_FALSE(fs::exists(Base("Test")));

    const CommandResult forced = Tabrix({"install", "--force", Table()});
    EXPECT_EQ(forced.exitCode, 0) << forced.err;
    // Forcing does not silence the guard: the message still says that the install went over a
    // difference.
    EXPECT_NE(forced.err.find("--force"), std::string::npos) << forced.err;
    // The base is byte for byte what was installed, so a later comparison shows only what changed
    // after that.
    EXPECT_EQ(ReadFileBytes(Base("Test")), ReadFileBytes(home.CopyFolder() + "/parts.pdb"));

    // The handheld's copy from before that install has nothing new.
    WriteHandheldCopy(home, {{"bolt", "12"}, {"nut", "40"}}, std::chrono::hours(1));
    // The copy still has the nut record that the table lacks, but its time is an hour back, before
    // the forced install, so the difference does not count.
    EXPECT_EQ(Tabrix({"install", Table()}).exitCode, 0);

    // Changed on the handheld since: two records, counted against the base.
    WriteHandheldCopy(home, {{"bolt", "15"}, {"nut", "40"}}, -std::chrono::seconds(5));
    // The base holds bolt 12 alone. Bolt is now 15 and nut is new, which makes the two records.
    const CommandResult changed = Tabrix({"install", Table()});
    EXPECT_EQ(changed.exitCode, 1);
    EXPECT_NE(changed.err.find("changed since the last install: 2 records changed on the "
                               "handheld"),
              std::string::npos)
        << changed.err;
    // The proposed command names the base, the table, the handheld's copy and then the output,
    // which lies beside the table. The paths are quoted so that the line can be pasted into a
    // shell.
    EXPECT_NE(changed.err.find("tabrix merge '" + Base("Test") + "' '" + Table() + "' '" + copy +
                               "' '" + home.folder.File("parts-merged.pdb") + "'"),
              std::string::npos)
        << changed.err;

    // The same copy in a pilot-link folder named on the command line, and none in J-Pilot's.
    fs::rename(home.JPilotFolder() + "/backup", home.folder.File("pilot"));
    // With the backup folder moved away, the guard finds no copy and the install goes through,
    // which also renews the base.
    EXPECT_EQ(Tabrix({"install", Table()}).exitCode, 0);
    // The install just above is newer than the moved copy may be, so the copy is dated a minute
    // ahead to count as changed since.
    fs::last_write_time(home.folder.File("pilot/Test.pdb"),
                        fs::file_time_type::clock::now() + std::chrono::minutes(1));
    EXPECT_EQ(Tabrix({"install", "--backup-folder", home.folder.File("pilot"), Table()}).exitCode,
              1);
}

TEST_F(InstallCommandTest, TheGuardLooksWhereItSaysOrRefuses) {
    // The handheld's copy differs from the table, and lies in "pilot" of the folder the
    // command runs in.
    const std::string here = home.folder.path();
    fs::create_directories(home.folder.File("pilot"));
    WriteFileBytes(home.folder.File("pilot/Test.pdb"),
                   PdbBuilder::Table({"Part", "Qty"}, {}, {{"bolt", "15"}}).Build());
    // A link to itself: following it fails with ELOOP, the "Too many levels of symbolic links"
    // expected below.
    fs::create_symlink("loop", home.folder.File("loop"));
    const std::string differ = "differ in 1 record ";
    // Each case ends in a refusal, but for one of two reasons. Either the folder is found and its
    // copy differs from the table, or the folder cannot be used and the message says which one was
    // meant. A misspelled name must not pass as a folder without copies. A leading ~ is not
    // expanded, so it becomes an ordinary name below the command's folder.
    const struct {
        const char* what;
        std::vector<std::string> arguments; // after "install"
        std::string environment;            // NAME=value, or empty
        int exitCode;
        std::string err; // a part of it
    } cases[] = {
        {"relative", {"--backup-folder", "pilot"}, "", 1, differ},
        {"dot relative", {"--backup-folder", "./pilot/"}, "", 1, differ},
        {"in the environment", {}, "TABRIX_PILOT_BACKUP=pilot", 1, differ},
        {"misspelled",
         {"--backup-folder", "pilto"},
         "",
         1,
         "tabrix: The backup folder \"pilto\" (" + here +
             "/pilto) cannot be used: No such file or directory. Nothing is installed."},
        {"empty",
         {"--backup-folder", ""},
         "",
         1,
         "The backup folder \"\" cannot be used: no folder is named."},
        {"no expansion after =",
         {"--backup-folder=~/data/pilot"},
         "",
         1,
         "(" + here + "/~/data/pilot) cannot be used: No such file or directory."},
        {"unexpanded in the environment",
         {},
         "TABRIX_PILOT_BACKUP=~/data/pilot",
         1,
         "tabrix: TABRIX_PILOT_BACKUP: the backup folder \"~/data/pilot\""},
        {"empty in the environment", {}, "TABRIX_PILOT_BACKUP=", 1, "no folder is named"},
        {"not a folder",
         {"--backup-folder", "parts.pdb"},
         "",
         1,
         "cannot be used: it is not a folder."},
        {"cannot be read",
         {"--backup-folder", "loop"},
         "",
         1,
         "cannot be used: Too many levels of symbolic links."},
        {"absolute, as before", {"--backup-folder", here + "/pilot"}, "", 1, differ},
    };
    // Both the backup folder and parts.pdb are given relative to the folder the command runs in,
    // so the cases also check where relative names start.
    for (const auto& c : cases) {
        std::vector<std::string> arguments{"install"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        arguments.push_back("parts.pdb");
        // An empty string means no extra variable. "TABRIX_PILOT_BACKUP=" is a different case: the
        // variable is set, with nothing in it.
        const CommandResult run = TabrixIn(
            here, c.environment.empty() ? std::vector<std::string>{} : std::vector{c.environment},
            arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what << ": " << run.err;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << c.what << ": " << run.err;
        EXPECT_EQ(run.out, "") << c.what;
        EXPECT_FALSE(fs::exists(home.InstallList())) << c.what;
    }
}

TEST_F(InstallCommandTest, WhatTheGuardCouldNotLookAtIsSaidAndRefusesUnlessForced) {
    const std::string backup = home.JPilotFolder() + "/backup";
    fs::create_directories(backup);
    // An unreadable copy: open fails (mode bits do not stop root, a loop of links does).
    const std::string unreadable = backup + "/Test.pdb";
    // The target is relative to the link's own folder, so Test.pdb points to itself. The entry is
    // there, but opening it fails.
    fs::create_symlink("Test.pdb", unreadable);
    const std::string crowded = home.folder.File("crowded");
    fs::create_directories(crowded);
    // The <= makes one file more than the limit. With the 20000 that the message names, that is
    // 20001 files, the smallest number that goes past it.
    for (std::size_t i = 0; i <= MaxBackupFolderEntries; ++i) {
        // The unnamed stream creates an empty file and closes it at the end of the statement, so
        // the loop does not run out of open files.
        std::ofstream(crowded + "/" + std::to_string(i));
    }
    // The forced case has to stay last. It writes the install list, and the refused cases check
    // that there is none.
    const struct {
        const char* what;
        std::vector<std::string> arguments;
        int exitCode;
        std::string err;
    } cases[] = {
        {"unreadable copy",
         {},
         1,
         "tabrix: cannot read the handheld's copy " + unreadable +
             ": Too many levels of symbolic links\ntabrix: Nothing is installed"},
        {"folder past the limit",
         {"--backup-folder", crowded},
         1,
         "tabrix: the backup folder " + crowded +
             " holds more than 20000 entries; only the "
             "first 20000 were looked at\n"},
        {"forced", {"--force"}, 0, "tabrix: cannot read the handheld's copy "},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments{"install"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        arguments.push_back(Table());
        const CommandResult run = Tabrix(arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what << ": " << run.err;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << c.what << ": " << run.err;
        // The list exists exactly when the command succeeded, so one check covers both the
        // refusals and the forced install.
        EXPECT_EQ(fs::exists(home.InstallList()), c.exitCode == 0) << c.what;
    }
}

TEST_F(InstallCommandTest, ADamagedHandheldCopyIsSaidAndRefusesUnlessForced) {
    // An interrupted backup of the handheld's copy: cut to half its bytes.
    std::vector<std::vector<std::string>> records;
    // Enough records that half of the bytes cannot hold the whole table, so the cut copy is
    // plainly short of data.
    for (int i = 0; i < 200; ++i) {
        records.push_back({"n" + std::to_string(i), std::to_string(i)});
    }
    const std::string table = PdbBuilder::Table({"Part", "Qty"}, {}, records).Build();
    WriteFileBytes(Table(), table);
    fs::create_directories(fs::path(Base("Test")).parent_path());
    WriteFileBytes(Base("Test"), table);
    // The base is dated an hour back so that the copy, written now, counts as newer. Otherwise the
    // guard could pass it over as old and never meet the damage.
    fs::last_write_time(Base("Test"), fs::file_time_type::clock::now() - std::chrono::hours(1));
    const std::string copy = home.JPilotFolder() + "/backup/Test.pdb";
    fs::create_directories(home.JPilotFolder() + "/backup");
    WriteFileBytes(copy, table.substr(0, table.size() / 2));
    // The forced case comes second because its install renews the base, which would then be newer
    // than the copy.
    const struct {
        const char* what;
        std::vector<std::string> arguments;
        int exitCode;
        std::string err;
    } cases[] = {
        {"refused", {}, 1, "tabrix: " + copy + ": damaged: the file ends early: "},
        {"forced", {"--force"}, 0, "Installed anyway (--force)"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments{"install"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        arguments.push_back(Table());
        const CommandResult run = Tabrix(arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what << ": " << run.err;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << c.what << ": " << run.err;
        // Damage must not be reported as edits. Records lost by the cut could look like deletions
        // made on the handheld, and a merge would carry them into the table, so none may be
        // proposed.
        EXPECT_EQ(run.err.find("changed on the handheld"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("tabrix merge"), std::string::npos) << run.err;
    }
}

// The round trip in steps: an install, changes on the handheld, the merge the refusal
// proposes, the install of the merged table, an install of later desktop edits while the
// backup folder still holds the handheld's older copy.
TEST_F(InstallCommandTest, AMergedTableInstallsUnaskedAndAStaleCopyUndoesNothing) {
    const std::string copy = home.JPilotFolder() + "/backup/Test.pdb";
    const std::string merged = home.folder.File("parts-merged.pdb");
    const std::string later = home.folder.File("later.pdb");
    // A desktop edit that knows nothing of nut: if the old copy had any effect on its install, nut
    // or bolt 15 would turn up in the result.
    WriteFileBytes(later, PdbBuilder::Table({"Part", "Qty"}, {}, {{"bolt", "20"}}).Build());
    // Two changes against the base of bolt 12: bolt becomes 15 and nut is added. The time five
    // seconds ahead puts them after the first install.
    const auto handheldChanges = [&] {
        WriteHandheldCopy(home, {{"bolt", "15"}, {"nut", "40"}}, -std::chrono::seconds(5));
    };
    // Changes only the time. The copy still holds bolt 15 and nut 40, the same as the merged table
    // installed two steps earlier, so a newer date alone must not make it count as a change.
    const auto copyNewerThanEverything = [&] {
        fs::last_write_time(copy, fs::file_time_type::clock::now() + std::chrono::hours(1));
    };
    // The steps build on each other and cannot be reordered. The table still equals the base at
    // the merge, so the merged table takes bolt 15 and nut 40 from the handheld, and installing it
    // makes it the new base.
    const struct {
        const char* what;
        std::function<void()> before;
        std::vector<std::string> arguments;
        int exitCode;
        std::string err; // a part of it, "" for none at all
    } steps[] = {
        {"first install", {}, {"install", Table()}, 0, ""},
        {"refused over the handheld's changes",
         handheldChanges,
         {"install", Table()},
         1,
         "2 records changed on the handheld"},
        {"the proposed merge", {}, {"merge", Base("Test"), Table(), copy, merged}, 0, ""},
        {"the merged table installs unasked", {}, {"install", merged}, 0, ""},
        {"later edits install: the copy holds the base", {}, {"install", later}, 0, ""},
        {"again, with the copy dated after every install",
         copyNewerThanEverything,
         {"install", later},
         0,
         "tabrix: The handheld's copy is older than the table last installed; nothing to merge."},
    };
    for (const auto& step : steps) {
        // Most steps have nothing to prepare and leave this empty. Calling an empty std::function
        // throws, hence the test.
        if (step.before) {
            step.before();
        }
        const CommandResult run = Tabrix(step.arguments);
        EXPECT_EQ(run.exitCode, step.exitCode) << step.what << ": " << run.err;
        // An empty text is found in any output, so a step that expects silence needs the exact
        // comparison.
        if (step.err.empty()) {
            EXPECT_EQ(run.err, "") << step.what;
        } else {
            EXPECT_NE(run.err.find(step.err), std::string::npos) << step.what << ": " << run.err;
        }
    }
    TestWorkspace installed;
    OpenDatabase(installed.ws, home.CopyFolder() + "/later.pdb");
    // Only the later table's own record is there: nut did not come back from the old copy.
    EXPECT_EQ(TableCells(installed.ws),
              (std::vector<std::vector<std::string>>{{"Part", "Qty"}, {"bolt", "20"}}));
    // Earlier bases stay beside the current one under numbered names.
    EXPECT_TRUE(fs::exists(Base("Test") + ".1"));
    EXPECT_TRUE(fs::exists(Base("Test") + ".2"));
}

// A conflict nobody has seen is asked about; once the proposed merge settled it, the merged
// table installs unasked.
TEST_F(InstallCommandTest, AConflictIsAskedAboutUntilAMergeSettledIt) {
    const std::string copy = home.JPilotFolder() + "/backup/Test.pdb";
    const std::string merged = home.folder.File("parts-merged.pdb");
    WriteFileBytes(Table(),
                   PdbBuilder::Table({"Part", "Qty"}, {}, {{"bolt", "12"}, {"nut", "40"}}).Build());
    // Makes the table with nut 40 the base that both sides then move away from.
    ASSERT_EQ(Tabrix({"install", Table()}).exitCode, 0);
    WriteFileBytes(Table(),
                   PdbBuilder::Table({"Part", "Qty"}, {}, {{"bolt", "12"}, {"nut", "45"}}).Build());
    // Nut is 40 in the base, 45 in the table and 50 on the handheld, so both sides changed the
    // same record. Bolt is 12 in all three, which leaves one changed record to report.
    WriteHandheldCopy(home, {{"bolt", "12"}, {"nut", "50"}}, -std::chrono::seconds(5));
    // The merge is told to prefer the table's side, so nut stays 45 and the handheld's 50 is given
    // up. The last step must pass even though the merged table lacks the handheld's value, because
    // the merge has already decided about it.
    const struct {
        const char* what;
        std::vector<std::string> arguments;
        int exitCode;
        std::string err;
    } steps[] = {
        {"the conflict is asked about",
         {"install", Table()},
         1,
         "1 record changed on the handheld"},
        {"the proposed merge, settled for the table",
         {"merge", "--prefer", "mine", Base("Test"), Table(), copy, merged},
         0,
         ""},
        {"the merged table installs unasked", {"install", merged}, 0, ""},
    };
    for (const auto& step : steps) {
        const CommandResult run = Tabrix(step.arguments);
        EXPECT_EQ(run.exitCode, step.exitCode) << step.what << ": " << run.err;
        // The merge and the last install must print no errors or questions at all, so their error
        // output is compared with the empty text.
        if (step.err.empty()) {
            EXPECT_EQ(run.err, "") << step.what;
        } else {
            EXPECT_NE(run.err.find(step.err), std::string::npos) << step.what << ": " << run.err;
        }
    }
}
