// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Ansi.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>

using namespace tabrix;

namespace {

// The code points of 0x80 ... 0x9F, written out from the code page's own table rather than
// taken from the converter.
constexpr char32_t HighRow[32] = {
    U'\u20AC', 0x0081,    U'\u201A', U'\u0192', U'\u201E', U'\u2026', U'\u2020', U'\u2021',
    U'\u02C6', U'\u2030', U'\u0160', U'\u2039', U'\u0152', 0x008D,    U'\u017D', 0x008F,
    0x0090,    U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2013', U'\u2014',
    U'\u02DC', U'\u2122', U'\u0161', U'\u203A', U'\u0153', 0x009D,    U'\u017E', U'\u0178',
};

// The length is given, so Byte(0) is a string of one NUL byte and not an empty one.
std::string Byte(int b) {
    return std::string(1, static_cast<char>(b));
}

} // namespace

// Each direction is compared with the table on its own, as a round trip alone would also pass if
// both directions shared the same error. For 0x80 that means U+20AC, then back to 0x80, then
// through the UTF-8 bytes E2 82 AC and back.
TEST(Windows1252, TheRow0x80To0x9FMapsBothWays) {
    for (int b = 0x80; b <= 0x9F; ++b) {
        const char32_t cp = HighRow[b - 0x80];
        EXPECT_EQ(AnsiToUnicode(static_cast<unsigned char>(b)), cp) << std::hex << b;
        // Where char is signed, 0x80 would compare as -128 without the cast.
        EXPECT_EQ(static_cast<unsigned char>(AnsiFromUnicode(cp)), b) << std::hex << b;
        EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(Byte(b))), Byte(b)) << std::hex << b;
    }
}

TEST(Windows1252, EveryOtherByteIsLatin1AndRoundTrips) {
    // The counter is an int because an unsigned char would wrap from 0xFF to 0 and the loop would
    // never end.
    for (int b = 0; b <= 0xFF; ++b) {
        if (b >= 0x80 && b <= 0x9F) {
            continue;
        }
        EXPECT_EQ(AnsiToUnicode(static_cast<unsigned char>(b)), static_cast<char32_t>(b));
        EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(Byte(b))), Byte(b)) << std::hex << b;
    }
}

namespace {

struct BothWaysCase {
    const char* name;
    std::string ansi;
    std::string utf8;
};

class Windows1252BothWays : public testing::TestWithParam<BothWaysCase> {};

// Checked in one direction only: a question mark does not tell which character it replaced.
struct LossCase {
    const char* name;
    const char* utf8;
    const char* ansi;
};

class Windows1252Loss : public testing::TestWithParam<LossCase> {};

} // namespace

TEST_P(Windows1252BothWays, ConvertsTheText) {
    const BothWaysCase& c = GetParam();
    EXPECT_EQ(AnsiToUtf8(c.ansi), c.utf8);
    EXPECT_EQ(Utf8ToAnsi(c.utf8), c.ansi);
}

// The five unassigned bytes map to the code points of the same number, so 0x81 is U+0081, or C2 81
// in UTF-8, and comes back unchanged.
INSTANTIATE_TEST_SUITE_P(Windows1252, Windows1252BothWays,
                         testing::Values(BothWaysCase{"empty", "", ""},
                                         BothWaysCase{"plain", "plain", "plain"},
                                         BothWaysCase{"euro sign", "\x80", "\xE2\x82\xAC"},
                                         BothWaysCase{"e acute", "caf\xE9", "caf\xC3\xA9"},
                                         BothWaysCase{"acute accent", "can\xB4t", "can\xC2\xB4t"},
                                         BothWaysCase{"unassigned bytes", "\x81\x8D\x8F\x90\x9D",
                                                      "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
                                         BothWaysCase{"curly quotes", "\x93quoted\x94",
                                                      "\xE2\x80\x9Cquoted\xE2\x80\x9D"}),
                         ByCaseName{});

TEST_P(Windows1252Loss, WhatItCannotHoldBecomesAQuestionMark) {
    EXPECT_EQ(Utf8ToAnsi(GetParam().utf8), GetParam().ansi);
}

// A well-formed character gives one question mark however many bytes it takes. In the overlong,
// surrogate and out-of-range cases each byte gives its own: C0 AF gives two and F4 90 80 80 gives
// four. After a broken lead byte the next character is kept, so C3 followed by "(" gives "?(".
INSTANTIATE_TEST_SUITE_P(
    Windows1252, Windows1252Loss,
    testing::Values(LossCase{"a CJK character", "\xE6\x97\xA5", "?"},
                    LossCase{"a character outside the BMP", "a\xF0\x9F\x98\x80z", "a?z"},
                    LossCase{"A macron, Latin but not in the code page", "\xC4\x80", "?"},
                    LossCase{"not UTF-8 at all", "\xFF", "?"},
                    LossCase{"a sequence cut short", "\xC3", "?"},
                    LossCase{"a lead byte without its continuation", "\xC3(", "?("},
                    LossCase{"an overlong form", "\xC0\xAF", "??"},
                    LossCase{"a UTF-16 surrogate", "\xED\xA0\x80", "???"},
                    LossCase{"past U+10FFFF", "\xF4\x90\x80\x80", "????"}),
    ByCaseName{});

// Both code points have a low byte of 0, so a conversion that merely cut them to a byte would give
// NUL here. 0x0100 is also the first one past Latin-1.
TEST(Windows1252, CodePointsOutsideTheCodePageBecomeAQuestionMark) {
    EXPECT_EQ(AnsiFromUnicode(U'\u4E00'), '?');
    EXPECT_EQ(AnsiFromUnicode(0x0100), '?');
}

// True needs at least one multi-byte sequence and no invalid byte anywhere. Plain ASCII is valid
// UTF-8 but gives false, and one good sequence does not make up for a stray \xE9 later.
TEST(Windows1252, MultiByteUtf8IsRecognised) {
    EXPECT_TRUE(IsMultiByteUtf8("caf\xC3\xA9"));
    EXPECT_FALSE(IsMultiByteUtf8("plain ascii"));
    EXPECT_FALSE(IsMultiByteUtf8("caf\xE9"));           // Windows-1252 e acute
    EXPECT_FALSE(IsMultiByteUtf8("\xC3\xA9 and \xE9")); // valid, then invalid
}
