// SPDX-License-Identifier: GPL-3.0-or-later
#include "dbfile/commands/OpenDatabase.h"
#include "ReadOnlyFolder.h"
#include "dbfile/DatabaseReader.h"
#include "dbfile/DatabaseWriter.h"
#include "dbfile/commands/SaveDatabase.h"
#include "support/PdbBuilder.h"
#include "support/ReadBytes.h"
#include "support/ScriptedPlatform.h"
#include "table/DateTime.h"
#include "table/FieldWidth.h"

#include <gtest/gtest.h>

#include <array>
#include <sys/stat.h>

using namespace tabrix;

namespace {

using Table = std::vector<std::vector<std::string>>;
using Builder = PdbBuilder;

// Overwrites the offset in one entry of the record list of a built file. The list follows the
// 78-byte header, an entry takes 8 bytes and its offset comes first, high byte first: entry 2,
// counted from 0, has its offset in bytes 94 to 97. The string must already hold that entry, since
// bytes are replaced and not added.
void SetEntryOffset(std::string& file, std::size_t entry, std::uint32_t offset) {
    for (int i = 0; i < 4; ++i) {
        file[78 + 8 * entry + i] = static_cast<char>(offset >> (24 - 8 * i));
    }
}

// Column 0, which shows the row numbers, is included, so a table of two fields gives three widths
// and the width of field n is at index n.
std::vector<int> Widths(const Workspace& ws) {
    std::vector<int> widths;
    for (int c = 0; c < ws.document.Grid().ColCount(); ++c) {
        widths.push_back(ws.document.Grid().ColWidth(c));
    }
    return widths;
}

// Everything an open may change.
struct WorkspaceState {
    // The fields stand in the order in which Capture lists its values. Name and file name have the
    // same type, as have the two counts, so swapping a pair in one place only would still compile.
    Table cells;
    std::vector<int> widths;
    std::string name, fileName;
    TDateTime date;
    bool modified;
    int fieldCount, recordCount;
    AppInfoBlock appInfo;
    bool documentOpen;
    // Compares member by member, so a field added here takes part in each "changes nothing" check
    // once Capture fills it. The recent-files list is left out on purpose: a file picked in the
    // dialog is listed even when opening it fails.
    bool operator==(const WorkspaceState&) const = default;
};

// Takes copies, so a snapshot stays as it was while later opens work on the same workspace. The
// counts leave out column 0 with the row numbers and row 0 with the field names.
WorkspaceState Capture(const Workspace& ws) {
    return {TableCells(ws),
            Widths(ws),
            ws.document.Name(),
            ws.document.FileName(),
            ws.document.Date(),
            ws.document.Modified(),
            ws.document.Grid().ColCount() - 1,
            ws.document.Grid().RowCount() - 1,
            ws.document.AppInfo(),
            ws.document.IsOpen()};
}

// Each test gets a new folder and workspace, but the opens within one test share them: a second
// Open meets the table, widths and application-info block the first one left. Several tests rely
// on this to see what an open keeps.
class OpenDatabaseTest : public ::testing::Test {
  protected:
    // Writes `bytes` to a file of the temporary folder and opens it by path.
    std::string Open(const std::string& bytes, const std::string& name = "t.pdb") {
        const std::string path = folder.File(name);
        WriteFileBytes(path, bytes);
        // Messages then reports this open alone, which the loops over many files need. The other
        // records of the platform, such as dialogsShown and hourglassChanges, go on adding up
        // through a test.
        t.platform.messages.clear();
        OpenDatabase(t.ws, path);
        return path;
    }
    std::vector<std::string> Messages() const { return t.platform.MessageTexts(); }

    // Declared before the workspace, so it is destroyed after it.
    TempFolder folder;
    TestWorkspace t;
};

// The grid starts with 9 columns and 30 rows and must end with 3 and 4. Comparing the whole table
// afterwards catches columns, rows or texts left over from the bigger one, such as the "old" in
// column 5, row 20.
TEST_F(OpenDatabaseTest, ReadsTheTableAndSwitchesToTheOpenDocument) {
    t.ws.document.Grid().SetColCount(9); // a bigger table shown before
    t.ws.document.Grid().SetRowCount(30);
    t.ws.document.Grid().SetCell(5, 20, "old");
    Open(Builder::Table({"Name", "Phone"}, {"60", "30"},
                        {{"Ann", "123"}, {"B\xE9la", ""}, {"", "line\r\nbreak"}})
             .Name("Contacts")
             .Build(),
         "c.pd_");

    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(TableCells(t.ws),
              (Table{{"Name", "Phone"}, {"Ann", "123"}, {"B\xE9la", ""}, {"", "line\r\nbreak"}}));
    // The first width belongs to the row numbers. The others fit 1.15 times the stored length,
    // rounded: 60 gives 69, and 30 gives 34.5, which ends as 34.
    EXPECT_EQ(Widths(t.ws), (std::vector<int>{34, 69, 34}));
    EXPECT_EQ(t.ws.document.Grid().Cell(0, 3), "0003");
    EXPECT_EQ(t.ws.document.Name(), "Contacts");
    // The file on disk is c.pd_, but the document takes the name c.pdb, so a later save under the
    // document's name does not go to the backup.
    EXPECT_EQ(t.ws.document.FileName(), folder.File("c.pdb")); // a backup opens as its .pdb
    EXPECT_EQ(t.ws.document.Grid().ColCount() - 1, 2);
    EXPECT_EQ(t.ws.document.Grid().RowCount() - 1, 3);
    EXPECT_FALSE(t.ws.document.Modified());
    EXPECT_TRUE(t.ws.document.IsOpen());
    EXPECT_EQ(t.shell.states, std::vector<bool>{true});
    EXPECT_EQ(t.ws.document.Grid().Col(), 1);
    EXPECT_EQ(t.ws.document.Grid().Row(), 1);
    EXPECT_FALSE(t.platform.hourglass);
    // Once on and once off; together with the check above, this shows that the hourglass was
    // really shown and then taken away.
    EXPECT_EQ(t.platform.hourglassChanges, 2);
    EXPECT_TRUE(t.platform.dialogsShown.empty());
}

// The stored number is read as signed 32-bit seconds counted from 01:00 on 1 January 1970.
// 946681200 is 3600 less than the Unix time of the start of 2000 and so gives exactly midnight.
// 0xFFFFFFFF is -1, one second before 01:00, and 0x80000000 is -2147483648, the earliest date the
// field can hold.
TEST_F(OpenDatabaseTest, HeaderDateIsSecondsFromOneInTheMorningOfNineteenSeventy) {
    const std::pair<std::uint32_t, DateTimeParts> cases[] = {
        {946681200, {2000, 1, 1, 0, 0, 0}},
        {0, {1970, 1, 1, 1, 0, 0}},
        {0xFFFFFFFF, {1970, 1, 1, 0, 59, 59}}, // the top bit set lies before 1970
        {0x80000000, {1901, 12, 13, 21, 45, 52}},
    };
    for (const auto& [seconds, expected] : cases) {
        Open(Builder::Table({"A"}, {}, {{"x"}}).ModificationSeconds(seconds).Build());
        const DateTimeParts p = DecodeDateTime(t.ws.document.Date());
        EXPECT_EQ((std::array{p.Year, p.Month, p.Day, p.Hour, p.Minute, p.Second, p.Millisecond}),
                  (std::array{expected.Year, expected.Month, expected.Day, expected.Hour,
                              expected.Minute, expected.Second, 0}))
            << seconds;
    }
}

TEST_F(OpenDatabaseTest, ReadsHandheldFilesInListOrder) {
    // Labels after the rows, filtered rows among the others, the other categories skipped,
    // no Preferences or DataType record, the lengths last.
    Open(Builder()
             .Record(Builder::Row, PdbRecord({"r1a", "r1b"}))
             .Record(Builder::FilteredRow, PdbRecord({"r2a", "r2b"}))
             .Record(0, PdbRecord({"unfiled"}))
             .Record(0x40 | Builder::Row, PdbRecord({"r3a", "r3b"})) // flags in the high bits
             .Record(7, PdbRecord({"seven"}))
             .Record(Builder::Labels, PdbRecord({"A", "B"}))
             .Record(Builder::FilteredRow, PdbRecord({"r4a", "r4b"}))
             .Record(Builder::Lengths, PdbRecord({"20", "40"}))
             .Record(15, "junk")
             .Build());
    EXPECT_TRUE(Messages().empty());
    // The category is in the low four bits, so 0x40 | Row still counts as a row. Filtered rows
    // keep their place in the list: r2 stays between r1 and r3 and is not moved to the end. The
    // field names are found although three rows come before them.
    EXPECT_EQ(TableCells(t.ws),
              (Table{{"A", "B"}, {"r1a", "r1b"}, {"r2a", "r2b"}, {"r3a", "r3b"}, {"r4a", "r4b"}}));
    EXPECT_EQ(Widths(t.ws), (std::vector<int>{34, 23, 46}));
}

// The number of columns comes from the label record alone. In the first case the empty label
// between A and C stays, because a named field follows it, while the one after C drops.
TEST_F(OpenDatabaseTest, LabelRecordsDecideTheFields) {
    struct Case {
        std::vector<std::vector<std::string>> labelRecords;
        std::vector<std::string> header;
    };
    const Case cases[] = {
        {{{"A", "", "C", ""}}, {"A", "", "C"}}, // empty labels after the last name drop
        {{{"X", "Y", "Z"}, {"New"}}, {"New"}},  // the later record wins
        {{{std::string(300, 'n')}}, {std::string(255, 'n')}}, // a name keeps 255 bytes
    };
    for (const Case& c : cases) {
        Builder builder;
        for (const auto& labels : c.labelRecords) {
            builder.Record(Builder::Labels, PdbRecord(labels));
        }
        // The row holds four texts, more than any of the expected headers has fields, so the
        // surplus texts must not add columns or cause a message.
        Open(builder.Record(Builder::Row, PdbRecord({"1", "2", "3", "4"})).Build());
        ASSERT_TRUE(Messages().empty());
        EXPECT_EQ(TableCells(t.ws)[0], c.header);
    }
}

TEST_F(OpenDatabaseTest, RowsFillColumnsInTheOrderOfTheirEntries) {
    // Five rows: one shorter than the table, one longer (f and g have no column and drop), one
    // empty, one with odd index bytes and one without an end. In the last, the appended 00 ends
    // "q", 02 is the next index byte and "r" has no NUL after it. The explicit length 3 is needed
    // because the literal starts with a NUL and would otherwise make an empty string.
    const std::string file =
        Builder::Table({"1", "2", "3", "4", "5"}, {},
                       {{"a", "b", "c"}, {"a", "b", "c", "d", "e", "f", "g"}, {}})
            .Record(Builder::Row, PdbRecordWithIndices({{7, "x"}, {3, "y"}})) // indices ignored
            .Record(Builder::Row,
                    PdbRecordWithIndices({{0, "p"}, {1, "q"}}, false) + std::string("\x00\x02r", 3))
            .Build();
    Open(file);
    ASSERT_TRUE(Messages().empty());
    EXPECT_EQ(TableCells(t.ws), (Table{{"1", "2", "3", "4", "5"},
                                       {"a", "b", "c", "", ""},
                                       {"a", "b", "c", "d", "e"},
                                       {"", "", "", "", ""},
                                       {"x", "y", "", "", ""},
                                       {"p", "q", "r", "", ""}})); // the last text runs to the end
}

TEST_F(OpenDatabaseTest, ARowIsReadFromAtMostFiftyThousandBytes) {
    const std::string longText(60000, 'L');
    Open(Builder::Table({"A", "B"}, {}, {{longText, "b"}}).Build());
    ASSERT_TRUE(Messages().empty());
    // The 50000 bytes count from the first index byte, which takes one of them, so 49999 are left
    // for the text. Its NUL and the entry of field B lie beyond the window, hence the empty second
    // cell and no error.
    EXPECT_EQ(t.ws.document.Grid().Cell(1, 1), longText.substr(0, 49999));
    EXPECT_EQ(t.ws.document.Grid().Cell(2, 1), "");
}

TEST_F(OpenDatabaseTest, FieldLengthTextsGiveColumnWidths) {
    // Leading spaces, a plus sign and hexadecimal after "$" are accepted: $1F is 31, times 1.15 is
    // 35.65, so 36. A trailing space makes the text no number, and it then gets 69, the same width
    // as a missing length. Small, zero and negative lengths end at the least width, 10: 8 would
    // give 9.2.
    const std::pair<std::string, int> cases[] = {
        {"60", 69},
        {"  12", 14},
        {"+20", 23},
        {"$1F", 36},
        {"160", 184},
        {"9", 10},
        {"8", 10},
        {"0", 10},
        {"-5", 10},
        {"abc", 69},
        {"", 69},
        {"12 ", 69},
        {"2147483647", 32767}, // wider than any view: opened at the widest width
    };
    for (const auto& [text, width] : cases) {
        Open(Builder::Table({"A", "B"}, {text}, {{"x"}}).Build());
        ASSERT_TRUE(Messages().empty()) << text;
        EXPECT_EQ(t.ws.document.Grid().ColWidth(1), width) << '"' << text << '"';
        // Only field A has a length in the file. The second column must have the default width
        // each time, whatever the first one was given.
        EXPECT_EQ(t.ws.document.Grid().ColWidth(2), 69) << "no length stored: " << text;
    }
    // Twenty-one entries are read; the last has no field.
    std::vector<std::string> lengths(21, "10");
    // This is the largest number of lengths accepted; the case "lengths: 22" among the refused
    // files is the first one past it.
    Open(Builder::Table({"A"}, lengths, {{"x"}}).Build());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(OpenDatabaseTest, WalkStopsAtTheRecordCountAndAtAnOffsetPastTheEnd) {
    // The list has four entries, the labels and three rows, but the header admits three, so the
    // last row is not reached. RowCount includes the row of field names: 3 means two rows of data.
    Open(Builder::Table({"A"}, {}, {{"1"}, {"2"}, {"3"}}).RecordCount(3).Build());
    EXPECT_EQ(t.ws.document.Grid().RowCount(), 3);

    // The third entry points far past the end. The walk stops there instead of skipping the entry,
    // so the sound row "2" after it is not read either, and the open still succeeds.
    Open(Builder()
             .Record(Builder::Labels, PdbRecord({"A"}))
             .Record(Builder::Row, PdbRecord({"1"}))
             .Entry(0xFFFFFFFF, Builder::Row)
             .Record(Builder::Row, PdbRecord({"2"}))
             .Build());
    EXPECT_EQ(t.ws.document.Grid().RowCount(), 2);

    // An entry at exactly the end of the file ends the walk too: row 3 is never read.
    std::string atEnd = Builder::Table({"A"}, {}, {{"1"}, {"2"}, {"3"}}).Build();
    // Entry 0 is the labels and entry 1 the first row, so entry 2 is the second row. Its offset is
    // now the file's size, the first position that holds no byte, which tests the exact limit. The
    // entry of the third row is untouched, yet comes too late.
    SetEntryOffset(atEnd, 2, static_cast<std::uint32_t>(atEnd.size()));
    Open(atEnd);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(TableCells(t.ws), (Table{{"A"}, {"1"}}));
}

TEST_F(OpenDatabaseTest, ReadsEveryRecordOfALargeFileInItsPlace) {
    // Records in the order of their list; rows of every length, empty cells between.
    Table rows;
    for (int r = 1; r <= 20001; ++r) {
        // Rows have 0 to 3 cells in turn, and the second cell is left empty: row 4 has none, row 5
        // has "r5c1", row 6 adds an empty cell and row 7 ends with "r7c3". As each text names its
        // row and column, a record read into the wrong place shows up.
        std::vector<std::string> cells(static_cast<std::size_t>(r % 4));
        for (std::size_t c = 0; c < cells.size(); ++c) {
            cells[c] = c == 1 ? "" : "r" + std::to_string(r) + "c" + std::to_string(c + 1);
        }
        rows.push_back(cells);
    }
    Open(Builder::Table({"A", "B", "C"}, {}, rows).Build());
    ASSERT_TRUE(Messages().empty());
    Table expected{{"A", "B", "C"}};
    // The row is copied because resize changes it: short rows are filled up to three cells, as the
    // grid shows them.
    for (std::vector<std::string> row : rows) {
        row.resize(3);
        expected.push_back(row);
    }
    EXPECT_EQ(TableCells(t.ws), expected);
}

TEST_F(OpenDatabaseTest, HoldsUpToFiftyThousandRecords) {
    Builder builder;
    builder.Record(Builder::Labels, PdbRecord({"A"})).Record(Builder::Row, PdbRecord({"x"}));
    // Adds list entries that point to the bytes of record 1, the row "x", so the file reaches the
    // limit without storing that many rows. Counting starts at 1 because that row has an entry
    // already.
    for (int i = 1; i < MaxRecords; ++i) {
        builder.EntryFor(1, Builder::Row);
    }
    Open(builder.Build());
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(t.ws.document.Grid().RowCount(), MaxRecords + 1);
    EXPECT_EQ(t.ws.document.Grid().Cell(0, 10000), "10000");
    EXPECT_EQ(t.ws.document.Grid().Cell(1, MaxRecords), "x");

    // One entry more than the limit. It is a filtered row, which shows that both kinds count
    // towards the same maximum.
    builder.EntryFor(1, Builder::FilteredRow);
    Open(builder.Build());
    EXPECT_EQ(Messages(), std::vector<std::string>{"Error: Number of Records or Fields"});
}

TEST_F(OpenDatabaseTest, ApplicationInfoBlockComesFromTheFile) {
    // 426 bytes is the full length of the block, so comparing it whole also checks its size.
    std::string block(426, 'b');
    Open(Builder::Table({"A"}, {}, {{"x"}}).AppInfo(block).Build());
    EXPECT_EQ(std::string(t.ws.document.AppInfo().begin(), t.ws.document.AppInfo().end()), block);

    // Offset 0 means the file has none: the block stays.
    Open(Builder::Table({"A"}, {}, {{"x"}}).AppInfo("").Build());
    EXPECT_EQ(std::string(t.ws.document.AppInfo().begin(), t.ws.document.AppInfo().end()), block);

    // A record header in the reserved part clears bytes 278 on; one before 278 does not.
    struct Case {
        std::size_t at;
        bool cleared;
    };
    // 278 is the first position of the reserved part and 421 the last at which the five bytes fit
    // into 426. At 277 the sequence starts one byte too early, and the part of it that lies from
    // 278 on is no complete header, so nothing is cleared.
    for (const Case c : {Case{278, true}, Case{421, true}, Case{277, false}}) {
        std::string probe(426, 'c');
        probe.replace(c.at, 5, "\xFF\xFF\xFF\x01\xFF");
        Open(Builder::Table({"A"}, {}, {{"x"}}).AppInfo(probe).Build());
        std::string expected = probe;
        if (c.cleared) {
            std::fill(expected.begin() + 278, expected.end(), '\0');
        }
        EXPECT_EQ(std::string(t.ws.document.AppInfo().begin(), t.ws.document.AppInfo().end()),
                  expected)
            << c.at;
    }

    // A block cut short by the end of the file: the missing bytes read as zero.
    std::string shortBlock = Builder::Table({"A"}, {}, {{"x"}}).AppInfo("").Build() + "tail";
    // Points the header's block offset at "tail", the last four bytes of the file. Only the two
    // low bytes of the offset are written: the empty AppInfo left it zero, and the small file fits
    // in 16 bits.
    shortBlock[55] = static_cast<char>(shortBlock.size() - 4);
    shortBlock[54] = static_cast<char>((shortBlock.size() - 4) >> 8);
    Open(shortBlock);
    EXPECT_EQ(std::string(t.ws.document.AppInfo().begin(), t.ws.document.AppInfo().begin() + 5),
              std::string("tail\0", 5));
}

TEST_F(OpenDatabaseTest, ARefusedFileShowsItsMessageAndChangesNothing) {
    // A record header with 02 as its fourth byte where a good one has 01. The length is given
    // because the last byte is a NUL, which the plain literal would lose.
    const std::string bad = std::string("\xFF\xFF\xFF\x02\xFF\x00", 6);
    struct Case {
        const char* what;
        std::string file;
        const char* message;
    };
    // Many cases lie just past a limit that other tests show to be accepted: 77 bytes is one short
    // of the header and 22 lengths is one too many. Labels and lengths must have their index bytes
    // in order, unlike rows, whose index bytes are ignored. Labels that are all empty drop like
    // trailing ones, which leaves no field and so gives the message about counts.
    const std::vector<Case> cases = {
        {"77 bytes", Builder::Table({"A"}, {}, {{"x"}}).Build().substr(0, 77),
         "It's not a Tabrix database!"},
        {"another type", Builder::Table({"A"}, {}, {{"x"}}).Type("DATA").Build(),
         "It's not a Tabrix database!"},
        {"list past the end", Builder().AppInfo("").Entry(0, 0).RecordCount(2).Build(),
         "Error: Record Ptr"},
        {"labels: bad header",
         Builder().Record(Builder::Labels, bad + PdbRecord({"A"}).substr(6)).Build(),
         "Error: Get Field names"},
        {"labels: none", Builder().Record(Builder::Labels, PdbRecord({})).Build(),
         "Error: Get Field names"},
        {"labels: a gap",
         Builder().Record(Builder::Labels, PdbRecordWithIndices({{0, "A"}, {2, "B"}})).Build(),
         "Error: Get Field names"},
        {"labels: 21",
         Builder().Record(Builder::Labels, PdbRecord(std::vector<std::string>(21, "L"))).Build(),
         "Error: Get Field names"},
        {"labels: no end",
         Builder().Record(Builder::Labels, PdbRecordWithIndices({{0, "A"}}, false)).Build(),
         "Error: Get Field names"},
        {"row: bad header", Builder::Table({"A"}, {}, {}).Record(Builder::Row, bad).Build(),
         "Error: Get Record"},
        {"row: ends after its header",
         Builder::Table({"A"}, {}, {}).Record(Builder::Row, PdbRecord({}).substr(0, 6)).Build(),
         "Error: Get Record"},
        {"filtered row: bad header",
         Builder::Table({"A"}, {}, {}).Record(Builder::FilteredRow, bad).Build(),
         "Error: Get Filtered Record"},
        {"lengths: 22", Builder::Table({"A"}, std::vector<std::string>(22, "9"), {{"x"}}).Build(),
         "Error: Get Field width"},
        {"lengths: 21 characters", Builder::Table({"A"}, {std::string(21, '1')}, {{"x"}}).Build(),
         "Error: Get Field width"},
        {"lengths: out of order",
         Builder::Table({"A"}, {}, {{"x"}})
             .Record(Builder::Lengths, PdbRecordWithIndices({{1, "9"}}))
             .Build(),
         "Error: Get Field width"},
        {"lengths: no end",
         Builder::Table({"A"}, {}, {{"x"}})
             .Record(Builder::Lengths, PdbRecordWithIndices({{0, "9"}}, false))
             .Build(),
         "Error: Get Field width"},
        {"no rows", Builder::Table({"A"}, {"9"}, {}).Build(), "Error: Number of Records or Fields"},
        {"no labels", Builder().Record(Builder::Row, PdbRecord({"x"})).Build(),
         "Error: Number of Records or Fields"},
        {"empty labels", Builder::Table({"", ""}, {}, {{"x"}}).Build(),
         "Error: Number of Records or Fields"},
        {"record count 0", Builder::Table({"A"}, {}, {{"x"}}).RecordCount(0).Build(),
         "Error: Number of Records or Fields"},
    };

    // A table from another file is open, with that file's application-info block.
    Open(Builder::Table({"Old"}, {"30"}, {{"kept"}}).AppInfo(std::string(426, 'k')).Build(),
         "old.pdb");
    ASSERT_TRUE(Messages().empty());
    // Taken once, before the loop, so that each refused file is held against the same state and a
    // small change cannot build up unnoticed. The block of k's and the width 30 differ from what
    // the refused files bring.
    const WorkspaceState before = Capture(t.ws);
    for (const Case& c : cases) {
        Open(c.file, "bad.pdb");
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message}) << c.what;
        // Ends the test before messages[0] is read from an empty list; the EXPECT above would let
        // it go on.
        ASSERT_FALSE(t.platform.messages.empty());
        EXPECT_EQ(t.platform.messages[0].caption, "Information") << c.what;
        EXPECT_EQ(t.platform.messages[0].flags, unsigned{MB_ICONERROR}) << c.what;
        EXPECT_TRUE(Capture(t.ws) == before) << c.what;
        EXPECT_FALSE(t.platform.hourglass) << c.what;
    }
}

TEST_F(OpenDatabaseTest, OpenDialogAsksForTheFileAndRemembersIt) {
    const std::string path = folder.File("picked.pdb");
    WriteFileBytes(path, Builder::Table({"A"}, {}, {{"x"}}).Build());
    // The scripted platform gives this answer when the dialog is shown. The empty path passed to
    // OpenDatabase is what asks for the dialog.
    t.platform.dialogAnswers.push_back({path});
    OpenDatabase(t.ws, "");

    ASSERT_EQ(t.platform.dialogsShown.size(), 1u);
    const auto& shown = t.platform.dialogsShown[0];
    EXPECT_EQ(shown.kind, FileDialogKind::Open);
    EXPECT_EQ(shown.state.Title, "Open Tabrix database");
    EXPECT_EQ(shown.state.Filter, "Tabrix database (*.pdb)|*.pdb|All Files (*.*)|*.*");
    EXPECT_EQ(shown.state.DefaultExt, "pdb");
    EXPECT_EQ(shown.state.FileName, "");
    EXPECT_EQ(t.ws.RecentFiles.Files[0], path);
    EXPECT_TRUE(t.ws.document.IsOpen());
}

TEST_F(OpenDatabaseTest, FilesThatCannotBeOpenedAreReportedAndChangeNothing) {
    const std::string missing = folder.File("gone.pdb");
    t.platform.dialogAnswers.push_back({missing});
    const WorkspaceState before = Capture(t.ws);
    OpenDatabase(t.ws, "");
    OpenDatabase(t.ws, folder.path()); // a folder
    // A named pipe no program writes to: refused at once instead of waiting for ever.
    const std::string fifo = folder.File("pipe.pdb");
    // Opening a pipe for reading normally waits for a writer, so a reader that did not check the
    // kind of file would hang the test here instead of failing it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    OpenDatabase(t.ws, fifo);
    OpenDatabase(t.ws, "/dev/zero"); // a device that never ends
    ASSERT_EQ(t.platform.messages.size(), 4u);
    for (const auto& m : t.platform.messages) {
        EXPECT_EQ(m.text, "There was an error opening the file. This may caused by an invalid "
                          "filename or path, or the file may be in use by another application.");
        EXPECT_EQ(m.caption, "Error");
        EXPECT_EQ(m.flags, unsigned{MB_ICONERROR});
    }
    // Only the first attempt went through the dialog. The three paths opened directly after it
    // failed and did not take its place at the top of the list.
    EXPECT_EQ(t.ws.RecentFiles.Files[0], missing); // a picked file is listed at once
    EXPECT_TRUE(Capture(t.ws) == before);
    // The files are turned down before any reading starts, so the hourglass was not even switched
    // on.
    EXPECT_EQ(t.platform.hourglassChanges, 0);
}

TEST_F(OpenDatabaseTest, TheMessageKeepsItsTextAndNamesTheFileAndWhyBelow) {
    const std::string truncated = folder.File("cut.pdb");
    const std::string whole = PdbBuilder::Table({"A"}, {}, {{"x"}, {"y"}}).Build();
    // The labels and two rows need a list of 24 bytes after the 78 of the header, up to byte 102.
    // At 82 bytes the file ends halfway through the first entry, so it is refused for its list and
    // not for its size.
    WriteFileBytes(truncated, whole.substr(0, 82)); // cut within its record list
    const std::string fifo = folder.File("pipe.pdb");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::string path;
        std::string details;
    } cases[] = {
        {folder.File("gone.pdb"), folder.File("gone.pdb") + ": No such file or directory"},
        {folder.path(), folder.path() + ": Is a directory"},
        {fifo, fifo + ": not a regular file"},
        {truncated, truncated + ": record list points past the end of the file"},
    };
    for (const auto& c : cases) {
        t.platform.messages.clear();
        OpenDatabase(t.ws, c.path);
        ASSERT_EQ(t.platform.messages.size(), 1u) << c.path;
        EXPECT_EQ(t.platform.messages[0].details, c.details);
        EXPECT_EQ(t.platform.messages[0].flags, unsigned{MB_ICONERROR});
    }
}

TEST_F(OpenDatabaseTest, CancelOrDeclineChangesNothing) {
    FillTable(t.ws, {{"A"}, {"edited"}});
    // The snapshot must hold the modified mark: agreeing to drop the changes and then cancelling
    // the dialog has to leave both the edited cell and the mark as they were.
    t.ws.document.MarkUnsaved();
    const WorkspaceState before = Capture(t.ws);

    t.platform.answers.push_back(IDNO); // keep the unsaved changes
    OpenDatabase(t.ws, "");
    EXPECT_TRUE(t.platform.dialogsShown.empty());

    // No dialog answer is queued, which the scripted platform takes as a cancel. The count of one
    // dialog also proves that the earlier "no" stopped before the dialog.
    t.platform.answers.push_back(IDYES); // drop them, then cancel the dialog
    OpenDatabase(t.ws, "");
    EXPECT_EQ(t.platform.dialogsShown.size(), 1u);
    EXPECT_TRUE(Capture(t.ws) == before);
    EXPECT_EQ(t.ws.RecentFiles.Files[0], "");
}

TEST_F(OpenDatabaseTest, ReadOnlyFilesOpen) {
    const std::string locked = folder.File("locked");
    ASSERT_EQ(::mkdir(locked.c_str(), 0755), 0);
    const std::string path = locked + "/ro.pdb";
    WriteFileBytes(path, Builder::Table({"A"}, {}, {{"x"}}).Build());
    // Comes after the file is written, since the folder is meant to refuse writes from here on.
    // Where that cannot be arranged, the test is skipped, as a pass would prove nothing.
    ReadOnlyFolder readOnly(locked, path);
    if (!readOnly.Refused()) {
        GTEST_SKIP() << "cannot make a read-only file here";
    }
    OpenDatabase(t.ws, path);
    EXPECT_TRUE(t.platform.messages.empty());
    EXPECT_TRUE(t.ws.document.IsOpen());
}

TEST_F(OpenDatabaseTest, AReadErrorIsReportedAndChangesNothing) {
    // The disk reports an input/output error while the records are read.
    const std::string path = folder.File("bad.pdb");
    WriteFileBytes(path, Builder::Table({"A"}, {}, {{"x"}}).Build());
    const WorkspaceState before = Capture(t.ws);
    // Fails the read steps alone and lets the others proceed, so the file is found and opened and
    // the error comes from reading its contents. The hook stays in place until the end of the
    // test.
    FaultHookScope fault([](WriteStep step, std::uint64_t) {
        return step == WriteStep::Read ? FaultAction::Fail : FaultAction::Proceed;
    });
    OpenDatabase(t.ws, path);
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].text, "The file could not be read: Input/output error");
    EXPECT_EQ(t.platform.messages[0].caption, "Tabrix-PC");
    EXPECT_TRUE(Capture(t.ws) == before);
    EXPECT_FALSE(t.platform.hourglass);
}

TEST(ReadDatabaseFile, ReportsEachPartOfTheFile) {
    const std::string file = Builder::Table({"A", "B"}, {"30", "x"}, {{"1", "2"}})
                                 .Record(Builder::FilteredRow, PdbRecord({"3"}))
                                 .Name(std::string(32, 'N'))
                                 .Build();
    const DatabaseImage image = ReadDatabaseBytes(file);
    ASSERT_TRUE(image.Ok());
    const DatabaseContents& contents = image.contents;
    EXPECT_EQ(contents.Name, std::string(32, 'N')); // no NUL: all 32 bytes
    EXPECT_EQ(contents.FieldCount, 2);
    EXPECT_EQ(contents.FieldLengths[1], 30);
    // Lengths are indexed by field from 1. The text "x" is no number, so the field is marked as
    // having no length instead of the file being refused.
    EXPECT_EQ(contents.FieldLengths[2], MissingFieldLength);
    ASSERT_EQ(contents.Records.size(), 2u);
    // The offset is the first index byte: the record's start + 7.
    EXPECT_EQ(file.substr(contents.Records[0].Offset - 7, 7),
              std::string("\xFF\xFF\xFF\x01\xFF\x00\x00", 7));
    TStringGrid grid;
    // The contents give records as offsets into the file, so the grid is filled from them together
    // with the bytes they were read from. The filtered row becomes row 2.
    FillGridFromDatabase(grid, contents, image.bytes);
    EXPECT_EQ(grid.Cell(1, 2), "3");
}

} // namespace

namespace {

// A file that ends early still opens, as the reader tolerates it, but says what it lacks:
// records whose list entries point past its end, and records cut at its end.
TEST(ReadDatabaseFile, SaysWhatAFileThatEndsEarlyLacks) {
    const std::string file =
        Builder::Table({"A", "B"}, {}, {{"a1", "v11"}, {"a2", "v22"}, {"a3", "v39"}}).Build();
    const DatabaseContents whole = ReadDatabaseBytes(file).contents;
    ASSERT_EQ(whole.Records.size(), 3u);
    // The offset is that of the record's first index byte, 7 bytes after its start. So second - 7
    // cuts the file right before the record, and second + 2 leaves it the index byte and the "a"
    // of "a2".
    const auto second = static_cast<std::size_t>(whole.Records[1].Offset);
    const struct {
        const char* what;
        std::size_t size;
        std::string damage;
    } cases[] = {
        {"whole", file.size(), ""},
        {"without the last trailer byte", file.size() - 1, ""},
        {"the last cell's end cut", file.size() - 2,
         "the file ends early: record 3 is cut at its end"},
        {"the last cell cut in its text", file.size() - 3,
         "the file ends early: record 3 is cut at its end"},
        {"within the second record", second + 2,
         "the file ends early: 1 entry of its record list points past its end, and record 2 is "
         "cut at its end"},
        {"before the second record", second - 7,
         "the file ends early: 2 entries of its record list point past its end"},
    };
    for (const auto& c : cases) {
        const DatabaseImage image = ReadDatabaseBytes(file.substr(0, c.size));
        // The shortest cut still leaves the record list whole, so none of these files is refused,
        // unlike one cut within its list.
        ASSERT_TRUE(image.Ok()) << c.what;
        EXPECT_EQ(DamageText(image.contents.Damage), c.damage) << c.what;
    }
}

} // namespace
