// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/commands/Document.h"
#include "app/commands/RecentFileList.h"
#include "editing/FindState.h"
#include "platform/Platform.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tabrix {

// What the main window shows for a document: it enables the document commands when a
// document opens and rebuilds the recent-files items. The GUI's main window implements it;
// the tests use a recording one.
class DocumentShell {
  public:
    virtual ~DocumentShell() = default;
    virtual void DocumentStateChanged(bool open) = 0;
    virtual void RebuildRecentFilesMenu() {}
};

// What the commands work on: the open document (its table, name, file, application-info
// block and undo history), what is kept from one command to the next (the recent files, the
// find position, the install user, the file dialog components), and the platform services
// they show dialogs and messages through. The application's Workspace is one; a test builds one
// over a scripted platform.
struct Session {
    explicit Session(Platform& services);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Platform& platform;
    DocumentShell* shell = nullptr;

    Document document;
    TInis RecentFiles;
    FindState Find;
    // The handheld user File > Install copies the table for (an index into the user
    // directory), as the Properties dialog chose it.
    int InstallUser = 0;
    // The text of the last single cell copied or cut: pasted back, it fills one cell again
    // even when it holds tabs or line breaks.
    std::optional<std::string> CopiedCell;

    // The code page a table gets when none was chosen for its file: the one of the
    // settings, else the one the locale implies.
    CodePage DefaultPage;
    // True when the user chose DefaultPage (it is kept in the settings), false while it is
    // the locale's.
    bool DefaultPageChosen = false;
    // The code pages chosen for files, by absolute path, the latest choice first; kept from
    // one session to the next, at most MaxFilePages of them.
    std::vector<std::pair<std::string, CodePage>> FilePages;
    static constexpr std::size_t MaxFilePages = 100;
    // The page for the table of `path`: the one chosen for it, else DefaultPage.
    CodePage PageFor(const std::string& path) const;
    // Remembers `page` as the choice for `path`.
    void RememberPage(const std::string& path, CodePage page);

    FileDialogState OpenDialog;     // opening a database
    FileDialogState SaveDialog;     // saving a database
    FileDialogState OpenDialogInEx; // import
    FileDialogState SaveDialogInEx; // export
};

} // namespace tabrix
