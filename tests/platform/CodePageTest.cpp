// SPDX-License-Identifier: GPL-3.0-or-later
// The code pages against Python's codecs (run through python_codecs.py beside this file),
// which hold their own tables: every byte and every double-byte pair decodes as they say.
#include "platform/CodePage.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <sstream>
#include <string>

using namespace tabrix;

namespace {

// Checks the conversion of text between code pages and UTF-8, and the choice of a page by name or
// locale. The reference test reads what RunPython returns, with Bytes and Hex turning hex into
// bytes and back. Its decoding pass gathers the characters that its encoding pass then sends to
// the script, so the two must stay in this order. The other tests carry their expected values with
// them and need no Python. The reference test needs python3 and, unless it runs from the source
// root, TABRIX_SOURCE_DIR.
std::string Bytes(std::string_view hex) {
    std::string bytes;
    // Takes two digits at a time, so "c4e3" gives the bytes C4 and E3. A single digit left at the
    // end is ignored.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    }
    return bytes;
}

// The digits are lower case because the results are compared with the script's output and with the
// bounds in windowsWrites. The loop variable is unsigned because a plain char from 0x80 up may be
// negative, and b >> 4 would then index before the array.
std::string Hex(std::string_view bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (const unsigned char b : bytes) {
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    return hex;
}

// Runs the script through the shell and returns what it prints. popen gives a pipe in one
// direction only, so input goes through a temporary file that the shell redirects to the script.
// Without input no file is made.
std::string RunPython(const std::string& arguments, const std::string& input = "") {
    const char* source = std::getenv("TABRIX_SOURCE_DIR");
    std::string command = "python3 '" + std::string(source ? source : ".") +
                          "/tests/platform/python_codecs.py' " + arguments;
    std::string inputFile;
    if (!input.empty()) {
        // mkstemp writes the real name over the six X's, so this has to be an array that can be
        // changed and not a pointer to a literal.
        char name[] = "/tmp/tabrix-codecs-XXXXXX";
        const int fd = mkstemp(name);
        EXPECT_GE(fd, 0);
        FILE* f = fdopen(fd, "wb");
        std::fwrite(input.data(), 1, input.size(), f);
        // Writes out the buffered data and closes fd as well. It has to come before popen, or the
        // script could read an incomplete file.
        std::fclose(f);
        inputFile = name;
        command += " < '" + inputFile + "'";
    }
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 65536> buffer;
        std::size_t n;
        while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
            output.append(buffer.data(), n);
        }
        // pclose waits for the script to end and gives its exit status, so the temporary file is
        // removed only after the script is done with it.
        EXPECT_EQ(pclose(pipe), 0) << command << " failed (the tests need python3)";
    }
    if (!inputFile.empty()) {
        std::remove(inputFile.c_str());
    }
    return output;
}

// One page and the Python codec it is compared with. Both functions answer false unless a row
// replaces them, so a row of three strings allows no difference at all.
struct ReferenceCase {
    const char* name;
    const char* page;
    const char* codec;
    // Byte sequences where the page follows Windows' own table and Python's codec does not.
    std::function<bool(std::string_view)> windowsDiffers = [](std::string_view) { return false; };
    // Characters with two byte sequences where Windows writes the one Python's codec does
    // not (our bytes, the codec's, in hex).
    std::function<bool(const std::string&, const std::string&)> windowsWrites =
        [](const std::string&, const std::string&) { return false; };
};

class CodePageReference : public testing::TestWithParam<ReferenceCase> {};

// True for a pair with this lead byte and a trail byte from trailFrom to trailTo, both included.
// The casts are needed because a plain char may be negative and would then never equal a lead such
// as 0xC6.
bool InRange(std::string_view bytes, int lead, int trailFrom, int trailTo) {
    return bytes.size() == 2 && static_cast<unsigned char>(bytes[0]) == lead &&
           static_cast<unsigned char>(bytes[1]) >= trailFrom &&
           static_cast<unsigned char>(bytes[1]) <= trailTo;
}

} // namespace

TEST_P(CodePageReference, DecodesAndEncodesAsPythonsCodec) {
    const ReferenceCase& c = GetParam();
    const auto page = CodePage::Named(c.page);
    ASSERT_TRUE(page);
    std::istringstream lines(RunPython(c.codec));
    std::string hex, value;
    std::string characters; // every character the codec decodes, for the encoding check
    std::size_t checked = 0;
    // The script prints pairs of words: the bytes in hex, then the code point in hex, or "-" where
    // the codec does not decode them.
    while (lines >> hex >> value) {
        const std::string bytes = Bytes(hex);
        if (c.windowsDiffers(bytes)) {
            continue;
        }
        ++checked;
        if (value == "-") {
            // The replacement character U+FFFD is looked for anywhere in the result, not as the
            // whole of it, because a valid byte after a bad lead byte is still shown.
            EXPECT_NE(page->ToUtf8(bytes).find("\xEF\xBF\xBD"), std::string::npos)
                << c.page << " " << hex << " is not valid, yet shows as "
                << Hex(page->ToUtf8(bytes));
            continue;
        }
        const char32_t expected = static_cast<char32_t>(std::stoul(value, nullptr, 16));
        std::size_t at = 0;
        EXPECT_EQ(page->CharacterLength(bytes, 0), bytes.size()) << c.page << " " << hex;
        EXPECT_EQ(page->Decode(bytes, at), expected) << c.page << " " << hex;
        // Decode moves at past what it read, so this shows that the whole sequence was used, both
        // bytes of a pair included.
        EXPECT_EQ(at, bytes.size()) << c.page << " " << hex;
        std::string utf8;
        AppendUtf8(utf8, expected);
        // The characters go to the script one to a line, so a line end among them would upset the
        // count of lines. The null character is left out too.
        if (expected != 0 && expected != '\n' && expected != '\r') {
            characters += utf8 + "\n";
        }
    }
    // Keeps the test from passing when the script prints little or nothing. The limit is close for
    // Windows 1252: 256 bytes less the five that windowsDiffers skips leave 251.
    EXPECT_GT(checked, 250u);

    // Each character back to bytes: Python's choice where several sequences mean it.
    std::istringstream encoded(RunPython(std::string(c.codec) + " encode", characters));
    // The characters and the script's answers are read in step, one answer to a line, so an answer
    // of "-" has to be read as well before it is skipped. getline is used for the characters
    // because one of them is the space, which >> would pass over.
    std::istringstream wanted(characters);
    std::string character;
    while (std::getline(wanted, character) && encoded >> hex) {
        if (hex == "-") {
            continue; // decodes but does not encode (some mapping tables are one-way)
        }
        const std::string ours = Hex(page->FromUtf8(character));
        // A different choice of bytes passes only where the row allows it, and even then our bytes
        // must decode to the same character.
        if (ours != hex && c.windowsWrites(ours, hex)) {
            EXPECT_EQ(page->ToUtf8(Bytes(ours)), character) << c.page << " " << ours;
            continue;
        }
        EXPECT_EQ(ours, hex) << c.page << " " << character;
    }
}

INSTANTIATE_TEST_SUITE_P(
    CodePages, CodePageReference,
    testing::Values(
        ReferenceCase{"Windows 1250", "windows-1250", "cp1250"},
        ReferenceCase{"Windows 1251", "cp1251", "cp1251"},
        ReferenceCase{"Windows 1252, whose five unassigned bytes keep their own code points",
                      "windows-1252", "cp1252",
                      [](std::string_view b) {
                          // The whole sequence is compared, so only these single bytes are skipped
                          // and not pairs that begin with one of them.
                          return b == "\x81" || b == "\x8D" || b == "\x8F" || b == "\x90" ||
                                 b == "\x9D";
                      }},
        ReferenceCase{"Windows 1253", "windows-1253", "cp1253"},
        ReferenceCase{"Windows 1254", "windows-1254", "cp1254"},
        ReferenceCase{"Windows 1255", "windows-1255", "cp1255"},
        ReferenceCase{"Windows 1256", "windows-1256", "cp1256"},
        ReferenceCase{"Windows 1257", "windows-1257", "cp1257"},
        ReferenceCase{"Windows 1258", "windows-1258", "cp1258"},
        ReferenceCase{"Windows 874", "windows-874", "cp874"},
        ReferenceCase{"KOI8 R", "koi8-r", "koi8_r"},
        // Windows writes the IBM extensions (0xFA40 ...) for the characters that also have
        // NEC's selection of them (0xED40 ... 0xEEFC), which Python's codec writes.
        ReferenceCase{"Shift JIS 932", "shift_jis", "cp932", [](std::string_view) { return false; },
                      [](const std::string& ours, const std::string& python) {
                          // The hex strings are compared as text, which works because both are
                          // lower case: "fa40" is not below "fa" and "fc4b" is below "fd", just as
                          // "ed40" and "eefc" lie between "ed" and "ef".
                          return ours >= "fa" && ours < "fd" && python >= "ed" && python < "ef";
                      }},
        // Windows' 936 has the euro sign at 0x80, which GBK lacks.
        ReferenceCase{"GBK 936", "gbk", "gbk",
                      [](std::string_view b) {
                          return !b.empty() && static_cast<unsigned char>(b[0]) == 0x80;
                      }},
        ReferenceCase{"Korean 949", "cp949", "cp949"},
        // Windows' 950 maps 0x80 to U+0080 and keeps 0xC6A1 ... 0xC8FE for characters of
        // the user's own (the private use area), where Python's codec has ETEN's additions.
        ReferenceCase{"Big5 950", "big5", "cp950",
                      [](std::string_view b) {
                          // For lead C6 only the trail bytes from A1 are left out, so the pairs
                          // below it are still checked; for C7 and C8 the range starts at 40.
                          return b == "\x80" || InRange(b, 0xC6, 0xA1, 0xFE) ||
                                 InRange(b, 0xC7, 0x40, 0xFE) || InRange(b, 0xC8, 0x40, 0xFE);
                      }}),
    ByCaseName{});

namespace {

struct NameCase {
    const char* name;
    const char* spelling;
    int number; // 0: no page
};

class CodePageNames : public testing::TestWithParam<NameCase> {};

} // namespace

TEST_P(CodePageNames, NameStandsForItsPage) {
    const auto page = CodePage::Named(GetParam().spelling);
    if (GetParam().number == 0) {
        EXPECT_FALSE(page) << GetParam().spelling;
    } else {
        // Fatal, because the lines below use the page that was found.
        ASSERT_TRUE(page) << GetParam().spelling;
        EXPECT_EQ(page->Number(), GetParam().number);
        // The name a page prints reads back as the same page.
        EXPECT_EQ(CodePage::Named(page->Name()), page);
    }
}

// The rows show that case does not matter, that a hyphen, an underscore or no separator will do,
// and that a bare number is a name too. "cp125" must fail although longer names begin with it, and
// so must names of encodings that are not among the pages.
INSTANTIATE_TEST_SUITE_P(
    CodePages, CodePageNames,
    testing::Values(
        NameCase{"cp1251", "cp1251", 1251}, NameCase{"windows 1251", "windows-1251", 1251},
        NameCase{"upper case WINDOWS 1250", "WINDOWS-1250", 1250}, NameCase{"CP932", "CP932", 932},
        NameCase{"shift jis", "shift_jis", 932},
        NameCase{"Shift JIS with a hyphen", "Shift-JIS", 932}, NameCase{"gbk", "gbk", 936},
        NameCase{"big5", "BIG5", 950}, NameCase{"koi8 r", "koi8-r", 20866},
        NameCase{"KOI8R", "KOI8R", 20866}, NameCase{"euc kr", "euc-kr", 949},
        NameCase{"a number", "1253", 1253}, NameCase{"windows 874", "windows-874", 874},
        NameCase{"windows 1258", "cp1258", 1258}, NameCase{"utf 8 is no code page", "utf-8", 0},
        NameCase{"latin 1 is none either", "iso-8859-1", 0}, NameCase{"an empty name", "", 0},
        NameCase{"a near miss", "cp125", 0}, NameCase{"only punctuation", "--", 0}),
    ByCaseName{});

TEST(CodePages, EveryPageIsListedOnceWithATitleAndAName) {
    std::set<int> numbers;
    for (const CodePage page : CodePage::All()) {
        // insert gives false in second when the number is already in the set, which is how a page
        // listed twice is caught.
        EXPECT_TRUE(numbers.insert(page.Number()).second) << page.Number();
        EXPECT_FALSE(page.Title().empty());
        EXPECT_EQ(CodePage::Named(page.Name()), page);
    }
    // Compares the full set of 15 numbers, so a page that is added or removed needs a change here
    // too.
    EXPECT_EQ(numbers, (std::set<int>{874, 932, 936, 949, 950, 1250, 1251, 1252, 1253, 1254, 1255,
                                      1256, 1257, 1258, 20866}));
    EXPECT_EQ(CodePage::Named("cp1251")->Title(), "Cyrillic (Windows-1251)");
    EXPECT_TRUE(CodePage().IsDefault());
    EXPECT_EQ(CodePage().Number(), 1252);
}

namespace {

struct LocaleCase {
    const char* name;
    const char* locale;
    int number;
};

class CodePageForLocale : public testing::TestWithParam<LocaleCase> {};

} // namespace

TEST_P(CodePageForLocale, LocaleImpliesThePage) {
    EXPECT_EQ(CodePage::ForLocale(GetParam().locale).Number(), GetParam().number);
}

// Mostly the language decides, with or without ".UTF-8" after it. Chinese also depends on the
// region: CN and SG give 936, TW and HK give 950. Serbian depends on the modifier: "@latin" gives
// 1250 instead of 1251. C, POSIX and an empty locale fall back to 1252.
INSTANTIATE_TEST_SUITE_P(
    CodePages, CodePageForLocale,
    testing::Values(
        LocaleCase{"Russian", "ru_RU.UTF-8", 1251}, LocaleCase{"Ukrainian", "uk_UA.UTF-8", 1251},
        LocaleCase{"Polish", "pl_PL.UTF-8", 1250}, LocaleCase{"Czech", "cs_CZ", 1250},
        LocaleCase{"Hungarian", "hu_HU", 1250},
        LocaleCase{"Serbian in Latin script", "sr_RS@latin", 1250},
        LocaleCase{"Serbian in Cyrillic", "sr_RS.UTF-8", 1251},
        LocaleCase{"Greek", "el_GR.UTF-8", 1253}, LocaleCase{"Turkish", "tr_TR.UTF-8", 1254},
        LocaleCase{"Hebrew", "he_IL.UTF-8", 1255}, LocaleCase{"Arabic", "ar_EG.UTF-8", 1256},
        LocaleCase{"Lithuanian", "lt_LT.UTF-8", 1257}, LocaleCase{"Estonian", "et_EE", 1257},
        LocaleCase{"Vietnamese", "vi_VN", 1258}, LocaleCase{"Thai", "th_TH", 874},
        LocaleCase{"Japanese", "ja_JP.UTF-8", 932},
        LocaleCase{"Chinese of China", "zh_CN.UTF-8", 936},
        LocaleCase{"Chinese of Singapore", "zh_SG.UTF-8", 936},
        LocaleCase{"Chinese of Taiwan", "zh_TW.UTF-8", 950},
        LocaleCase{"Chinese of Hong Kong", "zh_HK.UTF-8", 950},
        LocaleCase{"Korean", "ko_KR.UTF-8", 949}, LocaleCase{"English", "en_US.UTF-8", 1252},
        LocaleCase{"German", "de_DE.UTF-8", 1252}, LocaleCase{"C", "C", 1252},
        LocaleCase{"POSIX", "POSIX", 1252}, LocaleCase{"C UTF 8", "C.UTF-8", 1252},
        LocaleCase{"nothing", "", 1252}),
    ByCaseName{});

namespace {

struct BoundaryCase {
    const char* name;
    const char* page;
    std::string bytes;
    // Counted in bytes, as is fitting; only the last field counts characters.
    std::size_t limit;
    std::size_t fitting;    // FittingLength(bytes, limit)
    std::size_t characters; // CountCharacters(bytes)
};

class CodePageBoundaries : public testing::TestWithParam<BoundaryCase> {};

} // namespace

TEST_P(CodePageBoundaries, CutNeverSplitsACharacter) {
    const BoundaryCase& c = GetParam();
    // A row must name a page that exists, as the result is dereferenced at once.
    const CodePage page = *CodePage::Named(c.page);
    EXPECT_EQ(page.FittingLength(c.bytes, c.limit), c.fitting);
    EXPECT_EQ(page.CountCharacters(c.bytes), c.characters);
}

// With a limit of 3, the first pair of 93 FA 96 7B takes 2 bytes and the second would reach 4, so
// 2 fit. In Big5 a limit of 1 has no room for the first pair, so 0 fit. A lead byte with no valid
// trail counts as one character of one byte: 93, space and x make 3.
INSTANTIATE_TEST_SUITE_P(
    CodePages, CodePageBoundaries,
    testing::Values(
        // 日本 is 93 FA 96 7B in Shift-JIS
        BoundaryCase{"whole pairs fit", "cp932", "\x93\xFA\x96\x7B", 4, 4, 2},
        BoundaryCase{"the second pair would be cut", "cp932", "\x93\xFA\x96\x7B", 3, 2, 2},
        BoundaryCase{"a pair after one ASCII letter", "cp932", "a\x93\xFA", 2, 1, 2},
        BoundaryCase{"a trail byte that looks like ASCII", "cp932", "\x83\x41z", 2, 2, 2},
        BoundaryCase{"half-width katakana are one byte", "cp932", "\xB1\xB2\xB3", 2, 2, 3},
        BoundaryCase{"a lone lead byte at the end", "cp932", "ab\x93", 3, 3, 3},
        BoundaryCase{"a lead byte before a byte that cannot follow it", "cp932", "\x93 x", 2, 2, 3},
        BoundaryCase{"GBK", "gbk", "\xC4\xE3\xBA\xC3", 3, 2, 2},
        BoundaryCase{"Big5", "big5", "\xA4\xA4\xA4\xE5", 1, 0, 2},
        BoundaryCase{"Korean", "cp949", "\xC7\xD1\xB1\xDB", 3, 2, 2},
        BoundaryCase{"a single-byte page cuts anywhere", "cp1251", "\xCF\xF0\xE8", 2, 2, 3},
        BoundaryCase{"text shorter than the limit", "cp932", "\x93\xFA", 1000, 2, 1}),
    ByCaseName{});

namespace {

struct ConversionCase {
    const char* name;
    const char* page;
    std::string bytes;
    std::string utf8;
    std::size_t lost; // characters that became "?" on the way back
};

class CodePageConversions : public testing::TestWithParam<ConversionCase> {};

} // namespace

TEST_P(CodePageConversions, ConvertsBothWays) {
    const ConversionCase& c = GetParam();
    const CodePage page = *CodePage::Named(c.page);
    const AnsiConversion back = page.FromUtf8Counted(c.utf8);
    EXPECT_EQ(Hex(back.text), Hex(c.bytes));
    EXPECT_EQ(back.lost, c.lost);
    // A character that became "?" cannot be got back, so only rows without loss are also converted
    // from bytes to UTF-8.
    if (c.lost == 0) {
        EXPECT_EQ(page.ToUtf8(c.bytes), c.utf8);
    }
}

INSTANTIATE_TEST_SUITE_P(
    CodePages, CodePageConversions,
    testing::Values(
        ConversionCase{"Cyrillic", "cp1251", "\xCF\xF0\xE8\xE2\xE5\xF2",
                       "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", 0},
        ConversionCase{"Cyrillic in KOI8 R", "koi8-r", "\xF0\xD2\xC9\xD7\xC5\xD4",
                       "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", 0},
        ConversionCase{"Japanese", "cp932", "\x93\xFA\x96\x7B\x8C\xEA",
                       "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", 0},
        ConversionCase{"Japanese in a Cyrillic table", "cp1251", "??", "\xE6\x97\xA5\xE6\x9C\xAC",
                       2},
        ConversionCase{"invalid UTF 8", "cp932", "a?", "a\xFF", 1},
        ConversionCase{"Vietnamese letter and mark", "cp1258", "a\xF2", "a\xCC\xA3", 0},
        ConversionCase{"Greek", "windows-1253", "\xE1\xE2\xE3", "\xCE\xB1\xCE\xB2\xCE\xB3", 0},
        ConversionCase{"Polish", "windows-1250", "\xB3\xF3\xBF", "\xC5\x82\xC3\xB3\xC5\xBC", 0}),
    ByCaseName{});

// One character comes out as two bytes: 61 is the letter a and F2 the mark. The way back gives
// letter and mark as two code points, as the row "Vietnamese letter and mark" above shows, and not
// U+1EA1 again.
TEST(CodePages, VietnameseLettersWithTheirMarksInOneCodePointAreWrittenAsLetterAndMark) {
    // U+1EA1 (a with dot below) is not in the page; the letter and U+0323 are.
    EXPECT_EQ(Hex(CodePage::Named("cp1258")->FromUtf8("\xE1\xBA\xA1")), "61f2");
}

TEST(CodePages, InvalidBytesShowAsAReplacementAndTheBytesAroundThemStay) {
    const CodePage sjis = *CodePage::Named("cp932");
    // A lone lead byte at the end, and one before a space.
    EXPECT_EQ(sjis.ToUtf8("ab\x93"), "ab\xEF\xBF\xBD");
    // Only the lead byte is replaced; the space after it is not taken as its trail byte and stays.
    EXPECT_EQ(sjis.ToUtf8("\x93 x"), "\xEF\xBF\xBD x");
    // An unassigned byte of a single-byte page.
    EXPECT_EQ(CodePage::Named("windows-1253")->ToUtf8("a\xAA"), "a\xEF\xBF\xBD");
}

// The default page must agree with AnsiToUtf8 on all 256 bytes, including the five unassigned ones
// that the reference test leaves out for Windows 1252.
TEST(CodePages, Windows1252IsTheTableItAlwaysWas) {
    const CodePage page;
    for (int b = 0; b < 256; ++b) {
        // Built with a length of 1, so that the byte 0 makes a string of one byte and not an empty
        // one.
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(page.ToUtf8(byte), AnsiToUtf8(byte)) << b;
        EXPECT_EQ(page.FromUtf8(AnsiToUtf8(byte)), byte) << b;
    }
    // Three bytes of UTF-8 that form one character, so one loss is counted.
    EXPECT_EQ(page.FromUtf8Counted("\xE6\x97\xA5").lost, 1u);
}
