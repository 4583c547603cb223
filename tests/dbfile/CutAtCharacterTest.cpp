// SPDX-License-Identifier: GPL-3.0-or-later
// A save cuts a cell longer than the file stores, and a database name too long for the
// header, where a character of the table's code page ends: the stored bytes must decode in
// that page. The texts' bytes and the check come from Python's codecs, not from the
// program's own tables.
#include "dbfile/DatabaseEncoder.h"
#include "dbfile/commands/OpenDatabase.h"
#include "dbfile/commands/SaveDatabase.h"
#include "editing/commands/CellEditing.h"
#include "support/CaseNames.h"
#include "support/PythonCodecs.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace tabrix;

namespace {

enum class Text { Cell, Name };

struct CutCase {
    const char* what;
    const char* page;  // as the program names it
    const char* codec; // as Python names it
    Text text;
    int asciiBefore;       // single-byte letters before the repeated character
    const char* character; // UTF-8, repeated until the text is too long to store whole
    std::size_t stored;    // the bytes the file holds of it
};

// A cell keeps 1000 bytes, a name 31.
const CutCase Cases[] = {
    {"Shift-JIS, the last byte a lead byte", "cp932", "cp932", Text::Cell, 1, "\u3042", 999},
    {"Shift-JIS, the last byte a character's end", "cp932", "cp932", Text::Cell, 0, "\u3042", 1000},
    {"Shift-JIS, single-byte katakana", "cp932", "cp932", Text::Cell, 0, "\uFF71", 1000},
    {"GBK, the last byte a lead byte", "gbk", "gbk", Text::Cell, 1, "\u4E2D", 999},
    // 中 is D6 D0 in GBK: its trail byte is also a lead byte, so only counting characters
    // from the start of the text tells where the last one ends.
    {"GBK, the last byte a trail byte that can also lead", "gbk", "gbk", Text::Cell, 2, "\u4E2D",
     1000},
    // 一 is A4 40 in Big5: a trail byte in the range of single-byte letters.
    {"Big5, the last byte a lead byte", "big5", "cp950", Text::Cell, 1, "\u4E00", 999},
    {"Korean, the last byte a lead byte", "cp949", "cp949", Text::Cell, 3, "\uAC00", 999},
    {"Windows-1252, cut at the byte", "windows-1252", "cp1252", Text::Cell, 1, "\u00E9", 1000},
    {"Shift-JIS name, the last byte a lead byte", "cp932", "cp932", Text::Name, 2, "\u3042", 30},
    {"Shift-JIS name, the last byte a character's end", "cp932", "cp932", Text::Name, 1, "\u3042",
     31},
    {"Windows-1252 name, cut at the byte", "windows-1252", "cp1252", Text::Name, 0, "\u00E9", 31},
};

void PrintTo(const CutCase& c, std::ostream* out) {
    *out << c.what;
}

class CutAtCharacter : public testing::TestWithParam<CutCase> {};

TEST_P(CutAtCharacter, StoredBytesDecodeInThePage) {
    const CutCase& c = GetParam();
    std::string utf8(static_cast<std::size_t>(c.asciiBefore), 'a');
    for (int i = 0; i < 1100; ++i) {
        utf8 += c.character;
    }
    const std::string bytes = PythonEncode(utf8, c.codec);
    const std::size_t limit = c.text == Text::Cell ? 1000 : 31;
    ASSERT_GT(bytes.size(), limit);
    ASSERT_GE(bytes.size(), c.stored);

    TempFolder folder;
    TestWorkspace t;
    FillTable(t.ws, {{"Field"}, {c.text == Text::Cell ? bytes : "short"}});
    t.ws.document.SetName(c.text == Text::Name ? bytes : "Table");
    t.ws.document.SetPage(*CodePage::Named(c.page));
    const std::string path = folder.File("cut.pdb");
    ASSERT_TRUE(SaveDatabaseCopy(t.ws, path));
    // The notice after a save counts the cell the file holds cut.
    EXPECT_EQ(CellsCutOnWrite(t.ws.document.Grid()).count, c.text == Text::Cell ? 1u : 0u);

    TestWorkspace reopened;
    OpenDatabase(reopened.ws, path);
    ASSERT_TRUE(reopened.platform.messages.empty());
    const std::string stored =
        c.text == Text::Cell ? TableCells(reopened.ws)[1][0] : reopened.ws.document.Name();
    EXPECT_EQ(stored.size(), c.stored);
    EXPECT_TRUE(stored == bytes.substr(0, stored.size())) << "not the text's first bytes";
    EXPECT_TRUE(PythonDecodes(stored, c.codec));
}

INSTANTIATE_TEST_SUITE_P(Pages, CutAtCharacter, testing::ValuesIn(Cases),
                         [](const auto& row) { return CaseName(row.param.what); });

// Edit > Paste keeps a long text whole in the cell; the save that follows cuts it.
TEST(CutAtCharacterAfterPaste, ThePastedCellIsSavedWholeCharacters) {
    std::string utf8 = "a";
    for (int i = 0; i < 600; ++i) {
        utf8 += "\u3042";
    }
    const std::string pasted = PythonEncode(utf8, "cp932");
    TempFolder folder;
    TestWorkspace t;
    FillTable(t.ws, {{"Field"}, {"x"}});
    t.ws.document.SetPage(*CodePage::Named("cp932"));
    t.platform.clipboardText = pasted;
    PasteCell(t.ws);
    ASSERT_EQ(t.ws.document.Grid().Cell(1, 1), pasted);
    const std::string path = folder.File("pasted.pdb");
    ASSERT_TRUE(SaveDatabaseCopy(t.ws, path));

    TestWorkspace reopened;
    OpenDatabase(reopened.ws, path);
    const std::string stored = TableCells(reopened.ws)[1][0];
    EXPECT_EQ(stored.size(), 999u);
    EXPECT_TRUE(PythonDecodes(stored, "cp932"));
}

} // namespace
