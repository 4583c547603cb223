// SPDX-License-Identifier: GPL-3.0-or-later
// Find, the filter and Replace over tables in code pages other than Windows-1252: the page's
// own letters match either case, a trail byte is never taken for a letter, and a cut at a
// cell's length keeps whole characters. The page's bytes come from Python's codecs.
#include "app/commands/Session.h"
#include "editing/Find.h"
#include "editing/RecordFilter.h"
#include "editing/Replace.h"
#include "editing/commands/CellEditing.h"
#include "exchange/ImportPasses.h"
#include "support/CaseNames.h"
#include "support/PythonCodecs.h"
#include "support/ScriptedPlatform.h"
#include "table/TDB.h"

#include <gtest/gtest.h>

#include <string>

using namespace tabrix;

namespace {

struct LetterCase {
    const char* name;
    const char* page;
    const char* codec;
    const char* cell;   // UTF-8
    const char* search; // UTF-8: the same word in other cases
};

class CodePageFolding : public testing::TestWithParam<LetterCase> {};

} // namespace

TEST_P(CodePageFolding, FilterAndReplaceMatchThePagesLettersInEitherCase) {
    const LetterCase& c = GetParam();
    const CodePage page = *CodePage::Named(c.page);
    const std::string cell = PythonEncode(c.cell, c.codec);
    const std::string search = PythonEncode(c.search, c.codec);
    ASSERT_NE(cell, search);

    EXPECT_TRUE(FilterText(search, page).FoundIn("> " + cell + " <"));
    EXPECT_FALSE(FilterText(search + "x", page).FoundIn(cell));

    const ReplaceCriteria criteria{search, "*", false, false, page};
    const auto replaced = ReplaceInCell("> " + cell + " <", criteria);
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced->text, "> * <");
    // With the case to match, only the same bytes do.
    const ReplaceCriteria exact{search, "*", true, false, page};
    EXPECT_FALSE(ReplaceInCell(cell, exact));
}

INSTANTIATE_TEST_SUITE_P(
    CodePages, CodePageFolding,
    testing::Values(
        // Привет / пРИВЕТ
        LetterCase{"Cyrillic", "cp1251", "cp1251",
                   "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82",
                   "\xD0\xBF\xD0\xA0\xD0\x98\xD0\x92\xD0\x95\xD0\xA2"},
        LetterCase{"Cyrillic in KOI8 R", "koi8-r", "koi8_r",
                   "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82",
                   "\xD0\xBF\xD0\xA0\xD0\x98\xD0\x92\xD0\x95\xD0\xA2"},
        // Αθήνα / αΘΉΝΑ
        LetterCase{"Greek", "windows-1253", "cp1253", "\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1",
                   "\xCE\xB1\xCE\x98\xCE\x89\xCE\x9D\xCE\x91"},
        // Łódź / łÓDŹ
        LetterCase{"Central European", "windows-1250", "cp1250", "\xC5\x81\xC3\xB3\x64\xC5\xBA",
                   "\xC5\x82\xC3\x93\x44\xC5\xB9"},
        // Cyrillic written in Shift-JIS: two bytes a letter.
        LetterCase{"Cyrillic in Shift JIS", "cp932", "cp932", "\xD0\x96\xD0\xB8\xD1\x80",
                   "\xD0\xB6\xD0\x98\xD0\xA0"}),
    ByCaseName{});

namespace {

struct TrailCase {
    const char* name;
    const char* page;
    std::string cell;   // bytes of the page
    std::string search; // ASCII
    bool found;
};

class CodePageTrailBytes : public testing::TestWithParam<TrailCase> {};

} // namespace

TEST_P(CodePageTrailBytes, ASecondByteIsNeverTakenForALetter) {
    const TrailCase& c = GetParam();
    const CodePage page = *CodePage::Named(c.page);
    TStringGrid grid;
    grid.SetColCount(2);
    grid.SetRowCount(2);
    grid.SetCell(1, 1, c.cell);
    FindState state;
    EXPECT_EQ(FindNext(grid, state, {c.search, -1, false, page}) == FindResult::Hit, c.found);
    EXPECT_EQ(FilterText(c.search, page).FoundIn(c.cell), c.found);
    EXPECT_EQ(CellMatches(c.cell, {c.search, "", false, false, page}), c.found);
}

INSTANTIATE_TEST_SUITE_P(CodePages, CodePageTrailBytes,
                         testing::Values(
                             // ア is 83 41: its second byte is an "A".
                             TrailCase{"a Shift JIS trail byte A", "cp932", "\x83\x41", "a", false},
                             TrailCase{"the same bytes in Windows 1252", "windows-1252", "\x83\x41",
                                       "a", true},
                             TrailCase{"an A after the character", "cp932",
                                       "\x83\x41"
                                       "a",
                                       "A", true},
                             // 臺 is C5 78 in Big5, x the second byte.
                             TrailCase{"a Big5 trail byte x", "big5", "\xC5\x78", "x", false},
                             TrailCase{"a GBK trail byte across two characters", "gbk",
                                       "\xC4\xE3\xBA\xC3", "\xE3\xBA", false}),
                         ByCaseName{});

TEST(CodePageLimits, ACutAtACellsLengthKeepsWholeCharacters) {
    const CodePage sjis = *CodePage::Named("cp932");
    const std::string nichi = PythonEncode("\xE6\x97\xA5", "cp932"); // 日
    ASSERT_EQ(nichi.size(), 2u);
    // Replace: 998 bytes and a character of two grow by one more; the cut keeps 999 bytes.
    const std::string cell = std::string(997, 'a') + "b" + nichi;
    const auto replaced = ReplaceInCell(cell, {"b", "bb", true, false, sjis});
    ASSERT_TRUE(replaced);
    EXPECT_TRUE(replaced->cut);
    EXPECT_EQ(replaced->text, std::string(997, 'a') + "bb");

    // Import: a field of 999 bytes and a character of two keeps the 999.
    TStringGrid grid;
    ImportText text = PrepareImportText("\"A\"\r\n\"" + std::string(999, 'a') + nichi + "\"\r\n",
                                        TextEncoding::Detect, sjis);
    const ImportCheck check = CheckDelimitedText(text, ',');
    const CutFields cut = LoadDelimitedText(std::move(text), ',', check, grid);
    EXPECT_EQ(cut.count, 1u);
    EXPECT_EQ(grid.Cell(1, 1), std::string(999, 'a'));
    // The same in Windows-1252 cuts at 1000 bytes.
    ImportText latin = PrepareImportText("\"A\"\r\n\"" + std::string(999, 'a') + nichi + "\"\r\n",
                                         TextEncoding::Detect, CodePage());
    const ImportCheck latinCheck = CheckDelimitedText(latin, ',');
    LoadDelimitedText(std::move(latin), ',', latinCheck, grid);
    EXPECT_EQ(grid.Cell(1, 1).size(), std::size_t{MaxTypedCellLength});
}

TEST(CodePageLimits, TypingStopsBeforeACharacterWhoseBytesWouldPassTheLimit) {
    ScriptedPlatform platform;
    Session session(platform.platform);
    session.document.SetPage(*CodePage::Named("cp932"));
    TStringGrid& grid = session.document.Grid();
    grid.SetColCount(2);
    grid.SetRowCount(2);
    grid.SetRow(1);
    grid.SetCol(1);
    grid.SetCell(1, 1, std::string(MaxTypedCellLength - 1, 'a'));
    EXPECT_FALSE(AcceptCellKey(session, U'\u65E5')); // 日, two bytes
    EXPECT_TRUE(AcceptCellKey(session, U'b'));
    EXPECT_TRUE(AcceptCellKey(session, U'\uFF71')); // half-width katakana, one byte
    session.document.SetPage(CodePage());
    EXPECT_TRUE(AcceptCellKey(session, U'\u65E5')); // becomes one "?"
}
