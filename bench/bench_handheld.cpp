// SPDX-License-Identifier: GPL-3.0-or-later
// The handheld round trip on the largest tables: the question Install asks before it writes
// (find the handheld's copy, read it and the base, compare them), and the merge of the
// handheld's copy into the open table as the GUI's "Merge first" makes it.
#include "BenchSupport.h"

#include "dbfile/DatabaseWriter.h"
#include "sync/HandheldChanges.h"
#include "sync/commands/HandheldMerge.h"

#include <filesystem>

namespace {

constexpr int Records = 50000;
constexpr int Fields = 20;

// A cell of the base table; `changed` records (every hundredth, 1 %) differ in one cell.
void BaseCell(std::string& text, int col, int row) {
    text = "r" + std::to_string(row) + "c" + std::to_string(col) + " some text";
}

struct RoundTripFiles {
    std::string folder = BenchFolder() + "/handheld";
    std::string basePath = folder + "/installed/parts.pdb";
    std::string copyPath = folder + "/backup/parts.pdb";
    TStringGrid base;
    TStringGrid theirs;
    TStringGrid mine;

    RoundTripFiles() {
        std::filesystem::create_directories(folder + "/installed");
        std::filesystem::create_directories(folder + "/backup");
        FillBenchTable(base, Records, Fields, BaseCell);
        // The handheld changed field 2 of every hundredth record, the desktop field 5 of
        // every hundredth record from the 50th on: 1 % of the records changed on each side,
        // none in conflict.
        FillBenchTable(theirs, Records, Fields, [](std::string& text, int col, int row) {
            BaseCell(text, col, row);
            if (row % 100 == 0 && col == 2) {
                text += " (handheld)";
            }
        });
        FillBenchTable(mine, Records, Fields, [](std::string& text, int col, int row) {
            BaseCell(text, col, row);
            if (row % 100 == 50 && col == 5) {
                text += " (desktop)";
            }
        });
        const AppInfoBlock appInfo = BuiltInAppInfoBlock();
        const SaveOptions plain{.keepBackup = false, .followLinks = false};
        SaveDatabaseFile(basePath, base, "parts", 0, appInfo, plain);
        SaveDatabaseFile(copyPath, theirs, "parts", 0, appInfo, plain);
        // The copy is newer than the base, as one fetched after the last install.
        std::filesystem::last_write_time(basePath, std::filesystem::last_write_time(copyPath) -
                                                       std::chrono::hours(1));
    }
};

const RoundTripFiles& Files() {
    static const RoundTripFiles files;
    return files;
}

void BM_InstallQuestion(benchmark::State& state) {
    const RoundTripFiles& files = Files();
    std::size_t records = 0;
    for (auto _ : state) {
        const HandheldCheck check = CheckHandheldCopy({files.folder + "/backup"}, "parts",
                                                      &files.mine, files.folder + "/installed", {});
        records = check.changes ? check.changes->records : 0;
        benchmark::DoNotOptimize(records);
    }
    if (records != Records / 100) {
        state.SkipWithError("the handheld's changes were not counted");
    }
}
BENCHMARK(BM_InstallQuestion)->Unit(benchmark::kMillisecond);

void BM_MergeHandheldCopy(benchmark::State& state) {
    const RoundTripFiles& files = Files();
    QuietPlatform platform;
    Workspace session(platform.platform);
    for (auto _ : state) {
        state.PauseTiming();
        session.document.Grid() = files.mine;
        session.document.StartAfresh();
        state.ResumeTiming();
        std::optional<HandheldMerge> merge =
            MergeHandheldCopy(session, files.copyPath, files.basePath);
        if (!merge || !merge->result.conflicts.empty()) {
            state.SkipWithError("the merge failed or found conflicts");
            break;
        }
    }
}
BENCHMARK(BM_MergeHandheldCopy)->Unit(benchmark::kMillisecond);

} // namespace
