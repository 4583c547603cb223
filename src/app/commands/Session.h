// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/commands/RecentFileList.h"
#include "dbfile/AppInfoBlock.h"
#include "editing/FindState.h"
#include "editing/UndoHistory.h"
#include "platform/Platform.h"
#include "table/TDB.h"
#include "table/TStringGrid.h"

#include <optional>
#include <string>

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

// What the commands work on: the open document (the table, its TDB record and the
// application-info block), what is kept from one command to the next (the recent files, the
// find position, the file dialog components), and the platform services they show dialogs
// and messages through. The application's Workspace is one; a test builds one over a
// scripted platform.
struct Session {
    explicit Session(Platform& services);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Platform& platform;
    DocumentShell* shell = nullptr;

    TStringGrid StringGrid;
    TDB DB;
    AppInfoBlock AppInfo;
    TInis RecentFiles;
    FindState Find;
    // The document's undo and redo steps; New, Open, Import and Close start it afresh.
    UndoHistory History;
    // The text of the last single cell copied or cut: pasted back, it fills one cell again
    // even when it holds tabs or line breaks.
    std::optional<std::string> CopiedCell;

    // A document is open while this is true (what the enabled Save command shows).
    bool DocumentOpen = false;
    // The document's file name is a name only, with no file of the document's own behind
    // it (File > New, or Export renamed it): a Save that would replace a file already at
    // that name asks for the target instead. Cleared once a Save has written the file.
    bool FileNameOnly = false;

    FileDialogState OpenDialog;     // opening a database
    FileDialogState SaveDialog;     // saving a database
    FileDialogState OpenDialogInEx; // import
    FileDialogState SaveDialogInEx; // export
};

} // namespace tabrix
