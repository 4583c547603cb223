// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchSupport.h"
#include "editing/TableCompare.h"
#include "editing/TableMerge.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace tabrix;

// Comparing and merging two full-size tables (50000 records x 20 fields of 20-byte cells)
// of which 1 % of the records differ: what the comparison view shows (within 0.5 s) and
// what `tabrix diff` and `tabrix merge` do between reading their files and printing.

namespace {

constexpr int Fields = 20;
constexpr int Records = 50000;

// Built in steps: g++ 12 warns falsely (-Wrestrict) about "r" + std::string.
void BaseCell(std::string& text, int col, int row) {
    text = 'r';
    text += std::to_string(row);
    text += 'c';
    text += std::to_string(col);
    text += "-abcdefghijklm";
}

// Every 100th record changed, starting at `first`: one cell edited, or (every third of
// them) the record replaced by a new one.
TStringGrid Edited(int first, const char* mark) {
    TStringGrid table;
    FillBenchTable(table, Records, Fields, [&](std::string& text, int col, int row) {
        BaseCell(text, col, row);
        if (row % 100 == first) {
            if (row % 300 == first) {
                text = mark;
                text += "new";
                text += std::to_string(row);
                text += 'c';
                text += std::to_string(col);
            } else if (col == 1 + row % Fields) {
                text += mark;
            }
        }
    });
    return table;
}

const TStringGrid& BaseTable() {
    static const TStringGrid table = [] {
        TStringGrid grid;
        FillBenchTable(grid, Records, Fields, BaseCell);
        return grid;
    }();
    return table;
}

const TStringGrid& MineTable() {
    static const TStringGrid table = Edited(7, "M");
    return table;
}

const TStringGrid& TheirsTable() {
    static const TStringGrid table = Edited(57, "T");
    return table;
}

// The yardstick: one look at every cell of both tables, what any comparison must do.
void BM_CompareEveryCell(benchmark::State& state) {
    const TStringGrid& base = BaseTable();
    const TStringGrid& mine = MineTable();
    for (auto _ : state) {
        std::size_t equal = 0;
        for (int r = 1; r < base.RowCount(); ++r) {
            for (int c = 1; c < base.ColCount(); ++c) {
                equal += base.Cell(c, r) == mine.Cell(c, r) ? 1 : 0;
            }
        }
        benchmark::DoNotOptimize(equal);
    }
}
BENCHMARK(BM_CompareEveryCell)->Unit(benchmark::kMillisecond);

void BM_CompareTables(benchmark::State& state) {
    const TStringGrid& base = BaseTable();
    const TStringGrid& mine = MineTable();
    for (auto _ : state) {
        const TableComparison comparison = CompareTables(base, mine);
        benchmark::DoNotOptimize(comparison.records.data());
    }
    state.counters["differences"] =
        static_cast<double>(CompareTables(base, mine).DifferingRecords());
}
BENCHMARK(BM_CompareTables)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CompareWithBase(benchmark::State& state) {
    for (auto _ : state) {
        const auto compared = CompareWithBase(BaseTable(), MineTable(), TheirsTable());
        benchmark::DoNotOptimize(compared.first.records.data());
    }
}
BENCHMARK(BM_CompareWithBase)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MergeTables(benchmark::State& state) {
    const TStringGrid& base = BaseTable();
    const TStringGrid& mine = MineTable();
    const TStringGrid& theirs = TheirsTable();
    for (auto _ : state) {
        const MergeResult result = MergeTables(base, mine, theirs);
        benchmark::DoNotOptimize(result.table.RowCount());
    }
    state.counters["conflicts"] =
        static_cast<double>(MergeTables(base, mine, theirs).conflicts.size());
}
BENCHMARK(BM_MergeTables)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every record with one cell edited but every k-th: runs of k - 1 changed records between
// equal ones, the shape whose pairing must stay within a few comparisons per record. What
// the comparison view, Install's question and the handheld's merge meet in the window.
TStringGrid AllEditedBut(int every) {
    TStringGrid table;
    FillBenchTable(table, Records, Fields, [&](std::string& text, int col, int row) {
        BaseCell(text, col, row);
        if (row % every != 0 && col == 1 + row % Fields) {
            text += 'E';
        }
    });
    return table;
}

void BM_CompareLongRunsOfChanges(benchmark::State& state) {
    const TStringGrid& base = BaseTable();
    const TStringGrid edited = AllEditedBut(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const TableComparison comparison = CompareTables(base, edited);
        benchmark::DoNotOptimize(comparison.records.data());
    }
}
BENCHMARK(BM_CompareLongRunsOfChanges)
    ->Arg(2)
    ->Arg(64)
    ->Arg(512)
    ->Arg(1025)
    ->Arg(4096)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
