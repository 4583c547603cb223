// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/TableCompare.h"

#include "support/CaseNames.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

using namespace tabrix;

namespace {

// A comparison in short: "-F2" a field removed, "+F3" added, "F1>F2 renamed" (also
// "width", "moved"); "-R2" a record removed, "+R3" added, "R2>R3 [1>1 2>2]" changed, with
// the fields of its changed cells.
std::string Describe(const TableComparison& comparison) {
    std::ostringstream out;
    // A space goes out before each item but the first: tellp() is still 0 while nothing has been
    // written, so an empty comparison gives an empty string.
    auto separate = [&] {
        if (out.tellp() > 0) {
            out << ' ';
        }
    };
    // Fields come before records and both lists keep the comparison's own order, so an expected
    // text such as "-F1 -R2 +R2" also fixes the order in which the differences are reported.
    for (const FieldDifference& field : comparison.fieldDifferences) {
        separate();
        switch (field.kind) {
        case FieldDifference::Kind::Added:
            out << "+F" << field.newField;
            break;
        case FieldDifference::Kind::Removed:
            out << "-F" << field.oldField;
            break;
        case FieldDifference::Kind::Renamed:
            out << 'F' << field.oldField << ">F" << field.newField << " renamed";
            break;
        case FieldDifference::Kind::Width:
            out << 'F' << field.oldField << ">F" << field.newField << " width";
            break;
        case FieldDifference::Kind::Moved:
            out << 'F' << field.oldField << ">F" << field.newField << " moved";
            break;
        }
    }
    for (const RecordDifference& record : comparison.records) {
        separate();
        switch (record.kind) {
        case RecordDifference::Kind::Added:
            out << "+R" << record.newRecord;
            break;
        case RecordDifference::Kind::Removed:
            out << "-R" << record.oldRecord;
            break;
        case RecordDifference::Kind::Moved:
            out << 'R' << record.oldRecord << ">R" << record.newRecord << " moved";
            break;
        // A changed record names the cells that differ as old field>new field pairs. One edit in
        // the second field of record 2 reads "R2>R2 [2>2]".
        case RecordDifference::Kind::Changed:
            out << 'R' << record.oldRecord << ">R" << record.newRecord << " [";
            for (std::size_t i = 0; i < record.cells.size(); ++i) {
                out << (i > 0 ? " " : "") << record.cells[i].oldField << '>'
                    << record.cells[i].newField;
            }
            out << ']';
            break;
        }
    }
    return out.str();
}

// One row of the table of cases. `expected` is used twice: as the text Describe must give and, by
// being empty or not, as the answer Equal() must give.
struct CompareCase {
    const char* name;
    Rows oldRows;
    Rows newRows;
    std::string expected;
    // The widths default to empty lists so that a case about records or names can stop after
    // `expected`.
    std::vector<int> oldWidths = {};
    std::vector<int> newWidths = {};
};

class CompareRules : public testing::TestWithParam<CompareCase> {};

TEST_P(CompareRules, ListsTheDifferences) {
    const CompareCase& c = GetParam();
    const TableComparison comparison =
        CompareTables(TableOf(c.oldRows, c.oldWidths), TableOf(c.newRows, c.newWidths));
    EXPECT_EQ(Describe(comparison), c.expected);
    // Equal() has to agree with the listed differences, including a difference in width alone,
    // where names and cells are the same on both sides.
    EXPECT_EQ(comparison.Equal(), c.expected.empty());
}

// Row 0 holds the field names, so a row's index is also its record number: "a2" is in R2, and "b2"
// is the cell of R2 in F2.
const Rows Abc{{"A", "B", "C"}, {"a1", "b1", "c1"}, {"a2", "b2", "c2"}, {"a3", "b3", "c3"}};

// The cases fix when an edited record still counts as the same one. One cell of three or one of
// two changed leaves a changed record; two of three, or the only cell, gives a removal and an
// addition. Moves are what is left once the records in order are paired: from a1 a2 a3 to a2 a3
// a1, the records a2 and a3 keep their order, and a1, equal on both sides, is reported as "R1>R3
// moved". An added or removed field is reported once and not again for each record.
INSTANTIATE_TEST_SUITE_P(
    TableCompare, CompareRules,
    testing::Values(
        CompareCase{"equal tables", Abc, Abc, ""},
        CompareCase{"one cell changed",
                    Abc,
                    {{"A", "B", "C"}, {"a1", "b1", "c1"}, {"a2", "X", "c2"}, {"a3", "b3", "c3"}},
                    "R2>R2 [2>2]"},
        CompareCase{"record added in the middle",
                    Abc,
                    {{"A", "B", "C"},
                     {"a1", "b1", "c1"},
                     {"n", "n", "n"},
                     {"a2", "b2", "c2"},
                     {"a3", "b3", "c3"}},
                    "+R2"},
        CompareCase{"record removed",
                    Abc,
                    {{"A", "B", "C"}, {"a1", "b1", "c1"}, {"a3", "b3", "c3"}},
                    "-R2"},
        CompareCase{"record moved to the end pairs as moved",
                    Abc,
                    {{"A", "B", "C"}, {"a2", "b2", "c2"}, {"a3", "b3", "c3"}, {"a1", "b1", "c1"}},
                    "R1>R3 moved"},
        CompareCase{"a reversed table pairs every record, edits still seen",
                    {{"A", "B"}, {"a1", "1"}, {"a2", "1"}, {"a3", "1"}, {"a4", "1"}},
                    {{"A", "B"}, {"a4", "1"}, {"a3", "1"}, {"X", "1"}, {"a1", "1"}},
                    "R4>R1 moved R3>R2 moved +R3 -R2"},
        CompareCase{"a moved record is never the changed one of another",
                    {{"A", "B"}, {"a1", "1"}, {"a2", "2"}, {"a3", "3"}},
                    {{"A", "B"}, {"a2", "2"}, {"a1", "1"}, {"a3", "3"}},
                    "R2>R1 moved"},
        CompareCase{"record with most cells changed counts as removed and added",
                    Abc,
                    {{"A", "B", "C"}, {"a1", "b1", "c1"}, {"X", "Y", "c2"}, {"a3", "b3", "c3"}},
                    "-R2 +R2"},
        CompareCase{"two fields with one cell changed stay one record",
                    {{"A", "B"}, {"a1", "b1"}, {"a2", "b2"}},
                    {{"A", "B"}, {"a1", "b1"}, {"a2", "X"}},
                    "R2>R2 [2>2]"},
        CompareCase{"one field changed counts as removed and added",
                    {{"A"}, {"a1"}, {"a2"}},
                    {{"A"}, {"a1"}, {"X"}},
                    "-R2 +R2"},
        CompareCase{"changed record beside an added one",
                    Abc,
                    {{"A", "B", "C"},
                     {"a1", "b1", "c1"},
                     {"a2", "b2", "X"},
                     {"n", "n", "n"},
                     {"a3", "b3", "c3"}},
                    "R2>R2 [3>3] +R3"},
        CompareCase{"equal records pair up in order",
                    {{"A"}, {"x"}, {"x"}, {"y"}},
                    {{"A"}, {"x"}, {"y"}},
                    "-R2"},
        CompareCase{"records added to an empty table", {{"A"}}, {{"A"}, {"x"}, {"y"}}, "+R1 +R2"},
        CompareCase{"field renamed in place",
                    {{"A", "B"}, {"a1", "b1"}},
                    {{"A", "X"}, {"a1", "b1"}},
                    "F2>F2 renamed"},
        CompareCase{"fields matched by name where they moved",
                    {{"A", "B"}, {"a1", "b1"}},
                    {{"B", "A"}, {"b1", "a1"}},
                    "F1>F2 moved"},
        CompareCase{"field added, its cells not listed per record",
                    {{"A"}, {"a1"}},
                    {{"A", "N"}, {"a1", "n1"}},
                    "+F2"},
        CompareCase{"field removed, records still paired on the rest",
                    {{"A", "B"}, {"a1", "b1"}, {"a2", "b2"}},
                    {{"B"}, {"b1"}, {"X"}},
                    "-F1 -R2 +R2"},
        CompareCase{"field width changed",
                    {{"A", "B"}, {"a1", "b1"}},
                    {{"A", "B"}, {"a1", "b1"}},
                    "F2>F2 width",
                    {60, 60},
                    {60, 80}}),
    ByCaseName{});

TEST(TableCompare, MapsEveryRecordToItsPair) {
    const TableComparison comparison = CompareTables(
        TableOf(Abc),
        TableOf({{"A", "B", "C"}, {"a1", "b1", "c1"}, {"a2", "X", "c2"}, {"n", "n", "n"}}));
    // Index 0 stands for the row of names, and a 0 at a later index means the record has no pair.
    // Here old record 3 (a3) was removed and new record 3 (n) was added, so both lists end in 0,
    // while record 2 keeps its pair in spite of the changed cell.
    EXPECT_EQ(comparison.newRecordOf, (std::vector<int>{0, 1, 2, 0}));
    EXPECT_EQ(comparison.oldRecordOf, (std::vector<int>{0, 1, 2, 0}));
    EXPECT_EQ(comparison.ChangedRecords(), 1u);
    EXPECT_EQ(comparison.RemovedRecords(), 1u);
    EXPECT_EQ(comparison.AddedRecords(), 1u);
    // The differing records are the changed, removed and added ones together: 1 + 1 + 1. The equal
    // record 1 is not among them.
    EXPECT_EQ(comparison.DifferingRecords(), 3u);
}

// The pairs are a common subsequence: increasing on both sides, equal items only.
void ExpectCommonSubsequence(const std::vector<std::uint32_t>& a,
                             const std::vector<std::uint32_t>& b,
                             const std::vector<IndexPair>& pairs) {
    // A pair list of the right length could still be wrong, so the callers check the length and
    // leave the validity of each pair to this helper.
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        // These are ASSERT checks because the indexes are used to read the vectors just below. A
        // failure leaves this helper only; the calling test goes on.
        ASSERT_LT(pairs[i].a, static_cast<int>(a.size()));
        ASSERT_LT(pairs[i].b, static_cast<int>(b.size()));
        EXPECT_EQ(a[static_cast<std::size_t>(pairs[i].a)], b[static_cast<std::size_t>(pairs[i].b)]);
        // Strict increase on both sides rules out crossing pairs, and also an item being used in
        // two pairs.
        if (i > 0) {
            EXPECT_LT(pairs[i - 1].a, pairs[i].a);
            EXPECT_LT(pairs[i - 1].b, pairs[i].b);
        }
    }
}

TEST(AlignSequences, FindsTheLongestCommonSubsequenceOfRepeatedItems) {
    // No item occurs once on both sides, so the exhaustive search runs: its result is the
    // longest, as a table of lengths finds it.
    std::mt19937 random(29);
    // The fixed seed gives the same 200 rounds on every run, so a round number in a failure
    // message is enough to find the sequences again.
    for (int round = 0; round < 200; ++round) {
        // The random part has 0 to 24 items, and may be empty; with the four items appended below,
        // each sequence has 4 to 28.
        std::vector<std::uint32_t> a(random() % 25);
        std::vector<std::uint32_t> b(random() % 25);
        // With only the values 0 and 1, nearly every item has many possible partners, which is
        // where a choice of the first match that fits could miss the longest result.
        for (auto& item : a) {
            item = random() % 2;
        }
        for (auto& item : b) {
            item = random() % 2;
        }
        // Appending both values twice makes sure that neither occurs just once in a sequence, even
        // when the random part is empty.
        a.insert(a.end(), {0, 0, 1, 1});
        b.insert(b.end(), {0, 0, 1, 1});
        const std::vector<IndexPair> pairs = AlignSequences(a, b);
        ExpectCommonSubsequence(a, b, pairs);
        // length[i][j] is the longest common subsequence of a from i on and b from j on. The extra
        // last row and column stay 0, for a sequence that has run out.
        std::vector<std::vector<int>> length(a.size() + 1, std::vector<int>(b.size() + 1, 0));
        // Both loops run backwards because a cell is computed from those at i + 1 and j + 1. The
        // test `i-- > 0` compares before it decrements, so the unsigned index ends after 0 without
        // being used below it.
        for (std::size_t i = a.size(); i-- > 0;) {
            for (std::size_t j = b.size(); j-- > 0;) {
                // Equal first items can be paired without loss, which adds one to what the rest
                // gives; otherwise one of the two is skipped, whichever leaves more.
                length[i][j] = a[i] == b[j] ? length[i + 1][j + 1] + 1
                                            : std::max(length[i + 1][j], length[i][j + 1]);
            }
        }
        // Only the lengths are compared, as several different subsequences can be equally long.
        EXPECT_EQ(static_cast<int>(pairs.size()), length[0][0]) << "round " << round;
    }
}

TEST(AlignSequences, PairsAllButTheEditedItemsOfALongSequence) {
    std::mt19937 random(7);
    std::vector<std::uint32_t> a(50000);
    for (std::size_t i = 0; i < a.size(); ++i) {
        a[i] = static_cast<std::uint32_t>(i);
    }
    std::vector<std::uint32_t> b = a;
    // New values start above the 0 to 49999 held in `a`, so an edited or inserted item can match
    // nothing there.
    std::uint32_t fresh = 100000;
    int edited = 0;
    // The edits fall on 0, 97, 194 and so on up to 49955, which makes 516 of them.
    for (std::size_t i = 0; i < b.size(); i += 97) {
        b[i] = fresh++;
        ++edited;
    }
    b.insert(b.begin() + 123, fresh++);
    // After the insertion at 123, index 40000 holds the item that was at 39999. That is no
    // multiple of 97, so an unedited item goes. Changing the step or these positions can break
    // this, and with it the count expected below.
    b.erase(b.begin() + 40000);
    const std::vector<IndexPair> pairs = AlignSequences(a, b);
    ExpectCommonSubsequence(a, b, pairs);
    // 50000 less 516 edited items less the one erased leaves 49483 pairs. The inserted item has no
    // partner and takes none away.
    EXPECT_EQ(static_cast<int>(pairs.size()), 50000 - edited - 1);
}

} // namespace

namespace {

// A table large enough to be compared on two threads, with its records' cells numbered.
Rows LargeRows(int records) {
    // Row r is record r, and its cells carry that number, so no two records share a cell.
    Rows rows{{"A", "B", "C"}};
    for (int r = 1; r <= records; ++r) {
        rows.push_back({"a" + std::to_string(r), "b" + std::to_string(r), "c" + std::to_string(r)});
    }
    return rows;
}

TEST(TableCompare, ComparingWithABaseComparesEachSideAsAlone) {
    const Rows baseRows = LargeRows(5000);
    Rows mineRows = baseRows;
    // Rows count from the names at 0 and cells from 0, so this is record 10, field 2. The erase
    // takes out record 4000, and both show in the text checked at the end.
    mineRows[10][1] = "M";
    mineRows.erase(mineRows.begin() + 4000);
    Rows theirsRows = baseRows;
    theirsRows[20][2] = "T";
    theirsRows.push_back({"n", "n", "n"});
    Rows swappedRows = theirsRows;
    // The loop includes the row of names, so the first two fields change places as a whole, name
    // and cells together.
    for (auto& row : swappedRows) {
        std::swap(row[0], row[1]);
    }
    const TStringGrid base = TableOf(baseRows);
    const TStringGrid mine = TableOf(mineRows);
    // THEIRS with the fields of BASE in order, and with two of them swapped: BASE hashed once
    // for both sides, and once for each.
    for (const Rows* theirsVariant : {&theirsRows, &swappedRows}) {
        const TStringGrid theirs = TableOf(*theirsVariant);
        const auto [toMine, toTheirs] = CompareWithBase(base, mine, theirs);
        EXPECT_EQ(Describe(toMine), Describe(CompareTables(base, mine)));
        EXPECT_EQ(Describe(toTheirs), Describe(CompareTables(base, theirs)));
        // The short text leaves out equal records that stayed in order, so the pairs themselves
        // are compared as well.
        EXPECT_EQ(toTheirs.newRecordOf, CompareTables(base, theirs).newRecordOf);
    }
    // The checks in the loop show only that both ways of comparing agree; this one ties the result
    // to the edits made above.
    EXPECT_EQ(Describe(CompareTables(base, mine)), "R10>R10 [2>2] -R4000");
}

// Long runs of edited records between the few equal ones, with a record added and one
// removed inside a run: each edited record still pairs with itself, whatever the length.
TEST(TableCompare, PairsEditedRecordsOfLongRuns) {
    const Rows baseRows = LargeRows(5000);
    // The step sets the length of the edited runs: 2 gives single edited records, 64 runs of 63,
    // 1025 runs of 1024, and 4096 one run of 4095 followed by a shorter one.
    for (const int every : {2, 64, 1025, 4096}) {
        Rows newRows = baseRows;
        for (int r = 1; r <= 5000; ++r) {
            if (r % every != 0) {
                // One cell of three changes, so the edited record is still close enough to be
                // paired as changed.
                newRows[static_cast<std::size_t>(r)][1] += "E";
            }
        }
        // The later position is erased first, so that both indexes are still record numbers of the
        // base: record 3000 goes, then the new one is put in front of record 1500.
        newRows.erase(newRows.begin() + 3000);
        newRows.insert(newRows.begin() + 1500, {"n", "n", "n"});
        const TableComparison comparison = CompareTables(TableOf(baseRows), TableOf(newRows));
        SCOPED_TRACE(every);
        EXPECT_EQ(comparison.AddedRecords(), 1u);
        EXPECT_EQ(comparison.RemovedRecords(), 1u);
        // Every record whose number is no multiple of the step was edited, except that the removed
        // record 3000 no longer counts if it was one of them. For 64 that is 5000 - 78 - 1 = 4921;
        // for 2 it is 2500, as record 3000 was left unedited.
        EXPECT_EQ(comparison.ChangedRecords(),
                  static_cast<std::size_t>(5000 - 5000 / every - (3000 % every == 0 ? 0 : 1)));
        // The pairs around both places: up to 1499 nothing shifts, from 1500 to 2999 the added
        // record pushes each one down by one, 3000 has no pair, and from 3001 on the addition and
        // the removal cancel out.
        EXPECT_EQ(comparison.newRecordOf[1499], 1499);
        EXPECT_EQ(comparison.newRecordOf[1500], 1501);
        EXPECT_EQ(comparison.newRecordOf[2999], 3000);
        EXPECT_EQ(comparison.newRecordOf[3000], 0);
        EXPECT_EQ(comparison.newRecordOf[3001], 3001);
    }
}

} // namespace

namespace {

// Random tables with repeated records, compared: every record of each side is accounted for
// once (paired, or removed or added), the pairs keep their order (but for moved ones, which
// are equal), equal pairs are equal and a changed one lists exactly the cells that differ.
class CompareAccounts : public testing::TestWithParam<unsigned> {};

TEST_P(CompareAccounts, ForEveryRecordOnce) {
    std::mt19937 random(GetParam());
    // Few values per field, 36 possible records in all, make repeated and nearly equal records
    // common. The braced list evaluates its random() calls from left to right, so a seed gives the
    // same table each time.
    auto table = [&](int records) {
        Rows rows{{"A", "B", "C"}};
        for (int r = 0; r < records; ++r) {
            rows.push_back({std::to_string(random() % 3), std::to_string(random() % 3),
                            std::to_string(random() % 4)});
        }
        return TableOf(rows);
    };
    const TStringGrid oldTable = table(static_cast<int>(random() % 30));
    const TStringGrid newTable = table(static_cast<int>(random() % 30));
    const TableComparison comparison = CompareTables(oldTable, newTable);

    // How often each record is accounted for, by record number; index 0 is the row of names and
    // stays out of the checks.
    std::vector<int> oldSeen(static_cast<std::size_t>(oldTable.RowCount()), 0);
    std::vector<int> newSeen(static_cast<std::size_t>(newTable.RowCount()), 0);
    int lastOld = 0;
    int lastNew = 0;
    // The moved records are collected before the pairs are walked, because the walk has to know
    // which pairs may break the order.
    std::vector<bool> moved(static_cast<std::size_t>(oldTable.RowCount()), false);
    for (const RecordDifference& record : comparison.records) {
        if (record.kind == RecordDifference::Kind::Moved) {
            moved[static_cast<std::size_t>(record.oldRecord)] = true;
        }
    }
    for (int o = 1; o < oldTable.RowCount(); ++o) {
        const int n = comparison.newRecordOf[static_cast<std::size_t>(o)];
        if (n == 0) {
            continue;
        }
        ++oldSeen[static_cast<std::size_t>(o)];
        ++newSeen[static_cast<std::size_t>(n)];
        // The two maps must be each other's inverse. Two old records sharing one new record would
        // fail here for at least one of them.
        EXPECT_EQ(comparison.oldRecordOf[static_cast<std::size_t>(n)], o);
        if (moved[static_cast<std::size_t>(o)]) {
            continue;
        }
        // As `o` rises by itself, the check on `n` is the one that finds crossing pairs. Moved
        // pairs were skipped above and do not touch the last positions, so they cannot disturb the
        // comparison of the others.
        EXPECT_GT(o, lastOld);
        EXPECT_GT(n, lastNew);
        lastOld = o;
        lastNew = n;
    }
    // Removed and added records are counted here, as the walk over the pairs passed them by. Moved
    // and changed ones were counted there, so here only their details are checked.
    for (const RecordDifference& record : comparison.records) {
        if (record.kind == RecordDifference::Kind::Removed) {
            ++oldSeen[static_cast<std::size_t>(record.oldRecord)];
        } else if (record.kind == RecordDifference::Kind::Added) {
            ++newSeen[static_cast<std::size_t>(record.newRecord)];
        } else {
            EXPECT_EQ(comparison.newRecordOf[static_cast<std::size_t>(record.oldRecord)],
                      record.newRecord);
            std::vector<int> differing;
            // Both tables have the fields A, B and C in the same order, so field c of one side is
            // compared with field c of the other, and the listed cells must come in that order.
            for (int c = 1; c <= 3; ++c) {
                if (oldTable.Cell(c, record.oldRecord) != newTable.Cell(c, record.newRecord)) {
                    differing.push_back(c);
                }
            }
            std::vector<int> listed;
            for (const CellDifference& cell : record.cells) {
                listed.push_back(cell.newField);
            }
            EXPECT_EQ(listed, differing);
            // A moved record lists no cells and a changed one at least one, which is what tells
            // the two kinds apart.
            EXPECT_EQ(listed.empty(), record.kind == RecordDifference::Kind::Moved);
        }
    }
    // A count of 0 is a record the comparison lost; 2 is one reported twice, for example as paired
    // and also as removed.
    for (std::size_t o = 1; o < oldSeen.size(); ++o) {
        EXPECT_EQ(oldSeen[o], 1) << "old record " << o;
    }
    for (std::size_t n = 1; n < newSeen.size(); ++n) {
        EXPECT_EQ(newSeen[n], 1) << "new record " << n;
    }
    // Pairs that are no changed record hold equal records.
    for (int o = 1; o < oldTable.RowCount(); ++o) {
        const int n = comparison.newRecordOf[static_cast<std::size_t>(o)];
        const bool changed = std::any_of(comparison.records.begin(), comparison.records.end(),
                                         [o](const RecordDifference& record) {
                                             return record.oldRecord == o &&
                                                    record.kind == RecordDifference::Kind::Changed;
                                         });
        // Moved pairs are included here: only a record listed as changed may differ from its
        // partner.
        if (n != 0 && !changed) {
            for (int c = 1; c <= 3; ++c) {
                EXPECT_EQ(oldTable.Cell(c, o), newTable.Cell(c, n));
            }
        }
    }
}

// The end of Range is left out, so the seeds are 1 to 50. The seed in the test's name is enough to
// run a failing table again.
INSTANTIATE_TEST_SUITE_P(TableCompare, CompareAccounts, testing::Range(1u, 51u),
                         [](const testing::TestParamInfo<unsigned>& paramInfo) {
                             return "Seed" + std::to_string(paramInfo.param);
                         });

} // namespace
