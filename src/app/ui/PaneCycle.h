// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QWidget;

namespace tabrix {

// F6 and Shift+F6: the focus moves to the next or the previous pane of the window that shows
// (the filter bar, the grid, the comparison), as on every desktop; Tab cannot do it, since in
// the grid it moves between cells. A pane gets the focus back where it had it last, or on
// its first control. A pane in a window of its own (a floating comparison) is activated too.
class PaneCycle : public QObject {
    Q_OBJECT
  public:
    // `panes` in their order on the window; `window` holds the keys.
    PaneCycle(QWidget& window, std::vector<QWidget*> panes);

    // Moves the focus one pane on (1) or back (-1). From outside every pane it goes to the
    // first pane that shows after the first (the grid) or before it.
    void Move(int direction);

    // Called before the focus leaves a pane: an edit under way is finished first.
    std::function<void()> beforeMove;

  private:
    int PaneOfFocus() const;

    std::vector<QWidget*> panes_;
};

} // namespace tabrix
