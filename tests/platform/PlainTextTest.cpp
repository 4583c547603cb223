// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PlainText.h"
#include "platform/Ansi.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

using namespace tabrix;

namespace {

struct EscapeCase {
    const char* name;
    // A string_view with an explicit length lets the NUL case carry its zero byte: 3 + 1 + 3 = 7
    // bytes, where a plain C string would end after "nul".
    std::string_view text;
    std::string_view printed;
};

class ControlCharacterEscape : public testing::TestWithParam<EscapeCase> {};

TEST_P(ControlCharacterEscape, WritesEveryControlCharacterVisibly) {
    EXPECT_EQ(EscapeControlCharacters(GetParam().text), GetParam().printed);
}

// The euro sign's second byte, 0x82, lies in the C1 range but stays, so the escaping must go by
// whole characters and not by single bytes. The C1 literal is split after \x9B because a hex
// escape would otherwise take in the digits "31" as well.
INSTANTIATE_TEST_SUITE_P(
    EscapeControlCharacters, ControlCharacterEscape,
    testing::Values(EscapeCase{"plain text", "Parts", "Parts"},
                    EscapeCase{"line feed", "a\nRecords: 0", "a\\nRecords: 0"},
                    EscapeCase{"CR, LF and tab", "cr\r lf\r\n tab\t", "cr\\r lf\\r\\n tab\\t"},
                    EscapeCase{"NUL", std::string_view("nul\0end", 7), "nul\\x00end"},
                    EscapeCase{"escape, bell and delete", "\x1b[2J\x07\x7f", "\\x1B[2J\\x07\\x7F"},
                    EscapeCase{"backslash", "back\\slash", "back\\\\slash"},
                    // C1 escaped, no-break space kept.
                    EscapeCase{"C1 control and no-break space",
                               "\xC2\x9B"
                               "31m \xC2\xA0",
                               "\\xC2\\x9B31m \xC2\xA0"},
                    EscapeCase{"euro sign stays", "\xE2\x82\xAC 5", "\xE2\x82\xAC 5"},
                    EscapeCase{"cut sequence kept", "\xC2", "\xC2"}),
    ByCaseName{});

// The five bytes Windows-1252 leaves unassigned come out as C1 controls and are escaped.
TEST(EscapeControlCharacters, UnassignedWindows1252BytesAreEscaped) {
    // 0x9D becomes U+009D, bytes C2 9D, and is escaped byte by byte; 0x80 is the euro sign in
    // Windows-1252 and is kept.
    EXPECT_EQ(EscapeControlCharacters(AnsiToUtf8("\x9D\x80")), "\\xC2\\x9D\xE2\x82\xAC");
}

} // namespace
