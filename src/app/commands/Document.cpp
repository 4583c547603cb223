// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/Document.h"

namespace tabrix {

Document::Document() : appInfo_(BuiltInAppInfoBlock()) {
    grid_.SetObserver(&view_);
}

void Document::Loaded(TDB header) {
    header_ = std::move(header);
    StartAfresh();
}

void Document::Loaded(TDB header, const AppInfoBlock& appInfo) {
    appInfo_ = appInfo;
    Loaded(std::move(header));
}

void Document::StartAfresh() {
    history_.Clear();
    markedUnsaved_ = false;
}

void Document::Close() {
    header_.Name.clear();
    header_.FileName.clear();
    // A closed document holds no memory: its rows (and the file image they point into) and
    // its history go; the next New, Open or Import builds a table afresh.
    grid_.Clear();
    StartAfresh();
}

void Document::MarkSaved() {
    history_.MarkSaved();
    markedUnsaved_ = false;
}

void Document::Record(std::unique_ptr<UndoStep> step, bool marksUnsaved) {
    history_.Push(std::move(step), marksUnsaved);
}

void Document::Undo() {
    if (!history_.CanUndo()) {
        return;
    }
    UndoTarget target{grid_, header_.Name};
    history_.Undo(target);
    // The state undo leads to is unsaved unless the history says otherwise.
    markedUnsaved_ = false;
    view_.Reapply();
}

void Document::Redo() {
    if (!history_.CanRedo()) {
        return;
    }
    UndoTarget target{grid_, header_.Name};
    history_.Redo(target);
    markedUnsaved_ = false;
    view_.Reapply();
}

} // namespace tabrix
