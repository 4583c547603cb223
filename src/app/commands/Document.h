// SPDX-License-Identifier: GPL-3.0-or-later
// The open document: its table, its name, file and date, its application-info block and its
// undo history, and whether it holds changes its file does not.
#pragma once

#include "app/commands/RecordsInView.h"
#include "dbfile/AppInfoBlock.h"
#include "editing/UndoHistory.h"
#include "platform/CodePage.h"
#include "table/TDB.h"
#include "table/TStringGrid.h"

#include <memory>
#include <string>

namespace tabrix {

// Whether the document is modified follows from its history: it is unless the present state
// is the one last saved (or opened), or differs from it only by steps that never count as a
// change (a sort, a column width). A change that leaves no step of its own (a Tab typed into
// the grid, a change whose step is recorded only when it ends) marks the document until the
// next save, undo or redo. Save, Save As, Install's save and a successful export mark the
// present state saved; New, Open, Import and Close start a fresh history.
class Document {
  public:
    Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    TStringGrid& Grid() { return grid_; }
    const TStringGrid& Grid() const { return grid_; }
    // The records in view (all of them, or the ones a filter shows): every command that acts
    // on the records the user sees asks it. It is the table's observer and tells the view.
    RecordsInView& View() { return view_; }
    const RecordsInView& View() const { return view_; }

    // The database name (what the file's header holds), the file it is saved to (a path in
    // UTF-8; empty when there is none) and the date of its creation or last save.
    const std::string& Name() const { return header_.Name; }
    void SetName(std::string name) { header_.Name = std::move(name); }
    const std::string& FileName() const { return header_.FileName; }
    void SetFileName(std::string fileName) { header_.FileName = std::move(fileName); }
    TDateTime Date() const { return header_.Date; }
    void SetDate(TDateTime date) { header_.Date = date; }

    // The code page the table's bytes are shown, typed and exchanged in. Choosing another
    // reinterprets the same bytes: it changes neither the table nor whether it is saved.
    CodePage Page() const { return page_; }
    void SetPage(CodePage page) { page_ = page; }

    // Whether a table is open (what the enabled Save command shows); SetDocumentOpen
    // switches it with all that goes with it.
    bool IsOpen() const { return open_; }
    void SetOpen(bool open) { open_ = open; }
    // The file name is a name only, with no file of the document's own behind it (File >
    // New, or Export renamed it): a Save that would replace a file already at that name
    // asks for the target instead. Cleared once a Save has written the file.
    bool FileNameOnly() const { return fileNameOnly_; }
    void SetFileNameOnly(bool nameOnly) { fileNameOnly_ = nameOnly; }

    // Written back unchanged by every save; replaced only by a file that holds one.
    const AppInfoBlock& AppInfo() const { return appInfo_; }

    // A table has just been read into Grid() (Open, Import, New): it takes `header` (and
    // `appInfo`, when it came with one), starts a fresh history and counts as saved.
    void Loaded(TDB header);
    void Loaded(TDB header, const AppInfoBlock& appInfo);
    // The history starts afresh and the present state counts as saved.
    void StartAfresh();
    // Closes the table: its rows and history are given up, its name and file name emptied.
    void Close();

    bool Modified() const { return markedUnsaved_ || !history_.UnmarkedSinceSaved(); }
    // A change was made that shows in no step (yet).
    void MarkUnsaved() { markedUnsaved_ = true; }
    // The present state is what the file now holds.
    void MarkSaved();
    // A change given up before its step was recorded: the flag goes back to what it was
    // before the change began.
    void RestoreModified(bool modifiedBefore) { markedUnsaved_ = modifiedBefore; }

    const UndoHistory& History() const { return history_; }
    // Records a change that has just been made (see UndoHistory::Push).
    void Record(std::unique_ptr<UndoStep> step, bool marksUnsaved = true);
    // Take back and do again the last step; the flag follows the history, and a filter
    // standing is applied again to the table the step leads to.
    void Undo();
    void Redo();

  private:
    TStringGrid grid_;
    RecordsInView view_{grid_};
    TDB header_;
    AppInfoBlock appInfo_;
    UndoHistory history_;
    bool markedUnsaved_ = false;
    bool open_ = false;
    bool fileNameOnly_ = false;
    CodePage page_;
};

} // namespace tabrix
