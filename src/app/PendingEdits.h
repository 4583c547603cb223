// SPDX-License-Identifier: GPL-3.0-or-later
// The undo steps of the changes that last longer than one event: an edit in place, from its
// first key to Enter or Esc, and the drag of a column border, from its first move to the
// release. The main window forwards the grid's events here.
#pragma once

#include "app/commands/Session.h"
#include "editing/commands/EditHistory.h"

#include <optional>

namespace tabrix {

class PendingEdits {
  public:
    explicit PendingEdits(Session& session) : session_(session) {}

    // An edit in place of `row` begins: what is pending ends first. `modifiedBefore` is the
    // unsaved-changes flag before the key that opened the editor.
    void TypingBegun(int row, bool modifiedBefore);
    // The edit ends: kept, one "Typing" step; given up (Esc), the cell as it was and no step.
    void TypingEnded(bool keep);
    // A column border moves: the first move of a drag begins its "Column Width" step.
    void WidthDragMoved();
    // The drag of a column border, if one is pending, becomes its step.
    void FinishWidthDrag();
    // The document opened or closed: nothing pending belongs to it any more.
    void Forget();

  private:
    Session& session_;
    std::optional<RecordedChange> typing_;    // an edit in place, from its first key on
    std::optional<RecordedChange> widthDrag_; // a column border being dragged
};

} // namespace tabrix
