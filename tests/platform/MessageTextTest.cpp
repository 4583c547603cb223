// SPDX-License-Identifier: GPL-3.0-or-later
// Messages whose own text is Windows-1252 with parts of a table (in its page) and paths
// (UTF-8) in them: each part shows in its own encoding.
#include "platform/MessageText.h"

#include <gtest/gtest.h>

#include <string>

using namespace tabrix;

namespace {

// Привет in UTF-8 and in Windows-1251.
const std::string HelloUtf8 = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82";
const std::string Hello1251 = "\xCF\xF0\xE8\xE2\xE5\xF2";

struct MessageCase {
    const char* name;
    std::string message; // as it is composed
    std::string shown;   // UTF-8
};

} // namespace

TEST(MessageText, EachPartShowsInItsOwnEncoding) {
    const CodePage cyrillic = *CodePage::Named("cp1251");
    const MessageCase cases[] = {
        {"fixed text is Windows-1252", "can\xB4t \x80", "can\xC2\xB4t \xE2\x82\xAC"},
        {"a table's text in its page beside it",
         "can\xB4t find \"" + TableTextInMessage(Hello1251, cyrillic) + "\"",
         "can\xC2\xB4t find \"" + HelloUtf8 + "\""},
        {"a path in UTF-8", "Unable to write to " + PathInMessage("/home/" + HelloUtf8 + ".ini"),
         "Unable to write to /home/" + HelloUtf8 + ".ini"},
        {"both, twice",
         TableTextInMessage(Hello1251, cyrillic) + " " + PathInMessage(HelloUtf8) + " \xB4",
         HelloUtf8 + " " + HelloUtf8 + " \xC2\xB4"},
        {"a default-page table as it was", TableTextInMessage("Caf\xE9", CodePage()),
         "Caf\xC3\xA9"},
        {"control characters and invalid UTF-8 become ?",
         PathInMessage("/a\x01\xFF" + HelloUtf8) + TableTextInMessage("\x02", CodePage()),
         "/a??" + HelloUtf8 + "?"},
        {"a lone mark shows as a byte", "a\x01z", "a\x01z"},
    };
    for (const MessageCase& c : cases) {
        EXPECT_EQ(MessageToUtf8(c.message), c.shown) << c.name;
    }
}

TEST(MessageText, TextsWindows1252ShowsStayItsBytes) {
    // So that what a Windows-1252 table's messages say stays byte for byte as it was.
    EXPECT_EQ(PathInMessage("/data/Caf\xC3\xA9.pdb"), "/data/Caf\xE9.pdb");
    EXPECT_EQ(TableTextInMessage("Sales \x80", CodePage()), "Sales \x80");
    EXPECT_EQ(TableTextInMessage("Sales", *CodePage::Named("cp932")), "Sales");
}
