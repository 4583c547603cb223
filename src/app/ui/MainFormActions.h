// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAction;
class QToolButton;

namespace tabrix {

class TMainForm;

// When a command of the main window can be chosen.
enum class CommandNeed {
    Nothing,    // always
    Document,   // a table is open
    Paste,      // a table is open and, when the Edit menu opens, the clipboard holds text
    Install,    // a table is open and the desktop software knows a handheld user
    Comparison, // a comparison shows
    Undo,       // there is a step to undo
    Redo,       // there is a step to redo
};

// One command of the main window: its item, which menus, the tool bar and the popup share.
struct MainCommand {
    QAction* TMainForm::*action; // where the window keeps it
    const char* name;            // the object name tests and the glossary know it by
    const char* caption;
    const char* keys[2]; // shortcuts as QKeySequence reads them, or nullptr
    CommandNeed need;
    void (TMainForm::*handler)();
};

// A tool button: the item of a command, shown with the button's own hint.
struct ToolCommand {
    QToolButton* TMainForm::*button; // nullptr: a separator
    const char* name;
    QAction* TMainForm::*action;
    const char* hint;
    int width;
};

} // namespace tabrix
