// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SettingsFile.h"

#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

using namespace tabrix;

namespace fs = std::filesystem;

TEST(SettingsFile, ReadsValuesByTheProfileRules) {
    struct Case {
        const char* name;
        std::string file;
        const char* section;
        const char* key;
        std::string expected;
    };
    const Case cases[] = {
        {"plain", "[Files]\nFile1=/a/b.pdb\n", "Files", "File1", "/a/b.pdb"},
        {"names ignore letter case", "[fILES]\nfile1=x\n", "Files", "FILE1", "x"},
        {"blanks around names and value", "  [ Files ]  \n  File1 =  x y \t\n", "Files", "File1",
         "x y"},
        {"quotes removed", "[Files]\nA=\" x \"\nB='y'\n", "Files", "A", " x "},
        {"single quotes removed", "[Files]\nA=\" x \"\nB='y'\n", "Files", "B", "y"},
        {"unmatched quote kept", "[Files]\nA=\"x'\n", "Files", "A", "\"x'"},
        {"equals sign in the value", "[Files]\nA=b=c\n", "Files", "A", "b=c"},
        {"CR LF lines", "[Files]\r\nA=1\r\nB=2\r\n", "Files", "B", "2"},
        {"lone CR lines", "[Files]\rA=1\rB=2", "Files", "B", "2"},
        {"missing section", "[Other]\nFile1=x\n", "Files", "File1", ""},
        {"missing key", "[Files]\nFile2=x\n", "Files", "File1", ""},
        {"key of another section", "[Files]\n[Other]\nFile1=x\n", "Files", "File1", ""},
        {"first section and key win", "[Files]\nA=1\nA=2\n[Files]\nA=3\n", "Files", "A", "1"},
        {"comment is no key", "[Files]\n;A=1\n", "Files", ";A", ""},
        {"value ends at NUL", std::string("[Files]\nA=ab\0cd\nB=2\n", 20), "Files", "A", "ab"},
        {"byte-order mark", "\xEF\xBB\xBF[Files]\nA=1\n", "Files", "A", "1"},
        {"value cut to 1023 bytes", "[Files]\nA=" + std::string(1500, 'v') + "\n", "Files", "A",
         std::string(1023, 'v')},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        const std::string path = folder.File("t.ini");
        WriteFileBytes(path, c.file);
        EXPECT_EQ(ReadProfileString(path, c.section, c.key), c.expected) << c.name;
    }
}

TEST(SettingsFile, MissingOrUnreadableFilesReadEmpty) {
    TempFolder folder;
    fs::create_directory(folder.File("dir.ini"));
    for (const std::string& path :
         {folder.File("none.ini"), folder.File("no/folder.ini"), folder.File("dir.ini")}) {
        EXPECT_EQ(ReadProfileString(path, "Files", "File1"), "") << path;
    }
}

TEST(SettingsFile, WritingKeepsEveryOtherLineAndTheLineEnds) {
    TempFolder folder;
    const std::string path = folder.File("t.ini");
    WriteFileBytes(path, "; kept\r\n[Other]\r\nFile1=other\r\n\r\n[files]\r\nfile2=old\r\n"
                         "Extra=1\r\n\r\n[Last]\r\nB=2\r\n");
    const auto failed =
        WriteProfileStrings(path, "Files", {{"File1", "/n1.pdb"}, {"File2", ""}, {"File3", "c"}});
    EXPECT_FALSE(failed);
    EXPECT_EQ(ReadFileBytes(path), "; kept\r\n[Other]\r\nFile1=other\r\n\r\n[files]\r\nFile2=\r\n"
                                   "Extra=1\r\nFile1=/n1.pdb\r\nFile3=c\r\n\r\n[Last]\r\nB=2\r\n");
}

TEST(SettingsFile, WritingCreatesTheFolderAndTheSection) {
    TempFolder folder;
    const std::string path = folder.File("a/b/t.ini");
    EXPECT_TRUE(WriteProfileString(path, "Files", "File1", "x"));
    EXPECT_EQ(ReadFileBytes(path), "[Files]\nFile1=x\n");

    const std::string other = folder.File("other.ini");
    WriteFileBytes(other, "[Other]\nA=1");
    EXPECT_TRUE(WriteProfileString(other, "Files", "File1", "x"));
    EXPECT_EQ(ReadFileBytes(other), "[Other]\nA=1\n\n[Files]\nFile1=x\n");
}

TEST(SettingsFile, AwkwardValuesReadBackUnchanged) {
    const std::string values[] = {"",   " lead", "trail\t", "\"quoted\"",  "'single'",
                                  "\"", "a=b;c", "[x]",     "caf\xC3\xA9", std::string(1023, 'w')};
    TempFolder folder;
    const std::string path = folder.File("t.ini");
    for (const std::string& value : values) {
        ASSERT_TRUE(WriteProfileString(path, "Files", "Key", value)) << value;
        EXPECT_EQ(ReadProfileString(path, "Files", "Key"), value);
    }
}

TEST(SettingsFile, ReportsTheFirstEntryItCouldNotWrite) {
    struct Case {
        const char* name;
        std::vector<ProfileEntry> entries;
        std::optional<std::size_t> failed;
        const char* content; // of a file that held "[Files]\n"
    };
    const Case cases[] = {
        {"line break in a value", {{"A", "1"}, {"B", "x\ny"}, {"C", "3"}}, 1, "[Files]\nA=1\n"},
        {"CR in a value", {{"A", "x\ry"}}, 0, "[Files]\n"},
        {"NUL in a value", {{"A", "1"}, {"B", std::string("x\0y", 3)}}, 1, "[Files]\nA=1\n"},
        {"equals sign in a key", {{"A", "1"}, {"B=C", "2"}}, 1, "[Files]\nA=1\n"},
        {"empty key", {{"", "1"}}, 0, "[Files]\n"},
        {"key that reads as a section", {{"[B]", "1"}}, 0, "[Files]\n"},
    };
    TempFolder folder;
    const std::string path = folder.File("t.ini");
    for (const Case& c : cases) {
        WriteFileBytes(path, "[Files]\n");
        EXPECT_EQ(WriteProfileStrings(path, "Files", c.entries), c.failed) << c.name;
        EXPECT_EQ(ReadFileBytes(path), c.content) << c.name;
    }
}

TEST(SettingsFile, AFileThatCannotBeWrittenFailsAtTheFirstKeyAndLeavesNoTrace) {
    TempFolder folder;
    WriteFileBytes(folder.File("plain"), "not a folder");
    fs::create_directory(folder.File("dir.ini"));
    for (const std::string& path : {folder.File("plain/t.ini"), folder.File("dir.ini")}) {
        EXPECT_EQ(WriteProfileStrings(path, "Files", {{"A", "1"}, {"B", "2"}}), 0u) << path;
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"dir.ini", "plain"}));
    EXPECT_TRUE(fs::is_empty(folder.File("dir.ini")));
}

TEST(SettingsFile, ALinkedFileStaysLinkedAndKeepsItsPermissions) {
    TempFolder folder;
    const std::string real = folder.File("real.ini");
    const std::string link = folder.File("link.ini");
    WriteFileBytes(real, "[Files]\nA=old\n");
    ::chmod(real.c_str(), 0600);
    fs::create_symlink(real, link);

    EXPECT_TRUE(WriteProfileString(link, "Files", "A", "new"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFileBytes(real), "[Files]\nA=new\n");
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}
