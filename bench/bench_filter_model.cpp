// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchSupport.h"
#include "app/Workspace.h"
#include "app/ui/StringGridModel.h"
#include "app/ui/StringGridView.h"
#include "editing/commands/EditHistory.h"
#include "platform/NullPlatform.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

using namespace tabrix;

// A key typed into the filter bar over a full-size table (50000 records x 20 fields of 5-12
// letter words), as the window answers it: the filter runs, and the model and the grid view
// over it take the rows shown.

namespace {

struct FilteredWindow {
    FilteredWindow() {
        static int argc = 1;
        static char name[] = "tabrix_bench";
        static char* argv[] = {name, nullptr};
        if (QApplication::instance() == nullptr) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            app = std::make_unique<QApplication>(argc, argv);
        }
        std::mt19937 random(2026);
        FillBenchTable(ws.document.Grid(), 50000, 20, [&random](std::string& text, int, int) {
            text.assign(5 + random() % 8, ' ');
            for (char& c : text) {
                c = static_cast<char>('a' + random() % 26);
            }
        });
        view = std::make_unique<StringGridView>(ws);
        view->resize(800, 600);
        view->show();
        QApplication::processEvents();
    }

    NullPlatform platform;
    Workspace ws{platform.platform};
    std::unique_ptr<QApplication> app;
    std::unique_ptr<StringGridView> view;
};

FilteredWindow& Window() {
    static FilteredWindow window;
    return window;
}

// The first key: every record looked at.
void BM_FilterModelFirstKey(benchmark::State& state) {
    FilteredWindow& w = Window();
    StringGridModel& model = *w.view->Model();
    int shown = 0;
    for (auto _ : state) {
        model.SetFilter({0, "k"});
        state.PauseTiming();
        shown = model.rowCount();
        model.ClearFilter();
        state.ResumeTiming();
    }
    state.counters["shown"] = shown;
}
BENCHMARK(BM_FilterModelFirstKey)->Unit(benchmark::kMillisecond);

// The second key: only the records the first one showed.
void BM_FilterModelNextKey(benchmark::State& state) {
    FilteredWindow& w = Window();
    StringGridModel& model = *w.view->Model();
    for (auto _ : state) {
        state.PauseTiming();
        model.SetFilter({0, "k"});
        state.ResumeTiming();
        model.SetFilter({0, "kq"});
    }
    state.counters["shown"] = static_cast<double>(model.rowCount());
    model.ClearFilter();
}
BENCHMARK(BM_FilterModelNextKey)->Unit(benchmark::kMillisecond);

// A key taken back (Backspace): every record looked at again.
void BM_FilterModelWiden(benchmark::State& state) {
    FilteredWindow& w = Window();
    StringGridModel& model = *w.view->Model();
    for (auto _ : state) {
        state.PauseTiming();
        model.SetFilter({0, "kq"});
        state.ResumeTiming();
        model.SetFilter({0, "k"});
    }
    model.ClearFilter();
}
BENCHMARK(BM_FilterModelWiden)->Unit(benchmark::kMillisecond);

// Esc: every record shown again.
void BM_FilterModelClear(benchmark::State& state) {
    FilteredWindow& w = Window();
    StringGridModel& model = *w.view->Model();
    for (auto _ : state) {
        state.PauseTiming();
        model.SetFilter({0, "k"});
        state.ResumeTiming();
        model.ClearFilter();
    }
}
BENCHMARK(BM_FilterModelClear)->Unit(benchmark::kMillisecond);

// Undo and Redo of one typed cell: under a filter each applies it again to the whole table
// (BM_UndoRedoFiltered); the same without a filter is the yardstick.
void UndoRedo(benchmark::State& state, bool filtered) {
    FilteredWindow& w = Window();
    StringGridModel& model = *w.view->Model();
    if (filtered) {
        model.SetFilter({0, "k"});
    }
    {
        RecordedChange change(w.ws, {1}, "Edit Cell");
        w.ws.document.Grid().SetCell(1, 1, "typed");
        change.Finish();
    }
    for (auto _ : state) {
        Undo(w.ws);
        Redo(w.ws);
    }
    state.counters["shown"] = static_cast<double>(model.rowCount());
    Undo(w.ws);
    model.ClearFilter();
}
void BM_UndoRedoUnfiltered(benchmark::State& state) {
    UndoRedo(state, false);
}
BENCHMARK(BM_UndoRedoUnfiltered)->Unit(benchmark::kMillisecond);
void BM_UndoRedoFiltered(benchmark::State& state) {
    UndoRedo(state, true);
}
BENCHMARK(BM_UndoRedoFiltered)->Unit(benchmark::kMillisecond);

} // namespace
