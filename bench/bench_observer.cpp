// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchSupport.h"
#include "app/Workspace.h"
#include "editing/BlockText.h"
#include "editing/commands/EditHistory.h"
#include "editing/commands/RowColumnOps.h"
#include "editing/commands/SortCommand.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace tabrix;

// Commands over a full-size table (50000 records, 20 fields) while an observer watches the
// table, as the window's model does. "told" counts what the table told the observer per
// command: a command over many rows is told once, not row by row. Compare the times with
// the same commands unwatched (BM_EditSortRows, BM_UndoSort, BM_EditDeleteRowAtTop).

namespace {

constexpr int Fields = 20;
constexpr int Records = 50000;

class CountingObserver : public TableObserver {
  public:
    long told = 0;

  private:
    void RowsAboutToBeInserted(int, int) override { ++told; }
    void RowsInserted() override { ++told; }
    void RowsAboutToBeRemoved(int, int) override { ++told; }
    void RowsRemoved() override { ++told; }
    void RowAboutToBeMoved(int, int) override { ++told; }
    void RowMoved() override { ++told; }
    void ColumnsAboutToBeInserted(int, int) override { ++told; }
    void ColumnsInserted() override { ++told; }
    void ColumnsAboutToBeRemoved(int, int) override { ++told; }
    void ColumnsRemoved() override { ++told; }
    void ColumnAboutToBeMoved(int, int) override { ++told; }
    void ColumnMoved() override { ++told; }
    void TableAboutToBeReset() override { ++told; }
    void TableReset() override { ++told; }
    void CellsChanged(const TableRange&) override { ++told; }
    void ColumnWidthsChanged() override { ++told; }
    void CurrentCellChanged() override { ++told; }
};

const TStringGrid& WordTable() {
    static const TStringGrid table = [] {
        TStringGrid grid;
        unsigned next = 2024;
        FillBenchTable(grid, Records, Fields, [&next](std::string& text, int, int) {
            next = next * 1103515245 + 12345;
            text = std::to_string(next % 1000000);
        });
        return grid;
    }();
    return table;
}

struct Watched {
    QuietPlatform quiet;
    Workspace ws{quiet.platform};
    CountingObserver observer;
    Watched() {
        ws.document.Grid() = WordTable();
        ws.document.Grid().SetObserver(&observer);
    }
    ~Watched() { ws.document.Grid().SetObserver(nullptr); }
    void Report(benchmark::State& state, long before) const {
        state.counters["told"] = benchmark::Counter(static_cast<double>(observer.told - before) /
                                                    static_cast<double>(state.iterations()));
    }
};

void BM_WatchedSortAndUndo(benchmark::State& state) {
    Watched w;
    w.ws.document.Grid().SetCol(1);
    long before = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.ws.document.Grid() = WordTable();
        w.ws.document.Grid().SetCol(1);
        w.ws.document.StartAfresh();
        before = w.observer.told;
        state.ResumeTiming();
        SortTable(w.ws, 1);
        Undo(w.ws);
    }
    // Told for the last sort and its undo.
    state.counters["told"] = benchmark::Counter(static_cast<double>(w.observer.told - before));
}
BENCHMARK(BM_WatchedSortAndUndo)->Unit(benchmark::kMillisecond);

void BM_WatchedDeleteRowAndUndo(benchmark::State& state) {
    Watched w;
    const long before = w.observer.told;
    for (auto _ : state) {
        w.ws.document.Grid().SetRow(1);
        DeleteRow(w.ws);
        Undo(w.ws);
    }
    w.Report(state, before);
}
BENCHMARK(BM_WatchedDeleteRowAndUndo)->Unit(benchmark::kMicrosecond);

// The Delete key over the whole table, and its undo.
void BM_WatchedClearAllAndUndo(benchmark::State& state) {
    Watched w;
    const long before = w.observer.told;
    for (auto _ : state) {
        DeleteBlock(w.ws, {1, 1, Fields, Records});
        Undo(w.ws);
    }
    w.Report(state, before);
}
BENCHMARK(BM_WatchedClearAllAndUndo)->Unit(benchmark::kMillisecond);

} // namespace
