// SPDX-License-Identifier: GPL-3.0-or-later
// The hook that tests put at each step of a write and of the reading of a file image.
#pragma once

#include <cstdint>
#include <functional>

namespace tabrix {

// A hook, installed by a test, is asked at every step of a write (and of the reading of a
// file image) whether the step goes on, fails or stops as if the process were killed.

enum class WriteStep {
    CreateTemporary, // before the temporary file is created
    Write,           // before each write of data (bytesSoFar says how much went before)
    Sync,            // before the temporary file is flushed to the disk
    Close,           // before it is closed
    KeepBackup,      // before the previous file is linked or copied aside
    PlaceBackup,     // before that copy takes the backup name
    Replace,         // before the temporary file is renamed over the target
    Read,            // before a file image reads from its file (Fail: an I/O error)
};

enum class FaultAction {
    Proceed,
    Fail, // the step fails as a full disk would (ENOSPC)
    Kill, // the write stops at once, leaving everything as a killed process would
};

using FaultHook = std::function<FaultAction(WriteStep step, std::uint64_t bytesSoFar)>;

// Installs a hook for the lifetime of the scope (one at a time).
class FaultHookScope {
  public:
    explicit FaultHookScope(FaultHook hook);
    ~FaultHookScope();
    FaultHookScope(const FaultHookScope&) = delete;
    FaultHookScope& operator=(const FaultHookScope&) = delete;
};

// For the steps of the file module. Asks the hook about a step: false when the step is to
// fail (errno is then set); throws FaultKilled when the write is to stop on the spot, as if
// the process had been killed there.
struct FaultKilled {};
bool FaultAllowed(WriteStep step, std::uint64_t bytesSoFar = 0);

} // namespace tabrix
