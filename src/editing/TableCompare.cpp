// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/TableCompare.h"

#include "editing/ChangedRecordPairing.h"
#include "editing/RecordMoves.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <future>
#include <string_view>
#include <system_error>
#include <utility>

namespace tabrix {

namespace {

std::size_t CountKind(const std::vector<RecordDifference>& records, RecordDifference::Kind kind) {
    return static_cast<std::size_t>(
        std::count_if(records.begin(), records.end(),
                      [kind](const RecordDifference& record) { return record.kind == kind; }));
}

// Fields paired by name (the first unpaired one of the same name, left to right), then the
// rest of both sides in their order; the pairs in the new table's order.
std::vector<FieldPair> PairFields(const TStringGrid& oldTable, const TStringGrid& newTable) {
    const int oldCount = std::max(oldTable.ColCount() - 1, 0);
    const int newCount = std::max(newTable.ColCount() - 1, 0);
    std::vector<int> oldOf(static_cast<std::size_t>(newCount) + 1, 0);
    std::vector<bool> oldTaken(static_cast<std::size_t>(oldCount) + 1, false);
    for (int n = 1; n <= newCount; ++n) {
        for (int o = 1; o <= oldCount; ++o) {
            if (!oldTaken[static_cast<std::size_t>(o)] &&
                oldTable.Cell(o, 0) == newTable.Cell(n, 0)) {
                oldOf[static_cast<std::size_t>(n)] = o;
                oldTaken[static_cast<std::size_t>(o)] = true;
                break;
            }
        }
    }
    int nextOld = 1;
    for (int n = 1; n <= newCount; ++n) {
        if (oldOf[static_cast<std::size_t>(n)] != 0) {
            continue;
        }
        while (nextOld <= oldCount && oldTaken[static_cast<std::size_t>(nextOld)]) {
            ++nextOld;
        }
        if (nextOld > oldCount) {
            break;
        }
        oldOf[static_cast<std::size_t>(n)] = nextOld;
        oldTaken[static_cast<std::size_t>(nextOld)] = true;
    }
    std::vector<FieldPair> pairs;
    for (int n = 1; n <= newCount; ++n) {
        if (oldOf[static_cast<std::size_t>(n)] != 0) {
            pairs.push_back({oldOf[static_cast<std::size_t>(n)], n});
        }
    }
    return pairs;
}

// For each field of the new table, whether its pair belongs to the most pairs that keep
// their order (the others count as moved). Twenty fields at most: a plain quadratic search.
std::vector<bool> PairsInOrder(const std::vector<FieldPair>& pairs, int newColCount) {
    std::vector<bool> inOrder(static_cast<std::size_t>(std::max(newColCount, 1)), false);
    const std::size_t count = pairs.size();
    std::vector<int> best(count, 1);
    std::vector<int> previous(count, -1);
    int end = -1;
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (pairs[j].oldField < pairs[i].oldField && best[j] + 1 > best[i]) {
                best[i] = best[j] + 1;
                previous[i] = static_cast<int>(j);
            }
        }
        if (end < 0 || best[i] > best[static_cast<std::size_t>(end)]) {
            end = static_cast<int>(i);
        }
    }
    for (int i = end; i >= 0; i = previous[static_cast<std::size_t>(i)]) {
        inOrder[static_cast<std::size_t>(pairs[static_cast<std::size_t>(i)].newField)] = true;
    }
    return inOrder;
}

// A row's hash, built cell by cell: eight bytes at a time with a multiply, the length of
// each cell mixed in so that "ab" + "c" and "a" + "bc" differ, and a final scramble so
// that the low bits serve as a table index.
constexpr std::uint64_t HashFactor = 0x9e3779b97f4a7c15ULL;

std::uint64_t HashCell(std::uint64_t h, std::string_view text) {
    const char* bytes = text.data();
    std::size_t left = text.size();
    while (left >= 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes, 8);
        h = (h ^ word) * HashFactor;
        h ^= h >> 32;
        bytes += 8;
        left -= 8;
    }
    std::uint64_t word = 0;
    if (left > 0) {
        std::memcpy(&word, bytes, left);
    }
    h = (h ^ word ^ (std::uint64_t{text.size()} << 48)) * HashFactor;
    return h ^ (h >> 29);
}

std::uint64_t FinishHash(std::uint64_t h) {
    h ^= h >> 30;
    h *= 0xbf58476d1ce4e5b9ULL;
    h ^= h >> 27;
    h *= 0x94d049bb133111ebULL;
    return h ^ (h >> 31);
}

// The columns of one side of the field pairs, in the pairs' order.
std::vector<int> SideColumns(const std::vector<FieldPair>& fields, bool inNew) {
    std::vector<int> columns;
    for (const FieldPair& pair : fields) {
        columns.push_back(inNew ? pair.newField : pair.oldField);
    }
    return columns;
}

// The hash of each record of `table` over `columns`, index 0 for grid row 1.
std::vector<std::uint64_t> RecordHashes(const TStringGrid& table, const std::vector<int>& columns) {
    std::vector<std::uint64_t> hashes;
    hashes.reserve(static_cast<std::size_t>(std::max(table.RowCount() - 1, 0)));
    for (int r = 1; r < table.RowCount(); ++r) {
        const PackedRow& row = table.RowCells(r);
        std::uint64_t h = 0x51ed270b27d4a3f1ULL;
        for (const int column : columns) {
            h = HashCell(h, row.Cell(column));
        }
        hashes.push_back(FinishHash(h));
    }
    return hashes;
}

// Runs `work` on a thread of its own when one is to be had and `worthIt`; the future is
// empty otherwise, and the caller does the work itself.
template <class Work> auto MaybeOnAThread(bool worthIt, Work&& work) {
    std::future<decltype(work())> done;
    if (worthIt) {
        try {
            done = std::async(std::launch::async, std::forward<Work>(work));
        } catch (const std::system_error&) {
            // no thread to be had
        }
    }
    return done;
}

// Tables smaller than this are compared on one thread: a thread costs more than it saves.
constexpr int RowsWorthAThread = 4096;

// Gives every record of both tables a number, equal exactly for records equal in every
// paired field: records of the same hash are compared cell by cell, in an open-addressed
// table of the hashes.
class RecordNumbering {
  public:
    RecordNumbering(const TStringGrid& oldTable, const std::vector<std::uint64_t>& oldHashes,
                    const TStringGrid& newTable, const std::vector<std::uint64_t>& newHashes,
                    const std::vector<FieldPair>& fields)
        : oldTable_(oldTable), newTable_(newTable), oldColumns_(SideColumns(fields, false)),
          newColumns_(SideColumns(fields, true)) {
        std::size_t capacity = 16;
        while (capacity < 2 * (oldHashes.size() + newHashes.size())) {
            capacity *= 2;
        }
        slots_.resize(capacity);
        oldIds.reserve(oldHashes.size());
        newIds.reserve(newHashes.size());
        for (std::size_t i = 0; i < oldHashes.size(); ++i) {
            oldIds.push_back(Number(false, static_cast<int>(i) + 1, oldHashes[i]));
        }
        for (std::size_t i = 0; i < newHashes.size(); ++i) {
            newIds.push_back(Number(true, static_cast<int>(i) + 1, newHashes[i]));
        }
    }

    std::vector<std::uint32_t> oldIds;
    std::vector<std::uint32_t> newIds;

  private:
    // Sixteen bytes, so that the table of a 50000-record comparison stays small.
    struct Slot {
        std::uint64_t hash = 0;
        std::uint32_t id = 0;   // 0: free, else the number + 1
        std::int32_t place = 0; // the grid row, negative for a row of the new table
    };

    bool SameRecord(bool inNewA, int rowA, bool inNewB, int rowB) const {
        const PackedRow& a = (inNewA ? newTable_ : oldTable_).RowCells(rowA);
        const PackedRow& b = (inNewB ? newTable_ : oldTable_).RowCells(rowB);
        if (a.SharesBlockWith(b)) {
            return true;
        }
        const std::vector<int>& columnsA = inNewA ? newColumns_ : oldColumns_;
        const std::vector<int>& columnsB = inNewB ? newColumns_ : oldColumns_;
        for (std::size_t f = 0; f < columnsA.size(); ++f) {
            if (a.Cell(columnsA[f]) != b.Cell(columnsB[f])) {
                return false;
            }
        }
        return true;
    }

    std::uint32_t Number(bool inNew, int row, std::uint64_t h) {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = static_cast<std::size_t>(h) & mask;; at = (at + 1) & mask) {
            Slot& slot = slots_[at];
            if (slot.id == 0) {
                slot = {h, ++count_, inNew ? -row : row};
                return count_ - 1;
            }
            if (slot.hash == h &&
                SameRecord(slot.place < 0, slot.place < 0 ? -slot.place : slot.place, inNew, row)) {
                return slot.id - 1;
            }
        }
    }

    const TStringGrid& oldTable_;
    const TStringGrid& newTable_;
    const std::vector<int> oldColumns_;
    const std::vector<int> newColumns_;
    std::vector<Slot> slots_;
    std::uint32_t count_ = 0;
};

// The longest common subsequence of a[aLo, aHi) and b[bLo, bHi) by Myers' greedy search,
// when it needs at most MaxEdits insertions and deletions; nothing when it needs more.
constexpr int MaxEdits = 1024;

bool MyersAlign(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, int aLo,
                int aHi, int bLo, int bHi, std::vector<IndexPair>& out) {
    const int n = aHi - aLo;
    const int m = bHi - bLo;
    const int limit = std::min(n + m, MaxEdits);
    const int offset = limit + 1;
    std::vector<int> v(static_cast<std::size_t>(2 * limit + 3), 0);
    std::vector<std::vector<int>> trace; // v of the rounds before each d, entries -d ... d
    auto at = [&](int k) -> int& { return v[static_cast<std::size_t>(k + offset)]; };
    int found = -1;
    for (int d = 0; d <= limit && found < 0; ++d) {
        trace.emplace_back();
        std::vector<int>& saved = trace.back();
        saved.reserve(static_cast<std::size_t>(2 * d + 3));
        for (int k = -d - 1; k <= d + 1; ++k) {
            saved.push_back(k + offset >= 0 && k + offset < static_cast<int>(v.size()) ? at(k) : 0);
        }
        for (int k = -d; k <= d; k += 2) {
            int x = (k == -d || (k != d && at(k - 1) < at(k + 1))) ? at(k + 1) : at(k - 1) + 1;
            int y = x - k;
            while (x < n && y < m &&
                   a[static_cast<std::size_t>(aLo + x)] == b[static_cast<std::size_t>(bLo + y)]) {
                ++x;
                ++y;
            }
            at(k) = x;
            if (x >= n && y >= m) {
                found = d;
                break;
            }
        }
    }
    if (found < 0) {
        return false;
    }
    int x = n;
    int y = m;
    std::vector<IndexPair> reversed;
    for (int d = found; d >= 0; --d) {
        const std::vector<int>& saved = trace[static_cast<std::size_t>(d)];
        auto before = [&](int k) { return saved[static_cast<std::size_t>(k + d + 1)]; };
        const int k = x - y;
        const int prevK = (k == -d || (k != d && before(k - 1) < before(k + 1))) ? k + 1 : k - 1;
        const int prevX = d == 0 ? 0 : before(prevK);
        const int prevY = d == 0 ? 0 : prevX - prevK;
        while (x > prevX && y > prevY) {
            --x;
            --y;
            reversed.push_back({aLo + x, bLo + y});
        }
        x = prevX;
        y = prevY;
    }
    out.insert(out.end(), reversed.rbegin(), reversed.rend());
    return true;
}

// The identities that occur once in a[aLo, aHi) and once in b[bLo, bHi), as pairs in b's
// order, reduced to the longest run increasing in a as well (patience sorting). `common`
// becomes the number of rows the two could have in common at most (each identity counted
// as often as the side with fewer of it has it).
std::vector<IndexPair> UniqueAnchors(const std::vector<std::uint32_t>& a,
                                     const std::vector<std::uint32_t>& b, int aLo, int aHi, int bLo,
                                     int bHi, std::vector<int>& countA, std::vector<int>& countB,
                                     std::vector<int>& placeA, int& common) {
    for (int i = aLo; i < aHi; ++i) {
        const std::uint32_t id = a[static_cast<std::size_t>(i)];
        ++countA[id];
        placeA[id] = i;
    }
    for (int j = bLo; j < bHi; ++j) {
        ++countB[b[static_cast<std::size_t>(j)]];
    }
    std::vector<IndexPair> candidates;
    for (int j = bLo; j < bHi; ++j) {
        const std::uint32_t id = b[static_cast<std::size_t>(j)];
        if (countA[id] == 1 && countB[id] == 1) {
            candidates.push_back({placeA[id], j});
        }
    }
    common = 0;
    for (int j = bLo; j < bHi; ++j) {
        int& left = countA[b[static_cast<std::size_t>(j)]];
        if (left > 0) {
            --left;
            ++common;
        }
    }
    for (int i = aLo; i < aHi; ++i) {
        countA[a[static_cast<std::size_t>(i)]] = 0;
    }
    for (int j = bLo; j < bHi; ++j) {
        countB[b[static_cast<std::size_t>(j)]] = 0;
    }
    // Longest increasing run of candidates[].a: tails[len] holds the candidate ending the
    // best run of length len + 1; each candidate remembers the one before it.
    std::vector<int> tails;
    std::vector<int> previous(candidates.size(), -1);
    for (std::size_t c = 0; c < candidates.size(); ++c) {
        const auto place =
            std::lower_bound(tails.begin(), tails.end(), candidates[c].a, [&](int t, int value) {
                return candidates[static_cast<std::size_t>(t)].a < value;
            });
        if (place != tails.begin()) {
            previous[c] = *(place - 1);
        }
        if (place == tails.end()) {
            tails.push_back(static_cast<int>(c));
        } else {
            *place = static_cast<int>(c);
        }
    }
    std::vector<IndexPair> anchors(tails.size());
    int c = tails.empty() ? -1 : tails.back();
    for (std::size_t i = anchors.size(); i-- > 0;) {
        anchors[i] = candidates[static_cast<std::size_t>(c)];
        c = previous[static_cast<std::size_t>(c)];
    }
    return anchors;
}

std::vector<CellDifference> DifferingCells(const TStringGrid& oldTable, int oldRow,
                                           const TStringGrid& newTable, int newRow,
                                           const std::vector<FieldPair>& fields) {
    std::vector<CellDifference> cells;
    for (const FieldPair& pair : fields) {
        if (oldTable.Cell(pair.oldField, oldRow) != newTable.Cell(pair.newField, newRow)) {
            cells.push_back({pair.oldField, pair.newField});
        }
    }
    return cells;
}

} // namespace

std::size_t TableComparison::AddedRecords() const {
    return CountKind(records, RecordDifference::Kind::Added);
}

std::size_t TableComparison::RemovedRecords() const {
    return CountKind(records, RecordDifference::Kind::Removed);
}

std::size_t TableComparison::MovedRecords() const {
    return CountKind(records, RecordDifference::Kind::Moved);
}

std::size_t TableComparison::ChangedRecords() const {
    return CountKind(records, RecordDifference::Kind::Changed);
}

std::vector<IndexPair> AlignSequences(const std::vector<std::uint32_t>& a,
                                      const std::vector<std::uint32_t>& b) {
    std::vector<IndexPair> pairs;
    std::uint32_t largest = 0;
    for (const std::uint32_t id : a) {
        largest = std::max(largest, id);
    }
    for (const std::uint32_t id : b) {
        largest = std::max(largest, id);
    }
    const std::size_t ids = a.empty() && b.empty() ? 0 : std::size_t{largest} + 1;
    std::vector<int> countA(ids, 0);
    std::vector<int> countB(ids, 0);
    std::vector<int> placeA(ids, 0);

    // Stretches still to align, worked through without recursion (their number can reach
    // the number of rows); the pairs found are put in order at the end.
    struct Stretch {
        int aLo, aHi, bLo, bHi;
    };
    std::vector<Stretch> pending{{0, static_cast<int>(a.size()), 0, static_cast<int>(b.size())}};
    while (!pending.empty()) {
        Stretch s = pending.back();
        pending.pop_back();
        while (s.aLo < s.aHi && s.bLo < s.bHi &&
               a[static_cast<std::size_t>(s.aLo)] == b[static_cast<std::size_t>(s.bLo)]) {
            pairs.push_back({s.aLo++, s.bLo++});
        }
        while (s.aLo < s.aHi && s.bLo < s.bHi &&
               a[static_cast<std::size_t>(s.aHi - 1)] == b[static_cast<std::size_t>(s.bHi - 1)]) {
            pairs.push_back({--s.aHi, --s.bHi});
        }
        if (s.aLo == s.aHi || s.bLo == s.bHi) {
            continue;
        }
        int common = 0;
        const std::vector<IndexPair> anchors =
            UniqueAnchors(a, b, s.aLo, s.aHi, s.bLo, s.bHi, countA, countB, placeA, common);
        if (anchors.empty()) {
            // Nothing to pair, or more insertions and deletions than the search may take
            // (each row not in common is one): the search could only come back empty.
            const int fewestEdits = (s.aHi - s.aLo) + (s.bHi - s.bLo) - 2 * common;
            if (common > 0 && fewestEdits <= MaxEdits) {
                MyersAlign(a, b, s.aLo, s.aHi, s.bLo, s.bHi, pairs);
            }
            continue;
        }
        int aFrom = s.aLo;
        int bFrom = s.bLo;
        for (const IndexPair& anchor : anchors) {
            pending.push_back({aFrom, anchor.a, bFrom, anchor.b});
            pairs.push_back(anchor);
            aFrom = anchor.a + 1;
            bFrom = anchor.b + 1;
        }
        pending.push_back({aFrom, s.aHi, bFrom, s.bHi});
    }
    std::sort(pairs.begin(), pairs.end(),
              [](const IndexPair& x, const IndexPair& y) { return x.a < y.a; });
    return pairs;
}

namespace {

// The comparison of two tables whose fields are paired (`fields`) and whose records are
// hashed over them.
TableComparison CompareHashed(const TStringGrid& oldTable,
                              const std::vector<std::uint64_t>& oldHashes,
                              const TStringGrid& newTable,
                              const std::vector<std::uint64_t>& newHashes,
                              std::vector<FieldPair> fieldPairs) {
    TableComparison comparison;
    comparison.fields = std::move(fieldPairs);
    const std::vector<FieldPair>& fields = comparison.fields;

    // Field differences: removed ones in the old order, then the new table's fields.
    {
        std::vector<int> newOf(static_cast<std::size_t>(std::max(oldTable.ColCount(), 1)), 0);
        std::vector<int> oldOf(static_cast<std::size_t>(std::max(newTable.ColCount(), 1)), 0);
        for (const FieldPair& pair : fields) {
            newOf[static_cast<std::size_t>(pair.oldField)] = pair.newField;
            oldOf[static_cast<std::size_t>(pair.newField)] = pair.oldField;
        }
        for (int o = 1; o < oldTable.ColCount(); ++o) {
            if (newOf[static_cast<std::size_t>(o)] == 0) {
                comparison.fieldDifferences.push_back({FieldDifference::Kind::Removed, o, 0});
            }
        }
        const std::vector<bool> inOrder = PairsInOrder(fields, newTable.ColCount());
        for (int n = 1; n < newTable.ColCount(); ++n) {
            const int o = oldOf[static_cast<std::size_t>(n)];
            if (o == 0) {
                comparison.fieldDifferences.push_back({FieldDifference::Kind::Added, 0, n});
                continue;
            }
            if (oldTable.Cell(o, 0) != newTable.Cell(n, 0)) {
                comparison.fieldDifferences.push_back({FieldDifference::Kind::Renamed, o, n});
            }
            if (oldTable.ColWidth(o) != newTable.ColWidth(n)) {
                comparison.fieldDifferences.push_back({FieldDifference::Kind::Width, o, n});
            }
            if (!inOrder[static_cast<std::size_t>(n)]) {
                comparison.fieldDifferences.push_back({FieldDifference::Kind::Moved, o, n});
            }
        }
    }

    const int oldRows = std::max(oldTable.RowCount(), 1);
    const int newRows = std::max(newTable.RowCount(), 1);
    comparison.newRecordOf.assign(static_cast<std::size_t>(oldRows), 0);
    comparison.oldRecordOf.assign(static_cast<std::size_t>(newRows), 0);

    const RecordNumbering numbering(oldTable, oldHashes, newTable, newHashes, fields);
    std::vector<IndexPair> equal = AlignSequences(numbering.oldIds, numbering.newIds);
    const MovedRecords moves = PairMovedRecords(numbering.oldIds, numbering.newIds, equal);
    // Grid rows; a closing pair past both ends ends the last stretch.
    for (IndexPair& pair : equal) {
        ++pair.a;
        ++pair.b;
    }
    equal.push_back({oldRows, newRows});

    int oldFrom = 1;
    int newFrom = 1;
    auto pairRecords = [&](int o, int n) {
        comparison.newRecordOf[static_cast<std::size_t>(o)] = n;
        comparison.oldRecordOf[static_cast<std::size_t>(n)] = o;
    };
    for (const IndexPair& anchor : equal) {
        std::vector<IndexPair> changed =
            PairChangedRecords(oldTable, oldFrom, anchor.a, newTable, newFrom, anchor.b, fields);
        // A moved record is paired already: it is no changed one of another record.
        std::erase_if(changed, [&moves](const IndexPair& pair) {
            return moves.OldMoved(pair.a) || moves.NewMoved(pair.b);
        });
        int o = oldFrom;
        int n = newFrom;
        auto flushTo = [&](int oldEnd, int newEnd) {
            for (; o < oldEnd; ++o) {
                if (!moves.OldMoved(o)) {
                    comparison.records.push_back({RecordDifference::Kind::Removed, o, 0, {}});
                }
            }
            for (; n < newEnd; ++n) {
                if (const int from = moves.oldOf[static_cast<std::size_t>(n)]; from != 0) {
                    comparison.records.push_back({RecordDifference::Kind::Moved, from, n, {}});
                    pairRecords(from, n);
                } else {
                    comparison.records.push_back({RecordDifference::Kind::Added, 0, n, {}});
                }
            }
        };
        for (const IndexPair& pair : changed) {
            flushTo(pair.a, pair.b);
            comparison.records.push_back(
                {RecordDifference::Kind::Changed, pair.a, pair.b,
                 DifferingCells(oldTable, pair.a, newTable, pair.b, fields)});
            pairRecords(pair.a, pair.b);
            ++o;
            ++n;
        }
        flushTo(anchor.a, anchor.b);
        if (anchor.a < oldRows) {
            pairRecords(anchor.a, anchor.b);
        }
        oldFrom = anchor.a + 1;
        newFrom = anchor.b + 1;
    }
    return comparison;
}

} // namespace

TableComparison CompareTables(const TStringGrid& oldTable, const TStringGrid& newTable) {
    std::vector<FieldPair> fields = PairFields(oldTable, newTable);
    // Hashing is most of the work: the old table's records are hashed on a second thread.
    auto oldDone = MaybeOnAThread(
        oldTable.RowCount() >= RowsWorthAThread && newTable.RowCount() >= RowsWorthAThread,
        [&] { return RecordHashes(oldTable, SideColumns(fields, false)); });
    const std::vector<std::uint64_t> newHashes = RecordHashes(newTable, SideColumns(fields, true));
    const std::vector<std::uint64_t> oldHashes =
        oldDone.valid() ? oldDone.get() : RecordHashes(oldTable, SideColumns(fields, false));
    return CompareHashed(oldTable, oldHashes, newTable, newHashes, std::move(fields));
}

std::pair<TableComparison, TableComparison>
CompareWithBase(const TStringGrid& base, const TStringGrid& mine, const TStringGrid& theirs) {
    std::vector<FieldPair> mineFields = PairFields(base, mine);
    std::vector<FieldPair> theirsFields = PairFields(base, theirs);
    const std::vector<int> baseColumns = SideColumns(mineFields, false);
    const bool sameBaseColumns = baseColumns == SideColumns(theirsFields, false);
    const bool worthIt = base.RowCount() >= RowsWorthAThread;

    // THEIRS (and BASE again when THEIRS pairs other fields of it) on a second thread.
    struct TheirsHashes {
        std::vector<std::uint64_t> theirs;
        std::vector<std::uint64_t> base;
    };
    auto hashTheirs = [&] {
        TheirsHashes hashes{RecordHashes(theirs, SideColumns(theirsFields, true)), {}};
        if (!sameBaseColumns) {
            hashes.base = RecordHashes(base, SideColumns(theirsFields, false));
        }
        return hashes;
    };
    auto theirsHashed = MaybeOnAThread(worthIt, hashTheirs);
    const std::vector<std::uint64_t> baseHashes = RecordHashes(base, baseColumns);
    const std::vector<std::uint64_t> mineHashes = RecordHashes(mine, SideColumns(mineFields, true));
    const TheirsHashes theirsHashes = theirsHashed.valid() ? theirsHashed.get() : hashTheirs();
    const std::vector<std::uint64_t>& baseForTheirs =
        sameBaseColumns ? baseHashes : theirsHashes.base;

    auto theirsDone = MaybeOnAThread(worthIt, [&] {
        return CompareHashed(base, baseForTheirs, theirs, theirsHashes.theirs,
                             std::move(theirsFields));
    });
    TableComparison toMine =
        CompareHashed(base, baseHashes, mine, mineHashes, std::move(mineFields));
    TableComparison toTheirs = theirsDone.valid()
                                   ? theirsDone.get()
                                   : CompareHashed(base, baseForTheirs, theirs, theirsHashes.theirs,
                                                   std::move(theirsFields));
    return {std::move(toMine), std::move(toTheirs)};
}

std::size_t CountDifferingRecords(const TStringGrid& base, const TStringGrid& copy) {
    return CompareTables(base, copy).DifferingRecords();
}

} // namespace tabrix
