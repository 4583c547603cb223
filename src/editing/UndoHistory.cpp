// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/UndoHistory.h"

#include <algorithm>

namespace tabrix {

// Keeps undo steps in one deque, split by position_ into done steps before it and redoable ones
// from it on. Push cuts the redoable end, appends, then trims from the front, while Undo and Redo
// move position_ across one step. The saved position and the byte total must follow each of these
// moves.
GridCursor CursorOf(const TStringGrid& grid) {
    return {grid.Col(), grid.Row()};
}

void PlaceCursor(TStringGrid& grid, GridCursor cursor) {
    grid.SetRow(cursor.row);
    grid.SetCol(cursor.col);
}

void UndoHistory::Clear() {
    steps_.clear();
    position_ = 0;
    saved_ = 0;
    bytes_ = 0;
    ++revision_;
}

void UndoHistory::Push(std::unique_ptr<UndoStep> step, bool marksUnsaved) {
    if (!step) {
        return;
    }
    // With 5 steps and position_ 3, the last two go, each taking its counted bytes along.
    while (steps_.size() > position_) {
        bytes_ -= steps_.back().bytes;
        steps_.pop_back();
    }
    if (saved_ != Unreachable && saved_ > position_) {
        saved_ = Unreachable; // the saved state was undone and is now replaced
    }
    // Measured here because the step is moved into the deque below.
    const std::size_t size = step->ByteSize();
    bytes_ += size;
    steps_.push_back({std::move(step), size, marksUnsaved});
    ++position_;
    ++revision_;
    while (steps_.size() > 1 && (steps_.size() > maxSteps_ || bytes_ > maxBytes_)) {
        DropOldest();
    }
}

void UndoHistory::DropOldest() {
    bytes_ -= steps_.front().bytes;
    steps_.pop_front();
    --position_;
    if (saved_ != Unreachable) {
        // Positions shift down by one with the front step gone. A saved state at 0 lay before that
        // step, so undo can no longer reach it.
        saved_ = saved_ == 0 ? Unreachable : saved_ - 1;
    }
}

bool UndoHistory::UnmarkedSinceSaved() const {
    if (saved_ == Unreachable) {
        return false;
    }
    // The saved state may lie on either side of the present one. Saved at 2 and now at 4, steps 2
    // and 3 are checked; equal positions check none and give true.
    const std::size_t first = std::min(saved_, position_);
    const std::size_t last = std::max(saved_, position_);
    for (std::size_t i = first; i < last; ++i) {
        if (steps_[i].marksUnsaved) {
            return false;
        }
    }
    return true;
}

std::string UndoHistory::UndoName() const {
    return CanUndo() ? steps_[position_ - 1].step->Name() : std::string();
}

std::string UndoHistory::RedoName() const {
    return CanRedo() ? steps_[position_].step->Name() : std::string();
}

void UndoHistory::Undo(UndoTarget& target) {
    if (!CanUndo()) {
        return;
    }
    --position_;
    {
        // A step over many rows is told to the view once.
        const TableChangeBatch batch(target.grid);
        steps_[position_].step->Undo(target);
    }
    // A step may hold a different amount after trading with the table, so its share of the total
    // is renewed. The bounds themselves are applied only in Push.
    Recount(steps_[position_]);
    ++revision_;
}

void UndoHistory::Redo(UndoTarget& target) {
    if (!CanRedo()) {
        return;
    }
    {
        const TableChangeBatch batch(target.grid);
        steps_[position_].step->Redo(target);
    }
    Recount(steps_[position_]);
    ++position_;
    ++revision_;
}

void UndoHistory::Recount(Entry& entry) {
    // Subtracts the size recorded earlier, not the current one, so bytes_ stays the exact sum of
    // the entries.
    bytes_ -= entry.bytes;
    entry.bytes = entry.step->ByteSize();
    bytes_ += entry.bytes;
}

} // namespace tabrix
