// SPDX-License-Identifier: GPL-3.0-or-later
// Import and export of a full table (a header and 50000 records of 20 fields, about 23 MB),
// each beside a plain read or write of the same bytes in the same run.

#include "BenchSupport.h"
#include "app/Workspace.h"
#include "exchange/Export.h"
#include "exchange/Import.h"
#include "exchange/commands/ExportCommand.h"
#include "exchange/commands/ImportCommand.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <string>
#include <unistd.h>

using namespace tabrix;

namespace {

// The comma file of the full table, written once per run.
struct FullTableFile {
    std::string folder = BenchFolder();
    std::string csv = folder + "/table.CSV";
    std::string bytes;

    FullTableFile() {
        bytes.reserve(24 << 20);
        char cell[32];
        for (int r = 0; r <= 50000; ++r) {
            for (int c = 1; c <= 20; ++c) {
                // 20 characters a cell, like a short name or a phone number.
                std::snprintf(cell, sizeof cell, "R%05d C%02d %08d", r, c, r * 31 + c * 7);
                bytes += c > 1 ? ",\"" : "\"";
                bytes += cell;
                bytes += '"';
            }
            bytes += "\r\n";
        }
        std::ofstream(csv, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    }
};

FullTableFile& Data() {
    static FullTableFile data;
    return data;
}

std::int64_t ProcStatusKb(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == key) {
            std::int64_t kb = 0;
            status >> kb;
            return kb;
        }
    }
    return -1;
}

void BM_ImportPeakMemory(benchmark::State& state);
BENCHMARK(BM_ImportPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadFileBaseline(benchmark::State& state) {
    const FullTableFile& data = Data();
    for (auto _ : state) {
        const int fd = ::open(data.csv.c_str(), O_RDONLY);
        std::string bytes(FileSize(fd), '\0');
        ReadFully(fd, bytes.data(), bytes.size());
        ::close(fd);
        benchmark::DoNotOptimize(bytes.data());
    }
    SetBytesPerIteration(state, data.bytes.size());
}
BENCHMARK(BM_ReadFileBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

// Imports over the table the previous import left, as a user importing again does: the
// memory of the old table serves the new one. (Memory the process has never touched costs a
// page fault on first use, which is all the more expensive on a virtual machine; the plain
// read above reuses its buffer in the same way.)
void BM_ImportDelimitedText(benchmark::State& state) {
    const FullTableFile& data = Data();
    QuietPlatform platform;
    platform.dialogPath = data.csv;
    Workspace ws(platform.platform);
    ImportDelimitedText(ws);
    for (auto _ : state) {
        ImportDelimitedText(ws);
    }
    if (platform.messages != 0 || ws.document.Grid().RowCount() != 50001) {
        state.SkipWithError("the import failed");
    }
    SetBytesPerIteration(state, data.bytes.size());
}
BENCHMARK(BM_ImportDelimitedText)->Unit(benchmark::kMillisecond)->UseRealTime();

// The peak memory of an import into an empty table, beside the file and the table it leaves
// (the blocks of its rows), from the growth of the resident size.
void BM_ImportPeakMemory(benchmark::State& state) {
    const FullTableFile& data = Data();
    QuietPlatform platform;
    platform.dialogPath = data.csv;
    for (auto _ : state) {
        state.PauseTiming();
        Workspace ws(platform.platform);
        // Memory freed earlier but kept by the allocator would serve the import without
        // showing in the resident size; hand it back first.
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5"; // restarts the peak count
        const std::int64_t before = ProcStatusKb("VmRSS:");
        state.ResumeTiming();
        ImportDelimitedText(ws);
        state.PauseTiming();
        const std::int64_t peak = ProcStatusKb("VmHWM:");
        if (before < 0 || peak < before) {
            state.SkipWithError("no peak memory figures");
            break;
        }
        double table = 0;
        for (int r = 0; r < ws.document.Grid().RowCount(); ++r) {
            table += double(ws.document.Grid().RowCells(r).ByteSize() + sizeof(PackedRow));
        }
        const double file = double(data.bytes.size());
        const double extra = double(peak - before) * 1024.0;
        state.counters["file_MB"] = file / 1e6;
        state.counters["table_MB"] = table / 1e6;
        state.counters["peak_MB"] = extra / 1e6;
        state.counters["peak_minus_table_per_file"] = (extra - table) / file;
        state.ResumeTiming();
    }
}

void BM_WriteFileBaseline(benchmark::State& state) {
    const FullTableFile& data = Data();
    const std::string out = data.folder + "/plain.CSV";
    for (auto _ : state) {
        WritePlainFile(out, data.bytes);
    }
    SetBytesPerIteration(state, data.bytes.size());
}
BENCHMARK(BM_WriteFileBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExportDelimitedText(benchmark::State& state) {
    const FullTableFile& data = Data();
    QuietPlatform platform;
    Workspace ws(platform.platform);
    platform.dialogPath = data.csv;
    ImportDelimitedText(ws);
    platform.dialogPath = data.folder + "/export.CSV";
    for (auto _ : state) {
        ExportDelimitedText(ws); // includes moving the previous file to its backup name
    }
    if (platform.messages != 0 ||
        std::filesystem::file_size(platform.dialogPath) != data.bytes.size()) {
        state.SkipWithError("the export failed");
    }
    SetBytesPerIteration(state, data.bytes.size());
}
BENCHMARK(BM_ExportDelimitedText)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
