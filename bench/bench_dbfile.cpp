// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and saving database files, each beside a plain read or write of the same bytes
// in the same run:
//   Small: 50000 records x 20 fields of 20-byte cells (about 23 MB)
//   Large: 5000 records x 20 fields of 1000-byte cells (about 100 MB)
// The goals: an open within 3x of the plain read, a save within 2x of the plain write.
// "peak_rss_MB" is the process's peak so far; run one benchmark alone (--benchmark_filter)
// to see the peak that benchmark needs (the test files are made in a child process, so they
// do not count). "OpenClose" reports the resident memory (VmRSS) with the table open and
// after File > Close: the close gives the table's memory back.
#include "BenchSupport.h"
#include "app/commands/DocumentState.h"
#include "dbfile/DatabaseReader.h"
#include "dbfile/DatabaseWriter.h"
#include "dbfile/commands/OpenDatabase.h"
#include "dbfile/commands/SaveDatabase.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <string>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tabrix;

namespace {

// The date saved into the files.
constexpr TDateTime SaveDate = 45000.5;

struct BenchTable {
    std::string path;     // the table saved by SaveDatabase
    std::string copyPath; // where the benchmarks write
    std::size_t size = 0; // of the file
};

void Fill(Workspace& ws, int records, std::size_t cellBytes) {
    FillBenchTable(ws.document.Grid(), records, MaxFields,
                   [cellBytes](std::string& text, int c, int r) {
                       text.assign(cellBytes, static_cast<char>('a' + (r + c) % 26));
                   });
    ws.document.SetName("Bench");
}

std::string ReadWhole(const std::string& path) {
    std::string bytes;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        char chunk[1 << 16];
        std::size_t got;
        while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
            bytes.append(chunk, got);
        }
        std::fclose(file);
    }
    return bytes;
}

const BenchTable& Table(int records, std::size_t cellBytes) {
    static std::unique_ptr<BenchTable> tables[2];
    std::unique_ptr<BenchTable>& table = tables[cellBytes > 100 ? 1 : 0];
    if (!table) {
        const std::string stem = BenchFolder() + "/table-" + std::to_string(cellBytes);
        table = std::make_unique<BenchTable>();
        table->path = stem + ".pdb";
        table->copyPath = stem + "-copy.pdb";
        // Made in a child, so that building the table leaves no mark on this process's peak
        // memory.
        const pid_t child = ::fork();
        if (child == 0) {
            QuietPlatform quiet;
            quiet.now = SaveDate;
            Workspace ws(quiet.platform);
            Fill(ws, records, cellBytes);
            ::_exit(SaveDatabaseCopy(ws, table->path) ? 0 : 1);
        }
        int status = 0;
        struct stat info {};
        if (child < 0 || ::waitpid(child, &status, 0) != child || status != 0 ||
            ::stat(table->path.c_str(), &info) != 0) {
            std::abort();
        }
        table->size = static_cast<std::size_t>(info.st_size);
    }
    return *table;
}

void ReportPeakMemory(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void PlainRead(benchmark::State& state, int records, std::size_t cellBytes) {
    const BenchTable& table = Table(records, cellBytes);
    for (auto _ : state) {
        const int fd = ::open(table.path.c_str(), O_RDONLY | O_CLOEXEC);
        const std::size_t size = FileSize(fd);
        auto buffer = std::make_unique_for_overwrite<char[]>(size);
        ReadFully(fd, buffer.get(), size);
        ::close(fd);
        benchmark::DoNotOptimize(buffer.get());
    }
    SetBytesPerIteration(state, table.size);
    ReportPeakMemory(state);
}

// The same read into memory the process has never touched, as a fresh process reads: each
// new page costs a page fault (the allocator keeps the buffer above for the next round when
// it is small, and a warm read is then measured).
void PlainReadFresh(benchmark::State& state, int records, std::size_t cellBytes) {
    const BenchTable& table = Table(records, cellBytes);
    for (auto _ : state) {
        const int fd = ::open(table.path.c_str(), O_RDONLY | O_CLOEXEC);
        const std::size_t size = FileSize(fd);
        void* buffer =
            ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        ReadFully(fd, static_cast<char*>(buffer), size);
        ::close(fd);
        benchmark::DoNotOptimize(buffer);
        ::munmap(buffer, size);
    }
    SetBytesPerIteration(state, table.size);
}

void Open(benchmark::State& state, int records, std::size_t cellBytes) {
    const BenchTable& table = Table(records, cellBytes);
    QuietPlatform quiet;
    quiet.now = SaveDate;
    Workspace ws(quiet.platform);
    for (auto _ : state) {
        OpenDatabase(ws, table.path);
    }
    if (quiet.messages != 0 || ws.document.Grid().RowCount() != records + 1) {
        state.SkipWithError("the file did not open");
    }
    SetBytesPerIteration(state, table.size);
    ReportPeakMemory(state);
}

// The process's resident memory now, in MB (VmRSS of /proc/self/status).
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == "VmRSS:") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes / 1024.0;
        }
    }
    return 0;
}

void OpenClose(benchmark::State& state, int records, std::size_t cellBytes) {
    const BenchTable& table = Table(records, cellBytes);
    QuietPlatform quiet;
    quiet.now = SaveDate;
    Workspace ws(quiet.platform);
    const double before = ResidentMegabytes();
    double open = 0;
    double closed = 0;
    for (auto _ : state) {
        OpenDatabase(ws, table.path);
        state.PauseTiming();
        open = ResidentMegabytes();
        state.ResumeTiming();
        CloseDocument(ws);
        closed = ResidentMegabytes();
    }
    if (quiet.messages != 0) {
        state.SkipWithError("the file did not open");
    }
    state.counters["rss_before_MB"] = before;
    state.counters["rss_open_MB"] = open;
    state.counters["rss_closed_MB"] = closed;
}

void PlainWrite(benchmark::State& state, int records, std::size_t cellBytes) {
    const BenchTable& table = Table(records, cellBytes);
    const std::string bytes = ReadWhole(table.path);
    for (auto _ : state) {
        WritePlainFile(table.copyPath, bytes);
    }
    SetBytesPerIteration(state, table.size);
    ReportPeakMemory(state);
}

void Save(benchmark::State& state, int records, std::size_t cellBytes) {
    const BenchTable& table = Table(records, cellBytes);
    QuietPlatform quiet;
    quiet.now = SaveDate;
    Workspace ws(quiet.platform);
    OpenDatabase(ws, table.path);
    for (auto _ : state) {
        if (!SaveDatabaseCopy(ws, table.copyPath)) {
            state.SkipWithError("the save failed");
            break;
        }
    }
    SetBytesPerIteration(state, table.size);
    ReportPeakMemory(state);
}

constexpr int SmallRecords = 50000;
constexpr std::size_t SmallCell = 20;
constexpr int LargeRecords = 5000;
constexpr std::size_t LargeCell = 1000;

} // namespace

BENCHMARK_CAPTURE(PlainRead, Small, SmallRecords, SmallCell)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlainReadFresh, Small, SmallRecords, SmallCell)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Open, Small, SmallRecords, SmallCell)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenClose, Small, SmallRecords, SmallCell)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlainWrite, Small, SmallRecords, SmallCell)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Save, Small, SmallRecords, SmallCell)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlainRead, Large, LargeRecords, LargeCell)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlainReadFresh, Large, LargeRecords, LargeCell)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Open, Large, LargeRecords, LargeCell)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenClose, Large, LargeRecords, LargeCell)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlainWrite, Large, LargeRecords, LargeCell)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Save, Large, LargeRecords, LargeCell)->Unit(benchmark::kMillisecond);
