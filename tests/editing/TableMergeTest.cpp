// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/TableMerge.h"

#include "support/CaseNames.h"
#include "support/TableRows.h"
#include "table/TDB.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

using namespace tabrix;

namespace {

// The conflicts in short: "cell R2 F3" (merged row and column), "record R2 removed by
// theirs", "field F2 name", "field F2 width", "field F2 removed by mine", "too many records
// 50001 50000", "too many fields 21 20" (what each side's choice leaves).
std::string Describe(const std::vector<MergeConflict>& conflicts) {
    std::ostringstream out;
    for (const MergeConflict& conflict : conflicts) {
        if (out.tellp() > 0) {
            out << ", ";
        }
        // Worked out for every conflict but printed only for the removals, the kinds where it
        // matters which side removed.
        const char* remover = conflict.removedBy == MergeSide::Mine ? "mine" : "theirs";
        switch (conflict.kind) {
        case MergeConflict::Kind::Cell:
            out << "cell R" << conflict.mergedRecord << " F" << conflict.mergedField;
            break;
        case MergeConflict::Kind::RecordRemoved:
            out << "record R" << conflict.mergedRecord << " removed by " << remover;
            break;
        case MergeConflict::Kind::FieldName:
            out << "field F" << conflict.mergedField << " name";
            break;
        case MergeConflict::Kind::FieldWidth:
            out << "field F" << conflict.mergedField << " width";
            break;
        case MergeConflict::Kind::FieldRemoved:
            out << "field F" << conflict.mergedField << " removed by " << remover;
            break;
        case MergeConflict::Kind::TooManyRecords:
            out << "too many records " << conflict.mineText << ' ' << conflict.theirsText;
            break;
        case MergeConflict::Kind::TooManyFields:
            out << "too many fields " << conflict.mineText << ' ' << conflict.theirsText;
            break;
        }
    }
    return out.str();
}

// One three-way merge: the common base, the two edited tables, and what must come out. `conflicts`
// is the text Describe gives, empty when the sides can be merged without a choice.
struct MergeCase {
    const char* name;
    Rows base;
    Rows mine;
    Rows theirs;
    Rows merged; // the merged table, MINE's side of each conflict
    std::string conflicts;
};

class MergeRules : public testing::TestWithParam<MergeCase> {};

TEST_P(MergeRules, MergesCellByCell) {
    const MergeCase& c = GetParam();
    const MergeResult result = MergeTables(TableOf(c.base), TableOf(c.mine), TableOf(c.theirs));
    // The table is read as MergeTables leaves it, before FinishMerge. A record or field that one
    // side removed and the other changed is therefore still in it, with the change, even when the
    // removal is MINE's.
    EXPECT_EQ(RowsOf(result.table), c.merged);
    EXPECT_EQ(Describe(result.conflicts), c.conflicts);
}

// Row 0 holds the names, so row numbers passed to the helpers below are record numbers, while
// their field numbers count from 0.
const Rows Base{{"A", "B", "C"}, {"a1", "b1", "c1"}, {"a2", "b2", "c2"}, {"a3", "b3", "c3"}};

// Takes the table by value and returns the changed copy, so Base stays as it is and calls can be
// nested. With(Base, 2, 1, "M") changes "b2", which a conflict names as "cell R2 F2"; row 0
// renames a field instead.
Rows With(Rows rows, std::size_t row, std::size_t field, const std::string& text) {
    rows[row][field] = text;
    return rows;
}
Rows Without(Rows rows, std::size_t row) {
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(row));
    return rows;
}
// The record ends up at number `row`, in front of the one that was there. A row equal to the size
// appends: Inserting(Base, 4, ...) adds after a3. Together with Without it makes a move:
// Inserting(Without(Base, 1), 3, Base[1]) gives a2 a3 a1.
Rows Inserting(Rows rows, std::size_t row, std::vector<std::string> record) {
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(row), std::move(record));
    return rows;
}
// Every row loses the cell, the names included, so the table stays rectangular.
Rows WithoutField(Rows rows, std::size_t field) {
    for (auto& row : rows) {
        row.erase(row.begin() + static_cast<std::ptrdiff_t>(field));
    }
    return rows;
}
// Row 0 gets the name and each record the prefix with its number, such as "n2" for record 2. Two
// calls with the same arguments give equal fields, as the case of a field added on both sides
// needs.
Rows AddingField(Rows rows, const std::string& name, const std::string& prefix) {
    rows[0].push_back(name);
    for (std::size_t r = 1; r < rows.size(); ++r) {
        rows[r].push_back(prefix + std::to_string(r));
    }
    return rows;
}

// Positions in the merged table count what both sides added. In the case of records that follow
// the one they followed, MINE holds a1 m a2 a3 and THEIRS a1 a2 t a3; the result is a1 m a2 t a3,
// so t is inserted at 4 and not at 3. Order and content merge apart from each other: when MINE
// moves a3 to the front and THEIRS changes its first cell, the result starts with the changed
// record. Only when both sides reorder does MINE's order decide, and that is not reported as a
// conflict.
INSTANTIATE_TEST_SUITE_P(
    TableMerge, MergeRules,
    testing::Values(
        MergeCase{"nothing changed", Base, Base, Base, Base, ""},
        MergeCase{"cell changed in mine only takes mine's text", Base, With(Base, 2, 1, "M"), Base,
                  With(Base, 2, 1, "M"), ""},
        MergeCase{"cell changed in theirs only takes theirs' text", Base, Base,
                  With(Base, 2, 1, "T"), With(Base, 2, 1, "T"), ""},
        MergeCase{"cells changed on both sides in different fields", Base, With(Base, 2, 0, "M"),
                  With(Base, 2, 2, "T"), With(With(Base, 2, 0, "M"), 2, 2, "T"), ""},
        MergeCase{"the same change on both sides is no conflict", Base, With(Base, 2, 1, "S"),
                  With(Base, 2, 1, "S"), With(Base, 2, 1, "S"), ""},
        MergeCase{"cell changed on both sides differently is a conflict", Base,
                  With(Base, 2, 1, "M"), With(Base, 2, 1, "T"), With(Base, 2, 1, "M"),
                  "cell R2 F2"},
        MergeCase{"records added on both sides follow the record they followed", Base,
                  Inserting(Base, 2, {"m", "m", "m"}), Inserting(Base, 3, {"t", "t", "t"}),
                  Inserting(Inserting(Base, 2, {"m", "m", "m"}), 4, {"t", "t", "t"}), ""},
        MergeCase{"records added at one place keep mine's before theirs'", Base,
                  Inserting(Base, 4, {"m", "m", "m"}), Inserting(Base, 4, {"t", "t", "t"}),
                  Inserting(Inserting(Base, 4, {"m", "m", "m"}), 5, {"t", "t", "t"}), ""},
        MergeCase{"the same record added on both sides is kept once", Base,
                  Inserting(Base, 1, {"n", "n", "n"}), Inserting(Base, 1, {"n", "n", "n"}),
                  Inserting(Base, 1, {"n", "n", "n"}), ""},
        MergeCase{"record removed in theirs and unchanged in mine is removed", Base, Base,
                  Without(Base, 2), Without(Base, 2), ""},
        MergeCase{"record removed in mine and unchanged in theirs is removed", Base,
                  Without(Base, 1), Base, Without(Base, 1), ""},
        MergeCase{"record removed on both sides", Base, Without(Base, 3), Without(Base, 3),
                  Without(Base, 3), ""},
        MergeCase{"record removed in mine and changed in theirs is a conflict", Base,
                  Without(Base, 2), With(Base, 2, 0, "T"), With(Base, 2, 0, "T"),
                  "record R2 removed by mine"},
        MergeCase{"record removed in theirs and changed in mine is a conflict", Base,
                  With(Base, 3, 2, "M"), Without(Base, 3), With(Base, 3, 2, "M"),
                  "record R3 removed by theirs"},
        MergeCase{"field added in theirs is kept with its cells", Base, With(Base, 1, 0, "M"),
                  AddingField(Base, "N", "n"), AddingField(With(Base, 1, 0, "M"), "N", "n"), ""},
        MergeCase{"the same field added on both sides is kept once", Base,
                  AddingField(Base, "N", "n"), AddingField(Base, "N", "n"),
                  AddingField(Base, "N", "n"), ""},
        MergeCase{"field removed in mine and unchanged in theirs is removed", Base,
                  WithoutField(Base, 1), With(Base, 1, 0, "T"),
                  WithoutField(With(Base, 1, 0, "T"), 1), ""},
        MergeCase{"field removed in mine and changed in theirs is a conflict", Base,
                  WithoutField(Base, 1), With(Base, 1, 1, "T"), With(Base, 1, 1, "T"),
                  "field F2 removed by mine"},
        MergeCase{"field renamed in theirs takes the new name", Base, Base, With(Base, 0, 2, "Z"),
                  With(Base, 0, 2, "Z"), ""},
        MergeCase{"record moved in theirs and removed in mine stays removed", Base,
                  Without(Base, 1), Inserting(Without(Base, 1), 3, Base[1]), Without(Base, 1), ""},
        MergeCase{"record moved in theirs and changed in mine is one record, where theirs put it",
                  Base, With(Base, 1, 1, "M"), Inserting(Without(Base, 1), 3, Base[1]),
                  Inserting(Without(Base, 1), 3, {"a1", "M", "c1"}), ""},
        MergeCase{"records reordered on both sides take mine's order", Base,
                  Inserting(Without(Base, 3), 1, Base[3]), Inserting(Without(Base, 1), 3, Base[1]),
                  Inserting(Without(Base, 3), 1, Base[3]), ""},
        MergeCase{"a reorder in mine and a change in theirs", Base,
                  Inserting(Without(Base, 3), 1, Base[3]), With(Base, 3, 0, "T"),
                  Inserting(Without(Base, 3), 1, {"T", "b3", "c3"}), ""},
        MergeCase{"field renamed on both sides differently is a conflict", Base,
                  With(Base, 0, 2, "Y"), With(Base, 0, 2, "Z"), With(Base, 0, 2, "Y"),
                  "field F3 name"}),
    ByCaseName{});

TEST(TableMerge, WidthChangedOnOneSideIsTakenAndOnBothIsAConflict) {
    const TStringGrid base = TableOf(Base, {60, 60, 60});
    MergeResult result =
        MergeTables(base, TableOf(Base, {70, 60, 80}), TableOf(Base, {60, 90, 85}));
    // Each field shows one outcome. MINE alone changed the first (60 to 70) and THEIRS alone the
    // second (60 to 90), so both changes are taken. The third became 80 and 85, so MINE's 80
    // stands until the conflict is settled.
    EXPECT_EQ(WidthsOf(result.table), (std::vector<int>{70, 90, 80}));
    EXPECT_EQ(Describe(result.conflicts), "field F3 width");
    // Settling changes the merged table at once, without waiting for FinishMerge, and touches only
    // the field in conflict.
    EXPECT_TRUE(SettleConflict(result, 0, MergeSide::Theirs));
    EXPECT_EQ(WidthsOf(result.table), (std::vector<int>{70, 90, 85}));
}

TEST(TableMerge, SettlingACellWritesTheChosenText) {
    MergeResult result = MergeTables(TableOf(Base), TableOf(With(Base, 1, 1, "M1")),
                                     TableOf(With(Base, 1, 1, "T1")));
    ASSERT_EQ(result.conflicts.size(), 1u);
    EXPECT_EQ(result.conflicts[0].baseText, "b1");
    EXPECT_EQ(result.conflicts[0].mineText, "M1");
    EXPECT_EQ(result.conflicts[0].theirsText, "T1");
    EXPECT_EQ(result.UnsettledConflicts(), 1u);
    EXPECT_TRUE(SettleConflict(result, 0, MergeSide::Theirs));
    // Cell takes the field first and the record second, both from 1. This is the cell With(Base,
    // 1, 1, ...) changed, whose field counts from 0.
    EXPECT_EQ(result.table.Cell(2, 1), "T1");
    EXPECT_EQ(result.UnsettledConflicts(), 0u);
    // A settled conflict can be settled again the other way, so the texts of both sides have to
    // outlive the first choice.
    EXPECT_TRUE(SettleConflict(result, 0, MergeSide::Mine));
    EXPECT_EQ(result.table.Cell(2, 1), "M1");
    // There is one conflict, at index 0. An index past the end is refused with false.
    EXPECT_FALSE(SettleConflict(result, 1, MergeSide::Mine));
}

TEST(TableMerge, ARemovalChosenDropsTheRecordWhenFinished) {
    MergeResult result =
        MergeTables(TableOf(Base), TableOf(Without(Base, 2)), TableOf(With(Base, 2, 0, "T")));
    ASSERT_EQ(Describe(result.conflicts), "record R2 removed by mine");
    // Finishing yields a table of its own and leaves the result open to other choices: the same
    // result is settled for THEIRS and finished again below, and the record dropped here is back.
    const std::optional<TStringGrid> mine = FinishMerge(result);
    ASSERT_TRUE(mine);
    EXPECT_EQ(RowsOf(*mine), Without(Base, 2)) << "unsettled counts as mine";
    // For a removal made by MINE, choosing THEIRS means keeping the record with the change made to
    // it.
    SettleAllConflicts(result, MergeSide::Theirs);
    const std::optional<TStringGrid> theirs = FinishMerge(result);
    ASSERT_TRUE(theirs);
    EXPECT_EQ(RowsOf(*theirs), With(Base, 2, 0, "T"));
}

TEST(TableMerge, AFieldRemovalChosenDropsTheFieldWhenFinished) {
    MergeResult result =
        MergeTables(TableOf(Base), TableOf(WithoutField(Base, 1)), TableOf(With(Base, 1, 1, "T")));
    ASSERT_EQ(Describe(result.conflicts), "field F2 removed by mine");
    const std::optional<TStringGrid> mine = FinishMerge(result);
    ASSERT_TRUE(mine);
    EXPECT_EQ(RowsOf(*mine), WithoutField(Base, 1));
    // The widths have to lose the entry of the removed field too, or the remaining fields would be
    // shown with their neighbours' widths.
    EXPECT_EQ(WidthsOf(*mine), (std::vector<int>{60, 60}));
}

TEST(TableMerge, FieldsBothSidesAddPastTheLimitAreAConflict) {
    Rows base{{}, {}};
    // One field short of the limit, so that either side may add one field by itself and only the
    // two together go past it.
    for (int f = 1; f <= MaxFields - 1; ++f) {
        base[0].push_back("F" + std::to_string(f));
        base[1].push_back(std::to_string(f));
    }
    MergeResult result = MergeTables(TableOf(base), TableOf(AddingField(base, "M", "m")),
                                     TableOf(AddingField(base, "T", "t")));
    // Each choice keeps the 19 base fields and that side's own new one, which makes 20 both times.
    EXPECT_EQ(Describe(result.conflicts), "too many fields 20 20");
    EXPECT_EQ(result.table.ColCount() - 1, MaxFields + 1) << "nothing cut before a choice";
    SettleAllConflicts(result, MergeSide::Theirs);
    const std::optional<TStringGrid> finished = FinishMerge(result);
    ASSERT_TRUE(finished);
    // Choosing THEIRS drops the field MINE added, while all fields of the base stay.
    EXPECT_EQ(RowsOf(*finished), AddingField(base, "T", "t"));
}

TEST(TableMerge, RecordsBothSidesAddPastTheLimitAreAConflict) {
    Rows base{{"A"}};
    // One record short of the limit again, 49999 of them, with the number as text so that all
    // records differ.
    for (int r = 1; r <= MaxRecords - 1; ++r) {
        base.push_back({std::to_string(r)});
    }
    Rows mine = base;
    mine.push_back({"m1"});
    // THEIRS removes a record as well as adding two, so that the two choices leave different
    // numbers of records and cannot be mistaken for each other.
    Rows theirs = Without(base, 1);
    theirs.push_back({"t1"});
    theirs.push_back({"t2"});
    MergeResult result = MergeTables(TableOf(base), TableOf(mine), TableOf(theirs));
    // A choice gives up the other side's additions but not its removals. MINE leaves 49999 - 1 + 1
    // = 49999 records, THEIRS 49999 - 1 + 2 = 50000. Before a choice the table holds all of them,
    // 49999 - 1 + 1 + 2 = 50001.
    EXPECT_EQ(Describe(result.conflicts), "too many records 49999 50000");
    EXPECT_EQ(result.table.RowCount() - 1, MaxRecords + 1);
    const std::optional<TStringGrid> finished = FinishMerge(result);
    ASSERT_TRUE(finished);
    // The conflict was left unsettled, so it counts as MINE's: the record THEIRS removed is still
    // gone, t1 and t2 are dropped, and m1 comes last.
    EXPECT_EQ(finished->RowCount() - 1, MaxRecords - 1);
    EXPECT_EQ(finished->Cell(1, MaxRecords - 1), "m1");
}

// The round trip: records of a table edited on two copies, each record by one side only,
// merge to the table both sets of edits give applied one after the other.
struct Record {
    int id = 0; // what the record was in the base, -1 for an added one
    std::vector<std::string> cells;
};

// Makes the random tables and edits of the round trips. One object has to serve the base and both
// sides of a test: its texts do not repeat, so a record is known by its cells and the sides cannot
// add the same one by chance.
class RandomEdits {
  public:
    explicit RandomEdits(unsigned seed) : random_(seed) {}

    std::vector<Record> Table(int records, int fields) {
        std::vector<Record> table;
        for (int r = 0; r < records; ++r) {
            // The id is the position in the base, counted from 0. It follows the record through
            // edits and moves, so the tests can find it again whatever its cells have become.
            Record record{r, {}};
            for (int f = 0; f < fields; ++f) {
                record.cells.push_back(Fresh());
            }
            table.push_back(record);
        }
        return table;
    }

    // Edits `table` on the records `owner` gives to `side`: changes a cell, removes the
    // record, or adds one after it.
    void Edit(std::vector<Record>& table, const std::vector<int>& owner, int side) {
        for (std::size_t i = 0; i < table.size(); ++i) {
            const int id = table[i].id;
            // Skips added records and those of the other side or of nobody. The id is tested first
            // because -1 is no index into `owner`. As each record has one owner at most, no two
            // edits can meet in a conflict.
            if (id < 0 || owner[static_cast<std::size_t>(id)] != side) {
                continue;
            }
            switch (random_() % 4) {
            case 0:
                table[i].cells[random_() % table[i].cells.size()] = Fresh();
                break;
            case 1:
                // Stepping back lets the loop's increment land on the record that moved into the
                // gap. For the first record the unsigned index wraps round below 0, and the
                // increment brings it back to 0.
                table.erase(table.begin() + static_cast<std::ptrdiff_t>(i--));
                break;
            case 2: {
                Record added{-1, {}};
                for (std::size_t f = 0; f < table[i].cells.size(); ++f) {
                    added.cells.push_back(Fresh());
                }
                // The index moves on first: that puts the new record right after its owner's and
                // leaves `i` on it, so the loop goes on with the next record of the base.
                table.insert(table.begin() + static_cast<std::ptrdiff_t>(++i), added);
                break;
            }
            default:
                break;
            }
        }
    }

    // Indexed by the id of a base record. The values 1 and 2 are the ones the tests pass to Edit
    // as `side`; a record with 0 is left alone by both.
    std::vector<int> Owners(int records) {
        std::vector<int> owner;
        for (int r = 0; r < records; ++r) {
            owner.push_back(static_cast<int>(random_() % 3)); // nobody, mine, theirs
        }
        return owner;
    }

  private:
    // The counter goes on across all tables made by this object, which is what keeps every text
    // unique.
    std::string Fresh() { return "v" + std::to_string(next_++); }
    std::mt19937 random_;
    int next_ = 0;
};

Rows RowsOfRecords(const std::vector<Record>& records, int fields) {
    // Starts with one empty row for the names, which the loop fills through rows[0]. The ids are
    // not written into the table, so the merge has to pair records by their texts alone.
    Rows rows{{}};
    for (int f = 0; f < fields; ++f) {
        rows[0].push_back("F" + std::to_string(f + 1));
    }
    for (const Record& record : records) {
        rows.push_back(record.cells);
    }
    return rows;
}

class RandomRoundTrip : public testing::TestWithParam<unsigned> {};

TEST_P(RandomRoundTrip, MergesToTheEditsAppliedInSequence) {
    constexpr int Records = 40;
    constexpr int Fields = 4;
    RandomEdits edits(GetParam());
    const std::vector<Record> base = edits.Table(Records, Fields);
    const std::vector<int> owner = edits.Owners(Records);
    std::vector<Record> mine = base;
    edits.Edit(mine, owner, 1);
    std::vector<Record> theirs = base;
    edits.Edit(theirs, owner, 2);
    // Both sets of edits applied: each base record as the side that owns it left it,
    // followed by the records that side added after it.
    std::vector<Record> sequence;
    for (int id = 0; id < Records; ++id) {
        const int side = owner[static_cast<std::size_t>(id)];
        // A record nobody owns is the same in both copies and is taken from MINE; reading it from
        // one copy only keeps it from coming twice.
        const std::vector<Record>& edited = side == 2 ? theirs : mine;
        auto at = std::find_if(edited.begin(), edited.end(),
                               [id](const Record& record) { return record.id == id; });
        // The owner removed the record, so it is missing from the merged table too.
        if (at == edited.end()) {
            continue;
        }
        // Takes the record and then the added ones behind it, up to the next that has an id. Edit
        // adds directly after a record of its own side, so whatever follows with id -1 belongs to
        // this one.
        do {
            sequence.push_back(*at++);
        } while (at != edited.end() && at->id < 0);
    }
    MergeResult result =
        MergeTables(TableOf(RowsOfRecords(base, Fields)), TableOf(RowsOfRecords(mine, Fields)),
                    TableOf(RowsOfRecords(theirs, Fields)));
    // No record was edited by both sides, so any conflict reported here comes from records being
    // paired wrongly.
    EXPECT_EQ(Describe(result.conflicts), "");
    // Makes sure the merge saw work on both sides; a seed that edits nothing would otherwise pass
    // without testing much.
    EXPECT_GT(result.recordsChangedInMine, 0u);
    EXPECT_GT(result.recordsChangedInTheirs, 0u);
    const std::optional<TStringGrid> merged = FinishMerge(result);
    ASSERT_TRUE(merged);
    EXPECT_EQ(RowsOf(*merged), RowsOfRecords(sequence, Fields));
}

// The same with records reordered: one record moved, or the whole table shuffled (a sort),
// on one side or both. The merge holds the same records as the edits applied, in the order
// of the side that reordered (MINE's when both did).
enum class Reorder { TheirsMovesOne, TheirsShuffles, MineShuffles, BothShuffle };

TEST_P(RandomRoundTrip, MovesAndReordersKeepEveryEditInTheReorderingSidesOrder) {
    constexpr int Records = 40;
    constexpr int Fields = 4;
    for (const Reorder reorder : {Reorder::TheirsMovesOne, Reorder::TheirsShuffles,
                                  Reorder::MineShuffles, Reorder::BothShuffle}) {
        // Started anew from the same seed in each pass, so all four reorders work on the same base
        // and the same edits, and differ only in the order of the records.
        RandomEdits edits(GetParam());
        // A generator of its own keeps the reordering from disturbing the edits. The product
        // spaces the seeds far enough apart for the four kinds: seed 1 with MineShuffles gives
        // 7919 + 2 = 7921.
        std::mt19937 random(GetParam() * 7919u + static_cast<unsigned>(reorder));
        const std::vector<Record> base = edits.Table(Records, Fields);
        const std::vector<int> owner = edits.Owners(Records);
        std::vector<Record> mine = base;
        edits.Edit(mine, owner, 1);
        std::vector<Record> theirs = base;
        edits.Edit(theirs, owner, 2);
        // What the edits leave, before any reorder: each record as its owner left it.
        std::vector<std::vector<std::string>> expected;
        // From MINE come its additions, its own records and those nobody owns. THEIRS' records are
        // left out, as MINE still holds them unedited.
        for (const Record& record : mine) {
            if (record.id < 0 || owner[static_cast<std::size_t>(record.id)] != 2) {
                expected.push_back(record.cells);
            }
        }
        // From THEIRS come only its additions and the records it owns. Between the two loops each
        // surviving record is taken once, and one its owner removed is not taken at all.
        for (const Record& record : theirs) {
            if (record.id < 0 || owner[static_cast<std::size_t>(record.id)] == 2) {
                expected.push_back(record.cells);
            }
        }
        if (reorder == Reorder::TheirsMovesOne) {
            const std::size_t from = random() % theirs.size();
            // A copy, as the erase that follows destroys the original.
            const Record moved = theirs[from];
            theirs.erase(theirs.begin() + static_cast<std::ptrdiff_t>(from));
            // The size is read after the erase, and one more is allowed so that the record can
            // also go to the end. It may land where it was, in which case the order is simply
            // unchanged.
            theirs.insert(theirs.begin() +
                              static_cast<std::ptrdiff_t>(random() % (theirs.size() + 1)),
                          moved);
        }
        if (reorder == Reorder::TheirsShuffles || reorder == Reorder::BothShuffle) {
            // The standard does not fix how std::shuffle uses the generator, so the order a seed
            // gives can differ between standard libraries; the checks below do not rely on a
            // particular one.
            std::shuffle(theirs.begin(), theirs.end(), random);
        }
        if (reorder == Reorder::MineShuffles || reorder == Reorder::BothShuffle) {
            std::shuffle(mine.begin(), mine.end(), random);
        }
        MergeResult result =
            MergeTables(TableOf(RowsOfRecords(base, Fields)), TableOf(RowsOfRecords(mine, Fields)),
                        TableOf(RowsOfRecords(theirs, Fields)));
        const int what = static_cast<int>(reorder);
        EXPECT_EQ(Describe(result.conflicts), "") << what;
        const std::optional<TStringGrid> merged = FinishMerge(result);
        ASSERT_TRUE(merged) << what;
        Rows rows = RowsOf(*merged);
        // The row of names goes before the sort, which would mix it with the records.
        rows.erase(rows.begin());
        Rows sortedRows = rows;
        Rows sortedExpected(expected.begin(), expected.end());
        std::sort(sortedRows.begin(), sortedRows.end());
        std::sort(sortedExpected.begin(), sortedExpected.end());
        // Sorting takes the order out of the comparison, so this checks content alone: no record
        // lost, doubled or left without its edit. The order is checked separately below.
        EXPECT_EQ(sortedRows, sortedExpected) << what;
        // The records of the side whose order counts come in that side's order.
        const std::vector<Record>& ordering =
            reorder == Reorder::TheirsMovesOne || reorder == Reorder::TheirsShuffles ? theirs
                                                                                     : mine;
        // The records of the ordering side that reached the merged table with the same cells.
        // Those the other side changed or removed are not found and drop out, so their places are
        // not checked here.
        std::vector<std::vector<std::string>> inMerged;
        for (const Record& record : ordering) {
            if (std::find(rows.begin(), rows.end(), record.cells) != rows.end()) {
                inMerged.push_back(record.cells);
            }
        }
        // The merged rows cut down to that same set, in merged order. What the other side added or
        // changed is left out, so the two lists can be compared one to one. Unique texts make the
        // search by cells unambiguous.
        std::vector<std::vector<std::string>> mergedOrder;
        for (const auto& row : rows) {
            if (std::find(inMerged.begin(), inMerged.end(), row) != inMerged.end()) {
                mergedOrder.push_back(row);
            }
        }
        EXPECT_EQ(mergedOrder, inMerged) << what;
    }
}

// Seeds 1 to 40, each of them run through both tests of RandomRoundTrip.
INSTANTIATE_TEST_SUITE_P(TableMerge, RandomRoundTrip, testing::Range(1u, 41u),
                         [](const testing::TestParamInfo<unsigned>& paramInfo) {
                             return "Seed" + std::to_string(paramInfo.param);
                         });

} // namespace
