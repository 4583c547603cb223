// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SettingsFile.h"

#include "support/CaseNames.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

using namespace tabrix;

namespace fs = std::filesystem;

namespace {

// Checks how single keys are read from and written to a settings file with sections, down to the
// exact bytes left on disk. Tables of cases drive ReadProfileString and WriteProfileStrings; the
// latter returns the index of the first entry it could not write, or nothing when all were
// written. Each test works in its own temporary folder, so the cases share no files. The tests at
// the end cover targets that cannot be written and a file reached through a link.
struct ReadCase {
    const char* name;
    std::string file;
    const char* section;
    const char* key;
    std::string expected;
};

// An empty expected text covers a missing section, a missing key and a comment line alike, as the
// reader returns the same for each. The NUL case gives its length, 20 bytes, because a string
// built from the bare literal would end at the NUL and lose the "B=2" line. In the last case 1500
// bytes are cut to 1023.
const ReadCase ReadCases[] = {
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

class ProfileRead : public testing::TestWithParam<ReadCase> {};

} // namespace

TEST_P(ProfileRead, ReadsTheValueByTheProfileRules) {
    const ReadCase& c = GetParam();
    TempFolder folder;
    const std::string path = folder.File("t.ini");
    WriteFileBytes(path, c.file);
    EXPECT_EQ(ReadProfileString(path, c.section, c.key), c.expected);
}

INSTANTIATE_TEST_SUITE_P(SettingsFile, ProfileRead, testing::ValuesIn(ReadCases), ByCaseName{});

namespace {

// A file that is missing or cannot be read, relative to a fresh folder that also holds a
// folder named "dir.ini".
class UnreadableProfile : public testing::TestWithParam<const char*> {};

} // namespace

TEST_P(UnreadableProfile, ReadsEmpty) {
    TempFolder folder;
    // Made for the case that names a folder where a file is expected; the other two names do not
    // exist.
    fs::create_directory(folder.File("dir.ini"));
    EXPECT_EQ(ReadProfileString(folder.File(GetParam()), "Files", "File1"), "");
}

INSTANTIATE_TEST_SUITE_P(SettingsFile, UnreadableProfile,
                         testing::Values("none.ini", "no/folder.ini", "dir.ini"),
                         [](const testing::TestParamInfo<const char*>& paramInfo) {
                             return SpeltName(paramInfo.param);
                         });

TEST(SettingsFile, WritingKeepsEveryOtherLineAndTheLineEnds) {
    TempFolder folder;
    const std::string path = folder.File("t.ini");
    WriteFileBytes(path, "; kept\r\n[Other]\r\nFile1=other\r\n\r\n[files]\r\nfile2=old\r\n"
                         "Extra=1\r\n\r\n[Last]\r\nB=2\r\n");
    // The section is found as "[files]" in spite of its letter case. File2 replaces "file2=old" in
    // place, taking the new spelling, while File1 and File3 are new and go after "Extra=1", before
    // the blank line that ends the section. The File1 under [Other] is not touched.
    const auto failed =
        WriteProfileStrings(path, "Files", {{"File1", "/n1.pdb"}, {"File2", ""}, {"File3", "c"}});
    // Empty means that no entry failed; a failure at the first entry would hold 0 and still count
    // as true.
    EXPECT_FALSE(failed);
    EXPECT_EQ(ReadFileBytes(path), "; kept\r\n[Other]\r\nFile1=other\r\n\r\n[files]\r\nFile2=\r\n"
                                   "Extra=1\r\nFile1=/n1.pdb\r\nFile3=c\r\n\r\n[Last]\r\nB=2\r\n");
}

TEST(SettingsFile, WritingCreatesTheFolderAndTheSection) {
    TempFolder folder;
    const std::string path = folder.File("a/b/t.ini");
    // Both folder levels are missing and have to be created.
    EXPECT_TRUE(WriteProfileString(path, "Files", "File1", "x"));
    EXPECT_EQ(ReadFileBytes(path), "[Files]\nFile1=x\n");

    const std::string other = folder.File("other.ini");
    WriteFileBytes(other, "[Other]\nA=1");
    EXPECT_TRUE(WriteProfileString(other, "Files", "File1", "x"));
    // The last line had no line end: it gets one, and a blank line then parts it from the new
    // section.
    EXPECT_EQ(ReadFileBytes(other), "[Other]\nA=1\n\n[Files]\nFile1=x\n");
}

namespace {

class AwkwardProfileValue : public testing::TestWithParam<std::string> {};

} // namespace

TEST_P(AwkwardProfileValue, ReadsBackUnchanged) {
    TempFolder folder;
    const std::string path = folder.File("t.ini");
    // Over an earlier value, so that replacing one is checked as well as writing it.
    ASSERT_TRUE(WriteProfileString(path, "Files", "Key", "earlier"));
    // Written bare, several of these values would change on reading: " lead" would lose its blank
    // and "'single'" its quotes. The longest has 1023 bytes, the most that a read returns.
    ASSERT_TRUE(WriteProfileString(path, "Files", "Key", GetParam()));
    EXPECT_EQ(ReadProfileString(path, "Files", "Key"), GetParam());
}

INSTANTIATE_TEST_SUITE_P(SettingsFile, AwkwardProfileValue,
                         testing::Values("", " lead", "trail\t", "\"quoted\"", "'single'", "\"",
                                         "a=b;c", "[x]", "caf\xC3\xA9", std::string(1023, 'w')),
                         [](const testing::TestParamInfo<std::string>& paramInfo) {
                             // The long value is named by its size, since spelling out 1023
                             // characters would make an unwieldy test name.
                             return paramInfo.param.size() > 100
                                        ? "longest_value_" + std::to_string(paramInfo.param.size())
                                        : SpeltName(paramInfo.param);
                         });

namespace {

struct WriteCase {
    const char* name;
    std::vector<ProfileEntry> entries;
    // Counted from 0, and empty when every entry was written.
    std::optional<std::size_t> failed;
    const char* content; // of a file that held "[Files]\n"
};

class ProfileWrite : public testing::TestWithParam<WriteCase> {};

} // namespace

TEST_P(ProfileWrite, ReportsTheFirstEntryItCouldNotWrite) {
    const WriteCase& c = GetParam();
    TempFolder folder;
    const std::string path = folder.File("t.ini");
    WriteFileBytes(path, "[Files]\n");
    // Entries are written in order up to the first bad one. With A good, B holding a line break
    // and C good, the result is 1 and the file has A=1 but no C.
    EXPECT_EQ(WriteProfileStrings(path, "Files", c.entries), c.failed);
    EXPECT_EQ(ReadFileBytes(path), c.content);
}

INSTANTIATE_TEST_SUITE_P(
    SettingsFile, ProfileWrite,
    testing::Values(
        WriteCase{
            "line break in a value", {{"A", "1"}, {"B", "x\ny"}, {"C", "3"}}, 1, "[Files]\nA=1\n"},
        WriteCase{"CR in a value", {{"A", "x\ry"}}, 0, "[Files]\n"},
        WriteCase{
            "NUL in a value", {{"A", "1"}, {"B", std::string("x\0y", 3)}}, 1, "[Files]\nA=1\n"},
        WriteCase{"equals sign in a key", {{"A", "1"}, {"B=C", "2"}}, 1, "[Files]\nA=1\n"},
        WriteCase{"empty key", {{"", "1"}}, 0, "[Files]\n"},
        WriteCase{"key that reads as a section", {{"[B]", "1"}}, 0, "[Files]\n"}),
    ByCaseName{});

TEST(SettingsFile, AFileThatCannotBeWrittenFailsAtTheFirstKeyAndLeavesNoTrace) {
    TempFolder folder;
    WriteFileBytes(folder.File("plain"), "not a folder");
    fs::create_directory(folder.File("dir.ini"));
    // The first path leads through a plain file, so its folder cannot be made; the second is
    // itself a folder.
    for (const std::string& path : {folder.File("plain/t.ini"), folder.File("dir.ini")}) {
        // The path is added to the failure text, as both rounds run the same check.
        EXPECT_EQ(WriteProfileStrings(path, "Files", {{"A", "1"}, {"B", "2"}}), 0u) << path;
    }
    std::vector<std::string> names;
    // A temporary file left behind by a failed write would show up in this listing.
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"dir.ini", "plain"}));
    // The listing above does not look inside the folder, so it is checked separately.
    EXPECT_TRUE(fs::is_empty(folder.File("dir.ini")));
}

TEST(SettingsFile, ALinkedFileStaysLinkedAndKeepsItsPermissions) {
    TempFolder folder;
    const std::string real = folder.File("real.ini");
    const std::string link = folder.File("link.ini");
    WriteFileBytes(real, "[Files]\nA=old\n");
    ::chmod(real.c_str(), 0600);
    fs::create_symlink(real, link);

    // Written through the link. Putting a new file in the link's place would leave the real file
    // with its old value, which the next two checks would catch.
    EXPECT_TRUE(WriteProfileString(link, "Files", "A", "new"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFileBytes(real), "[Files]\nA=new\n");
    // The mode was set to 0600 above; a file created anew would normally take its mode from the
    // process's mask instead.
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}
