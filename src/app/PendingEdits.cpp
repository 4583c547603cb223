// SPDX-License-Identifier: GPL-3.0-or-later
// The undo steps of typing and of column-border drags (see PendingEdits.h).
#include "app/PendingEdits.h"

#include "platform/TextsApp.h"

#include <vector>

namespace tabrix {

void PendingEdits::TypingBegun(int row, bool modifiedBefore) {
    // The editor is opening: what is pending ends first, without touching the editor.
    if (typing_) {
        typing_->Finish();
    }
    FinishWidthDrag();
    typing_.emplace(session_, std::vector<int>{row}, TextTyping);
    typing_->SetModifiedBefore(modifiedBefore);
}

void PendingEdits::TypingEnded(bool keep) {
    if (!typing_) {
        return;
    }
    if (keep) {
        typing_->Finish();
    } else {
        typing_->Abandon();
    }
    typing_.reset();
}

void PendingEdits::WidthDragMoved() {
    if (!widthDrag_) {
        // A width alone is no change to save (the flag stays), also when undone and redone.
        widthDrag_.emplace(session_, std::vector<int>{}, TextColumnWidth, false);
    }
}

void PendingEdits::FinishWidthDrag() {
    if (widthDrag_) {
        widthDrag_->Finish();
        widthDrag_.reset();
    }
}

void PendingEdits::Forget() {
    typing_.reset();
    widthDrag_.reset();
}

} // namespace tabrix
