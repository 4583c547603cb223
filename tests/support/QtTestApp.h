// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Helpers for tests that drive the real forms (header-only: only Qt tests include it).

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// The one QApplication of a test program, created on first use.
inline QApplication& TestApplication() {
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        return *app;
    }
    static int argc = 1;
    static char name[] = "tabrix-tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: a QApplication torn down among the program's static objects, after
    // Qt's own, crashes at exit. The process ends right after the tests anyway.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Runs `answer` on the next modal window that opens (a dialog shown with exec()), from
// inside its event loop. The answer must close the window.
inline void WhenModalOpens(std::function<void(QWidget*)> answer, int attemptsLeft = 200) {
    QTimer::singleShot(5, [answer = std::move(answer), attemptsLeft]() mutable {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            answer(modal);
        } else if (attemptsLeft > 0) {
            WhenModalOpens(std::move(answer), attemptsLeft - 1);
        }
    });
}
