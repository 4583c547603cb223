// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/ui/TMainForm.h"
#include "support/QtTestApp.h"
#include "support/ScriptedPlatform.h"
#include "table/commands/NewTable.h"

#include <QApplication>

#include <cstdlib>
#include <memory>
#include <string>

namespace tabrix {

// The real main window over a scripted platform, shown and active, its settings in a folder
// of its own (so no test reads or writes the user's) and its message log empty.
struct MainWindowUnderTest {
    MainWindowUnderTest() {
        TestApplication();
        setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
        form = std::make_unique<TMainForm>(t.ws);
        form->show();
        QApplication::setActiveWindow(form.get());
        t.platform.messages.clear();
    }

    TempFolder config;
    TestWorkspace t;
    std::unique_ptr<TMainForm> form; // made last, so it goes before the workspace it shows
};

// A new table "Fruit" of the fields "Fruit" and "Code" and six records (apple, pear, apricot,
// plum, grape, peach, with the codes "c1" ... "c6"), the cursor on [1, 1]. False when the
// table could not be made.
inline bool OpenFruitTable(Workspace& ws) {
    if (!CreateNewTable(ws, "Fruit", "6", "2")) {
        return false;
    }
    OpenNewTable(ws);
    TStringGrid& grid = ws.document.Grid();
    grid.SetCell(1, 0, "Fruit");
    grid.SetCell(2, 0, "Code");
    const char* fruits[] = {"apple", "pear", "apricot", "plum", "grape", "peach"};
    for (int r = 1; r <= 6; ++r) {
        grid.SetCell(1, r, fruits[r - 1]);
        grid.SetCell(2, r, "c" + std::to_string(r));
    }
    grid.SetCol(1);
    grid.SetRow(1);
    return true;
}

} // namespace tabrix
