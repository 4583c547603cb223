// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchSupport.h"
#include "app/Workspace.h"
#include "editing/BlockText.h"
#include "editing/SortOrder.h"
#include "editing/UndoSteps.h"
#include "editing/commands/RowColumnOps.h"
#include "editing/commands/SortCommand.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

using namespace tabrix;

// Undo against the operation it takes back, on a full-size table (50000 records, 20
// fields): compare BM_UndoSort with BM_UndoSortOperation and BM_UndoDeleteColumn with
// BM_UndoDeleteColumnOperation of the same run. And a 1000 x 20 block pasted, and undone.

namespace {

// The benchmarks come in pairs, one timing an operation and the other timing only its undo. Each
// starts from a Bench, which holds its own copy of one shared table. The operation benchmarks put
// the table back while the clock is paused; the undo benchmarks make the change once, push the
// matching step, and then alternate a timed Undo with an untimed Redo. The step pushed must
// describe the change already made to the grid, since Undo works from it alone.
constexpr int Fields = 20;
constexpr int Records = 50000;

const TStringGrid& UndoTable() {
    static const TStringGrid table = [] {
        // The fixed seed gives the same table in every run, so times from different runs can be
        // compared.
        std::mt19937 random(17);
        TStringGrid grid;
        FillBenchTable(grid, Records, Fields, [&random](std::string& text, int c, int) {
            // Column 1 holds whole numbers from -1000000 to 999999, the others words of 5 to 12
            // lower-case letters. The sort benchmarks therefore meet numbers with col 1 and text
            // with col 2.
            if (c == 1) {
                text = std::to_string(static_cast<int>(random() % 2000000) - 1000000);
                return;
            }
            text.assign(5 + random() % 8, ' ');
            for (char& ch : text) {
                ch = static_cast<char>('a' + random() % 26);
            }
        });
        return grid;
    }();
    return table;
}

// Members are initialised in the order they are declared, so target has to stay below ws and
// databaseName, from which it is built. The table is copied in, which leaves the shared one
// untouched for the next benchmark.
struct Bench {
    QuietPlatform quiet;
    Workspace ws{quiet.platform};
    UndoHistory history;
    std::string databaseName;
    UndoTarget target{ws.document.Grid(), databaseName};
    Bench() { ws.document.Grid() = UndoTable(); }
};

// The sort as the Tools menu runs it, on column `col` (it returns the order that undoes it).
void BM_UndoSortOperation(benchmark::State& state) {
    Bench b;
    const int col = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        // The previous iteration left the rows sorted, so the unsorted table is copied back first;
        // otherwise later iterations would time sorting rows already in order.
        b.ws.document.Grid() = UndoTable();
        b.ws.document.Grid().SetCol(col);
        state.ResumeTiming();
        SortTable(b.ws, 1);
    }
}
BENCHMARK(BM_UndoSortOperation)->ArgName("col")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_UndoSort(benchmark::State& state) {
    Bench b;
    const int col = static_cast<int>(state.range(0));
    TStringGrid& grid = b.ws.document.Grid();
    std::vector<int> order = SortedRowOrder(grid, col, 1, '.');
    // The order is applied to the grid before it is moved into the step, as the vector can't be
    // relied on after the move.
    ApplyRowOrder(grid, order);
    b.history.Push(RowOrderStep("Sort normal", std::move(order), {col, 1}, {col, 1}));
    for (auto _ : state) {
        b.history.Undo(b.target);
        state.PauseTiming();
        // Redo sorts the table again, so the next Undo has the same work to do.
        b.history.Redo(b.target);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UndoSort)->ArgName("col")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Delete Column as the Tools menu runs it, on the first field.
void BM_UndoDeleteColumnOperation(benchmark::State& state) {
    Bench b;
    for (auto _ : state) {
        state.PauseTiming();
        // Without a fresh copy each iteration would delete one more of the 20 columns.
        b.ws.document.Grid() = UndoTable();
        b.ws.document.Grid().SetCol(1);
        state.ResumeTiming();
        DeleteColumn(b.ws);
    }
}
BENCHMARK(BM_UndoDeleteColumnOperation)->Unit(benchmark::kMillisecond);

void BM_UndoDeleteColumn(benchmark::State& state) {
    Bench b;
    TStringGrid& grid = b.ws.document.Grid();
    grid.SetCol(1);
    // The cells have to be kept before the deletion, because the undo step needs them to fill the
    // column again.
    ColumnCells cells = KeepColumn(grid, 1);
    grid.DeleteColumn(1);
    b.history.Push(ColumnDeletedStep("Delete Column", std::move(cells), {1, 1}, {1, 1}));
    for (auto _ : state) {
        b.history.Undo(b.target);
        state.PauseTiming();
        b.history.Redo(b.target);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UndoDeleteColumn)->Unit(benchmark::kMillisecond);

// A 1000-line, 20-field clipboard text, as a spreadsheet puts it there.
std::string BlockOf1000Lines() {
    std::string text;
    for (int r = 0; r < 1000; ++r) {
        for (int c = 0; c < Fields; ++c) {
            text += "cell " + std::to_string(r) + "." + std::to_string(c);
            // A tab follows each field but the last, which gets the line end: with 20 fields, c =
            // 18 adds a tab and c = 19 a newline.
            text += c + 1 < Fields ? '\t' : '\n';
        }
    }
    return text;
}

void BM_UndoBlockPaste1000x20(benchmark::State& state) {
    Bench b;
    const std::string text = BlockOf1000Lines();
    TStringGrid& grid = b.ws.document.Grid();
    for (auto _ : state) {
        state.PauseTiming();
        b.history.Clear();
        b.history.Push(nullptr);
        state.ResumeTiming();
        // The timed part covers the whole paste: parsing, planning, recording and writing. The
        // block goes in at column 1, row 20000; its 1000 lines reach row 20999, well inside the
        // 50000 records.
        const BlockLines lines = ParseBlockText(text);
        const BlockPastePlan plan = PlanBlockPaste(grid, lines, 1, 20000);
        // The recorder is set up for the rows from 20000 to the plan's last row before the paste
        // overwrites them, and Finish makes the undo step once the new cells are in.
        TableChangeRecorder recorder(grid, 20000, plan.lastRow);
        PasteBlock(grid, lines, 1, 20000, plan);
        b.history.Push(recorder.Finish(grid, "Paste"));
        state.PauseTiming();
        // Taking the paste back off the clock gives the next iteration the original cells to
        // overwrite.
        b.history.Undo(b.target);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UndoBlockPaste1000x20)->Unit(benchmark::kMicrosecond);

void BM_UndoUndoBlockPaste1000x20(benchmark::State& state) {
    Bench b;
    // Parsing, planning and the paste itself happen once before the loop, so only the Undo of the
    // recorded step is timed.
    const BlockLines lines = ParseBlockText(BlockOf1000Lines());
    TStringGrid& grid = b.ws.document.Grid();
    const BlockPastePlan plan = PlanBlockPaste(grid, lines, 1, 20000);
    TableChangeRecorder recorder(grid, 20000, plan.lastRow);
    PasteBlock(grid, lines, 1, 20000, plan);
    b.history.Push(recorder.Finish(grid, "Paste"));
    for (auto _ : state) {
        b.history.Undo(b.target);
        state.PauseTiming();
        b.history.Redo(b.target);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UndoUndoBlockPaste1000x20)->Unit(benchmark::kMicrosecond);

} // namespace
