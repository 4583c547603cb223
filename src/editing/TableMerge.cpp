// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/TableMerge.h"

#include "editing/TableCompare.h"
#include "table/TDB.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <string_view>
#include <utility>

namespace tabrix {

namespace {

// How the items (records or fields) of one side pair with the base's: for each item of the
// side its base item, and for each base item the side's item; 0 for none, index 0 unused.
struct SideMap {
    // For a base with fields 1, 2, 3 and a side that kept 1 and 3 and then added one, baseOf is
    // {0, 1, 3, 0} and sideOf is {0, 1, 0, 2}. The two vectors must stay inverse to each other,
    // since the ordering helpers below read both.
    std::vector<int> baseOf;
    std::vector<int> sideOf;
};

// Columns start at 0 (unpaired) and just the pairs found by the comparison are filled in, so what
// stays 0 in baseOf was added by the side and what stays 0 in sideOf was removed by it. The column
// counts include the number column, which gives index 0 its slot; the minimum of 1 keeps that slot
// for a grid without columns, as MergeOrder reads entry 0 unconditionally.
SideMap FieldMap(const TableComparison& comparison, int baseCols, int sideCols) {
    SideMap map;
    map.baseOf.assign(static_cast<std::size_t>(std::max(sideCols, 1)), 0);
    map.sideOf.assign(static_cast<std::size_t>(std::max(baseCols, 1)), 0);
    for (const FieldPair& pair : comparison.fields) {
        map.baseOf[static_cast<std::size_t>(pair.newField)] = pair.oldField;
        map.sideOf[static_cast<std::size_t>(pair.oldField)] = pair.newField;
    }
    return map;
}

using JoinTest = std::function<bool(int mineItem, int theirsItem)>;

// The additions of both sides at one place: those the two sides made alike joined (the most
// of them, in order, where there are few enough to search), MINE's before THEIRS'.
void AppendAdditions(const std::vector<int>& mineAdds, const std::vector<int>& theirsAdds,
                     const JoinTest& same, std::vector<MergeOrigin>& out) {
    const std::size_t m = mineAdds.size();
    const std::size_t n = theirsAdds.size();
    std::vector<std::pair<std::size_t, std::size_t>> joined;
    // The search needs a test and a table entry for each pair of additions, so it is limited to
    // 1,048,576 pairs: 1024 by 1024 is still searched, 1025 by 1024 is not. Beyond that nothing is
    // joined, and an addition both sides made alike appears twice in the result.
    constexpr std::size_t MaxSearch = std::size_t{1} << 20;
    if (m > 0 && n > 0 && m * n <= MaxSearch) {
        const std::size_t width = n + 1;
        // length[i * width + j] is the length of the longest common subsequence of mineAdds from i
        // on and theirsAdds from j on. The extra row and column stay 0 and stand for an exhausted
        // list. Filling from the end backwards lets the walk below go forwards and yield the pairs
        // already in order.
        std::vector<std::uint32_t> length((m + 1) * width, 0);
        // Keeps each answer of `same`, which for records may compare many cells, so that the walk
        // does not ask again.
        std::vector<std::uint8_t> alike(m * n, 0);
        for (std::size_t i = m; i-- > 0;) {
            for (std::size_t j = n; j-- > 0;) {
                alike[i * n + j] = same(mineAdds[i], theirsAdds[j]) ? 1 : 0;
                length[i * width + j] =
                    alike[i * n + j] != 0
                        ? length[(i + 1) * width + j + 1] + 1
                        : std::max(length[(i + 1) * width + j], length[i * width + j + 1]);
            }
        }
        std::size_t i = 0;
        std::size_t j = 0;
        // Follows one longest subsequence from the front. With MINE adding P, Q and THEIRS adding
        // Q, R, the lengths after skipping P and after skipping Q are 1 and 0, so P is skipped and
        // Q joins Q: the pair is (1, 0). On a tie MINE's item is skipped first. Both indexes of
        // the joined pairs increase strictly, which the output loop relies on.
        while (i < m && j < n) {
            if (alike[i * n + j] != 0 &&
                length[i * width + j] == length[(i + 1) * width + j + 1] + 1) {
                joined.emplace_back(i++, j++);
            } else if (length[(i + 1) * width + j] >= length[i * width + j + 1]) {
                ++i;
            } else {
                ++j;
            }
        }
    }
    std::size_t i = 0;
    std::size_t j = 0;
    // Ahead of each joined pair come the unjoined additions that precede it, MINE's first. For P,
    // Q against Q, R the output is P from MINE, Q from both, R from THEIRS, and each origin has
    // base 0, the mark of an addition.
    for (const auto& [ji, jj] : joined) {
        for (; i < ji; ++i) {
            out.push_back({0, mineAdds[i], 0});
        }
        for (; j < jj; ++j) {
            out.push_back({0, 0, theirsAdds[j]});
        }
        out.push_back({0, mineAdds[i++], theirsAdds[j++]});
    }
    for (; i < m; ++i) {
        out.push_back({0, mineAdds[i], 0});
    }
    for (; j < n; ++j) {
        out.push_back({0, 0, theirsAdds[j]});
    }
}

// Looks at the paired items alone, so additions and removals do not count as a change of order:
// baseOf {0, 1, 0, 3} keeps it, {0, 2, 1} does not.
bool KeepsBaseOrder(const SideMap& side) {
    int last = 0;
    for (std::size_t s = 1; s < side.baseOf.size(); ++s) {
        const int b = side.baseOf[s];
        if (b != 0) {
            if (b < last) {
                return false;
            }
            last = b;
        }
    }
    return true;
}

// The base items in the order of `side`, those it lacks after the base item before them.
std::vector<int> BaseItemsInOrderOf(const SideMap& side) {
    // One more than the number of base items, because of the unused index 0. Slot 0 of
    // missingAfter collects the items lacking before the first one the side still has.
    const std::size_t baseCount = side.sideOf.size();
    std::vector<std::vector<int>> missingAfter(baseCount);
    std::vector<int> anchorOf(baseCount, 0);
    for (std::size_t b = 1; b < baseCount; ++b) {
        if (side.sideOf[b] != 0) {
            continue;
        }
        const std::size_t before = b - 1;
        // A run of lacking items shares the anchor of its first one, which is why b must go
        // upwards: anchorOf[before] has to be known already. If the side holds base items 4, 1 and
        // lacks 2 and 3, both get anchor 1, and the order becomes 4, 1, 2, 3. Lacking items thus
        // travel with the neighbour they followed in the base.
        anchorOf[b] = before == 0                ? 0
                      : side.sideOf[before] != 0 ? static_cast<int>(before)
                                                 : anchorOf[before];
        missingAfter[static_cast<std::size_t>(anchorOf[b])].push_back(static_cast<int>(b));
    }
    std::vector<int> order;
    order.reserve(baseCount);
    auto placeAfter = [&](int anchor) {
        for (const int b : missingAfter[static_cast<std::size_t>(anchor)]) {
            order.push_back(b);
        }
    };
    placeAfter(0);
    for (std::size_t s = 1; s < side.baseOf.size(); ++s) {
        const int b = side.baseOf[s];
        if (b != 0) {
            order.push_back(b);
            placeAfter(b);
        }
    }
    return order;
}

// For each base item (0: the start), the items `side` added after it, in order.
std::vector<std::vector<int>> AdditionsAfter(const SideMap& side) {
    // Sized by the base items, so that MergeOrder can look up each of them. With baseOf {0, 0, 2,
    // 0, 0}, side item 1 goes under 0 (the start) and items 3 and 4 go under base item 2.
    std::vector<std::vector<int>> adds(side.sideOf.size());
    int lastBase = 0;
    for (std::size_t s = 1; s < side.baseOf.size(); ++s) {
        const int b = side.baseOf[s];
        if (b != 0) {
            lastBase = b;
        } else {
            adds[static_cast<std::size_t>(lastBase)].push_back(static_cast<int>(s));
        }
    }
    return adds;
}

// Every item of the three sides once, in merged order: the base items in MINE's order (or
// THEIRS' where only THEIRS moved any), each side's additions after the item they followed.
std::vector<MergeOrigin> MergeOrder(const SideMap& mine, const SideMap& theirs,
                                    const JoinTest& same) {
    // MINE's order is taken when MINE moved something or when neither side did. When both sides
    // moved items MINE's order therefore wins, and no conflict is recorded for it.
    const SideMap& spineSide = !KeepsBaseOrder(mine) || KeepsBaseOrder(theirs) ? mine : theirs;
    const std::vector<int> spine = BaseItemsInOrderOf(spineSide);
    const std::vector<std::vector<int>> mineAdds = AdditionsAfter(mine);
    const std::vector<std::vector<int>> theirsAdds = AdditionsAfter(theirs);
    std::vector<MergeOrigin> order;
    order.reserve(spine.size() + mine.baseOf.size() + theirs.baseOf.size());
    AppendAdditions(mineAdds[0], theirsAdds[0], same, order);
    // The spine holds each base item, including those both sides removed, which come out with mine
    // and theirs both 0. MergeFields and MergeRecords skip these. Additions are looked up by base
    // item, so those made after a moved item follow it to its new place.
    for (const int b : spine) {
        const auto at = static_cast<std::size_t>(b);
        order.push_back({b, mine.sideOf[at], theirs.sideOf[at]});
        AppendAdditions(mineAdds[at], theirsAdds[at], same, order);
    }
    return order;
}

// For each row of the base, whether the comparison pairs it with a changed record (rather
// than an equal one or none).
std::vector<bool> ChangedBaseRecords(const TableComparison& comparison) {
    // Indexed by base row. Records reported as moved stay false, since their content is equal.
    std::vector<bool> changed(comparison.newRecordOf.size(), false);
    for (const RecordDifference& record : comparison.records) {
        if (record.kind == RecordDifference::Kind::Changed) {
            changed[static_cast<std::size_t>(record.oldRecord)] = true;
        }
    }
    return changed;
}

// Whether `side` changed field `sideField` (base field `baseField`): renamed, resized, a cell
// of a record both have differs, or a record it added holds text there.
bool FieldChanged(const TStringGrid& base, int baseField, const TStringGrid& side, int sideField,
                  const TableComparison& comparison) {
    // `comparison` must be the one from the base to this same side, as its row maps are used
    // below. The name and width are tested first because they can settle the question without a
    // pass over the records.
    if (base.Cell(baseField, 0) != side.Cell(sideField, 0) ||
        base.ColWidth(baseField) != side.ColWidth(sideField)) {
        return true;
    }
    for (int b = 1; b < base.RowCount(); ++b) {
        const int s = comparison.newRecordOf[static_cast<std::size_t>(b)];
        if (s != 0 && base.Cell(baseField, b) != side.Cell(sideField, s)) {
            return true;
        }
    }
    // Text in an added record counts as a change because dropping the field would lose it; an
    // added record that is empty there does not hold the field back.
    for (int s = 1; s < side.RowCount(); ++s) {
        if (comparison.oldRecordOf[static_cast<std::size_t>(s)] == 0 &&
            !side.Cell(sideField, s).empty()) {
            return true;
        }
    }
    return false;
}

// The three-way rule for one text: a change of one side wins, the same change on both is
// that change; nothing when both changed it differently.
std::optional<std::string_view> MergeText(std::string_view base, std::string_view mine,
                                          std::string_view theirs) {
    // Covers a change by MINE alone, the same change by both and no change at all. From base "A",
    // MINE "B" and THEIRS "A" give "B"; MINE "B" and THEIRS "C" give nothing. The result is a view
    // of one of the arguments, so the caller must keep that text alive.
    if (mine == theirs || theirs == base) {
        return mine;
    }
    if (mine == base) {
        return theirs;
    }
    return std::nullopt;
}

// Conflicts carry their values as text. PutSettledText reads this decimal form back into a number,
// so the two must stay in step.
std::string WidthText(int width) {
    return std::to_string(width);
}

// Merges the fields first and the records second, both through MergeOrder, and gathers the merged
// grid, the origin of each row and column and the conflicts in result_. Where the sides disagree
// the grid gets a provisional value, MINE's where MINE has one, and a conflict that can be settled
// later. The three grids are held by reference and must outlive the Merger.
class Merger {
  public:
    Merger(const TStringGrid& base, const TStringGrid& mine, const TStringGrid& theirs)
        : base_(base), mine_(mine), theirs_(theirs), compared_(CompareWithBase(base, mine, theirs)),
          toMine_(compared_.first), toTheirs_(compared_.second) {}

    // MergeRecords and its helpers read fields_, so MergeFields has to run before it. The result
    // is moved out at the end, which makes a Merger good for a single run.
    MergeResult Run() {
        result_.recordsChangedInMine = toMine_.DifferingRecords();
        result_.recordsChangedInTheirs = toTheirs_.DifferingRecords();
        MergeFields();
        MergeRecords();
        return std::move(result_);
    }

  private:
    struct Field {
        MergeOrigin origin;
        std::string name;
        int width = 0;
    };

    void MergeFields() {
        const SideMap mine = FieldMap(toMine_, base_.ColCount(), mine_.ColCount());
        const SideMap theirs = FieldMap(toTheirs_, base_.ColCount(), theirs_.ColCount());
        // Fields added on both sides are joined by name alone. Widths are not compared here: a
        // joined field takes MINE's width below, without a conflict.
        const std::vector<MergeOrigin> order = MergeOrder(
            mine, theirs, [this](int m, int t) { return mine_.Cell(m, 0) == theirs_.Cell(t, 0); });
        for (const MergeOrigin& o : order) {
            Field field{o, {}, 0};
            // The grid column this field gets if it is kept: fields_[f] becomes column f + 1. A
            // field skipped below uses up no number, so the columns stored in the conflicts match
            // the final merged grid.
            const int column = static_cast<int>(fields_.size()) + 1;
            if (o.base != 0 && o.mine == 0 && o.theirs == 0) {
                continue; // removed on both sides
            }
            if (o.base != 0 && o.mine != 0 && o.theirs != 0) {
                field.name = MergeFieldName(o, column);
                field.width = MergeFieldWidth(o, column);
            } else if (o.base != 0) {
                // One side removed the field and the other, the keeper, still has it. An untouched
                // field follows the removal; a changed one stays in the merge together with a
                // conflict, and is taken out by DroppedByFinishing if the removing side is chosen.
                const bool theirsRemoved = o.theirs == 0;
                const TStringGrid& keeper = theirsRemoved ? mine_ : theirs_;
                const int keeperField = theirsRemoved ? o.mine : o.theirs;
                if (!FieldChanged(base_, o.base, keeper, keeperField,
                                  theirsRemoved ? toMine_ : toTheirs_)) {
                    continue; // removed on one side, unchanged on the other
                }
                MergeConflict conflict = Conflict(MergeConflict::Kind::FieldRemoved, o);
                conflict.mergedField = column;
                conflict.baseText = base_.Cell(o.base, 0);
                (theirsRemoved ? conflict.mineText : conflict.theirsText) =
                    keeper.Cell(keeperField, 0);
                conflict.removedBy = theirsRemoved ? MergeSide::Theirs : MergeSide::Mine;
                result_.conflicts.push_back(std::move(conflict));
                field.name = keeper.Cell(keeperField, 0);
                field.width = keeper.ColWidth(keeperField);
            } else {
                // A field added by both sides has the same name in both, so taking it from MINE
                // decides just the width.
                const TStringGrid& adder = o.mine != 0 ? mine_ : theirs_;
                const int adderField = o.mine != 0 ? o.mine : o.theirs;
                field.name = adder.Cell(adderField, 0);
                field.width = adder.ColWidth(adderField);
            }
            fields_.push_back(std::move(field));
        }
        // The surplus fields stay in the merged grid. The conflict tells how many fields each
        // choice would leave before other drops: with 10 shared fields, 3 added by MINE alone and
        // 2 by THEIRS alone, the total is 15, mineText is "13" and theirsText is "12".
        if (fields_.size() > static_cast<std::size_t>(MaxFields)) {
            std::size_t onlyMine = 0;
            std::size_t onlyTheirs = 0;
            for (const Field& field : fields_) {
                onlyMine += field.origin.base == 0 && field.origin.theirs == 0 ? 1 : 0;
                onlyTheirs += field.origin.base == 0 && field.origin.mine == 0 ? 1 : 0;
            }
            MergeConflict conflict;
            conflict.kind = MergeConflict::Kind::TooManyFields;
            conflict.baseText = std::to_string(MaxFields);
            conflict.mineText = std::to_string(fields_.size() - onlyTheirs);
            conflict.theirsText = std::to_string(fields_.size() - onlyMine);
            result_.conflicts.push_back(std::move(conflict));
        }
    }

    // Fills in the field columns of the three tables. The merged position, the records and the
    // texts are left to the caller, since they depend on the kind of conflict.
    MergeConflict Conflict(MergeConflict::Kind kind, const MergeOrigin& fieldOrigin) const {
        MergeConflict conflict;
        conflict.kind = kind;
        conflict.baseField = fieldOrigin.base;
        conflict.mineField = fieldOrigin.mine;
        conflict.theirsField = fieldOrigin.theirs;
        return conflict;
    }

    // Called for a field all three tables have, so no column here is 0. On a conflict MINE's name
    // goes into the grid for the time being, the same side that PutSettledText and
    // DroppedByFinishing assume for an unsettled conflict.
    std::string MergeFieldName(const MergeOrigin& o, int column) {
        const std::string_view b = base_.Cell(o.base, 0);
        const std::string_view m = mine_.Cell(o.mine, 0);
        const std::string_view t = theirs_.Cell(o.theirs, 0);
        if (const auto merged = MergeText(b, m, t)) {
            return std::string(*merged);
        }
        MergeConflict conflict = Conflict(MergeConflict::Kind::FieldName, o);
        conflict.mergedField = column;
        conflict.baseText = b;
        conflict.mineText = m;
        conflict.theirsText = t;
        result_.conflicts.push_back(std::move(conflict));
        return std::string(m);
    }

    // The rule of MergeText applied to numbers. From base 60, MINE 80 and THEIRS 60 give 80, MINE
    // 60 and THEIRS 90 give 90; MINE 80 and THEIRS 90 conflict, and 80 is kept until the conflict
    // is settled.
    int MergeFieldWidth(const MergeOrigin& o, int column) {
        const int b = base_.ColWidth(o.base);
        const int m = mine_.ColWidth(o.mine);
        const int t = theirs_.ColWidth(o.theirs);
        if (m == t || t == b) {
            return m;
        }
        if (m == b) {
            return t;
        }
        MergeConflict conflict = Conflict(MergeConflict::Kind::FieldWidth, o);
        conflict.mergedField = column;
        conflict.baseText = WidthText(b);
        conflict.mineText = WidthText(m);
        conflict.theirsText = WidthText(t);
        result_.conflicts.push_back(std::move(conflict));
        return m;
    }

    // Gives an empty text for a field or record the base lacks. The test for 0 matters because
    // column 0 and row 0 are real parts of the grid, the record numbers and the field names, and
    // would be read as data.
    std::string_view BaseText(std::size_t f, int baseRow) const {
        const int column = fields_[f].origin.base;
        return column != 0 && baseRow != 0 ? base_.Cell(column, baseRow) : std::string_view{};
    }
    // A side's text of a record it has; where it lacks the field, the base's text.
    std::string_view MineText(std::size_t f, int mineRow, int baseRow) const {
        // Falling back to the base makes a field that MINE lacks look unchanged by MINE, so that
        // THEIRS' edit in it wins without a conflict. The row must be one MINE has, as mineRow is
        // not tested for 0.
        const int column = fields_[f].origin.mine;
        return column != 0 ? mine_.Cell(column, mineRow) : BaseText(f, baseRow);
    }
    std::string_view TheirsText(std::size_t f, int theirsRow, int baseRow) const {
        const int column = fields_[f].origin.theirs;
        return column != 0 ? theirs_.Cell(column, theirsRow) : BaseText(f, baseRow);
    }

    // Whether a record each side added is the same record: equal in every field both have.
    bool SameAddedRecord(int mineRow, int theirsRow) const {
        // Stays false when the two sides share no field, so that records with nothing to compare
        // are not taken for the same. Fields that one side alone has do not prevent the join;
        // MergeRecords then fills each of them from the side that has it.
        bool compared = false;
        for (const Field& field : fields_) {
            if (field.origin.mine != 0 && field.origin.theirs != 0) {
                if (mine_.Cell(field.origin.mine, mineRow) !=
                    theirs_.Cell(field.origin.theirs, theirsRow)) {
                    return false;
                }
                compared = true;
            }
        }
        return compared;
    }

    // Compares across the merged fields, so an edit in a field that the merge dropped does not
    // count. In a field the side added the base text is empty, and text there does count as a
    // change. `mineSide` says which table sideRow belongs to.
    bool ChangedOnSide(bool mineSide, int sideRow, int baseRow) const {
        for (std::size_t f = 0; f < fields_.size(); ++f) {
            const std::string_view text =
                mineSide ? MineText(f, sideRow, baseRow) : TheirsText(f, sideRow, baseRow);
            if (text != BaseText(f, baseRow)) {
                return true;
            }
        }
        return false;
    }

    void MergeRecords() {
        // The comparison's row maps already have the shape of a SideMap, index 0 included. The
        // order of the initializers matters: baseOf takes the map from side to base, sideOf the
        // one from base to side.
        const SideMap mine{toMine_.oldRecordOf, toMine_.newRecordOf};
        const SideMap theirs{toTheirs_.oldRecordOf, toTheirs_.newRecordOf};
        const std::vector<MergeOrigin> order =
            MergeOrder(mine, theirs, [this](int m, int t) { return SameAddedRecord(m, t); });

        // A record that keeps MINE's texts in MINE's fields keeps MINE's row as it is.
        bool mineLayout = static_cast<int>(fields_.size()) == mine_.ColCount() - 1;
        // Each merged column must be the same column in MINE, with no column of MINE left over. If
        // MINE's columns 1, 2, 3 merged to 1, 3, a row reused whole would put the text of field 2
        // under field 3.
        for (std::size_t f = 0; f < fields_.size() && mineLayout; ++f) {
            mineLayout = fields_[f].origin.mine == static_cast<int>(f) + 1;
        }
        // A record equal on both sides to the base's, in fields all three have, is MINE's row
        // without a look at its cells: most records of a merge.
        bool sharedFields = mineLayout;
        // One field missing in the base or in THEIRS turns the shortcut off, because the
        // comparison's verdict on a record covers paired fields and says nothing about text in the
        // others.
        for (const Field& field : fields_) {
            sharedFields = sharedFields && field.origin.base != 0 && field.origin.theirs != 0;
        }
        const std::vector<bool> changedInMine = ChangedBaseRecords(toMine_);
        const std::vector<bool> changedInTheirs = ChangedBaseRecords(toTheirs_);

        std::vector<PackedRow> rows;
        rows.reserve(order.size());
        // Entry 0 stands for the row of field names, so that records[r] is the origin of grid row
        // r.
        result_.records.assign(1, MergeOrigin{});
        // Reused for each record and indexed by grid column. Entry 0, the number column, stays
        // empty.
        std::vector<std::string_view> texts(fields_.size() + 1);
        for (const MergeOrigin& o : order) {
            // Skipped records push neither a row nor an origin, so this is the row's final place
            // in the merged grid, and the conflicts below can store it.
            const int row = static_cast<int>(rows.size()) + 1;
            // A paired record that is not marked as changed equals the base in the paired fields,
            // and here these are all the fields. Moved records take this path too, as their place
            // was already decided by MergeOrder.
            if (sharedFields && o.base != 0 && o.mine != 0 && o.theirs != 0 &&
                !changedInMine[static_cast<std::size_t>(o.base)] &&
                !changedInTheirs[static_cast<std::size_t>(o.base)]) {
                rows.push_back(mine_.RowCells(o.mine));
                result_.records.push_back(o);
                continue;
            }
            // Remains true as long as the merged texts equal MINE's. Together with mineLayout it
            // decides at the end whether MINE's row can be reused. A record MINE lacks starts out
            // false.
            bool allMine = o.mine != 0;
            if (o.base != 0 && (o.mine == 0 || o.theirs == 0)) {
                if (o.mine == 0 && o.theirs == 0) {
                    continue; // removed on both sides
                }
                const bool theirsRemoved = o.theirs == 0;
                const int keeperRow = theirsRemoved ? o.mine : o.theirs;
                // As with fields, a removal goes through quietly if the other side left the record
                // as it was; otherwise the record stays and a conflict records the choice.
                if (!ChangedOnSide(theirsRemoved, keeperRow, o.base)) {
                    continue; // removed on one side, unchanged on the other
                }
                MergeConflict conflict;
                conflict.kind = MergeConflict::Kind::RecordRemoved;
                conflict.baseRecord = o.base;
                conflict.mineRecord = o.mine;
                conflict.theirsRecord = o.theirs;
                conflict.mergedRecord = row;
                conflict.removedBy = theirsRemoved ? MergeSide::Theirs : MergeSide::Mine;
                // Fills the row with the keeper's texts and at the same time lists the cells in
                // which it departs from the base, by merged column, with the text before and
                // after. ChangedOnSide applied the same comparison, so this list is not empty.
                for (std::size_t f = 0; f < fields_.size(); ++f) {
                    texts[f + 1] = theirsRemoved ? MineText(f, o.mine, o.base)
                                                 : TheirsText(f, o.theirs, o.base);
                    const std::string_view before = BaseText(f, o.base);
                    if (texts[f + 1] != before) {
                        conflict.keptChanges.push_back({static_cast<int>(f) + 1,
                                                        std::string(before),
                                                        std::string(texts[f + 1])});
                    }
                }
                result_.conflicts.push_back(std::move(conflict));
            } else if (o.base != 0) {
                for (std::size_t f = 0; f < fields_.size(); ++f) {
                    const std::string_view b = BaseText(f, o.base);
                    const std::string_view m = MineText(f, o.mine, o.base);
                    const std::string_view t = TheirsText(f, o.theirs, o.base);
                    const auto merged = MergeText(b, m, t);
                    // A cell both sides changed differently shows MINE's text until the conflict
                    // is settled. Each such cell gets a conflict of its own, so one record can
                    // have several.
                    texts[f + 1] = merged ? *merged : m;
                    allMine = allMine && (m == texts[f + 1]);
                    if (!merged) {
                        MergeConflict conflict =
                            Conflict(MergeConflict::Kind::Cell, fields_[f].origin);
                        conflict.baseRecord = o.base;
                        conflict.mineRecord = o.mine;
                        conflict.theirsRecord = o.theirs;
                        conflict.mergedRecord = row;
                        conflict.mergedField = static_cast<int>(f) + 1;
                        conflict.baseText = b;
                        conflict.mineText = m;
                        conflict.theirsText = t;
                        result_.conflicts.push_back(std::move(conflict));
                    }
                }
            } else {
                // An added record, from one side or joined from both. A joined one is equal in the
                // fields both sides have, so reading MINE first makes no difference there, while
                // THEIRS supplies the fields that MINE lacks.
                for (std::size_t f = 0; f < fields_.size(); ++f) {
                    const MergeOrigin& field = fields_[f].origin;
                    if (o.mine != 0 && field.mine != 0) {
                        texts[f + 1] = mine_.Cell(field.mine, o.mine);
                    } else if (o.theirs != 0 && field.theirs != 0) {
                        texts[f + 1] = theirs_.Cell(field.theirs, o.theirs);
                        allMine = allMine && texts[f + 1].empty();
                    } else {
                        // Must be cleared explicitly: `texts` still holds the views of the record
                        // before, whose text would otherwise end up in this one.
                        texts[f + 1] = {};
                    }
                }
            }
            // Packs the texts before the next round overwrites them. This push and the one to
            // result_.records belong together, as they keep row numbers and origins aligned.
            rows.push_back(mineLayout && allMine ? mine_.RowCells(o.mine)
                                                 : PackedRow::FromCells(texts));
            result_.records.push_back(o);
        }

        TStringGrid& table = result_.table;
        // Both counts include the row of names or the column of numbers, hence the + 1. The grid
        // gets its size before any cell, width or row is put in.
        table.SetColCount(static_cast<int>(fields_.size()) + 1);
        table.SetRowCount(static_cast<int>(rows.size()) + 1);
        table.SetColWidth(0, mine_.ColWidth(0));
        // As with the records, entry 0 stands for the number column, so that fields[c] is the
        // origin of grid column c.
        result_.fields.assign(1, MergeOrigin{});
        for (std::size_t f = 0; f < fields_.size(); ++f) {
            const int column = static_cast<int>(f) + 1;
            table.SetCell(column, 0, fields_[f].name);
            table.SetColWidth(column, fields_[f].width);
            result_.fields.push_back(fields_[f].origin);
        }
        for (std::size_t r = 0; r < rows.size(); ++r) {
            table.ReplaceRow(static_cast<int>(r) + 1, std::move(rows[r]));
        }

        // All rows are already in the grid at this point; the conflict just asks whose additions
        // to give up. Its texts hold the limit and the records left by each choice: the total less
        // the other side's own additions. Records that both sides added count for neither side.
        if (rows.size() > static_cast<std::size_t>(MaxRecords)) {
            std::size_t onlyMine = 0;
            std::size_t onlyTheirs = 0;
            for (std::size_t r = 1; r < result_.records.size(); ++r) {
                const MergeOrigin& o = result_.records[r];
                onlyMine += o.base == 0 && o.theirs == 0 ? 1 : 0;
                onlyTheirs += o.base == 0 && o.mine == 0 ? 1 : 0;
            }
            MergeConflict conflict;
            conflict.kind = MergeConflict::Kind::TooManyRecords;
            conflict.baseText = std::to_string(MaxRecords);
            conflict.mineText = std::to_string(rows.size() - onlyTheirs);
            conflict.theirsText = std::to_string(rows.size() - onlyMine);
            result_.conflicts.push_back(std::move(conflict));
        }
    }

    const TStringGrid& base_;
    const TStringGrid& mine_;
    const TStringGrid& theirs_;
    // Holds both comparisons, while toMine_ and toTheirs_ refer into it. Members are initialized
    // in the order of their declaration, so it must stay ahead of the two references.
    const std::pair<TableComparison, TableComparison> compared_;
    const TableComparison& toMine_;
    const TableComparison& toTheirs_;
    std::vector<Field> fields_;
    MergeResult result_;
};

// Whether an item of the merge added by one side only is dropped by choosing `side` in a
// limit conflict: the other side's additions are.
bool DroppedByLimitChoice(const MergeOrigin& o, MergeSide side) {
    // An item that comes from the base, or that both sides added, is kept whichever side is
    // chosen.
    return o.base == 0 && (side == MergeSide::Mine ? o.mine == 0 : o.theirs == 0);
}

} // namespace

// The counts include the number column and the row of names, so 1 means that nothing else is left.
// FinishMerge checks the upper limits alone, which leaves this lower one to be asked separately.
// The fields are tested first, and one reason is returned even if both apply.
std::optional<std::string> UnstorableMergeReason(const TStringGrid& table) {
    if (table.ColCount() <= 1) {
        return "no field is left (each side removed what the other kept), and a database holds "
               "at least one field";
    }
    if (table.RowCount() <= 1) {
        return "no record is left (each side removed what the other kept), and a database holds "
               "at least one record";
    }
    return std::nullopt;
}

namespace {

std::size_t DroppedByLimit(const MergeResult& result, MergeSide side, MergeConflict::Kind kind,
                           const std::vector<MergeOrigin>& items) {
    // The origins alone do not tell whether the limit was exceeded, and one-sided additions are
    // normal in a merge. Without a conflict of this kind nothing is dropped.
    const bool limited =
        std::any_of(result.conflicts.begin(), result.conflicts.end(),
                    [kind](const MergeConflict& conflict) { return conflict.kind == kind; });
    if (!limited) {
        return 0;
    }
    // Entry 0 has to be skipped: its origin is all zeros, which DroppedByLimitChoice would count
    // as an addition of the other side. The test for an empty list keeps the start from passing
    // the end.
    return static_cast<std::size_t>(
        std::count_if(items.begin() + (items.empty() ? 0 : 1), items.end(),
                      [side](const MergeOrigin& o) { return DroppedByLimitChoice(o, side); }));
}

} // namespace

// Answers for a choice not yet made: it reads the conflict list and the origins, not how the
// conflict is settled, and changes nothing.
std::size_t RecordsDroppedByLimit(const MergeResult& result, MergeSide side) {
    return DroppedByLimit(result, side, MergeConflict::Kind::TooManyRecords, result.records);
}

std::size_t FieldsDroppedByLimit(const MergeResult& result, MergeSide side) {
    return DroppedByLimit(result, side, MergeConflict::Kind::TooManyFields, result.fields);
}

std::size_t MergeResult::UnsettledConflicts() const {
    return static_cast<std::size_t>(
        std::count_if(conflicts.begin(), conflicts.end(),
                      [](const MergeConflict& conflict) { return !conflict.settled; }));
}

MergeResult MergeTables(const TStringGrid& base, const TStringGrid& mine,
                        const TStringGrid& theirs) {
    return Merger(base, mine, theirs).Run();
}

// Can be called again with the other side, since the conflict keeps both texts and the new one
// overwrites the old. An index out of range returns false and changes nothing. For conflicts over
// removals and limits just the choice is stored; the grid keeps its rows and columns, so positions
// held by other conflicts remain valid.
bool SettleConflict(MergeResult& result, std::size_t index, MergeSide side) {
    if (index >= result.conflicts.size()) {
        return false;
    }
    MergeConflict& conflict = result.conflicts[index];
    conflict.settled = side;
    PutSettledText(result.table, conflict);
    return true;
}

// The conflict's positions are those of the merged grid, so `grid` must have the same layout, not
// that of a finished one. An unsettled conflict puts back MINE's text.
void PutSettledText(TStringGrid& grid, const MergeConflict& conflict) {
    const MergeSide side = conflict.settled.value_or(MergeSide::Mine);
    const std::string& text = side == MergeSide::Mine ? conflict.mineText : conflict.theirsText;
    switch (conflict.kind) {
    case MergeConflict::Kind::Cell:
        grid.SetCell(conflict.mergedField, conflict.mergedRecord, text);
        break;
    case MergeConflict::Kind::FieldName:
        grid.SetCell(conflict.mergedField, 0, text);
        break;
    case MergeConflict::Kind::FieldWidth: {
        // The text comes from WidthText. The width would stay 0 if it held no number.
        int width = 0;
        std::from_chars(text.data(), text.data() + text.size(), width);
        grid.SetColWidth(conflict.mergedField, width);
        break;
    }
    default:
        break; // what these drop is dropped by DroppedByFinishing
    }
}

void SettleAllConflicts(MergeResult& result, MergeSide side) {
    for (std::size_t i = 0; i < result.conflicts.size(); ++i) {
        // Choices already made are left alone, so this can follow a settlement of single
        // conflicts.
        if (!result.conflicts[i].settled) {
            SettleConflict(result, i, side);
        }
    }
}

// Marks the rows and columns that the choices remove, without touching the grid. The marks add up
// over the conflicts, so a row dropped by one is not brought back by another. An unsettled
// conflict counts as settled for MINE.
MergeDrops DroppedByFinishing(const MergeResult& result) {
    const TStringGrid& table = result.table;
    MergeDrops drops;
    drops.rows.assign(static_cast<std::size_t>(std::max(table.RowCount(), 1)), false);
    drops.cols.assign(static_cast<std::size_t>(std::max(table.ColCount(), 1)), false);
    for (const MergeConflict& conflict : result.conflicts) {
        const MergeSide side = conflict.settled.value_or(MergeSide::Mine);
        switch (conflict.kind) {
        case MergeConflict::Kind::RecordRemoved:
            // Choosing the side that removed the record means dropping it. If THEIRS removed it,
            // choosing THEIRS marks the row, while choosing MINE keeps the row with MINE's
            // changes.
            if (conflict.removedBy == side) {
                drops.rows[static_cast<std::size_t>(conflict.mergedRecord)] = true;
            }
            break;
        case MergeConflict::Kind::FieldRemoved:
            if (conflict.removedBy == side) {
                drops.cols[static_cast<std::size_t>(conflict.mergedField)] = true;
            }
            break;
        case MergeConflict::Kind::TooManyRecords:
            // Starts at 1, as the origin at 0 is a placeholder. The second bound keeps the marks
            // inside the grid should the two lengths differ.
            for (std::size_t r = 1; r < result.records.size() && r < drops.rows.size(); ++r) {
                if (DroppedByLimitChoice(result.records[r], side)) {
                    drops.rows[r] = true;
                }
            }
            break;
        case MergeConflict::Kind::TooManyFields:
            for (std::size_t c = 1; c < result.fields.size() && c < drops.cols.size(); ++c) {
                if (DroppedByLimitChoice(result.fields[c], side)) {
                    drops.cols[c] = true;
                }
            }
            break;
        default:
            break;
        }
    }
    drops.rows[0] = false; // the row of field names and the number column always stay
    drops.cols[0] = false;
    return drops;
}

// Builds a new grid without the dropped rows and columns and leaves `result` as it is. The texts
// need no further work: SettleConflict has written the chosen ones into the grid, and unsettled
// conflicts still show MINE's.
std::optional<TStringGrid> FinishMerge(const MergeResult& result) {
    const TStringGrid& table = result.table;
    const MergeDrops drops = DroppedByFinishing(result);
    // Counts the entries that stay, without the row of names, which is not a record; the + 1 below
    // brings it back.
    const auto rows = static_cast<int>(std::count(drops.rows.begin() + 1, drops.rows.end(), false));
    const auto cols = static_cast<int>(std::count(drops.cols.begin() + 1, drops.cols.end(), false));
    // Tested after the drops, because settling a limit conflict removes one side's additions and
    // may still leave too many.
    if (rows > MaxRecords || cols > MaxFields) {
        return std::nullopt;
    }
    // When no column goes, rows can be taken over whole, without building them again cell by cell.
    const bool allColumns = cols == table.ColCount() - 1;
    // Maps the columns of the finished grid to those of the merged one, starting with the number
    // column. If column 2 of 3 is dropped it becomes {0, 1, 3}, and finished column 2 reads merged
    // column 3.
    std::vector<int> columns{0};
    for (int c = 1; c < table.ColCount(); ++c) {
        if (!drops.cols[static_cast<std::size_t>(c)]) {
            columns.push_back(c);
        }
    }
    TStringGrid finished;
    finished.SetColCount(cols + 1);
    finished.SetRowCount(rows + 1);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        finished.SetColWidth(static_cast<int>(c), table.ColWidth(columns[c]));
        finished.SetCell(static_cast<int>(c), 0, table.Cell(columns[c], 0));
    }
    std::vector<std::string_view> texts(columns.size());
    int row = 1;
    for (int r = 1; r < table.RowCount(); ++r) {
        if (drops.rows[static_cast<std::size_t>(r)]) {
            continue;
        }
        if (allColumns) {
            finished.ReplaceRow(row++, table.RowCells(r));
            continue;
        }
        // Starts at 1, so the entry for the number column stays empty. Each kept row overwrites
        // all the other entries, which is why nothing has to be cleared between rows.
        for (std::size_t c = 1; c < columns.size(); ++c) {
            texts[c] = table.Cell(columns[c], r);
        }
        finished.ReplaceRow(row++, PackedRow::FromCells(texts));
    }
    return finished;
}

} // namespace tabrix
