// SPDX-License-Identifier: GPL-3.0-or-later
#include "dbfile/DatabaseWriter.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tabrix;

namespace {

// A table of 50000 records of 20 fields that encodes to about 23 MB; `version` tells the
// versions apart in every cell.
TStringGrid BigTable(char version) {
    TStringGrid grid;
    grid.SetColCount(21);
    grid.SetRowCount(50001);
    for (int c = 1; c <= 20; ++c) {
        grid.SetCell(c, 0, "Field" + std::to_string(c));
    }
    std::array<std::string, 21> texts;
    std::array<std::string_view, 21> cells;
    for (int r = 1; r <= 50000; ++r) {
        for (int c = 1; c <= 20; ++c) {
            texts[c] = std::string(1, version) + std::to_string(100000 + r) + "-" +
                       std::to_string(10 + c) + std::string(11, version);
            cells[c] = texts[c];
        }
        grid.ReplaceRow(r, PackedRow::FromCells(cells));
    }
    return grid;
}

std::string Bytes(const std::string& path) {
    std::string bytes;
    ReadWholeRegularFile(path, bytes);
    return bytes;
}

std::string Encode(const TStringGrid& grid) {
    return EncodeDatabase(grid, "Big", 40000, AppInfoBlock{});
}

WriteOutcome Save(const std::string& path, const TStringGrid& grid) {
    return SaveDatabaseFile(path, grid, "Big", 40000, AppInfoBlock{}, {.keepBackup = true}).outcome;
}

// Where a save is stopped: at a step, or at the first write once `bytes` were written.
struct FaultPoint {
    WriteStep step;
    std::uint64_t bytes = 0;
};

// What the disk holds must be one complete version or another, never a cut one.
class SaveFaults : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        older = new std::string(Encode(BigTable('o')));
        previous = new std::string(Encode(BigTable('p')));
        next = new TStringGrid(BigTable('n'));
    }
    static void TearDownTestSuite() {
        delete older;
        delete previous;
        delete next;
    }
    void SetUp() override {
        // A memory file system where one can be mounted spares the shared disk twenty
        // flushed 23 MB files; the steps of a save are the same on either.
        mounted = ::mount("tmpfs", folder.path().c_str(), "tmpfs", 0, "size=256m") == 0;
        ASSERT_GT(previous->size(), 23'000'000u);
        WriteFileBytes(target, *previous);
        WriteFileBytes(backup, *older);
    }

    void TearDown() override {
        if (mounted) {
            ::umount2(folder.path().c_str(), MNT_DETACH);
        }
    }

    static inline std::string* older = nullptr;
    static inline std::string* previous = nullptr;
    static inline TStringGrid* next = nullptr;
    TempFolder folder;
    bool mounted = false;
    const std::string target = folder.File("big.pdb");
    const std::string backup = folder.File("big.pd_");
};

const FaultPoint FaultPoints[] = {
    {WriteStep::CreateTemporary},
    {WriteStep::Write, 0},
    {WriteStep::Write, 1'000'000},
    {WriteStep::Write, 12'000'000},
    {WriteStep::Write, 23'000'000}, // the last chunk or the second pass of the record list
    {WriteStep::Sync},
    {WriteStep::Close},
    {WriteStep::KeepBackup},
    {WriteStep::PlaceBackup},
    {WriteStep::Replace},
};

FaultHook StopAt(const FaultPoint& point, FaultAction action) {
    return [point, action](WriteStep step, std::uint64_t bytes) {
        return step == point.step && bytes >= point.bytes ? action : FaultAction::Proceed;
    };
}

TEST_F(SaveFaults, AFailedSaveLeavesTheFileAndItsBackupAsTheyWere) {
    for (const FaultPoint& point : FaultPoints) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(point.step) << " " << point.bytes);
        FaultHookScope fault(StopAt(point, FaultAction::Fail));
        EXPECT_NE(Save(target, *next), WriteOutcome::Written);
        EXPECT_TRUE(Bytes(target) == *previous);
        EXPECT_TRUE(Bytes(backup) == *older);
    }
    // Unhindered, the save goes through and the previous version becomes the backup.
    ASSERT_EQ(Save(target, *next), WriteOutcome::Written);
    EXPECT_TRUE(Bytes(target) == Encode(*next));
    EXPECT_TRUE(Bytes(backup) == *previous);
}

TEST_F(SaveFaults, AKilledSaveLeavesACompleteVersionOnDisk) {
    for (const FaultPoint& point : FaultPoints) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(point.step) << " " << point.bytes);
        {
            FaultHookScope kill(StopAt(point, FaultAction::Kill));
            EXPECT_NE(Save(target, *next), WriteOutcome::Written);
        }
        // The target is the previous or the new version; the backup the older one, or the
        // previous one once the new file is in place.
        const std::string now = Bytes(target);
        const std::string kept = Bytes(backup);
        const bool replaced = now == Encode(*next);
        EXPECT_TRUE(now == *previous || replaced);
        EXPECT_TRUE(kept == *older || (replaced && kept == *previous));
        WriteFileBytes(target, *previous);
        WriteFileBytes(backup, *older);
    }
}

TEST_F(SaveFaults, AProcessKilledHalfWayLeavesThePreviousVersion) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FaultHookScope kill([](WriteStep step, std::uint64_t bytes) {
            if (step == WriteStep::Write && bytes >= 12'000'000) {
                ::raise(SIGKILL);
            }
            return FaultAction::Proceed;
        });
        Save(target, *next);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_TRUE(Bytes(target) == *previous);
    EXPECT_TRUE(Bytes(backup) == *older);
    // The next save clears the killed one's temporary file.
    ASSERT_EQ(Save(target, *next), WriteOutcome::Written);
    EXPECT_TRUE(Bytes(backup) == *previous);
    EXPECT_EQ(std::system(("test $(ls -A '" + folder.path() + "' | wc -l) -eq 2").c_str()), 0);
}

} // namespace
