// SPDX-License-Identifier: GPL-3.0-or-later
// Tabrix-PC's own HotSync on the largest table, over the loopback against the tests'
// simulated handheld: a fetch of a 50000-record table (into the handheld folder, read back
// by the reader) and its install from the queue. Beside them the yardstick of the same run:
// the same bytes sent once over a loopback connection. The counters say how many records
// a second went across and what share of the processor time the simulated handheld took,
// so that the desktop's part can be told from the stand-in's.
#include "BenchSupport.h"

#include "dbfile/DatabaseWriter.h"
#include "platform/File.h"
#include "sync/hotsync/HotSyncSession.h"
#include "sync/hotsync/NetSyncChannel.h"

#include "support/SimulatedHandheld.h"

#include <ctime>
#include <filesystem>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Each benchmark takes its table from one shared HotSyncFiles, built on first use and only read
// afterwards. Fetch and install both go through Sync, which opens a listener, lets the simulated
// handheld connect, runs the plan on the accepted connection and joins the handheld before
// returning. Sync adds up the desktop's processor seconds, the device supplies its own, and Report
// turns both sums into counters. The loopback copy uses the same file bytes but no HotSync code,
// so its rate is a bound to compare the others with.
constexpr int Records = 50000;
constexpr int Fields = 20;

// Counts processor time of the calling thread only, so time spent blocked on the socket adds
// nothing. Two readings can be subtracted only when the same thread took both. A reading of 2 s
// and 500000000 ns gives 2.5.
double ThreadSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The table is written once as a file and read back whole: the install queues the file, while the
// fetch and the yardstick work from the bytes.
struct HotSyncFiles {
    std::string folder = BenchFolder() + "/hotsync";
    std::string table = folder + "/parts.pdb";
    std::string bytes;
    HandheldEnvironment env;

    HotSyncFiles() {
        std::filesystem::create_directories(folder);
        TStringGrid grid;
        FillBenchTable(grid, Records, Fields, [](std::string& text, int col, int row) {
            text.assign("r");
            text += std::to_string(row);
            text += 'c';
            text += std::to_string(col);
            text += " text";
        });
        const SaveOptions plain{.keepBackup = false, .followLinks = false};
        SaveDatabaseFile(table, grid, "parts", 0, BuiltInAppInfoBlock(), plain);
        ReadWholeFile(table, bytes);
        // Both directories of the environment lie below the benchmark's folder, so a plan that
        // uses it is pointed there and not at the user's own home.
        env.home = folder + "/home";
        env.xdgDataHome = folder + "/data";
    }
};

const HotSyncFiles& Files() {
    static const HotSyncFiles files;
    return files;
}

// One sync; false when it did not go through.
bool Sync(SimulatedHandheld& handheld, const HotSyncPlan& plan, double& desktopSeconds) {
    NetSyncListener listener;
    // Port 0 lets the system pick a free port, which is why the handheld has to ask the listener
    // for the number afterwards.
    if (!listener.Listen("127.0.0.1", 0)) {
        return false;
    }
    handheld.Connect(listener.Port());
    const int fd = listener.Accept(nullptr, std::chrono::seconds(30));
    listener.Close();
    // The clock starts after the accept, so the wait for the handheld to connect stays out of the
    // desktop's share.
    const double start = ThreadSeconds();
    HotSyncReport report;
    {
        // The inner block ends the channel's life before the second clock reading, so closing it
        // counts as desktop time too.
        NetSyncChannel channel(fd, DefaultReplyDeadline);
        report = RunHotSync(channel, plan);
    }
    desktopSeconds += ThreadSeconds() - start;
    // The callers read the device's cpuSeconds and databases as soon as Sync returns, so the
    // handheld must have finished by then.
    handheld.Join();
    return report.Ok();
}

// The rate multiplies the 50000 records by the iterations before dividing by the time: 10
// iterations in 5 s give 100000 records/s. The share is a plain fraction: 3 s on the handheld and
// 1 s on the desktop give 0.75.
void Report(benchmark::State& state, double desktop, double handheld) {
    state.counters["records/s"] = benchmark::Counter(static_cast<double>(Records),
                                                     benchmark::Counter::kIsIterationInvariantRate);
    state.counters["handheld_cpu_share"] = handheld / (handheld + desktop);
}

void BM_HotSyncFetch(benchmark::State& state) {
    const HotSyncFiles& files = Files();
    const SimDatabase table = SimDatabase::FromPdb(files.bytes);
    HotSyncPlan plan;
    plan.environment = files.env;
    plan.user = "Pat";
    double desktop = 0, handheld = 0;
    for (auto _ : state) {
        SimulatedHandheld device;
        device.databases = {table};
        if (!Sync(device, plan, desktop)) {
            state.SkipWithError("the fetch failed");
            break;
        }
        handheld += device.cpuSeconds;
    }
    Report(state, desktop, handheld);
}
// Real time is used because the sync spans two sides and much of it is waiting, which the
// processor time of the benchmark's thread would not show.
BENCHMARK(BM_HotSyncFetch)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HotSyncInstall(benchmark::State& state) {
    const HotSyncFiles& files = Files();
    HotSyncPlan plan;
    plan.environment = files.env;
    plan.user = "Pat";
    double desktop = 0, handheld = 0;
    for (auto _ : state) {
        // Queueing the table and building an empty device are kept out of the measured time. Every
        // iteration copies the file anew, and overwrite_existing lets it replace one still lying
        // at that path.
        state.PauseTiming();
        std::string problem;
        const std::optional<std::string> queued =
            PrepareHotSyncQueue(files.env, "Pat", "parts", problem);
        std::filesystem::copy_file(files.table, *queued,
                                   std::filesystem::copy_options::overwrite_existing);
        SimulatedHandheld device;
        state.ResumeTiming();
        // A sync that reports success is not enough: the device must also hold "parts" with
        // exactly 50004 records, or the run is marked as failed.
        if (!Sync(device, plan, desktop) || !device.Find("parts") ||
            device.Find("parts")->records.size() != static_cast<std::size_t>(Records) + 4) {
            state.SkipWithError("the install failed");
            break;
        }
        handheld += device.cpuSeconds;
    }
    Report(state, desktop, handheld);
}
BENCHMARK(BM_HotSyncInstall)->Unit(benchmark::kMillisecond)->UseRealTime();

// The yardstick: the same bytes once through a loopback connection, in 64 KiB writes.
void BM_LoopbackCopyOfTheSameBytes(benchmark::State& state) {
    const std::string& bytes = Files().bytes;
    for (auto _ : state) {
        NetSyncListener listener;
        listener.Listen("127.0.0.1", 0);
        std::thread sender([&] {
            const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(listener.Port());
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
            // The last write is cut to what remains: 150000 bytes would go as 65536, 65536 and
            // 18928.
            for (std::size_t at = 0; at < bytes.size(); at += 65536) {
                ::send(fd, bytes.data() + at, std::min<std::size_t>(65536, bytes.size() - at),
                       MSG_NOSIGNAL);
            }
            ::close(fd);
        });
        const int fd = listener.Accept(nullptr, std::chrono::seconds(30));
        std::string received(bytes.size(), '\0');
        std::size_t got = 0;
        // A stream may hand over fewer bytes than asked for, so the loop goes on until the full
        // size is in. An early end or an error leaves got short, which the check below reports.
        while (got < bytes.size()) {
            const ssize_t n = ::recv(fd, received.data() + got, bytes.size() - got, 0);
            if (n <= 0) {
                break;
            }
            got += static_cast<std::size_t>(n);
        }
        ::close(fd);
        // The thread uses the listener and the bytes by reference, and a std::thread destroyed
        // while joinable ends the program, so the join comes before any way out of the iteration.
        sender.join();
        if (got != bytes.size()) {
            state.SkipWithError("the copy stopped short");
            break;
        }
    }
    state.counters["records/s"] = benchmark::Counter(static_cast<double>(Records),
                                                     benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_LoopbackCopyOfTheSameBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
