// SPDX-License-Identifier: GPL-3.0-or-later
#include "dbfile/commands/OpenDatabase.h"
#include "support/CaseNames.h"
#include "support/PdbBuilder.h"
#include "support/RunProgram.h"
#include "support/ScriptedPlatform.h"
#include "table/TDB.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sys/wait.h>

using namespace tabrix;

namespace {

using CommandResult = ProgramRun;

using Records = std::vector<std::vector<std::string>>;

// The tables the cases name: "base" and the copies made from it.
const Records BaseRecords{{"a1", "b1", "c1"}, {"a2", "b2", "c2"}};

// Each argument after `records` has a default, so two calls with the same records give tables that
// differ only where a case says so. The default date, 946681200, is 23:00 UTC on 1999-12-31, while
// the date case expects it printed as 2000-01-01T00:00:00, so that expectation rests on a clock
// one hour ahead of UTC. The same case uses 946681300, which is 100 seconds later and prints as
// 00:01:40.
std::string Table(const Records& records, const std::string& name = "Test",
                  std::uint32_t seconds = 946681200,
                  const std::vector<std::string>& labels = {"A", "B", "C"}) {
    return PdbBuilder::Table(labels, {}, records).Name(name).ModificationSeconds(seconds).Build();
}

// Sets neither name nor date and so takes the builder's own. The `--all` case expects `app-info`
// as the sole difference from Table(), so the builder's defaults have to agree with the default
// name and seconds of Table(); a change to either side would add a `name` or `date` line there.
std::string WithAppInfo(const Records& records) {
    return PdbBuilder::Table({"A", "B", "C"}, {}, records).AppInfo(std::string(426, 'q')).Build();
}

class CompareCommandsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* cli = std::getenv("TABRIX_CLI");
        // An empty variable counts as unset. GTEST_SKIP returns from SetUp and gtest then leaves
        // out the test body, so no test runs with an empty `program`.
        if (!cli || !*cli) {
            GTEST_SKIP() << "TABRIX_CLI names the tabrix program (CTest sets it)";
        }
        program = cli;
    }
    // Runs the tool in the test's folder with the words of `arguments` (no file name of these
    // tests holds a space).
    CommandResult Tabrix(const std::string& arguments) {
        RunOptions options;
        options.folder = folder.path();
        return RunProgram(program, Words(arguments), options);
    }
    void Write(const std::string& name, const std::string& bytes) {
        WriteFileBytes(folder.File(name), bytes);
    }
    // Reads the result through the library rather than through the tool, so a merge is judged by
    // the cells in the file and not by what the tool prints. The workspace is new on each call,
    // which keeps tables of earlier calls out of the result. The first row of TableCells holds the
    // field names, so the rows that remain compare directly with the records a case lists.
    Records Reopened(const std::string& name) {
        TestWorkspace reopened;
        OpenDatabase(reopened.ws, folder.File(name));
        Records cells = TableCells(reopened.ws);
        cells.erase(cells.begin()); // the field names
        return cells;
    }

    std::string program;
    // gtest builds a new fixture for each test and each parameter, so files never pass from one
    // case to another. The tests that loop over their own cases share one folder and have to clear
    // `out.pdb` themselves where its existence is checked.
    TempFolder folder;
};

// One run of `diff` and all it should print. Both files are written for every case, even where the
// arguments name only one of them or a file that does not exist.
struct DiffCase {
    const char* name;
    std::string a; // the bytes of a.pdb and b.pdb
    std::string b;
    std::string arguments;
    // 0 when nothing is reported, 1 when there are differences, 2 when a file cannot be read or
    // the arguments are wrong.
    int exitCode;
    std::string out;
};

class DiffCommand : public CompareCommandsTest, public testing::WithParamInterface<DiffCase> {};

TEST_P(DiffCommand, PrintsALinePerDifference) {
    const DiffCase& c = GetParam();
    Write("a.pdb", c.a);
    Write("b.pdb", c.b);
    const CommandResult run = Tabrix("diff " + c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    EXPECT_EQ(run.out, c.out);
    // Codes 0 and 1 are both normal answers and must leave the error stream empty, so even a
    // warning fails the case. For trouble only the 8 characters of the program's prefix are
    // compared, which leaves the wording of the message free; substr also accepts an empty string,
    // so a silent failure shows up as a mismatch.
    if (c.exitCode < 2) {
        EXPECT_EQ(run.err, "");
    } else {
        EXPECT_EQ(run.err.substr(0, 8), "tabrix: ");
    }
}

// A line gives the kind, the record's old and new number counted from 1, then the texts, with `-`
// where a side has no such record. When a1 goes and n comes, a2 slips from 2 to 1 without a
// `moved` line, because only its neighbour's removal shifted it. Likewise a1 going from 1 to 3 is
// one move, not three. Tabs and line breaks inside cells are escaped so that columns and lines
// stay countable, and the byte E9 comes out as the UTF-8 pair C3 A9. A changed cell is named by
// its field's new label.
INSTANTIATE_TEST_SUITE_P(
    CompareCommands, DiffCommand,
    testing::Values(
        DiffCase{"equal tables", Table(BaseRecords), Table(BaseRecords), "a.pdb b.pdb", 0, ""},
        DiffCase{"dates differ only", Table(BaseRecords), Table(BaseRecords, "Test", 946681300),
                 "a.pdb b.pdb", 0, ""},
        DiffCase{"dates differ with all", Table(BaseRecords), Table(BaseRecords, "Test", 946681300),
                 "--all a.pdb b.pdb", 1, "date\t2000-01-01T00:00:00\t2000-01-01T00:01:40\n"},
        DiffCase{"application info differs only", Table(BaseRecords), WithAppInfo(BaseRecords),
                 "a.pdb b.pdb", 0, ""},
        DiffCase{"application info differs with all", Table(BaseRecords), WithAppInfo(BaseRecords),
                 "a.pdb b.pdb --all", 1, "app-info\tdiffers\n"},
        DiffCase{"names differ", Table(BaseRecords), Table(BaseRecords, "Other"), "a.pdb b.pdb", 1,
                 "name\tTest\tOther\n"},
        DiffCase{"cell changed", Table(BaseRecords), Table({{"a1", "b1", "c1"}, {"a2", "X", "c2"}}),
                 "a.pdb b.pdb", 1, "changed\t0002\t0002\tB\tb2\tX\n"},
        DiffCase{"record added and removed", Table(BaseRecords),
                 Table({{"a2", "b2", "c2"}, {"n", "", "n\tm"}}), "a.pdb b.pdb", 1,
                 "removed\t0001\t-\ta1\tb1\tc1\nadded\t-\t0002\tn\t\tn\\tm\n"},
        DiffCase{"record moved",
                 Table({{"a1", "b1", "c1"}, {"a2", "b2", "c2"}, {"a3", "b3", "c3"}}),
                 Table({{"a2", "b2", "c2"}, {"a3", "b3", "c3"}, {"a1", "b1", "c1"}}), "a.pdb b.pdb",
                 1, "moved\t0001\t0003\ta1\tb1\tc1\n"},
        DiffCase{"field renamed and texts escaped", Table(BaseRecords),
                 Table({{"a1", "b1", "c1"}, {"a2", "b2", "line\nbreak"}}, "Test", 946681200,
                       {"A", "B", "Caf\xE9"}),
                 "a.pdb b.pdb", 1,
                 "field-renamed\t3\t3\tC\tCaf\xC3\xA9\n"
                 "changed\t0002\t0002\tCaf\xC3\xA9\tc2\tline\\nbreak\n"},
        DiffCase{"json", Table(BaseRecords), Table({{"a1", "b1", "c1"}, {"a2", "X", "c2"}}),
                 "--json a.pdb b.pdb", 1,
                 "{\"equal\": false, \"fields\": [], \"records\": [{\"kind\": \"changed\", "
                 "\"old\": 2, \"new\": 2, \"changes\": [{\"field\": \"B\", \"oldField\": 2, "
                 "\"newField\": 2, \"old\": \"b2\", \"new\": \"X\"}]}]}\n"},
        DiffCase{"json of equal tables", Table(BaseRecords), Table(BaseRecords),
                 "--json a.pdb b.pdb", 0, "{\"equal\": true, \"fields\": [], \"records\": []}\n"},
        DiffCase{"a file that is missing is trouble", Table(BaseRecords), Table(BaseRecords),
                 "a.pdb none.pdb", 2, ""},
        DiffCase{"a file that is no database is trouble", Table(BaseRecords), "not a database",
                 "a.pdb b.pdb", 2, ""},
        DiffCase{"one file is a usage error", Table(BaseRecords), Table(BaseRecords), "a.pdb", 2,
                 ""},
        DiffCase{"an unknown option is a usage error", Table(BaseRecords), Table(BaseRecords),
                 "--fast a.pdb b.pdb", 2, ""}),
    ByCaseName{});

// One three-way merge: both sides start from `base`, and the case gives either the merged records
// or the conflicts that stop the merge.
struct MergeCase {
    const char* name;
    Records mine;
    Records theirs;
    std::string arguments; // before the four files
    int exitCode;
    std::string out;
    Records merged; // what out.pdb holds; none when nothing is written
    // Comes last with a default so that a case can end at `merged` and start from the two usual
    // records; only cases about order name another base.
    Records base = BaseRecords;
};

// Four records leave room to tell a move from a removal: with n3 sent to the end, n1, n2 and n4
// still keep their order.
const Records FourRecords{{"n1", "1", "x"}, {"n2", "2", "x"}, {"n3", "3", "x"}, {"n4", "4", "x"}};

class MergeCommand : public CompareCommandsTest, public testing::WithParamInterface<MergeCase> {};

TEST_P(MergeCommand, WritesTheMergeOrListsTheConflicts) {
    const MergeCase& c = GetParam();
    Write("base.pdb", Table(c.base));
    Write("mine.pdb", Table(c.mine));
    Write("theirs.pdb", Table(c.theirs));
    // With no arguments this puts two spaces in a row into the command, so the cases count on
    // Words yielding no empty word for them.
    const CommandResult run =
        Tabrix("merge " + c.arguments + " base.pdb mine.pdb theirs.pdb out.pdb");
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    EXPECT_EQ(run.out, c.out);
    // An empty `merged` can stand for "no file" because a database holds at least one record, so
    // no successful merge has an empty result. The folder starts without an `out.pdb`, which means
    // that finding one proves this run wrote it.
    if (c.merged.empty()) {
        EXPECT_FALSE(std::ifstream(folder.File("out.pdb")).good()) << "nothing written";
    } else {
        EXPECT_EQ(Reopened("out.pdb"), c.merged);
    }
}

// Edits to different cells combine: mine sets B of a1 to M, theirs sets C of a2 to T, and the
// result has both. A conflict needs both sides to touch the same thing, so in the second case
// theirs also drops a2 but only the a1 cell is listed, since mine left a2 alone. One conflict is
// enough to keep the whole file from being written. Order merges apart from content: a record that
// mine changed to 30 and theirs moved to the end is there once, at the end, with 30. If both sides
// reorder, mine's order wins without a conflict.
INSTANTIATE_TEST_SUITE_P(
    CompareCommands, MergeCommand,
    testing::Values(
        MergeCase{"changes of both sides merge",
                  {{"a1", "M", "c1"}, {"a2", "b2", "c2"}, {"m", "m", "m"}},
                  {{"a1", "b1", "c1"}, {"a2", "b2", "T"}},
                  "",
                  0,
                  "",
                  {{"a1", "M", "c1"}, {"a2", "b2", "T"}, {"m", "m", "m"}}},
        MergeCase{"a conflict is listed and nothing written",
                  {{"a1", "M", "c1"}, {"a2", "b2", "c2"}},
                  {{"a1", "T", "c1"}},
                  "",
                  1,
                  "conflict\tcell\t0001\t0001\tB\tb1\tM\tT\n",
                  {}},
        MergeCase{"a removal against a change is listed",
                  {{"a1", "b1", "c1"}},
                  {{"a1", "b1", "c1"}, {"a2", "b2", "T"}},
                  "",
                  1,
                  "conflict\trecord-removed\t-\t0002\t-\t-\tremoved\tchanged C: c2 \u2192 T\n",
                  {}},
        MergeCase{"prefer theirs settles the conflicts",
                  {{"a1", "M", "c1"}},
                  {{"a1", "T", "c1"}, {"a2", "b2", "T"}},
                  "--prefer theirs",
                  0,
                  "",
                  {{"a1", "T", "c1"}, {"a2", "b2", "T"}}},
        MergeCase{"prefer mine settles the conflicts",
                  {{"a1", "M", "c1"}},
                  {{"a1", "T", "c1"}, {"a2", "b2", "T"}},
                  "--prefer=mine",
                  0,
                  "",
                  {{"a1", "M", "c1"}}},
        MergeCase{"a record theirs moved and mine removed stays removed",
                  {{"n1", "1", "x"}, {"n2", "2", "x"}, {"n4", "4", "x"}},
                  {{"n1", "1", "x"}, {"n2", "2", "x"}, {"n4", "4", "x"}, {"n3", "3", "x"}},
                  "",
                  0,
                  "",
                  {{"n1", "1", "x"}, {"n2", "2", "x"}, {"n4", "4", "x"}},
                  FourRecords},
        MergeCase{"a record mine changed and theirs moved is kept once, moved",
                  {{"n1", "1", "x"}, {"n2", "2", "x"}, {"n3", "30", "x"}, {"n4", "4", "x"}},
                  {{"n1", "1", "x"}, {"n2", "2", "x"}, {"n4", "4", "x"}, {"n3", "3", "x"}},
                  "--prefer mine",
                  0,
                  "",
                  {{"n1", "1", "x"}, {"n2", "2", "x"}, {"n4", "4", "x"}, {"n3", "30", "x"}},
                  FourRecords},
        MergeCase{"both sides reordering take mine's order",
                  {{"n4", "4", "x"}, {"n1", "1", "x"}, {"n2", "2", "x"}, {"n3", "3", "z"}},
                  {{"n2", "2", "x"}, {"n1", "1", "x"}, {"n3", "3", "x"}, {"n4", "4", "x"}},
                  "",
                  0,
                  "",
                  {{"n4", "4", "x"}, {"n1", "1", "x"}, {"n2", "2", "x"}, {"n3", "3", "z"}},
                  FourRecords},
        MergeCase{"prefer takes mine or theirs only",
                  BaseRecords,
                  BaseRecords,
                  "--prefer both",
                  2,
                  "",
                  {}}),
    ByCaseName{});

// A sort on the handheld while the desktop removed 5 of 100 records and edited 3: every
// record once, the edits and removals kept, in the handheld's order, whichever side is
// preferred.
TEST_F(CompareCommandsTest, MergeOfAHandheldSortKeepsTheDesktopsRemovalsAndEdits) {
    Records base;
    // The names n0 to n99 are unique and serve as keys below; the remainder by 7 gives the sort a
    // column with many ties.
    for (int i = 0; i < 100; ++i) {
        base.push_back({"n" + std::to_string(i), std::to_string(i % 7), "x"});
    }
    Records mine = base;
    // The edits come before the removals, while index and record number still agree; once n5 is
    // gone, index 10 would be n11.
    for (const int i : {10, 20, 30}) {
        mine[static_cast<std::size_t>(i)][2] = "edited";
    }
    // Going from the highest index down keeps the lower ones valid, so exactly n90, n70, n50, n40
    // and n5 disappear.
    for (const int i : {90, 70, 50, 40, 5}) {
        mine.erase(mine.begin() + i);
    }
    Records theirs = base;
    // Ties are broken by name in descending text order, which makes the order total and the result
    // the same on every run, although std::sort is not stable. The group with remainder 0 begins
    // n98, n91, n84, n77, n70, n7, n63, so records with equal keys also end up far from their
    // order in the base.
    std::sort(theirs.begin(), theirs.end(), [](const auto& a, const auto& b) {
        return a[1] < b[1] || (a[1] == b[1] && a[0] > b[0]);
    });
    // Builds the answer without the tool: walk theirs for the order and take each record as mine
    // has it. Edited records bring their new third cell, the five that mine removed are not found
    // and drop out, and 95 records remain.
    Records expected;
    for (const auto& record : theirs) {
        const auto kept = std::find_if(mine.begin(), mine.end(),
                                       [&](const auto& m) { return m[0] == record[0]; });
        if (kept != mine.end()) {
            expected.push_back(*kept);
        }
    }
    Write("base.pdb", Table(base));
    Write("mine.pdb", Table(mine));
    Write("theirs.pdb", Table(theirs));
    // The two sides never conflict here, so the preference must make no difference. From the
    // second round on, `out.pdb` already exists and the merge replaces it.
    for (const char* prefer : {"", "--prefer mine", "--prefer theirs"}) {
        const CommandResult run =
            Tabrix(std::string("merge ") + prefer + " base.pdb mine.pdb theirs.pdb out.pdb");
        EXPECT_EQ(run.exitCode, 0) << prefer << ": " << run.out << run.err;
        EXPECT_EQ(Reopened("out.pdb"), expected) << prefer;
    }
}

// An interrupted backup: the handheld's copy cut to half its bytes. What it lacks is no
// deletion, so merge refuses it unless told, and diff warns.
TEST_F(CompareCommandsTest, ATableThatEndsEarlyIsNeverMergedUnlessAccepted) {
    Records records;
    for (int i = 0; i < 200; ++i) {
        records.push_back({"n" + std::to_string(i), "v" + std::to_string(i), "x"});
    }
    const std::string whole = Table(records);
    Write("base.pdb", whole);
    // Mine equals the base, so the cut copy is the only side with changes. If its absent records
    // counted as deletions, a plain merge would accept them all without a conflict.
    Write("mine.pdb", whole);
    Write("theirs.pdb", whole.substr(0, whole.size() / 2));
    // `--prefer theirs` does not lift the refusal, because it settles conflicts and says nothing
    // about damage; only `--accept-damaged` turns the error into a warning and lets the file be
    // written. `diff` writes nothing, so it goes on with a warning and returns 1 for the
    // differences it finds.
    const struct {
        const char* what;
        std::string command;
        int exitCode;
        std::string err; // a part of it
        bool written;
    } cases[] = {
        {"merge refuses", "merge base.pdb mine.pdb theirs.pdb out.pdb", 1,
         "tabrix: theirs.pdb: damaged: the file ends early: ", false},
        {"merge refuses with prefer", "merge --prefer theirs base.pdb mine.pdb theirs.pdb out.pdb",
         1, "tabrix: nothing written; --accept-damaged merges", false},
        {"merge takes it when told", "merge --accept-damaged base.pdb mine.pdb theirs.pdb out.pdb",
         0, "tabrix: theirs.pdb: warning: damaged: the file ends early: ", true},
        {"diff warns", "diff base.pdb theirs.pdb", 1,
         "tabrix: theirs.pdb: warning: damaged: the file ends early: ", false},
    };
    for (const auto& c : cases) {
        // Clears what an earlier case wrote, or the check for existence below would see the old
        // file. If there is none, std::remove just fails, and its result is not needed.
        std::remove(folder.File("out.pdb").c_str());
        const CommandResult run = Tabrix(c.command);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what << ": " << run.err;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << c.what << ": " << run.err;
        EXPECT_EQ(std::ifstream(folder.File("out.pdb")).good(), c.written) << c.what;
    }
}

// What the format cannot hold is refused before anything is written, with its own reason;
// what a write cuts or a --prefer leaves out is said, with counts.
TEST_F(CompareCommandsTest, ResultsTheFormatCannotHoldAreRefusedOrSaid) {
    Records nearTheLimit;
    // The base stops 8 short of the limit, so each side reaches it exactly with its own 8 records
    // and is valid alone. Only the union is too large: 49992 + 8 + 8 = 50008, which is why 8
    // records are left out. The message is compared with 50000 written out, so a new value of
    // MaxRecords needs a new text there.
    for (int i = 0; i < MaxRecords - 8; ++i) {
        nearTheLimit.push_back({"r" + std::to_string(i), "", ""});
    }
    Records mineAdds = nearTheLimit;
    Records theirsAdds = nearTheLimit;
    for (int i = 0; i < 8; ++i) {
        // The prefixes m and t keep the additions distinct, so no record of one side can pass for
        // the same record added by the other.
        mineAdds.push_back({"m" + std::to_string(i), "", ""});
        theirsAdds.push_back({"t" + std::to_string(i), "", ""});
    }
    const std::string longCell(5000, 'x');
    // The tables are held as file bytes and not as records, because the case about fields needs
    // tables with different labels. There mine keeps only B and theirs only A, so each removal is
    // valid alone and together they leave no field. The long cells have 5000 bytes against a limit
    // of 1000; the warning counts every cut cell but gives the place of the first one, which is
    // field 2 in the copied table since field 1 holds just "a".
    const struct {
        const char* what;
        std::string base, mine, theirs;
        std::string command;
        int exitCode;
        std::string err; // all of it
        bool written;
    } cases[] = {
        {"each side removes one of the two records", Table(BaseRecords), Table({BaseRecords[1]}),
         Table({BaseRecords[0]}), "merge base.pdb mine.pdb theirs.pdb out.pdb", 1,
         "tabrix: out.pdb: no record is left (each side removed what the other kept), and a "
         "database holds at least one record; nothing written\n",
         false},
        {"each side removes one of the two fields",
         Table({{"a", "b"}}, "Test", 946681200, {"A", "B"}),
         Table({{"b"}}, "Test", 946681200, {"B"}), Table({{"a"}}, "Test", 946681200, {"A"}),
         "merge base.pdb mine.pdb theirs.pdb out.pdb", 1,
         "tabrix: out.pdb: no field is left (each side removed what the other kept), and a "
         "database holds at least one field; nothing written\n",
         false},
        {"prefer mine at the record limit", Table(nearTheLimit), Table(mineAdds), Table(theirsAdds),
         "merge --prefer mine base.pdb mine.pdb theirs.pdb out.pdb", 0,
         "tabrix: out.pdb: warning: the records both sides added pass the limit of 50000 "
         "records: --prefer mine left out 8 records that THEIRS added\n",
         true},
        {"a long cell merged", Table(BaseRecords), Table({{longCell, "b1", "c1"}, BaseRecords[1]}),
         Table(BaseRecords), "merge base.pdb mine.pdb theirs.pdb out.pdb", 0,
         "tabrix: out.pdb: warning: 1 cell was longer than 1000 bytes and was cut to 1000 (the "
         "first in record 1, field 1)\n",
         true},
        {"a long cell copied", Table(BaseRecords), Table({{"a", longCell, longCell}}),
         Table(BaseRecords), "copy mine.pdb out.pdb", 0,
         "tabrix: out.pdb: warning: 2 cells were longer than 1000 bytes and were cut to 1000 (the "
         "first in record 1, field 2)\n",
         true},
    };
    for (const auto& c : cases) {
        Write("base.pdb", c.base);
        Write("mine.pdb", c.mine);
        Write("theirs.pdb", c.theirs);
        std::remove(folder.File("out.pdb").c_str());
        const CommandResult run = Tabrix(c.command);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what << ": " << run.err;
        // The whole error stream is compared, so a second warning or a changed count fails the
        // case as surely as a missing message.
        EXPECT_EQ(run.err, c.err) << c.what;
        EXPECT_EQ(std::ifstream(folder.File("out.pdb")).good(), c.written) << c.what;
    }
}

TEST_F(CompareCommandsTest, MergeKeepsTheReplacedFileAsABackupUnlessTold) {
    Write("base.pdb", Table(BaseRecords));
    Write("theirs.pdb", Table({{"a1", "b1", "T"}}));
    Write("out.pdb", Table({{"old"}}));
    // The base also stands in for mine, so every change in theirs is taken over: a2 goes and C of
    // a1 becomes T.
    const CommandResult kept = Tabrix("merge base.pdb base.pdb theirs.pdb out.pdb");
    EXPECT_EQ(kept.exitCode, 0) << kept.err;
    EXPECT_EQ(Reopened("out.pdb"), (Records{{"a1", "b1", "T"}}));
    // The backup bears the file's name with the last letter of the extension replaced by an
    // underscore. It is compared byte for byte with a freshly built table, which works because the
    // builder gets a fixed date.
    EXPECT_EQ(ReadFileBytes(folder.File("out.pd_")), Table({{"old"}}));

    // Without this the backup of the first merge would still be there and the last check would
    // fail whatever `--no-backup` does. The `out.pdb` from the first merge stays, so the second
    // one does have a file to replace.
    std::remove(folder.File("out.pd_").c_str());
    const CommandResult unkept = Tabrix("merge --no-backup base.pdb base.pdb theirs.pdb out.pdb");
    EXPECT_EQ(unkept.exitCode, 0) << unkept.err;
    EXPECT_FALSE(std::ifstream(folder.File("out.pd_")).good());
}

TEST_F(CompareCommandsTest, MergeNeverWritesOverOneOfItsTables) {
    Write("base.pdb", Table(BaseRecords));
    Write("theirs.pdb", Table({{"a1", "b1", "T"}}));
    // Taken before the run, because the exit code alone would not show whether the input had been
    // touched before the refusal.
    const std::string before = ReadFileBytes(folder.File("theirs.pdb"));
    const CommandResult run = Tabrix("merge base.pdb base.pdb theirs.pdb theirs.pdb");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("are the same file"), std::string::npos) << run.err;
    EXPECT_EQ(ReadFileBytes(folder.File("theirs.pdb")), before);
}

// The tables are read side by side; what a user reads stays as if they were read in turn:
// the messages of the first table that cannot be read, and nothing of the others.
TEST_F(CompareCommandsTest, MergeTellsOfTheFirstTableThatCannotBeRead) {
    Write("base.pdb", Table(BaseRecords));
    Write("bad.pdb", "not a database");
    // The expected texts come from `info` on the same files, so the test holds merge to the same
    // words without repeating them here. Both must be non-empty, or the comparisons below would
    // also pass for a merge that says nothing.
    const std::string missing = Tabrix("info none.pdb").err;
    const std::string bad = Tabrix("info bad.pdb").err;
    ASSERT_NE(missing, "");
    ASSERT_NE(bad, "");
    const struct {
        std::string files;
        std::string err;
    } cases[] = {{"none.pdb bad.pdb base.pdb", missing},
                 {"bad.pdb none.pdb base.pdb", bad},
                 {"base.pdb bad.pdb none.pdb", bad},
                 {"base.pdb base.pdb none.pdb", missing}};
    for (const auto& c : cases) {
        const CommandResult run = Tabrix("merge " + c.files + " out.pdb");
        EXPECT_EQ(run.exitCode, 2) << c.files;
        EXPECT_EQ(run.out, "") << c.files;
        // Equality, not a search, is what proves that the second unreadable table goes
        // unmentioned.
        EXPECT_EQ(run.err, c.err) << c.files;
        EXPECT_FALSE(std::ifstream(folder.File("out.pdb")).good()) << c.files;
    }
}

} // namespace
