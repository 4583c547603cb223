// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/Import.h"
#include "exchange/TableExport.h"
#include "exchange/commands/ImportCommand.h"
#include "platform/File.h"
#include "platform/Texts.h"

#include "app/commands/DocumentState.h"
#include "exchange/ImportPasses.h"
#include "support/ScriptedPlatform.h"
#include "table/DateTime.h"

#include <gtest/gtest.h>

#include <fstream>

#include <sys/stat.h>
#include <sys/time.h>

using namespace tabrix;

namespace {

using namespace std::string_literals;
using Table = std::vector<std::vector<std::string>>;

// Runs the text and spreadsheet import from the file dialog to the finished table, with a scripted
// platform in place of real dialogs and message boxes. A test puts bytes into a temporary file,
// queues the dialog answer, runs the import and then compares the grid, the document state and the
// recorded messages. Rejection tests first set up a modified table and afterwards check that it is
// still there. Messages, answers and hourglass changes add up within one test, so loops clear what
// they count. One test skips the dialog and calls the checking passes directly.
const std::string OpenError =
    "There was an error opening the file. This may caused by an invalid filename or path, or "
    "the file may be in use by another application.";

// UTF-16 bytes of a text, with its byte-order mark.
std::string Utf16(std::u16string_view text, bool bigEndian) {
    // The mark comes first and in the same byte order as the units after it: u"a" gives FF FE 61
    // 00 in little-endian order and FE FF 00 61 in big-endian order.
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

// Fields(3, "f") gives "f1,f2,f3". Nothing is quoted, so the prefix must hold no comma or quote if
// the line is to have exactly `count` fields.
std::string Fields(int count, const std::string& prefix) {
    std::string line;
    for (int i = 1; i <= count; ++i) {
        line += (i > 1 ? "," : "") + prefix + std::to_string(i);
    }
    return line;
}

// Field i (from 1) holds i times the letter: lines long enough that quoted fields start
// and end at every place of the 64-byte blocks the passes work in.
std::vector<std::string> Texts(int count, char letter) {
    std::vector<std::string> texts;
    for (int i = 1; i <= count; ++i) {
        texts.emplace_back(static_cast<std::size_t>(i), letter);
    }
    return texts;
}

// QuotedLine(3, 'a') gives "a","aa","aaa" with the quotes included. An empty `line` marks the
// first field, which works because even that field adds its two quotes. With 20 fields the line is
// 210 letters, 40 quotes and 19 commas, 269 bytes in all, so it runs over several 64-byte blocks.
std::string QuotedLine(int count, char letter) {
    std::string line;
    for (const std::string& text : Texts(count, letter)) {
        line += (line.empty() ? "\"" : ",\"") + text + "\"";
    }
    return line;
}

// GoogleTest builds a new fixture for each test, so the workspace, the temporary folder and the
// platform's records are shared by the imports inside one test but not between tests.
class ImportTest : public ::testing::Test {
  protected:
    // Writes `bytes` to a file and imports it with the filter `filter`.
    void Import(const std::string& bytes, int filter = 1, const std::string& name = "table.csv") {
        // Kept in the fixture because a test later compares it with the file name that the dialog
        // was shown with.
        path = folder.File(name);
        WriteFileBytes(path, bytes);
        // The answer has to be queued before the import runs, since the import asks for the file
        // itself. If the import stops before its dialog, the answer stays in the queue and the
        // test must remove it.
        t.platform.dialogAnswers.push_back({path, filter});
        ImportDelimitedText(t.ws);
    }

    // An open, modified table that a rejected import must leave alone.
    void OpenModifiedTable() {
        FillTable(t.ws, {{"F", "G"}, {"keep", "me"}, {"and", "this"}});
        t.ws.document.SetName("Old");
        t.ws.document.SetFileName("/old.pdb");
        t.ws.document.SetDate(40000);
        SetDocumentOpen(t.ws, true);
        // The unsaved mark makes the import ask before it drops the table. That question is
        // recorded as a message too, which is why tests that start from here expect one message
        // more than the import itself reports.
        t.ws.document.MarkUnsaved();
    }

    // The table still has to count as modified: a failed import that cleared the mark would let
    // the user lose the changes later without a question. The hourglass is checked as well,
    // because an early return could leave it on.
    void ExpectOldTableKept() {
        EXPECT_EQ(TableCells(t.ws), (Table{{"F", "G"}, {"keep", "me"}, {"and", "this"}}));
        EXPECT_EQ(t.ws.document.Name(), "Old");
        EXPECT_EQ(t.ws.document.FileName(), "/old.pdb");
        EXPECT_EQ(t.ws.document.Date(), 40000);
        EXPECT_TRUE(t.ws.document.Modified());
        EXPECT_TRUE(t.ws.document.IsOpen());
        EXPECT_FALSE(t.platform.hourglass);
    }

    // Calling back() on an empty list is undefined, so a test must know that a message was
    // recorded before it calls this.
    const ScriptedPlatform::Message& LastMessage() const { return t.platform.messages.back(); }

    TestWorkspace t;
    TempFolder folder;
    std::string path;
};

// The first two quote characters of a field are dropped wherever they stand, and later ones stay
// as text. So ab"c"d becomes abcd, while "a""b" has four quotes, loses the first two and becomes
// a"b". This differs from standard CSV, where the doubled quote would stand for one.
TEST_F(ImportTest, SplitsLinesIntoFieldsAndRemovesAtMostTwoQuotes) {
    struct Case {
        const char* name;
        // Cases with NUL bytes use the s suffix on their literals. A plain literal would be
        // converted as a C string and end at the first NUL.
        std::string bytes;
        // Position in the dialog's filter list, counted from 1: 1 is comma, 2 semicolon, 3 tab and
        // 4 comma with any file name.
        int filter;
        Table cells;
    };
    // One CR anywhere makes CR the line end and leaves a lone LF inside its field; without a CR,
    // LF ends the lines. Short lines are filled with empty cells, and fields are cut at 1000
    // bytes, which a quoted field of 1000 letters still fits. Cells hold Windows-1252: UTF-8 and
    // UTF-16 are converted, with "?" for a character that has no place there, and a surrogate pair
    // gives a single "?". Bytes that are not valid UTF-8, such as E9 before a comma, are taken as
    // they are.
    const Case cases[] = {
        {"one field column", "x\r\ny", 1, {{"x"}, {"y"}}},
        {"quotes",
         "\"a,b\",ab\"c\"d,\"\"\"x\"\"\",\"a\"\"b\"\r\n1,2,3,4",
         1,
         {{"a,b", "abcd", "\"x\"\"\"", "a\"b\""}, {"1", "2", "3", "4"}}},
        {"no trimming", " a , \"b\" \r\n1,2", 1, {{" a ", " b "}, {"1", "2"}}},
        {"tab filter honours quotes",
         "\"a\tb\"\tc\r\n\"1\"\t2,3",
         3,
         {{"a\tb", "c"}, {"1", "2,3"}}},
        {"semicolon filter", "a;b,c\r\n1;2", 2, {{"a", "b,c"}, {"1", "2"}}},
        {"comma for all files", "a,b\r\n1,2", 4, {{"a", "b"}, {"1", "2"}}},
        {"empty lines make no rows",
         "a,b\r\n\r\n1,2\r\n\r\n\r\n3,4\r\n",
         1,
         {{"a", "b"}, {"1", "2"}, {"3", "4"}}},
        {"short line", "a,b,c\r\n1\r\n", 1, {{"a", "b", "c"}, {"1", "", ""}}},
        {"trailing delimiter", "a,b,\r\n1,2,3", 1, {{"a", "b", ""}, {"1", "2", "3"}}},
        {"CR alone ends a line", "a,b\r1,2\r", 1, {{"a", "b"}, {"1", "2"}}},
        {"LF is text in a file with CR",
         "a,b\r\nx\ny,\"2\n\"\r\n",
         1,
         {{"a", "b"}, {"x\ny", "2\n"}}},
        {"LF ends lines in a file without CR",
         "a,b\n1,2\n\n3,4",
         1,
         {{"a", "b"}, {"1", "2"}, {"3", "4"}}},
        {"Ctrl+Z ends the input", "a,b\r\n1,2\x1A,x\r\n3,4\r\n", 1, {{"a", "b"}, {"1", "2"}}},
        {"NUL bytes dropped", "a\0b,c\r\n1,\"\0\"\r\n"s, 1, {{"ab", "c"}, {"1", ""}}},
        {"fields after a shortened field keep their text",
         "h1,h2,h3,h4\r\n\"a\"\"b\",x\"y\"z,\"\",plain\r\n\"q\",,z,w",
         1,
         {{"h1", "h2", "h3", "h4"}, {"a\"b\"", "xyz", "", "plain"}, {"q", "", "z", "w"}}},
        {"fields after a NUL byte keep their text",
         "h\0,h2,h3\r\nx\0y,\"q\",z"s,
         1,
         {{"h", "h2", "h3"}, {"xy", "q", "z"}}},
        {"long fields cut",
         "a,b\r\n" + std::string(1500, 'x') + ",\"" + std::string(1000, 'y') + "\"",
         1,
         {{"a", "b"}, {std::string(1000, 'x'), std::string(1000, 'y')}}},
        {"quoted fields across blocks",
         QuotedLine(20, 'a') + "\r\n" + QuotedLine(20, 'b'),
         1,
         {Texts(20, 'a'), Texts(20, 'b')}},
        {"20 fields",
         Fields(20, "f") + "\r\n" + Fields(20, "v"),
         1,
         {{"f1",  "f2",  "f3",  "f4",  "f5",  "f6",  "f7",  "f8",  "f9",  "f10",
           "f11", "f12", "f13", "f14", "f15", "f16", "f17", "f18", "f19", "f20"},
          {"v1",  "v2",  "v3",  "v4",  "v5",  "v6",  "v7",  "v8",  "v9",  "v10",
           "v11", "v12", "v13", "v14", "v15", "v16", "v17", "v18", "v19", "v20"}}},
        {"Windows-1252 taken byte for byte",
         "n\xE9,\x80\r\n\xC3,2",
         1,
         {{"n\xE9", "\x80"}, {"\xC3", "2"}}},
        {"UTF-8 converted",
         "n\xC3\xA9,\xE2\x82\xAC\r\n\xE2\x98\x83,x",
         1,
         {{"n\xE9", "\x80"}, {"?", "x"}}},
        {"UTF-8 byte-order mark dropped",
         "\xEF\xBB\xBF"
         "a,b\r\n1,2",
         1,
         {{"a", "b"}, {"1", "2"}}},
        {"UTF-16 little-endian",
         Utf16(u"a,\u00E9\r\n\u20AC,\u2603", false),
         1,
         {{"a", "\xE9"}, {"\x80", "?"}}},
        {"UTF-16 big-endian with LF lines",
         Utf16(u"a,b\n1,\U0001F600", true),
         1,
         {{"a", "b"}, {"1", "?"}}},
        {"UTF-16 lone surrogate", Utf16(u"a\r\n\xD800x", false), 1, {{"a"}, {"?x"}}},
    };
    // The cases share one workspace, so each imports over the table of the case before. A
    // successful import leaves the document unmodified, so no question about unsaved changes comes
    // up and the expected message count is zero.
    for (const Case& c : cases) {
        Import(c.bytes, c.filter);
        EXPECT_EQ(TableCells(t.ws), c.cells) << c.name;
        EXPECT_TRUE(t.ws.document.IsOpen()) << c.name;
        // The streamed text is evaluated only when the comparison fails, and then there is at
        // least one message. That is why LastMessage() may stand here although the list is
        // normally empty.
        EXPECT_EQ(t.platform.messages.size(), 0u) << c.name << ": " << LastMessage().text;
        t.platform.messages.clear();
    }
}

TEST_F(ImportTest, RejectsAFileWithAWrappedMessageAndKeepsTheOpenTable) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string message;
    };
    const std::string summary = "Import has found an error with the file.";
    const std::string noColumns =
        summary + "  No Columns were found.  No data rows \r\nwere found.";
    // Row numbers count empty lines: in the first case the wide line comes after an empty one and
    // is reported as row 3. An open quote wins over a wrong field count, as in 1,"2 under a
    // one-field header. A lone field without records is reported as no columns, while "a,b" lacks
    // just the data rows. The CR LF inside the longer texts comes from wrapping the message for
    // the box.
    const Case cases[] = {
        {"more fields than the first line", "1,2,3\r\n\r\na,b,c,d",
         "Import has found an error with the file in row 3.  Import was expecting 3 \r\n"
         "column(s) but found 4 column(s).  Please check the file and re-import."},
        {"first non-empty line sets the fields", "\r\na\r\nb,c",
         "Import has found an error with the file in row 3.  Import was expecting 1 \r\n"
         "column(s) but found 2 column(s).  Please check the file and re-import."},
        {"open quote", "a,b\r\n\r\n\"x,y\r\n1,2",
         "Import has found an error with the file in row 3.  Import was expecting a \r\n"
         "double quote to close the data stream.  Please check the file and re-import."},
        {"quotes do not carry over lines", "\"a\r\nb\",c",
         "Import has found an error with the file in row 1.  Import was expecting a \r\n"
         "double quote to close the data stream.  Please check the file and re-import."},
        {"format error before the limits", "a\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n1,\"2",
         "Import has found an error with the file in row 10.  Import was expecting a \r\n"
         "double quote to close the data stream.  Please check the file and re-import."},
        {"header only", "a,b", summary + "  No data rows were found."},
        {"LF lines in a file with a CR are one line", "a,b\n1,2\n3,4\r",
         summary + "  No data rows were found."},
        {"one field and no records", "abc", noColumns},
        {"empty lines only", "\r\n\r\n", noColumns},
        {"empty file", "", noColumns},
        {"21 fields", Fields(21, "f") + "\r\n1",
         summary + "  Number of columns exceeds maximum of 20"},
        {"24 fields", Fields(24, "f") + "\r\n1",
         summary + "  Number of columns exceeds maximum of 20"},
        {"21 fields and no records", Fields(21, "f"),
         summary + "  No data rows were found.  Number of \r\ncolumns exceeds maximum of 20"},
    };
    for (const Case& c : cases) {
        // Set up again for every case, so that damage done by one rejected file cannot hide or
        // cause a failure in the next.
        OpenModifiedTable();
        Import(c.bytes);
        ASSERT_EQ(t.platform.messages.size(), 2u) << c.name; // the guard, then the error
        EXPECT_EQ(LastMessage().text, c.message) << c.name;
        EXPECT_EQ(LastMessage().caption, "Error") << c.name;
        EXPECT_EQ(LastMessage().flags, MB_ICONWARNING | MB_OK) << c.name;
        ExpectOldTableKept();
        t.platform.messages.clear();
    }
}

TEST_F(ImportTest, SaysInTheDetailsWhenStandardCsvReadsARefusedFile) {
    // A quoted line break: refused by the comma filter, read by the standard CSV one.
    Import("Name,Note\r\nAnn,\"two\r\nlines\"\r\n");
    // Nothing was modified before this import, so there is no question and the refusal is the
    // single message. The hint goes into the details and leaves the message text as it is for
    // other open quotes.
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(LastMessage().text,
              "Import has found an error with the file in row 2.  Import was expecting a \r\n"
              "double quote to close the data stream.  Please check the file and re-import.");
    EXPECT_EQ(LastMessage().flags, MB_ICONWARNING | MB_OK);
    EXPECT_EQ(LastMessage().details, ReadsAsStandardCsvText);
    // A file neither reads gets the message alone.
    t.platform.messages.clear();
    Import("abc");
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(LastMessage().details, "");
}

TEST_F(ImportTest, ATableReadAsStandardCsvExportsAsStandardCsvByDefault) {
    // The import and export dialogs number their filters separately: the RFC 4180 entry is 5 when
    // importing and 4 when exporting. The test starts from 3 so that both a change and the lack of
    // one can be seen.
    t.ws.SaveDialogInEx.FilterIndex = 3; // the last export wrote tab separated text
    Import("a,b\r\n1,2\r\n", 2);
    EXPECT_EQ(t.ws.SaveDialogInEx.FilterIndex, 3); // the semicolon filter leaves it
    Import("a,b\r\n1,2\r\n", 5);
    EXPECT_EQ(t.ws.SaveDialogInEx.FilterIndex, 4); // "CSV UTF-8 (RFC 4180)"
}

TEST_F(ImportTest, AcceptsFiftyThousandRecordsAndRejectsOneMore) {
    std::string file = "name\r\n";
    for (int r = 1; r <= 50000; ++r) {
        file += "r" + std::to_string(r) + "\r\n";
    }
    Import(file);
    ASSERT_TRUE(t.platform.messages.empty());
    // The header is row 0 and the number column is column 0, so 50000 records of one field make
    // 50001 rows and 2 columns, and the last record is in row 50000.
    EXPECT_EQ(t.ws.document.Grid().RowCount(), 50001);
    EXPECT_EQ(t.ws.document.Grid().ColCount(), 2);
    EXPECT_EQ(t.ws.document.Grid().Cell(1, 50000), "r50000");
    EXPECT_EQ(t.ws.document.Grid().Cell(0, 50000), "50000");

    OpenModifiedTable();
    // The text already ends with a line break, so this adds record 50001, which needs no line end
    // of its own to count.
    Import(file + "r50001");
    ASSERT_EQ(t.platform.messages.size(), 2u); // the guard, then the error
    EXPECT_EQ(LastMessage().text,
              "Import has found an error with the file.  No Columns were found.  Number of \r\n"
              "rows exceeds maximum of 50000");
    ExpectOldTableKept();
}

TEST_F(ImportTest, FinishesTheDocumentFromTheFile) {
    // The old table is larger than the new one, and its cursor and first column width differ from
    // what the import should leave. Rows, widths or a position that were not reset would therefore
    // show up below.
    FillTable(t.ws, {{"a", "b", "c", "d"}, {"1", "2", "3", "4"}, {"5", "6", "7", "8"}});
    t.ws.document.Grid().SetCol(3);
    t.ws.document.Grid().SetRow(2);
    t.ws.document.Grid().SetColWidth(1, 99);
    t.ws.document.MarkUnsaved(); // the user agrees to drop the changes
    t.ws.InstallUser = 3;

    // The accented letter is two bytes in the UTF-8 path but one byte, E9, in the document name.
    // The extra dot checks that just the last extension is removed, leaving "list.v2".
    const std::string name = "caf\xC3\xA9 list.v2.csv";
    WriteFileBytes(folder.File(name), "x,y\r\n1,2\r\n3,4\r\n");
    const time_t modified = 1000000000; // 2001-09-09 01:46:40 UTC
    const timeval times[2] = {{modified, 0}, {modified, 0}};
    // The time is set after the file is written, because writing would replace it. For the same
    // reason the test queues the answer itself here: the fixture's Import would write the file
    // again.
    ASSERT_EQ(utimes(folder.File(name).c_str(), times), 0);
    t.platform.dialogAnswers.push_back({folder.File(name), 1});
    ImportDelimitedText(t.ws);

    ASSERT_EQ(t.platform.messages.size(), 1u); // the unsaved-changes question only
    const Workspace& ws = t.ws;
    EXPECT_EQ(TableCells(ws), (Table{{"x", "y"}, {"1", "2"}, {"3", "4"}}));
    // The expected value goes through the same local-time conversion, so the test does not depend
    // on the time zone of the machine.
    EXPECT_EQ(ws.document.Date(), LocalDateTimeFromTimeT(modified));
    EXPECT_EQ(ws.document.FileName(), folder.File(name));
    EXPECT_EQ(ws.document.Name(), "caf\xE9 list.v2");
    EXPECT_FALSE(ws.document.Modified());
    EXPECT_EQ(ws.InstallUser, 3);
    EXPECT_TRUE(ws.document.IsOpen());
    EXPECT_EQ(t.shell.states, std::vector<bool>{true});
    EXPECT_EQ(ws.document.Grid().ColWidth(0), 34);
    EXPECT_EQ(ws.document.Grid().ColWidth(1), 60);
    EXPECT_EQ(ws.document.Grid().ColWidth(2), 60);
    // Row numbers are filled with zeros to four digits, so row 2 shows "0002", while 50000 simply
    // takes five.
    EXPECT_EQ(ws.document.Grid().Cell(0, 2), "0002");
    EXPECT_EQ(ws.document.Grid().Col(), 1);
    EXPECT_EQ(ws.document.Grid().Row(), 1);
    EXPECT_FALSE(t.platform.hourglass);
    // One change switches the hourglass on and the other switches it off.
    EXPECT_EQ(t.platform.hourglassChanges, 2);
    EXPECT_EQ(ws.RecentFiles.Files[0], "");
}

TEST_F(ImportTest, SetsUpTheDialogFromThePreviousFilter) {
    struct Step {
        int chosenFilter;
        const char* defaultExtShown;
    };
    // The extension shown in a step follows the filter chosen in the step before: choosing 3 makes
    // the next dialog show "TXT", and choosing 4 makes the one after it show "*.*". The first step
    // shows the starting value.
    const Step steps[] = {{3, "CSV"}, {4, "TXT"}, {2, "*.*"}, {5, "csv"}, {1, "csv"}};
    for (const Step& step : steps) {
        Import("a,b\r\n1,2", step.chosenFilter);
        const FileDialogState& shown = t.platform.dialogsShown.back().state;
        EXPECT_EQ(t.platform.dialogsShown.back().kind, FileDialogKind::Open);
        EXPECT_EQ(shown.DefaultExt, step.defaultExtShown);
        EXPECT_EQ(shown.Title, "Import");
        EXPECT_EQ(shown.Filter, "Comma Separator (*.CSV)|*.CSV|Semicolon Separator (*.csv)|*.csv|"
                                "Tab Separator (*.TXT)|*.TXT|Comma Separator (*.*)|*.*|"
                                "CSV UTF-8 (RFC 4180)|*.csv|OpenDocument Spreadsheet "
                                "(*.ods)|*.ods|Excel Workbook (*.xlsx)|*.xlsx|");
    }
    EXPECT_EQ(t.platform.dialogsShown.back().state.FileName, path); // as the last use left it
}

TEST_F(ImportTest, StopsWithoutChangeWhenTheUserDeclinesOrCancels) {
    OpenModifiedTable();
    // This answers the question about unsaved changes, which comes before the file dialog, so no
    // dialog may appear.
    t.platform.answers.push_back(IDNO);
    Import("a,b\r\n1,2");
    EXPECT_TRUE(t.platform.dialogsShown.empty());
    ExpectOldTableKept();

    // The declined import did not use the dialog answer queued for it. If it stayed, the next
    // import would take it and load the file instead of seeing the cancel.
    t.platform.dialogAnswers.clear();
    t.platform.dialogAnswers.push_back({""}); // the dialog is cancelled
    ImportDelimitedText(t.ws);
    EXPECT_EQ(t.platform.dialogsShown.size(), 1u);
    EXPECT_EQ(t.platform.hourglassChanges, 0);
    ExpectOldTableKept();
}

TEST_F(ImportTest, ReportsFilesThatCannotBeOpenedOrRead) {
    struct Case {
        std::string path;
        std::string message;
    };
    // The read hook below fails for every case, so a folder or device that got as far as reading
    // would give "Read Error." The open error shows that they are refused before the first read.
    const Case cases[] = {
        {folder.File("missing.csv"), OpenError},
        {folder.path(), OpenError},                     // a folder
        {"/dev/zero", OpenError},                       // a device never ends
        {folder.File("unreadable.csv"), "Read Error."}, // the disk reports an I/O error
    };
    WriteFileBytes(folder.File("unreadable.csv"), "a,b\r\n1,2\r\n");
    for (const Case& c : cases) {
        OpenModifiedTable();
        t.platform.messages.clear();
        // The count adds up over imports, so it starts from zero for each case.
        t.platform.hourglassChanges = 0;
        t.platform.dialogAnswers.push_back({c.path, 1});
        FaultHookScope fault([](WriteStep step, std::uint64_t) {
            return step == WriteStep::Read ? FaultAction::Fail : FaultAction::Proceed;
        });
        ImportDelimitedText(t.ws);
        ASSERT_EQ(t.platform.messages.size(), 2u) << c.path;
        EXPECT_EQ(LastMessage().text, c.message) << c.path;
        EXPECT_EQ(LastMessage().caption, "Error");
        // Failures to open or read carry the error icon, whereas a file whose content is refused
        // gets the warning icon.
        EXPECT_EQ(LastMessage().flags, MB_ICONERROR | MB_OK);
        // The open failure comes before the hourglass.
        EXPECT_EQ(t.platform.hourglassChanges, c.message == OpenError ? 0 : 2) << c.path;
        ExpectOldTableKept();
    }
}

TEST_F(ImportTest, ReadsNoMoreThanTheFileHeldWhenItWasOpened) {
    // Another program appends to the file while it is read.
    const std::string growing = folder.File("growing.csv");
    WriteFileBytes(growing, "a,b\r\n1,2\r\n");
    // The hook's return value decides whether the read goes ahead, so the record is appended
    // before the bytes are read. An import that read on to the current end of the file would pick
    // up "3,4" as another row.
    FaultHookScope appender([&](WriteStep step, std::uint64_t) {
        if (step == WriteStep::Read) {
            // The temporary stream closes at the end of this statement, so the new bytes are in
            // the file before the read proceeds.
            std::ofstream(growing, std::ios::app) << "3,4\r\n";
        }
        return FaultAction::Proceed;
    });
    t.platform.dialogAnswers.push_back({growing, 1});
    ImportDelimitedText(t.ws);
    EXPECT_TRUE(t.platform.messages.empty());
    EXPECT_EQ(TableCells(t.ws), (Table{{"a", "b"}, {"1", "2"}}));
}

TEST(ImportPasses, CountRowsAndReportTheOffendingLine) {
    struct Case {
        const char* name;
        std::string bytes;
        ImportProblem problem;
        // `expected` and `found` count delimiters, not fields: "a,b" gives 1, and the messages
        // show one more. `found` stays 0 unless a line is too wide. `line` counts empty lines,
        // while `rows` counts the non-empty lines accepted, header included, so a bad second line
        // leaves it at 1.
        std::int64_t line, expected, found, rows;
    };
    // Lines longer than a 64-byte block, with quotes and line ends at block edges.
    const std::string longField = "\"" + std::string(62, 'q') + ",\"";
    // longField is 65 bytes: its quoted comma is the last byte of the first block and its closing
    // quote opens the second, so the quote state must carry over the edge. In the open-quote case
    // 63 letters put the CR at the end of one block and the LF at the start of the next.
    const Case cases[] = {
        {"accepted", "a,b\r\n\r\n1,\"2,3\"\r\n", ImportProblem::None, 3, 1, 0, 2},
        {"long quoted fields", longField + "," + longField + "\r\n" + longField,
         ImportProblem::None, 2, 1, 0, 2},
        {"long line too wide", longField + "\r\n" + longField + "," + std::string(70, 'x') + ",",
         ImportProblem::TooManyColumns, 2, 0, 2, 1},
        {"open quote in a long line", std::string(63, 'a') + "\r\n\"" + std::string(80, 'b'),
         ImportProblem::OpenQuote, 2, 0, 0, 1},
        {"header only", "a,b", ImportProblem::Limits, 1, 1, 0, 1},
    };
    for (const Case& c : cases) {
        const ImportText text = PrepareImportText(c.bytes);
        const ImportCheck check = CheckDelimitedText(text, ',');
        EXPECT_EQ(check.problem, c.problem) << c.name;
        EXPECT_EQ(check.line, c.line) << c.name;
        EXPECT_EQ(check.expected, c.expected) << c.name;
        EXPECT_EQ(check.found, c.found) << c.name;
        EXPECT_EQ(check.rows, c.rows) << c.name;
    }
}

TEST_F(ImportTest, ReadsSpreadsheetsByTheirContentAndRefusesOnesThatAreNotWhatTheySay) {
    // A spreadsheet written by the export, imported through each filter that may choose it.
    const std::string sheet = folder.File("sheet.xlsx");
    // The code "007" shows that cells travel as text: read as a number it would come back as 7.
    FillTable(t.ws, {{"Name", "Code"}, {"Ann", "007"}});
    ASSERT_EQ(
        ExportTableFile(sheet, t.ws.document.Grid(), "sheet", TableFileFormat::Xlsx, {}).outcome,
        WriteOutcome::Written);
    // The bytes are taken once, since the loop replaces the table they were made from. Each import
    // then has to bring back Ann's row from the file, not find it still in the grid.
    const std::string bytes = ReadFileBytes(sheet);
    // Filters 1 and 5 are for text, yet the workbook is still read as one, because its content
    // decides. The document name comes from the file name "book", not from the "sheet" given to
    // the export.
    for (const int filter : {7, 1, 5}) {
        OpenModifiedTable();
        t.platform.messages.clear();
        Import(bytes, filter, "book.xlsx");
        EXPECT_EQ(t.platform.messages.size(), 1u) << filter; // the guard only
        EXPECT_EQ(TableCells(t.ws), (Table{{"Name", "Code"}, {"Ann", "007"}})) << filter;
        EXPECT_EQ(t.ws.document.Name(), "book");
        EXPECT_FALSE(t.ws.document.Modified());
    }
    // The .ods filter and a workbook: the reason, and the open table stays.
    OpenModifiedTable();
    t.platform.messages.clear();
    // The same workbook bytes under an .ods name and filter: here the content contradicts the
    // chosen format, so the import refuses the file and names both formats.
    Import(bytes, 6, "book.ods");
    ASSERT_EQ(t.platform.messages.size(), 2u); // the guard, then the error
    // Wrapped for the message box as the import's messages are.
    EXPECT_EQ(LastMessage().text, "Import cannot read \"book.ods\": it is an Excel workbook "
                                  "(.xlsx), not an \r\nOpenDocument spreadsheet (.ods).");
    EXPECT_EQ(LastMessage().caption, "Error");
    ExpectOldTableKept();
}

} // namespace
