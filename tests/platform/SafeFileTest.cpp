// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/File.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <thread>

using namespace tabrix;

namespace {

bool Write(const std::string& path, std::string_view bytes, std::string_view backupExt = "") {
    return WriteFileSafely(path, {std::string(backupExt)}, [&](FileOutput& out) {
               return out.Append(bytes);
           }) == WriteOutcome::Written;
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
                        [](FileOutput& out) { return out.Append("half") && out.Append("way"); }),
        WriteOutcome::WriteFailed);
    ExpectUnchanged();
    // And the content's own error.
    EXPECT_EQ(WriteFileSafely(target, {".pd_"}, [](FileOutput&) { return false; }),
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
        EXPECT_EQ(ReadFileBytes(target), "previous");
        const std::string kept = ReadFileBytes(backup);
        EXPECT_TRUE(kept == "older backup" || kept == "previous") << kept;
        // The next write to the folder clears what the killed one left.
        ASSERT_TRUE(Write(folder.File("other.pdb"), "x"));
        EXPECT_EQ(Names(folder.path()), (std::set<std::string>{"t.pdb", "t.pd_", "other.pdb"}));
        ::unlink(folder.File("other.pdb").c_str());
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
        WriteFileSafely(copy, {"", false}, [](FileOutput& out) { return out.Append("database"); }),
        WriteOutcome::Written);
    EXPECT_FALSE(IsLink(copy));
    EXPECT_EQ(ReadFileBytes(copy), "database");
    EXPECT_EQ(ReadFileBytes(outside), "not yours");
    EXPECT_EQ(Names(elsewhere.path()), std::set<std::string>{"unrelated"});

    // A FIFO is no link: it is never replaced, and without a reader the write fails.
    const std::string fifo = folder.File("fifo.pdb");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_NE(
        WriteFileSafely(fifo, {"", false}, [](FileOutput& out) { return out.Append("database"); }),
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
    EXPECT_FALSE(Write("/proc/self/fd/" + std::to_string(ends[1]), "x"));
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

} // namespace
