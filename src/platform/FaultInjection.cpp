// SPDX-License-Identifier: GPL-3.0-or-later
// The hook that tests put at each step of a write and of the reading of a file image.
#include "platform/FaultInjection.h"

#include <cerrno>
#include <utility>

namespace tabrix {

namespace {

FaultHook& CurrentHook() {
    static FaultHook hook;
    return hook;
}

} // namespace

bool FaultAllowed(WriteStep step, std::uint64_t bytesSoFar) {
    const FaultHook& hook = CurrentHook();
    if (!hook) {
        return true;
    }
    switch (hook(step, bytesSoFar)) {
    case FaultAction::Proceed:
        return true;
    case FaultAction::Fail:
        errno = step == WriteStep::Read ? EIO : ENOSPC;
        return false;
    case FaultAction::Kill:
        throw FaultKilled{};
    }
    return true;
}

FaultHookScope::FaultHookScope(FaultHook hook) {
    CurrentHook() = std::move(hook);
}

FaultHookScope::~FaultHookScope() {
    CurrentHook() = nullptr;
}

} // namespace tabrix
