// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/TableCompare.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <unordered_map>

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

std::uint64_t Mix(std::uint64_t h, std::uint64_t value) {
    h ^= value + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}

// Gives every record of both tables a number, equal exactly for records equal in every
// paired field: a hash of the paired cells, checked against the first record of that hash.
class RecordNumbering {
  public:
    RecordNumbering(const TStringGrid& oldTable, const TStringGrid& newTable,
                    const std::vector<FieldPair>& fields)
        : oldTable_(oldTable), newTable_(newTable), fields_(fields) {
        const std::size_t total = static_cast<std::size_t>(std::max(oldTable.RowCount() - 1, 0)) +
                                  static_cast<std::size_t>(std::max(newTable.RowCount() - 1, 0));
        firstOfHash_.reserve(total);
        for (int r = 1; r < oldTable.RowCount(); ++r) {
            oldIds.push_back(Number(false, r));
        }
        for (int r = 1; r < newTable.RowCount(); ++r) {
            newIds.push_back(Number(true, r));
        }
    }

    std::vector<std::uint32_t> oldIds;
    std::vector<std::uint32_t> newIds;

  private:
    struct Representative {
        bool inNew = false;
        int row = 0;
        std::uint32_t id = 0;
    };

    std::string_view Cell(bool inNew, std::size_t field, int row) const {
        return inNew ? newTable_.Cell(fields_[field].newField, row)
                     : oldTable_.Cell(fields_[field].oldField, row);
    }

    bool SameRecord(bool inNewA, int rowA, bool inNewB, int rowB) const {
        for (std::size_t f = 0; f < fields_.size(); ++f) {
            if (Cell(inNewA, f, rowA) != Cell(inNewB, f, rowB)) {
                return false;
            }
        }
        return true;
    }

    std::uint32_t Number(bool inNew, int row) {
        std::uint64_t h = 0x51ed270b27d4a3f1ULL;
        for (std::size_t f = 0; f < fields_.size(); ++f) {
            const std::string_view text = Cell(inNew, f, row);
            h = Mix(h, std::hash<std::string_view>{}(text));
            h = Mix(h, text.size());
        }
        // A different record of the same hash (all but never) takes the next free hash.
        for (;;) {
            const auto [it, added] =
                firstOfHash_.try_emplace(h, Representative{inNew, row, nextId_});
            if (added) {
                return nextId_++;
            }
            if (SameRecord(it->second.inNew, it->second.row, inNew, row)) {
                return it->second.id;
            }
            ++h;
        }
    }

    const TStringGrid& oldTable_;
    const TStringGrid& newTable_;
    const std::vector<FieldPair>& fields_;
    std::unordered_map<std::uint64_t, Representative> firstOfHash_;
    std::uint32_t nextId_ = 0;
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
// order, reduced to the longest run increasing in a as well (patience sorting).
std::vector<IndexPair> UniqueAnchors(const std::vector<std::uint32_t>& a,
                                     const std::vector<std::uint32_t>& b, int aLo, int aHi, int bLo,
                                     int bHi, std::vector<int>& countA, std::vector<int>& countB,
                                     std::vector<int>& placeA) {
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

// Whether two records of a stretch between equal ones are one record changed: at least half
// of the paired fields, and at least one, hold the same text.
bool SameRecordChanged(const TStringGrid& oldTable, int oldRow, const TStringGrid& newTable,
                       int newRow, const std::vector<FieldPair>& fields) {
    std::size_t shared = 0;
    for (const FieldPair& pair : fields) {
        if (oldTable.Cell(pair.oldField, oldRow) == newTable.Cell(pair.newField, newRow)) {
            ++shared;
        }
    }
    return shared >= 1 && 2 * shared >= fields.size();
}

// Pairs the records of a stretch (old rows [oldLo, oldHi), new rows [newLo, newHi)) that are
// one record changed, in order: as many as possible where the stretch is small, otherwise
// each record with the nearest fitting one ahead.
std::vector<IndexPair> PairChangedRecords(const TStringGrid& oldTable, int oldLo, int oldHi,
                                          const TStringGrid& newTable, int newLo, int newHi,
                                          const std::vector<FieldPair>& fields) {
    std::vector<IndexPair> pairs;
    const int m = oldHi - oldLo;
    const int n = newHi - newLo;
    if (m <= 0 || n <= 0) {
        return pairs;
    }
    auto similar = [&](int o, int nw) {
        return SameRecordChanged(oldTable, o, newTable, nw, fields);
    };
    if (m == 1 && n == 1) {
        if (similar(oldLo, newLo)) {
            pairs.push_back({oldLo, newLo});
        }
        return pairs;
    }
    constexpr long long MaxTableCells = 1 << 20;
    if (static_cast<long long>(m) * n <= MaxTableCells) {
        // length[i][j]: the most pairs among old rows i... and new rows j...
        const std::size_t width = static_cast<std::size_t>(n) + 1;
        std::vector<std::uint16_t> length((static_cast<std::size_t>(m) + 1) * width, 0);
        std::vector<std::uint8_t> match(static_cast<std::size_t>(m) * static_cast<std::size_t>(n));
        auto cell = [&](int i, int j) -> std::uint16_t& {
            return length[static_cast<std::size_t>(i) * width + static_cast<std::size_t>(j)];
        };
        for (int i = m - 1; i >= 0; --i) {
            for (int j = n - 1; j >= 0; --j) {
                const bool fits = similar(oldLo + i, newLo + j);
                match[static_cast<std::size_t>(i) * static_cast<std::size_t>(n) +
                      static_cast<std::size_t>(j)] = fits ? 1 : 0;
                cell(i, j) = fits ? static_cast<std::uint16_t>(cell(i + 1, j + 1) + 1)
                                  : std::max(cell(i + 1, j), cell(i, j + 1));
            }
        }
        int i = 0;
        int j = 0;
        while (i < m && j < n) {
            if (match[static_cast<std::size_t>(i) * static_cast<std::size_t>(n) +
                      static_cast<std::size_t>(j)] != 0 &&
                cell(i, j) == cell(i + 1, j + 1) + 1) {
                pairs.push_back({oldLo + i, newLo + j});
                ++i;
                ++j;
            } else if (cell(i + 1, j) >= cell(i, j + 1)) {
                ++i;
            } else {
                ++j;
            }
        }
        return pairs;
    }
    constexpr int LookAhead = 16;
    int o = oldLo;
    int nw = newLo;
    while (o < oldHi && nw < newHi) {
        if (similar(o, nw)) {
            pairs.push_back({o, nw});
            ++o;
            ++nw;
            continue;
        }
        int step = 1;
        for (; step <= LookAhead; ++step) {
            if (nw + step < newHi && similar(o, nw + step)) {
                nw += step;
                break;
            }
            if (o + step < oldHi && similar(o + step, nw)) {
                o += step;
                break;
            }
        }
        if (step > LookAhead) {
            ++o;
            ++nw;
        }
    }
    return pairs;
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
        const std::vector<IndexPair> anchors =
            UniqueAnchors(a, b, s.aLo, s.aHi, s.bLo, s.bHi, countA, countB, placeA);
        if (anchors.empty()) {
            MyersAlign(a, b, s.aLo, s.aHi, s.bLo, s.bHi, pairs);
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

TableComparison CompareTables(const TStringGrid& oldTable, const TStringGrid& newTable) {
    TableComparison comparison;
    comparison.fields = PairFields(oldTable, newTable);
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

    const RecordNumbering numbering(oldTable, newTable, fields);
    std::vector<IndexPair> equal = AlignSequences(numbering.oldIds, numbering.newIds);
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
        const std::vector<IndexPair> changed =
            PairChangedRecords(oldTable, oldFrom, anchor.a, newTable, newFrom, anchor.b, fields);
        int o = oldFrom;
        int n = newFrom;
        auto flushTo = [&](int oldEnd, int newEnd) {
            for (; o < oldEnd; ++o) {
                comparison.records.push_back({RecordDifference::Kind::Removed, o, 0, {}});
            }
            for (; n < newEnd; ++n) {
                comparison.records.push_back({RecordDifference::Kind::Added, 0, n, {}});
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

std::size_t CountDifferingRecords(const TStringGrid& base, const TStringGrid& copy) {
    return CompareTables(base, copy).DifferingRecords();
}

} // namespace tabrix
