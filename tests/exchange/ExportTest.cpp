// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/Export.h"
#include "exchange/commands/ExportCommand.h"

#include "app/commands/DocumentState.h"
#include "exchange/Import.h"
#include "exchange/commands/ImportCommand.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace tabrix;

namespace {

using Table = std::vector<std::vector<std::string>>;

// Compared word for word. A full device, a failed write step, a pipe without a reader and a folder
// that does not exist must all bring this same text.
const std::string SaveError = "There was an error in saving the file. This may be caused by an "
                              "invalid filename or a full or write protected disk.";

class ExportTest : public ::testing::Test {
  protected:
    // Leaves the document marked as unsaved, so that a later check for an unmodified document
    // proves that the export cleared the mark. The full path with its extension lets the tests see
    // how the export changes the file name.
    void OpenTable(const Table& cells) {
        FillTable(t.ws, cells);
        t.ws.document.SetFileName("/data/table.pdb");
        SetDocumentOpen(t.ws, true);
        t.ws.document.MarkUnsaved();
    }

    // Queues the user's answer before the export asks for it. `filter` counts from 1 in the order
    // of the dialog's filter list. An export run without a queued answer counts as cancelled.
    void Export(const std::string& target, int filter) {
        t.platform.dialogAnswers.push_back({target, filter});
        ExportDelimitedText(t.ws);
    }

    TestWorkspace t;
    TempFolder folder;
};

TEST_F(ExportTest, WritesOneLinePerRowInTheFilterFormat) {
    struct Case {
        const char* name;
        int filter;
        Table cells;
        std::string bytes;
    };
    const Table ab = {{"A", "B"}, {"x", "y"}};
    // Filters 1 and 2 put quotes around every cell and filter 3 around none; none of them escapes
    // what a cell holds. Filter 4 quotes where it must: a"b becomes "a""b", while c;d stays bare
    // because the delimiter is a comma. It also turns Windows-1252 into UTF-8: E9 is written as C3
    // A9 and 80 as E2 82 AC.
    const Case cases[] = {
        {"comma", 1, ab, "\"A\",\"B\"\r\n\"x\",\"y\"\r\n"},
        {"semicolon", 2, ab, "\"A\";\"B\"\r\n\"x\";\"y\"\r\n"},
        {"tab", 3, ab, "A\tB\r\nx\ty\r\n"},
        {"empty cells, comma",
         1,
         {{"A", "B"}, {"", "y"}, {"", ""}},
         "\"A\",\"B\"\r\n\"\",\"y\"\r\n\"\",\"\"\r\n"},
        {"empty cells, tab", 3, {{"A", "B"}, {"", "y"}}, "A\tB\r\n\ty\r\n"},
        {"one field column", 1, {{"A"}, {"x"}}, "\"A\"\r\n\"x\"\r\n"},
        {"nothing escaped",
         2,
         {{"a\"b", "c;d"}, {"e\r\nf", "\xE9"}},
         "\"a\"b\";\"c;d\"\r\n\"e\r\nf\";\"\xE9\"\r\n"},
        {"RFC 4180: quoted only where needed, UTF-8",
         4,
         {{"a\"b", "c;d"}, {"e\r\nf", "\xE9,"}, {"", "\x80"}},
         "\"a\"\"b\",c;d\r\n\"e\r\nf\",\"\xC3\xA9,\"\r\n,\xE2\x82\xAC\r\n"},
    };
    for (const Case& c : cases) {
        OpenTable(c.cells);
        // The cases share one target, so from the second case on the export replaces an existing
        // file, and the bytes must be the new ones with nothing left over.
        Export(folder.File("out.txt"), c.filter);
        EXPECT_EQ(ReadFileBytes(folder.File("out.txt")), c.bytes) << c.name;
        EXPECT_TRUE(t.platform.messages.empty()) << c.name;
        EXPECT_FALSE(t.ws.document.Modified()) << c.name;
        // The document takes the bare name of the target, without its folder.
        EXPECT_EQ(t.ws.document.FileName(), "out.txt") << c.name;
        EXPECT_EQ(TableCells(t.ws), c.cells) << c.name;
    }
}

TEST_F(ExportTest, SetsUpTheDialogFromTheFileNameAndThePreviousFilter) {
    OpenTable({{"A"}, {"x"}});
    Export(folder.File("first.TXT"), 3);
    Export(folder.File("second.csv"), 2);
    // Both exports are over before the references below are taken, so the list no longer grows
    // under them. The size is asserted first because the entries are then indexed.
    ASSERT_EQ(t.platform.dialogsShown.size(), 2u);
    const FileDialogState& first = t.platform.dialogsShown[0].state;
    EXPECT_EQ(t.platform.dialogsShown[0].kind, FileDialogKind::Save);
    EXPECT_EQ(first.Title, "Export database");
    // The order of the entries fixes the filter numbers used throughout these tests: 1 is *.CSV, 4
    // is RFC 4180, 9 is SQLite. A new entry in the middle would shift those after it.
    EXPECT_EQ(first.Filter, "Comma Separator (*.CSV)|*.CSV|Semicolon Separator (*.csv)|*.csv|"
                            "Tab Separator (*.TXT)|*.TXT|CSV UTF-8 (RFC 4180)|*.csv|"
                            "OpenDocument Spreadsheet (*.ods)|*.ods|Excel Workbook (*.xlsx)|*.xlsx|"
                            "JSON (*.json)|*.json|JSON Lines (*.ndjson)|*.ndjson|"
                            "SQLite Database (*.sqlite)|*.sqlite|");
    EXPECT_EQ(first.DefaultExt, "CSV");
    // The proposed name is the document's own without ".pdb", so that the extension can follow the
    // filter.
    EXPECT_EQ(first.FileName, "/data/table");
    const FileDialogState& second = t.platform.dialogsShown[1].state;
    // TXT comes from filter 3 of the first export; the filter 2 chosen in this second dialog would
    // show in the one after it.
    EXPECT_EQ(second.DefaultExt, "TXT");
    EXPECT_EQ(second.FileName, "first"); // the bare name the first export left
    EXPECT_EQ(t.ws.document.FileName(), "second.csv");
}

TEST_F(ExportTest, KeepsAReplacedFileUnderTheFilterBackupName) {
    struct Case {
        int filter;
        const char* name;
        const char* backup;
    };
    // The backup name takes the filter's extension with its last letter turned into "_", in the
    // filter's case: CSV gives CS_, csv gives cs_. It replaces the extension of the name, so u.CSV
    // under filter 3 gives u.TX_, and is appended when there is none.
    const Case cases[] = {
        {1, "t.CSV", "t.CS_"},
        {2, "t.csv", "t.cs_"},
        {3, "t.TXT", "t.TX_"},
        // The filter decides, whatever extension the name was given.
        {3, "u.CSV", "u.TX_"},
        {1, "noext", "noext.CS_"},
        {4, "r.csv", "r.cs_"},
    };
    for (const Case& c : cases) {
        OpenTable({{"A"}, {"x"}});
        WriteFileBytes(folder.File(c.name), "previous");
        // A backup from before is already there, to show that the newly replaced file takes its
        // place.
        WriteFileBytes(folder.File(c.backup), "older");
        Export(folder.File(c.name), c.filter);
        EXPECT_EQ(ReadFileBytes(folder.File(c.backup)), "previous") << c.name;
        EXPECT_NE(ReadFileBytes(folder.File(c.name)), "previous") << c.name;
        EXPECT_TRUE(t.platform.messages.empty()) << c.name;
    }
}

TEST_F(ExportTest, KeepsAnOlderBackupWhenNoFileIsReplaced) {
    OpenTable({{"A"}, {"x"}});
    WriteFileBytes(folder.File("t.CS_"), "older");
    Export(folder.File("t.CSV"), 1);
    EXPECT_EQ(ReadFileBytes(folder.File("t.CS_")), "older");
    EXPECT_EQ(ReadFileBytes(folder.File("t.CSV")), "\"A\"\r\n\"x\"\r\n");
}

TEST_F(ExportTest, ReportsAFailedWriteAndKeepsModified) {
    OpenTable({{"A", "B"}, {"x", "y"}});
    // On Linux this device can be opened, but a write to it fails for lack of space, so the
    // failure comes after the target was opened.
    Export("/dev/full", 1);
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].text, SaveError);
    EXPECT_EQ(t.platform.messages[0].caption, "Error");
    EXPECT_EQ(t.platform.messages[0].flags, MB_ICONERROR | MB_OK);
    EXPECT_EQ(t.platform.messages[0].details, "/dev/full: No space left on device");
    EXPECT_TRUE(t.ws.document.Modified());
    // The name has changed although the write failed, unlike for a target that cannot be created,
    // where the old path stays. The document remains modified in both cases.
    EXPECT_EQ(t.ws.document.FileName(), "full");
    struct stat status {};
    ASSERT_EQ(stat("/dev/full", &status), 0); // a device is never moved to a backup name
    EXPECT_TRUE(S_ISCHR(status.st_mode));
}

TEST_F(ExportTest, AFailedExportLeavesTheFileAndItsBackupAsTheyWere) {
    OpenTable({{"A"}, {"x"}});
    WriteFileBytes(folder.File("t.CSV"), "previous");
    WriteFileBytes(folder.File("t.CS_"), "older");
    for (const WriteStep step :
         {WriteStep::Write, WriteStep::Sync, WriteStep::PlaceBackup, WriteStep::Replace}) {
        // The hook lasts for one pass of the loop, so each export fails at a single step. The last
        // one, Replace, is the hardest: the backup has been placed by then, and "older" must still
        // be found under its name.
        FaultHookScope fault([&](WriteStep at, std::uint64_t) {
            return at == step ? FaultAction::Fail : FaultAction::Proceed;
        });
        Export(folder.File("t.CSV"), 1);
    }
    // One message for each of the four steps: none fails silently or reports twice.
    EXPECT_EQ(t.platform.MessageTexts(), std::vector<std::string>(4, SaveError));
    EXPECT_EQ(ReadFileBytes(folder.File("t.CSV")), "previous");
    EXPECT_EQ(ReadFileBytes(folder.File("t.CS_")), "older");
    EXPECT_TRUE(t.ws.document.Modified());
}

TEST_F(ExportTest, LinksAreWrittenThroughAndPipesDirectly) {
    OpenTable({{"A"}, {"x"}});
    TempFolder elsewhere;
    WriteFileBytes(elsewhere.File("real.CSV"), "previous");
    ASSERT_EQ(::symlink(elsewhere.File("real.CSV").c_str(), folder.File("link.CSV").c_str()), 0);
    Export(folder.File("link.CSV"), 1);
    struct stat status {};
    // lstat looks at the link itself, where stat would follow it; a link replaced by a plain file
    // would show here. The backup lies beside the real file, not beside the link.
    ASSERT_EQ(::lstat(folder.File("link.CSV").c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    EXPECT_EQ(ReadFileBytes(elsewhere.File("real.CSV")), "\"A\"\r\n\"x\"\r\n");
    EXPECT_EQ(ReadFileBytes(elsewhere.File("real.CS_")), "previous");

    // A descriptor the program holds, as /dev/stdout is: written, nothing renamed.
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    // Nothing reads the pipe while the export runs in this same thread; that works because the six
    // bytes fit into the pipe's buffer.
    Export("/dev/fd/" + std::to_string(ends[1]), 3);
    ::close(ends[1]);
    // Zero-filled and larger than the data, so the text read is terminated when it is made into a
    // string.
    char buffer[64] = {};
    EXPECT_EQ(::read(ends[0], buffer, sizeof buffer), 6);
    EXPECT_EQ(std::string(buffer), "A\r\nx\r\n");
    ::close(ends[0]);
    EXPECT_FALSE(t.ws.document.Modified());

    // A named pipe nobody reads: the save error at once, and the pipe stays.
    const std::string fifo = folder.File("pipe.CSV");
    // Opening a named pipe for writing normally waits until a reader comes. With none here, an
    // export that waited would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    Export(fifo, 1);
    // The list holds this one message, which also shows that the exports to the link and to the
    // descriptor brought none.
    EXPECT_EQ(t.platform.MessageTexts(), std::vector<std::string>{SaveError});
    ASSERT_EQ(::lstat(fifo.c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_NE(::access(folder.File("pipe.CS_").c_str(), F_OK), 0);
}

TEST_F(ExportTest, ReportsAFileThatCannotBeCreatedAndChangesNothing) {
    OpenTable({{"A"}, {"x"}});
    Export(folder.File("missing/out.CSV"), 1);
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].text, SaveError);
    EXPECT_TRUE(t.ws.document.Modified());
    // The whole old path is kept: a target that cannot be created leaves the document tied to its
    // former file.
    EXPECT_EQ(t.ws.document.FileName(), "/data/table.pdb");

    t.platform.messages.clear();
    ExportDelimitedText(t.ws); // cancelled
    EXPECT_TRUE(t.platform.messages.empty());
    EXPECT_TRUE(t.ws.document.Modified());
}

TEST_F(ExportTest, ReadsBackThroughTheImportIntoTheSameTable) {
    const Table cells = {{"Name", "City", "Note"},
                         {"Ann", "Z\xFCrich", ""},
                         {"Bob", "", "two words"},
                         {"", "", "last"}};
    // The import filters 1 to 3 have the same numbers as those of the export. The cells hold no
    // quotes, delimiters or line breaks, which these formats would not bring back.
    for (int filter : {1, 2, 3}) {
        OpenTable(cells);
        Export(folder.File("round.txt"), filter);
        // Another table is put in between, so that finding the cells again proves the import read
        // them from the file.
        FillTable(t.ws, {{"other"}});
        t.platform.dialogAnswers.push_back({folder.File("round.txt"), filter});
        ImportDelimitedText(t.ws);
        EXPECT_EQ(TableCells(t.ws), cells) << filter;
        EXPECT_TRUE(t.platform.messages.empty()) << filter;
    }
}

TEST_F(ExportTest, Rfc4180ReadsBackThroughItsImportFilterIntoTheSameTable) {
    // Quotes, delimiters and line breaks, which the first three filters cannot carry.
    const Table cells = {
        {"Name", "Quote", "Note"}, {"a,b", "He said \"hi\"", "two\r\nlines"}, {"\xE9", "\x80", ""}};
    OpenTable(cells);
    Export(folder.File("round.csv"), 4);
    FillTable(t.ws, {{"other"}});
    // The same format is number 4 in the export and 5 in the import.
    t.platform.dialogAnswers.push_back({folder.File("round.csv"), 5});
    ImportDelimitedText(t.ws);
    EXPECT_EQ(TableCells(t.ws), cells);
    EXPECT_TRUE(t.platform.messages.empty());
    EXPECT_EQ(t.ws.document.Name(), "round");

    // A refused file: the record is named and the table stays.
    WriteFileBytes(folder.File("bad.csv"), "a,b\n\"open\n");
    t.platform.dialogAnswers.push_back({folder.File("bad.csv"), 5});
    ImportDelimitedText(t.ws);
    ASSERT_EQ(t.platform.messages.size(), 1u);
    // The quote opened in the second record is still open at the end of the file, so row 2 is
    // named. Row 1 was sound, yet nothing of it may reach the table.
    EXPECT_EQ(t.platform.messages[0].text,
              "Import has found an error with the file in row 2.  Import was expecting a "
              "\r\ndouble quote to close the data stream.  Please check the file and re-import.");
    EXPECT_EQ(t.platform.messages[0].flags, MB_ICONWARNING | MB_OK);
    EXPECT_EQ(TableCells(t.ws), cells);
}

TEST_F(ExportTest, WritesTheSpreadsheetAndScriptFormatsOfTheLaterFilters) {
    struct Case {
        int filter;
        const char* ext;
        std::string start; // the first bytes of the file
        bool notice;
    };
    // ods and xlsx are ZIP archives, hence the same first bytes. The SQLite header ends in a zero
    // byte that belongs to it, so its length of 16 is given; without it the string would stop at
    // 15.
    const Case cases[] = {
        {5, "ods", "PK\x03\x04", false},
        {6, "xlsx", "PK\x03\x04", false},
        {7, "json", "[\n{\"A\":", true},
        {8, "ndjson", "{\"A\":", true},
        {9, "sqlite", std::string("SQLite format 3\0", 16), true},
    };
    for (const Case& c : cases) {
        // Two columns share the name "A". JSON, JSON Lines and SQLite use the header as field
        // names and return a notice about the table; the spreadsheets keep it as ordinary cells
        // and return none.
        OpenTable({{"A", "A"}, {"x", "y"}});
        // The answer is queued by hand because the Export helper drops the returned notice. The
        // name has no extension, and the file must be written under exactly that name.
        t.platform.dialogAnswers.push_back({folder.File("out"), c.filter});
        const std::string notice = ExportDelimitedText(t.ws);
        const std::string path = folder.File(std::string("out"));
        EXPECT_EQ(ReadFileBytes(path).substr(0, c.start.size()), c.start) << c.ext;
        EXPECT_EQ(notice.empty(), !c.notice) << c.ext;
        EXPECT_FALSE(t.ws.document.Modified()) << c.ext;
        EXPECT_TRUE(t.platform.messages.empty()) << c.ext;
    }
    // The next dialog proposes the extension of the filter used last.
    ExportDelimitedText(t.ws); // cancelled
    EXPECT_EQ(t.platform.dialogsShown.back().state.DefaultExt, "sqlite");
}

} // namespace
