// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace tabrix {

// Controls of the fixed-layout forms sit at given pixel positions, as designed.

// Names a control and puts it at (x, y) with the given size, or at its natural size when no
// size is given.
template <typename Widget>
Widget* Place(Widget* widget, const char* name, int x, int y, int width = -1, int height = -1) {
    widget->setObjectName(name);
    if (width < 0) {
        widget->adjustSize();
        widget->move(x, y);
    } else {
        widget->setGeometry(x, y, width, height);
    }
    return widget;
}

// Puts a form in the middle of the screen it is shown on.
inline void CentreOnScreen(QWidget* form) {
    if (const QScreen* shown = form->screen()) {
        QRect frame = form->frameGeometry();
        frame.moveCenter(shown->availableGeometry().center());
        form->move(frame.topLeft());
    }
}

// The index of the item picked in an editable combo box, or -1 when its text was typed over
// and no longer is that item's.
inline int PickedIndex(const QComboBox* box) {
    const int index = box->currentIndex();
    if (index < 0 || box->itemText(index) != box->currentText()) {
        return -1;
    }
    return index;
}

} // namespace tabrix
