// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RecentFiles.h"

#include "dbfile/DatabaseReader.h"
#include "dbfile/DatabaseWriter.h"
#include "dbfile/commands/OpenDatabase.h"
#include "dbfile/commands/SaveDatabase.h"

#include "app/SettingsFile.h"
#include "platform/MessageText.h"
#include "support/CaseNames.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace tabrix;

using Files = std::array<std::string, 5>;

// Tests the list of five recently opened files from end to end: how a path enters it, what the
// menu shows for it, and how it is written to and read from the settings file. Tests that open
// files or close the window work on a TestWorkspace, whose scripted platform answers dialogs and
// records messages and whose shell counts menu rebuilds. Those counts show whether the list was
// really changed. Disk access stays inside a TempFolder.
TEST(RecentFiles, FirstRunWithoutSettingsFileShowsNoItemsAndNoSeparator) {
    TempFolder folder;
    TInis recent;
    // Filled beforehand, so the test fails if loading from a missing file leaves old entries in
    // place.
    recent.Files = {"stale", "stale", "stale", "stale", "stale"};
    LoadRecentFiles(recent, folder.File("Tabrix-PC/Tabrix_PC.ini"));
    EXPECT_EQ(recent.Files, Files{});
    const RecentFilesMenuState menu = RecentFilesMenu(recent);
    EXPECT_FALSE(menu.separatorVisible);
    EXPECT_EQ(menu.itemVisible, (std::array<bool, 5>{}));
}

TEST(RecentFiles, NewestFirstAndTheSixthDropsTheOldest) {
    TestWorkspace t;
    for (const char* path : {"/d/1.pdb", "/d/2.pdb", "/d/3.pdb"}) {
        AddRecentFile(t.ws, path);
    }
    EXPECT_EQ(t.ws.RecentFiles.Files, (Files{"/d/3.pdb", "/d/2.pdb", "/d/1.pdb", "", ""}));
    for (const char* path : {"/d/4.pdb", "/d/5.pdb", "/d/6.pdb"}) {
        AddRecentFile(t.ws, path);
    }
    // Six paths were added to five places, so "/d/1.pdb" has dropped off the end. Each addition
    // rebuilt the menu once, hence 6.
    EXPECT_EQ(t.ws.RecentFiles.Files,
              (Files{"/d/6.pdb", "/d/5.pdb", "/d/4.pdb", "/d/3.pdb", "/d/2.pdb"}));
    EXPECT_EQ(t.shell.menuRebuilds, 6);
}

TEST(RecentFiles, AListedPathStaysWhereItIsButAnotherSpellingIsNew) {
    TestWorkspace t;
    t.ws.RecentFiles.Files = {"/d/a.pdb", "/d/b.pdb", "/d/c.pdb", "", ""};
    // The path is already third. It is not moved to the front, and with nothing changed the menu
    // is not rebuilt.
    AddRecentFile(t.ws, "/d/c.pdb");
    EXPECT_EQ(t.ws.RecentFiles.Files, (Files{"/d/a.pdb", "/d/b.pdb", "/d/c.pdb", "", ""}));
    EXPECT_EQ(t.shell.menuRebuilds, 0);

    // Paths are compared as plain text: another case, a doubled slash or a trailing blank makes a
    // new entry.
    for (const char* other : {"/d/C.pdb", "/d//c.pdb", "/d/c.pdb "}) {
        AddRecentFile(t.ws, other);
        EXPECT_EQ(t.ws.RecentFiles.Files[0], other);
    }
    // Three new entries push "/d/a.pdb" from index 0 to 3 and "/d/b.pdb" to 4; the original
    // "/d/c.pdb" falls off.
    EXPECT_EQ(t.ws.RecentFiles.Files[3], "/d/a.pdb");
}

TEST(RecentFiles, APickedFileIsListedEvenWhenItIsRejected) {
    TestWorkspace t;
    TempFolder folder;
    const std::string path = folder.File("notes.pdb");
    WriteFileBytes(path, "plain text, not a database");
    // Queues the answer that the scripted file dialog gives when OpenDatabase asks for a file.
    t.platform.dialogAnswers.push_back({path});
    OpenDatabase(t.ws, "");
    // The one message is the refusal. The path is listed all the same, so listing does not depend
    // on a successful open.
    EXPECT_EQ(t.platform.messages.size(), 1u);
    EXPECT_FALSE(t.ws.document.IsOpen());
    EXPECT_EQ(t.ws.RecentFiles.Files, (Files{path, "", "", "", ""}));
    EXPECT_EQ(t.shell.menuRebuilds, 1);
}

TEST(RecentFiles, ReopeningAnEntryKeepsTheOrder) {
    TestWorkspace t;
    TempFolder folder;
    FillTable(t.ws, {{"Name"}, {"Ann"}});
    const std::string third = folder.File("third.pdb");
    // Only this entry gets a file with a real database in it; the others are just paths, enough to
    // hold a place in the list.
    WriteFileBytes(third,
                   EncodeDatabase(t.ws.document.Grid(), "Third", 36526, t.ws.document.AppInfo()));
    const Files list{folder.File("one.pdb"), folder.File("two.pdb"), third, folder.File("gone.pdb"),
                     ""};
    t.ws.RecentFiles.Files = list;

    OpenDatabase(t.ws, list[2]); // F3
    EXPECT_TRUE(t.ws.document.IsOpen());
    EXPECT_EQ(t.ws.document.Name(), "Third");
    OpenDatabase(t.ws, list[3]); // F4: the file no longer exists
    // Counted after both opens: the good file opened silently and the missing one gave the
    // message. The missing file also keeps its place in the list.
    EXPECT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.ws.RecentFiles.Files, list);
    EXPECT_EQ(t.shell.menuRebuilds, 0);
}

namespace {

// `entry` counts from 1 and becomes the digit after "&", the menu's access key. `path` is UTF-8,
// while `caption` holds Windows-1252 bytes.
struct CaptionCase {
    const char* name;
    int entry;
    std::string path;
    std::string caption;
};

class RecentFileCaptionOf : public testing::TestWithParam<CaptionCase> {};

} // namespace

TEST_P(RecentFileCaptionOf, IsTheNumberAndTheFileNameWithoutExtension) {
    const CaptionCase& c = GetParam();
    EXPECT_EQ(RecentFileCaption(c.entry, c.path), c.caption);
}

// A lone "&" would mark an access key, so one in a file name is doubled. The dot in
// "/data.d/notes" belongs to the folder and must not be cut as an extension. In the Windows-1252
// case the UTF-8 bytes C3 A9 become E9, and E2 82 AC become 80.
INSTANTIATE_TEST_SUITE_P(
    RecentFiles, RecentFileCaptionOf,
    testing::Values(
        CaptionCase{"plain name", 1, "/data/Addresses.pdb", "&1  Addresses"},
        CaptionCase{"only the last extension goes", 1, "/data/my.list.pdb", "&1  my.list"},
        CaptionCase{"no extension, dotted folder", 2, "/data.d/notes", "&2  notes"},
        CaptionCase{"relative path, other extension", 3, "relative.pd_", "&3  relative"},
        CaptionCase{"ampersand doubled", 4, "/data/Tom&Jerry.pdb", "&4  Tom&&Jerry"},
        CaptionCase{"UTF-8 name shown in Windows-1252", 5, "/data/Caf\xC3\xA9 \xE2\x82\xAC.pdb",
                    "&5  Caf\xE9 \x80"},
        CaptionCase{"only an extension", 1, "/data/.pdb", "&1  "},
        CaptionCase{"line break replaced", 2, "/data/line\nbreak.pdb", "&2  line?break"}),
    ByCaseName{});

TEST(RecentFiles, ACaptionShowsTheFileNameAsTheFileSystemSpellsIt) {
    // Привет: UTF-8, as the path holds it, beside the caption's own text.
    const std::string hello = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82";
    // Cyrillic letters have no place in Windows-1252, yet converting the caption back must give
    // them unharmed, with "&" still doubled.
    EXPECT_EQ(MessageToUtf8(RecentFileCaption(2, "/data/" + hello + "&1.pdb")),
              "&2  " + hello + "&&1");
}

TEST(RecentFiles, SeparatorFollowsEntryOneOnly) {
    TempFolder folder;
    const std::string ini = folder.File("Tabrix_PC.ini");
    // File3 and File5 are left out on purpose: a missing key reads as an empty entry, just like
    // the empty File1.
    WriteFileBytes(ini, "[Files]\nFile1=\nFile2=/d/Second.pdb\nFile4=/d/Fourth.pdb\n");
    TInis recent;
    LoadRecentFiles(recent, ini);
    EXPECT_EQ(recent.Files, (Files{"", "/d/Second.pdb", "", "/d/Fourth.pdb", ""}));

    RecentFilesMenuState menu = RecentFilesMenu(recent);
    // Two items are visible, yet the separator stays hidden because entry 1 is empty. Gaps are not
    // closed up, so the items keep the numbers 2 and 4.
    EXPECT_FALSE(menu.separatorVisible);
    EXPECT_EQ(menu.itemVisible, (std::array<bool, 5>{false, true, false, true, false}));
    EXPECT_EQ(menu.itemCaption, (Files{"", "&2  Second", "", "&4  Fourth", ""}));

    recent.Files = {"/d/First.pdb", "", "", "", ""};
    menu = RecentFilesMenu(recent);
    EXPECT_TRUE(menu.separatorVisible);
    EXPECT_EQ(menu.itemCaption[0], "&1  First");
}

TEST(RecentFiles, SavingWritesAllFiveKeysAndLoadsBack) {
    TempFolder folder;
    const std::string ini = folder.File("Tabrix-PC/Tabrix_PC.ini");
    TInis recent;
    recent.Files = {"/d/a b.pdb", "", " /d/blank.pdb", "", "/d/new\nline.pdb"};
    ASSERT_TRUE(SaveRecentFiles(recent, ini));
    // The path with a leading blank is quoted, which lets the blank survive reading. A key has
    // only one line, so the path with a line break is written as empty and comes back empty below.
    EXPECT_EQ(ReadFileBytes(ini), "[Files]\nFile1=/d/a b.pdb\nFile2=\nFile3=\" /d/blank.pdb\"\n"
                                  "File4=\nFile5=\n");

    TInis loaded;
    LoadRecentFiles(loaded, ini);
    EXPECT_EQ(loaded.Files, (Files{"/d/a b.pdb", "", " /d/blank.pdb", "", ""}));

    // Clearing the list must overwrite the earlier values, so the keys are written even when
    // empty.
    recent.Files = {"", "", "", "", ""};
    ASSERT_TRUE(SaveRecentFiles(recent, ini));
    EXPECT_EQ(ReadFileBytes(ini), "[Files]\nFile1=\nFile2=\nFile3=\nFile4=\nFile5=\n");
}

TEST(RecentFiles, AFailedWriteWhileClosingKeepsTheWindowOpen) {
    TestWorkspace t;
    TempFolder folder;
    // A plain file under the folder's name makes the write fail whatever rights the test runs
    // with.
    WriteFileBytes(folder.File("Tabrix-PC"), "a file where the folder should be");
    const std::string ini = folder.File("Tabrix-PC/Tabrix_PC.ini");
    t.ws.RecentFiles.Files = {"/d/a.pdb", "", "", "", ""};

    EXPECT_FALSE(SaveRecentFilesOnClose(t.ws, ini));
    // ASSERT rather than EXPECT, because the next lines read messages[0].
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].text, "Unable to write to " + ini + ".");
    EXPECT_EQ(t.platform.messages[0].caption, "Tabrix-PC");
    EXPECT_EQ(t.platform.messages[0].flags, MB_ICONERROR);
    EXPECT_EQ(t.platform.messages[0].owner, MessageOwner::Application);

    // Closing again once the folder can be written succeeds quietly.
    std::filesystem::remove(folder.File("Tabrix-PC"));
    // The blocking file is gone and no folder has taken its place, so saving has to create it. The
    // message count stays at 1.
    EXPECT_TRUE(SaveRecentFilesOnClose(t.ws, ini));
    EXPECT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(ReadProfileString(ini, "Files", "File1"), "/d/a.pdb");
}

TEST(RecentFiles, SettingsFileLivesInTheConfigurationFolder) {
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = old ? old : "";
    ::setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
    EXPECT_EQ(SettingsFilePath(), "/tmp/cfg/Tabrix-PC/Tabrix_PC.ini");
    // A variable that was unset is removed again rather than set to empty, so later tests find the
    // environment as it was.
    if (old) {
        ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("XDG_CONFIG_HOME");
    }
}
