// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/File.h"
#include "platform/Paths.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <set>
#include <thread>

using namespace tabrix;

namespace {

WriteResult WriteBytes(const std::string& path, std::string_view bytes,
                       std::string_view backupExt = "") {
    return WriteFileSafely(path, {std::string(backupExt)},
                           [&](FileOutput& out) { return out.Append(bytes); });
}

bool Write(const std::string& path, std::string_view bytes, std::string_view backupExt = "") {
    return WriteBytes(path, bytes, backupExt).Written();
}

// The names in a folder, hidden ones included.
std::set<std::string> Names(const std::string& folder) {
    std::set<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    while (const dirent* entry = dir ? ::readdir(dir) : nullptr) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            names.insert(name);
        }
    }
    if (dir) {
        ::closedir(dir);
    }
    return names;
}

bool IsLink(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

TEST(SafeFileRead, RefusesWhatIsNotARegularFileWithoutWaiting) {
    TempFolder folder;
    const std::string fifo = folder.File("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ReadableFile file;
    EXPECT_EQ(OpenForReading(fifo, file), OpenStatus::NotRegular); // no writer: would hang
    EXPECT_EQ(OpenForReading(folder.path(), file), OpenStatus::NotRegular);
    EXPECT_EQ(OpenForReading("/dev/zero", file), OpenStatus::NotRegular);
    EXPECT_EQ(OpenForReading(folder.File("none"), file), OpenStatus::Missing);
    std::string bytes;
    EXPECT_EQ(ReadWholeRegularFile(fifo, bytes), OpenStatus::NotRegular);
}

TEST(SafeFileRead, ReadsNoMoreThanTheSizeAtOpen) {
    TempFolder folder;
    const std::string path = folder.File("growing.txt");
    WriteFileBytes(path, "a,b\r\n1,2\r\n");
    ReadableFile file;
    ASSERT_EQ(OpenForReading(path, file), OpenStatus::Opened);
    // Another program appends after the open.
    const int writer = ::open(path.c_str(), O_WRONLY | O_APPEND);
    ASSERT_TRUE(WriteAll(writer, "3,4\r\n"));
    ::close(writer);
    std::string bytes;
    EXPECT_EQ(ReadToSizeAtOpen(file, bytes), 0);
    EXPECT_EQ(bytes, "a,b\r\n1,2\r\n");
    EXPECT_EQ(ReadAt(file, 5, 100, bytes), 0);
    EXPECT_EQ(bytes, "1,2\r\n");
    EXPECT_EQ(ReadAt(file, 50, 100, bytes), 0);
    EXPECT_EQ(bytes, "");

    SparseFileImage image;
    ASSERT_EQ(image.Reserve(file, 7), 0);
    EXPECT_EQ(image.View().size(), 7u);
    EXPECT_EQ(image.BytesLoaded(), 0u);
    ASSERT_TRUE(image.Load(2, 3));
    EXPECT_EQ(image.View().substr(2, 3), "b\r\n");
    EXPECT_EQ(image.BytesLoaded(), SparseFileImage::BlockSize);
}

class SafeFileWrite : public ::testing::Test {
  protected:
    // A target with a previous version and an older backup.
    void SetUp() override {
        WriteFileBytes(target, "previous");
        WriteFileBytes(backup, "older backup");
    }
    void ExpectUnchanged() {
        EXPECT_EQ(ReadFileBytes(target), "previous");
        EXPECT_EQ(ReadFileBytes(backup), "older backup");
        EXPECT_EQ(Names(folder.path()), (std::set<std::string>{"t.pdb", "t.pd_"}));
    }

    TempFolder folder;
    const std::string target = folder.File("t.pdb");
    const std::string backup = folder.File("t.pd_");
};

TEST_F(SafeFileWrite, ReplacesTheTargetAndKeepsThePreviousFileAsBackup) {
    ::chmod(target.c_str(), 0640);
    ASSERT_TRUE(Write(target, "new", ".pd_"));
    EXPECT_EQ(ReadFileBytes(target), "new");
    EXPECT_EQ(ReadFileBytes(backup), "previous");
    EXPECT_EQ(Names(folder.path()), (std::set<std::string>{"t.pdb", "t.pd_"}));
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);

    // Without a backup extension the backup stays as it is; a new file is simply made.
    ASSERT_TRUE(Write(target, "newer"));
    EXPECT_EQ(ReadFileBytes(backup), "previous");
    ASSERT_TRUE(Write(folder.File("fresh.pdb"), "x", ".pd_"));
    EXPECT_EQ(Names(folder.path()), (std::set<std::string>{"t.pdb", "t.pd_", "fresh.pdb"}));
}

TEST_F(SafeFileWrite, AFailureAtAnyStepLeavesTargetAndBackupAsTheyWere) {
    for (const WriteStep step :
         {WriteStep::CreateTemporary, WriteStep::Write, WriteStep::Sync, WriteStep::Close,
          WriteStep::KeepBackup, WriteStep::PlaceBackup, WriteStep::Replace}) {
        SCOPED_TRACE(static_cast<int>(step));
        FaultHookScope fault([&](WriteStep at, std::uint64_t) {
            return at == step ? FaultAction::Fail : FaultAction::Proceed;
        });
        EXPECT_FALSE(Write(target, "new", ".pd_"));
        ExpectUnchanged();
    }
    // A failure half-way through the data as well.
    FaultHookScope fault([](WriteStep at, std::uint64_t before) {
        return at == WriteStep::Write && before > 0 ? FaultAction::Fail : FaultAction::Proceed;
    });
    EXPECT_EQ(
        WriteFileSafely(target, {".pd_"},
                        [](FileOutput& out) { return out.Append("half") && out.Append("way"); })
            .outcome,
        WriteOutcome::WriteFailed);
    ExpectUnchanged();
    // And the content's own error.
    EXPECT_EQ(WriteFileSafely(target, {".pd_"}, [](FileOutput&) { return false; }).outcome,
              WriteOutcome::WriteFailed);
    ExpectUnchanged();
}

TEST_F(SafeFileWrite, AKilledWriteLeavesACompleteVersionAndItsLeftoversGoNextTime) {
    for (const WriteStep step :
         {WriteStep::Write, WriteStep::Sync, WriteStep::Close, WriteStep::KeepBackup,
          WriteStep::PlaceBackup, WriteStep::Replace}) {
        SCOPED_TRACE(static_cast<int>(step));
        {
            FaultHookScope kill([&](WriteStep at, std::uint64_t) {
                return at == step ? FaultAction::Kill : FaultAction::Proceed;
            });
            EXPECT_FALSE(Write(target, "new", ".pd_"));
        }
        // Each name holds a complete version: the target the previous or the new file, the
        // backup the older one or the previous one, never both names the same version.
        const std::string now = ReadFileBytes(target);
        const std::string kept = ReadFileBytes(backup);
        EXPECT_TRUE((now == "previous" && kept == "older backup") ||
                    (now == "new" && (kept == "older backup" || kept == "previous")))
            << now << " / " << kept;
        // The next write to the folder clears what the killed one left.
        ASSERT_TRUE(Write(folder.File("other.pdb"), "x"));
        EXPECT_EQ(Names(folder.path()), (std::set<std::string>{"t.pdb", "t.pd_", "other.pdb"}));
        ::unlink(folder.File("other.pdb").c_str());
        WriteFileBytes(target, "previous");
        WriteFileBytes(backup, "older backup");
    }
}

TEST_F(SafeFileWrite, TemporaryFilesOfAWriteInProgressStay) {
    const std::string busy = folder.File(".tabrix-1-1.tmp");
    const std::string stale = folder.File(".tabrix-2-1.tmp");
    WriteFileBytes(busy, "being written");
    WriteFileBytes(stale, "left by a killed run");
    const int fd = ::open(busy.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    ASSERT_TRUE(Write(target, "new", ".pd_"));
    EXPECT_EQ(Names(folder.path()), (std::set<std::string>{"t.pdb", "t.pd_", ".tabrix-1-1.tmp"}));
    ::close(fd);
}

TEST_F(SafeFileWrite, ATargetAnotherProgramHoldsLockedIsWrittenWithoutWaiting) {
    const int other = ::open(target.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    ASSERT_TRUE(Write(target, "new", ".pd_")); // the previous file is copied aside
    ::close(other);
    EXPECT_EQ(ReadFileBytes(target), "new");
    EXPECT_EQ(ReadFileBytes(backup), "previous");
    EXPECT_EQ(Names(folder.path()), (std::set<std::string>{"t.pdb", "t.pd_"}));
}

TEST_F(SafeFileWrite, ABackupThatCannotBeMadeStopsTheWrite) {
    ::unlink(backup.c_str());
    ASSERT_EQ(::mkdir(backup.c_str(), 0755), 0); // a folder of the backup's name
    EXPECT_FALSE(Write(target, "new", ".pd_"));
    EXPECT_EQ(ReadFileBytes(target), "previous");
    struct stat info {};
    EXPECT_TRUE(::stat(backup.c_str(), &info) == 0 && S_ISDIR(info.st_mode));
    ::rmdir(backup.c_str());
}

TEST_F(SafeFileWrite, AFolderThatTakesNoNewFileKeepsTheTarget) {
    // The file itself may be written, but no file can be created beside it.
    const bool mounted =
        ::mount(folder.path().c_str(), folder.path().c_str(), nullptr, MS_BIND, nullptr) == 0;
    if (!mounted) {
        GTEST_SKIP() << "cannot bind-mount here";
    }
    // Only the file stays writable: bind it over itself before the folder goes read-only.
    const bool fileMounted =
        ::mount(target.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
        ::mount(nullptr, folder.path().c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                nullptr) == 0;
    const bool refused = fileMounted && ::access(folder.path().c_str(), W_OK) != 0 &&
                         ::access(target.c_str(), W_OK) == 0;
    if (refused) {
        EXPECT_FALSE(Write(target, "new", ".pd_"));
        EXPECT_EQ(ReadFileBytes(target), "previous");
        EXPECT_EQ(ReadFileBytes(backup), "older backup");
    }
    ::umount2(target.c_str(), MNT_DETACH);
    ::umount2(folder.path().c_str(), MNT_DETACH);
    if (!refused) {
        GTEST_SKIP() << "cannot make a read-only folder here";
    }
}

TEST_F(SafeFileWrite, ALinkIsWrittenThroughAndStaysALink) {
    TempFolder elsewhere;
    const std::string real = elsewhere.File("real.pdb");
    WriteFileBytes(real, "linked previous");
    const std::string link = folder.File("link.pdb");
    ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);
    ASSERT_TRUE(Write(link, "new", ".pd_"));
    EXPECT_TRUE(IsLink(link));
    EXPECT_EQ(ReadFileBytes(real), "new");
    EXPECT_EQ(ReadFileBytes(elsewhere.File("real.pd_")), "linked previous");
    EXPECT_EQ(Names(folder.path()), (std::set<std::string>{"t.pdb", "t.pd_", "link.pdb"}));

    // A relative link, and one that points at nothing yet: the file is made where it points.
    const std::string dangling = folder.File("dangling.pdb");
    ASSERT_EQ(::symlink("made.pdb", dangling.c_str()), 0);
    ASSERT_TRUE(Write(dangling, "made", ".pd_"));
    EXPECT_TRUE(IsLink(dangling));
    EXPECT_EQ(ReadFileBytes(folder.File("made.pdb")), "made");
}

TEST_F(SafeFileWrite, WithoutLinksALinkIsReplacedAndNothingElsewhereIsTouched) {
    TempFolder elsewhere;
    const std::string outside = elsewhere.File("unrelated");
    WriteFileBytes(outside, "not yours");
    const std::string copy = folder.File("copy.pdb");
    ASSERT_EQ(::symlink(outside.c_str(), copy.c_str()), 0);
    ASSERT_EQ(
        WriteFileSafely(copy, {"", false}, [](FileOutput& out) { return out.Append("database"); })
            .outcome,
        WriteOutcome::Written);
    EXPECT_FALSE(IsLink(copy));
    EXPECT_EQ(ReadFileBytes(copy), "database");
    EXPECT_EQ(ReadFileBytes(outside), "not yours");
    EXPECT_EQ(Names(elsewhere.path()), std::set<std::string>{"unrelated"});

    // A FIFO is no link: it is never replaced, and without a reader the write fails.
    const std::string fifo = folder.File("fifo.pdb");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_NE(
        WriteFileSafely(fifo, {"", false}, [](FileOutput& out) { return out.Append("database"); })
            .outcome,
        WriteOutcome::Written);
    struct stat info {};
    ASSERT_EQ(::lstat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST(SafeFileSpecialTargets, AreWrittenDirectlyAndNeverReplaced) {
    TempFolder folder;
    // A FIFO without a reader fails at once instead of hanging.
    const std::string fifo = folder.File("out.csv");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(Write(fifo, "a,b\r\n", ".CS_"));

    // With a reader it is written, and stays a FIFO with no backup beside it.
    std::string received;
    std::thread reader([&] { received = ReadFileBytes(fifo); });
    // The reader's open completes once this side opens for writing; retry until it has.
    bool written = false;
    for (int attempt = 0; attempt < 100000 && !written; ++attempt) {
        written = Write(fifo, "a,b\r\n", ".CS_");
        if (!written) {
            std::this_thread::yield();
        }
    }
    reader.join();
    EXPECT_TRUE(written);
    EXPECT_EQ(received, "a,b\r\n");
    EXPECT_EQ(Names(folder.path()), std::set<std::string>{"out.csv"});

    // A pipe whose reader has gone reports an error instead of ending the program.
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    const WriteResult closed = WriteBytes("/proc/self/fd/" + std::to_string(ends[1]), "x");
    EXPECT_FALSE(closed.Written());
    EXPECT_EQ(closed.problem.error, EPIPE); // the reason the write itself met
    ::close(ends[1]);

    // A descriptor of this process (what /dev/stdout points to) is written as it is.
    ASSERT_EQ(::pipe(ends), 0);
    EXPECT_TRUE(Write("/dev/fd/" + std::to_string(ends[1]), "through the pipe", ".CS_"));
    ::close(ends[1]);
    char buffer[64] = {};
    EXPECT_EQ(::read(ends[0], buffer, sizeof buffer), 16);
    EXPECT_EQ(std::string(buffer), "through the pipe");
    ::close(ends[0]);

    // Devices: one that takes everything, one that is always full; a folder cannot be written.
    EXPECT_TRUE(Write("/dev/null", "x", ".CS_"));
    EXPECT_FALSE(Write("/dev/full", "x", ".CS_"));
    EXPECT_FALSE(Write(folder.path(), "x", ".CS_"));
    struct stat info {};
    ASSERT_EQ(::stat("/dev/null", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
    EXPECT_NE(::access("/dev/null.CS_", F_OK), 0);
}

TEST(SafeFileSpecialTargets, AFullDiskLeavesThePreviousFile) {
    TempFolder folder;
    if (::mount("tmpfs", folder.path().c_str(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "cannot mount a tmpfs here";
    }
    const std::string target = folder.File("t.pdb");
    const std::string big(100 * 1024, 'x');
    EXPECT_TRUE(Write(target, "previous", ".pd_"));
    EXPECT_FALSE(Write(target, big, ".pd_"));
    EXPECT_EQ(ReadFileBytes(target), "previous");
    EXPECT_EQ(Names(folder.path()), std::set<std::string>{"t.pdb"});
    ::umount2(folder.path().c_str(), MNT_DETACH);
}

// A version a writer of the side-by-side test writes: which writer, which round, and enough
// bytes that a torn or mixed file shows.
std::string Version(int writer, int round) {
    std::string text = "writer " + std::to_string(writer) + " round " + std::to_string(round);
    return text + std::string(3000 + writer * 7 + round, static_cast<char>('a' + writer));
}

// Runs `rounds` writes of `target` in a child process; exits 0 when every write succeeded
// and, for a target of its own, left exactly what it wrote and the version before as backup.
pid_t StartWriter(const std::string& target, int writer, int rounds, bool ownTarget) {
    const pid_t child = ::fork();
    if (child != 0) {
        return child;
    }
    int failures = 0;
    for (int round = 1; round <= rounds; ++round) {
        if (!Write(target, Version(writer, round), ".pd_")) {
            ++failures;
            continue;
        }
        if (ownTarget && (ReadFileBytes(target) != Version(writer, round) ||
                          (round > 1 && ReadFileBytes(ChangeFileExt(target, ".pd_")) !=
                                            Version(writer, round - 1)))) {
            ++failures;
        }
    }
    ::_exit(failures == 0 ? 0 : 1);
}

TEST(SafeFileSideBySide, WritersInOneFolderNeitherFailNorLoseEachOthersFiles) {
    TempFolder folder;
    constexpr int OwnWriters = 6;
    constexpr int SharedWriters = 3;
    constexpr int Rounds = 60;
    std::vector<pid_t> children;
    for (int writer = 0; writer < OwnWriters; ++writer) {
        children.push_back(StartWriter(folder.File("own" + std::to_string(writer) + ".pdb"), writer,
                                       Rounds, true));
    }
    // Three writers of one file, as three installs of one table are.
    for (int writer = OwnWriters; writer < OwnWriters + SharedWriters; ++writer) {
        children.push_back(StartWriter(folder.File("shared.pdb"), writer, Rounds, false));
    }
    for (const pid_t child : children) {
        ASSERT_GT(child, 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "writer " << child;
    }
    for (int writer = 0; writer < OwnWriters; ++writer) {
        const std::string own = folder.File("own" + std::to_string(writer));
        EXPECT_EQ(ReadFileBytes(own + ".pdb"), Version(writer, Rounds));
        EXPECT_EQ(ReadFileBytes(own + ".pd_"), Version(writer, Rounds - 1));
    }
    // The shared file and its backup are each one complete version of one of its writers.
    auto known = [&](const std::string& bytes) {
        for (int writer = OwnWriters; writer < OwnWriters + SharedWriters; ++writer) {
            for (int round = 1; round <= Rounds; ++round) {
                if (bytes == Version(writer, round)) {
                    return true;
                }
            }
        }
        return false;
    };
    EXPECT_TRUE(known(ReadFileBytes(folder.File("shared.pdb"))));
    EXPECT_TRUE(known(ReadFileBytes(folder.File("shared.pd_"))));
    EXPECT_EQ(Names(folder.path()).size(), 2u * (OwnWriters + 1)); // nothing left over
}

TEST(SafeFileSideBySide, AKeptAsideNameOfALiveWriterIsNotTakenForALeftover) {
    TempFolder folder;
    const std::string target = folder.File("t.pdb");
    WriteFileBytes(target, "previous");
    WriteFileBytes(folder.File("t.pd_"), "older backup");
    // While this writer has the previous file aside and is about to place the new one,
    // another write in the folder runs its clean-up.
    const std::string other = folder.File("other.pdb");
    FaultHookScope interleave([other](WriteStep step, std::uint64_t) {
        if (step == WriteStep::Replace || step == WriteStep::PlaceBackup) {
            const pid_t child = ::fork();
            if (child == 0) {
                const std::string path = other; // the hook goes: keep what it holds
                FaultHookScope none(nullptr);
                ::_exit(Write(path, "x") ? 0 : 1);
            }
            int status = 0;
            ::waitpid(child, &status, 0);
        }
        return FaultAction::Proceed;
    });
    ASSERT_TRUE(Write(target, "new", ".pd_"));
    EXPECT_EQ(ReadFileBytes(target), "new");
    EXPECT_EQ(ReadFileBytes(folder.File("t.pd_")), "previous");
}

// Whether a write of `target` is refused with EACCES and leaves it as it was.
bool RefusedAsReadOnly(const std::string& target) {
    const WriteResult outcome =
        WriteFileSafely(target, {".pd_"}, [](FileOutput& out) { return out.Append("new"); });
    return outcome.outcome == WriteOutcome::OpenFailed && ReadFileBytes(target) == "kept" &&
           outcome.problem.path == target && outcome.problem.error == EACCES;
}

TEST(SafeFileTargets, AReadOnlyFileIsRefusedWithItsReason) {
    TempFolder folder;
    const std::string target = folder.File("ro.pdb");
    WriteFileBytes(target, "kept");
    ::chmod(target.c_str(), 0444);
    if (::geteuid() != 0) {
        EXPECT_TRUE(RefusedAsReadOnly(target));
        return;
    }
    // Root may write anything: the write runs as an ordinary user, who owns the file.
    ::chmod(folder.path().c_str(), 0777);
    ASSERT_EQ(::chown(target.c_str(), 65534, 65534), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        const bool asUser = ::setgid(65534) == 0 && ::setuid(65534) == 0;
        ::_exit(asUser && RefusedAsReadOnly(target) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(SafeFileTargets, TheReasonNamesTheBackupWhenItIsInTheWay) {
    TempFolder folder;
    // A name whose backup name is longer than a file name may be: the first write makes it,
    // the second cannot keep a backup and says why.
    const std::string target = folder.File(std::string(253, 'n'));
    ASSERT_TRUE(Write(target, "first", ".pd_"));
    const WriteResult second = WriteBytes(target, "second", ".pd_");
    EXPECT_FALSE(second.Written());
    EXPECT_EQ(ReadFileBytes(target), "first");
    EXPECT_EQ(second.problem.path, target + ".pd_");
    EXPECT_EQ(second.problem.error, ENAMETOOLONG);

    // A folder, or a link, of the backup's name.
    const std::string table = folder.File("t.pdb");
    WriteFileBytes(table, "previous");
    const std::string backup = folder.File("t.pd_");
    ASSERT_EQ(::mkdir(backup.c_str(), 0755), 0);
    const WriteResult besideFolder = WriteBytes(table, "new", ".pd_");
    EXPECT_FALSE(besideFolder.Written());
    EXPECT_EQ(besideFolder.problem.path, backup);
    EXPECT_EQ(besideFolder.problem.error, EISDIR);
    ::rmdir(backup.c_str());
    ASSERT_EQ(::symlink("elsewhere", backup.c_str()), 0);
    const WriteResult besideLink = WriteBytes(table, "new", ".pd_");
    EXPECT_FALSE(besideLink.Written());
    EXPECT_EQ(besideLink.problem.path, backup);
    EXPECT_EQ(ReadFileBytes(table), "previous");

    // A loop of links at the target, and a failed final rename, name the target.
    const std::string loop = folder.File("loop.pdb");
    ASSERT_EQ(::symlink("loop.pdb", loop.c_str()), 0);
    const WriteResult looped = WriteBytes(loop, "x");
    EXPECT_FALSE(looped.Written());
    EXPECT_EQ(looped.problem.path, loop);
    EXPECT_EQ(looped.problem.error, ELOOP);
    WriteResult unrenamed;
    {
        FaultHookScope fault([](WriteStep step, std::uint64_t) {
            return step == WriteStep::Replace ? FaultAction::Fail : FaultAction::Proceed;
        });
        unrenamed = WriteBytes(table, "new");
    }
    EXPECT_FALSE(unrenamed.Written());
    EXPECT_EQ(unrenamed.problem.path, table);
    EXPECT_EQ(unrenamed.problem.error, ENOSPC);
}

} // namespace
