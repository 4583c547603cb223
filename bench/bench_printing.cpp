// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchSupport.h"
#include "app/Workspace.h"
#include "platform/Printer.h"
#include "printing/PrintTable.h"
#include "printing/commands/PrintCommand.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace tabrix;

namespace {

// A printer that measures every byte 10 units wide and draws nothing.
class FixedMetricPrinter : public Printer {
  public:
    // Total of bytes passed to TextOut. The benchmarks hand it to DoNotOptimize after their loops,
    // so the drawing calls have a visible result and cannot be dropped as dead work.
    std::int64_t drawn = 0;
    void SetTitle(std::string_view) override {}
    void BeginDoc() override {}
    void EndDoc() override {}
    void Abort() override {}
    int PageWidthMm() const override { return 200; }
    int PageHeightMm() const override { return 287; }
    void SetFontName(std::string_view) override {}
    void SetFontHeight(int) override {}
    void SetFontStyle(unsigned) override {}
    void SetFontColor(TColor) override {}
    void SetBrushColor(TColor) override {}
    // Walks the whole text on each call, so measuring costs time in proportion to its length. Zero
    // bytes add no width: "ab\0" measures 20.
    std::int64_t TextWidth(std::string_view text) override {
        std::int64_t width = 0;
        for (char c : text) {
            width += c == '\0' ? 0 : 10;
        }
        return width;
    }
    void TextOut(std::int64_t, std::int64_t, std::string_view text) override {
        drawn += static_cast<std::int64_t>(text.size());
    }
};

// Baseline: cutting one character at a time, measuring the text after every cut.
void BM_ClipCharacterByCharacter(benchmark::State& state) {
    // The usable width is 133 - 20 = 113 units, so 11 bytes (110) fit and 12 (120) do not. A
    // 1000-byte cell grows to 1001 with the '~' and loses 990 characters, ending as ten x's and
    // the '~'.
    FixedMetricPrinter printer;
    const std::string cell(static_cast<std::size_t>(state.range(0)), 'x');
    for (auto _ : state) {
        std::string text = cell;
        if (printer.TextWidth(text) > 133 - 20) {
            text += '~';
            // The size test keeps size() - 2 from wrapping below zero. If nothing fits, the loop
            // stops with the '~' alone.
            while (text.size() >= 2 && printer.TextWidth(text) > 133 - 20) {
                // Removes the character just before the '~', so the mark stays last.
                text.erase(text.size() - 2, 1);
            }
        }
        printer.TextOut(0, 0, text);
    }
    benchmark::DoNotOptimize(printer.drawn);
}
// Each cut measures the remaining text again, so the cost grows with the square of the length:
// 10000 bytes mean about 50 million bytes measured per iteration.
BENCHMARK(BM_ClipCharacterByCharacter)->Arg(1000)->Arg(10000);

// Uses the same x-filled cell and the same 133 as the baseline, so the 1000 and 10000 results of
// the two can be compared directly.
void BM_PrintCellText(benchmark::State& state) {
    FixedMetricPrinter printer;
    const std::string cell(static_cast<std::size_t>(state.range(0)), 'x');
    for (auto _ : state) {
        PrintCellText(printer, 320, 200, 133, cell);
    }
    benchmark::DoNotOptimize(printer.drawn);
}
BENCHMARK(BM_PrintCellText)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1 << 20);

// The largest table: 50000 records of 20 fields, each cell a little too wide.
class AlwaysConfirm : public PrintDialog {
  public:
    // Accepts at once, so the timed loop never waits for a user.
    bool Execute() override { return true; }
};

void FillLargestTable(TStringGrid& grid) {
    FillBenchTable(grid, MaxRecords, MaxFields, [](std::string& text, int c, int r) {
        // A column number stays below 31, so r * 31 + c gives each cell its own number. The
        // largest, 50000 * 31 + 20 = 1550020, fits easily in an int.
        text = "cell text " + std::to_string(r * 31 + c);
    });
}

// Baseline: measuring and drawing every cell once, with no layout or clipping.
void BM_MeasureEveryCell(benchmark::State& state) {
    QuietPlatform quiet;
    Workspace ws(quiet.platform);
    FillLargestTable(ws.document.Grid());
    FixedMetricPrinter printer;
    for (auto _ : state) {
        std::int64_t total = 0;
        // Both bounds are inclusive because row 0 and column 0 are measured too: 50001 x 21 cells
        // per iteration.
        for (int r = 0; r <= MaxRecords; ++r) {
            for (int c = 0; c <= MaxFields; ++c) {
                total += printer.TextWidth(ws.document.Grid().Cell(c, r));
                printer.TextOut(0, 0, ws.document.Grid().Cell(c, r));
            }
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_MeasureEveryCell)->Unit(benchmark::kMillisecond);

void BM_PrintLargestTable(benchmark::State& state) {
    QuietPlatform quiet;
    Workspace ws(quiet.platform);
    FillLargestTable(ws.document.Grid());
    FixedMetricPrinter printer;
    AlwaysConfirm dialog;
    // PrintTable receives only the workspace, so the printer and the dialog are set on the
    // platform before the loop starts.
    quiet.platform.printer = &printer;
    quiet.platform.printDialog = &dialog;
    for (auto _ : state) {
        PrintTable(ws);
    }
    benchmark::DoNotOptimize(printer.drawn);
}
BENCHMARK(BM_PrintLargestTable)->Unit(benchmark::kMillisecond);

} // namespace
