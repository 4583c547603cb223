// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/QtProgress.h"
#include "support/QtTestApp.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace tabrix;

namespace {

TEST(QtProgressDisplay, AppearsAfterHalfASecondAndCancels) {
    TestApplication();
    std::int64_t elapsed = 0;
    // The display reads its clock through this lambda, so setting elapsed moves time on without
    // waiting.
    QtProgressDisplay progress(nullptr, [&] { return elapsed; });
    progress.Begin("Sorting...");
    // One millisecond short of the limit there is no dialog; at exactly 500 there is, so the limit
    // itself counts.
    elapsed = 499;
    EXPECT_TRUE(progress.Update(10, 100));
    EXPECT_EQ(progress.Dialog(), nullptr);

    elapsed = 500;
    EXPECT_TRUE(progress.Update(20, 100));
    ASSERT_NE(progress.Dialog(), nullptr);
    EXPECT_TRUE(progress.Dialog()->isVisible());
    EXPECT_TRUE(progress.Dialog()->isModal());
    EXPECT_EQ(progress.Dialog()->labelText(), "Sorting...");
    EXPECT_EQ(progress.Dialog()->value(), 20);

    // Cancel, clicked while the display handles events.
    QTimer::singleShot(0, [&] {
        // Runs inside the Update call below, when that call handles events and the zero timer
        // fires; the same Update then returns false.
        for (QPushButton* button : progress.Dialog()->findChildren<QPushButton*>()) {
            if (button->text() == "Cancel") {
                button->click();
            }
        }
    });
    EXPECT_FALSE(progress.Update(30, 100));
    progress.End();
    EXPECT_EQ(progress.Dialog(), nullptr);

    // The next operation starts without a dialog.
    elapsed = 0;
    // The clock was set back first, so the new operation's half second counts from 0.
    progress.Begin("Sorting...");
    EXPECT_TRUE(progress.Update(1, 2));
    EXPECT_EQ(progress.Dialog(), nullptr);
    progress.End();
}

} // namespace
