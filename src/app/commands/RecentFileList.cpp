// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/RecentFileList.h"

#include "app/commands/Session.h"

#include <algorithm>

namespace tabrix {

void AddRecentFile(Session& session, const std::string& path) {
    auto& files = session.RecentFiles.Files;
    if (std::find(files.begin(), files.end(), path) != files.end()) {
        return; // a listed file does not move to the top
    }
    std::move_backward(files.begin(), files.end() - 1, files.end());
    files[0] = path;
    if (session.shell) {
        session.shell->RebuildRecentFilesMenu();
    }
}

} // namespace tabrix
