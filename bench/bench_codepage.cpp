// SPDX-License-Identifier: GPL-3.0-or-later
// A full table (50000 records of 20 fields) in Shift-JIS (932) beside the same table in
// Windows-1252, measured in the same run: open, export and import, each of the two pages
// an argument of the same benchmark (0: Windows-1252, 1: Shift-JIS). The Japanese table's
// cells hold as many bytes as the Western one's: 20 bytes, six characters of two bytes
// among them.

#include "BenchSupport.h"
#include "dbfile/AppInfoBlock.h"
#include "dbfile/DatabaseReader.h"
#include "dbfile/DatabaseWriter.h"
#include "exchange/Export.h"
#include "exchange/Import.h"
#include "platform/CodePage.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

using namespace tabrix;

namespace {

CodePage PageOf(const benchmark::State& state) {
    return state.range(0) == 0 ? CodePage() : *CodePage::Named("cp932");
}

// 東京都 (93 8C 8B 9E 93 73) in Shift-JIS, or six Latin-1 letters of Windows-1252.
std::string BenchCellText(CodePage page, int col, int row) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d %09d", col, row * 31 + col * 7);
    return (page.IsDefault() ? std::string("\xC4\xD6\xDC\xE4\xF6\xFC")
                             : std::string("\x93\x8C\x8B\x9E\x93\x73")) +
           digits;
}

struct PageFiles {
    std::string pdb, csv, utf8;
};

// The table of each page saved once per run as a database, a comma file and a UTF-8 file.
const PageFiles& Files(CodePage page) {
    static PageFiles files[2];
    PageFiles& f = files[page.IsDefault() ? 0 : 1];
    if (f.pdb.empty()) {
        const std::string base = BenchFolder() + "/codepage" + std::to_string(page.Number());
        TStringGrid grid;
        FillBenchTable(grid, 50000, 20, [&](std::string& text, int col, int row) {
            text = BenchCellText(page, col, row);
        });
        f = {base + ".pdb", base + ".CSV", base + "-utf8.csv"};
        SaveDatabaseFile(f.pdb, grid, "Table", 0, BuiltInAppInfoBlock());
        DelimitedTextOptions comma;
        comma.page = page;
        ExportDelimitedFile(f.csv, grid, comma, ExportBackup::None);
        DelimitedTextOptions utf8;
        utf8.format = ExchangeFormat::Rfc4180;
        utf8.page = page;
        ExportDelimitedFile(f.utf8, grid, utf8, ExportBackup::None);
    }
    return f;
}

void BM_CodePageOpen(benchmark::State& state) {
    const PageFiles& files = Files(PageOf(state));
    for (auto _ : state) {
        ReadableFile file;
        OpenDatabaseFile(files.pdb, file);
        const DatabaseImage image = ReadDatabaseFile(file);
        TDB db;
        AppInfoBlock appInfo;
        TStringGrid grid;
        LoadDatabase(image, files.pdb, db, appInfo, grid);
        benchmark::DoNotOptimize(grid.RowCount());
    }
}
BENCHMARK(BM_CodePageOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Export: the comma text writes the table's bytes; RFC 4180 converts every cell to UTF-8.
void BM_CodePageExport(benchmark::State& state) {
    const CodePage page = PageOf(state);
    TStringGrid grid;
    FillBenchTable(grid, 50000, 20, [&](std::string& text, int col, int row) {
        text = BenchCellText(page, col, row);
    });
    DelimitedTextOptions options;
    options.page = page;
    options.format = state.range(1) == 0 ? ExchangeFormat::Tabrix : ExchangeFormat::Rfc4180;
    const std::string out = BenchFolder() + "/codepage-export.csv";
    for (auto _ : state) {
        ExportDelimitedFile(out, grid, options, ExportBackup::None);
    }
}
BENCHMARK(BM_CodePageExport)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"page", "utf8"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Import: the comma text takes the bytes as they are; the UTF-8 file converts to the page.
void BM_CodePageImport(benchmark::State& state) {
    const CodePage page = PageOf(state);
    const PageFiles& files = Files(page);
    DelimitedTextOptions options;
    options.page = page;
    if (state.range(1) != 0) {
        options.format = ExchangeFormat::Rfc4180;
    }
    const std::string& path = state.range(1) == 0 ? files.csv : files.utf8;
    for (auto _ : state) {
        std::optional<ImportSource> source = OpenImportFile(path);
        TStringGrid grid;
        const ImportOutcome outcome = ReadDelimitedFile(*source, options, grid);
        benchmark::DoNotOptimize(outcome.kind);
    }
}
BENCHMARK(BM_CodePageImport)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"page", "utf8"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
