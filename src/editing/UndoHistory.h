// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "table/TStringGrid.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

namespace tabrix {

// What an undoable change touches: the table, and the database name beside it.
struct UndoTarget {
    TStringGrid& grid;
    std::string& databaseName;
};

// The grid's current cell, as a step restores it.
struct GridCursor {
    int col = 1;
    int row = 1;
    bool operator==(const GridCursor&) const = default;
};
GridCursor CursorOf(const TStringGrid& grid);
void PlaceCursor(TStringGrid& grid, GridCursor cursor);

// One named change of the table that can be taken back and done again. A step keeps only
// what it needs to go both ways (often by trading what it holds with the table), and puts
// the cursor back where it was before (undo) or after (redo) the change.
class UndoStep {
  public:
    UndoStep(std::string name, GridCursor before, GridCursor after)
        : name_(std::move(name)), before_(before), after_(after) {}
    virtual ~UndoStep() = default;
    UndoStep(const UndoStep&) = delete;
    UndoStep& operator=(const UndoStep&) = delete;

    const std::string& Name() const { return name_; }
    void Undo(UndoTarget& target) {
        Revert(target);
        PlaceCursor(target.grid, before_);
    }
    void Redo(UndoTarget& target) {
        Apply(target);
        PlaceCursor(target.grid, after_);
    }
    // The memory the step holds, for the history's bound.
    virtual std::size_t ByteSize() const = 0;

  protected:
    virtual void Revert(UndoTarget& target) = 0;
    virtual void Apply(UndoTarget& target) = 0;

  private:
    std::string name_;
    GridCursor before_;
    GridCursor after_;
};

// The document's undo and redo stacks. The history also remembers which state was last
// saved (or opened), so that the unsaved-changes flag can follow it.
class UndoHistory {
  public:
    static constexpr std::size_t DefaultMaxSteps = 1000;
    static constexpr std::size_t DefaultMaxBytes = std::size_t{256} << 20;

    explicit UndoHistory(std::size_t maxSteps = DefaultMaxSteps,
                         std::size_t maxBytes = DefaultMaxBytes)
        : maxSteps_(maxSteps), maxBytes_(maxBytes) {}

    // A fresh history whose present state is the saved one (New, Open, Import).
    void Clear();
    // Records a change that has just been made. Whatever could be redone is dropped, and so
    // are the oldest steps past the bounds; the newest step always stays. `marksUnsaved` is
    // false for a change that leaves the unsaved-changes flag alone (a sort, a column width).
    void Push(std::unique_ptr<UndoStep> step, bool marksUnsaved = true);

    bool CanUndo() const { return position_ > 0; }
    bool CanRedo() const { return position_ < steps_.size(); }
    // The names of the step Undo and Redo would take; empty when there is none.
    std::string UndoName() const;
    std::string RedoName() const;
    void Undo(UndoTarget& target);
    void Redo(UndoTarget& target);

    // The present state is what the file now holds.
    void MarkSaved() { saved_ = position_; }
    // True when undo and redo have led back to the state last saved.
    bool AtSavedState() const { return saved_ == position_; }
    // True when only steps that leave the flag alone lie between the present state and the
    // one last saved: undoing or redoing them leaves the flag where they left it.
    bool UnmarkedSinceSaved() const;

    // Changes with every step recorded, undone or redone, and when the history starts afresh.
    std::uint64_t Revision() const { return revision_; }

    std::size_t UndoCount() const { return position_; }
    std::size_t RedoCount() const { return steps_.size() - position_; }
    std::size_t ByteSize() const { return bytes_; }

  private:
    static constexpr std::size_t Unreachable = static_cast<std::size_t>(-1);
    // A step and the memory it was counted with (what it holds changes as it goes back and
    // forth).
    struct Entry {
        std::unique_ptr<UndoStep> step;
        std::size_t bytes = 0;
        bool marksUnsaved = true;
    };
    void DropOldest();
    void Recount(Entry& entry);

    std::deque<Entry> steps_;
    std::size_t position_ = 0; // steps_[0 ... position_-1] are done
    std::size_t saved_ = 0;    // the position of the saved state, or Unreachable
    std::size_t bytes_ = 0;
    std::uint64_t revision_ = 0;
    std::size_t maxSteps_;
    std::size_t maxBytes_;
};

} // namespace tabrix
