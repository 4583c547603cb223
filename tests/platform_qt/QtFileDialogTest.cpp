// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/QtPlatform.h"

#include "support/QtTestApp.h"
#include "support/ScriptedPlatform.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMetaObject>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace tabrix;

namespace {

// Runs `answer` on the file dialog once it shows (offscreen, it never becomes the active
// modal window).
void WhenFileDialogOpens(std::function<void(QFileDialog*)> answer, int attemptsLeft = 400) {
    QTimer::singleShot(5, [answer = std::move(answer), attemptsLeft]() mutable {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) {
                answer(dialog);
                return;
            }
        }
        if (attemptsLeft > 0) {
            WhenFileDialogOpens(std::move(answer), attemptsLeft - 1);
        }
    });
}

// The real file dialog, answered by choosing a filter and typing a name without extension.
std::string SaveWith(FileDialogState state, int filter, const std::string& folder) {
    QtPlatform platform;
    WhenFileDialogOpens([&](QFileDialog* dialog) {
        const QStringList filters = dialog->nameFilters();
        dialog->selectNameFilter(filters[filter - 1]);
        emit dialog->filterSelected(filters[filter - 1]); // as a user's choice signals it
        dialog->setDirectory(QString::fromStdString(folder));
        // Typed, as a user types it.
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        if (!name) {
            ADD_FAILURE() << "the dialog has no file name box";
            QMetaObject::invokeMethod(dialog, "reject", Qt::DirectConnection);
            return;
        }
        name->setText("book");
        QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
    });
    EXPECT_TRUE(platform.Execute(FileDialogKind::Save, state));
    return state.FileName;
}

TEST(QtFileDialogTest, FiltersFromOwnExtensionFromNameTheFileAfterThemselves) {
    TestApplication();
    TempFolder folder;
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    FileDialogState state;
    state.Filter = "Comma Separator (*.CSV)|*.CSV|Semicolon Separator (*.csv)|*.csv|"
                   "Excel Workbook (*.xlsx)|*.xlsx|";
    state.DefaultExt = "CSV";
    state.OwnExtensionFrom = 3;
    state.Options = ofOverwritePrompt;
    // The filters before it keep the extension the dialog opened with, whichever is chosen.
    EXPECT_EQ(SaveWith(state, 2, folder.path()), folder.File("book.CSV"));
    EXPECT_EQ(SaveWith(state, 3, folder.path()), folder.File("book.xlsx"));
    state.FilterIndex = 3;
    EXPECT_EQ(SaveWith(state, 1, folder.path()), folder.File("book.CSV"));
    ASSERT_EQ(chdir(here), 0); // the dialog made the chosen folder the current one
}

} // namespace
