// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/commands/Session.h"

#include <optional>
#include <string>

namespace tabrix {

class TUserData;

// What the user answered to Install's question about the handheld's changes.
struct HandheldAnswer {
    enum class Choice {
        Install,    // nothing to ask, or "Install anyway"
        Cancel,     // install nothing
        MergeFirst, // merge the handheld's changes into the table, and install later
    };
    Choice choice = Choice::Install;
    std::string copyPath; // MergeFirst: the handheld's copy
    std::string basePath; // MergeFirst: what was installed last; empty when there is none
};

// Asked before Install writes anything. When the newest copy of the table in the sync
// tools' backup folders (see HandheldBackupFolders) changed since the last install (or,
// with nothing installed from here yet, differs from the table), asks whether to merge those
// changes first, install anyway or cancel, naming how many records changed. A copy that
// cannot be read is said, with the question whether to install anyway.
HandheldAnswer AskAboutHandheldChanges(Session& session, const TUserData& users);

// File > Merge Handheld's Copy: the newest copy of the table in the sync tools' backup
// folders and the base of the last install (empty when there is none), as "Merge first"
// takes them; nothing, with a message naming the folders looked in, when there is no copy.
std::optional<HandheldAnswer> FindHandheldCopyToMerge(Session& session, const TUserData& users);

} // namespace tabrix
