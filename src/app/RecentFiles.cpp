#include "app/RecentFiles.h"

#include "app/Workspace.h"

#include <algorithm>

void AddRecentFile(Workspace& ws, const std::string& path) {
    auto& files = ws.RecentFiles.Files;
    if (std::find(files.begin(), files.end(), path) != files.end()) {
        return; // a listed file does not move to the top
    }
    std::move_backward(files.begin(), files.end() - 1, files.end());
    files[0] = path;
    if (ws.shell) {
        ws.shell->RebuildRecentFilesMenu();
    }
}
