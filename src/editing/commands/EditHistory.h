// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/commands/Session.h"
#include "editing/BlockText.h"
#include "editing/UndoSteps.h"

#include <string>

namespace tabrix {

// The commands that change the table, each recorded as one named step of the document's
// undo history, and Undo and Redo themselves. The unsaved-changes flag follows the history:
// Undo and Redo set it unless they lead back to the state last saved or opened.

void Undo(Session& session);
void Redo(Session& session);

// A change made by a dialog or a drag: remember the rows it may touch, let it run, then
// record what it did (nothing when it changed nothing).
class RecordedChange {
  public:
    // `marksUnsaved` is false for a change that leaves the unsaved-changes flag alone, so
    // that undoing and redoing it does too (a column width).
    RecordedChange(Session& session, std::vector<int> rows, std::string name,
                   bool marksUnsaved = true);
    RecordedChange(Session& session, int firstRow, int lastRow, std::string name);
    // Records the step; returns whether anything changed.
    bool Finish();
    // Puts the rows back as they were and records nothing (an edit given up with Esc); the
    // unsaved-changes flag goes back to what it was before the change began.
    void Abandon();
    // The flag before the change, when it was already set by the change's first key.
    void SetModifiedBefore(bool modified) { modified_ = modified; }

  private:
    Session& session_;
    TableChangeRecorder recorder_;
    std::string name_;
    std::vector<int> rows_;
    bool modified_;
    bool marksUnsaved_ = true;
};

// The database name as the Properties dialog left it, compared with `oldName`.
void RecordDatabaseName(Session& session, const std::string& oldName);

// Cut, Copy and Paste of blocks, and what else acts on a selected block. Each acts on the
// block's records in view (the document's View()): while a filter hides some of the records
// between the block's first and last, only the ones shown are cut, copied, emptied or
// filled (one step), and a copy holds them as adjacent lines, as they stand on the screen.
// A single cell behaves as Cut Cell, Copy Cell and Paste Cell; a block is copied as
// tab-separated lines, and a clipboard text holding tabs or line breaks is pasted as a block
// from the cursor (except the text of a cell copied here).
void CutBlock(Session& session, const CellBlock& block);
void CopyBlock(Session& session, const CellBlock& block);
// Pastes the clipboard's block line by line on the records in view from the cursor's on;
// lines past the last of them become records appended to the table. Returns the count of
// characters the clipboard text lost on its way into the table.
std::size_t PasteBlock(Session& session);
// Empties the block's cells.
void DeleteBlock(Session& session, const CellBlock& block);
// Edit > Fill Down (Ctrl+D): see FillBlockDown; one undo step "Fill Down". Under a filter
// the records shown are filled from the first one shown.
void FillDown(Session& session, const CellBlock& block);

} // namespace tabrix
