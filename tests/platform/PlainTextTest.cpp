// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PlainText.h"
#include "platform/Ansi.h"

#include <gtest/gtest.h>

using namespace tabrix;

namespace {

TEST(EscapeControlCharacters, WritesEveryControlCharacterVisibly) {
    const struct {
        std::string_view text;
        std::string_view printed;
    } cases[] = {
        {"Parts", "Parts"},
        {"a\nRecords: 0", "a\\nRecords: 0"},
        {"cr\r lf\r\n tab\t", "cr\\r lf\\r\\n tab\\t"},
        {std::string_view("nul\0end", 7), "nul\\x00end"},
        {"\x1b[2J\x07\x7f", "\\x1B[2J\\x07\\x7F"},
        {"back\\slash", "back\\\\slash"},
        {"\xC2\x9B"
         "31m \xC2\xA0",
         "\\xC2\\x9B31m \xC2\xA0"},           // C1 escaped, no-break space kept
        {"\xE2\x82\xAC 5", "\xE2\x82\xAC 5"}, // the euro sign stays
        {"\xC2", "\xC2"},                     // a cut sequence is kept
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapeControlCharacters(c.text), c.printed) << c.text;
    }
    // The five bytes Windows-1252 leaves unassigned come out as C1 controls and are escaped.
    EXPECT_EQ(EscapeControlCharacters(AnsiToUtf8("\x9D\x80")), "\\xC2\\x9D\xE2\x82\xAC");
}

} // namespace
