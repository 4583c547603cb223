// SPDX-License-Identifier: GPL-3.0-or-later
#include "dbfile/commands/SaveDatabase.h"
#include "ReadOnlyFolder.h"
#include "dbfile/DatabaseReader.h"
#include "dbfile/DatabaseWriter.h"
#include "dbfile/commands/OpenDatabase.h"
#include "support/PdbBuilder.h"
#include "support/ReadBytes.h"
#include "support/ScriptedPlatform.h"
#include "table/DateTime.h"
#include "table/FieldWidth.h"
#include "table/NewDatabase.h"
#include "table/commands/NewTable.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace tabrix;

namespace fs = std::filesystem;

namespace {

using Table = std::vector<std::vector<std::string>>;

// The message checks compare this text as a whole, so any change of wording in the save error has
// to be made here too. The adjacent literals join into one string without a line break.
const char* const SaveErrorText =
    "There was an error in saving the file. This may be caused by an invalid filename or a "
    "full or write protected disk.";

// Bytes from a text of hexadecimal pairs.
std::string Hex(std::string_view text) {
    // Blanks may stand only between pairs, since two characters are taken at each step: "0005 78"
    // gives the bytes 00 05 78. A single digit left at the end is dropped by the `i + 1` bound,
    // and std::stoi throws when a pair does not start with a hexadecimal digit.
    std::string bytes;
    for (std::size_t i = 0; i + 1 < text.size();) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        bytes += static_cast<char>(std::stoi(std::string(text.substr(i, 2)), nullptr, 16));
        i += 2;
    }
    return bytes;
}

// The string is built from an iterator pair, not from a C string, so a zero byte inside the block
// would not end it early.
std::string BuiltInBlockBytes() {
    const AppInfoBlock block = BuiltInAppInfoBlock();
    return {block.begin(), block.end()};
}

TDateTime At(int year, int month, int day, int hour, int minute, int second, int ms = 0) {
    return EncodeDateTime({year, month, day, hour, minute, second, ms});
}

// Each test gets a fresh workspace and folder. `folder` is declared before `t`, so it is destroyed
// after it and the files outlive the workspace that used them.
class SaveDatabaseTest : public ::testing::Test {
  protected:
    // A fixed clock makes the time stamps in saved files predictable. Tests that need another
    // moment set `now` again before they save.
    void SetUp() override { t.platform.now = At(2000, 1, 1, 0, 0, 0); }
    std::vector<std::string> Messages() const { return t.platform.MessageTexts(); }

    TempFolder folder;
    TestWorkspace t;
};

// Pins the complete file image, so any change to the header, the record order or the padding shows
// up here. The expected bytes are built by hand and not with EncodeDatabase, as a comparison with
// the encoder itself would hide a format change.
TEST_F(SaveDatabaseTest, WritesTheLayoutByteForByte) {
    // One field "Item" of length 60, one row holding "x", saved at 2000-01-01 00:00:00.
    FillTable(t.ws, {{"Item"}, {"x"}});
    // The width is in pixels, while the file stores a length as decimal text: 69 pixels must come
    // out as "60", the 3630 in the lengths record below.
    t.ws.document.Grid().SetColWidth(1, 69);
    t.ws.document.SetName("Items");
    const std::string path = folder.File("items.pdb");
    ASSERT_TRUE(SaveDatabaseCopy(t.ws, path));

    // The name takes 32 bytes, padded with zeros: 5 + 27. With the 28 bytes of the next line, the
    // type and creator codes start at offset 60. The 00000078 in that line is the offset of the
    // application info block, 120.
    std::string expected = "Items" + std::string(27, '\0');
    expected += Hex("0008 0000 386D3570 386D3570 00000000 00000000 00000078 00000000");
    expected += "Tbx1Tbx1";
    // Ends the 78-byte header with the record count, 5. The record list follows, then two zero
    // bytes: 78 + 5 * 8 + 2 = 120, where the block begins.
    expected += Hex("00000000 00000000 0005");
    // Each entry is a four-byte offset, a byte that tells the kind of record, and three zero
    // bytes. The first record starts at 0x222 = 546, which is 120 plus the 426 bytes of the block.
    // It is 14 bytes long, so the second starts at 560 = 0x230.
    expected += Hex("00000222 01000000 00000230 04000000 00000260 05000000 000002CC 06000000"
                    "00000324 02000000 0000");
    expected += BuiltInBlockBytes();
    // A record is a six-byte prefix, then for each field a two-byte number counted from 0 and its
    // text, then 00FF. Here the name "Item" belongs to field 0.
    expected += Hex("FFFFFF01FF00 0000 4974656D 00FF");
    std::string preferences = Hex("FFFFFF01FF00");
    // The bare prefix has to be copied to the other two records before the loop below starts
    // adding entries to `preferences`.
    std::string dataType = preferences;
    std::string lengths = preferences + Hex("0000 3630");
    // These three records list twenty fields even though the table has one. Field 0 has its real
    // length "60" already, so the loop adds "80" only for fields 1 to 19. The zero high byte needs
    // the count constructor, because appending the literal "\0" would add nothing.
    for (int i = 0; i < 20; ++i) {
        preferences += std::string(1, '\0') + static_cast<char>(i);
        dataType += std::string(1, '\0') + static_cast<char>(i) + "str";
        if (i > 0) {
            lengths += std::string(1, '\0') + static_cast<char>(i) + "80";
        }
    }
    expected += preferences + Hex("00FF") + dataType + Hex("00FF") + lengths + Hex("00FF");
    expected += Hex("FFFFFF01FF00 0000 78 00FF");
    // The sum of the parts: 546 bytes up to the first record, then 14, 48, 108, 88 and 11 bytes of
    // records. Checking it first tells a slip in the expected text from a wrong file.
    ASSERT_EQ(expected.size(), 815u);
    EXPECT_EQ(ReadFileBytes(path), expected);
}

TEST_F(SaveDatabaseTest, FieldLengthsRecordAlwaysHoldsTwentyEntries) {
    // Covers one field, a few, one short of the limit and the limit itself. With 20 fields no
    // entry is left over to take the filler value 80.
    for (const int fields : {1, 3, 19, 20}) {
        std::vector<std::string> names;
        for (int c = 1; c <= fields; ++c) {
            names.push_back("F" + std::to_string(c));
        }
        FillTable(t.ws, {names, std::vector<std::string>(fields, "v")});
        t.ws.document.Grid().SetColWidth(1, 11); // no length gives 11 pixels: the next one up
        const std::string bytes =
            EncodeDatabase(t.ws.document.Grid(), "n", t.platform.now, t.ws.document.AppInfo());
        const DatabaseImage image = ReadDatabaseBytes(bytes);
        ASSERT_TRUE(image.Ok());
        const DatabaseContents& contents = image.contents;
        // Column 1 was set to 11 pixels and must be stored as 10. The other columns keep the width
        // FillTable leaves, which is stored as 52, and entries past the last field read 80.
        EXPECT_EQ(contents.FieldLengths[1], 10) << fields;
        for (int j = 2; j <= 20; ++j) {
            EXPECT_EQ(contents.FieldLengths[j], j <= fields ? 52 : 80) << fields << " " << j;
        }
    }
}

// The limits apply to the file and not to the open document: the grid keeps its 1500 characters
// and the document its 40-character name, while the file gets 1000 and 31. The explicit lengths 2
// and 7 are needed because a plain literal would stop at the embedded NUL.
TEST_F(SaveDatabaseTest, CutsLongTextsAndNamesEmptyFields) {
    // A NUL cannot be stored: a text ends there, and a name that ends at once is numbered.
    FillTable(t.ws, {{"A", std::string("\0B", 2), ""},
                     {std::string(1500, 'c'), std::string("nul\0cut", 7), ""}});
    t.ws.document.SetName(std::string(40, 'n'));
    const std::string path = folder.File("cut.pdb");
    ASSERT_TRUE(SaveDatabaseCopy(t.ws, path));
    EXPECT_EQ(t.ws.document.Grid().Cell(3, 0), "Field 3"); // filled in the grid itself
    EXPECT_EQ(t.ws.document.Grid().Cell(1, 1).size(), 1500u);
    EXPECT_EQ(t.ws.document.Name().size(), 40u);

    const std::string bytes = ReadFileBytes(path);
    // The name field has 32 bytes and must end in a zero, so 31 of the 40 characters fit.
    EXPECT_EQ(bytes.substr(0, 32), std::string(31, 'n') + '\0');
    TestWorkspace reopened;
    OpenDatabase(reopened.ws, path);
    EXPECT_EQ(TableCells(reopened.ws),
              (Table{{"A", "Field 2", "Field 3"}, {std::string(1000, 'c'), "nul", ""}}));
}

// The cells are picked to be easily damaged: bytes above 0x7F, a line break, a row with nothing in
// it, and a text of exactly 1000 characters, the longest that is stored uncut.
TEST_F(SaveDatabaseTest, SavedTablesOpenAsTheSameTable) {
    FillTable(t.ws, {{"Name", "\x80\xFF", "Notes"},
                     {"Ann", "", "two\r\nlines"},
                     {"", "", ""},
                     {"B\xE9la", "\x81\x8D", std::string(1000, 'z')}});
    const int widths[] = {60, 10, 184};
    for (int c = 1; c <= 3; ++c) {
        t.ws.document.Grid().SetColWidth(c, widths[c - 1]);
    }
    t.ws.document.SetName("Round trip");
    // A leap day just before midnight. The 999 milliseconds must be cut off: rounding them up
    // would give 23:59:59.
    t.platform.now = At(2024, 2, 29, 23, 59, 58, 999);
    const Table table = TableCells(t.ws);
    const std::string path = folder.File("round.pdb");
    ASSERT_TRUE(SaveDatabaseCopy(t.ws, path));

    TestWorkspace reopened;
    OpenDatabase(reopened.ws, path);
    EXPECT_TRUE(reopened.platform.messages.empty());
    EXPECT_EQ(TableCells(reopened.ws), table);
    EXPECT_EQ(reopened.ws.document.Name(), "Round trip");
    for (int c = 1; c <= 3; ++c) {
        // A width passes through a field length on its way to the file and back, so the expected
        // value takes the same two conversions instead of being the original width. An opened
        // column is at least 10 pixels wide.
        EXPECT_EQ(
            reopened.ws.document.Grid().ColWidth(c),
            std::max<std::int64_t>(10, FieldLengthToPixels(PixelsToFieldLength(widths[c - 1]))));
    }
    const DateTimeParts p = DecodeDateTime(reopened.ws.document.Date());
    EXPECT_EQ((std::array{p.Year, p.Month, p.Day, p.Hour, p.Minute, p.Second, p.Millisecond}),
              (std::array{2024, 2, 29, 23, 59, 58, 0})); // to the second
    EXPECT_EQ(reopened.ws.document.AppInfo(), BuiltInAppInfoBlock());
}

TEST_F(SaveDatabaseTest, NewTableSavedAndOpenedIsTheSameTable) {
    ASSERT_TRUE(CreateNewTable(t.ws, "Fresh", "3", "2"));
    OpenNewTable(t.ws);
    t.ws.document.Grid().SetCell(2, 3, "cell");
    const std::string path = folder.File("fresh.pdb");
    ASSERT_TRUE(SaveDatabaseCopy(t.ws, path));
    TestWorkspace reopened;
    OpenDatabase(reopened.ws, path);
    EXPECT_EQ(TableCells(reopened.ws), TableCells(t.ws));
    EXPECT_EQ(reopened.ws.document.Grid().ColWidth(1), 60);
    EXPECT_EQ(reopened.ws.document.Name(), "Fresh");
}

// The records stand out of the order in which the program writes them, with a label record after
// the rows and one of kind 9. The saved copy must look as if the table A, 1, 2 had been typed in:
// both kinds of row in file order, the file's own preferences and the kind 9 record gone, the
// block kept.
TEST_F(SaveDatabaseTest, OpenedFilesAreSavedWithTheirBlockAndOnlyWhatTheReaderTook) {
    const std::string source = folder.File("hand.pdb");
    WriteFileBytes(source, PdbBuilder()
                               .AppInfo(std::string(426, 'a'))
                               .Record(PdbBuilder::Row, PdbRecord({"1"}))
                               .Record(PdbBuilder::Preferences, PdbRecord({"own"}))
                               .Record(PdbBuilder::FilteredRow, PdbRecord({"2"}))
                               .Record(PdbBuilder::Labels, PdbRecord({"A"}))
                               .Record(9, PdbRecord({"dropped"}))
                               .Build());
    OpenDatabase(t.ws, source);
    const std::string copy = folder.File("copy.pdb");
    ASSERT_TRUE(SaveDatabaseCopy(t.ws, copy));
    // Rebuilds the expected table in the same workspace, so the copy has to be written before
    // this. The document still holds the opened file's block, which goes into the expected bytes.
    // The source has no lengths record, so its column must have been saved as the width for length
    // 60.
    FillTable(t.ws, {{"A"}, {"1"}, {"2"}});
    t.ws.document.Grid().SetColWidth(1, FieldLengthToPixels(60));
    EXPECT_EQ(ReadFileBytes(copy), EncodeDatabase(t.ws.document.Grid(), "Test", t.platform.now,
                                                  t.ws.document.AppInfo()));
    // The copy has six records: labels, preferences, types, lengths and two rows. The block
    // therefore starts at 78 + 6 * 8 + 2 = 128.
    EXPECT_EQ(ReadFileBytes(copy).substr(128, 426), std::string(426, 'a'));
}

// Save turns the csv name into data.pdb and goes there without asking, although a file of that
// name exists. The old file becomes data.pd_, replacing any earlier backup, so just one previous
// version is kept.
TEST_F(SaveDatabaseTest, SaveKeepsThePreviousFileAsBackup) {
    FillTable(t.ws, {{"A"}, {"first"}});
    t.ws.document.SetFileName(folder.File("data.csv")); // as an import leaves it
    WriteFileBytes(folder.File("data.pdb"), "previous");
    WriteFileBytes(folder.File("data.pd_"), "older");
    t.ws.document.MarkUnsaved();

    ASSERT_TRUE(SaveDatabase(t.ws));
    EXPECT_TRUE(t.platform.dialogsShown.empty());
    EXPECT_EQ(t.ws.document.FileName(), folder.File("data.pdb"));
    EXPECT_EQ(ReadFileBytes(folder.File("data.pd_")), "previous");
    EXPECT_FALSE(t.ws.document.Modified());
    const std::string first = ReadFileBytes(folder.File("data.pdb"));

    t.ws.document.Grid().SetCell(1, 1, "second");
    ASSERT_TRUE(SaveDatabase(t.ws)); // a second save keeps the first as backup
    EXPECT_EQ(ReadFileBytes(folder.File("data.pd_")), first);
    TestWorkspace reopened;
    OpenDatabase(reopened.ws, folder.File("data.pdb"));
    EXPECT_EQ(reopened.ws.document.Grid().Cell(1, 1), "second");
}

TEST_F(SaveDatabaseTest, SaveAsAsksAndAlwaysWritesPdb) {
    FillTable(t.ws, {{"A"}, {"v"}});
    t.ws.document.SetFileName(folder.File("old.csv"));
    t.ws.document.MarkUnsaved();
    WriteFileBytes(folder.File("report.pdb"), "previous");
    // The answer has another extension on purpose: report.txt must become report.pdb, and the
    // backup is made for that final name, not for the one picked.
    t.platform.dialogAnswers.push_back({folder.File("report.txt")});

    ASSERT_TRUE(SaveDatabaseAs(t.ws));
    ASSERT_EQ(t.platform.dialogsShown.size(), 1u);
    const FileDialogState& shown = t.platform.dialogsShown[0].state;
    EXPECT_EQ(t.platform.dialogsShown[0].kind, FileDialogKind::Save);
    EXPECT_EQ(shown.Title, "Save Tabrix database");
    EXPECT_EQ(shown.Filter, "Tabrix database (*.pdb)|*.pdb");
    EXPECT_EQ(shown.DefaultExt, "pdb");
    EXPECT_EQ(shown.InitialDir, folder.path());
    EXPECT_EQ(shown.FileName, folder.File("old.pdb"));
    EXPECT_EQ(shown.Options, unsigned{ofOverwritePrompt | ofHideReadOnly | ofPathMustExist});
    EXPECT_EQ(t.ws.document.FileName(), folder.File("report.pdb"));
    EXPECT_EQ(ReadFileBytes(folder.File("report.pd_")), "previous");
    EXPECT_FALSE(t.ws.document.Modified());
    EXPECT_FALSE(std::ifstream(folder.File("report.txt")).good());
}

// No dialog answer is queued, which counts as a cancel. Both commands have to return false and
// leave the name, date, modified mark and grid as they were.
TEST_F(SaveDatabaseTest, SaveWithoutAFileNameAsksAndCancelChangesNothing) {
    FillTable(t.ws, {{""}, {"v"}});
    t.ws.document.MarkUnsaved();
    const TDateTime date = t.ws.document.Date();
    EXPECT_FALSE(SaveDatabase(t.ws));
    EXPECT_FALSE(SaveDatabaseAs(t.ws));
    ASSERT_EQ(t.platform.dialogsShown.size(), 2u);
    EXPECT_EQ(t.platform.dialogsShown[0].state.FileName, ".pdb");
    EXPECT_EQ(t.ws.document.FileName(), "");
    EXPECT_EQ(t.ws.document.Date(), date);
    EXPECT_TRUE(t.ws.document.Modified());
    EXPECT_EQ(t.ws.document.Grid().Cell(1, 0), ""); // not filled in: nothing was written
    EXPECT_TRUE(t.platform.messages.empty());
}

// A copy differs from Save in three ways: it makes no backup, it does not take over the path as
// the document's name, and it leaves the modified mark set. It does move the document's date to
// the time of saving.
TEST_F(SaveDatabaseTest, ExplicitPathWritesACopyOnly) {
    FillTable(t.ws, {{"A"}, {"v"}});
    t.ws.document.SetFileName(folder.File("own.pdb"));
    t.ws.document.MarkUnsaved();
    WriteFileBytes(folder.File("copy.pdb"), "previous");
    t.platform.now = At(2010, 5, 6, 7, 8, 9);

    ASSERT_TRUE(SaveDatabaseCopy(t.ws, folder.File("copy.pdb")));
    EXPECT_EQ(t.ws.document.FileName(), folder.File("own.pdb"));
    EXPECT_TRUE(t.ws.document.Modified()); // the document's own file still lacks the edits
    EXPECT_EQ(t.ws.document.Date(), t.platform.now);
    EXPECT_FALSE(std::ifstream(folder.File("copy.pd_")).good());
    EXPECT_FALSE(std::ifstream(folder.File("own.pd_")).good());
    EXPECT_TRUE(t.platform.dialogsShown.empty());
}

// Makes writes past `bytes` fail in this process, as on a full device.
class FileSizeLimit {
  public:
    // Exceeding the limit raises SIGXFSZ, which by default ends the process. It is ignored before
    // the limit drops, so that a write fails with an error instead. Only the soft limit changes,
    // so the destructor can raise it again without privileges.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // Undone in reverse: the limit goes up before the signal gets its old handler back, so no
        // write can meet the low limit with the default action in force.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

  private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

// The 1000-character cell alone makes the file larger than the 600 bytes allowed, so writing
// breaks off partway. Both earlier files must survive that with their contents.
TEST_F(SaveDatabaseTest, AFailedWriteReportsSaveErrorAndLosesNothing) {
    FillTable(t.ws, {{"A", ""}, {std::string(1000, 'x'), ""}});
    t.ws.document.SetFileName(folder.File("full.pdb"));
    t.ws.document.MarkUnsaved();
    WriteFileBytes(folder.File("full.pdb"), "previous");
    WriteFileBytes(folder.File("full.pd_"), "older");
    // Two failing saves in a row: the second must not take the first one's remains for
    // the previous version.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The limit holds for the whole process, so it lives only inside the loop body and is
        // lifted before the checks and any later output.
        FileSizeLimit limit(600);
        EXPECT_FALSE(SaveDatabase(t.ws));
    }
    EXPECT_EQ(Messages(), std::vector<std::string>(2, SaveErrorText));
    EXPECT_EQ(t.platform.messages[0].caption, "Save Error");
    EXPECT_EQ(t.platform.messages[0].flags, unsigned{MB_ICONERROR});
    EXPECT_EQ(ReadFileBytes(folder.File("full.pdb")), "previous");
    EXPECT_EQ(ReadFileBytes(folder.File("full.pd_")), "older");
    // Just the database and its backup may remain; a third entry would be a partly written file
    // left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
    EXPECT_TRUE(t.ws.document.Modified());
    // Empty names are filled in before the write, so the grid keeps "Field 2" even though the save
    // failed.
    EXPECT_EQ(t.ws.document.Grid().Cell(2, 0), "Field 2");
    EXPECT_FALSE(t.platform.hourglass);
}

// When the backup cannot be put in place, the save must stop before it touches the database, or
// the previous version would be lost without a copy.
TEST_F(SaveDatabaseTest, ABackupThatCannotBeMadeStopsTheSave) {
    FillTable(t.ws, {{"A"}, {"v"}});
    t.ws.document.SetFileName(folder.File("db.pdb"));
    WriteFileBytes(folder.File("db.pdb"), "previous");
    ASSERT_EQ(::mkdir(folder.File("db.pd_").c_str(), 0755), 0); // a folder of the backup's name
    EXPECT_FALSE(SaveDatabase(t.ws));
    EXPECT_EQ(Messages(), std::vector<std::string>{SaveErrorText});
    // Below the message: which file stood in the way, and why.
    EXPECT_EQ(t.platform.messages[0].details, folder.File("db.pd_") + ": Is a directory");
    EXPECT_EQ(t.platform.messages[0].caption, "Save Error");
    EXPECT_EQ(ReadFileBytes(folder.File("db.pdb")), "previous");
    EXPECT_TRUE(fs::is_directory(folder.File("db.pd_")));
}

// Runs in `folder` as the current folder, where a new table's plain name leads.
struct CurrentFolder {
    // The old folder is stored in the initializer, before the body switches. The current folder
    // belongs to the whole process, so it must be restored; as a local of the test, this object
    // does that before the fixture removes its temporary folder.
    explicit CurrentFolder(const std::string& folder) : previous(fs::current_path()) {
        fs::current_path(folder);
    }
    ~CurrentFolder() { fs::current_path(previous); }
    fs::path previous;
};

// A new table has a file name but has not been saved there yet, so a file already at that name
// belongs to something else. Only after a first successful save may Save replace the file and turn
// it into the backup.
TEST_F(SaveDatabaseTest, TheFirstSaveOfANewTableNeverReplacesAnotherFile) {
    CurrentFolder here(folder.path());
    WriteFileBytes("u.pdb", "the table made earlier");
    ASSERT_TRUE(CreateNewTable(t.ws, "u", "2", "1"));
    OpenNewTable(t.ws);
    t.ws.document.MarkUnsaved();
    // The name is taken: Save asks, with that name; cancelled, nothing is written.
    EXPECT_FALSE(SaveDatabase(t.ws));
    ASSERT_EQ(t.platform.dialogsShown.size(), 1u);
    EXPECT_EQ(t.platform.dialogsShown[0].state.FileName, "u.pdb");
    EXPECT_EQ(ReadFileBytes("u.pdb"), "the table made earlier");
    EXPECT_FALSE(fs::exists("u.pd_"));
    // Another name picked: written there, and later Saves go there without asking.
    t.platform.dialogAnswers.push_back({folder.File("u2.pdb")});
    ASSERT_TRUE(SaveDatabase(t.ws));
    t.ws.document.Grid().SetCell(1, 1, "edited");
    ASSERT_TRUE(SaveDatabase(t.ws));
    // One dialog was cancelled and one answered. The count stays at 2 to the end of the test,
    // which shows that no later Save asked.
    EXPECT_EQ(t.platform.dialogsShown.size(), 2u);
    EXPECT_TRUE(fs::exists(folder.File("u2.pd_")));
    EXPECT_EQ(ReadFileBytes("u.pdb"), "the table made earlier");

    // A name still free is written without a dialog, and the table's own file from then on.
    ASSERT_TRUE(CreateNewTable(t.ws, "v", "2", "1"));
    OpenNewTable(t.ws);
    ASSERT_TRUE(SaveDatabase(t.ws));
    const std::string first = ReadFileBytes("v.pdb");
    t.ws.document.Grid().SetCell(1, 1, "edited");
    ASSERT_TRUE(SaveDatabase(t.ws));
    EXPECT_EQ(t.platform.dialogsShown.size(), 2u);
    EXPECT_EQ(ReadFileBytes("v.pd_"), first);
}

// With a link, both the new file and the backup belong in the target's folder, and the link itself
// must stay a link. Replacing the link would leave real.pdb with its old contents.
TEST_F(SaveDatabaseTest, LinksAreWrittenThroughAndSpecialFilesDirectly) {
    FillTable(t.ws, {{"A"}, {"v"}});
    TempFolder elsewhere;
    WriteFileBytes(elsewhere.File("real.pdb"), "previous");
    fs::create_symlink(elsewhere.File("real.pdb"), folder.File("link.pdb"));
    t.ws.document.SetFileName(folder.File("link.pdb"));
    ASSERT_TRUE(SaveDatabase(t.ws));
    EXPECT_TRUE(fs::is_symlink(folder.File("link.pdb")));
    EXPECT_EQ(ReadFileBytes(elsewhere.File("real.pd_")), "previous");
    const std::string saved = ReadFileBytes(elsewhere.File("real.pdb"));
    EXPECT_EQ(saved.substr(60, 4), "Tbx1");

    // A named pipe with no reader: no hang, the save error, and the pipe stays.
    const std::string fifo = folder.File("pipe.pdb");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    t.ws.document.SetFileName(fifo);
    EXPECT_FALSE(SaveDatabase(t.ws));
    EXPECT_EQ(Messages(), std::vector<std::string>{SaveErrorText});
    EXPECT_TRUE(fs::is_fifo(fifo));
    // A pipe the program holds (what /dev/stdout points to) gets the whole file.
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    std::string piped;
    // A pipe holds a limited amount, so a writer could block for good if nobody read meanwhile.
    // The thread reads until read() returns 0, which happens once every write end is closed; a
    // negative result counts as true in the loop condition and needs its own exit.
    std::thread reader([&] {
        char buffer[4096];
        while (const ssize_t n = ::read(ends[0], buffer, sizeof buffer)) {
            if (n < 0) {
                break;
            }
            piped.append(buffer, static_cast<std::size_t>(n));
        }
    });
    const WriteResult written =
        SaveDatabaseFile("/dev/fd/" + std::to_string(ends[1]), t.ws.document.Grid(),
                         t.ws.document.Name(), t.ws.document.Date(), t.ws.document.AppInfo());
    ::close(ends[1]);
    // The write end has to be closed before the join, or the reader would wait for more data
    // forever. `piped` is looked at only after the join, when the thread can no longer change it.
    reader.join();
    ::close(ends[0]);
    EXPECT_EQ(written.outcome, WriteOutcome::Written);
    EXPECT_EQ(piped, EncodeDatabase(t.ws.document.Grid(), t.ws.document.Name(),
                                    t.ws.document.Date(), t.ws.document.AppInfo()));
}

TEST_F(SaveDatabaseTest, DevicesAndFoldersThatRefuseWritingGiveSaveError) {
    FillTable(t.ws, {{"A"}, {"v"}});
    // A FIFO without a reader, for a copy that replaces links: still never replaced.
    const std::string fifo = folder.File("fifo.pdb");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(SaveDatabaseCopy(t.ws, fifo));
    struct stat info {};
    // lstat looks at the path itself without following links, so it would notice if the pipe had
    // been swapped for a link or a regular file.
    ASSERT_EQ(::lstat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_FALSE(SaveDatabaseCopy(t.ws, folder.File("missing/x.pdb")));
    t.ws.document.SetFileName(folder.File("missing/y.pdb"));
    EXPECT_FALSE(SaveDatabase(t.ws));
    EXPECT_EQ(t.ws.document.FileName(), folder.File("missing/y.pdb"));
    // One message for each failed attempt: the copy to the pipe, the copy into a missing folder
    // and the save into one.
    EXPECT_EQ(Messages(), std::vector<std::string>(3, SaveErrorText));
}

TEST_F(SaveDatabaseTest, AReadOnlyFolderGivesSaveErrorAndKeepsTheFile) {
    const std::string locked = folder.File("locked");
    ASSERT_EQ(::mkdir(locked.c_str(), 0755), 0);
    WriteFileBytes(locked + "/db.pdb", "previous");
    // Has to come after the folder and file are made, since neither could be written afterwards.
    // As a local it is destroyed before the fixture's members, so the folder is writable again
    // when the temporary folder is cleared.
    ReadOnlyFolder readOnly(locked, locked + "/db.pdb");
    if (!readOnly.Refused()) {
        GTEST_SKIP() << "cannot make a read-only folder here";
    }
    FillTable(t.ws, {{"A"}, {"v"}});
    t.ws.document.SetFileName(locked + "/db.pdb");
    EXPECT_FALSE(SaveDatabase(t.ws));
    EXPECT_EQ(Messages(), std::vector<std::string>{SaveErrorText});
    EXPECT_EQ(ReadFileBytes(locked + "/db.pdb"), "previous");
}

} // namespace
