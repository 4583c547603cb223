// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace tabrix {

// What the status line says without being asked, told to assistive technology too: a
// screen reader hears the notice ("2 characters could not be stored and became ?", "3
// pages printed", "Showing 2 of 6 records") though the focus stays where it is.
//
// The notice is a label of no size in the status bar (or the window that shows the
// messages) whose accessible role is a
// notification: each announcement names it anew and shows it again, and the accessibility
// bridge sends both (a name change and "showing") with the label as their source, which is
// what screen readers speak a notification on.
class LiveNotice : public QLabel {
    Q_OBJECT
  public:
    // The notice of a status bar or a window, made on first use.
    static LiveNotice& Of(QWidget& host);

    // Tells `text` (nothing for an empty text). The same text again is told again: it is a
    // new event, as a second beep is.
    void Announce(const QString& text);

  signals:
    // After each announcement (for tests: the events reach only a running accessibility
    // bridge).
    void announced(const QString& text);

  private:
    explicit LiveNotice(QWidget& host);
};

} // namespace tabrix
