// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/Registry.h"

#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <optional>
#include <sys/stat.h>

using namespace tabrix;

namespace {

// ParseRegistryText and its helpers work with the full key including its root. Registry::OpenKey
// further down takes paths relative to HKEY_CURRENT_USER.
const std::string Key = "HKEY_CURRENT_USER\\Software\\Vendor\\App";

// What a read of `name` under `key` gives: the string, "dword:<n>", or nothing.
std::optional<std::string> Read(std::string_view text, std::string_view key,
                                std::string_view name) {
    // The contents stay in a local variable because the value is used through a pointer after the
    // search. What is returned is a string of its own.
    const RegistryContents contents = ParseRegistryText(text);
    const RegistryValue* value = FindRegistryValue(contents, key, name);
    // A missing key and a missing value both end here, so a test that expects nothing cannot tell
    // them apart.
    if (!value) {
        return std::nullopt;
    }
    if (value->type == RegistryValue::Type::Dword) {
        // The number comes out in decimal: dword:000001d8 reads as "dword:472", since 256 + 13 *
        // 16 + 8 = 472.
        return "dword:" + std::to_string(value->dword);
    }
    return value->type == RegistryValue::Type::String ? value->text : "other";
}

} // namespace

TEST(RegistryText, ReadsValuesOfWellFormedFiles) {
    struct Case {
        const char* what;
        std::string text;
        std::string key;
        std::string name;
        std::optional<std::string> expected;
    };
    const std::string section = "[" + Key + "]\n";
    // Keys and names match in any letter case, and the empty name finds the default value written
    // as @. The hex value runs over two lines and must be skipped as a whole for "A" after it to
    // be found. Without a header line nothing is read, even if the rest is well formed.
    const Case cases[] = {
        {"plain", "REGEDIT4\n" + section + "\"Path\"=\"/home/u/Palm\"\n", Key, "Path",
         "/home/u/Palm"},
        {"version 5 header, CR LF, BOM",
         "\xEF\xBB\xBFWindows Registry Editor Version 5.00\r\n\r\n[" + Key +
             "]\r\n\"Path\"=\"x\"\r\n",
         Key, "Path", "x"},
        {"escapes", "REGEDIT4\n" + section + R"("Path"="a\\b \"q\"")" + "\n", Key, "Path",
         "a\\b \"q\""},
        {"key and name in another letter case",
         "REGEDIT4\n[hkey_current_user\\SOFTWARE\\vendor\\app]\n\"PATH\"=\"x\"\n", Key, "path",
         "x"},
        {"the later of two lines wins",
         "REGEDIT4\n" + section + "\"A\"=\"1\"\n" + section + "\"A\"=\"2\"\n", Key, "A", "2"},
        {"dword", "REGEDIT4\n" + section + "\"N\"=dword:000001d8\n", Key, "N", "dword:472"},
        {"default value, blanks around =", "REGEDIT4\n" + section + "@ = \"d\"\n", Key, "", "d"},
        {"comments and multi-line hex",
         "REGEDIT4\n; note\n" + section + "\"H\"=hex:01,02,\\\n  03\n\"A\"=\"after\"\n", Key, "A",
         "after"},
        {"value of another key", "REGEDIT4\n" + section + "\"A\"=\"1\"\n", Key + "\\Sub", "A",
         std::nullopt},
        {"no header", section + "\"A\"=\"1\"\n", Key, "A", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Read(c.text, c.key, c.name), c.expected) << c.what;
    }
}

TEST(RegistryText, MalformedFilesReadUpToTheFirstLineThatDoesNotFit) {
    const std::string head = "REGEDIT4\n[" + Key + "]\n\"Good\"=\"yes\"\n";
    // Each tail breaks the format in its own way; 123456789, for example, has nine hex digits
    // where a dword has room for eight. The tail "hex:01,\" is itself a proper start, but it draws
    // in the next line, which holds no hex bytes.
    const char* tails[] = {
        "\"Bad\"=\"unterminated\n",
        "\"Bad\"=\"bad \\escape\"\n",
        "\"Bad\"=\"x\" trailing\n",
        "\"Bad\"=dword:123456789\n",
        "\"Bad\"=dword:xyz\n",
        "\"Bad\"=hex:01,\\\n",
        "\"Bad\"=hex:zz\n",
        "\"Bad\"=\n",
        "garbage\n",
        "[unterminated key\n",
        "[-"
        "HKEY_CURRENT_USER\\Software\\Vendor\\App]\n",
        "\"Bad\"=str(2):\"x\"\n",
    };
    for (const char* tail : tails) {
        // The lines after the tail would be valid by themselves. They show that reading stops for
        // good at the bad line and does not pick up again at the next value or key.
        const std::string text = head + tail + "\"Late\"=\"no\"\n[" + Key + "\\Later]\n";
        const RegistryContents contents = ParseRegistryText(text);
        EXPECT_FALSE(contents.complete) << tail;
        // wellFormedEnd is the offset at which the first unfit line begins. For a value over
        // several lines that is the start of the value, not the line where it went wrong.
        // SetRegistryDword depends on such a place when it adds a section before an unreadable
        // tail.
        EXPECT_EQ(contents.wellFormedEnd, head.size()) << tail;
        EXPECT_EQ(Read(text, Key, "Good"), "yes") << tail;
        EXPECT_EQ(Read(text, Key, "Late"), std::nullopt) << tail;
        EXPECT_FALSE(RegistryKeyExists(contents, Key + "\\Later")) << tail;
    }
    // A value before any key line belongs nowhere.
    EXPECT_TRUE(ParseRegistryText("REGEDIT4\n\"A\"=\"1\"\n").sections.empty());
}

TEST(RegistryText, KeyExistsThroughItsOwnLineOrASubkey) {
    // Only the deepest key has a line. Its parents exist because they are whole leading parts of
    // that name, divided at backslashes.
    const RegistryContents contents = ParseRegistryText("REGEDIT4\n[" + Key + "\\Deep\\Deeper]\n");
    EXPECT_TRUE(RegistryKeyExists(contents, Key));
    EXPECT_TRUE(RegistryKeyExists(contents, "hkey_current_user\\software"));
    EXPECT_TRUE(RegistryKeyExists(contents, Key + "\\Deep\\Deeper"));
    EXPECT_FALSE(RegistryKeyExists(contents, Key + "\\De")); // a prefix of a name is no key
    EXPECT_FALSE(RegistryKeyExists(contents, Key + "\\Deep\\Deeper\\Deepest"));
}

TEST(RegistryText, SettingADwordKeepsEverythingElse) {
    struct Case {
        const char* what;
        std::string before;
        // An empty text can serve as the mark for "nothing written" because a successful change
        // leaves at least the header.
        std::string after; // empty: the key is missing, nothing is written
    };
    const std::string k = "[" + Key + "]";
    // A new value goes after the last value of the key's last section and before the blank lines
    // that close it. The file's own line ending is used, and a lone CR at the end is first
    // completed to CR LF. A file without a final line break gets one before the new value but none
    // after it. A key known only through a subkey gets its own section, set off by a blank line.
    const Case cases[] = {
        {"replaces in place, in any letter case",
         "REGEDIT4\n" + k + "\n\"a\"=\"1\"\n\"INSTALL7\"=dword:00000000\n\"z\"=\"2\"\n",
         "REGEDIT4\n" + k + "\n\"a\"=\"1\"\n\"Install7\"=dword:00000001\n\"z\"=\"2\"\n"},
        {"replaces a multi-line value",
         "REGEDIT4\n" + k + "\n\"Install7\"=hex:01,\\\n 02\n\"z\"=\"2\"\n",
         "REGEDIT4\n" + k + "\n\"Install7\"=dword:00000001\n\"z\"=\"2\"\n"},
        {"appends to the key's last section, keeping CR LF",
         "REGEDIT4\r\n" + k + "\r\n\"a\"=\"1\"\r\n\r\n[Other]\r\n" + k + "\r\n\"b\"=\"2\"\r\n\r\n",
         "REGEDIT4\r\n" + k + "\r\n\"a\"=\"1\"\r\n\r\n[Other]\r\n" + k +
             "\r\n\"b\"=\"2\"\r\n\"Install7\"=dword:00000001\r\n\r\n"},
        {"file without a final line break", "REGEDIT4\n" + k,
         "REGEDIT4\n" + k + "\n\"Install7\"=dword:00000001"},
        {"key known only by a subkey gets its section before an unreadable tail",
         "REGEDIT4\n[" + Key + "\\Sub]\n\"a\"=\"1\"\nbroken line\n",
         "REGEDIT4\n[" + Key + "\\Sub]\n\"a\"=\"1\"\n\n" + k +
             "\n\"Install7\"=dword:00000001\nbroken line\n"},
        {"key known only by a subkey whose line ends the file in a lone CR",
         "REGEDIT4\r\n[" + Key + "\\Sub]\r",
         "REGEDIT4\r\n[" + Key + "\\Sub]\r\n\r\n" + k + "\r\n\"Install7\"=dword:00000001\r\n"},
        {"missing key", "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Vendor]\n", ""},
        {"key only after an unreadable line", "REGEDIT4\nbroken\n" + k + "\n", ""},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> after = SetRegistryDword(c.before, Key, "Install7", 1);
        if (c.after.empty()) {
            EXPECT_EQ(after, std::nullopt) << c.what;
        } else {
            EXPECT_EQ(after, c.after) << c.what;
            // The result is parsed again and read under another letter case, which shows that the
            // new line is well formed and stands in the right section.
            EXPECT_EQ(Read(*after, Key, "install7"), "dword:1") << c.what;
        }
    }
}

TEST(Registry, FileOperationsHonourBufferSizesAndRewriteAtomically) {
    TempFolder folder;
    const std::string path = folder.File("registry.reg");
    // The object is made before its file exists, and the same object finds the keys once the file
    // is written. A missing file is therefore no lasting state: OpenKey simply fails.
    Registry registry(path);
    EXPECT_FALSE(registry.OpenKey("Software"));

    const std::string thirtyOne(31, 'n');
    // The size given to QueryString includes the NUL. "Fits" has 31 letters and needs exactly 32
    // bytes; "Long" has 32 letters, needs 33 and fails.
    WriteFileBytes(path, "REGEDIT4\n[" + Key + "]\n\"Fits\"=\"" + thirtyOne + "\"\n\"Long\"=\"" +
                             thirtyOne + "n\"\n\"Number\"=dword:00000005\n");
    ::chmod(path.c_str(), 0640);
    const auto app = registry.OpenKey("Software\\VENDOR\\app");
    ASSERT_TRUE(app);
    const auto vendor = registry.OpenKey("Software\\Vendor");
    ASSERT_TRUE(vendor);
    // With a parent key the name is looked up below that key; without one it starts at the root.
    EXPECT_TRUE(registry.OpenKey("App", &*vendor));
    EXPECT_FALSE(registry.OpenKey("Missing", &*vendor));

    std::string value = "unchanged";
    EXPECT_TRUE(registry.QueryString(*app, "Fits", 32, value));
    EXPECT_EQ(value, thirtyOne);
    // One reset serves the three failing queries that follow: each must leave the output string
    // alone, so a caller can set a default beforehand.
    value = "unchanged";
    EXPECT_FALSE(registry.QueryString(*app, "Long", 32, value));   // 32 bytes and its NUL
    EXPECT_FALSE(registry.QueryString(*app, "Number", 32, value)); // not a string
    EXPECT_FALSE(registry.QueryString(*app, "Missing", 32, value));
    EXPECT_EQ(value, "unchanged");

    const std::string before = ReadFileBytes(path);
    EXPECT_TRUE(registry.SetDword(*app, "Install472", 1));
    // The last LF is cut off and put back in front of the new line, so the expected text is the
    // old file followed by one more line. The key's only section ends the file, which is why the
    // value lands there.
    EXPECT_EQ(ReadFileBytes(path),
              before.substr(0, before.size() - 1) + "\n\"Install472\"=dword:00000001\n");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mode was set to 0640 before the change. A rewrite that puts a new file in place of the
    // old one has to carry the mode over, or the file would end up with default permissions.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
}
