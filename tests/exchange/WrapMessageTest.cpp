// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/WrapMessage.h"

#include <gtest/gtest.h>

using namespace tabrix;

namespace {

struct WrapCase {
    const char* name;
    std::string text;
    std::string breakChars;
    int maxCol;
    std::string expected;
};

TEST(WrapMessage, BreaksAfterTheLastBreakCharacterBeforeTheColumn) {
    const WrapCase cases[] = {
        {"column message",
         "Import has found an error with the file in row 3.  Import was expecting 3 "
         "column(s) but found 4 column(s).  Please check the file and re-import.",
         "\t -.", 80,
         "Import has found an error with the file in row 3.  Import was expecting 3 \r\n"
         "column(s) but found 4 column(s).  Please check the file and re-import."},
        {"summary message",
         "Import has found an error with the file.  No Columns were found.  "
         "No data rows were found.",
         "\t -.", 80,
         "Import has found an error with the file.  No Columns were found.  No data rows \r\n"
         "were found."},
        {"short text", "Import has found an error with the file.  No data rows were found.",
         "\t -.", 80, "Import has found an error with the file.  No data rows were found."},
        {"words", "aaa bbb ccc", " ", 5, "aaa \r\nbbb \r\nccc"},
        {"no break character", "abcdefghij", " ", 3, "abcdefghij"},
        // The blanks after a break open the next line; they cannot end it again.
        {"blanks after a break", "aaaa  bb", " ", 4, "aaaa \r\n bb"},
        // Quoted text is never broken; the break is not added before the last character.
        {"quoted blanks", "'aaa bbb' cc", " ", 3, "'aaa bbb' \r\ncc"},
        {"quoted to the end", "'aaa bbb' c", " ", 3, "'aaa bbb' c"},
        {"double quotes", "\"a b\" \"c d\" e", " ", 2, "\"a b\" \r\n\"c d\" e"},
        // A line break in the text starts the count anew and gets no second break.
        {"existing line break", "ab\r\ncd ef gh", " ", 4, "ab\r\ncd \r\nef gh"},
    };
    for (const WrapCase& c : cases) {
        EXPECT_EQ(WrapMessage(c.text, "\r\n", c.breakChars, c.maxCol), c.expected) << c.name;
    }
}

TEST(WrapMessage, MatchesALineBreakInTheTextWithoutRegardToCase) {
    // "xY" counts as the break "xy": no second break follows it.
    EXPECT_EQ(WrapMessage("abxYde fg hi", "xy", " ", 4), "abxYde xyfg hi");
}

} // namespace
