#pragma once

#include "app/RecentFiles.h"
#include "dbfile/AppInfoBlock.h"
#include "editing/FindState.h"
#include "editing/UndoHistory.h"
#include "platform/Platform.h"
#include "table/TDB.h"
#include "table/TStringGrid.h"

#include <memory>
#include <optional>
#include <string>

class TUserData;

// What the main window shows for a document: it enables the document commands when a
// document opens and rebuilds the recent-files items. The GUI's main window implements it;
// the command-line tool and the tests use a plain recording one.
class DocumentShell {
  public:
    virtual ~DocumentShell() = default;
    virtual void DocumentStateChanged(bool open) = 0;
    virtual void RebuildRecentFilesMenu() {}
};

// The program's shared state: the table, its TDB record, the application-info block, the
// recent files, the find position, the user directory and the file dialog components,
// with the platform services every operation reaches through it.
struct Workspace {
    explicit Workspace(Platform& services);
    ~Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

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
    std::unique_ptr<TUserData> UserData;

    // A document is open while this is true (what the enabled Save command shows).
    bool DocumentOpen = false;

    FileDialogState OpenDialog;     // opening a database
    FileDialogState SaveDialog;     // saving a database
    FileDialogState OpenDialogInEx; // import
    FileDialogState SaveDialogInEx; // export
};
