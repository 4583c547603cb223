// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchSupport.h"

#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

using namespace tabrix;

namespace {

// Ties a temporary folder to an object's lifetime, next to descriptor loops that carry on after
// partial transfers and report how many bytes they moved.
struct RunFolder {
    std::string path;

    RunFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tabrix-bench-XXXXXX").string();
        // mkdtemp overwrites the six X's in place, so `pattern` must be writable and holds the
        // real name only after success.
        if (!::mkdtemp(pattern.data())) {
            std::abort(); // every file benchmark needs it
        }
        path = pattern;
    }
    ~RunFolder() {
        // With an error code, a failed removal is not thrown out of the destructor, which would
        // terminate the process.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

} // namespace

const std::string& BenchFolder() {
    // Destroyed at normal exit only: the forked child in bench_dbfile.cpp leaves through _exit, so
    // it does not delete its parent's folder.
    static const RunFolder folder;
    return folder.path;
}

std::size_t FileSize(int fd) {
    struct stat info {};
    ::fstat(fd, &info);
    return static_cast<std::size_t>(info.st_size);
}

std::size_t ReadFully(int fd, char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        // A read may return less than asked: for 10 bytes, 6 and then 4 takes two rounds.
        const ssize_t got = ::read(fd, data + done, size - done);
        if (got <= 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    return done;
}

std::size_t WriteFully(int fd, const char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t put = ::write(fd, data + done, size - done);
        if (put <= 0) {
            break;
        }
        done += static_cast<std::size_t>(put);
    }
    return done;
}

void WritePlainFile(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    WriteFully(fd, bytes.data(), bytes.size());
    ::close(fd);
}

void SetBytesPerIteration(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}
