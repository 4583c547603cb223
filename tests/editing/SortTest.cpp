// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/Sort.h"
#include "editing/commands/SortCommand.h"

#include "support/CaseNames.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <locale.h>
#include <optional>
#include <random>

using namespace tabrix;

namespace {

using Keys = std::vector<std::string>;

// Sorts a table whose first field holds `keys` and whose second field tags each record,
// with the cursor in the first field, and returns the first field from the top.
Keys SortedKeys(const Keys& keys, int direction, char separator = '.') {
    TestWorkspace t;
    // Set before SortTable runs, since the separator decides which keys are read as numbers and
    // which as texts.
    t.platform.decimalSeparator = separator;
    std::vector<std::vector<std::string>> rows{{"Key", "Tag"}};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The tag repeats the key, so a row whose two cells no longer match shows that a key was
        // moved without its record.
        rows.push_back({keys[i], "#" + keys[i]});
    }
    FillTable(t.ws, rows);
    t.ws.document.Grid().SetCol(1);
    SortTable(t.ws, direction);
    Keys sorted;
    for (int r = 1; r < t.ws.document.Grid().RowCount(); ++r) {
        sorted.emplace_back(t.ws.document.Grid().Cell(1, r));
        // EXPECT and not ASSERT, because an ASSERT returns without a value and so cannot stand in
        // a function that returns one.
        EXPECT_EQ(t.ws.document.Grid().Cell(2, r), "#" + sorted.back()) << "records keep together";
    }
    return sorted;
}

// The order test and the partition sort written out recursively, as a check that the
// work list of QuickSortRows takes the parts in the same order.
void RecursiveSort(std::vector<SortKey>& keys, int lo, int hi, int direction) {
    int i = lo;
    int j = hi;
    // A copy, not a reference: the swaps below may move another key into the middle position while
    // the scans still compare with the pivot.
    const SortKey pivot = keys[(lo + hi) / 2];
    // The loop also ends when i and j meet on one index. With the keys 3, 2, 1 the first swap
    // gives 1, 2, 3 and leaves i = j = 1, so the parts become 0 to 1 and 1 to 2.
    while (i < j) {
        while (SortLess(keys[i], pivot, direction)) {
            ++i;
        }
        while (SortLess(pivot, keys[j], direction)) {
            --j;
        }
        // With i equal to j the key is swapped with itself, which does no harm, and both indexes
        // step past it, so the scans end.
        if (i <= j) {
            std::swap(keys[i], keys[j]);
            ++i;
            --j;
        }
    }
    // The left part must be finished before the right one starts. If i and j have met, the shared
    // index belongs to both parts, and the right part has to begin with the key that the left part
    // put there.
    if (j > lo) {
        RecursiveSort(keys, lo, j, direction);
    }
    if (i < hi) {
        RecursiveSort(keys, i, hi, direction);
    }
}

// The row numbers tell records with equal keys apart, so comparing them compares the exact
// arrangement and not merely the key texts.
std::vector<int> RowsOf(const std::vector<SortKey>& keys) {
    std::vector<int> rows;
    for (const SortKey& key : keys) {
        rows.push_back(key.row);
    }
    return rows;
}

} // namespace

namespace {

struct OrderCase {
    const char* name;
    Keys keys;
    int direction;
    Keys expected;
    // Cases that name no separator use the point; the comma case sets its own.
    char separator = '.';
};

// The cyclic keys have no single right order, so these results pin the steps of the sort. From 2,
// 10, 1a the pivot is 10; both scans stop on it and nothing moves. From 2, 1a, 10 the pivot is 1a;
// the scans stop at the two ends and swap them, giving 10, 1a, 2, and the parts 10, 1a and 1a, 2
// then stay as they are. Changing the choice of the pivot or the scans would show up here.
const OrderCase OrderCases[] = {
    {"mixed ascending", {"10", "9", "100", "", "abc", "B"}, 1, {"", "9", "10", "100", "B", "abc"}},
    {"mixed descending",
     {"10", "9", "100", "", "abc", "B"},
     -1,
     {"abc", "B", "100", "10", "9", ""}},
    {"direction 0 is descending",
     {"10", "9", "100", "", "abc", "B"},
     0,
     {"abc", "B", "100", "10", "9", ""}},
    {"numbers before letters", {"b", "10", "9", "a", "2"}, 1, {"2", "9", "10", "a", "b"}},
    {"sign, decimals, exponent, blanks",
     {" 5", "4.5", "-1", "1e1", "x"},
     1,
     {"-1", "4.5", " 5", "1e1", "x"}},
    // Cyclic: 2 < 10 as numbers, 10 < 1a and 1a < 2 as texts.
    {"cyclic keys in one order", {"2", "10", "1a"}, 1, {"2", "10", "1a"}},
    {"cyclic keys in another order", {"2", "1a", "10"}, 1, {"10", "1a", "2"}},
    // With a comma locale 9,5 is a number and 9.5 a text.
    {"comma locale", {"9.5", "10", "9,5"}, 1, {"9,5", "10", "9.5"}, ','},
    // Bytes count unsigned; a prefix comes first.
    {"bytes unsigned, prefix first",
     {"\xE9", "z", "Z", "zz", "a"},
     1,
     {"Z", "a", "z", "zz", "\xE9"}},
    {"one record", {"only"}, 1, {"only"}},
};

class SortOrderOfKeys : public testing::TestWithParam<OrderCase> {};

} // namespace

TEST_P(SortOrderOfKeys, NumbersAsNumbersAndEverythingElseAsBytes) {
    const OrderCase& c = GetParam();
    EXPECT_EQ(SortedKeys(c.keys, c.direction, c.separator), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Sort, SortOrderOfKeys, testing::ValuesIn(OrderCases), ByCaseName{});

namespace {

// The parameter is the state of the modified flag before the sort.
class SortWithFlag : public testing::TestWithParam<bool> {};

} // namespace

TEST_P(SortWithFlag, LeavesNamesNumbersCursorAndModifiedAlone) {
    const bool modified = GetParam();
    TestWorkspace t;
    FillTable(t.ws, {{"N", "M"}, {"3", "c"}, {"1", "a"}, {"2", "b"}});
    TStringGrid& grid = t.ws.document.Grid();
    grid.SetCol(1);
    grid.SetRow(3);
    // The flag is set after the table is filled, so that its state does not depend on what filling
    // does to it.
    if (modified) {
        t.ws.document.MarkUnsaved();
    } else {
        t.ws.document.MarkSaved();
    }
    SortTable(t.ws, 1);
    EXPECT_EQ(TableCells(t.ws), (std::vector<std::vector<std::string>>{
                                    {"N", "M"}, {"1", "a"}, {"2", "b"}, {"3", "c"}}));
    for (int r = 1; r <= 3; ++r) {
        // The numbers belong to the rows and not to the records, so they still run 1, 2, 3 after
        // the records have changed places.
        EXPECT_EQ(grid.Cell(0, r), RecordNumberText(r));
    }
    EXPECT_EQ(grid.Col(), 1);
    // The record 2, b has moved from row 3 to row 2, but the cursor stays in row 3.
    EXPECT_EQ(grid.Row(), 3);
    // Sorting neither sets the flag nor clears it; both runs of this test are needed to show that.
    EXPECT_EQ(t.ws.document.Modified(), modified);
    EXPECT_FALSE(t.platform.hourglass);
    EXPECT_EQ(t.platform.hourglassChanges, 2);
    EXPECT_TRUE(t.platform.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Sort, SortWithFlag, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& paramInfo) {
                             return std::string(paramInfo.param ? "Modified" : "Unmodified");
                         });

namespace {

struct NumberCase {
    const char* text;
    char separator;
    // Empty if the text is not a number and is therefore sorted as text.
    std::optional<long double> value;
};

// Blanks around a number are allowed, but not tabs or blanks inside it. A value too small for the
// type becomes 0 and still counts as a number, while one too large is refused. With a mantissa of
// zero the size of the exponent does not matter, so 0e99999 is 0. The L suffix on the expected
// values is needed: 0.1 as a plain double is a different number from 0.1L.
const NumberCase NumberCases[] = {
    {" 5", '.', 5.0L},
    {"4.5", '.', 4.5L},
    {"-1", '.', -1.0L},
    {"+3", '.', 3.0L},
    {"1e1", '.', 10.0L},
    {"2E-1", '.', 0.2L},
    {"1e", '.', 1.0L}, // no exponent digits: exponent 0
    {"1E+", '.', 1.0L},
    {".", '.', 0.0L}, // a lone separator
    {"-.e3", '.', 0.0L},
    {"5.", '.', 5.0L},
    {".25", '.', 0.25L},
    {"  7  ", '.', 7.0L},
    {"1,5", ',', 1.5L},
    {"0.1", '.', 0.1L},
    {"12345678901234567890123", '.', 12345678901234567890123.0L},
    {"1e4932", '.', 1e4932L},
    {"1e-5000", '.', 0.0L}, // underflow still reads as a number
    {"0e99999", '.', 0.0L},
    {"", '.', std::nullopt},
    {"   ", '.', std::nullopt},
    {"-", '.', std::nullopt},
    {"e5", '.', std::nullopt},
    {"1,5", '.', std::nullopt},
    {"1.5", ',', std::nullopt},
    {"1 000", '.', std::nullopt},
    {"\t5", '.', std::nullopt},
    {"5\t", '.', std::nullopt},
    {"--1", '.', std::nullopt},
    {"0x10", '.', std::nullopt},
    {"inf", '.', std::nullopt},
    {"nan", '.', std::nullopt},
    {"1e5000", '.', std::nullopt}, // overflows extended precision
    {"1e99999999999999999999", '.', std::nullopt},
};

class SortNumber : public testing::TestWithParam<NumberCase> {};

} // namespace

TEST_P(SortNumber, ReadsInTheOneSyntax) {
    const NumberCase& c = GetParam();
    const std::optional<long double> value = ReadSortNumber(c.text, c.separator);
    // Must stop the test on a mismatch: the comparison below reads both values, and reading an
    // empty optional is undefined.
    ASSERT_EQ(value.has_value(), c.value.has_value());
    if (value) {
        // Compared exactly, without a tolerance, so an error in the last bit fails as well.
        EXPECT_EQ(*value, *c.value);
    }
}

INSTANTIATE_TEST_SUITE_P(Sort, SortNumber, testing::ValuesIn(NumberCases),
                         [](const testing::TestParamInfo<NumberCase>& paramInfo) {
                             // The text 1,5 occurs with both separators, and two cases of one
                             // suite may not have the same name, so the comma cases get a suffix.
                             return SpeltName(paramInfo.param.text) +
                                    (paramInfo.param.separator == ',' ? "_with_decimal_comma" : "");
                         });

TEST(Sort, ShortNumbersReadExactlyAsTheFullConversion) {
    // The quick path for short numbers must give the correctly rounded value too.
    const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    // A fixed seed gives the same 20000 texts in each run.
    std::mt19937 random(7);
    for (int n = 0; n < 20000; ++n) {
        std::string text = random() % 2 ? "-" : "";
        // Up to 11 digits on either side of the point, so the texts range from a lone separator to
        // 22 digits.
        const int intDigits = random() % 12;
        const int fracDigits = random() % 12;
        for (int d = 0; d < intDigits; ++d) {
            text += static_cast<char>('0' + random() % 10);
        }
        text += '.';
        for (int d = 0; d < fracDigits; ++d) {
            text += static_cast<char>('0' + random() % 10);
        }
        if (random() % 3 == 0) {
            // The remainder 0 to 60 is shifted to exponents from -30 to 30.
            text += "e" + std::to_string(static_cast<int>(random() % 61) - 30);
        }
        // If there are no digits before the point, a 0 is put in after the sign: "-.25" becomes
        // "-0.25" and "." becomes "0.". ReadSortNumber accepts a lone separator as 0, but
        // strtold_l needs at least one digit. The comparison with '-' gives 0 or 1 and so serves
        // as the length of the sign.
        const std::string full =
            (intDigits == 0 ? text.substr(0, text[0] == '-') + "0" + text.substr(text[0] == '-')
                            : text);
        const auto value = ReadSortNumber(text, '.');
        ASSERT_TRUE(value.has_value()) << text;
        EXPECT_EQ(*value, strtold_l(full.c_str(), nullptr, c)) << text;
    }
    freelocale(c);
}

TEST(Sort, WorkListTakesThePartsInTheRecursiveOrder) {
    // Small columns of mixed keys with many repeats, where the order depends on every step.
    const Keys pool = {"2", "10", "1a", "", "B", "b", " 3", "3", "1e0", "x"};
    std::mt19937 random(11);
    for (int run = 0; run < 2000; ++run) {
        const int count = 1 + static_cast<int>(random() % 40);
        std::vector<SortKey> keys;
        for (int i = 0; i < count; ++i) {
            // The index i is stored as the row, which marks where each key started and keeps
            // repeated keys distinguishable.
            keys.push_back(MakeSortKey(pool[random() % pool.size()], '.', i));
        }
        const int direction = run % 2 ? 1 : -1;
        // The copy is taken before either sort runs, so that both start from the same arrangement.
        std::vector<SortKey> expected = keys;
        RecursiveSort(expected, 0, count - 1, direction);
        QuickSortRows(keys, 0, count - 1, direction);
        // Keys such as 3 and " 3" tie, and 2, 10, 1a form a cycle, so the two sorts agree on all
        // rows only if they make the same moves.
        ASSERT_EQ(RowsOf(keys), RowsOf(expected)) << "run " << run;
    }
}

namespace {

// A table of `n` records whose first field holds an adversarial column (every middle pivot
// the largest key of its part) and whose second field tags each record.
void FillAdversarialTable(TStringGrid& grid, int n) {
    // One entry more than there are records, so that the indexes match the grid rows, which start
    // at 1; entry 0 is not used.
    std::vector<int> at(n + 1);
    std::vector<int> value(n + 1);
    for (int i = 1; i <= n; ++i) {
        at[i] = i;
    }
    for (int hi = n; hi >= 2; --hi) {
        const int middle = (1 + hi) / 2;
        value[at[middle]] = hi;
        std::swap(at[middle], at[hi]);
    }
    // The loop stops at hi = 2, so the one row still without a value gets the smallest key.
    value[at[1]] = 1;
    grid.SetColCount(3);
    grid.SetRowCount(n + 1);
    for (int r = 1; r <= n; ++r) {
        grid.SetCell(1, r, std::to_string(value[r]));
        grid.SetCell(2, r, "#" + std::to_string(r));
    }
}

std::vector<std::string> Column(const TStringGrid& grid, int c) {
    std::vector<std::string> cells;
    for (int r = 0; r < grid.RowCount(); ++r) {
        cells.emplace_back(grid.Cell(c, r));
    }
    return cells;
}

} // namespace

TEST(Sort, AdversarialOrderOfFiftyThousandRecordsFinishes) {
    // Every middle pivot is the largest key of its part: each pass splits off one record,
    // which the recursive form answers with 50000 nested calls.
    const int n = 50000;
    TestWorkspace t;
    TStringGrid& grid = t.ws.document.Grid();
    FillAdversarialTable(grid, n);
    grid.SetCol(1);
    SortTable(t.ws, 1);
    for (int r = 1; r <= n; ++r) {
        // The keys are the numbers 1 to n, each once, so in a sorted table row r holds r. ASSERT
        // stops at the first wrong row instead of reporting thousands.
        ASSERT_EQ(grid.Cell(1, r), std::to_string(r)) << r;
    }
}

TEST(SortProgress, IsPolledDuringALongSortWithoutChangingTheResult) {
    const Keys pool = {"2", "10", "1a", "", "B", "b", " 3", "3", "1e0", "x"};
    std::mt19937 random(5);
    std::vector<SortKey> keys;
    for (int i = 0; i < 20000; ++i) {
        keys.push_back(MakeSortKey(pool[random() % pool.size()], '.', i));
    }
    std::vector<SortKey> expected = keys;
    // The reference result comes from the same sort without a progress callback.
    QuickSortRows(expected, 0, 19999, 1);
    int polls = 0;
    int lastSettled = -1;
    // The callback returns true to go on. The sort itself returns true if it ran to its end, and
    // the settled count it reports must stay between 0 and the total.
    ASSERT_TRUE(QuickSortRows(keys, 0, 19999, 1, [&](int settled, int total) {
        EXPECT_EQ(total, 20000);
        EXPECT_GE(settled, 0);
        EXPECT_LE(settled, total);
        lastSettled = settled;
        ++polls;
        return true;
    }));
    EXPECT_EQ(RowsOf(keys), RowsOf(expected));
    EXPECT_GT(polls, 0);
    EXPECT_GT(lastSettled, 0);

    // A small table is sorted without a single poll.
    std::vector<SortKey> few(keys.begin(), keys.begin() + 100);
    // The callback fails the test as soon as it is called, so 100 keys have to be sorted without
    // reporting progress.
    EXPECT_TRUE(QuickSortRows(few, 0, 99, -1, [](int, int) -> bool {
        ADD_FAILURE() << "polled";
        return true;
    }));
}

TEST(SortProgress, CancelLeavesTheTableAsItWas) {
    TStringGrid grid;
    FillAdversarialTable(grid, 3000);
    grid.SetCol(1);
    grid.SetRow(7);
    const std::vector<std::string> keysBefore = Column(grid, 1);
    const std::vector<std::string> tagsBefore = Column(grid, 2);
    // Read after the table and the cursor are set up. Comparing it later shows more than the cell
    // texts do, which would also match if equal values had been written again.
    const std::uint64_t revision = grid.Revision();
    int polls = 0;
    // The callback answers true at polls 1 and 2 and false at poll 3. The empty result stands for
    // the cancelled sort, and the count of exactly 3 shows that the callback is not asked again
    // after it has said no.
    EXPECT_TRUE(SortRecords(grid, 1, 1, '.', [&](int, int) { return ++polls < 3; }).empty());
    EXPECT_EQ(polls, 3);
    EXPECT_EQ(Column(grid, 1), keysBefore);
    EXPECT_EQ(Column(grid, 2), tagsBefore);
    EXPECT_EQ(grid.Revision(), revision);

    // Run to its end, the same sort puts the keys in ascending order.
    EXPECT_FALSE(SortRecords(grid, 1, 1, '.', [](int, int) { return true; }).empty());
    for (int r = 1; r <= 3000; ++r) {
        ASSERT_EQ(grid.Cell(1, r), std::to_string(r)) << r;
    }
    // The cursor row is a place in the table here too and does not follow the record that was in
    // row 7.
    EXPECT_EQ(grid.Row(), 7);
}
