// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QPlainTextEdit;
class QStatusBar;

namespace tabrix {

// The read-me window. It is not modal: the main window stays usable beside it. Closing it
// only hides it, so it keeps its size, position and scroll position for the next showing;
// the main window shows it again with show(), raise() and activateWindow().
class THelpForm : public QWidget {
    Q_OBJECT

  public:
    explicit THelpForm(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1;
    QStatusBar* StatusBar1;
};

} // namespace tabrix
