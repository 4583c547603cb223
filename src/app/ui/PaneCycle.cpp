// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/PaneCycle.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

namespace tabrix {

namespace {

// Also asked of a remembered control, which may have been hidden or disabled since it had the
// focus.
bool Takes(const QWidget* widget) {
    return widget->isVisible() && widget->isEnabled() && widget->focusPolicy() != Qt::NoFocus;
}

// Where the focus goes in `pane`: where it was last, else the first control of the pane's
// focus chain, else the pane itself.
QWidget* Target(QWidget* pane) {
    if (QWidget* last = pane->focusWidget();
        last && last != pane && Takes(last) && pane->isAncestorOf(last)) {
        return last;
    }
    if (Takes(pane)) {
        return pane;
    }
    // The focus chain is a ring through the whole window, so the walk ends on coming back to the
    // pane, and controls of other panes met on the way are passed over.
    for (QWidget* next = pane->nextInFocusChain(); next && next != pane;
         next = next->nextInFocusChain()) {
        if (pane->isAncestorOf(next) && Takes(next)) {
            return next;
        }
    }
    return nullptr;
}

} // namespace

PaneCycle::PaneCycle(QWidget& window, std::vector<QWidget*> panes)
    : QObject(&window), panes_(std::move(panes)) {
    const struct {
        QKeySequence key;
        int direction;
    } keys[] = {{QKeySequence(Qt::Key_F6), 1}, {QKeySequence(Qt::SHIFT | Qt::Key_F6), -1}};
    for (const auto& key : keys) {
        auto* action = new QAction(&window);
        action->setShortcut(key.key);
        action->setShortcutContext(Qt::WindowShortcut);
        window.addAction(action);
        connect(action, &QAction::triggered, this, [this, d = key.direction] { Move(d); });
    }
}

int PaneCycle::PaneOfFocus() const {
    // Null when no widget of the program has the focus; the result is then -1, as for a focus
    // outside the panes.
    const QWidget* focus = QApplication::focusWidget();
    for (std::size_t i = 0; i < panes_.size(); ++i) {
        if (focus && (focus == panes_[i] || panes_[i]->isAncestorOf(focus))) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void PaneCycle::Move(int direction) {
    const int count = static_cast<int>(panes_.size());
    const int from = PaneOfFocus();
    // From outside, a step either way lands on the second pane (the grid).
    int at = from >= 0 ? from : 1 - direction;
    for (int step = 0; step < count; ++step) {
        // Adding count keeps the remainder from going negative: with 3 panes, back from 0 gives (0
        // - 1 + 3) % 3 = 2.
        at = (at + direction + count) % count;
        // The starting pane is skipped, so if no other pane can take the focus it stays where it
        // is.
        if (at == from || !panes_[static_cast<std::size_t>(at)]->isVisible()) {
            continue;
        }
        QWidget* target = Target(panes_[static_cast<std::size_t>(at)]);
        if (!target) {
            continue;
        }
        // Called once a target is known, so a key press that leads nowhere does not end an edit.
        if (beforeMove) {
            beforeMove();
        }
        // A widget in an inactive window gets the keyboard only when its window becomes active.
        if (target->window() != QApplication::activeWindow()) {
            target->window()->activateWindow();
        }
        target->setFocus(Qt::ShortcutFocusReason);
        return;
    }
}

} // namespace tabrix
