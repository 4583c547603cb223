// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchSupport.h"
#include "editing/RecordFilter.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

using namespace tabrix;

// The filter over a full-size table (50000 records x 20 fields of 5-12 letter words): what
// each key typed into the filter bar costs. The first key looks at every cell; each key
// after it only at the records the previous text showed.

namespace {

const TStringGrid& WordTable() {
    static const TStringGrid table = [] {
        std::mt19937 random(2026);
        TStringGrid grid;
        FillBenchTable(grid, 50000, 20, [&random](std::string& text, int, int) {
            text.assign(5 + random() % 8, ' ');
            for (char& c : text) {
                c = static_cast<char>('a' + random() % 26);
            }
        });
        return grid;
    }();
    return table;
}

// A text no cell holds: every cell of every record is looked at.
void BM_FilterAllFieldsNoMatch(benchmark::State& state) {
    const TStringGrid& grid = WordTable();
    const RecordFilter filter{0, "QXZQ"};
    for (auto _ : state) {
        benchmark::DoNotOptimize(FilterRecords(grid, filter));
    }
}
BENCHMARK(BM_FilterAllFieldsNoMatch)->Unit(benchmark::kMillisecond);

// The first key: one letter, which most records hold somewhere.
void BM_FilterFirstKey(benchmark::State& state) {
    const TStringGrid& grid = WordTable();
    const RecordFilter filter{0, "K"};
    for (auto _ : state) {
        benchmark::DoNotOptimize(FilterRecords(grid, filter));
    }
}
BENCHMARK(BM_FilterFirstKey)->Unit(benchmark::kMillisecond);

// The second key, looking only at what the first one showed.
void BM_FilterNextKey(benchmark::State& state) {
    const TStringGrid& grid = WordTable();
    const std::vector<int> shown = FilterRecords(grid, {0, "k"});
    const RecordFilter filter{0, "kq"};
    for (auto _ : state) {
        benchmark::DoNotOptimize(FilterRecords(grid, filter, &shown));
    }
    state.counters["shown"] = static_cast<double>(shown.size());
}
BENCHMARK(BM_FilterNextKey)->Unit(benchmark::kMillisecond);

// One field only.
void BM_FilterOneField(benchmark::State& state) {
    const TStringGrid& grid = WordTable();
    const RecordFilter filter{7, "abc"};
    for (auto _ : state) {
        benchmark::DoNotOptimize(FilterRecords(grid, filter));
    }
}
BENCHMARK(BM_FilterOneField)->Unit(benchmark::kMillisecond);

} // namespace
