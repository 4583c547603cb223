// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchSupport.h"
#include "app/Workspace.h"
#include "editing/Find.h"
#include "editing/Replace.h"
#include "editing/Sort.h"
#include "editing/SortByFields.h"
#include "editing/commands/ReplaceCommand.h"
#include "editing/commands/RowColumnOps.h"
#include "editing/commands/SortByCommand.h"
#include "editing/commands/SortCommand.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using namespace tabrix;

// Row and column operations, sorting and Find on a full-size table (50000 records, 20
// fields). Compare each row operation with BM_EditCopyEveryCell and each sort with the
// std::sort run on the same column.

namespace {

constexpr int Fields = 20;
constexpr int Records = 50000;
constexpr int NumericCol = 1; // "12345.67", "-88", ...
constexpr int TextCol = 2;    // lower-case words
constexpr int MixedCol = 3;   // half numbers, half words

std::string Word(std::mt19937& random) {
    std::string word(5 + random() % 8, ' ');
    for (char& c : word) {
        c = static_cast<char>('a' + random() % 26);
    }
    return word;
}

std::string Number(std::mt19937& random) {
    std::string number = std::to_string(static_cast<int>(random() % 2000000) - 1000000);
    if (random() % 2) {
        // Appended in two steps: g++ 12 warns falsely (-Wrestrict) about "." + std::string.
        number += '.';
        number += std::to_string(random() % 100);
    }
    return number;
}

// The same table for every benchmark, built once.
const TStringGrid& FullTable() {
    static const TStringGrid table = [] {
        std::mt19937 random(2024);
        TStringGrid grid;
        FillBenchTable(grid, Records, Fields, [&random](std::string& text, int c, int) {
            const bool number = c == NumericCol || (c == MixedCol && random() % 2);
            text = number ? Number(random) : Word(random);
        });
        return grid;
    }();
    return table;
}

struct Bench {
    QuietPlatform quiet;
    Workspace ws{quiet.platform};
    Bench() { ws.document.Grid() = FullTable(); }
};

// Baseline: every data cell's text copied once.
void BM_EditCopyEveryCell(benchmark::State& state) {
    const TStringGrid& grid = FullTable();
    std::vector<std::string> copy(static_cast<std::size_t>(Records) * Fields);
    for (auto _ : state) {
        std::size_t i = 0;
        for (int r = 1; r <= Records; ++r) {
            for (int c = 1; c <= Fields; ++c) {
                copy[i++].assign(grid.Cell(c, r));
            }
        }
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_EditCopyEveryCell)->Unit(benchmark::kMicrosecond);

void BM_EditInsertRowAtTop(benchmark::State& state) {
    Bench b;
    b.ws.document.Grid().DeleteRow(Records); // room for one more
    for (auto _ : state) {
        b.ws.document.Grid().SetRow(1);
        InsertRow(b.ws);
        state.PauseTiming();
        b.ws.document.Grid().DeleteRow(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EditInsertRowAtTop)->Unit(benchmark::kMicrosecond);

void BM_EditDeleteRowAtTop(benchmark::State& state) {
    Bench b;
    for (auto _ : state) {
        b.ws.document.Grid().SetRow(1);
        DeleteRow(b.ws);
        state.PauseTiming();
        b.ws.document.Grid().InsertRow(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EditDeleteRowAtTop)->Unit(benchmark::kMicrosecond);

void BM_EditAppendColumn(benchmark::State& state) {
    Bench b;
    b.ws.document.Grid().SetColCount(Fields); // 19 fields: room for one more
    for (auto _ : state) {
        AppendColumn(b.ws);
        state.PauseTiming();
        b.ws.document.Grid().SetColCount(Fields);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EditAppendColumn)->Unit(benchmark::kMicrosecond);

void BM_EditDragRowBottomToTop(benchmark::State& state) {
    Bench b;
    for (auto _ : state) {
        MoveRecord(b.ws, Records, 1);
    }
}
BENCHMARK(BM_EditDragRowBottomToTop)->Unit(benchmark::kMicrosecond);

void BM_EditSortRows(benchmark::State& state) {
    Bench b;
    const int col = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        b.ws.document.Grid() = FullTable();
        b.ws.document.Grid().SetCol(col);
        state.ResumeTiming();
        SortTable(b.ws, 1);
    }
}
BENCHMARK(BM_EditSortRows)
    ->ArgName("col")
    ->Arg(NumericCol)
    ->Arg(TextCol)
    ->Arg(MixedCol)
    ->Unit(benchmark::kMillisecond);

std::vector<SortKey> ReadKeys(const TStringGrid& grid, int col) {
    std::vector<SortKey> keys(Records + 1);
    for (int r = 1; r <= Records; ++r) {
        keys[r] = MakeSortKey(grid.Cell(col, r), '.', r);
    }
    return keys;
}

// The partition sort alone, on keys read beforehand.
void BM_EditQuickSortKeys(benchmark::State& state) {
    const std::vector<SortKey> keys = ReadKeys(FullTable(), static_cast<int>(state.range(0)));
    std::vector<SortKey> work;
    for (auto _ : state) {
        state.PauseTiming();
        work = keys;
        state.ResumeTiming();
        QuickSortRows(work, 1, Records, 1);
    }
}
BENCHMARK(BM_EditQuickSortKeys)
    ->ArgName("col")
    ->Arg(NumericCol)
    ->Arg(TextCol)
    ->Arg(MixedCol)
    ->Unit(benchmark::kMillisecond);

// Baseline: std::sort on the same keys. Mixed keys are not a strict weak order, which
// std::sort needs, so numbers go before texts here; the other columns compare as SortLess.
void BM_EditStdSortKeys(benchmark::State& state) {
    const std::vector<SortKey> keys = ReadKeys(FullTable(), static_cast<int>(state.range(0)));
    std::vector<SortKey> work;
    const auto less = [](const SortKey& a, const SortKey& b) {
        if (a.isNumber != b.isNumber) {
            return a.isNumber;
        }
        return a.isNumber ? a.number < b.number : a.text < b.text;
    };
    for (auto _ : state) {
        state.PauseTiming();
        work = keys;
        state.ResumeTiming();
        std::sort(work.begin() + 1, work.end(), less);
    }
}
BENCHMARK(BM_EditStdSortKeys)
    ->ArgName("col")
    ->Arg(NumericCol)
    ->Arg(TextCol)
    ->Arg(MixedCol)
    ->Unit(benchmark::kMillisecond);

void BM_EditFindNotFound(benchmark::State& state) {
    Bench b;
    const FindCriteria criteria{"no such text", -1, false};
    for (auto _ : state) {
        b.ws.Find.FindInProgress = false;
        benchmark::DoNotOptimize(FindNext(b.ws.document.Grid(), b.ws.Find, criteria));
    }
}
BENCHMARK(BM_EditFindNotFound)->Unit(benchmark::kMillisecond);

// Edit > Replace, Replace All over every cell, recorded as one undo step. Argument 0
// replaces a letter in most cells (a new block for nearly every record), 1 a case-folded
// text that matches a few cells, 2 a text no cell holds.
void BM_EditReplaceAll(benchmark::State& state) {
    Bench b;
    const ReplaceCriteria cases[] = {
        {"e", "E", true, false},
        {"QX", "qx-", false, false},
        {"no such text", "x", false, false},
    };
    const ReplaceCriteria& criteria = cases[state.range(0)];
    const CellBlock all{1, 1, Fields, Records};
    for (auto _ : state) {
        state.PauseTiming();
        b.ws.document.Grid() = FullTable();
        b.ws.document.StartAfresh();
        state.ResumeTiming();
        benchmark::DoNotOptimize(ReplaceAll(b.ws, criteria, all, 0));
    }
}
BENCHMARK(BM_EditReplaceAll)->ArgName("case")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Tools > Sort by... on one field (words, as text) or two (the mixed column as numbers,
// then the words descending): keys read, stable sort, records moved, undo step recorded.
const std::vector<SortField>& SortByCase(std::int64_t index) {
    static const std::vector<SortField> cases[] = {
        {{TextCol, false, SortKind::Text}},
        {{MixedCol, false, SortKind::Number}, {TextCol, true, SortKind::Text}},
    };
    return cases[index];
}

void BM_EditSortByFields(benchmark::State& state) {
    Bench b;
    const std::vector<SortField>& fields = SortByCase(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        b.ws.document.Grid() = FullTable();
        b.ws.document.StartAfresh();
        state.ResumeTiming();
        benchmark::DoNotOptimize(SortByFields(b.ws, fields));
    }
}
BENCHMARK(BM_EditSortByFields)->ArgName("fields")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Baseline: std::stable_sort of the record indices on the same keys, read beforehand.
void BM_EditStableSortPreReadKeys(benchmark::State& state) {
    const std::vector<SortField>& fields = SortByCase(state.range(0));
    const TStringGrid& grid = FullTable();
    std::vector<std::vector<FieldKey>> keys(fields.size(), std::vector<FieldKey>(Records));
    for (std::size_t f = 0; f < fields.size(); ++f) {
        for (int r = 1; r <= Records; ++r) {
            keys[f][r - 1] = MakeFieldKey(grid.Cell(fields[f].col, r), fields[f].kind, '.',
                                          DateOrder::DayMonthYear);
        }
    }
    std::vector<int> items(Records);
    const auto less = [&](int a, int b) {
        for (std::size_t f = 0; f < fields.size(); ++f) {
            if (FieldLess(keys[f][a], keys[f][b], fields[f])) {
                return true;
            }
            if (FieldLess(keys[f][b], keys[f][a], fields[f])) {
                return false;
            }
        }
        return false;
    };
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < Records; ++i) {
            items[i] = i;
        }
        state.ResumeTiming();
        std::stable_sort(items.begin(), items.end(), less);
        benchmark::DoNotOptimize(items.data());
    }
}
BENCHMARK(BM_EditStableSortPreReadKeys)
    ->ArgName("fields")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
