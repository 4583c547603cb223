#pragma once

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
